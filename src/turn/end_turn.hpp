// The end of a turn: one season passes over the county.
//
// The end-turn command saves "AutoSave", lets the screens fade for a moment,
// and then settles the season in a fixed order: income and materials, the
// people's births, deaths and mood, the county's upkeep, the blacksmith,
// construction, the season's own effect, the computer lords and the county
// checks. The main screen takes no input until the season has passed.
#pragma once

#include "core/world.hpp"

namespace liege {

// The end-turn button (or Ctrl+Enter) on the main screen.
void EndTurnCommand(World& world);

// One season, without the save and the fade.
void DoEndTurn(World& world);

// The upkeep of a season: the county's steps and the agents' among
// them, in the order of the season.
void RunUpkeep(World& world);

}  // namespace liege
