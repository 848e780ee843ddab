// The front end's pictures, painted by key like every picture of the game:
//   frontend.scene.dusk    the county at dusk: the castle on its hill, the village,
//                          the road (the title card and the title menu)
//   frontend.scene.dawn    the same county in the morning (the introduction)
//   frontend.scene.night   the same county by moonlight, every window lit (the
//                          closing sequence)
//   frontend.lettering     the game's name in gilded capitals
#pragma once

#include <string_view>

#include "art/canvas.hpp"

namespace liege::art {

// Paints the front-end picture named `art` over the whole canvas; false when
// the name is not one of them.
bool PaintFrontEndPicture(std::string_view art, Canvas& canvas);

}  // namespace liege::art
