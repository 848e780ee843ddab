/*
 * Checks the start state that NewLevelState builds from a difficulty and a source of draws, and
 * the per-difficulty balance tables that SetDifficultyTables fills. Scripted draws from Draws let
 * each expected amount be traced by hand. A seeded Rng covers many games at once. Each check reads
 * the returned GameState or BalanceTables directly, so no other setup is needed.
 */
#include "core/new_level.hpp"

#include <gtest/gtest.h>

namespace liege {
namespace {

// Draws the given numbers in order, then zeros.
std::function<double()> Draws(std::vector<double> values) {
  // The counter lives inside the mutable lambda, so each call advances it. Once the list runs out,
  // every draw is 0.0, which puts any later range at its bottom.
  return [values = std::move(values), next = std::size_t{0}]() mutable {
    return next < values.size() ? values[next++] : 0.0;
  };
}

TEST(NewLevel, TheHardestDifficultyHalvesWithHalvesToEven) {
  // Int(R * 3000 + 1000) = 1001 starts at 500, 1003 at 502; ore is quartered.
  const GameState a = NewLevelState(3, Draws({1.5 / 3000, 0, 0, 0.25}));
  // 1001.5 floors to 1001, and halving gives 500.5, which goes to the even 500.
  EXPECT_EQ(a.Gold, 500);
  EXPECT_EQ(a.Ore, 56);  // 225 / 4 = 56.25
  // 3.5/3000 gives 1003.5, which floors to 1003; halved that is 501.5, which rounds up to the even
  // 502, so halving is not plain truncation.
  const GameState b = NewLevelState(3, Draws({3.5 / 3000}));
  EXPECT_EQ(b.Gold, 502);
}

TEST(NewLevel, RandomNumbersAreDrawnInTheOrderOfTheStartTable) {
  // Every draw picks a different place in its range, so a swapped order shows.
  const GameState s = NewLevelState(2, Draws({0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875, 0.0625, 0.9375}));
  // 1375 is 1000 + 0.125 × 3000. The first draw went to Gold, whose difficulty-2 bottom of 1000
  // matches the table below.
  EXPECT_EQ(s.Gold, 1375);
  EXPECT_EQ(s.Wood, 750);
  EXPECT_EQ(s.Stone, 287);
  EXPECT_EQ(s.Ore, 350);
  EXPECT_EQ(s.Crops, 7125);
  EXPECT_EQ(s.Meat, 325);
  EXPECT_EQ(s.People, 4625);
  EXPECT_EQ(s.Happiness, 43);
  EXPECT_EQ(s.Health, 96);
}

TEST(NewLevel, StartValuesByDifficulty) {
  struct Case {
    Byte difficulty;
    Single moral;
    Integer bows, clubs, leadership, religion;
    Long gold, people;
  };
  // With every draw at 0 the amounts are the bottoms of their ranges.
  const Case cases[] = {
      {1, 50, 200, 100, 25, 70, 2000, 2000},
      {2, 25, 145, 60, 25, 55, 1000, 2000},
      {3, 10, 10, 10, 5, 50, 500, 1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int{c.difficulty});
    // An empty list makes every draw 0.0.
    const GameState s = NewLevelState(c.difficulty, Draws({}));
    EXPECT_EQ(s.Moral, c.moral);
    EXPECT_EQ(s.Bows, c.bows);
    EXPECT_EQ(s.Clubs, c.clubs);
    EXPECT_EQ(s.Leadership, c.leadership);
    EXPECT_EQ(s.Religion, c.religion);
    EXPECT_EQ(s.Gold, c.gold);
    EXPECT_EQ(s.People, c.people);
    // Free people, last turn's gold and last turn's health start equal to their current values,
    // whatever the difficulty.
    EXPECT_EQ(s.FreePeople, s.People);
    EXPECT_EQ(s.PrevGold, s.Gold);
    EXPECT_EQ(s.PrevHealth, s.Health);
    // The army and rival values are expected to be the same on every difficulty.
    EXPECT_EQ(s.ArmySize[0], 141);
    EXPECT_EQ(s.ArmySoldiers[0].Total(), 141);
    EXPECT_TRUE(s.Rival1.Alive);
    EXPECT_EQ(s.Rival1.Gold, 5000);
    EXPECT_FALSE(s.Rival2.Alive);
  }
}

TEST(NewLevel, EveryRawAmountIsEvenOnTheEasiestDifficulty) {
  Rng rng(2026);
  for (int game = 0; game < 200; ++game) {
    const GameState s = NewLevelState(1, rng);
    // ASSERT stops the test at the first odd amount, so a failure names the earliest odd amount of
    // the failing game.
    for (Long amount : {s.Gold, s.Wood, s.Stone, s.Ore, s.Crops, s.Meat}) ASSERT_EQ(amount % 2, 0);
  }
}

TEST(DifficultyTables, YieldsByDifficultyAndFixedTables) {
  const std::array<std::array<Integer, 6>, 3> yields{{
      {255, 200, 310, 550, 120, 60}, {155, 120, 210, 450, 75, 80}, {100, 100, 180, 400, 55, 95}}};
  // Difficulties run 1 to 3, so the yields row is d - 1.
  for (Byte d = 1; d <= 3; ++d) {
    BalanceTables t;
    SetDifficultyTables(t, d);
    const auto& y = yields[static_cast<std::size_t>(d - 1)];
    // The first entry of each pair follows the difficulty; the second stays fixed across all
    // three.
    EXPECT_EQ(t.WoodInfo, (std::array<Integer, 2>{y[0], 260}));
    EXPECT_EQ(t.StoneInfo, (std::array<Integer, 2>{y[1], 300}));
    EXPECT_EQ(t.OreInfo, (std::array<Integer, 2>{y[2], 185}));
    EXPECT_EQ(t.CropsInfo, (std::array<Integer, 2>{y[3], 100}));
    EXPECT_EQ(t.CattleInfo, (std::array<Integer, 2>{y[4], 45}));
    EXPECT_EQ(t.TradeMinDiplo, y[5]);
    EXPECT_EQ(t.WeaponInfo[5], (std::array<Integer, 3>{20, 0, 500}));          // sword
    EXPECT_EQ(t.BuildingInfo[9], (std::array<Integer, 4>{16, 20000, 7000, 9000}));  // castle
    EXPECT_EQ(t.AssassinCost, 4150);
  }
}

}  // namespace
}  // namespace liege
