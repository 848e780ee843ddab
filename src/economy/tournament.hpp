// The tournament (`TournamentFrm`), offered by the end of turn every eleventh
// turn. The lord may pay the fee of 3500 gold to hold it and wager on his
// champion in steps of 100; fee and wager are paid at once, and the end of turn
// after it decides the outcome.
#pragma once

#include "core/game.hpp"
#include "ui/form.hpp"

namespace liege {

inline constexpr Long kTournamentFee = 3500;
inline constexpr Integer kWagerStep = 100;
// The highest wager the 16-bit wager can hold in whole steps.
inline constexpr Integer kHighestWager = 32700;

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
