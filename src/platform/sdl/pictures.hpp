// Where the window's pictures come from: the county map and the pictures named
// by the controls' `art` keys ("field.crops.autumn", "seat.keep", "parchment").
//
// The game paints its pictures itself (src/art); this is the window's one door
// to that painter.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/map_layout.hpp"

namespace liege::sdl {

// Pixels row by row from the top-left, bytes R, G, B, A in memory, straight alpha.
struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
};

// The whole county at one pixel per map unit.
Picture PaintCountyMap(const MapLayout& layout);

// The picture of an art key at width x height pixels.
Picture PaintSprite(std::string_view art, int width, int height);

// A picture that repeats without a seam, for laying large sheets. The
// parchment is washed lighter than the painter's, so that writing reads well
// on it.
Picture PaintTile(std::string_view art, int width, int height);

// The mean brightness 0..1 of a picture's visible pixels (0.5 when it has none),
// which tells whether light or dark writing reads on it.
float Brightness(const Picture& picture);

}  // namespace liege::sdl
