/*
 * Registers every county screen in one call by handing the game to each economy module's own
 * registration function in turn.
 */
#include "economy/register_screens_b.hpp"

#include "economy/blacksmith.hpp"
#include "economy/cheats.hpp"
#include "economy/church.hpp"
#include "economy/people.hpp"
#include "economy/science.hpp"
#include "economy/tournament.hpp"
#include "economy/weather.hpp"

namespace liege {

void RegisterCountyScreens(Game& game) {
  RegisterBlacksmithScreens(game);
  RegisterPeopleScreens(game);
  RegisterChurchScreens(game);
  RegisterScienceScreens(game);
  RegisterTournamentScreens(game);
  RegisterWeatherScreens(game);
  RegisterCheatScreens(game);
}

}  // namespace liege
