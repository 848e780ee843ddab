// The exit confirmation (`MainScreenExit`): the last question before the level
// program ends. The caller sets `MsgMode` first: 106 to leave to the title (the
// splash and the menu program start before the level ends), 105 to leave the game.
#pragma once

#include "core/msg_modes.hpp"
#include "screens/game.hpp"
#include "ui/form.hpp"

namespace liege {

class MainScreenExit final : public ui::Form {
 public:
  explicit MainScreenExit(Game& game);

  // The question that fits `MsgMode`.
  void Load() override;

 private:
  void OkAniBtn_Click();
  void CancelAniBtn_Click();

  Game& game_;
};

// Registers `MainScreenExit`.
void RegisterLevelFlowScreens(Game& game);

}  // namespace liege
