// The end-turn screen: a short fade over the county before the season passes,
// and the turning icon of the main screen while the season is settled.
#pragma once

#include "screens/game.hpp"
#include "ui/form.hpp"

namespace liege {

inline constexpr const char* kEndTurnIconTimer = "EndTurnTimer";
inline constexpr const char* kEndTurnFadeTimer = "EndTurnFadeTimer";

class EndTurnFrm final : public ui::Form {
 public:
  explicit EndTurnFrm(Game& game);
  void Activate() override;
  void Unload() override;

  // The main screen takes no orders until the season has passed and the icon
  // has gone round once; the screen fades unless the screen effects are off.
  void TurnStarts();
  void TurnEnds();

 private:
  void FadeTick();
  void IconTick();

  Game& game_;
  bool fadePending_ = false;  // while the fade plays
  bool iconTurning_ = false;  // the turning icon has not yet gone round
  Byte iconFrame_ = 0;        // the icon's next frame, 0..3
  Byte fadeStep_ = 0;         // the fade's next step
};

void RegisterEndTurnScreen(Game& game);

}  // namespace liege
