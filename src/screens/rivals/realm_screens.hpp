// The realm overview (`RealmFrm`): what the county holds and works, how its
// figures moved over the last season, the armies, the special units, and the
// lords of the realm, each of whom opens the leader screen (`LeaderFrm`),
// which shows one lord's morale, ratings and standing.
#pragma once

#include "screens/game.hpp"
#include "ui/form.hpp"

namespace liege {

class RealmFrm final : public ui::Form {
 public:
  explicit RealmFrm(Game& game);
  void Load() override;
  // The holdings, the armies and the chart, again each time a screen opened
  // from here closes: the lord may have changed what is worked.
  void Activate() override;

 private:
  void ShowLords();
  void ShowArmies();
  void ShowHoldings();
  void ShowChart();
  void ChooseArmy(int army);
  void ShowLeader(Byte lord);

  Game& game_;
};

class LeaderFrm final : public ui::Form {
 public:
  explicit LeaderFrm(Game& game);
  void Load() override;

 private:
  Game& game_;
};

// Registers `RealmFrm` and `LeaderFrm`.
void RegisterRealmScreens(Game& game);

}  // namespace liege
