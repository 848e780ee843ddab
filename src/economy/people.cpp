#include "economy/people.hpp"

#include "economy/cutters.hpp"

#include <array>


namespace liege {

constexpr int kHighestTaxRate = 100;

Long TaxIncome(const GameState& state) { return Int(static_cast<double>(state.TaxRate) * state.People / 200.0); }
Long TaxBurden(const GameState& state) { return Int(state.TaxRate / 4.0); }
Long MeatRation(const GameState& state) { return Fix(state.People / 12.0); }
Long CropsRation(const GameState& state) { return Fix(state.People / 4.0); }

namespace {

// Feeding shows on happiness and health alike.
void AddMood(GameState& s, int change) {
  s.Happiness = Wrap16(s.Happiness + change);
  s.Health = Wrap16(s.Health + change);
}

}  // namespace

void FeedPeople(GameState& s) {
  if (s.Meat < 1) s.EatMeat = false;
  if (s.Crops < 1) s.EatCrops = false;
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
  const bool meat = state.EatMeat && state.Meat >= 1;
  const bool crops = state.EatCrops && state.Crops >= 1;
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
  // Taxes, the thieves' gold and the leases come in only while the people have food.
  if (s.Crops >= 1 && s.Meat >= 1)
    s.Gold = CLng(static_cast<double>(TaxIncome(s)) + s.Gold + s.GoldBonus + s.LeasedFields * 30);
  // The raw materials come in always.
  AddMaterialIncome(s, world.session.Tables);
  // Every ten percent of tax costs two and a half points of happiness.
  s.Happiness = CInt(s.Happiness - static_cast<double>(TaxBurden(s)));
}

void BirthsAndDeaths(World& world) {
  GameState& s = world.state;
  world.rng.ReseedFromClock();
  // A small county about holds its own; a large one loses more than are born.
  if (s.People < 5000) {
    AddToStore(s.People, Int(world.rng.Next() * 30 + 230));
    AddToStore(s.People, -Int(world.rng.Next() * 30 + 230));
  } else {
    AddToStore(s.People, Int(world.rng.Next() * 5 + 20));
    AddToStore(s.People, -Int(world.rng.Next() * 150 + 300));
  }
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
