#include "economy/church.hpp"

#include "core/messages.hpp"

namespace liege {
namespace {

constexpr int kTithePaid = 64;      // 1:64
constexpr int kTitheRefused = 63;   // 1:63
constexpr int kBurnt = 66;          // 1:66
constexpr int kSpared = 65;         // 1:65

void AddTo(Integer& rating, int change) { rating = Wrap16(rating + change); }

}  // namespace

bool PayTithe(World& world) {
  GameState& s = world.state;
  if (s.Gold < s.ChurchDemand) return false;
  AddToStore(s.Gold, -static_cast<std::int64_t>(s.ChurchDemand));
  AddTo(s.Religion, 3);
  AddTo(s.Nobility, 1);
  PostMessage(world, kCountyAffairs, kTithePaid);
  return true;
}

void RefuseTithe(World& world) {
  GameState& s = world.state;
  AddTo(s.Happiness, kRefuseHappiness);
  AddTo(s.Religion, -4);
  AddTo(s.Nobility, -1);
  AddToStore(s.Crops, -300);
  AddToStore(s.Meat, -10);
  PostMessage(world, kCountyAffairs, kTitheRefused);
}

void BurnAtTheStake(World& world) {
  GameState& s = world.state;
  AddTo(s.Happiness, kBurnHappiness);
  AddTo(s.Religion, 2);
  PostMessage(world, kCountyAffairs, kBurnt);
}

void SpareFromTheStake(World& world) {
  GameState& s = world.state;
  AddTo(s.Happiness, kSpareHappiness);
  AddTo(s.Religion, -3);
  PostMessage(world, kCountyAffairs, kSpared);
}

}  // namespace liege
