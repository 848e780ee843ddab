/*
 * Wires together the game's screens and its start. RegisterScreens passes the game to each screen
 * group's registration. The console program calls it before StartGame and ShowMainScreen, which
 * find screens by name. StartGame and StartGameInWindow differ only in how the level begins.
 */
#include "app/game_setup.hpp"

#include "core/loading_screen.hpp"
#include "core/end_turn.hpp"
#include "core/main_screen.hpp"
#include "core/menu_screens.hpp"
#include "economy/economy_screens.hpp"
#include "economy/register_screens_b.hpp"
#include "levelflow/exit_screen.hpp"
#include "rivals/message_screens.hpp"
#include "core/screen_support.hpp"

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
  // StartLevel gets a callback that opens LoadGameFrm as a modal screen, rather than the screen
  // itself.
  return StartLevel(game, [&game] { game.ShowModal("LoadGameFrm"); });
}

StartupReport StartGameInWindow(Game& game) { return StartWithLoadingScreen(game); }

bool ShowMainScreen(Game& game) {
  ui::Form* main = game.Screen(kMainScreen);
  // Nothing is shown when no screen goes by kMainScreen, and the caller learns this from false.
  if (!main) return false;
  game.screens.ShowMain(*main);
  return true;
}

}  // namespace liege
