// The tournament screen (`TournamentFrm`): the fee, the wager and the offer.
#pragma once

#include "economy/tournament.hpp"
#include "screens/game.hpp"
#include "ui/form.hpp"

namespace liege {

class TournamentFrm final : public ui::Form {
 public:
  explicit TournamentFrm(Game& game);
  void Load() override;
  void Activate() override;
  // Closed without holding the tournament, the wager is withdrawn with it.
  void Unload() override;

 private:
  void Raise();
  void Lower();
  void Hold();
  void ShowWager();

  Game& game_;
};

void RegisterTournamentScreens(Game& game);

}  // namespace liege
