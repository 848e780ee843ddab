// Screens made only to exercise the window: a county view with every kind of
// control the game's screens use, and a modal screen over it. The window's
// smoke test takes their picture and the frame benchmark draws them.
#pragma once

#include <memory>

#include "screens/game.hpp"
#include "ui/form.hpp"

namespace liege::kit {

// "KitMainFrm", 1024 x 768: the county map with pictures on it, a top bar of
// read-outs, a bottom bar of buttons and a hint line. OpenBtn opens "KitFrm".
std::unique_ptr<ui::Form> MakeKitMain(Game& game);

// "KitFrm", 600 x 440: labels in each tone, check boxes, a text box, a list
// box, a picture and two buttons. OkBtn closes it.
std::unique_ptr<ui::Form> MakeKitModal(Game& game);

// Registers both.
void RegisterKitScreens(Game& game);

}  // namespace liege::kit
