// The settings and hand-over files of the game directory.
//
// "\Optim.qz" (23 bytes) and "\Options.qz" are written by the game's settings
// program and only read here; "\Advanced.qz" (26 bytes) holds the in-game
// options and is written by the options screen; "\LGame.qz" and
// "\levelinfo.qz" are one-number text files shared with the other programs.
// Every reader refuses a short, long or garbage file with a message naming the
// file and leaves its output untouched.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/numbers.hpp"

namespace liege {

constexpr std::size_t kStartupSettingsSize = 23;
constexpr std::size_t kInGameOptionsSize = 26;

// The start-up settings record of "\Optim.qz": Integer x8, Byte x3, Integer, Byte x2.
struct StartupSettings {
  std::array<Integer, 8> Integers{};
  std::array<Byte, 3> Bytes{};
  Integer FadeInteger = 0;          // offset 19
  std::array<Byte, 2> FadeBytes{};  // offsets 21, 22; the one at 22 selects the fast fade

  // Offset 0: 0 lets battles take the season of the county.
  bool BattleSeasons() const { return Integers[0] == 0; }
  bool NoScreenEffects() const { return Integers[1] != 0; }
  // Offset 6: 0 asks the battles for low detail maps.
  bool LowDetail() const { return Integers[3] == 0; }
  bool AnimatedPointer() const { return Integers[4] != 0; }
  bool NoSound() const { return Integers[6] != 0; }
  Byte ColourDepth() const { return Bytes[1]; }  // offset 17: 16 selects the high graphics
  Byte FastFade() const { return FadeBytes[1]; }

  bool operator==(const StartupSettings&) const = default;
};

// The in-game options of "\Advanced.qz", in record order.
struct InGameOptions {
  bool MapAnim = true;
  bool DeleteMsg = false;    // empty both message lists at each end of turn
  bool DisableMsgS = false;  // no sound for new messages
  bool Trooper = true;
  bool Walk = true;
  bool Tooltip = true;
  bool AutoCalc = false;
  bool Music = true;
  bool AutoSave = true;
  bool AnimatedS = true;
  Integer MusicVolume = -1500;  // hundredths of a decibel, -10000 (silent) .. 0
  Integer SoundVolume = -800;
  // The first option Byte keeps the message screen's "show after each turn" box.
  Byte ShowMessagesAfterTurn = 0;
  // The second keeps the season report's "show after each turn" box.
  Byte ShowReportAfterTurn = 0;

  bool operator==(const InGameOptions&) const = default;
};

// The check boxes that edit the in-game options, in the order of
// "\Advanced.qz", as the in-game menu and the title menu's options page both
// show them. Message sounds are ticked when they play, the opposite of the
// option stored.
struct OptionBox {
  const char* control;
  bool InGameOptions::*option;
  bool tickedWhenOff;
  int caption;  // 3:caption
};
inline constexpr std::array<OptionBox, 10> kOptionBoxes{{
    {"MapAnimOption", &InGameOptions::MapAnim, false, 44},
    {"DeleteMsgOption", &InGameOptions::DeleteMsg, false, 45},
    {"DisableMsgSOption", &InGameOptions::DisableMsgS, true, 46},
    {"TrooperOption", &InGameOptions::Trooper, false, 47},
    {"WalkOption", &InGameOptions::Walk, false, 48},
    {"TooltipOption", &InGameOptions::Tooltip, false, 49},
    {"AutoCalcOption", &InGameOptions::AutoCalc, false, 50},
    {"MusicOption", &InGameOptions::Music, false, 51},
    {"AutoSaveOption", &InGameOptions::AutoSave, false, 52},
    {"AnimatedSOption", &InGameOptions::AnimatedS, false, 53},
}};

// Each reader returns "" on success or a message naming the file and offset.
std::string ReadStartupSettings(std::span<const std::uint8_t> bytes, const std::string& fileName,
                                StartupSettings& out);
std::vector<std::uint8_t> PackStartupSettings(const StartupSettings& settings);

std::string ReadInGameOptions(std::span<const std::uint8_t> bytes, const std::string& fileName,
                              InGameOptions& out);
std::vector<std::uint8_t> PackInGameOptions(const InGameOptions& options);

// A one-number text file: optional spaces, a whole number, optional spaces and
// line end. Numbers outside [min, max] are refused.
std::string ReadNumberFile(std::span<const std::uint8_t> bytes, const std::string& fileName, Long min,
                           Long max, Long& out);
// The number followed by a Windows line end, as the other programs write it.
std::vector<std::uint8_t> NumberFileBytes(Long value);

// The settings a fresh installation lays out: difficulty 2, sound on, high
// graphics, screen effects on.
StartupSettings DefaultStartupSettings();

}  // namespace liege
