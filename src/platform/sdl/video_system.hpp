// SDL's video for the length of a program: the game's window and the battle
// program's both hold one.
#pragma once

#include <SDL.h>

#include <string>

namespace liege::sdl {

class VideoSystem {
 public:
  // With `headlessFallback`, a machine without a display still gets SDL's
  // offscreen driver, which is enough to draw and read back a picture.
  explicit VideoSystem(bool headlessFallback) {
    ok_ = SDL_Init(SDL_INIT_VIDEO) == 0;
    if (!ok_) error_ = SDL_GetError();
    if (!ok_ && headlessFallback && SDL_VideoInit("offscreen") == 0) ok_ = true;
  }
  ~VideoSystem() { SDL_Quit(); }
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;
  bool Ok() const { return ok_; }
  const std::string& Error() const { return error_; }

 private:
  bool ok_ = false;
  std::string error_;
};

}  // namespace liege::sdl
