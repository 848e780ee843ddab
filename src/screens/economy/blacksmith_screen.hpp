// The screens of blacksmith.
#pragma once

#include "economy/blacksmith.hpp"
#include "screens/game.hpp"
#include "ui/form.hpp"

namespace liege {

class BlacksmithFrm final : public ui::Form {
 public:
  explicit BlacksmithFrm(Game& game);
  void Load() override;
  void Activate() override;

  // The item chosen on the screen (0 none); it is forgotten when the screen closes.
  int SelectedItem() const { return selected_; }

 private:
  void ResetScrollBox();
  void ChooseItem(int item);
  void ShowOrder();
  void Ok();
  void CancelOrder();

  Game& game_;
  int selected_ = 0;
};

class ArmouryFrm final : public ui::Form {
 public:
  explicit ArmouryFrm(Game& game);
  void Load() override;
  void Activate() override;

 private:
  Game& game_;
};

void RegisterBlacksmithScreens(Game& game);

}  // namespace liege
