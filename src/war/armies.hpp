// The lord's armies: up to three, each a set of soldiers of fourteen types
// standing on a waypoint of the county's roads.
#pragma once

#include "core/world.hpp"

namespace liege {

// Whether army 1..3 stands on the map or in the castle.
bool HasArmy(const GameState& state, int army);

}  // namespace liege
