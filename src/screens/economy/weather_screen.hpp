// The weather screen (`WeatherFrm`): the season, the one before it and what
// its weather does to the people.
#pragma once

#include "economy/weather.hpp"
#include "screens/game.hpp"
#include "ui/form.hpp"

namespace liege {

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
