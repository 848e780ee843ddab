// The entry of the window module: the program finds this function by name when
// the player wants a window, and hands over the game's directory, seed and
// screen resolution and the window's options.
#include "screens/game_setup.hpp"
#include "platform/sdl/window_app.hpp"

extern "C" int LiegeRunWindow(const liege::sdl::GameConfig* config, const liege::sdl::WindowOptions* options) {
  liege::sdl::GameHooks hooks;
  hooks.registerScreens = liege::RegisterScreens;
  hooks.start = liege::StartGameInWindow;
  hooks.opening = liege::ShowOpeningScreens;
  return liege::sdl::RunWindow(*config, hooks, *options);
}
