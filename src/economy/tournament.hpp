// The tournament (`TournamentFrm`), offered by the end of turn every eleventh
// turn. The lord may pay the fee of 3500 gold to hold it and wager on his
// champion in steps of 100; fee and wager are paid at once, and the end of turn
// after it decides the outcome.
#pragma once

#include "core/world.hpp"

namespace liege {

inline constexpr Long kTournamentFee = 3500;
inline constexpr Integer kWagerStep = 100;
// The highest wager the 16-bit wager can hold in whole steps.
inline constexpr Integer kHighestWager = 32700;

// Holds the tournament offered: the fee and the wager are paid at once and the
// lord's standing rises. False, changing nothing, when the treasury is short.
bool HoldTournament(GameState& state);

enum class WagerRefusal { None, ShortOfGold, AtMost };
// Raises the wager by a step while the gold left after the fee is more than it
// and the wager stays within what it can hold.
WagerRefusal RaiseWager(GameState& state);
void LowerWager(GameState& state);
// An offer closed without holding the tournament withdraws its wager.
void WithdrawWager(GameState& state);

}  // namespace liege
