// The three files a battle is handed over with. The level writes the set-up
// ("\Fight_in.qz") and a status of 1 ("\fight_status.qz"), starts the battle
// program and waits; the battle program reads the set-up, fights, writes the
// result ("\Fight_out.qz") and only then a status of 2.
//
// Both binary files are little-endian records without a header: Integers of
// 16 bits, Longs of 32, Bytes, and strings of single-byte characters after a
// one-byte length. Both programs pack and unpack them here, so they always
// speak the same format; the readers refuse anything a battle cannot hold
// (a short or long file, more than four armies, negative soldiers) with the
// byte offset of the fault.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.hpp"
#include "core/numbers.hpp"

namespace liege {

inline constexpr std::string_view kBattleSetupFile = "\\Fight_in.qz";
inline constexpr std::string_view kBattleResultFile = "\\Fight_out.qz";
inline constexpr std::string_view kBattleStatusFile = "\\fight_status.qz";

// The status file's numbers.
inline constexpr int kBattleStatusSeen = 0;     // the level has read the result
inline constexpr int kBattleStatusRunning = 1;  // set up, the battle program at work
inline constexpr int kBattleStatusDone = 2;     // the result is written

inline constexpr int kBattleKinds = 14;    // soldier kinds of a full block
inline constexpr int kReducedKinds = 11;   // a reduced block: archers .. engineers
inline constexpr int kMostBattleArmies = 4;
inline constexpr int kFewestBattleArmies = 2;
inline constexpr Integer kAutoCalculation = 505;  // field 3 when the battle resolves at once

// The soldier kinds in the battle files' order, by their slot in the army
// record (ArmySoldierCounts): archers, halberdiers, macemen, swordsmen,
// two-handed swordsmen, cavalry, heavy cavalry, champions, templars, paladins,
// engineers, longbowmen, warlords, monks.
inline constexpr std::array<int, kBattleKinds> kBattleOrderSlots{1, 4, 2, 3, 5, 6, 7, 8, 9, 10, 13, 11, 12, 0};

// One army of the set-up.
struct BattleArmyBlock {
  std::string name;  // single-byte characters, at most 255
  Long colour = 0;   // red + 256 x green + 65536 x blue
  Byte side = 0;     // armies of one side fight together
  Integer morale = 0;
  // 0: the fourteen kinds. Else the first eleven only, and the army is a levy
  // of common folk: its ninth and tenth places hold villagers with bows and
  // blades and villagers with pikes, not templars and paladins.
  Byte unitSet = 0;
  std::array<Integer, kBattleKinds> counts{};  // in battle order

  int Kinds() const { return unitSet == 0 ? kBattleKinds : kReducedKinds; }
  bool operator==(const BattleArmyBlock&) const = default;
};

struct BattleSetup {
  std::string mapName;        // "\level7\field1_low_winter.cbf"
  Integer autoCalculation = 0;  // 505: resolve at once
  Integer reserved = 0;
  Byte science = 0;           // the county's science reached level 6
  Byte fade = 0;
  Byte season = 0;            // 1 autumn, 2 winter, else 0
  Byte screenEffects = 0;
  Byte scrollSpeed = 0;
  Byte animatedPointer = 0;
  Byte settingsFlag = 0;
  Byte musicVolume = 0;       // 0..100
  Byte soundVolume = 0;
  Byte mapAnimation = 0;
  Byte tooltips = 0;
  Byte variant = 0;           // 1: the storm of a castle
  std::vector<BattleArmyBlock> armies;  // 2..4

  bool operator==(const BattleSetup&) const = default;
};

// What the battle program reports: who won, the dead, and the survivors of
// each army in battle order.
struct BattleResultBlock {
  Byte unitSet = 0;
  std::array<Integer, kBattleKinds> survivors{};

  int Kinds() const { return unitSet == 0 ? kBattleKinds : kReducedKinds; }
  bool operator==(const BattleResultBlock&) const = default;
};

struct BattleResult {
  bool won = false;  // the player's side (army 0's) won
  Integer ownDead = 0;
  Integer enemyDead = 0;
  std::vector<BattleResultBlock> armies;  // 1..4, army 0 the player's

  bool operator==(const BattleResult&) const = default;
};

// A file read in full, or why not: the file's name and the byte offset.
template <class T>
struct BattleFileRead {
  std::optional<T> value;
  std::string error;
};

std::vector<std::uint8_t> PackBattleSetup(const BattleSetup& setup);
BattleFileRead<BattleSetup> UnpackBattleSetup(std::span<const std::uint8_t> bytes, std::string_view fileName);

std::vector<std::uint8_t> PackBattleResult(const BattleResult& result);
BattleFileRead<BattleResult> UnpackBattleResult(std::span<const std::uint8_t> bytes, std::string_view fileName);

// The status file: one number and a line end, as the game has always written it.
std::string StatusText(int status);
// The number the status file holds; nothing while it is missing, empty,
// half-written or anything but a small number.
std::optional<int> ParseStatus(std::string_view text);

// The largest a set-up or result file can be, for the bounded reads.
inline constexpr std::size_t kBattleFileLimit = 4096;

}  // namespace liege
