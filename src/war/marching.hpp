// Marching: the lord's armies walk the county's roads one waypoint at a time,
// a few steps a season, and may shelter in the castle behind the gate at
// waypoint 1.
//
// A walk is checked first and changes nothing when it is refused; it moves
// the army at once and costs one step whatever the road's length. The map
// then animates the army toward its new waypoint, turned the way the walk
// faces.
#pragma once

#include <vector>

#include "core/world.hpp"

namespace liege {

constexpr Byte kCastleGate = 1;  // the waypoint inside the castle gate

// The steps an army gets for a season from the county's morale: 1 below 50,
// 2 from 50, 3 from 75.
Byte MovesFor(Single moral);

// How many soldiers the castle holds: the capacity of the castle level that
// stands (the latest built when the record shows several), 0 with none.
Integer CastleCapacity(const GameState& state);

// The waypoints army 1..3 may walk to now, in ascending order: the neighbours
// of its waypoint, where the castle gate is open only while a castle level
// stands and no army is inside. Empty for an army that is not on the map,
// has no steps left or is inside the castle.
std::vector<int> WalkTargets(const GameState& state, int army);

// Why a walk did not happen. The screen turns each into its hint; only a
// spent army has a text of its own.
enum class WalkRefusal {
  None,
  NoSuchArmy,      // the army is not raised
  NoMovesLeft,     // every step of the season is spent (4:25)
  InCastle,        // the army is inside the castle; it leaves with the garrison rules
  NotATarget,      // not a neighbour of its waypoint, or the gate is shut
  CastleBesieged,  // a rival's assault is under way: the gate stays shut, nothing happens
  CastleTooSmall,  // the army is larger than the castle holds
};
constexpr int kNoMovesLeftText = 25;  // 4:25

// Whether army 1..3 may walk onto `target` now; changes nothing.
WalkRefusal CheckWalk(const GameState& state, int army, int target);

// Walks army 1..3 onto `target`: the army becomes the selected one, stands on
// the target, faces the way it walks, and has one step fewer. Walking onto the
// gate puts the army inside the castle.
WalkRefusal WalkArmy(World& world, int army, int target);

// The direction code (1..8) an army faces walking from `from` onto `to`, as
// the map animates the walk; see marching.cpp. `previous` is the code of the
// army's last walk, kept where the road names none.
Byte WalkFacing(const MapLayout& map, int from, int to, Byte previous);

}  // namespace liege
