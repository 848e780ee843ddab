/*
 * Works out from the game state which table entries name the two rivals in a level, what the
 * season chart draws, and a lord's figures for the leader screen. Every bar height comes from
 * Dots, which turns a value into a capped count of dots. LeaderFigures builds its result through
 * LordStanding, and gives a rival's figures only when the state records an informant at that
 * rival's court. Every function here reads the state and changes nothing.
 */
#include "rivals/realm.hpp"

#include <algorithm>

namespace liege {
namespace {

constexpr int kFirstRivalName = 19;  // 5:19..5:23
constexpr int kRivalNames = 5;
constexpr Byte kFirstLevelPair = 7;  // the level whose rivals are the first two names

// A store draws one dot per this much; happiness and health three dots a point.
constexpr Long kStorePerDot = 120;
constexpr Long kDotsPerPoint = 3;


// Divides before multiplying, so a store of 359 at 120 per dot draws 359/120 = 2 dots, while a
// rating of 7 at three dots a point draws 21; the result is capped at 100000.
int Dots(Long value, Long perDot, Long dotsPer) {
  // Nothing below the base line.
  if (value <= 0) return 0;
  return static_cast<int>(std::min<Long>(value / perDot * dotsPer, 100000));
}

}  // namespace

int RivalNameEntry(Byte level, int rival) {
  // Brings level minus 7 into 0..4 even below level 7: level 3 gives -4 % 5 = -4, plus 5 is 1, so
  // rival 1 is entry 20 and rival 2 is entry 21; level 11 gives 4, so entries 23 and then 19 after
  // the wrap.
  const int first = ((static_cast<int>(level) - kFirstLevelPair) % kRivalNames + kRivalNames) % kRivalNames;
  return kFirstRivalName + (first + (rival == 2 ? 1 : 0)) % kRivalNames;
}

std::array<bool, kRealmLamps> RealmLamps(const GameState& s) {
  return {s.TaxRate > 0,
          s.WoodWorkers > 0,
          s.StoneWorkers > 0,
          s.OreWorkers > 0,
          s.CropWorkers > 0,
          s.CattleWorkers > 0,
          s.People >= s.PrevPeople,
          s.Happiness >= s.PrevHappiness,
          s.Health >= s.PrevHealth};
}

std::array<BarPair, kRealmBars> RealmBars(const GameState& s) {
  const auto store = [](Long now, Long before) {
    return BarPair{Dots(now, kStorePerDot, 1), Dots(before, kStorePerDot, 1)};
  };
  const auto rating = [](Long now, Long before) { return BarPair{Dots(now, 1, kDotsPerPoint), Dots(before, 1, kDotsPerPoint)}; };
  return {store(s.Gold, s.PrevGold),          store(s.Wood, s.PrevWood),   store(s.Stone, s.PrevStone),
          store(s.Ore, s.PrevOre),            store(s.Crops, s.PrevCrops), store(s.Meat, s.PrevMeat),
          store(s.People, s.PrevPeople),      rating(s.Happiness, s.PrevHappiness),
          rating(s.Health, s.PrevHealth)};
}

Long LordStanding(Long leadership, Long nobility, Long diplo, Long religion) {
  return Fix(static_cast<double>(leadership + nobility + diplo + religion) / 4.0);
}

std::optional<LordFigures> LeaderFigures(const GameState& s, Byte shown) {
  const auto figures = [](Single moral, Long leadership, Long nobility, Long diplo, Long religion) {
    return LordFigures{Fix(moral), leadership, nobility, diplo, religion,
                       LordStanding(leadership, nobility, diplo, religion)};
  };
  if (shown == 2 || shown == 3) {
    // Only the informant value counts as a spy; any other value of the known field leaves the
    // rival's figures hidden.
    const bool spy = (shown == 2 ? s.Rival1Known : s.Rival2Known) == kInformant;
    if (!spy) return std::nullopt;
    const LordRecord& lord = shown == 2 ? s.Rival1 : s.Rival2;
    return figures(lord.Moral, lord.Leadership, lord.Nobility, lord.Diplo, lord.Religion);
  }
  return figures(s.Moral, s.Leadership, s.Nobility, s.Diplo, s.Religion);
}

}  // namespace liege
