// The church (`ReligionFrm`): the question the end of turn opens it for, and
// the lord's answer.
#pragma once

#include "economy/church.hpp"
#include "screens/game.hpp"
#include "ui/form.hpp"

namespace liege {

class ReligionFrm final : public ui::Form {
 public:
  explicit ReligionFrm(Game& game);
  void Load() override;
  void Activate() override;
  // However the screen closes, its question is over: one left unanswered has no
  // effect and is not asked again.
  void Unload() override;
  // The question the end of turn opens the screen for: the tithe or the
  // stake; 0 (the L key) asks nothing.
  void OpenedFor(int question) override;

 private:
  void PayTithe();
  void RefuseTithe();
  void Burn();
  void Spare();
  // Shows the answer's figure and closes.
  void Answered(int figure);

  Game& game_;
  Byte question_ = 0;
};

void RegisterChurchScreens(Game& game);

}  // namespace liege
