// The army camp: the screens of an army standing in the field.
//
// `ArmyCampFrm` shows the selected army (its soldiers, its size, its steps)
// and offers its three commands: split a second army off it, join two armies
// that stand together, or disband it. A split is finished on the map: the
// lord picks the waypoint the old army walks to, and the map's waypoint click
// opens `ArmySplitFrm` to choose who goes into the new army. `ArmyCombineFrm`
// chooses the pair of armies to join.
#pragma once

#include <array>

#include "screens/game.hpp"
#include "ui/form.hpp"

namespace liege {

// The hold-to-repeat timers of the split screen's up and down buttons (on
// `TimerFrm`), named for what they do to the army being split: the down
// timer hands one soldier of it over to the new army, the up timer takes one
// back. The up button starts the down timer and the down button the up timer.
inline constexpr const char* kSplitUpTimer = "SplitUpTimer";
inline constexpr const char* kSplitDownTimer = "SplitDownTimer";


// The siege screen opens the camp with this; the camp then only shows the army.
inline constexpr int kCampFromSiege = 1;

class ArmyCampFrm final : public ui::Form {
 public:
  explicit ArmyCampFrm(Game& game);
  // kCampFromSiege hides the three commands; anything else shows them.
  void OpenedFor(int argument) override;
  void Load() override;
  void Activate() override;
  void Unload() override;

 private:
  void ShowArmy();
  void AskDisband(bool asking);
  void Split();
  void Disband();

  Game& game_;
  bool fromSiege_ = false;
};

class ArmySplitFrm final : public ui::Form {
 public:
  explicit ArmySplitFrm(Game& game);
  void Load() override;
  void Unload() override;

 private:
  void ChooseRow(int row);
  void ShowCounts();
  void HandOverTick();
  void TakeBackTick();
  void Split();
  void Cancel();

  Game& game_;
  int army_ = 0;                 // the army being split
  std::array<int, kSoldierTypes> rows_{};  // the soldier type of each line of the list
  int rowCount_ = 0;
};

class ArmyCombineFrm final : public ui::Form {
 public:
  explicit ArmyCombineFrm(Game& game);
  void Load() override;

 private:
  void Choose(int option, bool ticked);
  void Join();

  Game& game_;
  int chosen_ = 0;  // the option 1..3 ticked, 0 none
};

void RegisterCampScreens(Game& game);

}  // namespace liege
