// The people of the county: the tax screen (`TaxFrm`) and the people screen
// (`PeopleFrm`), with the figures they show.
//
// The tax rate changes at once with its up and down buttons; the people screen
// shows the population, its mood and health, what it eats each season and what
// each season does to its happiness, and lets the lord choose whether the people
// are fed meat, crops or both.
#pragma once


#include "core/world.hpp"

namespace liege {

// Gold the taxes bring in a season: Int(TaxRate x People / 200).
Long TaxIncome(const GameState& state);
// Happiness the taxes cost a season: Int(TaxRate / 4).
Long TaxBurden(const GameState& state);
// The gold a season brings while the people have food: the taxes, the
// thieves' guild's share and the leases of the fields. Without crops or
// without meat in store nothing comes in.
struct SeasonIncome {
  bool flows = false;
  Long taxes = 0, thieves = 0, leases = 0;
};
SeasonIncome IncomeOf(const GameState& state);
// What the people eat each season while fed from that store.
Long MeatRation(const GameState& state);   // Fix(People / 12)
Long CropsRation(const GameState& state);  // Fix(People / 4)

// What a season's food does to happiness and health: each store eaten cheers
// and heals, each store missing costs.
inline constexpr int kMeatEaten = 5, kMeatMissed = -9, kCropsEaten = 3, kCropsMissed = -6;

// Whether the next end of turn feeds the people from that store: its box is
// ticked and the store holds at least 1.
bool EatsMeat(const GameState& state);
bool EatsCrops(const GameState& state);
// How many more seasons a store feeds the people at `ration` a season, the
// whole ration taken each time while the store holds at least 1; 0 for an
// empty store, -1 for a ration of nothing (it lasts for ever).
Long SeasonsOfFood(Long store, Long ration);

// The people eat: meat and crops, as long as there is any. A store that is
// empty is no longer eaten until the lord ticks it again. The whole ration is
// taken even when the store holds less.
void FeedPeople(GameState& state);

// The change of happiness the next end of turn brings from feeding. A store is
// eaten while its box is ticked and it holds at least 1.
int FoodChange(const GameState& state);
// The change of happiness the people's health brings at the next end of turn:
// above 50 +5; 31..50 -5; 11..30 none; 10 and below -12.
int HealthChange(const GameState& state);

// The people's part of a season: the previous figures, the income (taxes,
// the thieves' gold and the leases, while there is food), the raw materials
// and the tax's toll on happiness.
void SettleIncome(World& world);
// Its parts, in its order after the previous figures are remembered: the gold
// of IncomeOf, the raw materials (AddMaterialIncome) and the tax's toll.
void CollectIncome(GameState& state);
void TaxToll(GameState& state);
// Births and deaths; returns how many were born and how many died.
struct BirthsDeaths {
  Long born = 0, died = 0;
};
BirthsDeaths BirthsAndDeaths(World& world);
// Content people stay and draw others; unhappy ones leave.
void PeopleMood(World& world);
// The people not bound to a field or a workplace.
void CountFreePeople(GameState& state);

// Raises or lowers the tax rate by `step`; it keeps within 0 and 100, and a
// change beyond either end does nothing.
void ChangeTaxRate(GameState& state, int step);

}  // namespace liege
