// The battle in a window: the entry of the window module that the battle
// program looks up by name when it has a display. The battle screen is a form
// like the game's own, drawn and driven by the game's window front end.
//
// For screenshots the window is hidden and a script stands in for the player,
// one command a line:
//   click CONTROL   a click on a control of the battle screen (ResolveBtn, FasterBtn)
//   tick N          N rounds of the battle's timer
#include <SDL.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <exception>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/battle_screen.hpp"
#include "battle/battle_window.hpp"
#include "frontend/front_end_files.hpp"
#include "platform/null/null_services.hpp"
#include "platform/sdl/front_end.hpp"
#include "platform/sdl/video_system.hpp"
#include "screens/game.hpp"

namespace {

using liege::battle::BattleFrm;
using liege::sdl::VideoSystem;

// Screenshots are taken at the game's screenshot size, whatever the screen.
constexpr int kShotWidth = 1280, kShotHeight = 960;

// Plays the screenshot script on the screen; "" or what went wrong.
std::string RunScript(const std::string& file, BattleFrm& form, liege::Game& game) {
  if (file.empty()) return "";
  std::ifstream in(file);
  if (!in) return "the script " + file + " cannot be read";
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::istringstream words(line);
    std::string command, argument;
    words >> command >> argument;
    if (command.empty() || command[0] == '#') continue;
    const std::string where = file + ", line " + std::to_string(number) + ": ";
    if (command == "click") {
      const liege::ui::Refusal refusal = form.Dispatch({liege::ui::EventKind::Click, argument, 0, {}});
      if (refusal != liege::ui::Refusal::None) return where + argument + ": " + liege::ui::RefusalText(refusal);
    } else if (command == "tick") {
      int ticks = 0;
      try {
        ticks = std::stoi(argument);
      } catch (const std::exception&) {
        return where + "tick needs a number of rounds";
      }
      for (int k = 0; k < ticks && game.timers.Fire("BattleTimer"); ++k) {
      }
    } else {
      return where + "unknown command \"" + command + "\" (click CONTROL, tick N)";
    }
  }
  return "";
}

}  // namespace

extern "C" int LiegeRunBattleWindow(const liege::battle::WindowRequest* request) {
  const bool shot = !request->screenshotFile.empty();
  VideoSystem video(shot);
  if (!video.Ok()) {
    std::fprintf(stderr, "liege-battle: no display (%s); the battle is resolved at once\n", video.Error().c_str());
    return liege::battle::kWindowUnavailable;
  }
  liege::NullServices services;
  liege::Game game(liege::GameDir(request->gameDir, request->installed), services);
  // Without its texts the battle is still shown, its captions empty: the level
  // waits for the result, which the words do not change.
  std::vector<std::string> warnings;
  if (const std::string problem = liege::frontend::LoadTexts(game.dir, game.session.Texts, warnings); !problem.empty())
    std::fprintf(stderr, "liege-battle: %s; the battle is shown without its words\n", problem.c_str());
  for (const std::string& warning : warnings) std::fprintf(stderr, "liege-battle: %s\n", warning.c_str());

  liege::sdl::WindowSettings settings = liege::sdl::PlayWindow(BattleFrm::kWidth, BattleFrm::kHeight);
  if (shot) {
    settings.width = kShotWidth;
    settings.height = kShotHeight;
    settings.hidden = true;
    settings.resizable = false;
  }
  std::string error;
  std::unique_ptr<liege::sdl::FrontEnd> front = liege::sdl::FrontEnd::Open(settings, error);
  if (!front) {
    std::fprintf(stderr, "liege-battle: %s; the battle is resolved at once\n", error.c_str());
    return liege::battle::kWindowUnavailable;
  }
  front->Attach(game, !shot, false);

  const bool atOnce = request->setup->autoCalculation == liege::kAutoCalculation;
  BattleFrm form(*request->setup, *request->fight, game.session.Texts, game.timers, atOnce);
  form.onContinue = [&game] { game.session.EndProgram = true; };
  front->SetStage(form.Width(), form.Height());
  game.screens.ShowMain(form);

  if (!shot) {
    // Until the player continues from the outcome, or closes the window.
    front->RunMain();
    return 0;
  }
  if (const std::string problem = RunScript(request->scriptFile, form, game); !problem.empty()) {
    std::fprintf(stderr, "liege-battle: %s\n", problem.c_str());
    return 1;
  }
  std::vector<std::uint8_t> rgba;
  int width = 0, height = 0;
  if (!front->Capture(rgba, width, height) ||
      !stbi_write_png(request->screenshotFile.c_str(), width, height, 4, rgba.data(), width * 4)) {
    std::fprintf(stderr, "liege-battle: the screenshot cannot be written to %s\n", request->screenshotFile.c_str());
    return 1;
  }
  return 0;
}
