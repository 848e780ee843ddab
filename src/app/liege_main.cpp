// liege: one level of the campaign, lord of a county.
//
//   liege                         the game (start-up runs headless until the window arrives)
//   liege --console               the same game from text commands, answered in JSON
//   liege --console --script F    commands from a file instead of the keyboard
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "core/game.hpp"
#include "core/startup.hpp"
#include "platform/console/console_driver.hpp"
#include "platform/null/null_services.hpp"

namespace {

std::filesystem::path ProgramDirectory(const char* argv0) {
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) return self.parent_path();
  return std::filesystem::absolute(argv0).parent_path();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Liege: lord of a county"};
  bool console = false;
  bool largeScreens = false;
  std::string gameDir;
  std::string script;
  std::optional<std::uint64_t> seed;
  std::optional<int> dpi;
  app.add_flag("--console", console, "Play from text commands, answered in JSON");
  app.add_option("--game-dir", gameDir, "Run the game on another game directory")->check(CLI::ExistingDirectory);
  app.add_option("--seed", seed, "Make the whole game reproducible");
  app.add_option("--script", script, "Read the console commands from a file")->check(CLI::ExistingFile);
  app.add_flag("--large-screens", largeScreens, "Scale the screens for 120 dots per inch");
  app.add_option("--dpi", dpi, "Report this screen resolution to the game (for tests)")->group("");
  CLI11_PARSE(app, argc, argv);

  liege::NullServices services;
  services.dotsPerInch = dpi.value_or(largeScreens ? 120 : 96);
  liege::Game game(liege::GameDir(gameDir.empty() ? ProgramDirectory(argv[0]) : std::filesystem::path(gameDir)),
                   services, seed);

  liege::ConsoleDriver driver(game, std::cout);
  const liege::StartupReport report = liege::StartLevel(game, [&driver] {
    driver.Event({{"event", "request"}, {"form", "LoadGameFrm"}});
  });
  for (const std::string& warning : report.warnings) driver.Event({{"event", "warning"}, {"message", warning}});
  if (report.ended) {
    driver.Event({{"event", "end"}, {"message", report.endMessage}});
    return 1;
  }

  if (!console) {
    std::cerr << "liege: the county is ready (level 7, difficulty " << int{game.session.Difficulty}
              << "). The game window is not built yet; play with: liege --console\n";
    return 0;
  }
  if (!script.empty()) {
    std::ifstream in(script);
    driver.Run(in);
  } else {
    driver.Run(std::cin);
  }
  return 0;
}
