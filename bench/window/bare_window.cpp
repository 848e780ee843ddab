// liege-bare-window: the same stack as the game's window (SDL2, an OpenGL 3
// context, Dear ImGui with its SDL2 and OpenGL3 back ends) showing one static
// screen and nothing else. The start-up comparison measures the game against it.
//
// With LIEGE_EXIT_AFTER_FIRST_FRAME set it prints "first-frame-ns N" (the wall
// clock when its first frame was shown) and ends; otherwise it waits for events
// and draws only when one comes, until the window is closed.
#include <SDL.h>
#include <SDL_opengl.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

void Draw(SDL_Window* window) {
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  ImGui::SetNextWindowPos({340, 330});
  ImGui::SetNextWindowSize({600, 300});
  ImGui::Begin("A static screen", nullptr, ImGuiWindowFlags_NoSavedSettings);
  ImGui::TextWrapped("One window, one context, one frame: the cost of the stack alone.");
  ImGui::Button("OK", {120, 40});
  ImGui::End();
  ImGui::Render();
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window, &w, &h);
  glViewport(0, 0, w, h);
  glClearColor(0.13f, 0.09f, 0.05f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  SDL_GL_SwapWindow(window);
}

}  // namespace

int main(int, char**) {
  const char* probe = std::getenv("LIEGE_EXIT_AFTER_FIRST_FRAME");
  const bool exitAfterFirstFrame = probe && *probe && *probe != '0';
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "liege-bare-window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 960,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
  SDL_GLContext gl = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!gl) {
    std::fprintf(stderr, "liege-bare-window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetSwapInterval(1);
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;
  ImGui_ImplSDL2_InitForOpenGL(window, gl);
  ImGui_ImplOpenGL3_Init("#version 130");
  Draw(window);
  if (exitAfterFirstFrame) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf("first-frame-ns %lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stdout);
  } else {
    for (bool open = true; open;) {
      SDL_Event event;
      if (!SDL_WaitEvent(&event)) break;
      do {
        ImGui_ImplSDL2_ProcessEvent(&event);
        if (event.type == SDL_QUIT) open = false;
      } while (SDL_PollEvent(&event));
      Draw(window);
    }
  }
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
  SDL_GL_DeleteContext(gl);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
