// The loading screen, `LoadingFrm`: shown while the level starts. Its load
// checks the screen, sets up sound and reads the settings and texts; its timer
// then builds the new county, makes the first save and closes it.
#pragma once

#include "screens/game.hpp"
#include "core/startup.hpp"
#include "ui/form.hpp"

namespace liege {

class LoadingFrm final : public ui::Form {
 public:
  explicit LoadingFrm(Game& game);

  void Load() override;
  // The loading timer: the new level.
  void LoadingTimerTick();

  const StartupReport& Report() const { return report_; }

 private:
  void Widen(int percent);

  Game& game_;
  StartupReport report_;
};

void RegisterLoadingScreen(Game& game);

// Starts the level behind the loading screen and returns what start-up reported.
StartupReport StartWithLoadingScreen(Game& game);

}  // namespace liege
