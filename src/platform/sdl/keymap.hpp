// The keys of a real keyboard as the game's keys.
#pragma once

#include <SDL_keycode.h>

#include <optional>

#include "ui/keys.hpp"

namespace liege::sdl {

// F2..F12, Enter (main and keypad), Esc, Tab, Insert, the arrows,
// keypad +, - and /, the letters and the digits of the top row; other keys are
// not the game's. Ctrl and Shift go with the key when held. The letters follow
// the player's keyboard layout.
std::optional<ui::KeyPress> GameKey(SDL_Keycode key, Uint16 modifiers);

// Alt+Enter switches between a window and the full screen.
bool IsFullScreenToggle(SDL_Keycode key, Uint16 modifiers);

// Keys a text box takes for itself while the player types in it: letters, digits,
// the keypad signs, Insert, Tab and the arrows. Enter, Esc and the function keys still
// reach the screen.
bool TypingKey(ui::Key key);

}  // namespace liege::sdl
