// The blacksmith (`BlacksmithFrm`), where the lord places the smithy's standing
// order, and the armoury (`ArmouryFrm`), where the finished items lie.
#pragma once

#include "economy/blacksmith.hpp"
#include "screens/game.hpp"
#include "ui/form.hpp"

namespace liege {

// How an item of the smithy looks on the blacksmith and armoury screens.
struct SmithItem {
  const char* button;  // "BowBtn"
  const char* store;   // the store's label on both screens, "BowLbl"
  const char* art;     // the item's picture: "smith.bow"
  int name;            // 4:name
  std::array<int, 5> users;  // the soldiers who carry it, 4:user; 0 ends the list
};

// Item 1..11.
const SmithItem& SmithItemInfo(int item);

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
