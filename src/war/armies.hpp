// The lord's armies: up to three, each a set of soldiers of fourteen types
// standing on a waypoint of the county's roads.
//
// An army is raised on the army screen from the county's free people, each
// soldier taking his weapon and armour out of the armoury. The soldiers chosen
// so far are the raising set (Session::Raising); the equipment leaves the
// armoury as each soldier is added, so a cancel gives it all back. Raising
// costs people and equipment only: no gold.
#pragma once

#include "core/waypoints.hpp"
#include "core/world.hpp"

namespace liege {

// Whether army 1..3 stands on the map or in the castle.
bool HasArmy(const GameState& state, int army);

// The soldier types, by the number the army screen stores.
enum SoldierType : int {
  kMonk = 1, kArcher, kMaceman, kSwordsman, kHalberdier, kTwoHanded, kCavalry, kHeavyCavalry, kChampion,
  kTemplar, kPaladin, kEngineer, kLongbowman, kWarlord
};

// What a soldier takes with him: the armoury's twelve stores and the two
// allowances that science grants. The order is that of Session's kept stores.
enum class Kit : int {
  Cross, Bow, LongBow, Club, Sword, Helebard, TwoHand, Mace, Pike, ChainMail, Plate, Shield,
  EngineerAllowance, WarlordAllowance
};
Long KitStock(const GameState& state, Kit kit);

// What a type needs beyond his kit.
enum class SoldierCondition {
  None,
  Piety,    // a monk: the religion rating of the difficulty, while the building rules apply
  Stables,  // the mounted: the stables, while the building rules apply
  Faith,    // templars and paladins: religion 50 or more
};

struct SoldierTypeInfo {
  Kit weapon;  // one of it per soldier
  bool shield, chainMail, plate;
  SoldierCondition condition;
  int limit;  // the most of this type in one army, 0 for no limit of its own
  int slot;   // his place in the army record, 0..13
};
// Type 1..14.
const SoldierTypeInfo& SoldierTypeOf(int type);
bool IsSoldierType(int type);
// Puts the kit of `soldiers` soldiers of type 1..14 into the armoury, one of
// each item he carries per soldier (takes it out when negative), each store
// with its own width.
void AddSoldiersKit(GameState& state, int type, Long soldiers);

// Why a command of the army screen did nothing. The screen turns each into its
// hint; Unheeded says nothing at all.
enum class RaiseRefusal {
  None,
  Unheeded,         // a type the county cannot raise yet for want of faith, or no type chosen
  BuildingMissing,  // no barracks, or no stables for the mounted (4:23)
  ShortOfKit,       // the armoury lacks an item, or the type's limit is reached (4:18)
  TooFewSoldiers,   // fewer than 100 chosen (4:19)
  ShortOfPeople,    // every free person already chosen (4:20)
  ArmyFull,         // 4000 chosen (4:21)
  NoFreeArmy,       // three armies already stand on the map
};

// Where a new army stands.
enum class RaisingPlace : Byte { Home = 0, Outpost = 1 };
constexpr Byte kOutpostWaypoint = 19;  // the outpost, once the lord holds it
constexpr Byte kPlayerHoldsOutpost = 200;
constexpr Integer kSmallestArmy = 100;
constexpr Byte kNewArmyMoves = 2;

// The army the main screen's picker sends against an enemy that offers
// battle: entry 0..2 names army 1..3 when it is raised. While a rival's storm
// of the castle is pending only an army at the muster point before the gate
// may go. 0 when the entry names no army that may.
Byte ArmyPickedForBattle(const GameState& state, int entry);

// Whether the army screen may open: the barracks must stand while the building
// rules apply.
RaiseRefusal MayRaiseArmies(const World& world);
// The first army slot 1..3 not on the map, which the screen names; 0 when all
// three stand.
int FirstFreeArmy(const GameState& state);

// The army screen opens: an empty raising set, nothing chosen, and the
// armoury kept as it is now for a cancel.
void OpenRaising(World& world, RaisingPlace place);
// Chooses the type the up and down buttons work on.
RaiseRefusal ChooseSoldierType(World& world, int type);
// The soldiers of a type in the raising set.
Long SoldiersChosen(const World& world, int type);
// One soldier of the chosen type more: he takes a free person and his kit.
RaiseRefusal AddSoldier(World& world);
// One soldier of the chosen type less: his kit goes back. False when there
// was none to take away.
bool RemoveSoldier(World& world);
// Raises the army from the raising set in the first free slot, where the
// raising place says, and empties the set.
RaiseRefusal CreateArmy(World& world);
// Gives every store and allowance back as it was when the screen opened, and
// empties the raising set.
void CancelRaising(World& world);

}  // namespace liege
