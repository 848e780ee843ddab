// A finished picture: what the painters hand to the window and the image writer.
#pragma once

#include <cstdint>
#include <vector>

namespace liege::art {

// Pixels row by row from the top-left, each packed as 0xAABBGGRR: read as bytes
// in memory (little-endian) they are R, G, B, A, the layout that PNG writers and
// RGBA textures expect. Alpha is straight (not premultiplied); 0 is transparent.
struct Image {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;

  std::uint32_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  }
};

inline std::uint8_t Red(std::uint32_t pixel) { return static_cast<std::uint8_t>(pixel & 0xFFu); }
inline std::uint8_t Green(std::uint32_t pixel) { return static_cast<std::uint8_t>((pixel >> 8) & 0xFFu); }
inline std::uint8_t Blue(std::uint32_t pixel) { return static_cast<std::uint8_t>((pixel >> 16) & 0xFFu); }
inline std::uint8_t Alpha(std::uint32_t pixel) { return static_cast<std::uint8_t>(pixel >> 24); }

}  // namespace liege::art
