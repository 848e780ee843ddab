#include "war/armies.hpp"

namespace liege {

bool HasArmy(const GameState& s, int army) {
  return army >= 1 && army <= kArmies && s.ArmyExists[static_cast<std::size_t>(army - 1)];
}

}  // namespace liege
