// Putting a game together: its screens and its start.
#pragma once

#include "screens/game.hpp"
#include "core/startup.hpp"

namespace liege {

// Makes every screen the game has known by its name.
void RegisterScreens(Game& game);

// Starts the level without a window: the checks, the settings and texts, the
// new county, its first save and the load screen when the menu asked for it.
StartupReport StartGame(Game& game);

// The same behind the loading screen, for the window.
StartupReport StartGameInWindow(Game& game);

// Shows the main screen; false when the game has none.
bool ShowMainScreen(Game& game);

}  // namespace liege
