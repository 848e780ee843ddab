/*
 * Prices, buys and gives up research: prices grow with the level, the hut takes a share off, and
 * ScienceTurnsLeft counts down while a research runs.
 */
#include "economy/science.hpp"


namespace liege {

ResearchPrice PriceOfResearch(Long level, bool holdsHut) {
  const double n = level;
  ResearchPrice price{CLng(300 * n), CLng(70 * n)};
  if (holdsHut) {
    // Example, level 3 with the hut: gold 900 - Fix(180) = 720, ore 210 - Fix(73.5) = 137.
    price.gold -= Fix(6000 * n / 100);
    price.ore -= Fix(2450 * n / 100);
  }
  return price;
}

ResearchReward RewardShown(Long level) { return {75 * level, 250 * level, 13 * level}; }

bool ResearchRunning(const GameState& state) { return state.ScienceTurnsLeft < kNone; }

bool StartResearch(GameState& s, Long level, const ResearchPrice& price) {
  if (s.Gold < price.gold || s.Ore < price.ore) return false;
  // The higher the level, the longer the scholars take.
  s.ScienceTurnsLeft = Wrap8(Int(level / 3.0));
  AddToStore(s.Gold, -static_cast<std::int64_t>(price.gold));
  AddToStore(s.Ore, -static_cast<std::int64_t>(price.ore));
  return true;
}

bool GiveUpResearch(GameState& s, const ResearchPrice& price) {
  if (!ResearchRunning(s)) return false;
  s.ScienceTurnsLeft = kNone;
  AddToStore(s.Gold, price.gold);
  AddToStore(s.Ore, price.ore);
  return true;
}

}  // namespace liege
