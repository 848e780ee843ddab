// liege-battle: the battle program, laid out in the game directory as
// "battledata.qz". The level writes the set-up and starts it; it fights the
// battle, writes the result and then the status that hands the game back.
//
//   liege-battle                          the battle in a window, when there is a display
//   liege-battle --headless               resolved at once, no window
//   liege-battle --game-dir DIR           another game directory (default: the current one,
//                                         or the program's own when only that holds a set-up)
//   liege-battle --screenshot P [--script F]  runs F (tick N, click CONTROL) in a
//                                         hidden window and writes the last frame to P
#include <dlfcn.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "battle/battle_window.hpp"
#include "battle/fight.hpp"
#include "battle/hand_over.hpp"
#include "core/game_dir.hpp"
#include "core/game_folders.hpp"
#include "platform/programs/programs.hpp"

namespace {

// The battle in the window module that lies beside the program, which the
// program loads only when a window is wanted: a battle resolved at once never
// pays for the window system. kWindowUnavailable when there is no window to be had.
int ShowInWindow(const std::filesystem::path& programDir, const liege::battle::WindowRequest& request) {
  const std::string module = (programDir / liege::battle::kBattleWindowModule).string();
  void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    std::fprintf(stderr, "liege-battle: no battle window (%s); the battle is resolved at once\n", ::dlerror());
    return liege::battle::kWindowUnavailable;
  }
  const auto entry =
      reinterpret_cast<liege::battle::BattleWindowEntry>(::dlsym(handle, liege::battle::kBattleWindowEntry));
  if (!entry) {
    std::fprintf(stderr, "liege-battle: %s holds no battle window; the battle is resolved at once\n", module.c_str());
    return liege::battle::kWindowUnavailable;
  }
  return entry(&request);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Liege's battle program: fights the battle the level has set up"};
  std::string gameDir;
  bool headless = false;
  std::string screenshot;
  std::string script;
  app.add_option("--game-dir", gameDir, "The game directory (default: the current directory)")
      ->check(CLI::ExistingDirectory);
  app.add_flag("--headless", headless, "Resolve the battle at once, without a window");
  app.add_option("--screenshot", screenshot, "Play the script in a hidden window and save the last frame as a PNG");
  app.add_option("--script", script, "Commands for the screenshot: tick N (rounds), click CONTROL")
      ->check(CLI::ExistingFile);
  CLI11_PARSE(app, argc, argv);

  // The level may start the program from elsewhere: without a set-up in the
  // current directory, the game directory the program is laid out in is used.
  std::filesystem::path root = gameDir.empty() ? std::filesystem::current_path() : std::filesystem::path(gameDir);
  if (gameDir.empty() && !liege::GameDir(root).Exists(liege::kBattleSetupFile) &&
      liege::GameDir(liege::ProgramDirectory(argv[0])).Exists(liege::kBattleSetupFile))
    root = liege::ProgramDirectory(argv[0]);
  const liege::GameDir dir(root);
  const liege::battle::SetupRead read = liege::battle::ReadSetup(dir);
  if (!read.setup) {
    std::fprintf(stderr, "liege-battle: %s\n", read.error.c_str());
    return 1;
  }
  const liege::battle::Fight fight = liege::battle::FightBattle(*read.setup, liege::battle::SeedOf(read.bytes));

  if (!screenshot.empty() || (!headless && liege::DisplayPresent())) {
    // The screen's words are read as the other programs read them: an installed
    // game's from its installed folders. The battle is shown whatever they hold.
    std::error_code ec;
    std::filesystem::path asked = std::filesystem::absolute(root, ec);
    if (ec) asked = root;
    const liege::GameFolders folders = liege::FindGameFolders(liege::ProgramDirectory(argv[0]), asked);
    for (const std::string& warning : folders.warnings) std::fprintf(stderr, "liege-battle: %s\n", warning.c_str());
    liege::battle::WindowRequest request{&*read.setup, &fight, folders.player, folders.installed, screenshot, script};
    const int shown = ShowInWindow(liege::ProgramDirectory(argv[0]), request);
    // A screenshot only shows the battle; the level's files are left alone.
    if (!screenshot.empty()) return shown == liege::battle::kWindowUnavailable ? 1 : shown;
  }

  if (const std::string problem = liege::battle::WriteOutcome(dir, fight.result); !problem.empty()) {
    std::fprintf(stderr, "liege-battle: %s\n", problem.c_str());
    return 1;
  }
  return 0;
}
