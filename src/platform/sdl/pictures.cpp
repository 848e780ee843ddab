#include "platform/sdl/pictures.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/map_painter.hpp"
#include "art/sprites.hpp"

namespace liege::sdl {
namespace {

std::uint32_t Rgba(int r, int g, int b, int a = 255) {
  return static_cast<std::uint32_t>(std::clamp(r, 0, 255)) | static_cast<std::uint32_t>(std::clamp(g, 0, 255)) << 8 |
         static_cast<std::uint32_t>(std::clamp(b, 0, 255)) << 16 |
         static_cast<std::uint32_t>(std::clamp(a, 0, 255)) << 24;
}

Picture Blank(int width, int height) {
  Picture p;
  p.width = std::max(1, width);
  p.height = std::max(1, height);
  p.pixels.assign(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height), 0);
  return p;
}

// The painter's image as a picture; a clear one of the wanted size when the
// painter made nothing usable.
Picture FromImage(art::Image image, int width, int height) {
  if (image.width > 0 && image.height > 0 &&
      image.pixels.size() == static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height))
    return Picture{image.width, image.height, std::move(image.pixels)};
  return Blank(width, height);
}

}  // namespace

Picture PaintCountyMap(const MapLayout& layout) {
  // A layout without a size has no county to paint: the map stays clear.
  if (layout.width <= 0 || layout.height <= 0) return Blank(1, 1);
  return FromImage(art::PaintCountyMap(layout), layout.width, layout.height);
}

Picture PaintSprite(std::string_view art, int width, int height) {
  width = std::clamp(width, 1, 4096);
  height = std::clamp(height, 1, 4096);
  Picture picture = FromImage(art::PaintSprite(art, width, height), width, height);
  if (picture.width != width || picture.height != height) return Blank(width, height);
  return picture;
}

Picture PaintTile(std::string_view art, int width, int height) {
  Picture tile = PaintSprite(art, width, height);
  if (art != "parchment") return tile;
  // A third of the way towards clean parchment (236, 220, 180).
  constexpr int kWash = 90, kKeep = 255 - kWash;
  for (std::uint32_t& px : tile.pixels) {
    const int r = static_cast<int>(px & 0xFF), g = static_cast<int>((px >> 8) & 0xFF),
              b = static_cast<int>((px >> 16) & 0xFF);
    px = Rgba((r * kKeep + 236 * kWash) / 255, (g * kKeep + 220 * kWash) / 255, (b * kKeep + 180 * kWash) / 255,
              static_cast<int>(px >> 24));
  }
  return tile;
}

float Brightness(const Picture& picture) {
  double sum = 0, weight = 0;
  // Every fourth pixel of every fourth row is plenty for a mean.
  for (int y = 0; y < picture.height; y += 4)
    for (int x = 0; x < picture.width; x += 4) {
      const std::uint32_t px = picture.pixels[static_cast<std::size_t>(y * picture.width + x)];
      const double a = static_cast<double>(px >> 24) / 255.0;
      const double r = px & 0xFF, g = (px >> 8) & 0xFF, b = (px >> 16) & 0xFF;
      sum += a * (0.299 * r + 0.587 * g + 0.114 * b) / 255.0;
      weight += a;
    }
  return weight > 0.01 ? static_cast<float>(sum / weight) : 0.5f;
}

}  // namespace liege::sdl
