// Setting a caption in a box: the size that fits, the lines it breaks into.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/fonts.hpp"

struct ImFont;

namespace liege::sdl {

struct TextBlock {
  ImFont* font = nullptr;
  float size = 0;  // pixels
  std::vector<std::string_view> lines;
  float width = 0, height = 0;  // pixels
};

// Lays out `text` (UTF-8; "\n" breaks a line, "\r" is ignored) at `preferred`
// pixels, breaking lines at spaces to fit `maxWidth` when `wrap` is set, and
// shrinks the text step by step down to `smallest` until it fits `maxHeight`
// and `maxWidth`. What still does not fit is left to the clip rectangle. The
// lines point into `text`.
TextBlock LayOutText(const Fonts& fonts, Face face, std::string_view text, float preferred, float smallest,
                     float maxWidth, float maxHeight, bool wrap);

// The advance from one line to the next for a text of `size` pixels.
float LineAdvance(float size);

}  // namespace liege::sdl
