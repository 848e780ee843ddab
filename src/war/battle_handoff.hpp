// Handing a battle over to the battle program. The level never fights: it
// fills the battle tables, writes the set-up file and a status of 1, and asks
// for the battle program to be started. The program writes the result and a
// status of 2; the level then reads the survivors back into the army.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/battle_files.hpp"
#include "core/world.hpp"

namespace liege {

// Copies foreign army n (1..3 the outlaw bands, 4 the cave's, 5 the ruins')
// into the battle slot, entry 0 of the foreign-army table; 0 empties the slot.
void SelectBattleArmy(GameState& state, int n);

// The enemies a battle can name (`AttackingEnemyArmy`).
constexpr Byte kEnemyOutlaws1 = 1, kEnemyOutlaws3 = 3;
constexpr Byte kEnemyCountyRebels = 4, kEnemyRival1Rebels = 5, kEnemyRival2Rebels = 6;
constexpr Byte kEnemyRival1ArmyA = 7, kEnemyRival1ArmyB = 8, kEnemyRival1ArmyC = 9;
constexpr Byte kEnemyRival2ArmyA = 10, kEnemyRival2ArmyB = 11;
constexpr Byte kEnemyCave = 12, kEnemyRuins = 13;
constexpr Byte kEnemyVillage1 = 14, kEnemyVillage3 = 16;
// The own-army argument of the village's garrison: the people and the battle slot.
constexpr Byte kGarrison = 4;

// Army styles: which blocks fight as a levy of villagers (the reduced unit set).
constexpr Byte kMilitiaAttacked = 1;  // the enemy block: a village raided, rebels
constexpr Byte kMilitiaDefends = 4;   // the lord's block: the village's own people

// What a caller asks of a battle.
struct BattleCall {
  std::string baseMap;     // "field2", "village1", "keep1", ...
  Byte variant = 0;        // 1: the storm of a castle
  Byte armies = 2;         // 2..4 army blocks
  Byte alliesMode = 0;     // who armies 2 and 3 are
  Byte ownArmy = 1;        // 1..3, or 4 for the garrison
  Byte enemy = 0;          // `AttackingEnemyArmy`
  Byte armyStyle = 0;      // which blocks carry the reduced set
  Single enemyMorale = 0;
};

// The battle map's file name as the battle program is given it:
// "\level7\field1_low_winter.cbf".
std::string BattleMapName(const World& world, std::string_view baseMap);

// Fills the battle tables for `call` and returns the set-up as it is written.
// Draws the morale of armies 2 and 3.
BattleSetup BuildBattleSetup(World& world, const BattleCall& call);

// Writes a status of 1 and the set-up, then asks for the battle program. ""
// when the battle is under way, else why it could not be set up (nothing is
// started then).
std::string PrepareBattle(World& world, const BattleCall& call);

// A battle offered on the map and accepted in the message box: kind 1 against
// `AttackingEnemyArmy` (a band, rebels, the cave, the ruins), kind 2 the storm
// of the first rival's castle, kind 3 of the second's. False when the offer
// names no battle.
constexpr int kOfferedFieldBattle = 1;
constexpr int kOfferedStormRival1 = 2;
constexpr int kOfferedStormRival2 = 3;
bool StartOfferedBattle(World& world, int kind);

// A rival's marching army (`AttackingEnemyArmy` 8, 9 or 11) met in the field
// by the army the main screen's picker chose: a battle on the open field
// against that lord's morale. False when no such battle can be fought.
bool MeetMarchingArmy(World& world);

// The lord's army standing at village 1..3 attacks it: the village's people
// take up arms (a tenth and a half of them with pikes, seven in a hundred
// with bows and blades), and the battle program fights it out.
bool RaidVillage(World& world, int village);

// The siege of a rival's castle (rival 1 or 2). The gate is the waypoint the
// besiegers stand on; the second rival's castle has none on this county's
// roads (0).
Byte SiegeGate(int rival);
// The lord's armies standing at the rival's gate, first army first.
std::vector<int> ArmiesAtGate(const GameState& state, int rival);

// The lord lays siege to rival 1's or 2's seat with the chosen army: the
// bigger the army, the sooner the storm (6 seasons up to 1000 soldiers, 4 up
// to 2000, 3 up to 3000, else 2).
void LaySiege(World& world, int rival);

// The storm of rival 1's or 2's castle, led by the first of the lord's armies
// at its gate. False when none stands there.
bool StormRivalSeat(World& world, int rival);

}  // namespace liege
