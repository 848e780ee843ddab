// The body of a season: every rule of the turn that is not plain income, in a
// fixed order; then the season's own effect and the county checks that close
// the turn. Events the player should hear of go to the message lists; events
// that ask the player open their screen and the turn carries on after the answer.
#pragma once

#include "core/world.hpp"

namespace liege {

// The nineteen steps of the upkeep, in order.
void RunUpkeep(World& game);

// The steps one by one, for the end of turn and for tests.
void AdvanceCalendar(GameState& state);                 // 1: Season and Turn
void ApplySiteBonuses(GameState& state);                // 2: the sites the lord holds
void ApplyLordRatings(World& game);                      // 3: leadership, nobility, religion; the praise
Long ChurchDemandFor(const GameState& state);           // the tithe the church asks
void ChurchStep(World& game);                            // 4, 5: the tithe and the stake
void ResearchStep(World& game);                          // 6
void GuardTrainingStep(World& game);                     // 7
void TournamentResultStep(World& game);                  // 8
void TournamentOfferStep(World& game);                   // 9
void DiseaseStep(World& game);                           // 14
void ScoutStep(World& game);                             // 15
void AssassinStep(World& game);                          // 16
void TradeStep(World& game);                             // 17
void UnrestStep(World& game);                            // 18
void HardTimesStep(World& game);                         // 19

// The blacksmith's standing order: one batch a season while the wood and ore last.
void BlacksmithWork(World& game);

// The effect of the season just begun on happiness and health, and on the fields.
void SeasonStep(World& game);

// The county checks: every store and rating back in its range, the five
// warnings, and work given up while too few people are left to do it.
void CountyChecks(World& game);

}  // namespace liege
