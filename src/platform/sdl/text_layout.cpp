/*
 * Sets a caption in a box. BreakLines splits the text at newlines and wraps each paragraph using
 * ImGui's word-wrap search. LayOutText repeats that at ever smaller sizes until the widest line
 * and the stacked height fit the box, or the smallest size is reached.
 */
#include "platform/sdl/text_layout.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>

namespace liege::sdl {
namespace {

// Each step down is this much smaller.
constexpr float kShrink = 0.92f;

float Width(ImFont* font, float size, std::string_view line) {
  if (line.empty()) return 0;
  return font->CalcTextSizeA(size, FLT_MAX, 0, line.data(), line.data() + line.size()).x;
}

void BreakLines(ImFont* font, float size, std::string_view text, float maxWidth, bool wrap,
                std::vector<std::string_view>& lines) {
  lines.clear();
  std::size_t start = 0;
  // The loop runs while start equals the size, so a trailing newline yields one last empty line:
  // "a\n" gives "a" and "". Empty text gives one empty line.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view paragraph = text.substr(start, end - start);
    while (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    if (!wrap || paragraph.empty() || Width(font, size, paragraph) <= maxWidth) {
      lines.push_back(paragraph);
    } else {
      // CalcWordWrapPositionA takes a scale relative to the font's own size, not a pixel size.
      const float scale = size / font->FontSize;
      const char* p = paragraph.data();
      const char* stop = paragraph.data() + paragraph.size();
      while (p < stop) {
        const char* cut = font->CalcWordWrapPositionA(scale, p, stop, std::max(1.0f, maxWidth));
        if (cut == p) ++cut;  // a single glyph wider than the box still moves on
        std::string_view line(p, static_cast<std::size_t>(cut - p));
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.remove_suffix(1);
        lines.push_back(line);
        p = cut;
        while (p < stop && (*p == ' ' || *p == '\r')) ++p;
      }
    }
    if (end == text.size()) break;
    start = end + 1;
  }
}

}  // namespace

float LineAdvance(float size) { return size * 1.08f; }

TextBlock LayOutText(const Fonts& fonts, Face face, std::string_view text, float preferred, float smallest,
                     float maxWidth, float maxHeight, bool wrap) {
  TextBlock block;
  smallest = std::min(smallest, preferred);
  // Each pass is 8 percent smaller, floored at smallest. With preferred 20 and smallest 16 the
  // sizes are 20, 18.4, 16.93, then 16, and the loop stops at 16 whether or not the text fits.
  for (float size = preferred;; size = std::max(smallest, size * kShrink)) {
    block.font = fonts.Pick(face, size);
    block.size = size;
    if (!block.font) return block;
    BreakLines(block.font, size, text, maxWidth, wrap, block.lines);
    block.width = 0;
    for (std::string_view line : block.lines) block.width = std::max(block.width, Width(block.font, size, line));
    // The height is the full advances between lines plus one bare size for the last line: three
    // lines at 20 px give 21.6 * 2 + 20 = 63.2 px.
    block.height = block.lines.empty() ? 0 : LineAdvance(size) * static_cast<float>(block.lines.size() - 1) + size;
    // Half a pixel of slack lets text that matches the box up to rounding still count as fitting.
    const bool fits = block.height <= maxHeight + 0.5f && block.width <= maxWidth + 0.5f;
    if (fits || size <= smallest) break;
  }
  return block;
}

}  // namespace liege::sdl
