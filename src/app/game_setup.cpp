#include "app/game_setup.hpp"

namespace liege {

void RegisterScreens(Game&) {}

StartupReport StartGame(Game& game) {
  return StartLevel(game, [&game] { game.ShowModal("LoadGameFrm"); });
}

}  // namespace liege
