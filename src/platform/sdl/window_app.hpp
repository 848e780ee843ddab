// The game in a window: SDL2, OpenGL 3 and Dear ImGui.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "screens/game.hpp"
#include "core/startup.hpp"

namespace liege::sdl {

struct WindowOptions {
  bool fullScreen = false;
  // --screenshot: run `script` (console commands) in the window and write the
  // last frame as a PNG to `screenshotFile`, then end.
  std::string screenshotFile;
  std::string scriptFile;
};

// What a game is made of: its directory, its seed and the screen resolution
// the player asked for.
struct GameConfig {
  std::filesystem::path dir;
  std::optional<std::uint64_t> seed;
  int dotsPerInch = 96;
  std::vector<std::filesystem::path> installed;  // an installed game's read-only folders
};

// What the window needs of the game's set-up.
struct GameHooks {
  std::function<void(Game&)> registerScreens;  // makes every screen of the game
  std::function<StartupReport(Game&)> start;   // the loading screen, the new county, the first save
  std::function<void(Game&)> opening;          // the screens shown over the main screen as play begins
  std::string mainScreen = "Camp1Frm";
};

// Makes the machine's services and the game, plays it until the player leaves,
// and returns the program's exit code.
int RunWindow(const GameConfig& config, const GameHooks& hooks, const WindowOptions& options);

// The same with the game's own screens, as the window module's entry point.
using RunWindowEntry = int (*)(const GameConfig* config, const WindowOptions* options);
inline constexpr const char* kWindowModule = "liege-window.so";
inline constexpr const char* kWindowEntry = "LiegeRunWindow";

}  // namespace liege::sdl
