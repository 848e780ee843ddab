// The body of a season: every rule of the turn that is not plain income, in a
// fixed order; then the season's own effect and the county checks that close
// the turn. Events the player should hear of go to the message lists; events
// that ask the player open their screen and the turn carries on after the answer.
#pragma once

#include "core/world.hpp"

namespace liege {

// The special units' steps belong to the war area, which stands above the
// county's rules: the end of turn hands them in, and the upkeep runs each at
// its place in the season.
struct SpecialUnitSteps {
  void (&guards)(World&);     // the guards in training, after the research
  void (&scouts)(World&);     // the scout's mission, after the disease
  void (&assassins)(World&);  // the assassin's mission, before the trade
};

// The upkeep's steps, in the order of the season.
void RunUpkeep(World& game, const SpecialUnitSteps& units);

// A countdown of a running task: 1..199 counts down, 0 is done, 200 is idle.
// Like research, a task counts down or completes, not both in one season.
bool CountdownDone(Byte& turnsLeft);

// The steps one by one, for the end of turn and for tests.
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
void UnrestStep(World& game);                // the people's revolt
void HardTimesStep(World& game);             // the people ask the lord for gifts

// The blacksmith's standing order: one batch a season while the wood and ore last.
void BlacksmithWork(World& game);

// The effect of the season just begun on happiness and health, and on the fields.
void SeasonStep(World& game);

// The county checks: every store and rating back in its range, the five
// warnings, and work given up while too few people are left to do it.
void CountyChecks(World& game);

}  // namespace liege
