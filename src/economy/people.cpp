#include "economy/people.hpp"

#include "economy/cutters.hpp"

#include <array>


namespace liege {

constexpr int kHighestTaxRate = 100;

Long TaxIncome(const GameState& state) { return Int(static_cast<double>(state.TaxRate) * state.People / 200.0); }
Long TaxBurden(const GameState& state) { return Int(state.TaxRate / 4.0); }
Long MeatRation(const GameState& state) { return Fix(state.People / 12.0); }
Long CropsRation(const GameState& state) { return Fix(state.People / 4.0); }

SeasonIncome IncomeOf(const GameState& s) {
  SeasonIncome income;
  // Taxes, the thieves' gold and the leases come in only while the people have food.
  income.flows = s.Crops >= 1 && s.Meat >= 1;
  if (!income.flows) return income;
  income.taxes = TaxIncome(s);
  income.thieves = s.GoldBonus;
  income.leases = static_cast<Long>(s.LeasedFields) * 30;
  return income;
}

bool EatsMeat(const GameState& s) { return s.EatMeat && s.Meat >= 1; }
bool EatsCrops(const GameState& s) { return s.EatCrops && s.Crops >= 1; }

Long SeasonsOfFood(Long store, Long ration) {
  if (store < 1) return 0;
  if (ration <= 0) return -1;
  return (store - 1) / ration + 1;
}

namespace {

// Feeding shows on happiness and health alike.
void AddMood(GameState& s, int change) {
  s.Happiness = Wrap16(s.Happiness + change);
  s.Health = Wrap16(s.Health + change);
}

}  // namespace

void FeedPeople(GameState& s) {
  // A store that is empty is no longer eaten until the lord ticks it again.
  s.EatMeat = EatsMeat(s);
  s.EatCrops = EatsCrops(s);
  if (s.EatMeat) {
    s.Meat = CLng(s.Meat - MeatRation(s));
    AddMood(s, kMeatEaten);
  } else {
    AddMood(s, kMeatMissed);
  }
  if (s.EatCrops) {
    s.Crops = CLng(s.Crops - CropsRation(s));
    AddMood(s, kCropsEaten);
  } else {
    AddMood(s, kCropsMissed);
  }
}

int FoodChange(const GameState& state) {
  // The end of turn stops feeding from a store that is empty before it feeds.
  const bool meat = EatsMeat(state);
  const bool crops = EatsCrops(state);
  return (meat ? kMeatEaten : kMeatMissed) + (crops ? kCropsEaten : kCropsMissed);
}

int HealthChange(const GameState& state) {
  const Integer health = state.Health;
  if (health > 50) return 5;
  if (health >= 31) return -5;
  if (health >= 11) return 0;
  return -12;
}

void SettleIncome(World& world) {
  GameState& s = world.state;
  // The figures the realm overview compares with.
  RememberPrevious(s);
  CollectIncome(s);
  // The raw materials come in always.
  AddMaterialIncome(s, world.session.Tables);
  TaxToll(s);
}

void CollectIncome(GameState& s) {
  const SeasonIncome income = IncomeOf(s);
  if (income.flows)
    s.Gold = CLng(static_cast<double>(income.taxes) + s.Gold + income.thieves + income.leases);
}

void TaxToll(GameState& s) {
  // Every ten percent of tax costs two and a half points of happiness.
  s.Happiness = CInt(s.Happiness - static_cast<double>(TaxBurden(s)));
}

BirthsDeaths BirthsAndDeaths(World& world) {
  GameState& s = world.state;
  world.rng.ReseedFromClock();
  // A small county about holds its own; a large one loses more than are born.
  const bool small = s.People < 5000;
  const Long start = s.People;
  AddToStore(s.People, small ? Int(world.rng.Next() * 30 + 230) : Int(world.rng.Next() * 5 + 20));
  const Long afterBirths = s.People;
  AddToStore(s.People, small ? -Int(world.rng.Next() * 30 + 230) : -Int(world.rng.Next() * 150 + 300));
  return {afterBirths - start, afterBirths - s.People};
}

void PeopleMood(World& world) {
  GameState& s = world.state;
  // Content people stay and draw others; unhappy ones leave.
  if (s.Happiness < 25) AddToStore(s.People, -Int(world.rng.Next() * 30 + 60));
  else if (s.Happiness < 50) AddToStore(s.People, -Int(world.rng.Next() * 20 + 50));
  else if (s.Happiness < 75) AddToStore(s.People, Int(world.rng.Next() * 20 + 50));
  else AddToStore(s.People, Int(world.rng.Next() * 30 + 60));
}

void CountFreePeople(GameState& s) {
  s.FreePeople = SaturatingAdd(s.People, -Wrap16(s.OreWorkers + s.StoneWorkers + s.WoodWorkers + s.CattleWorkers + s.CropWorkers));
}

void ChangeTaxRate(GameState& s, int step) {
  if (step > 0 && s.TaxRate < kHighestTaxRate) s.TaxRate = Wrap8(s.TaxRate + step);
  else if (step < 0 && s.TaxRate > 0) s.TaxRate = Wrap8(s.TaxRate + step);
}

}  // namespace liege
