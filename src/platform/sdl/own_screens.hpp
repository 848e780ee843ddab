// The two screens the window brings itself: the county while the game's own
// main screen is not there, and a notice with one button for a message that
// ends the game.
#pragma once

#include <memory>
#include <string>

#include "screens/game.hpp"
#include "ui/form.hpp"

namespace liege::sdl {

// The size of the main screen, the stage every screen is placed on.
constexpr int kStageWidth = 1024;
constexpr int kStageHeight = 768;

// The whole county map on the stage, with the county's name on a scroll when the
// texts are loaded. Esc leaves the game.
std::unique_ptr<ui::Form> MakeCountyOverview(Game& game);

// A parchment with `message` and an OK button; OK, Enter and Esc close it.
std::unique_ptr<ui::Form> MakeNotice(const std::string& message);

}  // namespace liege::sdl
