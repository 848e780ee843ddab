// The county's own screens: the blacksmith and the armoury, taxes and people,
// the church, science, the tournament, the weather and the phrase box.
#pragma once

#include "screens/game.hpp"

namespace liege {

void RegisterCountyScreens(Game& game);

}  // namespace liege
