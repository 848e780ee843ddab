// The level's goal.
#pragma once

#include "core/world.hpp"

namespace liege {

// Opens the objectives screen once the level's main goal is reached: both
// allied armies reached and the first rival lord beaten.
void CheckLevelGoal(World& world);

}  // namespace liege
