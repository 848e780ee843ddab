// Armies for the tests: none on the map, or one standing on a waypoint with
// the soldiers a case names.
#pragma once

#include <utility>
#include <vector>

#include "core/game_state.hpp"
#include "war/armies.hpp"

namespace liege::test {

// Soldiers by type (1..14) and count.
using Soldiers = std::vector<std::pair<int, Long>>;

// Not one army raised, none in the castle.
inline void NoArmies(GameState& s) {
  s.ArmyExists = {false, false, false};
  s.ArmySize = {};
  s.ArmySoldiers = {};
  s.ArmyState = {0, 0, 0};
  s.ArmyMoves = {0, 0, 0};
  s.ArmyInCastle = 0;
}

// Stands army 1..3 on a waypoint with these soldiers and steps.
inline void StandArmy(GameState& s, int army, Byte waypoint, const Soldiers& soldiers, Byte moves = 2) {
  const auto a = static_cast<std::size_t>(army - 1);
  s.ArmyExists[a] = true;
  ArmySoldierCounts counts;
  for (const auto& [type, count] : soldiers) counts.SetCount(SoldierTypeOf(type).slot, count);
  s.ArmySoldiers[a] = counts;
  s.ArmySize[a] = Wrap16(counts.Total());
  s.ArmyState[a] = waypoint;
  s.ArmyMoves[a] = moves;
}

}  // namespace liege::test
