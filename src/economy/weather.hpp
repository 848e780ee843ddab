// The weather (`WeatherFrm`): the season, the one before it, and what the
// season's weather will do to the people's happiness and health at the turn.
#pragma once

#include "core/game.hpp"
#include "ui/form.hpp"

namespace liege {

// What season 1..4 (autumn, winter, spring, summer) does to happiness and health
// when it ends; 0 for any other value.
int SeasonChange(Byte season);

class WeatherFrm final : public ui::Form {
 public:
  explicit WeatherFrm(Game& game);
  void Load() override;
  void Activate() override;

 private:
  Game& game_;
};

void RegisterWeatherScreens(Game& game);

}  // namespace liege
