// The people of the county: the tax screen (`TaxFrm`) and the people screen
// (`PeopleFrm`), with the figures they show.
//
// The tax rate changes at once with its up and down buttons; the people screen
// shows the population, its mood and health, what it eats each season and what
// each season does to its happiness, and lets the lord choose whether the people
// are fed meat, crops or both.
#pragma once

#include <string>

#include "core/game.hpp"
#include "ui/form.hpp"

namespace liege {

// A change of happiness as the screens write it: "+5", "- 10", or "0".
std::string ChangeFigure(long long change);

// Gold the taxes bring in a season: Int(TaxRate x People / 200).
Long TaxIncome(const GameState& state);
// Happiness the taxes cost a season: Int(TaxRate / 4).
Long TaxBurden(const GameState& state);
// What the people eat each season while fed from that store.
Long MeatRation(const GameState& state);   // Fix(People / 12)
Long CropsRation(const GameState& state);  // Fix(People / 4)

// The change of happiness the next end of turn brings from feeding: meat eaten
// +5, not eaten -9; crops eaten +3, not eaten -6. A store is eaten while its box
// is ticked and it holds at least 1.
int FoodChange(const GameState& state);
// The change of happiness the people's health brings at the next end of turn:
// above 50 +5; 31..50 -5; 11..30 none; 10 and below -12.
int HealthChange(const GameState& state);

class TaxFrm final : public ui::Form {
 public:
  explicit TaxFrm(Game& game);
  void Load() override;
  void Activate() override;

 private:
  void Change(int step);
  void ShowRate();
  void Ok();

  Game& game_;
};

class PeopleFrm final : public ui::Form {
 public:
  explicit PeopleFrm(Game& game);
  void Load() override;
  void Activate() override;

 private:
  void Feed(bool meat, bool on);
  void ShowFood();
  void Ok();

  Game& game_;
};

void RegisterPeopleScreens(Game& game);

}  // namespace liege
