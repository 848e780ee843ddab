// What a game knows that a save does not keep: the options, the difficulty, the
// balance tables, the texts and the start-up facts of the machine.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/battle_files.hpp"
#include "core/services.hpp"
#include "core/game_state.hpp"
#include "core/map_layout.hpp"
#include "core/numbers.hpp"
#include "core/season_report.hpp"
#include "core/settings.hpp"
#include "core/texts.hpp"

namespace liege {

constexpr int kWeaponTables = 14;  // bow, three unused, then club .. shield

// Balance tables, filled from the difficulty when a level starts and after every load.
struct BalanceTables {
  // Element 0: the yield per occupied slot or field; element 1: the workers it binds.
  std::array<Integer, 2> WoodInfo{}, StoneInfo{}, OreInfo{}, CropsInfo{}, CattleInfo{};
  // Per blacksmith table: items per batch, wood, ore.
  std::array<std::array<Integer, 3>, kWeaponTables> WeaponInfo{};
  // Per building 1..10 (index 0..9): seasons, gold, wood, stone.
  std::array<std::array<Integer, 4>, 10> BuildingInfo{};
  Integer GuardCost = 0, ScoutCost = 0, AssassinCost = 0;
  Byte TradeMinDiplo = 0;  // the Diplo rating that keeps trade going

  bool operator==(const BalanceTables&) const = default;
};

// The two message lists of the message screen: the realm's news (list 1) and
// the county's own affairs (list 2), eight entries each, every entry a text of
// table 1.
constexpr int kMessagesPerList = 8;
struct MessageLists {
  std::array<std::array<Integer, kMessagesPerList>, 2> entries{};
  std::array<Byte, 2> counts{};  // MsgCount1, MsgCount2
};

// What the end of turn remembers from one season to the next without saving
// it: the questions already asked during a streak, the tournament's draw and
// the event movies due.
enum MovieSlot : int { kRivalMovie = 0, kScoutMovie = 1, kAssassinMovie = 2 };
struct TurnMemory {
  bool PraiseShown = false;  // the people's praise was shown during this streak of good ratings
  std::array<bool, 2> RivalPraiseShown{};  // the same for each rival's people
  bool PlagueShown = false;  // the plague scene was shown during this epidemic
  bool TradeWarned = false;  // the stop of trade was announced during this shortfall
  Byte TournamentRoll = 0;   // the tournament's draw, 100..199; 0 between tournaments
  // The event movies due at the end of this turn, 0 none: the rivals' agents
  // (1 sabotage, 2 the agent caught), the scout and the assassin (1 success,
  // 2 failure each); and the plague scene.
  std::array<Byte, 3> Movies{};
  bool PlagueScene = false;
  bool TurnRunning = false;  // from the end-turn command until the season has passed
};

// The army being raised on the army screen (the "TEMP" set): the soldiers
// chosen so far in the army-record order, their total, the type the up and
// down buttons work on, where the new army will stand, and the armoury's
// stores as they were when the screen opened, which a cancel gives back. It
// is empty whenever the army screen is closed.
constexpr int kRaisingKits = 14;  // the twelve armoury stores and the two allowances
struct ArmyRaising {
  ArmySoldierCounts Soldiers;      // one count per type
  Integer Total = 0;               // TempTotal
  Byte SelectedSoldierType = 0;    // 1..14, 0 none
  Byte Place = 0;                  // 0 at home, 1 at the outpost
  std::array<Long, kRaisingKits> KeptStores{};  // in the order of the armies' kit
};

// What a click on a waypoint does (`MapClickMode`).
inline constexpr Byte kMapClickWalk = 0;          // an ordinary walk
inline constexpr Byte kMapClickSplit = 1;         // a split waits: the click opens the split screen first
inline constexpr Byte kMapClickSplitDropped = 2;  // the split was called off: the click walks nobody

// The objectives of the level met so far, and whether the level has been won.
// They are kept for the life of the program: neither saved nor reset by a load.
struct LevelObjectives {
  std::array<Byte, 5> ObjectiveDone{};
  bool LevelWon = false;
};

struct Session {
  Byte Difficulty = 2;
  StartupSettings Startup = DefaultStartupSettings();  // "\Optim.qz"
  InGameOptions Options;                               // "\Advanced.qz"
  bool ScaleForms = true;                              // the screen runs at 96 dots per inch
  bool SoundsOn = false;
  std::string GraphicsDir = "\\graphics\\high\\";
  Byte OpenLoadScreen = 0;  // the menu asked for the load screen
  Byte PrevLevel = 7;       // the level before the last load
  // The building prerequisites of the army and blacksmith screens apply.
  bool RulesActive = true;
  MessageLists Messages;
  // The main screen's map scrolling: 0 none, 1 up, 2 down, 3 left, 4 right.
  Byte ScrollDirection = 0;
  Single ScrollSpeed = 1.0f;  // 0.5 .. 2.0
  Byte LeaderShown = 1;         // whose ratings the leader screen shows
  Byte MsgMode = 0;  // what the message box asks while it is open; 0 none
  Integer MsgText = 0;  // the text of table 1 the message box shows
  // The county's warnings of the last end of turn, each turning its read-out on
  // the main screen red: crops, meat, people, happiness, health.
  std::array<bool, 5> Warnings{};
  TurnMemory turn;
  // What the last end of turn did, and why; none after a load.
  SeasonReport Report;
  ArmyRaising Raising;
  // What a click on a waypoint does: 0 walks the selected army there; 1 a
  // split is pending, and the split screen opens before the walk; 2 the split
  // was called off, and the click ends without a walk.
  Byte MapClickMode = 0;
  // The battle tables of the hand-off: each army block's name, colour, side,
  // morale, unit set and counts. They stay from one battle to the next, as
  // some battles fill only part of them.
  std::array<BattleArmyBlock, kMostBattleArmies> BattleArmies{};
  // The season the last battle was fought in, which a battle keeps when the
  // settings tell battles not to follow the county's season.
  Byte BattleSeason = 0;
  // The battle program at work, while the level waits for its result.
  ProgramId BattleProgram = 0;
  // The foreign army an encounter on the map offers battle against: the entry
  // of the outlaws' table (1..5), or a rival lord's army (7..11).
  Byte AttackingEnemyArmy = 0;
  // The field the use buttons were last placed beside (1..10, 0 none), and the
  // village (1..3) or windmill (4..6) the attack and plunder buttons serve.
  Byte ChosenField = 0;
  Byte ChosenPlace = 0;
  LevelObjectives Progress;
  // The programs the level hands over to, when it runs without a window: they
  // are started one after the other once the level has ended, so that what
  // each prints follows the level's own last words.
  struct HandOver {
    std::string file;
    std::vector<std::string> arguments;
  };
  std::vector<HandOver> ProgramsAtExit;
  // The player has left the game (Save and Exit, the exit confirmation).
  bool EndProgram = false;
  BalanceTables Tables;
  TextTables Texts;
  MapLayout Map;  // where the county's pictures stand, from "\county.json"
};

}  // namespace liege
