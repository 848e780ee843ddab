// The diplomacy screen (`DiploFrm`): the ten neighbouring counties on one tab,
// the two rival lords on the other. The lord picks a county or a lord, chooses
// an act (its price and description shown on the page), sends it, and from the
// lords' tab may declare war. With a good name among the counties the trade
// page sets the standing order of goods sold and bought each season.
#pragma once

#include "rivals/diplomacy.hpp"
#include "screens/game.hpp"
#include "ui/form.hpp"

namespace liege {

class DiploFrm final : public ui::Form {
 public:
  explicit DiploFrm(Game& game);
  void Load() override;

 private:
  enum class Tab { Lords = 1, Counties = 2 };

  void ShowLords();
  void ShowCounties();
  void ChooseRival(int index);
  void ChooseCounty(int entry);
  void ShowStanding(const DiploStanding& standing);
  void ChooseAct(DiploAct act);
  void Send();
  void War();
  void ShowOutcome(DiploOutcome outcome);
  void ShowTradePage(bool shown);
  void ShowTrade();

  Game& game_;
  // What the lord chose last; kept while the screen is open.
  Tab tab_ = Tab::Counties;
  int rival_ = 0;   // 0 rival 1, 1 rival 2
  int county_ = kOwnCounty;
  DiploAct act_ = DiploAct::Ambassador;
  bool trading_ = false;  // the trade page stands in place of the acts
};

void RegisterDiplomacyScreen(Game& game);

}  // namespace liege
