/*
 * Records how the watched figures change over a season. Begin snapshots the figures, and Add logs
 * each nonzero change under its cause. ChangeOf sums the changes logged for one cause, and Total
 * gives the overall change between the snapshots.
 */
#include "core/season_report.hpp"

#include <algorithm>

namespace liege {

WatchedFigures WatchedFiguresOf(const GameState& s) {
  return {s.Gold, s.Wood, s.Stone, s.Ore, s.Crops, s.Meat, s.People, s.Happiness, s.Health};
}

WatchedFigures Difference(const WatchedFigures& after, const WatchedFigures& before) {
  WatchedFigures change{};
  for (std::size_t k = 0; k < kWatchedFigures; ++k) change[k] = after[k] - before[k];
  return change;
}

void SeasonReport::Begin(const GameState& state) {
  *this = SeasonReport{};
  ready = true;
  recording = true;
  before = after = WatchedFiguresOf(state);
}

void SeasonReport::Add(Cause cause, const WatchedFigures& by) {
  // An all-zero change is not logged, so a cause that did nothing leaves no entry.
  if (std::all_of(by.begin(), by.end(), [](Long change) { return change == 0; })) return;
  changes.push_back({cause, by});
}

Long SeasonReport::ChangeOf(Cause cause, Watched figure) const {
  Long sum = 0;
  for (const Change& change : changes)
    if (change.cause == cause) sum += change.by[static_cast<std::size_t>(figure)];
  return sum;
}

Long SeasonReport::Total(Watched figure) const {
  const auto k = static_cast<std::size_t>(figure);
  // Total comes from the snapshots, not from the logged changes, so it also counts changes for
  // which no cause was logged.
  return after[k] - before[k];
}

}  // namespace liege
