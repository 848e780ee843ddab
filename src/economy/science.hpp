// Science (`ScienceFrm`): research bought level by level with gold and ore.
//
// The screen prices the next research by the level reached; the hermit's hut,
// while the lord holds it, makes it cheaper. A research takes Int(level / 3)
// seasons more after the first end of turn; only one runs at a time, and giving
// it up returns the prices shown.
#pragma once

#include "core/world.hpp"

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
// Buys the research of `level` at `price`; false, changing nothing, when the
// treasury or the ore store is short.
bool StartResearch(GameState& state, Long level, const ResearchPrice& price);
// Gives up the research under way and pays its price back; false when none runs.
bool GiveUpResearch(GameState& state, const ResearchPrice& price);

}  // namespace liege
