/*
 * Registers every county screen with the game by calling, in turn, the registration of the
 * blacksmith, people, church, science, tournament, weather and cheat screens.
 */
#include "screens/economy/county_screens.hpp"

#include "screens/economy/blacksmith_screen.hpp"
#include "screens/economy/cheats_screen.hpp"
#include "screens/economy/church_screen.hpp"
#include "screens/economy/people_screen.hpp"
#include "screens/economy/science_screen.hpp"
#include "screens/economy/tournament_screen.hpp"
#include "screens/economy/weather_screen.hpp"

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
