#include "economy/cutters.hpp"

namespace liege {

Workplace WorkplaceOf(GameState& s, const BalanceTables& t, Material material) {
  switch (material) {
    case Material::Wood: return {s.WoodWorkers, s.WoodCutters, s.WoodSlot, s.Wood, s.WoodBonus, t.WoodInfo};
    case Material::Stone: return {s.StoneWorkers, s.StoneCutters, s.StoneSlot, s.Stone, s.StoneBonus, t.StoneInfo};
    case Material::Ore: break;
  }
  return {s.OreWorkers, s.OreCutters, s.OreSlot, s.Ore, s.OreBonus, t.OreInfo};
}

SlotAnswer ClickSlot(GameState& s, const BalanceTables& t, Material material, int slot) {
  if (slot < 1 || slot > kCutterSlots) return SlotAnswer::NoSuchSlot;
  Workplace w = WorkplaceOf(s, t, material);
  Byte& taken = w.slots[static_cast<std::size_t>(slot - 1)];
  const Integer crew = w.info[1];
  if (taken == 0) {
    if (s.FreePeople < crew) return SlotAnswer::ShortOfPeople;
    w.workers = Wrap16(w.workers + crew);
    w.cutters = Wrap16(w.cutters + 1);
    AddToStore(s.FreePeople, -crew);
    taken = 1;
    return SlotAnswer::Taken;
  }
  // Sending a crew home never fails, even when it lifts the free people above
  // the county's people for the moment; the end of turn counts them again.
  w.workers = Wrap16(w.workers - crew);
  w.cutters = Wrap16(w.cutters - 1);
  AddToStore(s.FreePeople, crew);
  taken = 0;
  return SlotAnswer::Freed;
}

void AddMaterialIncome(GameState& s, const BalanceTables& t) {
  for (Material material : kMaterials) {
    Workplace w = WorkplaceOf(s, t, material);
    AddToStore(w.store, MaterialIncome(s, t, material));
  }
}

Long MaterialIncome(const GameState& s, const BalanceTables& t, Material material) {
  // The workplace is only read here.
  const Workplace w = WorkplaceOf(const_cast<GameState&>(s), t, material);
  return w.bonus + Wrap16(w.info[0] * w.cutters);
}

}  // namespace liege
