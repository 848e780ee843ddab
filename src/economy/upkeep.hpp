// The county's part of a season: every rule of the turn that is not plain
// income (the end of turn runs them in their order, with the agents'
// steps among them); then the season's own effect and the county checks that
// close the turn. Events the player should hear of go to the message lists; events
// that ask the player open their screen and the turn carries on after the answer.
#pragma once

#include "core/world.hpp"

namespace liege {

// A countdown of a running task: 1..199 counts down, 0 is done, 200 is idle.
// Like research, a task counts down or completes, not both in one season.
bool CountdownDone(Byte& turnsLeft);

// The steps one by one, in the order of the season.
void AdvanceCalendar(GameState& state);      // the season and the turn move on
void ApplySiteBonuses(GameState& state);     // what the map sites the lord holds give
void ApplyLordRatings(World& game);          // leadership, nobility and religion; the people's praise
Long ChurchDemandFor(const GameState& state);  // the tithe the church asks
void ChurchStep(World& game);                // the tithe, then the stake
void ResearchStep(World& game);              // the research under way
void TournamentResultStep(World& game);      // the tournament held this season
void TournamentOfferStep(World& game);       // a tournament offered
void DiseaseStep(World& game);               // epidemics and the people's health
void TradeStep(World& game);                 // the trade agreed with the realm

// What the standing trade order does in one season: the amount of the sold
// good and the gold it earns, the amount of the bought good and the gold it
// costs. Goods 1 wood, 2 stone, 3 ore; another number trades nothing.
struct TradeSeason {
  Long sold = 0, earned = 0;
  Long bought = 0, paid = 0;
};
TradeSeason TradeSeasonOf(const GameState& state);
void UnrestStep(World& game);                // the people's revolt
void HardTimesStep(World& game);             // the people ask the lord for gifts

// The blacksmith's standing order: one batch a season while the wood and ore last.
void BlacksmithWork(World& game);

// The effect of the season just begun on happiness and health, and on the fields.
void SeasonStep(World& game);

// Whenever the county is shown again: no store below nothing, happiness and
// health within 0..100.
void RaiseStoresToZero(GameState& state);

// The county checks: every store and rating back in its range, the five
// warnings, and work given up while too few people are left to do it.
void CountyChecks(World& game);

}  // namespace liege
