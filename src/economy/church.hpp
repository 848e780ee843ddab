// The church (`ReligionFrm`): the bishop's tithe and the burning at the stake.
//
// The end of turn sets `session.ReligionQuestion` (1 the tithe, 2 the stake) and
// opens the screen; the lord must answer. Each answer changes his standing with
// the church and his people, posts a message to the county's affairs and closes
// the screen, except a tithe the treasury cannot pay, which is refused with a
// hint and changes nothing. An answered question is done with: the screen opened
// again (the L key) asks nothing and only closes.
#pragma once

#include "core/game.hpp"
#include "ui/form.hpp"

namespace liege {

inline constexpr Byte kTitheQuestion = 1;
inline constexpr Byte kStakeQuestion = 2;

class ReligionFrm final : public ui::Form {
 public:
  explicit ReligionFrm(Game& game);
  void Load() override;
  void Activate() override;
  // However the screen closes, its question is over: one left unanswered has no
  // effect and is not asked again.
  void Unload() override;

 private:
  void PayTithe();
  void RefuseTithe();
  void Burn();
  void Spare();
  // Shows the answer's figure, posts its message and closes.
  void Answered(int figure, int message);

  Game& game_;
};

void RegisterChurchScreens(Game& game);

}  // namespace liege
