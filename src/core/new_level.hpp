// A new level: the start state of the county and the balance tables.
#pragma once

#include <functional>

#include "core/game_state.hpp"
#include "core/rng.hpp"
#include "core/session.hpp"

namespace liege {

// The start state of level 7 for a difficulty of 1..3. Random amounts are drawn
// in the order of the start table: gold, wood, stone, ore, crops, meat, people,
// happiness, health.
// `draw` gives the random numbers, uniform in [0, 1).
GameState NewLevelState(Byte difficulty, const std::function<double()>& draw);
inline GameState NewLevelState(Byte difficulty, Rng& rng) {
  return NewLevelState(difficulty, [&rng] { return rng.Next(); });
}

// Fills the balance tables for a difficulty of 1..3 (others count as 2).
void SetDifficultyTables(BalanceTables& tables, Byte difficulty);

// How much one blacksmith batch of weapon table `table` grows with each science level.
Integer ScienceBatchStep(int table);

}  // namespace liege
