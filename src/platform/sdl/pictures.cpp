#include "platform/sdl/pictures.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#ifdef LIEGE_HAS_ART
#include "art/map_painter.hpp"
#include "art/sprites.hpp"
#endif

namespace liege::sdl {
namespace {

std::uint32_t Rgba(int r, int g, int b, int a = 255) {
  return static_cast<std::uint32_t>(std::clamp(r, 0, 255)) | static_cast<std::uint32_t>(std::clamp(g, 0, 255)) << 8 |
         static_cast<std::uint32_t>(std::clamp(b, 0, 255)) << 16 |
         static_cast<std::uint32_t>(std::clamp(a, 0, 255)) << 24;
}

// A small, fixed hash for the stand-ins' grain and colours.
std::uint32_t Mix(std::uint32_t h) {
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

Picture Blank(int width, int height) {
  Picture p;
  p.width = std::max(1, width);
  p.height = std::max(1, height);
  p.pixels.assign(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height), 0);
  return p;
}

// Plain parchment with a faint grain.
Picture StandInParchment(int width, int height) {
  Picture p = Blank(width, height);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const int grain = static_cast<int>(Mix(static_cast<std::uint32_t>(x * 7919 + y * 104729)) % 9) - 4;
      p.pixels[static_cast<std::size_t>(y * p.width + x)] = Rgba(234 + grain, 218 + grain, 178 + grain);
    }
  return p;
}

// A tablet in a colour of its own per key, darker at the rim.
Picture StandInTablet(std::string_view art, int width, int height) {
  Picture p = Blank(width, height);
  std::uint32_t h = 2166136261u;
  for (char c : art) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  h = Mix(h);
  const int r = 90 + static_cast<int>(h & 0x7F), g = 80 + static_cast<int>((h >> 8) & 0x7F),
            b = 50 + static_cast<int>((h >> 16) & 0x5F);
  const int rim = std::max(1, std::min(p.width, p.height) / 12);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const bool edge = x < rim || y < rim || x >= p.width - rim || y >= p.height - rim;
      const int d = edge ? -45 : 0;
      p.pixels[static_cast<std::size_t>(y * p.width + x)] = Rgba(r + d, g + d, b + d);
    }
  return p;
}

// A green county with a little grain, so that the screens over it can be judged.
Picture StandInCounty(const MapLayout& layout) {
  Picture p = Blank(layout.width > 0 ? layout.width : 2048, layout.height > 0 ? layout.height : 1536);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const int patch =
          static_cast<int>(Mix(static_cast<std::uint32_t>((x / 32) * 73856093 ^ (y / 32) * 19349663)) % 13);
      const int grain = static_cast<int>(Mix(static_cast<std::uint32_t>(x * 7919 + y * 104729)) % 7);
      p.pixels[static_cast<std::size_t>(y * p.width + x)] = Rgba(92 + patch + grain, 128 + patch + grain, 64 + grain);
    }
  return p;
}

}  // namespace

bool HavePainter() {
#ifdef LIEGE_HAS_ART
  return true;
#else
  return false;
#endif
}

Picture PaintCountyMap(const MapLayout& layout) {
#ifdef LIEGE_HAS_ART
  if (layout.width <= 0 || layout.height <= 0) return StandInCounty(layout);
  art::Image image = art::PaintCountyMap(layout);
  if (image.width > 0 && image.height > 0 &&
      image.pixels.size() == static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height))
    return Picture{image.width, image.height, std::move(image.pixels)};
#endif
  return StandInCounty(layout);
}

Picture PaintSprite(std::string_view art, int width, int height) {
  width = std::clamp(width, 1, 4096);
  height = std::clamp(height, 1, 4096);
#ifdef LIEGE_HAS_ART
  art::Image image = art::PaintSprite(art, width, height);
  if (image.width == width && image.height == height &&
      image.pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    return Picture{width, height, std::move(image.pixels)};
#endif
  if (art == "parchment") return StandInParchment(width, height);
  return StandInTablet(art, width, height);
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
