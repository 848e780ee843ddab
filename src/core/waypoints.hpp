// The road network of the county: the waypoints an army walks over and the way
// it faces on each step.
//
// Waypoints are numbered 1..44 and 50..63 (45..49 do not exist), 58 in all. An
// army standing on a waypoint may walk to any of its neighbours; every road runs
// both ways. Walking onto a waypoint, the army turns to a direction code that
// depends on where it comes from:
//
//   1 down-left   2 down-right   3 down   4 up
//   5 up-left     6 up-right     7 left   8 right
//
// (screen directions: "down" is toward the bottom of the map). A diagonal step
// moves two units across for every unit up or down.
#pragma once

#include <vector>

namespace liege {

constexpr int kWaypointCount = 58;
// The muster point before the seat's gate: where a new army stands and where
// an army leaving the walls comes out.
constexpr int kMusterWaypoint = 2;
// The gate of the first rival's castle, where the lord's armies lay siege.
constexpr int kRival1GateWaypoint = 63;

// The numbers of all waypoints in ascending order.
const std::vector<int>& Waypoints();

bool IsWaypoint(int waypoint);

// The waypoints an army standing on `waypoint` may walk to, in ascending order;
// empty for a number that is no waypoint.
const std::vector<int>& WaypointNeighbours(int waypoint);

// The direction code (1..8) of an army walking from `from` onto `to`. Each
// waypoint names the code for some of its neighbours and one code for the rest.
// Returns 0 when the army keeps the direction of its previous walk (the gate of
// the first rival's castle) and for a number that is no waypoint.
int WalkDirection(int from, int to);

}  // namespace liege
