// liege_window_bench: what one frame of a main-screen-sized form costs.
//
//   BM_BuildMainScreen     the draw lists of the county view, without OpenGL
//   BM_BuildModalOverMain  the same with a modal screen over it
//   BM_DrawMainScreen      a whole frame in a hidden window: draw lists, OpenGL
//                          and the swap (SDL's offscreen driver when there is no
//                          display; skipped when no OpenGL context can be made)
#include <SDL.h>
#include <SDL_opengl.h>
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <cstdlib>
#include <string>

#include "screens/game.hpp"
#include "kit_forms.hpp"
#include "platform/null/null_services.hpp"
#include "platform/sdl/fonts.hpp"
#include "platform/sdl/form_view.hpp"
#include "platform/sdl/front_end.hpp"
#include "platform/sdl/placement.hpp"

namespace {

using namespace liege;
using namespace liege::sdl;

// Every picture is the font atlas: the draw lists come out the same size as with
// the real pictures, without a painter or a GPU.
class FlatPictures final : public PictureSource {
 public:
  Texture Sprite(std::string_view, int width, int height) override { return {Id(), width, height, 0.7f}; }
  Texture Tile(std::string_view) override { return {Id(), 512, 512, 0.8f}; }
  Texture CountyMap() override { return {Id(), 2048, 1536, 0.45f}; }

 private:
  static ImTextureID Id() { return ImGui::GetIO().Fonts->TexID; }
};

void BuildFrames(benchmark::State& state, bool withModal) {
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.DisplaySize = {1280, 960};
  Fonts fonts;
  fonts.Build(*io.Fonts, 1.25f);
  unsigned char* atlas = nullptr;
  int aw = 0, ah = 0;
  io.Fonts->GetTexDataAsRGBA32(&atlas, &aw, &ah);
  io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(1)));

  NullServices services;
  Game game(GameDir(LIEGE_GAME_DIR_FOR_BENCH), services, 1);
  kit::RegisterKitScreens(game);
  std::vector<ui::Form*> stack{game.Screen("KitMainFrm")};
  if (withModal) stack.push_back(game.Screen("KitFrm"));
  ListScrolls scrolls;
  FlatPictures pictures;
  FormView view(fonts, pictures, scrolls);
  const std::vector<Placement> placements = PlaceStack(stack, 1024, 768, 1280, 960);
  std::vector<PendingEvent> typed;
  int vertices = 0;
  for (auto _ : state) {
    io.DeltaTime = 1.0f / 60;
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("##stage", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground);
    view.DrawStack(*ImGui::GetWindowDrawList(), stack, placements, 1280, 960, InputLook{}, true, typed);
    ImGui::End();
    ImGui::Render();
    vertices = ImGui::GetDrawData()->TotalVtxCount;
    benchmark::DoNotOptimize(vertices);
  }
  state.counters["vertices"] = vertices;
  ImGui::DestroyContext();
}

void BM_BuildMainScreen(benchmark::State& state) { BuildFrames(state, false); }
void BM_BuildModalOverMain(benchmark::State& state) { BuildFrames(state, true); }

void BM_DrawMainScreen(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError("no video");
    return;
  }
  {
    WindowSettings settings;
    settings.hidden = true;
    settings.resizable = false;
    std::string error;
    std::unique_ptr<FrontEnd> front = FrontEnd::Open(settings, error);
    if (!front) {
      state.SkipWithError(error.c_str());
    } else {
      NullServices services;
      Game game(GameDir(LIEGE_GAME_DIR_FOR_BENCH), services, 1);
      kit::RegisterKitScreens(game);
      front->Attach(game, false);
      game.screens.ShowMain(*game.Screen("KitMainFrm"));
      front->Frame();  // paints the county and the pictures once
      for (auto _ : state) {
        front->Frame();
        glFinish();
      }
    }
  }
  SDL_Quit();
}

BENCHMARK(BM_BuildMainScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildModalOverMain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawMainScreen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
