#include "platform/sdl/window_app.hpp"

#include <SDL.h>
#include <stb_image_write.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <streambuf>

#include "platform/console/console_driver.hpp"
#include "platform/sdl/front_end.hpp"
#include "platform/sdl/own_screens.hpp"
#include "platform/sdl/sdl_services.hpp"
#include "platform/sdl/video_system.hpp"

namespace liege::sdl {
namespace {

// Screenshots are always taken at this size, whatever the screen.
constexpr int kShotWidth = 1280, kShotHeight = 960;

// The window for play: the main screen at 1.25 times its size (1.5625 for large
// screens), or as large as the desktop allows with the same shape.
WindowSettings PlaySettings(const GameConfig& config, const WindowOptions& options) {
  WindowSettings settings;
  const float wanted = config.dotsPerInch == 120 ? 1.5625f : 1.25f;
  float scale = wanted;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    // Room for the window's own frame and the desktop's panels.
    const float fits =
        std::min(static_cast<float>(usable.w - 32) / kStageWidth, static_cast<float>(usable.h - 64) / kStageHeight);
    scale = std::max(0.625f, std::min(wanted, fits));
  }
  settings.width = static_cast<int>(static_cast<float>(kStageWidth) * scale);
  settings.height = static_cast<int>(static_cast<float>(kStageHeight) * scale);
  settings.fullScreen = options.fullScreen;
  return settings;
}

// Hands the console driver one line at a time and calls `beforeLine` before
// each, wherever the driver reads from (the main screen or a modal screen).
class HookedLines final : public std::streambuf {
 public:
  HookedLines(std::istream& source, std::function<void()> beforeLine)
      : source_(source), beforeLine_(std::move(beforeLine)) {}

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (beforeLine_) beforeLine_();
    if (!std::getline(source_, line_)) return traits_type::eof();
    line_ += '\n';
    setg(line_.data(), line_.data(), line_.data() + line_.size());
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::istream& source_;
  std::function<void()> beforeLine_;
  std::string line_;
};

std::string WritePng(const std::string& file, const std::vector<std::uint8_t>& rgba, int width, int height) {
  if (rgba.empty() || width <= 0 || height <= 0) return "nothing was drawn";
  if (!stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4))
    return "the picture cannot be written to " + file;
  return "";
}

std::string ShortName(const std::string& message) { return message.empty() ? "unknown reason" : message; }

// The screen the game plays on: the game's own main screen, or the county
// overview while the game has none.
ui::Form& MainScreen(Game& game, const GameHooks& hooks, std::unique_ptr<ui::Form>& own) {
  if (ui::Form* main = hooks.mainScreen.empty() ? nullptr : game.Screen(hooks.mainScreen)) return *main;
  own = MakeCountyOverview(game);
  return *own;
}

int RunScreenshot(const GameConfig& config, const GameHooks& hooks, const WindowOptions& options) {
  VideoSystem video(true);
  if (!video.Ok()) {
    std::fprintf(stderr, "liege: no display for the screenshot: %s\n", ShortName(video.Error()).c_str());
    return 1;
  }
  std::ifstream script;
  if (!options.scriptFile.empty()) {
    script.open(options.scriptFile);
    if (!script) {
      std::fprintf(stderr, "liege: the script %s cannot be read\n", options.scriptFile.c_str());
      return 1;
    }
  }
  // Without a script the game only starts: the timers run until the loading
  // screen has built the county and closed, and the main screen is drawn.
  std::istringstream noScript("wait\n");
  std::istream& source = options.scriptFile.empty() ? static_cast<std::istream&>(noScript) : script;

  SdlServices services(config.dotsPerInch, false);
  Game game(GameDir(config.dir, config.installed), services, config.seed);
  services.soundOn = [&game] { return game.session.SoundsOn; };
  if (hooks.registerScreens) hooks.registerScreens(game);

  WindowSettings settings;
  settings.width = kShotWidth;
  settings.height = kShotHeight;
  settings.hidden = true;
  settings.resizable = false;
  std::string error;
  std::unique_ptr<FrontEnd> front = FrontEnd::Open(settings, error);
  if (!front) {
    std::fprintf(stderr, "liege: %s\n", error.c_str());
    return 1;
  }
  front->Attach(game, false);

  FrontEnd* window = front.get();
  HookedLines lines(source, [window] { window->Frame(); });
  std::istream commands(&lines);
  ConsoleDriver driver(game, std::cout, commands);

  bool written = false;
  std::string writeError;
  const auto shoot = [&] {
    if (written) return;
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    window->Capture(rgba, w, h);
    writeError = WritePng(options.screenshotFile, rgba, w, h);
    written = true;
    std::cout.flush();
  };
  driver.onInputEnd = shoot;

  const StartupReport report = hooks.start ? hooks.start(game) : StartupReport{};
  for (const std::string& warning : report.warnings) driver.Event({{"event", "warning"}, {"message", warning}});
  if (report.ended) {
    driver.Event({{"event", "end"}, {"message", report.endMessage}});
    return 1;
  }
  std::unique_ptr<ui::Form> own;
  ui::Form& main = MainScreen(game, hooks, own);
  front->SetStage(main.Width(), main.Height());
  game.screens.ShowMain(main);
  if (hooks.opening) hooks.opening(game);
  driver.Run();
  shoot();
  std::cout.flush();
  if (!writeError.empty()) {
    std::fprintf(stderr, "liege: %s\n", writeError.c_str());
    return 1;
  }
  return 0;
}

// Start-up timing for the benchmarks: LIEGE_EXIT_AFTER_FIRST_FRAME=1 ends the
// program once its first frame is shown (the loading screen), "main" once the
// main screen's first frame is; either prints the wall clock of that moment.
enum class FirstFrameProbe { Off, AnyScreen, MainScreen };

FirstFrameProbe ProbeFromEnvironment() {
  const char* probe = std::getenv("LIEGE_EXIT_AFTER_FIRST_FRAME");
  if (!probe || !*probe || std::string(probe) == "0") return FirstFrameProbe::Off;
  return std::string(probe) == "main" ? FirstFrameProbe::MainScreen : FirstFrameProbe::AnyScreen;
}

void PrintFrameTime() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  std::printf("first-frame-ns %lld\n",
              static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
  std::fflush(stdout);
}

int RunPlay(const GameConfig& config, const GameHooks& hooks, const WindowOptions& options) {
  const FirstFrameProbe probe = ProbeFromEnvironment();
  const bool exitAfterFirstFrame = probe != FirstFrameProbe::Off;

  VideoSystem video(false);
  if (!video.Ok()) {
    std::fprintf(stderr, "liege: no window can be opened (%s); play with: liege --console\n",
                 ShortName(video.Error()).c_str());
    return 1;
  }
  SdlServices services(config.dotsPerInch, true);
  Game game(GameDir(config.dir, config.installed), services, config.seed);
  services.soundOn = [&game] { return game.session.SoundsOn; };
  if (hooks.registerScreens) hooks.registerScreens(game);

  std::string error;
  std::unique_ptr<FrontEnd> front = FrontEnd::Open(PlaySettings(config, options), error);
  if (!front) {
    std::fprintf(stderr, "liege: %s; play with: liege --console\n", error.c_str());
    return 1;
  }
  front->SetServices(&services);
  front->Attach(game, true);
  if (probe == FirstFrameProbe::AnyScreen) {
    front->afterFrame = [] {
      PrintFrameTime();
      // Measured and done: nothing of the game needs to be put away.
      std::_Exit(0);
    };
  }

  const StartupReport report = hooks.start ? hooks.start(game) : StartupReport{};
  for (const std::string& warning : report.warnings) std::fprintf(stderr, "liege: %s\n", warning.c_str());
  if (report.ended) {
    std::fprintf(stderr, "liege: %s\n", report.endMessage.c_str());
    if (!exitAfterFirstFrame) {
      std::unique_ptr<ui::Form> notice = MakeNotice(report.endMessage);
      game.screens.ShowModal(*notice);
    }
    return 1;
  }
  std::unique_ptr<ui::Form> own;
  ui::Form& main = MainScreen(game, hooks, own);
  front->SetStage(main.Width(), main.Height());
  game.screens.ShowMain(main);
  if (exitAfterFirstFrame) {
    front->Frame();
    PrintFrameTime();
    return 0;
  }
  if (hooks.opening) hooks.opening(game);
  front->RunMain();
  return 0;
}

}  // namespace

int RunWindow(const GameConfig& config, const GameHooks& hooks, const WindowOptions& options) {
  if (!options.screenshotFile.empty()) return RunScreenshot(config, hooks, options);
  return RunPlay(config, hooks, options);
}

}  // namespace liege::sdl
