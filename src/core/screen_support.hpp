// What every screen of the game uses: showing a text on a control, playing a
// sound, and the hint line of the main screen.
#pragma once

#include <string_view>

#include "core/game.hpp"
#include "ui/form.hpp"

namespace liege {

inline constexpr const char* kMainScreen = "Camp1Frm";

// Text T:N on a label (ShowText) or on a list or text box (ShowListText).
void ShowText(Game& game, ui::Control& control, int table, int entry);
void ShowListText(Game& game, ui::Control& control, int table, int entry);

// Plays a wave file of the "\sounds\" folder, when sound is on. Missing files
// and missing devices play nothing.
void PlaySound(Game& game, std::string_view file, SoundChannel channel = SoundChannel::Effect1);

// The main screen's hint line (`Helper`): text T:N, or empty.
void ShowHint(Game& game, int table, int entry);
void ClearHint(Game& game);

// The message box (`MsgFrm`): shows text 1:entry with the buttons of `mode`
// (0 is a plain notice with OK) and returns when the player has answered.
void ShowMessageBox(Game& game, int mode, int entry);

}  // namespace liege
