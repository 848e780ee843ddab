// The game's icon, as the desktop shows it in its menus and task bars: the
// lord's castle on a green shield with a golden rim.
#pragma once

#include "art/image.hpp"

namespace liege::art {

// The icon at size x size pixels (16..1024), transparent around the shield.
Image PaintIcon(int size);

}  // namespace liege::art
