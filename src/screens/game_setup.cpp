#include "screens/game_setup.hpp"

#include "screens/menus/loading_screen.hpp"
#include "screens/county/end_turn_screen.hpp"
#include "screens/county/main_screen.hpp"
#include "screens/menus/menu_screens.hpp"
#include "screens/economy/works_screens.hpp"
#include "screens/economy/county_screens.hpp"
#include "screens/levelflow/exit_screen.hpp"
#include "screens/rivals/message_screens.hpp"
#include "screens/screen_support.hpp"

namespace liege {

void RegisterScreens(Game& game) {
  RegisterLoadingScreen(game);
  RegisterMainScreens(game);
  RegisterMenuScreens(game);
  RegisterMessageScreens(game);
  RegisterLevelFlowScreens(game);
  RegisterCountyScreens(game);
  RegisterEndTurnScreen(game);
  RegisterCountyWorksScreens(game);
}

StartupReport StartGame(Game& game) {
  return StartLevel(game, [&game] { game.ShowModal(ScreenId::LoadGame); });
}

StartupReport StartGameInWindow(Game& game) { return StartWithLoadingScreen(game); }

bool ShowMainScreen(Game& game) {
  ui::Form* main = game.Screen(ScreenId::Main);
  if (!main) return false;
  game.screens.ShowMain(*main);
  return true;
}

}  // namespace liege
