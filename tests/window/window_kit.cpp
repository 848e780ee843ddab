// liege-window-kit: the window front end on screens made to exercise it, with
// the game's own start-up left out.
//
//   liege-window-kit [--game-dir DIR] [--screenshot PNG [--script FILE]] [--main FORM]
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "kit_forms.hpp"
#include "platform/sdl/window_app.hpp"

int main(int argc, char** argv) {
  liege::sdl::GameConfig config;
  config.dir = std::filesystem::current_path();
  liege::sdl::WindowOptions options;
  std::string mainScreen = "KitMainFrm";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--game-dir" && hasValue)
      config.dir = argv[++i];
    else if (arg == "--screenshot" && hasValue)
      options.screenshotFile = argv[++i];
    else if (arg == "--script" && hasValue)
      options.scriptFile = argv[++i];
    else if (arg == "--seed" && hasValue)
      config.seed = std::stoull(argv[++i]);
    else if (arg == "--full-screen")
      options.fullScreen = true;
    else if (arg == "--main" && hasValue)
      mainScreen = argv[++i];  // a name no screen has: the county overview
    else {
      std::fprintf(stderr,
                   "usage: %s [--game-dir DIR] [--screenshot PNG [--script FILE]] [--full-screen] [--main FORM]\n",
                   argv[0]);
      return 2;
    }
  }
  liege::sdl::GameHooks hooks;
  hooks.registerScreens = liege::kit::RegisterKitScreens;
  hooks.start = [](liege::Game&) { return liege::StartupReport{}; };
  hooks.mainScreen = mainScreen;
  return liege::sdl::RunWindow(config, hooks, options);
}
