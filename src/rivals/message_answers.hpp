// What the player's answer in the message box does, by its mode.
#pragma once

#include "core/msg_modes.hpp"
#include "core/world.hpp"

namespace liege {

// Applies the answer (OK or No) to the question of `mode`. A mode whose rules
// live with a screen asks for that screen; one not built yet opens nothing.
void AnswerMessage(World& world, int mode, bool ok);

}  // namespace liege
