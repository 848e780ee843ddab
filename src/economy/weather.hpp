// The weather (`WeatherFrm`): the season, the one before it, and what the
// season's weather will do to the people's happiness and health at the turn.
#pragma once

#include "core/world.hpp"

namespace liege {

// What season 1..4 (autumn, winter, spring, summer) does to happiness and health
// when it ends; 0 for any other value.
int SeasonChange(Byte season);
// The season before season 1..4: summer before autumn.
Byte SeasonBefore(Byte season);

}  // namespace liege
