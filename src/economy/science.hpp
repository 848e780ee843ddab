// Science (`ScienceFrm`): research bought level by level with gold and ore.
//
// The screen prices the next research by the level reached; the hermit's hut,
// while the lord holds it, makes it cheaper. A research takes Int(level / 3)
// seasons more after the first end of turn; only one runs at a time, and giving
// it up returns the prices shown.
#pragma once

#include "core/game.hpp"
#include "ui/form.hpp"

namespace liege {

struct ResearchPrice {
  Long gold = 0, ore = 0;
  bool operator==(const ResearchPrice&) const = default;
};

// The price of the research priced by level `level`: 300 gold and 70 ore a level;
// with the hut 300N - Fix(6000N / 100) gold and 70N - Fix(2450N / 100) ore.
ResearchPrice PriceOfResearch(Long level, bool holdsHut);
// What the screen shows the research brings, by level: people, crops, meat.
struct ResearchReward {
  Long people = 0, crops = 0, meat = 0;
};
ResearchReward RewardShown(Long level);
// A research is under way while its countdown is below 200.
bool ResearchRunning(const GameState& state);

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
