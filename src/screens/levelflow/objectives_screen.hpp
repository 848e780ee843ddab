// The objectives screen (`TipsFrm`): what the level asks, in green what is
// already done, and the level's end: continue when won, play again or leave
// for the menu when lost. It also shows the level's introduction.
#pragma once

#include <string>

#include "screens/game.hpp"
#include "ui/form.hpp"

namespace liege {

class TipsFrm final : public ui::Form {
 public:
  explicit TipsFrm(Game& game);

  // Opened with a text of table 1: the second rival has ended the lord's
  // rule, and the screen tells how under his title.
  void OpenedFor(int argument) override { lostText_ = argument; }
  // The objectives are looked at again each time the screen opens.
  void Load() override;

 private:
  void ShowIntroduction();
  void NextLbl_Click();
  void ReplayBtn_Click();
  void MenuBtn_Click();
  void CloseBtn_Click();
  // A button's caption moves a little while the button is held down.
  void PressCaption(const std::string& button, const std::string& caption);

  Game& game_;
  int lostText_ = 0;
};

void RegisterObjectivesScreen(Game& game);

}  // namespace liege
