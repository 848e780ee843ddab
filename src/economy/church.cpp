/*
 * Builds what each tithe or stake answer changes, then applies it to the state and posts the
 * answer's message to the county's affairs. TitheAnswer and StakeAnswer only compute. Apply
 * changes a store only when its amount is non-zero, and adds the three rating changes every time.
 */
#include "economy/church.hpp"

#include "core/messages.hpp"

namespace liege {
namespace {

constexpr int kTithePaid = 64;      // 1:64
constexpr int kTitheRefused = 63;   // 1:63
constexpr int kBurnt = 66;          // 1:66
constexpr int kSpared = 65;         // 1:65

void AddTo(Integer& rating, int change) { rating = Wrap16(rating + change); }

// Only what the answer changes is touched: a store it leaves alone stays as it is.
void Apply(GameState& s, const ChurchAnswer& a) {
  if (a.gold != 0) AddToStore(s.Gold, a.gold);
  if (a.crops != 0) AddToStore(s.Crops, a.crops);
  if (a.meat != 0) AddToStore(s.Meat, a.meat);
  AddTo(s.Happiness, a.happiness);
  AddTo(s.Religion, a.religion);
  AddTo(s.Nobility, a.nobility);
}

}  // namespace

ChurchAnswer TitheAnswer(const GameState& s, bool pay) {
  ChurchAnswer a;
  if (pay) {
    // Paying costs exactly the current ChurchDemand: a demand of 200 gives gold -200, religion +3
    // and nobility +1.
    a.gold = -static_cast<std::int64_t>(s.ChurchDemand);
    a.religion = 3;
    a.nobility = 1;
  } else {
    // Refused, the church takes its due from the stores instead.
    a.happiness = kRefuseHappiness;
    a.religion = -4;
    a.nobility = -1;
    a.crops = -300;
    a.meat = -10;
  }
  return a;
}

ChurchAnswer StakeAnswer(bool burn) {
  ChurchAnswer a;
  // Burning costs 22 happiness and gains 2 religion; sparing gives 12 happiness and costs 3
  // religion.
  a.happiness = burn ? kBurnHappiness : kSpareHappiness;
  a.religion = burn ? 2 : -3;
  return a;
}

bool PayTithe(World& world) {
  GameState& s = world.state;
  // Checked before Apply, so a short treasury leaves every store and rating untouched and posts no
  // message.
  if (s.Gold < s.ChurchDemand) return false;
  Apply(s, TitheAnswer(s, true));
  PostMessage(world, kCountyAffairs, kTithePaid);
  return true;
}

void RefuseTithe(World& world) {
  Apply(world.state, TitheAnswer(world.state, false));
  PostMessage(world, kCountyAffairs, kTitheRefused);
}

void BurnAtTheStake(World& world) {
  Apply(world.state, StakeAnswer(true));
  PostMessage(world, kCountyAffairs, kBurnt);
}

void SpareFromTheStake(World& world) {
  Apply(world.state, StakeAnswer(false));
  PostMessage(world, kCountyAffairs, kSpared);
}

}  // namespace liege
