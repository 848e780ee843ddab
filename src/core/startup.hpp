// Start-up of the level program: the loading screen's checks, the settings and
// texts, the start state of a new level, its first save and the menu's request
// for the load screen.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/world.hpp"

namespace liege {

inline constexpr const char* kOptionsFile = "\\Options.qz";
inline constexpr const char* kStartupSettingsFile = "\\Optim.qz";
inline constexpr const char* kInGameOptionsFile = "\\Advanced.qz";
inline constexpr const char* kLoadGameFile = "\\LGame.qz";
inline constexpr const char* kLevelInfoFile = "\\levelinfo.qz";
inline constexpr const char* kLocalizationFolder = "\\localizations\\";

struct StartupReport {
  bool ended = false;       // the program must end now
  std::string endMessage;   // and tells the player why
  std::vector<std::string> warnings;  // what went wrong but let the game go on
};

// The loading screen: checks the screen, sets up sound, reads the start-up
// settings and the difficulty, and loads the five text tables.
StartupReport LoadingScreenLoad(World& game);

// The new level: start values, balance tables, the first save, the load screen
// when the menu asked for it (`showLoadScreen` shows it modally), and the
// campaign's permission to play this level.
StartupReport NewLevelSetup(World& game, const std::function<void()>& showLoadScreen);

// The main screen's load: the in-game options of "\Advanced.qz".
StartupReport ReadInGameOptionsFile(World& game);

// The options screen's OK: writes the in-game options to "\Advanced.qz".
std::string WriteInGameOptionsFile(const World& game);

// All of start-up, as a program without a window runs it.
StartupReport StartLevel(World& game, const std::function<void()>& showLoadScreen);

// The settings and hand-over files of a fresh game directory with what they
// hold at first: difficulty 2, the default start-up settings and in-game
// options, level 7, and no saved game asked for.
std::vector<std::pair<const char*, std::vector<std::uint8_t>>> DefaultGameFiles();

}  // namespace liege
