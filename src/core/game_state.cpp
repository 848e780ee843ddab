#include "core/game_state.hpp"

namespace liege {

Long ArmySoldierCounts::Count(int slot) const {
  if (slot == 0) return Monks;
  if (slot >= 1 && slot <= 11) return Foot[static_cast<std::size_t>(slot - 1)];
  if (slot == 12) return Warlords;
  if (slot == 13) return Engineers;
  return 0;
}

void ArmySoldierCounts::SetCount(int slot, Long value) {
  if (slot == 0) Monks = Wrap8(value);
  else if (slot >= 1 && slot <= 11) Foot[static_cast<std::size_t>(slot - 1)] = Wrap16(value);
  else if (slot == 12) Warlords = Wrap8(value);
  else if (slot == 13) Engineers = Wrap16(value);
}

Long ArmySoldierCounts::Total() const {
  Long total = 0;
  for (int slot = 0; slot < kSoldierTypes; ++slot) total += Count(slot);
  return total;
}

}  // namespace liege
