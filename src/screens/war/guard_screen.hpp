// The lord's agents (`GuardFrm`): a page for the scout, the guard and the
// assassin, each with its portrait, its price and what it is sent to do; OK
// pays and sends the unit, Cancel calls its mission off.
#pragma once

#include "screens/game.hpp"
#include "ui/form.hpp"
#include "war/agents.hpp"

namespace liege {

class GuardFrm final : public ui::Form {
 public:
  explicit GuardFrm(Game& game);
  void Load() override;
  void Activate() override;
  // The page shown next time closes back to the scout's.
  void Unload() override;
  // The page to open on (a `Agent`); the main screen's status images
  // open the running mission's page.
  void OpenedFor(int page) override;

  Agent Page() const { return page_; }

 private:
  void ShowPage(Agent page);
  void ShowScoutTargets(bool idle);
  void ShowAssassinLists(bool idle);
  void ChooseScoutTarget(Byte target);
  void ChooseAssassinTarget(Byte rival, int line);
  void Ok();
  void CallOff();

  Game& game_;
  Agent page_ = Agent::Scout;
};

// The lines of an assassin's list: the kill, then the discredit.
inline constexpr int kKillLine = 0, kDiscreditLine = 1;

void RegisterGuardScreen(Game& game);

}  // namespace liege
