// The season report: what the last end of turn did to the county's figures,
// step by step, and why. It is written while the end of turn runs, from the
// figures before and after each step, so every change it lists is exact; the
// steps that mix several causes (the income, births and deaths) are split by
// the figures their own rules computed. It is not saved: after a load or a new
// game there is none until the next end of turn.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/game_state.hpp"
#include "core/numbers.hpp"

namespace liege {

// The figures the report watches, in the order of the main screen's read-outs.
enum class Watched : std::uint8_t { Gold, Wood, Stone, Ore, Crops, Meat, People, Happiness, Health };
inline constexpr std::size_t kWatchedFigures = 9;
using WatchedFigures = std::array<Long, kWatchedFigures>;
WatchedFigures WatchedFiguresOf(const GameState& state);

// What changed a figure during the end of turn: a step of the season, or a
// part of one.
enum class Cause : std::uint8_t {
  Taxes, Leases, ThievesShare, Cutters, TaxToll, Births, Deaths, Mood,
  Sites, Standing, Church, Research, GuardTraining, Tournament, Thieves, Seat,
  Harvest, Food, Health, Agents, Trade, Revolt, Gifts, Blacksmith, Building, Villages,
  Weather, Rivals, Sieges, Bounds,
};
inline constexpr std::size_t kCauses = static_cast<std::size_t>(Cause::Bounds) + 1;

struct SeasonReport {
  bool ready = false;      // an end of turn has run since the game was started or loaded
  bool recording = false;  // the end of turn is running and writes into it
  Byte turn = 0, season = 0;  // the season the report leads into
  WatchedFigures before{}, after{};  // the figures as the end of turn found and left them
  struct Change {
    Cause cause;
    WatchedFigures by{};
  };
  std::vector<Change> changes;  // in the order the steps ran; none that changed nothing
  // The messages of the season: (list, entry of table 1).
  std::vector<std::pair<int, Integer>> news;
  // A food the rules stopped feeding from because its store was empty.
  bool meatStopped = false, cropsStopped = false;
  // The income did not come in: a food store was empty.
  bool incomeStopped = false;

  // Starts a new report on the county as it stands.
  void Begin(const GameState& state);
  // Adds a change of a cause; nothing when it changed nothing.
  void Add(Cause cause, const WatchedFigures& by);
  // The change of one figure by one cause, or over the whole season.
  Long ChangeOf(Cause cause, Watched figure) const;
  Long Total(Watched figure) const;
};

// The change from `before` to `after`, figure by figure.
WatchedFigures Difference(const WatchedFigures& after, const WatchedFigures& before);

}  // namespace liege
