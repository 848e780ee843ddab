// The front end in a window: the entry of the window module that the front-end
// programs look up by name when they have a display. The screens are forms like
// the game's own, drawn and driven by the game's window front end.
//
// For screenshots the window is hidden and a script stands in for the player,
// with the choices of the headless mode, one a line ("options", "new 2",
// "click MusicUpBtn", "tick MusicOption 0"); lines starting with # are notes.
#include <SDL.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "frontend/front_end_window.hpp"
#include "platform/null/null_services.hpp"
#include "platform/sdl/front_end.hpp"
#include "platform/sdl/video_system.hpp"
#include "screens/game.hpp"

namespace {

namespace fe = liege::frontend;
using liege::sdl::VideoSystem;

// Screenshots are taken at the game's screenshot size, whatever the screen.
constexpr int kShotWidth = 1280, kShotHeight = 960;

// Plays the screenshot script on the screen; "" or what went wrong.
std::string RunScript(const std::string& file, fe::FrontEndFrm& screen) {
  if (file.empty()) return "";
  std::ifstream in(file);
  if (!in) return "the script " + file + " cannot be read";
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    if (const std::string refusal = screen.Choose(line); !refusal.empty())
      return file + ", line " + std::to_string(number) + ": " + refusal;
  }
  return "";
}

}  // namespace

extern "C" int LiegeRunFrontEndWindow(fe::WindowRequest* request) {
  const std::string name = fe::ProgramOf(request->role);
  const bool shot = !request->screenshotFile.empty();
  VideoSystem video(shot);
  if (!video.Ok()) {
    std::fprintf(stderr, "%s: no display (%s)\n", name.c_str(), video.Error().c_str());
    return fe::kWindowUnavailable;
  }
  liege::NullServices services;
  liege::Game game(liege::GameDir(request->gameDir, request->installed), services);
  std::vector<std::string> warnings;
  if (const std::string problem = fe::LoadTexts(game.dir, game.session.Texts, warnings); !problem.empty()) {
    std::fprintf(stderr, "%s: %s\n", name.c_str(), problem.c_str());
    return 1;
  }

  liege::sdl::WindowSettings settings = liege::sdl::PlayWindow(fe::kScreenWidth, fe::kScreenHeight);
  if (shot) {
    settings.width = kShotWidth;
    settings.height = kShotHeight;
    settings.hidden = true;
    settings.resizable = false;
  }
  std::string error;
  std::unique_ptr<liege::sdl::FrontEnd> front = liege::sdl::FrontEnd::Open(settings, error);
  if (!front) {
    std::fprintf(stderr, "%s: %s\n", name.c_str(), error.c_str());
    return fe::kWindowUnavailable;
  }
  front->Attach(game, !shot, false);

  warnings.clear();
  std::unique_ptr<fe::FrontEndFrm> screen =
      fe::MakeScreen(request->role, game.dir, game.session.Texts, game.timers, request->then, warnings);
  screen->onDecided = [&game] { game.session.EndProgram = true; };
  front->SetStage(screen->Width(), screen->Height());
  game.screens.ShowMain(*screen);

  const auto tell = [&] {
    for (const std::string& warning : warnings) std::fprintf(stderr, "%s: %s\n", name.c_str(), warning.c_str());
    if (auto* title = dynamic_cast<fe::TitleFrm*>(screen.get()))
      for (const std::string& warning : title->warnings) std::fprintf(stderr, "%s: %s\n", name.c_str(), warning.c_str());
  };
  if (!shot) {
    // Until the screen decides, or the player closes the window.
    front->RunMain();
    tell();
    request->outcome = screen->Outcome();
    return 0;
  }
  if (const std::string problem = RunScript(request->scriptFile, *screen); !problem.empty()) {
    std::fprintf(stderr, "%s: %s\n", name.c_str(), problem.c_str());
    return 1;
  }
  tell();
  std::vector<std::uint8_t> rgba;
  int width = 0, height = 0;
  if (!front->Capture(rgba, width, height) ||
      !stbi_write_png(request->screenshotFile.c_str(), width, height, 4, rgba.data(), width * 4)) {
    std::fprintf(stderr, "%s: the screenshot cannot be written to %s\n", name.c_str(), request->screenshotFile.c_str());
    return 1;
  }
  return 0;
}
