// The army camp: what the lord may do with an army standing on the map beyond
// marching it. He may split a second army off it, join two armies that stand on
// the same waypoint, or send it home.
//
// An army stands with at least 100 soldiers and holds at most 4000, and the
// lord keeps at most three. While the split screen is open the soldiers moved
// into the new army wait in the raising set (Session::Raising), which is
// empty again once the screen closes; they leave the old army only when the
// split is made.
#pragma once

#include <array>
#include <utility>

#include "core/world.hpp"

namespace liege {

// Why a command of the camp did nothing. The screen turns each into its hint;
// NoSuchArmy says nothing at all.
enum class CampRefusal {
  None,
  NoSuchArmy,      // the army is not on the map, or an army was named twice
  NoFreeArmy,      // three armies already stand: none to split into (4:28)
  NoStepsLeft,     // the army has walked all its steps this turn (4:25)
  TooFewSoldiers,  // the new army or what is left of the old one below 100 (4:19)
  NotTogether,     // the two armies stand on different waypoints
  ArmyFull,        // the two together above 4000 (4:21)
};

// The pairs the combine screen offers, by its options 1..3.
constexpr std::array<std::pair<int, int>, 3> kCombinePairs{{{1, 2}, {1, 3}, {2, 3}}};

// Whether armies a and b (1..3, not the same) both stand on the same waypoint.
bool StandTogether(const GameState& state, int a, int b);
// Whether any pair of the lord's armies stands together; the combine screen
// has nothing to offer otherwise.
bool AnyArmiesTogether(const GameState& state);

// Joins armies a and b: the higher-numbered marches into the lower-numbered,
// which has no steps left this turn, and its slot is freed.
CampRefusal CombineArmies(World& world, int a, int b);

// Sends army 1..3 home: every soldier gives his kit back to the armoury as he
// took it, and all but the warlords and the longbowmen go back to the
// county's people. The slot is freed; an army in the castle leaves it.
CampRefusal DisbandArmy(World& world, int army);

// Whether army 1..3 may split: a free slot for the new army, and a step left
// for the old one to walk off with.
CampRefusal MaySplit(const GameState& state, int army);
// The split screen opens: nobody moved yet, no kind chosen.
void OpenSplit(World& world);
// Chooses the kind of soldier (type 1..14) the up and down buttons move.
void ChooseSplitKind(World& world, int type);
// The soldiers of a type moved into the new army so far.
Long SoldiersMoved(const World& world, int type);
// One soldier of the chosen kind from the army into the new one, while the
// new army holds fewer of that kind than the army has. False when none moved.
bool MoveToNewArmy(World& world, int army);
// One soldier of the chosen kind back. False when the new army had none.
bool MoveBackToArmy(World& world);
// Makes the new army of the soldiers moved in the first free slot, standing
// where the old one stands; the new army has 2 steps, the old one 1 to walk
// to the waypoint the lord chose. The moved soldiers are cleared.
CampRefusal SplitArmy(World& world, int army);
// The split screen closes without a split: the moved soldiers stay.
void CancelSplit(World& world);

}  // namespace liege
