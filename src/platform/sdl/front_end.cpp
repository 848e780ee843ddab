#include "platform/sdl/front_end.hpp"

#include <SDL.h>
#include <SDL_opengl.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <future>

#include "core/map_layout.hpp"
#include "platform/sdl/keymap.hpp"
#include "platform/sdl/sdl_services.hpp"
#include "platform/sdl/theme.hpp"

namespace liege::sdl {
namespace {

// Game time never jumps by more than this in one pass of the loop: after the
// machine slept, the timers go on where they stopped instead of firing a burst.
constexpr std::uint64_t kLongestStep = 250;
// While the player types, the caret blinks at this pace.
constexpr int kCaretBlinkMs = 530;
// After the window stops changing size, the fonts are set anew for it.
constexpr std::uint64_t kFontSettleMs = 160;
// The smallest window the screens are still readable in.
constexpr int kMinWindowWidth = 640, kMinWindowHeight = 480;

}  // namespace

std::unique_ptr<FrontEnd> FrontEnd::Open(const WindowSettings& settings, std::string& error) {
  std::unique_ptr<FrontEnd> front(new FrontEnd());
  FrontEnd& f = *front;
  // The fonts and the parchment are prepared on threads of their own while SDL
  // and OpenGL start, which takes about as long.
  int width = settings.width, height = settings.height;
  SDL_DisplayMode desktop{};
  if (settings.fullScreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    width = desktop.w;
    height = desktop.h;
  }
  f.fonts_.fonts = std::make_unique<Fonts>();
  f.fonts_.atlas = std::make_unique<ImFontAtlas>();
  f.textures_ = std::make_unique<TextureCache>();
  const float scale = Fit(kStageWidth, kStageHeight, width, height).scale;
  // The first frame makes do with the plain letters; the rest follow right after
  // it. A hidden window (a screenshot) takes the time to have them all at once.
  const Glyphs first = settings.hidden ? Glyphs::AllLatin : Glyphs::Plain;
  std::future<std::vector<std::string>> fonts = std::async(
      std::launch::async, [&f, scale, first] { return f.fonts_.fonts->Build(*f.fonts_.atlas, scale, first); });

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  Uint32 flags = SDL_WINDOW_OPENGL;
  flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (settings.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  f.window_ =
      SDL_CreateWindow("Liege", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
  if (!f.window_) {
    error = std::string("no window can be opened: ") + SDL_GetError();
    return nullptr;
  }
  if (settings.resizable) SDL_SetWindowMinimumSize(f.window_, kMinWindowWidth, kMinWindowHeight);
  f.gl_ = SDL_GL_CreateContext(f.window_);
  if (!f.gl_) {
    error = std::string("no OpenGL 3 context can be made: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GL_MakeCurrent(f.window_, f.gl_);
  // Waiting for the display's refresh keeps a busy screen from drawing faster
  // than it can be seen; the idle screen does not draw at all.
  SDL_GL_SetSwapInterval(settings.hidden ? 0 : 1);

  for (const std::string& problem : fonts.get()) std::fprintf(stderr, "liege: %s\n", problem.c_str());
  IMGUI_CHECKVERSION();
  ImGui::CreateContext(f.fonts_.atlas.get());
  f.imgui_ = true;
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // the screens have fixed places; nothing to remember
  io.LogFilename = nullptr;
  ImGuiStyle& style = ImGui::GetStyle();
  style.WindowPadding = {0, 0};
  style.WindowBorderSize = 0;
  style.WindowRounding = 0;
  if (!ImGui_ImplSDL2_InitForOpenGL(f.window_, f.gl_) || !ImGui_ImplOpenGL3_Init("#version 130") ||
      !ImGui_ImplOpenGL3_CreateDeviceObjects()) {
    error = "the drawing library cannot be set up on this OpenGL";
    return nullptr;
  }
  f.textures_->DetectCompression();
  // The glyphs are on the graphics side now; the copy in memory can go.
  io.Fonts->ClearTexData();
  f.view_ = std::make_unique<FormView>(*f.fonts_.fonts, *f.textures_, f.scrolls_);
  f.wakeEvent_ = SDL_RegisterEvents(1);
  f.lastTick_ = SDL_GetTicks64();
  return front;
}

FrontEnd::~FrontEnd() {
  if (game_ && modalLoop_) game_->screens.SetLoop(nullptr);
  if (gl_) SDL_GL_MakeCurrent(window_, gl_);
  view_.reset();
  textures_.reset();
  if (imgui_) {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
  }
  if (allLetters_.valid()) allLetters_.wait();
  fonts_.atlas.reset();
  if (gl_) SDL_GL_DeleteContext(gl_);
  if (window_) SDL_DestroyWindow(window_);
}

void FrontEnd::Attach(Game& game, bool modalLoop, bool withCounty) {
  game_ = &game;
  modalLoop_ = modalLoop;
  if (modalLoop) game.screens.SetLoop(this);
  if (!withCounty) return;
  // The county is read or painted on its own thread while the game starts up.
  MapLayout layout;
  std::vector<std::uint8_t> bytes;
  std::string error = game.dir.ReadFile(kMapLayoutFile, bytes, kMaxMapLayoutBytes);
  if (error.empty()) error = LoadMapLayout(bytes, DisplayName(kMapLayoutFile), layout);
  if (!error.empty()) std::fprintf(stderr, "liege: %s; the county map is drawn plain\n", error.c_str());
  textures_->PrepareCounty(error.empty() ? std::optional<MapLayout>(layout) : std::nullopt, bytes);
}

void FrontEnd::SetStage(int width, int height) {
  if (width <= 0 || height <= 0 || (width == stageWidth_ && height == stageHeight_)) return;
  stageWidth_ = width;
  stageHeight_ = height;
  ScheduleFonts();
  Dirty(1);
}

float FrontEnd::StageScale() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return Fit(stageWidth_, stageHeight_, w, h).scale;
}

void FrontEnd::RebuildFonts(float scale) {
  // A build still running on its thread is for another size: it is let go.
  if (allLetters_.valid()) allLetters_.wait();
  allLetters_ = {};
  for (const std::string& problem : fonts_.fonts->Build(*fonts_.atlas, scale))
    std::fprintf(stderr, "liege: %s\n", problem.c_str());
  ImGui_ImplOpenGL3_DestroyFontsTexture();
  ImGui_ImplOpenGL3_CreateFontsTexture();
  fonts_.atlas->ClearTexData();
  fontsDue_ = 0;
}

void FrontEnd::StartAllLetters() {
  if (allLetters_.valid() || fonts_.fonts->BuiltGlyphs() == Glyphs::AllLatin) return;
  const float scale = fonts_.fonts->BuiltScale();
  const std::uint32_t wake = wakeEvent_;
  allLetters_ = std::async(std::launch::async, [scale, wake] {
    FontSet set{std::make_unique<Fonts>(), std::make_unique<ImFontAtlas>()};
    set.fonts->Build(*set.atlas, scale, Glyphs::AllLatin);  // what went wrong was told the first time
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    set.atlas->GetTexDataAsRGBA32(&pixels, &w, &h);  // the form the graphics side takes
    if (wake != static_cast<std::uint32_t>(-1)) {
      SDL_Event done{};
      done.type = wake;
      SDL_PushEvent(&done);
    }
    return set;
  });
}

void FrontEnd::AdoptAllLetters(bool wait) {
  if (!allLetters_.valid()) return;
  if (!wait && allLetters_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  FontSet set = allLetters_.get();
  // Between frames, ImGui lets go of the old faces at its next frame.
  ImGui_ImplOpenGL3_DestroyFontsTexture();
  ImGui::GetIO().Fonts = set.atlas.get();
  ImGui_ImplOpenGL3_CreateFontsTexture();
  set.atlas->ClearTexData();
  view_->SetFonts(*set.fonts);
  std::swap(fonts_, set);  // the old set goes at the end of this scope
  Dirty(1);
}

void FrontEnd::ScheduleFonts() {
  const float built = fonts_.fonts->BuiltScale();
  const float wanted = StageScale();
  if (built > 0 && std::fabs(wanted / built - 1) < 0.03f) {
    fontsDue_ = 0;
    return;
  }
  fontsDue_ = SDL_GetTicks64() + kFontSettleMs;
}

void FrontEnd::Dirty(int frames) { dirty_ = std::max(dirty_, frames); }

ui::Form* FrontEnd::Top() const {
  if (!game_) return nullptr;
  ui::Form* top = game_->screens.Top();
  return top && !top->Closed() ? top : nullptr;
}

void FrontEnd::NoteTop() {
  const ui::Form* top = Top();
  if (top == lastTop_) return;
  // Another screen came on top: what the mouse was over belongs to the old one.
  lastTop_ = top;
  router_.Forget();
  Dirty(1);
}

bool FrontEnd::TopPoint(float pixelX, float pixelY, ui::Form*& form, float& x, float& y) const {
  form = Top();
  if (!form || !game_) return false;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const std::vector<ui::Form*>& stack = game_->screens.Stack();
  const std::vector<Placement> placements = PlaceStack(stack, stageWidth_, stageHeight_, w, h);
  const Placement& at = placements.back();
  x = at.UnitX(pixelX);
  y = at.UnitY(pixelY);
  return true;
}

void FrontEnd::RunUntilClosed(ui::Form& form) {
  Dirty(2);
  while (!form.Closed()) {
    if (leaving_) {
      // The window is closing: the open screens close unanswered.
      form.Close();
      break;
    }
    Step([&form] { return form.Closed(); });
  }
  Dirty(2);
}

void FrontEnd::RunMain() {
  Dirty(2);
  while (!leaving_ && !(game_ && game_->session.EndProgram))
    Step([this] { return leaving_ || (game_ && game_->session.EndProgram); });
}

int FrontEnd::WaitBudget() const {
  if (dirty_ > 0) return 0;
  std::int64_t wait = -1;
  const auto sooner = [&wait](std::int64_t ms) { wait = wait < 0 ? ms : std::min(wait, ms); };
  if (game_) {
    const std::int64_t next = game_->timers.UntilNext();
    if (next >= 0) {
      const auto since = static_cast<std::int64_t>(SDL_GetTicks64() - lastTick_);
      sooner(std::max<std::int64_t>(0, next - since));
    }
  }
  if (fontsDue_ != 0)
    sooner(std::max<std::int64_t>(0, static_cast<std::int64_t>(fontsDue_ - std::min(fontsDue_, SDL_GetTicks64()))));
  if (ImGui::GetIO().WantTextInput) sooner(kCaretBlinkMs);
  return static_cast<int>(std::min<std::int64_t>(wait, 1 << 30));
}

void FrontEnd::AdvanceTimers() {
  const std::uint64_t now = SDL_GetTicks64();
  const std::uint64_t elapsed = std::min(now - lastTick_, kLongestStep);
  lastTick_ = now;
  if (!game_ || elapsed == 0) return;
  const std::int64_t next = game_->timers.UntilNext();
  if (next < 0) return;
  game_->timers.Advance(static_cast<std::int64_t>(elapsed));
  if (next <= static_cast<std::int64_t>(elapsed)) Dirty(1);
}

void FrontEnd::Step(const std::function<bool()>& finished) {
  const int wait = WaitBudget();
  SDL_Event event;
  bool got = wait == 0  ? SDL_PollEvent(&event) != 0
             : wait < 0 ? SDL_WaitEvent(&event) != 0
                        : SDL_WaitEventTimeout(&event, wait) != 0;
  if (!got && wait > 0 && ImGui::GetIO().WantTextInput) Dirty(1);  // the caret's blink
  while (got) {
    const bool typing = ImGui::GetIO().WantTextInput && (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP);
    Handle(event);
    if (finished()) return;
    // In a text box every press and every release of a key gets a frame of its
    // own: the text field only sees what changed from one frame to the next, so
    // a release and the next press in one frame would lose a key.
    if (typing) break;
    got = SDL_PollEvent(&event) != 0;
  }
  AdvanceTimers();
  if (finished()) return;
  AdoptAllLetters(false);
  if (fontsDue_ != 0 && SDL_GetTicks64() >= fontsDue_) {
    RebuildFonts(StageScale());
    Dirty(1);
  }
  if (dirty_ > 0) Frame();
}

void FrontEnd::Handle(const SDL_Event& event) {
  ImGui_ImplSDL2_ProcessEvent(&event);
  NoteTop();
  ui::Form* form = nullptr;
  float x = 0, y = 0;
  switch (event.type) {
    case SDL_QUIT:
      leaving_ = true;
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          leaving_ = true;
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          ScheduleFonts();
          Dirty(1);
          break;
        case SDL_WINDOWEVENT_LEAVE:
          mouseX_ = mouseY_ = -1;
          router_.Forget();
          Dirty(1);
          break;
        default:
          Dirty(1);
          break;
      }
      break;
    case SDL_MOUSEMOTION:
      mouseX_ = static_cast<float>(event.motion.x);
      mouseY_ = static_cast<float>(event.motion.y);
      if (TopPoint(mouseX_, mouseY_, form, x, y) && router_.Move(*form, x, y)) Dirty(1);
      break;
    case SDL_MOUSEBUTTONDOWN:
      mouseX_ = static_cast<float>(event.button.x);
      mouseY_ = static_cast<float>(event.button.y);
      if (TopPoint(mouseX_, mouseY_, form, x, y)) {
        if (event.button.button == SDL_BUTTON_LEFT)
          router_.LeftDown(*form, x, y);
        else if (event.button.button == SDL_BUTTON_RIGHT)
          router_.RightDown(*form, x, y);
      }
      Dirty(2);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT &&
          TopPoint(static_cast<float>(event.button.x), static_cast<float>(event.button.y), form, x, y))
        router_.LeftUp(*form, x, y);
      Dirty(2);
      break;
    case SDL_MOUSEWHEEL:
      if (TopPoint(mouseX_, mouseY_, form, x, y) && router_.Wheel(*form, x, y, -event.wheel.y)) Dirty(1);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = event.type == SDL_KEYDOWN;
      const SDL_Keycode key = event.key.keysym.sym;
      const Uint16 mod = event.key.keysym.mod;
      if (IsFullScreenToggle(key, mod)) {
        if (down && !event.key.repeat) {
          const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
          SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
        Dirty(1);
        break;
      }
      Dirty(ImGui::GetIO().WantTextInput ? 2 : 1);
      const std::optional<ui::KeyPress> press = GameKey(key, mod);
      if (!press || (down && event.key.repeat)) break;
      // While the player writes in a text box, the letters are the box's.
      if (ImGui::GetIO().WantTextInput && TypingKey(press->key)) break;
      if ((form = Top())) router_.Key(*form, *press, down);
      break;
    }
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING:
      Dirty(2);
      break;
    default:
      break;
  }
}

void FrontEnd::Frame() { Draw(nullptr, nullptr, nullptr); }

bool FrontEnd::Capture(std::vector<std::uint8_t>& rgba, int& width, int& height) {
  AdoptAllLetters(true);
  Draw(&rgba, &width, &height);
  return !rgba.empty();
}

void FrontEnd::Draw(std::vector<std::uint8_t>* pixels, int* pixelWidth, int* pixelHeight) {
  SDL_GL_MakeCurrent(window_, gl_);
  NoteTop();
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  std::vector<ui::Form*> stack;
  if (game_) stack = game_->screens.Stack();
  const std::vector<Placement> placements = PlaceStack(stack, stageWidth_, stageHeight_, w, h);

  InputLook look;
  if (ui::Form* top = Top(); top && !placements.empty() && mouseX_ >= 0) {
    const Placement& at = placements.back();
    look.mouseX = at.UnitX(mouseX_);
    look.mouseY = at.UnitY(mouseY_);
    look.hovered = ControlAt(*top, look.mouseX, look.mouseY);
    look.held = router_.Held(*top);
  }

  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize({static_cast<float>(w), static_cast<float>(h)});
  ImGui::Begin("##stage", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoNav |
                   ImGuiWindowFlags_NoScrollWithMouse);
  view_->DrawStack(*ImGui::GetWindowDrawList(), stack, placements, static_cast<float>(w), static_cast<float>(h), look,
                   true, typed_);
  ImGui::End();
  ImGui::Render();

  int dw = 0, dh = 0;
  SDL_GL_GetDrawableSize(window_, &dw, &dh);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, dw, dh);
  glClearColor(0.08f, 0.05f, 0.03f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  if (pixels) {
    // The back buffer, before it is shown; OpenGL's rows run from the bottom.
    pixels->assign(static_cast<std::size_t>(dw) * static_cast<std::size_t>(dh) * 4, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, dw, dh, GL_RGBA, GL_UNSIGNED_BYTE, pixels->data());
    const std::size_t row = static_cast<std::size_t>(dw) * 4;
    for (int y = 0; y < dh / 2; ++y)
      std::swap_ranges(pixels->begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)),
                       pixels->begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y + 1)),
                       pixels->begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(dh - 1 - y)));
    for (std::size_t i = 3; i < pixels->size(); i += 4) (*pixels)[i] = 255;
    *pixelWidth = dw;
    *pixelHeight = dh;
  }
  SDL_GL_SwapWindow(window_);
  textures_->EndFrame();
  textures_->LetPainterStart();
  StartAllLetters();
  dirty_ = std::max(0, dirty_ - 1);

  // Between frames: what was typed reaches its screen, if that is still on top.
  std::vector<PendingEvent> typed;
  typed.swap(typed_);
  for (PendingEvent& pending : typed) {
    if (pending.form != Top()) continue;
    pending.form->Dispatch(pending.event);
    Dirty(1);
  }
  if (afterFrame) afterFrame();
}

WindowSettings PlayWindow(int width, int height) {
  WindowSettings settings;
  float scale = 1.25f;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
    scale = std::max(0.625f, std::min({scale, static_cast<float>(usable.w - 32) / static_cast<float>(width),
                                       static_cast<float>(usable.h - 64) / static_cast<float>(height)}));
  settings.width = static_cast<int>(static_cast<float>(width) * scale);
  settings.height = static_cast<int>(static_cast<float>(height) * scale);
  return settings;
}

}  // namespace liege::sdl
