/*
 * Turns SDL key codes and modifier bits into the game's key presses, spots Alt+Enter, and picks
 * out the game's keys a text box keeps for itself. The ranges rely on SDL's letters, digits and
 * F2..F12 being consecutive codes, and on the game's Key enum listing A..Z, Digit0..Digit9 and
 * F2..F12 in that same order.
 */
#include "platform/sdl/keymap.hpp"

namespace liege::sdl {

std::optional<ui::KeyPress> GameKey(SDL_Keycode key, Uint16 modifiers) {
  using ui::Key;
  ui::KeyPress press;
  // KMOD_CTRL and KMOD_SHIFT cover both the left and the right key, so either one sets the flag.
  press.ctrl = (modifiers & KMOD_CTRL) != 0;
  press.shift = (modifiers & KMOD_SHIFT) != 0;
  if (key >= SDLK_a && key <= SDLK_z) {
    // The offset keeps the order: 'c' is two past 'a', so it becomes Key::A plus two.
    press.key = static_cast<Key>(static_cast<int>(Key::A) + (key - SDLK_a));
    return press;
  }
  if (key >= SDLK_0 && key <= SDLK_9) {
    press.key = static_cast<Key>(static_cast<int>(Key::Digit0) + (key - SDLK_0));
    return press;
  }
  // F1 lies outside this range and falls to the default below, so it is not a game key.
  if (key >= SDLK_F2 && key <= SDLK_F12) {
    press.key = static_cast<Key>(static_cast<int>(Key::F2) + (key - SDLK_F2));
    return press;
  }
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      press.key = Key::Enter;
      break;
    case SDLK_ESCAPE:
      press.key = Key::Esc;
      break;
    case SDLK_TAB:
      press.key = Key::Tab;
      break;
    case SDLK_INSERT:
      press.key = Key::Insert;
      break;
    case SDLK_UP:
      press.key = Key::Up;
      break;
    case SDLK_DOWN:
      press.key = Key::Down;
      break;
    case SDLK_LEFT:
      press.key = Key::Left;
      break;
    case SDLK_RIGHT:
      press.key = Key::Right;
      break;
    case SDLK_KP_PLUS:
      press.key = Key::KpAdd;
      break;
    case SDLK_KP_MINUS:
      press.key = Key::KpSubtract;
      break;
    case SDLK_KP_DIVIDE:
      press.key = Key::KpDivide;
      break;
    default:
      return std::nullopt;
  }
  return press;
}

bool IsFullScreenToggle(SDL_Keycode key, Uint16 modifiers) {
  return (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (modifiers & KMOD_ALT) != 0;
}

bool TypingKey(ui::Key key) {
  using ui::Key;
  const int k = static_cast<int>(key);
  // One range test covers letters and digits together, which holds only while Digit0..Digit9
  // follow A..Z in the enum.
  if (k >= static_cast<int>(Key::A) && k <= static_cast<int>(Key::Digit9)) return true;
  switch (key) {
    case Key::Insert:
    case Key::Tab:
    case Key::Up:
    case Key::Down:
    case Key::Left:
    case Key::Right:
    case Key::KpAdd:
    case Key::KpSubtract:
    case Key::KpDivide:
      return true;
    default:
      return false;
  }
}

}  // namespace liege::sdl
