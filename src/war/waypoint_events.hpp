// What happens on the county's roads: some waypoints hold more than a step.
// A chest to open, allies waiting to join, a site to claim, the outpost, a
// windmill and a village to take, the first rival's gate, and the bands that
// bar the way while the county or the rival's land is in revolt.
//
// An event runs when the lord sends an army onto its waypoint, before the
// army sets out. An encounter stops the army where it stands and offers the
// battle in the message box; everything else lets it walk on.
#pragma once

#include "core/world.hpp"
#include "war/marching.hpp"

namespace liege {

// The waypoints that hold an event.
constexpr int kRevoltWaypoint = 4;         // the county's own rebels
constexpr int kAlliesWaypoint1 = 6;        // the first allied army
constexpr int kChestWaypoint1 = 9;
constexpr int kHillBattlefieldWaypoint = 12;
constexpr int kOutlawWaypoint = 18;        // the first outlaw band
constexpr int kChestWaypoint2 = 23;
constexpr int kGreatChapelWaypoint = 28;
constexpr int kAlliesWaypoint2 = 35;       // the second allied army
constexpr int kCrossWaypoint = 41;
constexpr int kWindmill2Waypoint = 55;
constexpr int kVillage2Waypoint = 56;
// On the road before the second rival's land: an army here keeps his people down.
constexpr int kRival2MarchWaypoint = 53;

// The message-box text that offers a battle on the road (1:117) and the
// enemies it names: entries of the outlaws' table.
constexpr int kBattleOfferedText = 117;
constexpr Byte kOutlawBand1 = 1;
constexpr Byte kCountyRebels = 4;
constexpr Byte kRival1Rebels = 5;

// Runs the event of `waypoint` for army 1..3 setting out toward it. True when
// the army walks on; false when the event holds it where it stands.
bool RunWaypointEvent(World& world, int army, int waypoint);

// Sends army 1..3 onto `target` as a click on the map does: the walk is
// checked, the waypoint's event runs, and the army walks unless the event
// held it. A held army keeps its step. `walked` tells whether it set out.
WalkRefusal MarchArmy(World& world, int army, int target, bool& walked);

}  // namespace liege
