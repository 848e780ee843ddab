// The battle program's pictures, painted by key like every picture of the game:
//   battle.ground.KIND.STAGE.HOLDER.SEASON  the field: field, village, cave, ruins
//                                          or castle; the castle stage 0..5; who holds
//                                          the walls (l, r, n); a (autumn) or w (snow)
//   battle.troop.KIND.RRGGBB.N.FACING      N small soldiers of a kind (battle order
//                                          0..13) in a colour, facing r or l
//   battle.volley.WHO                      arrows in the air, shot by the left camp (l),
//                                          the right (r) or both (b)
//   battle.banner.RRGGBB                   an army's banner
#pragma once

#include <string_view>

#include "art/canvas.hpp"

namespace liege::art {

// Paints the battle picture named `art` over the whole canvas; false when the
// name is not one of them.
bool PaintBattlePicture(std::string_view art, Canvas& canvas);

}  // namespace liege::art
