// The battle files both programs share: packed byte for byte, and refused
// whole when they cannot hold a battle.
#include "core/battle_files.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace liege {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A won battle whose first block carries 14 counts and whose second, with unit set 1 and no counts
// given, packs as the reduced eleven, so both block lengths get exercised.
BattleResult TwoArmies() {
  BattleResult r;
  r.won = true;
  r.ownDead = 12;
  r.enemyDead = 300;
  r.armies = {BattleResultBlock{0, {5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7}}, BattleResultBlock{1, {}}};
  return r;
}

TEST(BattleFiles, AReducedArmyCarriesElevenCountsInBothFiles) {
  BattleSetup setup;
  setup.mapName = "m";
  // Only the unit set tells the blocks apart: 0 keeps all 14 counts (28 bytes), 1 keeps eleven (22
  // bytes).
  BattleArmyBlock full{"A", 0x0000FF00, 0, 40, 0, {}};
  BattleArmyBlock reduced{"B", 0x000000FF, 1, 30, 1, {}};
  full.counts[13] = 9;
  setup.armies = {full, reduced};
  const Bytes bytes = PackBattleSetup(setup);
  // Map name 2, fields 3..16 16 bytes, the army count 1; each block's name 2,
  // colour 4, side 1, morale 2, unit set 1, then 28 or 22 bytes of counts.
  EXPECT_EQ(bytes.size(), 2u + 16u + 1u + (10u + 28u) + (10u + 22u));
  // The full block starts at byte 19; its counts begin 10 bytes later, and count 13's low byte
  // sits 26 bytes into them (13 × 2).
  EXPECT_EQ(bytes[2 + 16 + 1 + 10 + 26], 9);  // the monks close the full block
  const auto back = UnpackBattleSetup(bytes, "Fight_in.qz");
  ASSERT_TRUE(back.value) << back.error;
  EXPECT_EQ(*back.value, setup);

  const Bytes result = PackBattleResult(TwoArmies());
  // Army count 2, outcome 1, own dead 2, enemy dead 2, then a one-byte header on each block before
  // its counts.
  EXPECT_EQ(result.size(), 2u + 1u + 2u + 2u + (1u + 28u) + (1u + 22u));
  const auto read = UnpackBattleResult(result, "Fight_out.qz");
  ASSERT_TRUE(read.value) << read.error;
  EXPECT_EQ(*read.value, TwoArmies());
}

// Each case changes one byte of a good file; byte 0 holds the army count and byte 2 the outcome.
TEST(BattleFiles, AResultThatCannotBeABattleIsRefusedWithWhereAndWhy) {
  const Bytes good = PackBattleResult(TwoArmies());
  const struct {
    const char* what;
    Bytes bytes;
    std::string error;
  } cases[] = {
      {"empty", {}, "Fight_out.qz, byte offset 0: the file ends too early"},
      {"cut short", Bytes(good.begin(), good.end() - 1), "the file ends too early"},
      {"too long", [&] { Bytes b = good; b.push_back(0); return b; }(), "goes on after its last army"},
      {"five armies", [&] { Bytes b = good; b[0] = 5; return b; }(), "byte offset 0: the result names 5 armies"},
      {"no army", [&] { Bytes b = good; b[0] = 0; return b; }(), "names 0 armies"},
      {"neither won nor lost", [&] { Bytes b = good; b[2] = 7; return b; }(), "byte offset 2: the outcome is 7"},
      {"negative dead", [&] { Bytes b = good; b[4] = 0xFF; return b; }(), "byte offset 3: the player's dead is -244"},
      {"negative survivors", [&] { Bytes b = good; b[9] = 0x80; return b; }(), "byte offset 8: a count of survivors is"},
  };
  // Only a fragment of each message is matched, so the wording around it can change freely.
  for (const auto& c : cases) {
    const auto read = UnpackBattleResult(c.bytes, "Fight_out.qz");
    EXPECT_FALSE(read.value) << c.what;
    EXPECT_NE(read.error.find(c.error), std::string::npos) << c.what << ": " << read.error;
  }
}

TEST(BattleFiles, TheStatusIsASmallNumberOrNothingYet) {
  EXPECT_EQ(StatusText(1), "1\r\n");
  const struct {
    const char* text;
    std::optional<int> status;
  } cases[] = {{"2\r\n", 2}, {" 1 ", 1}, {"0", 0}, {"", std::nullopt}, {"\r\n", std::nullopt},
               {"2x", std::nullopt}, {"-1", std::nullopt}, {"99999", std::nullopt}};
  // Spaces around the number are accepted; trailing text, a minus sign or a five-digit value
  // yields no status.
  for (const auto& c : cases) EXPECT_EQ(ParseStatus(c.text), c.status) << c.text;
}

}  // namespace
}  // namespace liege
