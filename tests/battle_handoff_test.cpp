// The battle hand-off: the set-up file each offered battle writes, byte for
// byte as the hand-over tables give it (assembled here by hand, field by
// field), and the edges of the tables.
#include "war/battle_handoff.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/battle_files.hpp"
#include "test_support.hpp"

namespace liege {
namespace {

// Little-endian bytes written by hand.
struct Bytes {
  std::vector<std::uint8_t> b;
  Bytes& B(int v) {
    b.push_back(static_cast<std::uint8_t>(v));
    return *this;
  }
  Bytes& I(int v) { return B(v & 0xFF).B((v >> 8) & 0xFF); }
  Bytes& L(long v) { return I(static_cast<int>(v & 0xFFFF)).I(static_cast<int>((v >> 16) & 0xFFFF)); }
  Bytes& S(const std::string& s) {
    B(static_cast<int>(s.size()));
    for (char c : s) B(static_cast<unsigned char>(c));
    return *this;
  }
  Bytes& Counts(std::vector<int> counts) {
    for (int c : counts) I(c);
    return *this;
  }
};

// The set-up's fields 1..16 for this county: full detail maps, spring, no
// sound, the map's animations and the hints on, scrolling at its usual speed.
Bytes Header(const std::string& map, int variant) {
  Bytes h;
  h.S(map).I(0).I(0);
  // science, fade, season, screen effects, scroll speed, animated pointer,
  // settings flag, music, sound, map animation, tooltips, variant
  for (int v : {0, 0, 0, 1, 2, 1, 1, 0, 0, 1, 1}) h.B(v);
  return h.B(variant);
}

// The lord's first army (60 archers, 50 macemen, 31 swordsmen) at morale 40.
Bytes& OwnArmy(Bytes& f) {
  return f.S("Ist Crusade").L(0x0000FF00).B(0).I(40).B(0).Counts({60, 0, 50, 31, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
}

struct Handoff : testing::Test {
  test::TestGame t;
  Game& game = t.game;
  GameState& s = game.state;

  void SetUp() override {
    ASSERT_FALSE(StartLevel(game, [] {}).ended);
    s.Season = 3;
    s.Moral = 40.5f;
    s.SelectedArmy = 1;
    game.session.SoundsOn = false;
    game.rng = Rng::Scripted({0.5});  // every drawn morale is 35
    // Band n: 100 n archers and 10 n swordsmen; the cave 4 templars, the ruins 5.
    s.OutlawArmies = {};
    for (std::size_t n = 1; n <= 3; ++n) {
      s.OutlawArmies.Soldiers[0][n] = static_cast<Integer>(100 * n);
      s.OutlawArmies.Soldiers[2][n] = static_cast<Integer>(10 * n);
    }
    s.OutlawArmies.Soldiers[8][4] = 4;
    s.OutlawArmies.Soldiers[8][5] = 5;
  }
  std::vector<std::uint8_t> Written() {
    std::vector<std::uint8_t> bytes;
    EXPECT_EQ(game.dir.ReadFile(kBattleSetupFile, bytes, kBattleFileLimit), "");
    return bytes;
  }
};

TEST_F(Handoff, EachOfferedBattleWritesItsSetUp) {
  const struct {
    int kind;
    Byte enemy;
    std::vector<std::uint8_t> file;
  } cases[] = {
      {1, 1, [] { Bytes f = Header("\\level7\\field2.cbf", 0).B(2); return OwnArmy(f).S("Enemy army").L(0xFF).B(1).I(35).B(0).Counts({100, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}).b; }()},
      {1, 3, [] { Bytes f = Header("\\level7\\field4.cbf", 0).B(2); return OwnArmy(f).S("Enemy army").L(0xFF).B(1).I(35).B(0).Counts({300, 0, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}).b; }()},
      // The county's rebels: templars of the second strength, paladins of the first, eleven kinds.
      {1, 4, [] { Bytes f = Header("\\level7\\village1.cbf", 0).B(2); return OwnArmy(f).S("Viking army").L(0xFF).B(1).I(35).B(1).Counts({0, 0, 0, 0, 0, 0, 0, 0, 70, 120, 0}).b; }()},
      // The rival's rebels: a third of 100 (33) and the rest.
      {1, 5, [] { Bytes f = Header("\\level7\\village2.cbf", 0).B(2); return OwnArmy(f).S("Viking army").L(0xFF).B(1).I(35).B(1).Counts({0, 0, 0, 0, 0, 0, 0, 0, 33, 67, 0}).b; }()},
      {1, 12, [] { Bytes f = Header("\\level7\\cave1.cbf", 0).B(2); return OwnArmy(f).S("Enemy army").L(0xFF).B(1).I(35).B(0).Counts({0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0}).b; }()},
      {1, 13, [] { Bytes f = Header("\\level7\\ruins1.cbf", 0).B(2); return OwnArmy(f).S("Enemy army").L(0xFF).B(1).I(35).B(0).Counts({0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0}).b; }()},
      // The storm of the first rival's bailey: his army A, his morale.
      {2, 7, [] { Bytes f = Header("\\level7\\bailey1.cbf", 1).B(2); return OwnArmy(f).S("Enemy army").L(0xFF).B(1).I(61).B(0).Counts({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 0}).b; }()},
  };
  for (const auto& c : cases) {
    s.RevoltStrength1 = 120;
    s.RevoltStrength2 = 70;
    s.Rival1RevoltStrength = 100;
    s.Rival1.Seat = {false, true, false, false, false};
    s.Rival1.Moral = 61.7f;
    s.Rival1.ArmyA = {};
    s.Rival1.ArmyA.Warlords = 9;
    game.session.AttackingEnemyArmy = c.enemy;
    ASSERT_TRUE(StartOfferedBattle(game, c.kind)) << +c.enemy;
    const std::vector<std::uint8_t> written = Written();
    EXPECT_EQ(written, c.file) << +c.enemy << ", first difference at byte "
                               << std::distance(written.begin(), std::mismatch(written.begin(), written.end(),
                                                                               c.file.begin(), c.file.end()).first);
    std::vector<std::uint8_t> status;
    EXPECT_EQ(game.dir.ReadFile(kBattleStatusFile, status, 16), "");
    EXPECT_EQ(std::string(status.begin(), status.end()), "1\r\n");
  }
  // An enemy the table does not name starts nothing.
  game.session.AttackingEnemyArmy = 9;
  EXPECT_FALSE(StartOfferedBattle(game, 1));
  s.Rival1.Seat = {};
  EXPECT_FALSE(StartOfferedBattle(game, 2));
}

TEST_F(Handoff, TheEdgesOfTheTables) {
  // Two dozen engineers at most; fewer all go.
  for (const auto& [has, sent] : {std::pair{30, 24}, std::pair{10, 10}}) {
    s.ArmySoldiers[0].Engineers = static_cast<Integer>(has);
    EXPECT_EQ(BuildBattleSetup(game, {"field1", 0, 2, 0, 1, 1, 0, 40}).armies[0].counts[10], sent);
  }
  // Allies mode 3: all three others against the lord.
  const BattleSetup three = BuildBattleSetup(game, {"field1", 0, 4, 3, 1, 1, 3, 40});
  ASSERT_EQ(three.armies.size(), 4u);
  for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(three.armies[k].side, k == 0 ? 0 : 1);
  EXPECT_EQ(three.armies[2].name, "Enemy army");
  EXPECT_EQ(three.armies[3].name, "Enemy army");
  // Style 3 leaves the lord's block whole and the others with eleven kinds: 22 bytes of counts.
  EXPECT_EQ(three.armies[0].unitSet, 0);
  EXPECT_EQ(three.armies[3].unitSet, 1);
  // Auto-calculation; winter with low detail.
  game.session.Options.AutoCalc = true;
  game.session.Startup.Integers[3] = 0;
  s.Season = 2;
  const BattleSetup winter = BuildBattleSetup(game, {"field1", 0, 2, 0, 1, 1, 0, 40});
  EXPECT_EQ(winter.autoCalculation, 505);
  EXPECT_EQ(winter.mapName, "\\level7\\field1_low_winter.cbf");
  EXPECT_EQ(winter.season, 2);
  game.session.Options.AutoCalc = false;
  EXPECT_EQ(BuildBattleSetup(game, {"field1", 0, 2, 0, 1, 1, 0, 40}).autoCalculation, 0);
  // Battles that keep their season: the last one's stays whatever the county's.
  game.session.Startup.Integers[0] = 1;
  s.Season = 1;
  EXPECT_EQ(BuildBattleSetup(game, {"field1", 0, 2, 0, 1, 1, 0, 40}).season, 2);
}

TEST_F(Handoff, ARaidedVillageTakesUpArms) {
  s.Rival1.People = 1000;
  ASSERT_TRUE(RaidVillage(game, 2));
  Bytes f = Header("\\level7\\village2.cbf", 0).B(2);
  OwnArmy(f).S("Viking army").L(0xFF).B(1).I(35).B(1).Counts({0, 0, 0, 0, 0, 0, 0, 0, 70, 150, 0});
  EXPECT_EQ(Written(), f.b);
  EXPECT_EQ(game.session.AttackingEnemyArmy, 15);
}

TEST_F(Handoff, AMarchingArmyIsMetInTheField) {
  s.Rival1.Moral = 44;
  s.Rival1.ArmyB = {};
  s.Rival1.ArmyB.Soldiers[0] = 250;  // archers
  game.session.AttackingEnemyArmy = 7;  // his army A stays at home: not met on the road
  EXPECT_FALSE(MeetMarchingArmy(game));
  game.session.AttackingEnemyArmy = 8;
  ASSERT_TRUE(MeetMarchingArmy(game));
  Bytes f = Header("\\level7\\field1.cbf", 0).B(2);
  OwnArmy(f).S("Enemy army").L(0xFF).B(1).I(44).B(0).Counts({250, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(Written(), f.b);
}

TEST_F(Handoff, ASiegeIsShorterForABiggerArmy) {
  const struct {
    Integer size;
    Byte seasons;
  } cases[] = {{1000, 6}, {1099, 6}, {1100, 4}, {2099, 4}, {2100, 3}, {3099, 3}, {3100, 2}};
  for (const auto& c : cases) {
    s.ArmySize[0] = c.size;
    LaySiege(game, 1);
    EXPECT_EQ(s.Rival1Siege, c.seasons) << c.size;
  }
}

}  // namespace
}  // namespace liege
