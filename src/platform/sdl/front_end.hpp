// The window of the game: SDL2, an OpenGL context and Dear ImGui, and the loop
// that waits for the player, ticks the game's timers and draws the screens.
//
// The front end is the screens' modal loop: a screen shown modally runs a loop of
// its own here until it closes. Handlers run only between frames (an input is
// handled as it arrives, typing into a text box after the frame that took it), so
// a handler may open a modal screen whose loop draws whole frames before the
// handler goes on.
//
// The screen is drawn only when something asks for it: input, a timer tick, a
// change of the window. In between the loop sleeps until the next event or the
// next timer falls due, so an idle county costs next to nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "screens/game.hpp"
#include "platform/sdl/fonts.hpp"
#include "platform/sdl/form_input.hpp"
#include "platform/sdl/form_view.hpp"
#include "platform/sdl/own_screens.hpp"
#include "platform/sdl/placement.hpp"
#include "platform/sdl/textures.hpp"
#include "ui/screens.hpp"

struct SDL_Window;
union SDL_Event;
struct ImFontAtlas;

namespace liege::sdl {

class SdlServices;

struct WindowSettings {
  int width = 1280, height = 960;
  bool fullScreen = false;
  bool hidden = false;  // drawn but never shown (screenshots, benchmarks)
  bool resizable = true;
};

// A window for screens of `width` x `height` at 1.25 times their size, or as
// large as the desktop allows (never below 0.625 times). SDL's video must be
// initialised.
WindowSettings PlayWindow(int width, int height);

class FrontEnd final : public ui::ModalLoop {
 public:
  // Opens the window with its OpenGL context and sets up ImGui and the fonts.
  // SDL's video must be initialised. Null, with `error` saying why, when no
  // window or no OpenGL context can be had.
  static std::unique_ptr<FrontEnd> Open(const WindowSettings& settings, std::string& error);
  ~FrontEnd() override;
  FrontEnd(const FrontEnd&) = delete;
  FrontEnd& operator=(const FrontEnd&) = delete;

  // The game whose screens are shown. With `modalLoop` the front end runs the
  // game's modal screens (otherwise another loop does, such as the console
  // driver for screenshots). The county map starts painting at once, unless
  // the screens shown have no county (the battle program).
  void Attach(Game& game, bool modalLoop, bool withCounty = true);
  // The stage every screen is placed on: the main screen's size.
  void SetStage(int width, int height);
  // Checked now and then: lets go of finished programs the game started.
  void SetServices(SdlServices* services) { services_ = services; }

  void RunUntilClosed(ui::Form& form) override;
  // Plays until the player leaves: the game ends the program or the window is closed.
  void RunMain();

  // Draws the whole stack of screens and shows it.
  void Frame();
  // Draws the stack and reads the picture back: RGBA rows from the top.
  bool Capture(std::vector<std::uint8_t>& rgba, int& width, int& height);

  // The player closed the window.
  bool Leaving() const { return leaving_; }
  // Told after each frame has been shown.
  std::function<void()> afterFrame;

 private:
  FrontEnd() = default;
  void Step(const std::function<bool()>& finished);
  void Handle(const SDL_Event& event);
  int WaitBudget() const;
  void AdvanceTimers();
  void Draw(std::vector<std::uint8_t>* pixels, int* width, int* height);
  void ScheduleFonts();
  void RebuildFonts(float scale);
  // All the letters are rasterised on a thread of their own after the first frame.
  void StartAllLetters();
  // Takes the fonts that thread built, if they are ready (or `wait`s for them).
  void AdoptAllLetters(bool wait);
  float StageScale() const;
  ui::Form* Top() const;
  void NoteTop();
  // The top form and the mouse in its units; false when no form takes input.
  bool TopPoint(float pixelX, float pixelY, ui::Form*& form, float& x, float& y) const;
  void Dirty(int frames);

  SDL_Window* window_ = nullptr;
  void* gl_ = nullptr;
  bool imgui_ = false;
  Game* game_ = nullptr;
  bool modalLoop_ = false;
  SdlServices* services_ = nullptr;
  struct FontSet {
    std::unique_ptr<Fonts> fonts;
    std::unique_ptr<ImFontAtlas> atlas;  // the glyphs, shared with ImGui's context
  };
  FontSet fonts_;
  std::future<FontSet> allLetters_;
  std::uint32_t wakeEvent_ = 0;  // an SDL event that wakes the loop from another thread
  std::unique_ptr<TextureCache> textures_;
  ListScrolls scrolls_;
  InputRouter router_{scrolls_};
  std::unique_ptr<FormView> view_;
  int stageWidth_ = kStageWidth, stageHeight_ = kStageHeight;
  int dirty_ = 2;
  bool leaving_ = false;
  std::uint64_t lastTick_ = 0;
  std::uint64_t fontsDue_ = 0;  // when the fonts are rebuilt for a new size; 0 none
  const ui::Form* lastTop_ = nullptr;
  float mouseX_ = -1, mouseY_ = -1;  // window pixels; -1 outside
  std::vector<PendingEvent> typed_;
};

}  // namespace liege::sdl
