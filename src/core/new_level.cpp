#include "core/new_level.hpp"

namespace liege {
namespace {

// The slots of the army-record order that the start army uses.
constexpr int kArchers = 1, kMacemen = 2, kSwordsmen = 3;

// Weapon and armour stores, rated by difficulty 1, 2, 3.
struct StoreStart {
  Integer Bows, Clubs, Swords, Crosses, Plates, Shields;
};
constexpr std::array<StoreStart, 3> kStoreStart{{
    {200, 100, 50, 2, 50, 60},
    {145, 60, 42, 1, 12, 40},
    {10, 10, 10, 1, 10, 10},
}};

struct RatingStart {
  Integer Leadership, Nobility, Diplo, Religion;
  Single Moral;
};
constexpr std::array<RatingStart, 3> kRatingStart{{
    {25, 1, 50, 70, 50.0f},
    {25, 1, 50, 55, 25.0f},
    {5, 1, 25, 50, 10.0f},
}};

std::size_t DifficultyIndex(Byte difficulty) {
  return difficulty >= 1 && difficulty <= 3 ? static_cast<std::size_t>(difficulty - 1) : 1;
}

// One raw start amount: doubled on the easiest difficulty, the plain draw on the
// middle one, and on the hardest divided by `hardDivisor` (halves to even) or,
// for the crops, kept.
Long StartAmount(std::size_t difficulty, double draw, double span, double base, int hardDivisor) {
  const Long amount = Int(draw * span + base);
  switch (difficulty) {
    case 0: return 2 * amount;
    case 1: return amount;
    default: return hardDivisor == 1 ? amount : CLng(static_cast<double>(amount) / hardDivisor);
  }
}

}  // namespace

GameState NewLevelState(Byte difficulty, const std::function<double()>& draw) {
  const std::size_t d = DifficultyIndex(difficulty);
  GameState s;  // every field without a rule of its own starts at its declared value

  s.Gold = StartAmount(d, draw(), 3000, 1000, 2);
  s.Wood = StartAmount(d, draw(), 1000, 500, 2);
  s.Stone = StartAmount(d, draw(), 500, 100, 2);
  s.Ore = StartAmount(d, draw(), 500, 100, 4);
  s.Crops = StartAmount(d, draw(), 5000, 4000, 1);
  s.Meat = StartAmount(d, draw(), 300, 100, 2);
  // The people are not doubled on the easiest difficulty, only halved on the hardest.
  const Long people = Int(draw() * 3000 + 2000);
  s.People = d == 2 ? CLng(static_cast<double>(people) / 2) : people;
  s.Happiness = Wrap16(Int(draw() * 60 + 40));
  s.Health = Wrap16(Int(draw() * 60 + 40));

  const RatingStart& r = kRatingStart[d];
  s.Moral = r.Moral;
  s.Leadership = r.Leadership;
  s.Nobility = r.Nobility;
  s.Diplo = r.Diplo;
  s.Religion = r.Religion;

  const StoreStart& w = kStoreStart[d];
  s.Bows = w.Bows;
  s.Clubs = w.Clubs;
  s.Swords = w.Swords;
  s.Crosses = w.Crosses;
  s.Plates = w.Plates;
  s.Shields = w.Shields;

  RememberPrevious(s);
  s.FreePeople = s.People;

  // The lord's first army of 141 men waits at the muster point: a company of
  // archers, one of macemen and a few swordsmen, equipped before the level begins.
  ArmySoldierCounts& first = s.ArmySoldiers[0];
  first.SetCount(kArchers, 60);
  first.SetCount(kMacemen, 50);
  first.SetCount(kSwordsmen, 31);
  s.ArmySize[0] = Wrap16(first.Total());

  // Rival 1 holds the county to the east from a fort built before the level
  // begins; rival 2 takes no part in this level.
  LordRecord& lord = s.Rival1;
  lord.Alive = true;
  lord.Gold = 5000;
  lord.Tax = 10;
  lord.Moral = 40.0f;
  lord.Happiness = 60;
  lord.People = 3000;
  lord.Leadership = 30;
  lord.Nobility = 20;
  lord.Diplo = 40;
  lord.Religion = 50;
  lord.CastleStage = 3;
  lord.Seat = {true, true, true, false, false};

  // The armies on the map that the player may fight: two outlaw bands on the
  // roads, the guards of the cave and the garrison of the ruins. Arrays are the
  // army-record order; index 1 is the archers, 2 the macemen, 3 the swordsmen.
  ForeignArmyTable& t = s.OutlawArmies;
  auto put = [&t](int entry, std::array<Integer, 11> soldiers) {
    for (std::size_t k = 0; k < soldiers.size(); ++k) t.Soldiers[k][static_cast<std::size_t>(entry)] = soldiers[k];
  };
  put(1, {60, 90, 20, 0, 0, 0, 0, 0, 0, 0, 0});
  put(2, {80, 60, 40, 20, 0, 0, 0, 0, 0, 0, 0});
  put(3, {50, 100, 60, 0, 30, 0, 0, 0, 0, 0, 0});
  put(4, {120, 150, 100, 60, 40, 0, 0, 0, 0, 0, 0});
  put(5, {200, 220, 160, 100, 80, 60, 0, 0, 0, 0, 40});
  return s;
}

void SetDifficultyTables(BalanceTables& t, Byte difficulty) {
  const std::size_t d = DifficultyIndex(difficulty);
  constexpr std::array<Integer, 3> wood{255, 155, 100}, stone{200, 120, 100}, ore{310, 210, 180},
      crops{550, 450, 400}, cattle{120, 75, 55};
  t.WoodInfo = {wood[d], 260};
  t.StoneInfo = {stone[d], 300};
  t.OreInfo = {ore[d], 185};
  t.CropsInfo = {crops[d], 100};
  t.CattleInfo = {cattle[d], 45};

  // Bow, three tables no item uses, club, sword, halberd, two-handed sword,
  // mace, pike, cross, chain mail, plate, shield: batch, wood, ore.
  t.WeaponInfo = {{
      {30, 500, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
      {40, 300, 200}, {20, 0, 500}, {30, 600, 300}, {30, 0, 700}, {10, 300, 800},
      {20, 1000, 50}, {1, 0, 100}, {40, 0, 700}, {35, 0, 1000}, {40, 400, 100},
  }};

  // Blacksmith .. castle: seasons, gold, wood, stone.
  t.BuildingInfo = {{
      {2, 5000, 800, 200}, {2, 5000, 800, 1000}, {1, 6000, 1500, 200}, {2, 5000, 1000, 750},
      {1, 3000, 800, 500}, {3, 5000, 5000, 500}, {5, 7000, 8000, 1000}, {8, 10000, 4000, 6000},
      {12, 12000, 11000, 18000}, {16, 20000, 7000, 9000},
  }};

  t.GuardCost = 700;
  t.ScoutCost = 2600;
  t.AssassinCost = 4150;
  constexpr std::array<Byte, 3> tradeMinDiplo{60, 80, 95};
  t.TradeMinDiplo = tradeMinDiplo[d];
}

Integer ScienceBatchStep(int table) {
  switch (table) {
    case 0: case 4: case 5: case 6: case 11: case 13: return 2;  // bow, club, sword, halberd, chain mail, shield
    case 7: case 8: case 9: case 12: return 1;                   // two-handed sword, mace, pike, plate
    default: return 0;                                           // the cross and the unused tables
  }
}

}  // namespace liege
