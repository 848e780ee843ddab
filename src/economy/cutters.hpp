// The woodcutters, the stone quarry and the ore mine: three workplaces of five
// work slots each. An occupied slot binds a crew of free people and adds one
// cutter; every cutter brings in a fixed amount each season, set by the
// difficulty.
#pragma once

#include <array>

#include "core/world.hpp"

namespace liege {

enum class Material { Wood, Stone, Ore };
inline constexpr std::array<Material, 3> kMaterials{Material::Wood, Material::Stone, Material::Ore};

// The fields of one workplace in the game state, and its balance table
// (element 0 the yield of a cutter, element 1 the crew of a slot).
struct Workplace {
  Integer& workers;
  Integer& cutters;
  std::array<Byte, kCutterSlots>& slots;
  Long& store;
  Byte& bonus;
  const std::array<Integer, 2>& info;
};
Workplace WorkplaceOf(GameState& state, const BalanceTables& tables, Material material);

enum class SlotAnswer { Taken, Freed, ShortOfPeople, NoSuchSlot };
// A click on work slot 1..5: a free slot takes a crew when enough people are
// free; an occupied slot sends its crew home, always.
SlotAnswer ClickSlot(GameState& state, const BalanceTables& tables, Material material, int slot);

// The season's raw materials: each workplace's bonus and its cutters' yield.
// The yield is a 16-bit product, as the county has always counted it.
void AddMaterialIncome(GameState& state, const BalanceTables& tables);
// What one workplace brings in a season.
Long MaterialIncome(const GameState& state, const BalanceTables& tables, Material material);

}  // namespace liege
