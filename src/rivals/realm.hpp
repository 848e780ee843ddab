// What the realm overview and the leader screen work out from the game state:
// the rival lords' names, what the chart of the last season draws, and the
// figures of a lord as the player may see them.
#pragma once

#include <array>
#include <optional>

#include "core/game_state.hpp"

namespace liege {

// The entry of table 5 (19..23) that names rival 1 or 2 in this level. The
// level's own pair comes first: level 7 has entries 19 and 20.
int RivalNameEntry(Byte level, int rival);

// The lamps of the chart, top to bottom: a tax is levied; the wood, stone
// and ore cutters, the crop fields and the cattle are worked; the people,
// their happiness and their health are no lower than when the last season
// began.
inline constexpr int kRealmLamps = 9;
std::array<bool, kRealmLamps> RealmLamps(const GameState& state);

// The chart's pairs of bars, left to right: gold, wood, stone, ore, crops,
// meat, people, happiness, health. Each bar's height in dots over the base
// line, this season's beside the one when the last season began: a store is
// drawn at one dot per 120, happiness and health at three dots a point.
// Nothing is drawn below the base line, so a debt draws no gold bar.
struct BarPair {
  int now = 0;
  int before = 0;
};
inline constexpr int kRealmBars = 9;
std::array<BarPair, kRealmBars> RealmBars(const GameState& state);

// A lord's standing: the mean of his four ratings, cut toward zero.
Long LordStanding(Long leadership, Long nobility, Long diplo, Long religion);

// The six figures of the leader screen.
struct LordFigures {
  Long moral = 0;
  Long leadership = 0, nobility = 0, diplo = 0, religion = 0;
  Long standing = 0;  // in percent
};

// The lord the leader screen shows (1 the player, 2 rival 1, 3 rival 2; any
// other number the player). A rival's figures are known only through a spy at
// his court; without one there is nothing to show.
std::optional<LordFigures> LeaderFigures(const GameState& state, Byte shown);

}  // namespace liege
