#include "economy/upkeep.hpp"

#include <gtest/gtest.h>

#include "turn/end_turn.hpp"
#include "core/messages.hpp"
#include "core/new_level.hpp"
#include "economy/cutters.hpp"
#include "economy/fields.hpp"
#include "test_support.hpp"
#include "war/agents.hpp"

namespace liege {
namespace {

// The upkeep's rules on a county without screens or files: the questions
// they ask and the screens they open are read from the events they post.
struct Upkeep : testing::Test {
  test::RuleWorld t;
  GameState& s = t.game.state;

  const std::array<Integer, kMessagesPerList>& List(int list) const {
    return t.game.session.Messages.entries[static_cast<std::size_t>(list - 1)];
  }
  int Count(int list) const { return t.game.session.Messages.counts[static_cast<std::size_t>(list - 1)]; }
};


TEST_F(Upkeep, TheCalendarTurnsAndTheTurnCounterSkipsOne) {
  struct Case {
    Byte turn, season, nextTurn, nextSeason;
  };
  const Case cases[] = {{1, 1, 2, 2}, {199, 3, 200, 4}, {200, 4, 2, 1}, {7, 2, 8, 3}};
  for (const Case& c : cases) {
    s.Turn = c.turn;
    s.Season = c.season;
    AdvanceCalendar(s);
    EXPECT_EQ(s.Turn, c.nextTurn);
    EXPECT_EQ(s.Season, c.nextSeason);
  }
}

TEST_F(Upkeep, TheSitesTheLordHoldsGiveTheirBonuses) {
  s.SiteOwner = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  s.Moral = 10;
  s.Happiness = s.Health = 50;
  s.Gold = 1000;
  s.Ore = s.Wood = 0;
  s.ArmySize = {300, 200, 0};
  ApplySiteBonuses(s);
  EXPECT_FLOAT_EQ(s.Moral, 18);  // dolmen 1, ancient dolmen 3, tavern 4
  EXPECT_EQ(s.Happiness, 55);   // chapel 1, great chapel 2, tavern 2
  EXPECT_EQ(s.Health, 53);      // obelisk
  EXPECT_EQ(s.Gold, 500);       // the tavern's ale for every soldier
  EXPECT_EQ(s.Ore, 100);
  EXPECT_EQ(s.Wood, 200);
}

TEST_F(Upkeep, RatingsMoveMoraleAndHappinessAndThePraiseComesOncePerStreak) {
  s.Leadership = 25;
  s.Nobility = 10;
  s.Religion = 80;
  s.Diplo = 90;  // average Fix(206 / 4) = 51 after the changes below
  s.Happiness = 60;
  s.Moral = 0;
  s.People = 1000;
  ApplyLordRatings(t.game);
  // 60 + 3 (leadership) = 63, + 3 (nobility) = 66, + 3 (religion) = 69, + 2 (praise)
  EXPECT_EQ(s.Happiness, 71);
  EXPECT_NEAR(s.Moral, 25 / 50.0 + 10 / 50.0 + 1, 1e-6);
  EXPECT_EQ(s.Leadership, 27);
  EXPECT_EQ(s.Diplo, 92);
  EXPECT_EQ(s.Nobility, 11);
  EXPECT_EQ(s.People, 1015);
  ApplyLordRatings(t.game);
  EXPECT_EQ(t.Asked(), (std::vector<std::string>{"MsgFrm 2 106"}));
  // Below 50 the streak ends; the next good season is praised again.
  s.Diplo = 0;
  s.Religion = 39;
  ApplyLordRatings(t.game);
  EXPECT_EQ(s.Diplo, 0 - 3);  // the county checks bring it back to 0 at the end of the turn
  s.Diplo = 100;
  s.Religion = 100;
  ApplyLordRatings(t.game);
  EXPECT_EQ(t.Asked().size(), 2u);
}

TEST_F(Upkeep, PoorRatingsCostATenthOfTheHappiness) {
  s.Leadership = 5;
  s.Nobility = 5;
  s.Religion = 10;
  s.Diplo = 10;
  s.Happiness = 80;
  s.Moral = 0;
  ApplyLordRatings(t.game);
  // 80 - 8 = 72, - 7 = 65, - 6 = 59
  EXPECT_EQ(s.Happiness, 59);
  EXPECT_NEAR(s.Moral, -1.0 - 1.0, 1e-6);
  EXPECT_EQ(s.Diplo, 7);
}

TEST_F(Upkeep, TheChurchCountsItsTitheOnTheShrinesTheLordHolds) {
  struct Case {
    std::array<Byte, kMapSites> owners;
    Long demand;
  };
  const Case cases[] = {
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1200},
      {{0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, 960},   // the cross takes a fifth off
      {{0, 0, 1, 1, 0, 0, 0, 0, 0, 0}, 864},   // the chapel a tenth of the rest
      {{0, 0, 1, 1, 1, 0, 0, 0, 0, 0}, 692},   // the great chapel a fifth
      {{0, 0, 1, 1, 1, 0, 0, 0, 1, 0}, 830},   // the tavern adds a fifth
      {{0, 0, 2, 3, 0, 0, 0, 0, 0, 0}, 1200},  // the rivals' shrines count for nothing
  };
  s.People = 3000;
  for (const Case& c : cases) {
    s.SiteOwner = c.owners;
    EXPECT_EQ(ChurchDemandFor(s), c.demand);
  }
  // People driven below nothing by the season's deaths owe nothing.
  s.People = -64;
  EXPECT_EQ(ChurchDemandFor(s), 0);
}

TEST_F(Upkeep, TheChurchAsksTheTitheBeforeTheStake) {
  struct Case {
    Byte turn;
    std::vector<std::string> asked;
  };
  const Case cases[] = {{6, {"ReligionFrm 1"}}, {8, {"ReligionFrm 2"}}, {24, {"ReligionFrm 1", "ReligionFrm 2"}},
                        {25, {}}};
  s.People = 2000;
  s.SiteOwner = {};
  for (const Case& c : cases) {
    t.events.Clear();
    s.ChurchDemand = 0;
    s.Turn = c.turn;
    ChurchStep(t.game);
    EXPECT_EQ(t.Asked(), c.asked) << int(c.turn);
    EXPECT_EQ(s.ChurchDemand, c.turn % 6 == 0 ? 800 : 0);
  }
}

TEST_F(Upkeep, ResearchCountsDownThenPaysWithTheNewLevel) {
  s.ScienceLevel = 9;
  s.ScienceTurnsLeft = 1;
  s.People = 1000;
  s.Crops = s.Meat = 0;
  s.Happiness = s.Health = 50;
  s.EngineersAvailable = 0;
  s.WarlordsAvailable = 0;
  const auto batches = t.game.session.Tables.WeaponInfo;
  ResearchStep(t.game);
  EXPECT_EQ(s.ScienceTurnsLeft, 0);  // counting down is all this season does
  EXPECT_EQ(s.ScienceLevel, 9);
  ResearchStep(t.game);
  EXPECT_EQ(s.ScienceTurnsLeft, kNone);
  EXPECT_EQ(s.ScienceLevel, 10);
  EXPECT_EQ(s.People, 1750);
  EXPECT_EQ(s.Crops, 2500);
  EXPECT_EQ(s.Meat, 130);
  EXPECT_EQ(s.Happiness, 62);
  EXPECT_EQ(s.Health, 56);
  EXPECT_EQ(s.EngineersAvailable, 10);
  EXPECT_EQ(s.WarlordsAvailable, 1);  // level 10 finds a warlord
  const auto& now = t.game.session.Tables.WeaponInfo;
  EXPECT_EQ(now[0][0], batches[0][0] + 2);    // bow
  EXPECT_EQ(now[9][0], batches[9][0] + 1);    // pike
  EXPECT_EQ(now[10][0], batches[10][0]);      // the cross is made one at a time
  EXPECT_EQ(List(2)[0], 69);
  ResearchStep(t.game);  // nothing runs
  EXPECT_EQ(s.ScienceLevel, 10);
}

TEST_F(Upkeep, TheCropsRewardOfResearchIsAnIntegerAndWrapsAtHighLevels) {
  struct Case {
    Byte levelBefore;
    Long crops;  // from 1000 crops in store
  };
  const Case cases[] = {
      {130, 1000 + 32750},           // level 131: 32750 still fits
      {131, 1000 + 33000 - 65536},   // level 132: the reward wraps below nothing
      {200, 1000 + 50250 - 65536},   // level 201
      {254, 1000 + 63750 - 65536},   // level 255
  };
  for (const Case& c : cases) {
    s.ScienceLevel = c.levelBefore;
    s.ScienceTurnsLeft = 0;
    s.Crops = 1000;
    ResearchStep(t.game);
    EXPECT_EQ(s.Crops, c.crops) << "level " << int(c.levelBefore) + 1;
  }
}

TEST_F(Upkeep, AGuardIsTrainedOnceForEachSeasonOfTraining) {
  struct Case {
    Byte turnsLeft;
    int seasons;  // the end of turn at which he is ready
  };
  const Case cases[] = {{0, 1}, {1, 2}, {3, 4}};
  for (const Case& c : cases) {
    s.Guards = 2;
    s.Nobility = 10;
    s.GuardTurnsLeft = c.turnsLeft;
    t.game.session.Messages = {};
    for (int season = 1; season < c.seasons; ++season) {
      GuardTrainingStep(t.game);
      ScoutStep(t.game);  // the scouts' step leaves the guard alone
      ASSERT_EQ(s.Guards, 2);
    }
    GuardTrainingStep(t.game);
    ScoutStep(t.game);
    EXPECT_EQ(s.Guards, 3);
    EXPECT_EQ(s.Nobility, 12);
    EXPECT_EQ(s.GuardTurnsLeft, kNone);
    EXPECT_EQ(List(1)[0], 70);  // the realm's news
  }
}

TEST_F(Upkeep, ATournamentIsWonFromADrawOf150) {
  struct Case {
    double low, high;
    Long gold;
    Integer nobility;
    int message;
  };
  const Case cases[] = {{0.50, 0.51, 1000 + 3 * 1200, 12, 75}, {0.49, 0.50, 1000, 8, 76}};
  for (const Case& c : cases) {
    t.game.rng = Rng::Scripted({(c.low + c.high) / 2});
    t.game.session.Messages = {};
    s.TournamentOn = true;
    s.TournamentBet = 1200;
    s.Gold = 1000;
    s.Nobility = 10;
    s.Happiness = 50;
    s.Moral = 20;
    TournamentResultStep(t.game);
    EXPECT_EQ(s.Gold, c.gold);
    EXPECT_EQ(s.Nobility, c.nobility);
    EXPECT_EQ(s.Happiness, 70);
    EXPECT_FLOAT_EQ(s.Moral, 25);
    EXPECT_FALSE(s.TournamentOn);
    EXPECT_EQ(s.TournamentBet, 0);
    EXPECT_EQ(t.game.session.turn.TournamentRoll, 0);
    EXPECT_EQ(List(2)[0], 74);
    EXPECT_EQ(List(2)[1], c.message);
  }
  // A tournament is offered every eleventh turn.
  t.events.Clear();
  for (Byte turn : {Byte{10}, Byte{11}, Byte{22}, Byte{23}}) {
    s.Turn = turn;
    TournamentOfferStep(t.game);
  }
  EXPECT_EQ(t.Asked(), (std::vector<std::string>{"TournamentFrm", "TournamentFrm"}));
}

TEST_F(Upkeep, DiseaseFollowsTheHealthOfThePeople) {
  struct Case {
    Byte turn;
    Integer health;
    Long people;
    Integer happiness;
    bool plague;
  };
  const Case cases[] = {
      {1, 51, 10500, 55, false},  // healthy: a twentieth more
      {1, 50, 9000, 45, false},   // 31..50: a tenth fewer
      {1, 31, 9000, 45, false},
      {1, 30, 10000, 50, false},  // neither band
      {1, 21, 10000, 50, false},
      {1, 20, 7500, 50, true},    // a quarter dies
      {1, 10, 4875, 38, true},    // and from below 11 a further 35 %
      {45, 90, 10000, 50, false},  // every 45th turn an epidemic brings health to 25 ..
      {58, 0, 10500, 55, false},   // .. and every 58th it recovers by 55
  };
  for (const Case& c : cases) {
    t.game.session.turn.PlagueShown = false;
    t.game.session.Messages = {};
    s.Turn = c.turn;
    s.Health = c.health;
    s.People = 10000;
    s.Happiness = 50;
    DiseaseStep(t.game);
    SCOPED_TRACE(testing::Message() << "turn " << int(c.turn) << ", health " << c.health);
    EXPECT_EQ(s.People, c.people);
    EXPECT_EQ(s.Happiness, c.happiness);
    EXPECT_EQ(Count(2), c.plague ? 1 : 0);
  }
  // The plague is told once an epidemic.
  s.Turn = 1;
  s.Health = 15;
  DiseaseStep(t.game);
  DiseaseStep(t.game);
  EXPECT_EQ(Count(2), 1);
}

TEST_F(Upkeep, AScoutArrivesOnHisLastSeasonOnTheRoad) {
  struct Case {
    Byte target, turnsLeft;
    int seasons;
    Site site;
  };
  const Case cases[] = {{1, 1, 1, kHBattlefield}, {2, 2, 2, kGChapel}, {3, 4, 4, kCross}};
  for (const Case& c : cases) {
    s.SiteOwner = {};
    s.ScoutTarget = c.target;
    s.ScoutTurnsLeft = c.turnsLeft;
    for (int season = 1; season < c.seasons; ++season) {
      ScoutStep(t.game);
      ASSERT_NE(s.ScoutTurnsLeft, kNone);
    }
    // The draw after the reseed decides: from 130 the site is won.
    Rng expected = t.game.rng;
    expected.ReseedFromClock();
    const bool wins = Int(expected.Next() * 100 + 100) >= 130;
    ScoutStep(t.game);
    EXPECT_EQ(s.ScoutTurnsLeft, kNone);
    EXPECT_EQ(s.ScoutTarget, 0);
    EXPECT_EQ(s.SiteOwner[static_cast<std::size_t>(c.site)], wins ? kOwnerPlayer : kOwnerNobody);
    EXPECT_EQ(t.game.session.turn.Movies[kScoutMovie], wins ? 1 : 2);
  }
}

TEST_F(Upkeep, AnAssassinKillsPastFewerGuardsAndDiscreditsOnAGoodDraw) {
  s.Turn = 3;
  s.AssassinSkill = 4;
  s.Rival1.Alive = true;
  s.Rival1.Assassins = 3;
  s.AssassinTarget = 1;
  s.AssassinMission = 1;
  s.AssassinTurnsLeft = 1;
  AssassinStep(t.game);
  EXPECT_TRUE(s.Rival1.Alive);  // still on his way
  AssassinStep(t.game);
  EXPECT_FALSE(s.Rival1.Alive);
  EXPECT_EQ(List(1)[0], 83);
  EXPECT_EQ(t.game.session.MsgMode, 4);  // the kill is marked, and nothing is asked
  EXPECT_TRUE(t.Asked().empty());
  EXPECT_EQ(s.AssassinTurnsLeft, kNone);
  EXPECT_EQ(s.AssassinMission, 0);

  s.Rival2.Alive = true;
  s.Rival2.Assassins = 4;  // as many guards as his skill: the kill fails
  s.AssassinTarget = 2;
  s.AssassinMission = 1;
  s.AssassinTurnsLeft = 0;
  t.game.session.MsgMode = 0;
  AssassinStep(t.game);
  EXPECT_TRUE(s.Rival2.Alive);
  EXPECT_EQ(List(1)[1], 84);
  EXPECT_EQ(t.game.session.MsgMode, 0);  // a failure is news only

  s.Rival2.Moral = 40;
  s.AssassinMission = 2;
  s.AssassinTurnsLeft = 0;
  Rng expected = t.game.rng;
  expected.ReseedFromClock();
  const bool discredited = Int(expected.Next() * 100 + 100) >= 150;
  AssassinStep(t.game);
  EXPECT_FLOAT_EQ(s.Rival2.Moral, discredited ? 15.0f : 40.0f);
  EXPECT_EQ(List(1)[2], discredited ? 83 : 84);
  EXPECT_EQ(t.game.session.MsgMode, discredited ? 2 : 0);
  EXPECT_TRUE(t.Asked().empty());

  // Every eighth turn the assassin grows more skilled.
  s.Turn = 16;
  AssassinStep(t.game);
  EXPECT_EQ(s.AssassinSkill, 5);
}

TEST_F(Upkeep, ASuccessfulAssassinMarksTheMessageModeWithoutAskingAnything) {
  struct Case {
    Byte mission;
    Byte mode;
  };
  const Case cases[] = {
      {1, 4},  // the rival is killed
      {2, 2},  // the rival is discredited
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mission));
    // A draw of 150 discredits the rival.
    t.game.rng = Rng::Scripted({0.5});
    ClearMessages(t.game);
    t.events.Clear();
    s.Turn = 3;
    s.AssassinSkill = 4;
    s.Rival1 = LordRecord{};
    s.Rival1.Alive = true;
    s.Rival1.Assassins = 3;
    s.Rival1.Moral = 40;
    s.AssassinTarget = 1;
    s.AssassinMission = c.mission;
    s.AssassinTurnsLeft = 0;
    t.game.session.MsgMode = 0;
    AssassinStep(t.game);
    EXPECT_EQ(t.game.session.MsgMode, c.mode);
    // Mode 4 asked in the box would be the costly pledge: nothing is asked.
    EXPECT_TRUE(t.Asked().empty());
    EXPECT_EQ(List(1)[0], 83);
  }
}

TEST_F(Upkeep, TradeSellsAndBuysWhileDiplomacyAllows) {
  TurnMemory& memory = t.game.session.turn;
  memory.TradeWarned = false;
  s.Diplo = 80;  // difficulty 2 needs 80
  s.SellGood = 1;
  s.SellShare = 100;
  s.BuyGood = 3;
  s.BuyShare = 10;
  s.TradePrice3 = 2100;
  s.Wood = 4700;
  s.Ore = 0;
  s.Gold = 0;
  TradeStep(t.game);
  EXPECT_EQ(s.Wood, 0);                  // the whole stock is sold
  EXPECT_EQ(s.Gold, 2000 - 300);         // 4700 / 2.35, less 2100 x 10 / 70
  EXPECT_EQ(s.Ore, 210);
  // Below the county's need of diplomacy trade stops, announced once, and
  // both goods fall back to wood.
  s.Diplo = 79;
  s.SellGood = 2;
  TradeStep(t.game);
  TradeStep(t.game);
  EXPECT_EQ(s.SellGood, 1);
  EXPECT_EQ(s.BuyGood, 1);
  EXPECT_EQ(Count(2), 1);
  EXPECT_EQ(List(2)[0], 87);
  EXPECT_EQ(s.Ore, 210);
  // Resumed, with wood both ways; no buying share buys nothing.
  s.Diplo = 95;
  s.BuyShare = 0;
  s.Wood = 1000;
  const Long gold = s.Gold;
  TradeStep(t.game);
  EXPECT_FALSE(memory.TradeWarned);
  EXPECT_EQ(s.Wood, 0);
  EXPECT_EQ(s.Gold, gold + 425);
}

TEST_F(Upkeep, UnhappyPeopleRiseUnlessAnArmyKeepsThePeace) {
  s.Happiness = 19;
  s.ArmyState = {2, 4, 0};  // the second army stands at the village
  UnrestStep(t.game);
  EXPECT_EQ(s.Happiness, 24);
  EXPECT_FALSE(s.Revolt);

  s.Happiness = 19;
  s.ArmyState = {2, 0, 0};
  s.Gold = s.Crops = s.Meat = s.Wood = s.Stone = s.Ore = 10000;
  UnrestStep(t.game);
  EXPECT_TRUE(s.Revolt);
  EXPECT_EQ(t.Asked(), (std::vector<std::string>{"MsgFrm 3 110"}));
  EXPECT_GE(s.RevoltStrength1, 500);
  EXPECT_LT(s.RevoltStrength1, 560);
  const Long plunder = Int((s.RevoltStrength1 + s.RevoltStrength2) / 2.0);
  for (Long store : {s.Gold, s.Crops, s.Meat, s.Wood, s.Stone, s.Ore}) EXPECT_EQ(store, 10000 - plunder);
  // Happy again, the rebels still plunder until they are beaten.
  s.Happiness = 60;
  UnrestStep(t.game);
  EXPECT_EQ(s.Gold, 10000 - 2 * plunder);
  EXPECT_EQ(t.Asked().size(), 1u);
}

TEST_F(Upkeep, TheBlacksmithMakesWholeBatchesWhileTheMaterialsLast) {
  // Swords: 20 for 500 ore, never any wood.
  s.ProducingItem = 3;
  s.Ore = 1200;
  s.Wood = 0;
  s.Swords = 0;
  BlacksmithWork(t.game);
  BlacksmithWork(t.game);
  EXPECT_EQ(s.Swords, 40);
  EXPECT_EQ(s.Ore, 200);
  EXPECT_EQ(s.ProducingItem, 3);
  BlacksmithWork(t.game);
  EXPECT_EQ(s.Swords, 40);
  EXPECT_EQ(s.ProducingItem, 0);
  EXPECT_EQ(List(2)[0], 68);

  struct Case {
    Byte item;
    Long wood, ore;
    bool made;
  };
  const Case cases[] = {
      {1, 500, 0, true},     // a bow never asks for ore
      {1, 499, 5000, false},
      {8, 0, 100, true},     // one cross for 100 ore
      {11, 400, 100, true},  // exactly one batch of shields, leaving nothing
      {11, 400, 99, false},
  };
  for (const Case& c : cases) {
    s.ProducingItem = c.item;
    s.Wood = c.wood;
    s.Ore = c.ore;
    s.Bows = s.Crosses = s.Shields = 0;
    BlacksmithWork(t.game);
    EXPECT_EQ(s.ProducingItem, c.made ? c.item : 0) << int(c.item);
    EXPECT_EQ(s.Bows + s.Crosses + s.Shields, c.made ? (c.item == 1 ? 30 : c.item == 8 ? 1 : 40) : 0);
  }
  EXPECT_EQ(s.Wood, 400);
}

TEST_F(Upkeep, EachSeasonShowsOnThePeople) {
  const std::array<int, 4> change{4, -2, -4, 2};
  t.game.session.Difficulty = 1;  // no blight
  for (Byte season = 1; season <= 4; ++season) {
    s.Season = season;
    s.Happiness = s.Health = 50;
    SeasonStep(t.game);
    EXPECT_EQ(s.Happiness, 50 + change[season - 1u]);
    EXPECT_EQ(s.Health, 50 + change[season - 1u]);
  }
}

TEST_F(Upkeep, TheCountyChecksClampAndWarn) {
  s.Leadership = -5;
  s.Nobility = 140;
  s.Moral = -130;
  s.Happiness = 130;
  s.Health = -3;
  s.Gold = -10;
  s.Crops = 1000;
  s.Meat = 301;
  s.People = 4000;
  CountyChecks(t.game);
  EXPECT_EQ(s.Leadership, 0);
  EXPECT_EQ(s.Nobility, 100);
  EXPECT_FLOAT_EQ(s.Moral, -100);
  EXPECT_EQ(s.Happiness, 100);
  EXPECT_EQ(s.Health, 0);
  EXPECT_EQ(s.Gold, 0);
  EXPECT_EQ(t.game.session.Warnings, (std::array<bool, 5>{true, false, false, false, true}));
  EXPECT_EQ(Count(2), 2);
  EXPECT_EQ(List(2)[0], 77);
  EXPECT_EQ(List(2)[1], 79);
}

TEST_F(Upkeep, WorkIsGivenUpInAFixedOrderUntilThePeopleSuffice) {
  const BalanceTables& tables = t.game.session.Tables;
  s.FreePeople = 10000;
  s.FieldState = {};
  s.CropWorkers = s.CattleWorkers = 0;
  for (int slot : {1, 4, 5}) ClickSlot(s, tables, Material::Wood, slot);
  ClickSlot(s, tables, Material::Ore, 2);
  ClsFields fields(t.game);
  for (int field : {2, 3}) {
    fields.SelectedField = field;
    fields.SetWorkers(kFieldCrops);
    fields.SetField(kFieldCrops);
  }
  // 3 x 260 + 185 + 2 x 100 = 1165 bound
  struct Case {
    Long people;
    std::array<Byte, 5> wood;
    Byte ore2, field2;
  };
  const Case cases[] = {
      {1165, {1, 0, 0, 1, 1}, 1, kFieldCrops},  // enough
      {1164, {1, 0, 0, 1, 0}, 1, kFieldCrops},  // the fifth wood slot goes first
      {600, {0, 0, 0, 0, 0}, 1, kFieldCrops},   // all wood: 385 left bound
      {300, {0, 0, 0, 0, 0}, 0, kFieldCrops},   // then the ore
      {150, {0, 0, 0, 0, 0}, 0, kFieldPlain},   // then the fields from the first
  };
  for (const Case& c : cases) {
    s.People = c.people;
    CountyChecks(t.game);
    EXPECT_EQ(s.WoodSlot, c.wood) << c.people;
    EXPECT_EQ(s.OreSlot[1], c.ore2) << c.people;
    EXPECT_EQ(s.FieldState[1], c.field2) << c.people;
  }
  EXPECT_EQ(s.FieldState[2], kFieldCrops);  // one crop field's crew is enough for 150
  EXPECT_EQ(s.CropWorkers, 100);
}

TEST_F(Upkeep, HardTimesComeEverySixteenthTurn) {
  for (Byte turn : {Byte{15}, Byte{16}, Byte{17}, Byte{32}}) {
    s.Turn = turn;
    HardTimesStep(t.game);
  }
  EXPECT_EQ(t.Asked(), (std::vector<std::string>{"MsgFrm 1 98", "MsgFrm 1 98"}));
}

}  // namespace
}  // namespace liege
