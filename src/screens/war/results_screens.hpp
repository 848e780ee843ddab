// After a battle: the results screen (`ResultsFrm`) shows what is left of the
// army, the dead on both sides and the plunder, and its OK settles the
// battle's consequences. The siege screen (`SiegeFrm`) shows the lord's
// armies at a rival's gate and lets him lead them or withdraw.
#pragma once

#include "screens/game.hpp"
#include "ui/form.hpp"
#include "war/battle_results.hpp"

namespace liege {

class ResultsFrm final : public ui::Form {
 public:
  explicit ResultsFrm(Game& game);
  // The battle the screen shows next time it opens.
  void ShowReport(const BattleReport& report) { report_ = report; }
  void Load() override;

 private:
  void ShowArmy();
  void Confirm();

  Game& game_;
  BattleReport report_;
};

class SiegeFrm final : public ui::Form {
 public:
  explicit SiegeFrm(Game& game);
  // The rival (1 or 2) whose castle is besieged.
  void OpenedFor(int argument) override;
  void Load() override;

 private:
  void Lead();
  void Withdraw();

  Game& game_;
  int rival_ = 1;
};

// Shows the results of the battle just read; returns when the lord has
// confirmed them.
void ShowBattleResults(Game& game, const BattleReport& report);

// The siege camp before rival 1's or rival 2's castle was clicked: the first
// army at the gate is chosen and the siege screen opens.
void OpenSiege(Game& game, int rival);

void RegisterResultsScreens(Game& game);

}  // namespace liege
