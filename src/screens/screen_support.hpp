// What every screen of the game uses: showing a text of the game's tables on a control.
#pragma once

#include <string>

#include "screens/game.hpp"
#include "ui/form.hpp"

namespace liege {

// Text T:N on a label (ShowText) or on a list or text box (ShowListText).
void ShowText(Game& game, ui::Control& control, int table, int entry);
// Text T:N, to be written together with others on one control.
std::u16string TextOf(const Game& game, int table, int entry);
void ShowListText(Game& game, ui::Control& control, int table, int entry);

// The tutorial (level 18) leads the player from screen to screen: opening or
// closing a screen at its step moves it on by one. Elsewhere nothing happens.
void AdvanceTutorialAt(GameState& state, Integer step);

// A change of happiness as the screens write it: "+5", "- 10", or "0".
std::string ChangeFigure(long long change);

}  // namespace liege
