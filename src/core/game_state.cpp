/*
 * Gives slot-numbered access to an army's soldier counts in army-record order, item-numbered
 * access to the armoury stores, and a snapshot of the stores into their Prev fields.
 */
#include "core/game_state.hpp"

namespace liege {

Long ArmySoldierCounts::Count(int slot) const {
  if (slot == 0) return Monks;
  if (slot >= 1 && slot <= 11) return Foot[static_cast<std::size_t>(slot - 1)];
  if (slot == 12) return Warlords;
  if (slot == 13) return Engineers;
  // Slots outside 0..13 read as 0 and are ignored by SetCount.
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
  // Only slots 0..13 are summed, so every count is included once.
  for (int slot = 0; slot < kSoldierTypes; ++slot) total += Count(slot);
  return total;
}

namespace {

template <class State>
auto& StoreOf(State& s, int item) {
  switch (item) {
    case 1: return s.Bows;
    case 2: return s.Clubs;
    case 3: return s.Swords;
    case 4: return s.Helebards;
    case 5: return s.TwoHands;
    case 6: return s.Maces;
    case 7: return s.Pikes;
    case 8: return s.Crosses;
    case 9: return s.ChainMails;
    case 10: return s.Plates;
    default: return s.Shields;
  }
}

}  // namespace

void RememberPrevious(GameState& s) {
  s.PrevGold = s.Gold;
  s.PrevWood = s.Wood;
  s.PrevStone = s.Stone;
  s.PrevOre = s.Ore;
  s.PrevCrops = s.Crops;
  s.PrevMeat = s.Meat;
  s.PrevPeople = s.People;
  s.PrevHappiness = s.Happiness;
  s.PrevHealth = s.Health;
}

Integer& ItemStore(GameState& state, int item) { return StoreOf(state, item); }
Integer ItemStore(const GameState& state, int item) { return StoreOf(state, item); }

}  // namespace liege
