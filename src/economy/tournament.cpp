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

}  // namespace liege
