#include "economy/blacksmith.hpp"

#include <string>


namespace liege {
namespace {

const std::array<SmithItem, kSmithItems> kItems{{
    {"BowBtn", "BowLbl", "smith.bow", 49, {61}},
    {"ClubBtn", "ClubLbl", "smith.club", 50, {62}},
    {"SwordBtn", "SwordLbl", "smith.sword", 51, {63, 66, 70}},
    {"HelebardBtn", "HelebardLbl", "smith.helebard", 52, {64}},
    {"TwoHandBtn", "TwoHandLbl", "smith.twohand", 53, {65, 69}},
    {"MaceBtn", "MaceLbl", "smith.mace", 54, {67}},
    {"PikeBtn", "PikeLbl", "smith.pike", 55, {68}},
    {"CrossBtn", "CrossLbl", "smith.cross", 56, {60}},
    {"ChainMailBtn", "ChainMailLbl", "smith.chainmail", 57, {64, 65, 66}},
    {"PlateBtn", "PlateLbl", "smith.plate", 58, {63, 67, 68, 69, 70}},
    {"ShieldBtn", "ShieldLbl", "smith.shield", 59, {63, 67, 68}},
}};

}  // namespace

const SmithItem& SmithItemInfo(int item) { return kItems.at(static_cast<std::size_t>(item - 1)); }

int WeaponTableOf(int item) { return item == 1 ? 0 : item + 2; }


Batch BatchOf(const Session& session, int item) {
  const auto& table = session.Tables.WeaponInfo.at(static_cast<std::size_t>(WeaponTableOf(item)));
  return {table[0], table[1], table[2]};
}

bool EnoughForBatch(const GameState& state, const Batch& batch) {
  return (batch.wood == 0 || state.Wood >= batch.wood) && (batch.ore == 0 || state.Ore >= batch.ore);
}

bool PlaceOrder(GameState& s, const Session& session, int item) {
  if (EnoughForBatch(s, BatchOf(session, item))) {
    s.ProducingItem = Wrap8(item);
    return true;
  }
  s.ProducingItem = 0;
  return false;
}

void CancelOrder(GameState& s) { s.ProducingItem = 0; }

}  // namespace liege
