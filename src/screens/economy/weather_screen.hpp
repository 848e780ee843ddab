// The screens of weather.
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
