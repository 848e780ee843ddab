// Putting a game together: its screens and its start.
#pragma once

#include "screens/game.hpp"
#include "core/startup.hpp"

#include <vector>

namespace liege {

// Registers the maker of every screen the game has. A screen that is neither
// made nor listed as still to come is reported on the error output.
void RegisterScreens(Game& game);

// Whether the game has not built this screen yet (the armies, the rival lords
// and the level's end): a control that opens one shows its hint instead.
bool ScreenStillToCome(ScreenId screen);

// The screens that are neither registered nor still to come; none in a sound game.
std::vector<ScreenId> ScreensUnaccountedFor(const Game& game);

// Starts the level without a window: the checks, the settings and texts, the
// new county, its first save and the load screen when the menu asked for it.
StartupReport StartGame(Game& game);

// The same behind the loading screen, for the window.
StartupReport StartGameInWindow(Game& game);

// Shows the main screen; false when the game has none.
bool ShowMainScreen(Game& game);

// What the lord sees over the main screen as play begins: the level's objectives.
void ShowOpeningScreens(Game& game);

}  // namespace liege
