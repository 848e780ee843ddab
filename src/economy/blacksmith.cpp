/*
 * Maps item 1..11 to its balance table, reads a batch from it, and sets or clears the standing
 * order by whether the stores cover one batch.
 */
#include "economy/blacksmith.hpp"

#include <string>


namespace liege {

// Item 1 reads table 0; item 3 reads table 5.
int WeaponTableOf(int item) { return item == 1 ? 0 : item + 2; }


Batch BatchOf(const Session& session, int item) {
  const auto& table = session.Tables.WeaponInfo.at(static_cast<std::size_t>(WeaponTableOf(item)));
  return {table[0], table[1], table[2]};
}

bool EnoughForBatch(const GameState& state, const Batch& batch) {
  return (batch.wood == 0 || state.Wood >= batch.wood) && (batch.ore == 0 || state.Ore >= batch.ore);
}

bool PlaceOrder(GameState& s, const Session& session, int item) {
  if (EnoughForBatch(s, BatchOf(session, item))) {
    s.ProducingItem = Wrap8(item);
    return true;
  }
  s.ProducingItem = 0;
  return false;
}

void CancelOrder(GameState& s) { s.ProducingItem = 0; }

}  // namespace liege
