// The science screen (`ScienceFrm`): the research on offer, its price, and
// giving up the research under way.
#pragma once

#include "economy/science.hpp"
#include "screens/game.hpp"
#include "ui/form.hpp"

namespace liege {

class ScienceFrm final : public ui::Form {
 public:
  explicit ScienceFrm(Game& game);
  void Load() override;
  void Activate() override;

  // The level the research on offer is priced by (the level reached when the
  // screen opened).
  Long ScienceNextLevel() const { return nextLevel_; }

 private:
  ResearchPrice ShownPrice() const;
  void Ok();
  void GiveUp();
  void ShowStatus();

  Game& game_;
  Long nextLevel_ = 1;
};

void RegisterScienceScreens(Game& game);

}  // namespace liege
