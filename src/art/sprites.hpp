// The small pictures of the county map and the screens' symbols, painted by key:
// "village", "field.crops.autumn", "seat.castle", "icon.gold" and the rest.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "art/image.hpp"

namespace liege::art {

// Paints the picture named `art` at width x height pixels, on a transparent
// background. A name it does not know gives a plain marker of the asked size; a
// size below 1 or above 4096 gives an empty image.
Image PaintSprite(std::string_view art, int width, int height);

// Every name PaintSprite knows, in a fixed order.
const std::vector<std::string>& SpriteKeys();

// The name whose picture `art` shows: another name when several share one (the
// message box's modes, a weapon and its forging), else `art` itself.
std::string_view SharedPicture(std::string_view art);

// The size the map uses for a picture of that name (for sheets and previews).
std::pair<int, int> SpriteSize(std::string_view art);

}  // namespace liege::art
