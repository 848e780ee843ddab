// The rival lords' turn, pass by pass, from a hand-made county: every figure
// below was worked out by hand from the lords' rules, step by step, with the
// draws the scripted generator gives.
#include "rivals/lords.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/battle_files.hpp"
#include "core/msg_modes.hpp"
#include "war/battle_handoff.hpp"
#include "test_support.hpp"

namespace liege {
namespace {

struct RivalLords : testing::Test {
  test::TempDir dir;
  NullServices services;
  EventList events;
  World game{GameDir(dir.Path()), services, 1};
  GameState& s = game.state;

  void SetUp() override {
    game.SetEvents(events);
    events.Clear();
    game.session.Messages = {};
    game.session.MsgMode = 0;
    game.session.AttackingEnemyArmy = 0;
    game.session.turn = {};
    s = GameState{};
    // The player: a modest county, healthy, no tournament, one army at the muster point.
    s.Gold = 1000;
    s.Wood = 500;
    s.Stone = 0;
    s.Ore = 400;
    s.People = 2000;
    s.Health = 60;
    s.Guards = 1;
    // Rival 1: a fort with 3000 people, holding the tavern and the dolmen.
    LordRecord& r1 = s.Rival1;
    r1.Alive = true;
    r1.Gold = 5000;
    r1.Moral = 40;
    r1.Happiness = 60;
    r1.People = 3000;
    r1.Leadership = 30;
    r1.Nobility = 20;
    r1.Diplo = 40;
    r1.Religion = 50;
    r1.CastleStage = 3;
    r1.BuildTimer = kNone;
    r1.Seat = {true, true, true, false, false};
    s.SiteOwner = {};
    s.SiteOwner[kTavern] = kOwnerRival1;
    s.SiteOwner[kDolmen] = kOwnerRival1;
    s.Rival2.Alive = false;
    // Prices 6100, 4200, 2300; rival 1's people +233 -257 -60 (happiness 48).
    Draws({0.2, 0.4, 0.6, 0.1, 0.9, 0.5});
  }

  void Draws(std::vector<double> draws) { game.rng = Rng::Scripted(std::move(draws)); }

  // Rival 1 after steps 1.1 to 1.15 of a turn with no period due and the
  // draws of SetUp: tax 50 brings 1500 and costs 12 happiness; 3000 + 233 -
  // 257 - 60 = 2916 people; the tavern and the dolmen give morale 42.5 and
  // happiness 50; leadership, nobility and faith lift happiness to 52, 54, 56
  // and morale by 0.6 and 0.4 to 43.5, diplomacy to 41; the castle's next
  // step (2100 gold) is paid and its timer runs down to 0; the seat brings
  // 58 + 145 + 174 and one nobility; the county's health adds 5 happiness and
  // 145 people.
  static LordRecord OrdinaryRival1(LordRecord r) {
    r.Tax = 50;
    r.Gold = 5000 + 1500 - 2100 + 58 + 145 + 174;
    r.Happiness = 61;
    r.People = 3061;
    r.Moral = 43.5f;
    r.Nobility = 21;
    r.Diplo = 41;
    r.BuildTimer = 0;
    return r;
  }

  std::vector<std::string> Asked() const {
    std::vector<std::string> asked;
    for (const PostedEvent& e : events.Posted()) {
      if (e.kind == PostedEvent::Kind::Ask) asked.push_back("MsgFrm " + std::to_string(e.first) + " " + std::to_string(e.second));
      if (e.kind == PostedEvent::Kind::Open) asked.push_back(e.name + " " + std::to_string(e.first));
      if (e.kind == PostedEvent::Kind::BattleStarts) asked.push_back("battle");
    }
    return asked;
  }
  std::vector<Integer> News(int list) const {
    const auto& m = game.session.Messages;
    const auto l = static_cast<std::size_t>(list - 1);
    return {m.entries[l].begin(), m.entries[l].begin() + m.counts[l]};
  }
  BattleSetup Setup() const {
    std::vector<std::uint8_t> bytes;
    EXPECT_EQ(game.dir.ReadFile(kBattleSetupFile, bytes, kBattleFileLimit), "");
    const BattleFileRead<BattleSetup> read = UnpackBattleSetup(bytes, kBattleSetupFile);
    EXPECT_EQ(read.error, "");
    return read.value.value_or(BattleSetup{});
  }
};

TEST_F(RivalLords, AnOrdinaryTurnOfBothLords) {
  s.Turn = 5;
  // Rival 2: a poor keep-less lord, holding the chapel, whose people are
  // restless; he raids the county this turn (every fifth).
  LordRecord& r2 = s.Rival2;
  r2.Alive = true;
  r2.Gold = 1000;
  r2.Moral = -10;
  r2.Happiness = 10;
  r2.People = 800;
  r2.Leadership = 10;
  r2.Nobility = 5;
  r2.Diplo = 10;
  r2.Religion = 20;
  r2.BuildTimer = kNone;
  s.SiteOwner[kChapel] = kOwnerRival2;
  Draws({0.2, 0.4, 0.6, 0.1, 0.9, 0.5, 0.4, 0.6, 0.25, 0.75, 0.3, 0.7, 0.5});
  const GameState before = s;

  RunComputerLords(game);

  GameState expected = before;
  expected.TradePrice1 = 6100;
  expected.TradePrice2 = 4200;
  expected.TradePrice3 = 2300;
  expected.Rival1 = OrdinaryRival1(before.Rival1);
  // Rival 2: tax 0; people +242 -248 -67 (unhappy) = 727; the chapel gives 2
  // happiness (12); low leadership, nobility and faith cost morale 2 and 1
  // and happiness 1, 1, 1 (9), diplomacy 3; no gold for his castle; the raid
  // takes 175 gold, 65 wood, nothing from the empty quarry, 85 ore, and
  // brings him 300; health adds 5 happiness (14) and 36 people; at
  // happiness 14 with no army of the county on his road his people rise
  // with a strength of 45, which costs him 45 gold at once.
  LordRecord& e2 = expected.Rival2;
  e2.Tax = 0;
  e2.People = 763;
  e2.Happiness = 14;
  e2.Moral = -13;
  e2.Diplo = 7;
  e2.Gold = 1000 + 300 - 45;
  expected.Rival2Revolt = true;
  expected.Rival2RevoltStrength = 45;
  expected.Gold = 825;
  expected.Wood = 435;
  expected.Ore = 315;
  EXPECT_EQ(s.Rival1, expected.Rival1);
  EXPECT_EQ(s.Rival2, expected.Rival2);
  EXPECT_EQ(s, expected);
  EXPECT_EQ(News(1), std::vector<Integer>{});
  EXPECT_EQ(News(2), std::vector<Integer>{101});  // his raids are the county's own affairs
  EXPECT_EQ(Asked(), std::vector<std::string>{});
}

TEST_F(RivalLords, FixedTurnsTwelveTwentyEightAndThirtyThree) {
  s.Rival1Known = kInformant;

  // Turn 12: the upkeep (2916 people: 583, and a fifth more for the tavern:
  // 699) and the castle step are paid, a tournament (3500) cheers his people
  // (+20) and his men (+5), the raid brings 500, the levy costs 5000, and
  // his first army A costs 2000 gold and 200 people.
  {
    s.Turn = 12;
    Draws({0.2, 0.4, 0.6, 0.1, 0.9, 0.5, 0.75, 0.3, 0.7});
    const GameState before = s;
    RunComputerLords(game);
    GameState expected = before;
    expected.TradePrice1 = 6100, expected.TradePrice2 = 4200, expected.TradePrice3 = 2300;
    LordRecord& e = expected.Rival1;
    e = OrdinaryRival1(before.Rival1);
    e.Gold = 5000 + 1500 - 699 - 2100 - 3500 + 500 - 5000 + 58 + 145 + 174 - 2000;
    e.People = 3061 - 200;
    e.Happiness = 81;
    e.Moral = 48.5f;
    e.Religion = 52;
    e.Nobility = 22;
    e.ArmyAOn = true;
    e.ArmyAState = kLordArmyRaised;
    e.ArmyA = {1, {100, 0, 59}, 0, 0};
    expected.Gold = 825, expected.Wood = 435, expected.Ore = 315;
    EXPECT_EQ(s.Rival1, expected.Rival1);
    EXPECT_EQ(s, expected);
    EXPECT_EQ(News(1), (std::vector<Integer>{101, 102, 88}));
  }

  // Turn 28: the upkeep again, every seventh turn his people tire (-22
  // happiness, +2 faith, +1 nobility), and with gold for it he buys the hill
  // battlefield (3000); army B costs 4000 gold and 400 people and keeps the
  // fields it is not given.
  {
    SetUp();
    s.Rival1Known = kInformant;
    s.Turn = 28;
    s.Rival1.ArmyB.Soldiers[5] = 33;
    const GameState before = s;
    RunComputerLords(game);
    GameState expected = before;
    expected.TradePrice1 = 6100, expected.TradePrice2 = 4200, expected.TradePrice3 = 2300;
    LordRecord& e = expected.Rival1;
    e = OrdinaryRival1(before.Rival1);
    e.Gold = 5000 + 1500 - 699 - 2100 + 58 + 145 + 174 - 3000 - 4000;
    e.People = 3061 - 400;
    e.Happiness = 39;
    e.Religion = 54;
    e.Nobility = 23;
    e.ArmyBOn = true;
    e.ArmyBState = kLordArmyIdle;
    e.ArmyB = {3, {200, 100, 97, 0, 0, 33}, 0, 5};
    expected.SiteOwner[kHBattlefield] = kOwnerRival1;
    EXPECT_EQ(s.Rival1, expected.Rival1);
    EXPECT_EQ(s, expected);
    EXPECT_EQ(News(1), (std::vector<Integer>{88}));
  }

  // Turn 33: a raid, and the war is announced: his army B marches, the
  // countdown starts at 5 and is counted down to 4 at once.
  {
    SetUp();
    s.Turn = 33;
    s.Rival1.ArmyBOn = true;
    Draws({0.2, 0.4, 0.6, 0.1, 0.9, 0.5, 0.75, 0.3, 0.7});
    const GameState before = s;
    RunComputerLords(game);
    GameState expected = before;
    expected.TradePrice1 = 6100, expected.TradePrice2 = 4200, expected.TradePrice3 = 2300;
    expected.Rival1 = OrdinaryRival1(before.Rival1);
    expected.Rival1.Gold += 500;
    expected.Rival1.ArmyBState = kLordArmyMarching;
    expected.Rival1AttackTimer = 4;
    expected.Gold = 825, expected.Wood = 435, expected.Ore = 315;
    EXPECT_EQ(s, expected);
    EXPECT_EQ(News(1), (std::vector<Integer>{101, 89}));
    EXPECT_TRUE(MarchingArmyOnMap(s, 1));
    EXPECT_EQ(SeasonsToVillageAttack(s, 1), 4);
  }
}

TEST_F(RivalLords, VillageAttackSiegeAndStorm) {
  // Turn 37, the countdown at 1: his army B falls on the village, whose
  // people take up arms: 7 in 100 (140) and 15 in 100 (300) of 2000.
  s.Turn = 37;
  s.Rival1AttackTimer = 1;
  s.Rival1.ArmyBOn = true;
  s.Rival1.ArmyBState = kLordArmyMarching;
  s.Rival1.ArmyB = {3, {200, 100, 97}, 0, 5};
  s.OutlawArmies.Soldiers[0][0] = 77;  // whatever the battle slot held before goes
  {
    const GameState before = s;
    RunComputerLords(game);
    GameState expected = before;
    expected.TradePrice1 = 6100, expected.TradePrice2 = 4200, expected.TradePrice3 = 2300;
    expected.Rival1 = OrdinaryRival1(before.Rival1);
    expected.Rival1.ArmyBState = kLordArmyIdle;
    expected.Rival1AttackTimer = 199;  // done (200), and counted down like any running timer
    expected.Rival1SiegeTurn = 40;
    expected.SelectedArmy = kGarrison;
    expected.OutlawArmies.Soldiers[0][0] = 0;
    expected.OutlawArmies.Soldiers[8][0] = 140;
    expected.OutlawArmies.Soldiers[9][0] = 300;
    EXPECT_EQ(s, expected);
    EXPECT_EQ(game.session.AttackingEnemyArmy, kEnemyRival1ArmyB);
    EXPECT_EQ(Asked(), std::vector<std::string>{"battle"});
    const BattleSetup setup = Setup();
    EXPECT_EQ(setup.mapName, "\\level7\\village1.cbf");
    ASSERT_EQ(setup.armies.size(), 2u);
    EXPECT_EQ(setup.armies[1].morale, 43);  // his morale, whole
    EXPECT_FALSE(MarchingArmyOnMap(s, 1));
  }

  // Turn 40: army C has joined the war; both besiege the castle together, C
  // folded into B: strength 20 + 5 = 25, so the storm comes in 3 turns.
  {
    SetUp();
    s.Turn = 40;
    s.Rival1AttackTimer = 197;
    s.Rival1SiegeTurn = 40;
    s.Rival1.ArmyBOn = s.Rival1.ArmyCOn = true;
    s.Rival1.ArmyB = {3, {200, 100, 97}, 0, 5};
    s.Rival1.ArmyC = {2, {160, 238, 53, 156}, 2, 5};
    RunComputerLords(game);
    EXPECT_EQ(s.Rival1AttackTimer, 0);
    EXPECT_EQ(s.Rival1SiegeTurn, 0);
    EXPECT_EQ(s.Rival1.ArmyB, (EnemyArmy{3, {360, 338, 150, 156}, 2, 25}));
    EXPECT_FALSE(s.Rival1.ArmyCOn);
    EXPECT_EQ(s.Rival1.ArmyBState, kLordArmyBesieging);
    EXPECT_EQ(s.Rival1.ArmyCState, kLordArmyIdle);
    EXPECT_EQ(s.Rival1AssaultTimer, 3 - 1);  // set to 3, and the storm's countdown runs in the same pass
    EXPECT_EQ(Asked(), std::vector<std::string>{"MsgFrm 23 91"});
    // Every twentieth turn his saboteur goes for the county's armies; the
    // draw (110) gets him caught.
    EXPECT_EQ(News(1), (std::vector<Integer>{105, 91}));
    EXPECT_TRUE(BesiegingCastle(s, 1));
  }

  // Turn 41, the storm's countdown run out: the first army inside the
  // castle walls defends the keep.
  {
    SetUp();
    s.Turn = 41;
    s.HasKeep = true;
    s.ArmyExists = {true, true, false};
    s.ArmyState = {2, 1, 0};
    s.Rival1AssaultTimer = 0;
    s.Rival1.ArmyBOn = true;
    s.Rival1.ArmyBState = kLordArmyBesieging;
    const GameState before = s;
    RunComputerLords(game);
    GameState expected = before;
    expected.TradePrice1 = 6100, expected.TradePrice2 = 4200, expected.TradePrice3 = 2300;
    expected.Rival1 = OrdinaryRival1(before.Rival1);
    expected.Rival1.ArmyBState = kLordArmyBesieging;
    expected.Rival1AssaultTimer = kAssaultDone;
    expected.SelectedArmy = 2;
    EXPECT_EQ(s, expected);
    EXPECT_EQ(game.session.AttackingEnemyArmy, kEnemyRival1ArmyB);
    EXPECT_EQ(Asked(), std::vector<std::string>{"battle"});
    EXPECT_EQ(Setup().mapName, "\\level7\\keep1.cbf");
    EXPECT_EQ(Setup().variant, 1);
  }

  // The same storm with no army inside: the castle falls and the level is lost.
  {
    SetUp();
    s.Turn = 41;
    s.HasKeep = true;
    s.Rival1AssaultTimer = 0;
    s.Rival1.ArmyBOn = true;
    s.Rival1.ArmyBState = kLordArmyBesieging;
    RunComputerLords(game);
    EXPECT_FALSE(s.LordAlive);
    EXPECT_EQ(game.session.MsgMode, kMsgGameLost);
    EXPECT_EQ(Asked(), std::vector<std::string>{"MsgFrm 22 94"});
  }
}

TEST_F(RivalLords, AnAssassinEndsThePassAtOnce) {
  // Turn 24: his third assassin is more than the county's one guard.
  s.Turn = 24;
  s.Rival1.Assassins = 2;
  s.Rival1AttackTimer = 3;
  s.Rival2.Alive = true;
  s.Rival2.Gold = 777;
  s.Rival1.Happiness = 300;  // bounds are set only at the end of a whole pass
  RunComputerLords(game);
  EXPECT_FALSE(s.LordAlive);
  EXPECT_EQ(Asked(), std::vector<std::string>{"MsgFrm 22 93"});
  EXPECT_EQ(s.Rival1.Assassins, 3);
  EXPECT_EQ(s.Rival1AttackTimer, 3);  // no countdown
  EXPECT_EQ(s.Rival2.Gold, 777);      // rival 2 did not run
  EXPECT_GT(s.Rival1.Happiness, 100);

  // Rival 2's assassin: the objectives screen tells the loss.
  SetUp();
  events.Clear();
  s.Turn = 45;
  s.Rival1.Alive = false;
  s.Rival2 = s.Rival1;
  s.Rival2.Alive = true;
  s.Rival2.Assassins = 9;
  RunComputerLords(game);
  EXPECT_FALSE(s.LordAlive);
  EXPECT_EQ(Asked(), std::vector<std::string>{"TipsFrm 93"});  // under the title 1:137
}

TEST_F(RivalLords, EdgesOfTheScript) {
  // An announcement is skipped while the other lord's war runs, and is not
  // tried again on the next turn.
  s.Turn = 33;
  s.Rival2AttackTimer = 3;
  RunComputerLords(game);
  EXPECT_EQ(s.Rival1AttackTimer, 0);
  EXPECT_EQ(s.Rival2AttackTimer, 2);
  s.Rival2AttackTimer = 0;
  s.Turn = 34;
  RunComputerLords(game);
  EXPECT_EQ(s.Rival1AttackTimer, 0);

  // Turn 95 runs both army-A rules: the army ends with the second one's
  // counts, and he pays for both (12000 gold, 1200 people), measured against
  // the same pass on a turn with nothing due (97).
  const auto passOn = [this](Byte turn) {
    SetUp();
    s.Turn = turn;
    s.Rival1.Gold = 40000;
    RunComputerLords(game);
    return s.Rival1;
  };
  const LordRecord quiet = passOn(97);
  const LordRecord armed = passOn(95);
  EXPECT_EQ(quiet.Gold - armed.Gold, 12000);
  EXPECT_EQ(quiet.People - armed.People, 1200);
  EXPECT_EQ(armed.ArmyA, (EnemyArmy{5, {500, 200, 195, 100, 0, 100, 100, 50}, 0, 10}));

  // A full message list takes no more news; the raid still happens.
  SetUp();
  s.Turn = 3;
  game.session.Messages.counts[0] = kMessagesPerList;
  Draws({0.2, 0.4, 0.6, 0.1, 0.9, 0.5, 0.75, 0.3, 0.7});
  RunComputerLords(game);
  EXPECT_EQ(game.session.Messages.counts[0], kMessagesPerList);
  EXPECT_EQ(s.Gold, 825);

  // A fallen lord does nothing: no raid, no bounds, no storm.
  SetUp();
  s.Turn = 3;
  s.Rival1.Alive = false;
  s.Rival1.Happiness = 500;
  s.Rival1AssaultTimer = 0;
  const LordRecord fallen = s.Rival1;
  RunComputerLords(game);
  EXPECT_EQ(s.Rival1, fallen);
  EXPECT_EQ(s.Rival1AssaultTimer, 0);
  EXPECT_EQ(s.Gold, 1000);
  EXPECT_FALSE(BesiegingCastle(s, 1));

  // A war the county declared before he raised army B: army C's fresh troops
  // attack the village; with no army at all nobody comes, and three turns
  // later no siege is laid.
  SetUp();
  s.Turn = 20;
  s.Rival1AttackTimer = 1;
  s.Rival1.ArmyCOn = true;
  RunComputerLords(game);
  EXPECT_EQ(game.session.AttackingEnemyArmy, kEnemyRival1ArmyC);
  EXPECT_EQ(Asked(), std::vector<std::string>{"battle"});
  SetUp();
  s.Turn = 20;
  s.Rival1AttackTimer = 1;
  RunComputerLords(game);
  EXPECT_EQ(Asked(), std::vector<std::string>{});
  EXPECT_EQ(s.Rival1SiegeTurn, 23);
  s.Turn = 23;
  RunComputerLords(game);
  EXPECT_EQ(s.Rival1SiegeTurn, 0);
  EXPECT_EQ(s.Rival1AssaultTimer, kAssaultHeld);
  EXPECT_EQ(Asked(), std::vector<std::string>{});

  // A held assault neither counts down nor storms.
  SetUp();
  s.Rival1AssaultTimer = kAssaultHeld;
  s.Rival1.ArmyBOn = true;
  s.Rival1.ArmyBState = kLordArmyMarching;
  RunComputerLords(game);
  EXPECT_EQ(s.Rival1AssaultTimer, kAssaultHeld);
  EXPECT_EQ(Asked(), std::vector<std::string>{});
}

// The lords' fixed turns, field by field as their tables give them: the
// army-A records, army B, and the seats they buy.
TEST_F(RivalLords, FixedTurnTablesOfBothLords) {
  struct Case {
    int rival;
    Byte turn;
    char army;  // 'A' or 'B'
    EnemyArmy record;
  };
  const Case cases[] = {
      {1, 12, 'A', {1, {100, 0, 59}, 0, 0}},
      {1, 22, 'A', {3, {300, 100, 97}, 0, 0}},
      {1, 55, 'A', {3, {400, 100, 97, 50, 0, 50}, 0, 3}},
      {1, 95, 'A', {5, {500, 200, 195, 100, 0, 100, 100, 50}, 0, 10}},
      {1, 28, 'B', {3, {200, 100, 97, 9, 9, 9, 9, 9, 9, 9, 9}, 9, 5}},
      {2, 15, 'A', {2, {200, 100, 58}, 0, 0}},
      {2, 25, 'A', {2, {300, 100, 58, 100}, 0, 0}},
      {2, 50, 'A', {2, {300, 100, 58, 100, 0, 0, 100}, 0, 5}},
      {2, 89, 'A', {4, {500, 100, 246, 200, 50, 100, 200, 100, 50, 50, 100}, 0, 10}},
      {2, 130, 'A', {4, {400, 50, 196, 150, 50, 100, 100, 100, 50, 0, 100}, 0, 10}},
      {2, 46, 'B', {10, {400, 350, 200, 9, 9, 9, 9, 9, 9, 9, 9}, 9, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rival) + " " + c.army + " " + std::to_string(c.turn));
    SetUp();
    s.Turn = c.turn;
    s.Guards = 50;  // no assassin succeeds
    LordRecord& lord = c.rival == 1 ? s.Rival1 : s.Rival2;
    lord = s.Rival1;
    if (c.rival == 2) s.Rival1.Alive = false;
    // Stale armies: A is written whole, B only in its kind, first counts and strength.
    EnemyArmy stale{7, {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}, 9, 9};
    lord.ArmyA = lord.ArmyB = stale;
    RunComputerLords(game);
    const EnemyArmy& army = c.army == 'A' ? lord.ArmyA : lord.ArmyB;
    EXPECT_EQ(army, c.record);
    EXPECT_TRUE(c.army == 'A' ? lord.ArmyAOn : lord.ArmyBOn);
    EXPECT_EQ(c.army == 'A' ? lord.ArmyAState : lord.ArmyBState, c.army == 'A' ? kLordArmyRaised : kLordArmyIdle);
  }

  struct SeatCase {
    int rival;
    Byte turn;
    std::array<bool, 5> before, after;
  };
  const SeatCase seats[] = {
      {1, 35, {true, true, true, false, false}, {true, true, true, true, false}},
      {1, 80, {true, true, true, true, false}, {true, true, true, true, true}},
      {2, 9, {false, false, false, false, false}, {true, false, false, false, false}},
      {2, 16, {true, false, false, false, false}, {false, true, false, false, false}},
      {2, 40, {false, true, false, false, false}, {false, false, true, false, false}},
      {2, 72, {false, false, true, false, false}, {false, false, false, true, false}},
      {2, 95, {false, false, false, true, false}, {false, false, false, false, true}},
      {2, 95, {false, false, false, false, true}, {false, false, false, false, true}},  // bought already
  };
  for (const SeatCase& c : seats) {
    SCOPED_TRACE(std::to_string(c.rival) + " seat " + std::to_string(c.turn));
    SetUp();
    s.Turn = c.turn;
    s.Guards = 50;
    LordRecord& lord = c.rival == 1 ? s.Rival1 : s.Rival2;
    lord = s.Rival1;
    if (c.rival == 2) s.Rival1.Alive = false;
    lord.Seat = c.before;
    RunComputerLords(game);
    EXPECT_EQ(lord.Seat, c.after);
  }
}

TEST_F(RivalLords, FreshTroopsWhenTheMarchingArmyIsOffTheRoads) {
  struct Case {
    const char* what;
    Long gold;
    bool bOn, cOn;
    Byte assaultAfter;
    EnemyArmy c;
    bool cOnAfter;
    Long paid;
  };
  const EnemyArmy none{};
  const Case cases[] = {
      {"rich: army C of 4", 20000, true, false, 6, {4, {600, 200, 302, 246, 200, 200, 260, 130, 47}, 0, 15}, true, 9370},
      {"middling: army C of 4", 10000, true, false, 6, {4, {400, 320, 360, 130, 120, 312, 200, 200, 130}, 0, 10}, true, 7850},
      {"modest: army C of 2", 6000, true, false, 6, {2, {160, 238, 53, 156, 120, 230, 120, 100}, 0, 5}, true, 4530},
      {"poor with army B: held", 1000, true, false, kAssaultHeld, none, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Long quietGold = [&] {
      SetUp();
      s.Turn = 37;
      s.Rival1.Gold = c.gold;
      RunComputerLords(game);
      return s.Rival1.Gold;
    }();
    SetUp();
    s.Turn = 37;
    s.Rival1AttackTimer = 2;  // a war the county declared: no army walked out
    s.Rival1AssaultTimer = 7;
    s.Rival1.Gold = c.gold;
    s.Rival1.ArmyBOn = c.bOn;
    s.Rival1.ArmyCOn = c.cOn;
    RunComputerLords(game);
    EXPECT_EQ(s.Rival1AssaultTimer, c.assaultAfter);
    EXPECT_EQ(s.Rival1.ArmyCOn, c.cOnAfter);
    if (c.cOnAfter) {
      EXPECT_EQ(s.Rival1.ArmyC, c.c);
      EXPECT_EQ(s.Rival1.ArmyCState, kLordArmyMarching);
    } else {
      EXPECT_EQ(s.Rival1.ArmyBState, kLordArmyMarching);
    }
    EXPECT_EQ(quietGold - s.Rival1.Gold, c.paid);
    EXPECT_EQ(News(1), std::vector<Integer>{92});
  }

  // While his army still walks the roads, no fresh troops come.
  SetUp();
  s.Turn = 37;
  s.Rival1AttackTimer = 2;
  s.Rival1.ArmyBOn = true;
  s.Rival1.ArmyBState = kLordArmyMarching;
  RunComputerLords(game);
  EXPECT_FALSE(s.Rival1.ArmyCOn);
  EXPECT_EQ(News(1), std::vector<Integer>{});
}

}  // namespace
}  // namespace liege
