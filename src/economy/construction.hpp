// Construction: the five works (blacksmith, barracks, stables, market,
// thieves' guild) and the five levels of the lord's seat (keep, bailey, fort,
// stronghold, castle). One building goes up at a time; it is paid in full when
// ordered and stands after its seasons. Also the villages and windmills of the
// map, which can be plundered or burnt and then slowly recover.
#pragma once

#include <array>

#include "core/world.hpp"

namespace liege {

// Buildings by number, the order of the balance table.
enum BuildingId : int {
  kBlacksmith = 1, kBarracks, kStables, kMarket, kThieves, kKeep, kBailey, kFort, kStronghold, kCastle
};
constexpr int kFirstSeatLevel = kKeep;

bool IsSeatLevel(int building);
// Whether building 1..10 stands.
bool& BuildingFlag(GameState& state, int building);
bool BuildingStands(const GameState& state, int building);
// The seat level standing, 1 (keep) .. 5 (castle); 0 none.
int StandingSeatLevel(const GameState& state);
// The name of building 1..10 (table 4).
int BuildingNameText(int building);

enum class OrderRefusal { None, Busy, NothingChosen, ShortOfGoods, AlreadyStanding };
// Orders building 1..10: gold, wood and stone are paid at once.
OrderRefusal OrderBuilding(GameState& state, const BalanceTables& tables, int building);
// Gives up the construction under way and pays its costs back in full.
// False when nothing is being built.
bool CancelBuilding(GameState& state, const BalanceTables& tables);

// One season of building work; the building under way stands at the end of
// turn after its last season. Returns the building completed, 0 none.
int AdvanceConstruction(World& game);

// The thieves' guild shares its loot on every even turn and leaves on every
// ninth; the seat pays (or, the stronghold, costs) its share of the people in gold.
void ThievesStep(World& game);
void SeatIncomes(GameState& state);

// Villages 1..3 and windmills 1..3 of the map. `place` is 1..3 for the
// villages, 4..6 for the windmills.
Byte& PlaceState(GameState& state, int place);
// Plunders village 1..3: a quarter of its lord's people in gold; the county's
// own village costs people and happiness, the rivals' villages cost standing.
void PlunderVillage(GameState& state, int village);
// Burns windmill 1..3.
void BurnWindmill(GameState& state, int windmill);
// A ruined village or burnt windmill comes back one season at a time.
void RecoverVillages(GameState& state);

// The army inside the seat's walls marches out to the muster point before the
// gate and is chosen, ready for its next order. Returns the army, 0 none.
int UngarrisonArmy(GameState& state);

}  // namespace liege
