#include "core/waypoints.hpp"

#include <algorithm>
#include <utility>

namespace liege {
namespace {

struct WaypointEntry {
  int waypoint;
  std::vector<int> neighbours;
  std::vector<std::pair<int, int>> directionFrom;  // (neighbour, code) pairs
  int otherwise;                                   // the code for every other neighbour; 0 keeps the last one
};

// The main road runs from the castle gate (1) past the muster field (2) and the
// village (4) to the fork at 7, then up to the hill battlefield (12). From 7 a
// road goes down to the crossroads at 20, passing the outlaws' haunt (18) and the
// outpost (19); from 20 roads lead up to the second chest (23) and on to the
// great chapel (28), down-left to the cross (41), and down past windmill 2 (55)
// and village 2 (56) to the gate of the first rival's castle (63). A cart track
// joins 15 and 23.
const std::vector<WaypointEntry>& Table() {
  static const std::vector<WaypointEntry> table{
      {1, {2}, {}, 5},
      {2, {1, 3}, {{1, 2}}, 5},
      {3, {2, 4}, {{2, 2}}, 5},
      {4, {3, 5}, {{3, 2}}, 5},
      {5, {4, 6}, {{4, 2}}, 5},
      {6, {5, 7}, {{5, 2}}, 5},
      {7, {6, 8, 13}, {{6, 2}, {8, 1}}, 5},
      {8, {7, 9}, {{7, 6}}, 1},
      {9, {8, 10}, {{8, 6}}, 1},
      {10, {9, 11}, {{9, 6}}, 1},
      {11, {10, 12}, {{10, 6}}, 1},
      {12, {11}, {}, 6},
      {13, {7, 14}, {{7, 2}}, 4},
      {14, {13, 15}, {{13, 3}}, 4},
      {15, {14, 16, 23}, {{14, 3}}, 4},
      {16, {15, 17}, {{15, 3}}, 4},
      {17, {16, 18}, {{16, 3}}, 5},
      {18, {17, 19}, {{17, 2}}, 5},
      {19, {18, 20}, {{18, 2}}, 5},
      {20, {19, 21, 29, 42}, {{19, 2}, {21, 1}, {29, 6}}, 5},
      {21, {20, 22}, {{20, 6}}, 1},
      {22, {21, 23}, {{21, 6}}, 1},
      {23, {15, 22, 24}, {{22, 6}}, 5},
      {24, {23, 25}, {{23, 2}}, 5},
      {25, {24, 26}, {{24, 2}}, 5},
      {26, {25, 27}, {{25, 2}}, 7},
      {27, {26, 28}, {{26, 8}}, 7},
      {28, {27}, {}, 8},
      {29, {20, 30}, {{20, 1}}, 6},
      {30, {29, 31}, {{29, 1}}, 6},
      {31, {30, 32}, {{30, 1}}, 6},
      {32, {31, 33}, {{31, 1}}, 6},
      {33, {32, 34}, {{32, 1}}, 6},
      {34, {33, 35}, {{33, 1}}, 6},
      {35, {34, 36}, {{34, 1}}, 6},
      {36, {35, 37}, {{35, 1}}, 6},
      {37, {36, 38}, {{36, 1}}, 8},
      {38, {37, 39}, {{37, 7}}, 8},
      {39, {38, 40}, {{38, 7}}, 6},
      {40, {39, 41}, {{39, 1}}, 6},
      {41, {40}, {}, 1},
      {42, {20, 43}, {{20, 2}}, 4},
      {43, {42, 44}, {{42, 3}}, 4},
      {44, {43, 50}, {{43, 3}}, 4},
      {50, {44, 51}, {{44, 3}}, 4},
      {51, {50, 52}, {{50, 3}}, 4},
      {52, {51, 53}, {{51, 3}}, 4},
      {53, {52, 54, 56}, {{52, 3}, {54, 8}}, 4},
      {54, {53, 55}, {{53, 7}}, 8},
      {55, {54}, {}, 7},
      {56, {53, 57}, {{53, 3}}, 5},
      {57, {56, 58}, {{56, 2}}, 5},
      {58, {57, 59}, {{57, 2}}, 5},
      {59, {58, 60}, {{58, 2}}, 5},
      {60, {59, 61}, {{59, 8}}, 7},
      {61, {60, 62}, {{60, 8}}, 7},
      {62, {61, 63}, {{61, 8}}, 1},
      {63, {62}, {}, 0},
  };
  return table;
}

const WaypointEntry* Find(int waypoint) {
  const auto& table = Table();
  const auto it = std::lower_bound(table.begin(), table.end(), waypoint,
                                   [](const WaypointEntry& e, int w) { return e.waypoint < w; });
  return it != table.end() && it->waypoint == waypoint ? &*it : nullptr;
}

}  // namespace

const std::vector<int>& Waypoints() {
  static const std::vector<int> numbers = [] {
    std::vector<int> all;
    for (const auto& e : Table()) all.push_back(e.waypoint);
    return all;
  }();
  return numbers;
}

bool IsWaypoint(int waypoint) { return Find(waypoint) != nullptr; }

const std::vector<int>& WaypointNeighbours(int waypoint) {
  static const std::vector<int> none;
  const WaypointEntry* entry = Find(waypoint);
  return entry ? entry->neighbours : none;
}

int WalkDirection(int from, int to) {
  const WaypointEntry* entry = Find(to);
  if (!entry) return 0;
  for (const auto& [neighbour, code] : entry->directionFrom)
    if (neighbour == from) return code;
  return entry->otherwise;
}

}  // namespace liege
