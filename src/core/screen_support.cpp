/*
 * Helpers every screen uses, all working through the Game. Texts come from the session's text
 * tables, and sounds play only while the session's sound switch is on. Hints go to the main
 * screen's Helper control, and the message box keeps its mode and entry in the session.
 */
#include "core/screen_support.hpp"

namespace liege {

void ShowText(Game& game, ui::Control& control, int table, int entry) {
  // The shared ShowText takes the entry before the table, the reverse of this function's own
  // order.
  liege::ShowText(static_cast<TextSink&>(control), entry, table, game.session.Texts);
}

void ShowListText(Game& game, ui::Control& control, int table, int entry) {
  liege::ShowListText(static_cast<TextSink&>(control), entry, table, game.session.Texts);
}

void PlaySound(Game& game, std::string_view file, SoundChannel channel) {
  if (!game.session.SoundsOn) return;
  game.services.PlaySound(channel, game.dir.Resolve(std::string("\\sounds\\") + std::string(file)).string());
}

void ShowHint(Game& game, int table, int entry) {
  // Does nothing when the main screen is not open or has no Helper control.
  if (ui::Form* main = game.Screen(kMainScreen))
    if (ui::Control* helper = main->Find("Helper")) ShowText(game, *helper, table, entry);
}

void ClearHint(Game& game) {
  if (ui::Form* main = game.Screen(kMainScreen))
    if (ui::Control* helper = main->Find("Helper")) helper->ClearText();
}

void ShowMessageBox(Game& game, int mode, int entry) {
  // One box at a time: a question already open is never overwritten.
  if (game.screens.Find("MsgFrm")) return;
  // The mode and the entry are stored wrapped to 8 and 16 bits.
  game.session.MsgMode = Wrap8(mode);
  game.session.MsgText = Wrap16(entry);
  // If the box could not be shown, the mode goes back to 0 so no question mode stays in the
  // session.
  if (!game.ShowModal("MsgFrm")) game.session.MsgMode = 0;
}

}  // namespace liege
