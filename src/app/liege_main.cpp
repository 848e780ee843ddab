// liege: one level of the campaign, lord of a county.
//
//   liege                          the game in a window
//   liege --console                the same game from text commands, answered in JSON
//   liege --console --script F     commands from a file instead of the keyboard
//   liege --screenshot P --script F  runs F in the window and writes the last frame to P
#include <dlfcn.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "core/game_folders.hpp"
#include "screens/game_setup.hpp"
#include "screens/game.hpp"
#include "platform/console/console_driver.hpp"
#include "platform/null/null_services.hpp"
#include "platform/programs/programs.hpp"
#include "platform/sdl/window_app.hpp"

namespace {

int RunConsole(const liege::GameFolders& folders, std::optional<std::uint64_t> seed, int dotsPerInch,
               const std::string& script) {
  liege::NullServices services;
  // The console's battles are fought by the real battle program, without a window.
  liege::Programs programs;
  services.programs = &programs;
  services.dotsPerInch = dotsPerInch;
  services.soundOutputs = 1;  // sounds are reported as events
  liege::Game game(liege::GameDir(folders.player, folders.installed), services, seed);
  liege::RegisterScreens(game);
  std::ifstream file;
  if (!script.empty()) file.open(script);
  std::istream& in = script.empty() ? std::cin : file;
  liege::ConsoleDriver driver(game, std::cout, in);
  services.onSound = [&driver](const std::string& sound) { driver.Event({{"event", "sound"}, {"file", std::filesystem::path(sound).filename().string()}}); };
  services.onStart = [&driver](const std::string& program) {
    driver.Event({{"event", "start"}, {"program", std::filesystem::path(program).filename().string()}});
  };
  const liege::StartupReport report = liege::StartGame(game);
  for (const std::string& warning : report.warnings) driver.Event({{"event", "warning"}, {"message", warning}});
  if (report.ended) {
    driver.Event({{"event", "end"}, {"message", report.endMessage}});
    return 1;
  }
  liege::ShowMainScreen(game);
  liege::ShowOpeningScreens(game);
  driver.Run();
  // The level has ended: the next parts of the game follow in turn.
  for (const auto& next : game.session.ProgramsAtExit) {
    const liege::ProgramId id = services.StartProgram(next.file, next.arguments);
    while (id != 0 && services.ProgramRunning(id, std::chrono::seconds(1))) {
    }
  }
  return 0;
}

// The window lives in a module beside the program, loaded only when a window is
// wanted, so that the console never pays for the window system's libraries.
int RunWindowModule(const std::filesystem::path& programDir, const liege::sdl::GameConfig& config,
                    const liege::sdl::WindowOptions& options) {
  const std::string module = (programDir / liege::sdl::kWindowModule).string();
  void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    std::cerr << "liege: the game window cannot be opened (" << ::dlerror()
              << "); play with: liege --console\n";
    return 2;
  }
  const auto entry = reinterpret_cast<liege::sdl::RunWindowEntry>(::dlsym(handle, liege::sdl::kWindowEntry));
  if (!entry) {
    std::cerr << "liege: " << module << " is not the game's window\n";
    return 2;
  }
  return entry(&config, &options);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Liege: lord of a county"};
  bool console = false;
  bool largeScreens = false;
  bool fullScreen = false;
  std::string gameDir;
  std::string script;
  std::string screenshot;
  std::optional<std::uint64_t> seed;
  std::optional<int> dpi;
  app.add_flag("--console", console, "Play from text commands, answered in JSON");
  app.add_option("--game-dir", gameDir, "Run the game on another game directory")->check(CLI::ExistingDirectory);
  app.add_option("--seed", seed, "Make the whole game reproducible");
  app.add_option("--script", script, "Read the console commands from a file")->check(CLI::ExistingFile);
  app.add_option("--screenshot", screenshot, "Run the script in the window and save the last frame as a PNG");
  app.add_flag("--large-screens", largeScreens, "Scale the screens for 120 dots per inch");
  app.add_flag("--full-screen", fullScreen, "Start in full screen (Alt+Enter toggles it)");
  app.add_option("--dpi", dpi, "Report this screen resolution to the game (for tests)")->group("");
  CLI11_PARSE(app, argc, argv);

  // Built or unpacked, the game directory is the program's own; installed, each
  // player has their own.
  const std::filesystem::path programDir = liege::ProgramDirectory(argv[0]);
  const liege::GameFolders folders = liege::FindGameFolders(programDir, gameDir);
  for (const std::string& warning : folders.warnings) std::cerr << "liege: " << warning << '\n';
  if (!folders.error.empty()) {
    std::cerr << "liege: " << folders.error << '\n';
    return 1;
  }
  const int dotsPerInch = dpi.value_or(largeScreens ? 120 : 96);
  if (console) return RunConsole(folders, seed, dotsPerInch, script);

  // Without a display the window cannot open (an explicit video driver, as
  // for screenshots, is the player's own choice).
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (screenshot.empty() && !liege::DisplayPresent() && !(driver && *driver)) {
    std::cerr << "liege: there is no display to open the game's window on; play with: liege --console\n";
    return 1;
  }
  liege::sdl::WindowOptions options;
  options.fullScreen = fullScreen;
  options.screenshotFile = screenshot;
  options.scriptFile = script;
  return RunWindowModule(programDir, {folders.player, seed, dotsPerInch, folders.installed}, options);
}
