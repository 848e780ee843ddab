// The two ways events reach the player: the message screen (`MessagesFrm`),
// which shows the two lists of the turn's news and reads one entry of each, and
// the message box (`MsgFrm`), which shows one text of table 1 with a picture and
// answers Yes or No to a question, or OK alone to news, by `MsgMode`.
#pragma once

#include <array>
#include <optional>

#include "core/msg_modes.hpp"
#include "screens/game.hpp"
#include "screens/screen_support.hpp"
#include "ui/form.hpp"

namespace liege {

// What a mode offers by itself: OK (read Yes) and No for a question (an offer, a declaration
// of war, an attack), OK alone for news and finds.
MsgButtons DefaultButtons(int mode);

// Shows text 1:entry in the message box for `mode` with the given buttons and
// returns once the player has answered; `MsgMode` is 0 again afterwards. The
// plain form with the mode's own buttons is ShowMessageBox(world, mode, entry)
// of core/world.hpp, which the rules use. While the box is already open a second one cannot
// be shown: nothing happens and the game is left as it was.
void ShowMessageBox(Game& game, int mode, int entry, MsgButtons buttons);
// OK alone, or OK and No.
void ShowMessageBox(Game& game, int mode, int entry, bool showNo);

// The message screen: the county's affairs (list 2) on the left, the news of
// the realm (list 1) on the right. Each shows its whole list with the entry
// being read marked, and that entry in full below it.
class MessagesFrm final : public ui::Form {
 public:
  explicit MessagesFrm(Game& game);

  // Captions, the two counters, both lists with their first entry read, and the box of
  // "show after every turn".
  void Activate() override;

  // The entry of list 1 or 2 being read, 1 the oldest.
  int CurrentEntry(int list) const { return current_[static_cast<std::size_t>(list - 1)]; }

 private:
  void AddList(int list, int x);
  void Page(int list, int step);
  // Reads entry 1.. of a list; an entry the list does not hold changes nothing.
  void Read(int list, int entry);
  void ShowCurrent(int list);
  void MsgOption_Check(const ui::Event& event);

  Game& game_;
  std::array<int, 2> current_{1, 1};
};

// The message box. The caller sets `MsgMode` and `MsgText` and shows it
// modally; OK and No act by the mode, then `MsgMode` becomes 0 and it closes.
class MsgFrm final : public ui::Form {
 public:
  explicit MsgFrm(Game& game);

  // Buttons for the next showing only, instead of the mode's own.
  void OfferButtons(MsgButtons buttons) { offered_ = buttons; }

  // Text, picture and buttons of the mode; the event sound.
  void Load() override;
  // A box closed without an answer (the game ended under it) leaves no question open.
  void Unload() override;

 private:
  void OkAniBtn_Click();
  void NoAniBtn_Click();
  void Answer(bool ok);

  Game& game_;
  std::optional<MsgButtons> offered_;
  int mode_ = 0;  // the question asked, as it stood when the box opened
};

// Registers `MessagesFrm` and `MsgFrm`.
void RegisterMessageScreens(Game& game);

}  // namespace liege
