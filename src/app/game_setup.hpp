// Putting a game together: its screens and its start.
#pragma once

#include "core/game.hpp"
#include "core/startup.hpp"

namespace liege {

// Makes every screen the game has known by its name.
void RegisterScreens(Game& game);

// Starts the level: the loading screen's checks, the new county, its first save,
// and the load screen when the menu asked for it.
StartupReport StartGame(Game& game);

}  // namespace liege
