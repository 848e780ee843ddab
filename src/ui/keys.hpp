// The keys the game listens to, by the names the console uses ("F6",
// "Ctrl+Enter", "Shift+Tab", "KP_Add", "Y", "2").
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace liege::ui {

enum class Key {
  F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Enter, Esc, Tab, Insert, Up, Down, Left, Right, KpAdd, KpSubtract, KpDivide,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
};

struct KeyPress {
  Key key = Key::Esc;
  bool ctrl = false;
  bool shift = false;
  bool operator==(const KeyPress&) const = default;
};

std::optional<KeyPress> ParseKey(std::string_view name);
std::string KeyName(KeyPress press);

}  // namespace liege::ui
