/*
 * Pays for a tournament and sets its wager; the outcome is settled elsewhere from TournamentOn and
 * TournamentBet.
 */
#include "economy/tournament.hpp"

namespace liege {

bool HoldTournament(GameState& s) {
  const long long cost = static_cast<long long>(s.TournamentBet) + kTournamentFee;
  if (s.Gold < cost) return false;
  s.Gold = static_cast<Long>(s.Gold - cost);
  s.Diplo = Wrap16(s.Diplo + 3);
  s.TournamentOn = true;
  return true;
}

WagerRefusal RaiseWager(GameState& s) {
  // Example: 3700 gold leaves 200 after the fee, so a wager of 100 rises to 200, but 200 is
  // refused.
  if (static_cast<long long>(s.Gold) - kTournamentFee <= s.TournamentBet) return WagerRefusal::ShortOfGold;
  if (s.TournamentBet > kHighestWager - kWagerStep) return WagerRefusal::AtMost;
  s.TournamentBet = Wrap16(s.TournamentBet + kWagerStep);
  return WagerRefusal::None;
}

void LowerWager(GameState& s) {
  if (s.TournamentBet > 0) s.TournamentBet = Wrap16(s.TournamentBet - kWagerStep);
}

void WithdrawWager(GameState& s) {
  // A held tournament keeps its paid wager for the result.
  if (!s.TournamentOn) s.TournamentBet = 0;
}

}  // namespace liege
