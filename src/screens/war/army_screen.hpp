// The army screen (`ArmyFrm`), where the lord raises a new army from his free
// people and the armoury's stores: he picks a soldier type, holds the up or
// down button while the soldiers are counted in or out, and creates the army
// once it has a hundred men.
#pragma once

#include "screens/game.hpp"
#include "ui/form.hpp"
#include "war/armies.hpp"

namespace liege {

// The hold-to-repeat timers of the up and down buttons (on `TimerFrm`).
inline constexpr const char* kSoldiersUpTimer = "SoldiersUpTimer";
inline constexpr const char* kSoldiersDownTimer = "SoldiersDownTimer";

class ArmyFrm final : public ui::Form {
 public:
  explicit ArmyFrm(Game& game);
  // 0 raises the army at home, 1 at the outpost.
  void OpenedFor(int argument) override;
  void Load() override;
  void Unload() override;

 private:
  void ChooseType(int type);
  void ShowChosenType();
  void ShowRaisingSet();
  void ShowRefusal(RaiseRefusal refusal);
  void UpTick();
  void DownTick();
  void ScrollDescription(int lines);
  void Create();
  void Cancel();

  Game& game_;
  RaisingPlace place_ = RaisingPlace::Home;
};

void RegisterArmyScreens(Game& game);

}  // namespace liege
