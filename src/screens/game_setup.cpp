/*
 * Puts a game together. Each area's Register function fills the Game's screen table. A check then
 * lists every ScreenId that has no maker and is not in the still-to-come list. The start functions
 * run the level either directly or behind the loading screen. Showing the main screen and the
 * opening objectives goes through the Game, which builds each screen on first use.
 */
#include "screens/game_setup.hpp"

#include "screens/menus/loading_screen.hpp"
#include "screens/county/end_turn_screen.hpp"
#include "screens/county/main_screen.hpp"
#include "screens/menus/menu_screens.hpp"
#include "screens/economy/works_screens.hpp"
#include "screens/economy/county_screens.hpp"
#include "screens/levelflow/exit_screen.hpp"
#include "screens/levelflow/objectives_screen.hpp"
#include "screens/rivals/diplomacy_screen.hpp"
#include "screens/rivals/message_screens.hpp"
#include "screens/rivals/realm_screens.hpp"
#include "screens/rivals/trading_post_screen.hpp"
#include "screens/war/guard_screen.hpp"
#include "screens/screen_support.hpp"
#include "screens/war/army_screen.hpp"
#include "screens/war/battle_watch.hpp"
#include "screens/war/camp_screens.hpp"
#include "screens/war/results_screens.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace liege {
namespace {

// Only the movie screen is exempt from the unaccounted-for check; adding an id here stops its
// missing maker from being reported.
constexpr std::array<ScreenId, 1> kStillToCome{ScreenId::Movie};

}  // namespace

bool ScreenStillToCome(ScreenId screen) {
  return std::find(kStillToCome.begin(), kStillToCome.end(), screen) != kStillToCome.end();
}

std::vector<ScreenId> ScreensUnaccountedFor(const Game& game) {
  std::vector<ScreenId> missing;
  // Walks every id from 0 to kScreenCount - 1, so it relies on the ScreenId values being that
  // contiguous range.
  for (std::size_t k = 0; k < kScreenCount; ++k) {
    const auto screen = static_cast<ScreenId>(k);
    if (!game.HasScreen(screen) && !ScreenStillToCome(screen)) missing.push_back(screen);
  }
  return missing;
}

void RegisterScreens(Game& game) {
  RegisterLoadingScreen(game);
  RegisterMainScreens(game);
  RegisterMenuScreens(game);
  RegisterMessageScreens(game);
  RegisterRealmScreens(game);
  RegisterTradingPostScreen(game);
  RegisterDiplomacyScreen(game);
  RegisterLevelFlowScreens(game);
  RegisterObjectivesScreen(game);
  RegisterCountyScreens(game);
  RegisterEndTurnScreen(game);
  RegisterCountyWorksScreens(game);
  RegisterGuardScreen(game);
  RegisterArmyScreens(game);
  RegisterBattleWatch(game);
  RegisterCampScreens(game);
  RegisterResultsScreens(game);
  // The check runs once, after every area above has registered, so a screen registered after
  // RegisterScreens returns is still reported as missing here.
  for (const ScreenId screen : ScreensUnaccountedFor(game))
    std::fprintf(stderr, "liege: the screen %s is neither built nor listed as still to come\n",
                 std::string(ScreenName(screen)).c_str());
}

StartupReport StartGame(Game& game) {
  // StartLevel is given a way to show the load screen modally, which it uses when start-up asks
  // for it.
  return StartLevel(game, [&game] { game.ShowModal(ScreenId::LoadGame); });
}

StartupReport StartGameInWindow(Game& game) { return StartWithLoadingScreen(game); }

bool ShowMainScreen(Game& game) {
  // Screen builds the main screen on first use; it is null only when no area registered one.
  ui::Form* main = game.Screen(ScreenId::Main);
  if (!main) return false;
  game.screens.ShowMain(*main);
  return true;
}

void ShowOpeningScreens(Game& game) { game.Open(ScreenId::Objectives, 0); }

}  // namespace liege
