// The body of a season: every rule of the turn that is not plain income, in a
// fixed order; then the season's own effect and the county checks that close
// the turn. Events the player should hear of go to the message lists; events
// that ask the player open their screen and the turn carries on after the answer.
#pragma once

#include "core/game.hpp"

namespace liege {

// The nineteen steps of the upkeep, in order.
void RunUpkeep(Game& game);

// The steps one by one, for the end of turn and for tests.
void AdvanceCalendar(GameState& state);                 // 1: Season and Turn
void ApplySiteBonuses(GameState& state);                // 2: the sites the lord holds
void ApplyLordRatings(Game& game);                      // 3: leadership, nobility, religion; the praise
Long ChurchDemandFor(const GameState& state);           // the tithe the church asks
void ChurchStep(Game& game);                            // 4, 5: the tithe and the stake
void ResearchStep(Game& game);                          // 6
void GuardTrainingStep(Game& game);                     // 7
void TournamentResultStep(Game& game);                  // 8
void TournamentOfferStep(Game& game);                   // 9
void DiseaseStep(Game& game);                           // 14
void ScoutStep(Game& game);                             // 15
void AssassinStep(Game& game);                          // 16
void TradeStep(Game& game);                             // 17
void UnrestStep(Game& game);                            // 18
void HardTimesStep(Game& game);                         // 19

// The blacksmith's standing order: one batch a season while the wood and ore last.
void BlacksmithWork(Game& game);

// The effect of the season just begun on happiness and health, and on the fields.
void SeasonStep(Game& game);

// The county checks: every store and rating back in its range, the five
// warnings, and work given up while too few people are left to do it.
void CountyChecks(Game& game);

}  // namespace liege
