/*
 * Translates between key presses and their console names in both directions. Named keys come from
 * one table shared by ParseKey and KeyName, while letters and digits are worked out from the
 * unbroken A to Z and Digit0 to Digit9 runs of Key. KeyName therefore gives back the same name for
 * every name ParseKey accepts.
 */
#include "ui/keys.hpp"

#include <array>
#include <utility>

namespace liege::ui {
namespace {

// Holds every Key that is neither a letter nor a digit.
constexpr std::array<std::pair<const char*, Key>, 22> kNamed{{
    {"F2", Key::F2},       {"F3", Key::F3},         {"F4", Key::F4},         {"F5", Key::F5},
    {"F6", Key::F6},       {"F7", Key::F7},         {"F8", Key::F8},         {"F9", Key::F9},
    {"F10", Key::F10},     {"F11", Key::F11},       {"F12", Key::F12},       {"Enter", Key::Enter},
    {"Esc", Key::Esc},     {"Insert", Key::Insert}, {"Up", Key::Up},         {"Down", Key::Down},
    {"Left", Key::Left},   {"Right", Key::Right},   {"KP_Add", Key::KpAdd},  {"KP_Subtract", Key::KpSubtract},
    {"KP_Divide", Key::KpDivide}, {"Tab", Key::Tab},
}};

}  // namespace

std::optional<KeyPress> ParseKey(std::string_view name) {
  KeyPress press;
  // The modifiers come first, Ctrl before Shift: "Ctrl+Shift+Tab".
  if (name.starts_with("Ctrl+")) {
    press.ctrl = true;
    name.remove_prefix(5);
  }
  // Shift before Ctrl is refused: once "Shift+" is removed, "Ctrl+X" matches nothing, and parsing
  // fails.
  if (name.starts_with("Shift+")) {
    press.shift = true;
    name.remove_prefix(6);
  }
  for (const auto& [text, key] : kNamed) {
    if (name == text) {
      press.key = key;
      return press;
    }
  }
  // Only capital letters are accepted, so "y" is refused.
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
    // For example, "C" is Key::A plus 2, which is Key::C.
    press.key = static_cast<Key>(static_cast<int>(Key::A) + (name[0] - 'A'));
    return press;
  }
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
    press.key = static_cast<Key>(static_cast<int>(Key::Digit0) + (name[0] - '0'));
    return press;
  }
  return std::nullopt;
}

std::string KeyName(KeyPress press) {
  std::string name = press.ctrl ? "Ctrl+" : "";
  if (press.shift) name += "Shift+";
  for (const auto& [text, key] : kNamed)
    if (key == press.key) return name + text;
  const int k = static_cast<int>(press.key);
  if (k >= static_cast<int>(Key::A) && k <= static_cast<int>(Key::Z))
    return name + static_cast<char>('A' + (k - static_cast<int>(Key::A)));
  // Every Key that is in neither the table nor the letters is a digit, so this covers the rest:
  // Digit7 gives '7'.
  return name + static_cast<char>('0' + (k - static_cast<int>(Key::Digit0)));
}

}  // namespace liege::ui
