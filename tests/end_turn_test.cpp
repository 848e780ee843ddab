#include "turn/end_turn.hpp"
#include "screens/county/end_turn_screen.hpp"
#include "economy/people.hpp"
#include "levelflow/level_goal.hpp"

#include <gtest/gtest.h>

#include "screens/county/main_screen.hpp"
#include "core/new_level.hpp"
#include "core/save_games.hpp"
#include "core/save_record.hpp"
#include "screens/screen_support.hpp"
#include "economy/cutters.hpp"
#include "screens/economy/works_screens.hpp"
#include "economy/blacksmith.hpp"
#include "economy/church.hpp"
#include "economy/construction.hpp"
#include "economy/science.hpp"
#include "economy/tournament.hpp"
#include "test_support.hpp"

#include <limits>
#include <random>

namespace liege {
namespace {

namespace fs = std::filesystem;

// Plays modal screens as the window would: the timers run until the screen
// closes. It notes what the county looked like while each screen was open.
class TimerLoop : public ui::ModalLoop {
 public:
  explicit TimerLoop(Game& game) : game_(game) {}
  void RunUntilClosed(ui::Form& form) override {
    const ui::Form* main = game_.Screen(ScreenId::Main);
    seen.push_back(form.Name() + (main && main->enabled ? " over an enabled county" : " over a waiting county") +
                   " in turn " + std::to_string(game_.state.Turn));
    while (!form.Closed() && game_.timers.RunUntilIdle(1) == 1) {
    }
    form.Close();
  }
  std::vector<std::string> seen;

 private:
  Game& game_;
};

using test::StubFrm;

struct EndTurn : testing::Test {
  test::TestGame t{7};
  GameState& s = t.game.state;
  std::vector<std::string> opened;

  void SetUp() override {
    t.services.soundOutputs = 1;
    ASSERT_FALSE(StartLevel(t.game, [] {}).ended);
    for (const char* name : {"TipsFrm", "MovieFrm", "MessagesFrm"})
      t.game.RegisterScreen(*ScreenByName(name), [this, name](Game&) { return std::make_unique<StubFrm>(name, opened); });
  }
  ui::Form& ShowMainScreen() {
    RegisterMainScreens(t.game);
    RegisterEndTurnScreen(t.game);
    RegisterCountyWorksScreens(t.game);
    ui::Form& main = *t.game.MainScreen();
    t.game.screens.ShowMain(main);
    return main;
  }
  void NoScreenEffects(bool on) { t.game.session.Startup.Integers[1] = on ? 1 : 0; }
  void Key(ui::Form& form, const char* name) {
    const auto key = ui::ParseKey(name);
    form.DispatchKey(*key, true);
    form.DispatchKey(*key, false);
  }
};

TEST_F(EndTurn, IncomeComesInOnlyWhileThePeopleHaveFood) {
  struct Case {
    Long crops, meat;
    Byte tax, goldBonus, leased;
    Long gold;
    Integer happiness;
  };
  const Case cases[] = {
      {1, 1, 30, 0, 0, 1450, 43},       // 3000 people at 30 %: +450, happiness - 7
      {0, 500, 30, 0, 0, 1000, 43},     // no crops: no gold, but the tax still weighs
      {500, 0, 30, 120, 2, 1000, 43},   // no meat: neither the thieves' gold nor the leases
      {500, 500, 0, 120, 2, 1180, 50},  // no tax, no toll
      {500, 500, 7, 0, 0, 1105, 49},    // 7 % costs 1 a season ..
      {500, 500, 8, 0, 0, 1120, 48},    // .. 8 % costs 2
  };
  SetDifficultyTables(t.game.session.Tables, 2);
  for (const Case& c : cases) {
    s.People = 3000;
    s.Gold = 1000;
    s.Happiness = 50;
    s.Crops = c.crops;
    s.Meat = c.meat;
    s.TaxRate = c.tax;
    s.GoldBonus = c.goldBonus;
    s.LeasedFields = c.leased;
    s.WoodBonus = 7;
    s.WoodSlot = {1, 0, 0, 0, 0};
    s.WoodCutters = 1;
    s.Wood = 0;
    SettleIncome(t.game);
    EXPECT_EQ(s.Gold, c.gold);
    EXPECT_EQ(s.Happiness, c.happiness);
    EXPECT_EQ(s.Wood, 155 + 7);  // the materials come in always
    EXPECT_EQ(s.PrevGold, 1000);
    EXPECT_EQ(s.PrevHappiness, 50);
  }
}

TEST_F(EndTurn, BirthsAndDeathsTurnAgainstALargeCounty) {
  struct Case {
    Long people, least, most;
  };
  const Case cases[] = {{3000, -29, 29}, {4999, -29, 29}, {5000, -429, -276}, {9000, -429, -276}};
  for (const Case& c : cases) {
    Long least = 1000, most = -1000;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
      t.game.rng = Rng(seed);
      s.People = c.people;
      BirthsAndDeaths(t.game);
      least = std::min(least, s.People - c.people);
      most = std::max(most, s.People - c.people);
    }
    EXPECT_GE(least, c.least) << c.people;
    EXPECT_LE(most, c.most) << c.people;
    EXPECT_LT(least, most);
  }
}

TEST_F(EndTurn, ThePeoplesMoodDrawsOrDrivesThemAway) {
  struct Case {
    Integer happiness;
    Long least, most;
  };
  const Case cases[] = {{24, -89, -60}, {25, -69, -50}, {49, -69, -50}, {50, 50, 69}, {74, 50, 69}, {75, 60, 89}};
  for (const Case& c : cases) {
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
      t.game.rng = Rng(seed);
      s.People = 3000;
      s.Happiness = c.happiness;
      PeopleMood(t.game);
      EXPECT_GE(s.People - 3000, c.least) << c.happiness;
      EXPECT_LE(s.People - 3000, c.most) << c.happiness;
    }
  }
}

TEST_F(EndTurn, ArmiesMarchAsFarAsTheirMoraleAllows) {
  const std::array<std::pair<Single, Byte>, 5> cases{{{49.9f, 1}, {50, 2}, {74, 2}, {75, 3}, {-20, 1}}};
  for (const auto& [moral, moves] : cases) {
    s.Moral = moral;
    s.ArmyExists = {true, false, true};
    s.ArmyMoves = {0, 0, 0};
    DoEndTurn(t.game);
    EXPECT_EQ(s.ArmyMoves, (std::array<Byte, 3>{moves, 0, moves})) << moral;
  }
}

TEST_F(EndTurn, TheAutomaticSaveHoldsTheCountyBeforeTheSeason) {
  NoScreenEffects(true);
  t.game.session.Options.AutoSave = true;
  const SaveRecord before = PackSaveRecord(s);
  EndTurnCommand(t.game);
  EXPECT_EQ(s.Turn, 2);
  const auto saved = test::ReadBytes(t.dir.Path() / "Save Game" / "AutoSave.s7_");
  ASSERT_EQ(saved.size(), before.size());
  EXPECT_TRUE(std::equal(saved.begin(), saved.end(), before.begin()));
  // With the option off, nothing is written.
  t.game.session.Options.AutoSave = false;
  EndTurnCommand(t.game);
  EXPECT_EQ(test::ReadBytes(t.dir.Path() / "Save Game" / "AutoSave.s7_"), saved);
}

TEST_F(EndTurn, ASaveThatCannotBeWrittenIsToldAfterTheSeason) {
  NoScreenEffects(true);
  t.game.session.Options.AutoSave = true;
  t.game.session.Options.DeleteMsg = true;  // the lists are emptied as the season begins
  fs::remove_all(t.dir.Path() / "Save Game");
  test::WriteText(t.dir.Path() / "Save Game", "not a folder");
  EndTurnCommand(t.game);
  EXPECT_EQ(s.Turn, 2);
  const MessageLists& lists = t.game.session.Messages;
  const auto& county = lists.entries[1];
  EXPECT_NE(std::find(county.begin(), county.begin() + lists.counts[1], 0), county.begin() + lists.counts[1]);
  EXPECT_FALSE(t.game.session.Texts.Utf8(1, 0).empty());
}

TEST_F(EndTurn, TheCountyWaitsWhileTheScreenFadesAndTheIconTurns) {
  ui::Form& main = ShowMainScreen();
  TimerLoop loop(t.game);
  t.game.screens.SetLoop(&loop);
  NoScreenEffects(false);
  t.game.session.Options.AutoSave = false;
  ASSERT_EQ(main.Dispatch({ui::EventKind::Click, "EndTurnBtn", 0, {}}), ui::Refusal::None);
  // The season passed after the fade, while the county waited.
  EXPECT_EQ(loop.seen, (std::vector<std::string>{"EndTurnFrm over a waiting county in turn 1"}));
  EXPECT_EQ(s.Turn, 2);
  EXPECT_FALSE(t.game.timers.IsEnabled(kEndTurnFadeTimer));
  // The icon goes on turning after the season; once it has gone round, the
  // county takes orders again.
  EXPECT_FALSE(main.enabled);
  t.game.timers.RunUntilIdle(100);
  EXPECT_TRUE(main.enabled);
  EXPECT_FALSE(main["EndTurnIcon"].visible);
  EXPECT_EQ(t.game.screens.Stack().size(), 1u);
  t.game.screens.SetLoop(nullptr);
}

TEST_F(EndTurn, WithoutScreenEffectsTheSeasonPassesAtOnceAndTheIconStillTurns) {
  ui::Form& main = ShowMainScreen();
  NoScreenEffects(true);
  Key(main, "Enter");  // Enter alone ends nothing
  EXPECT_EQ(s.Turn, 1);
  Key(main, "Ctrl+Enter");
  EXPECT_EQ(s.Turn, 2);
  EXPECT_FALSE(main.enabled);
  // No second turn while the icon turns.
  EXPECT_EQ(main.DispatchKey(*ui::ParseKey("Ctrl+Enter"), false), ui::Refusal::FormDisabled);
  std::vector<std::string> frames;
  for (int tick = 0; tick < 5; ++tick) {
    ASSERT_TRUE(t.game.timers.Fire(kEndTurnIconTimer));
    frames.push_back(main["EndTurnIcon"].visible ? main["EndTurnIcon"].art : "");
  }
  EXPECT_EQ(frames, (std::vector<std::string>{"icon.turn0", "icon.turn1", "icon.turn2", "icon.turn3", ""}));
  EXPECT_TRUE(main.enabled);
  EXPECT_FALSE(t.game.timers.IsEnabled(kEndTurnIconTimer));
  Key(main, "Ctrl+Enter");
  EXPECT_EQ(s.Turn, 3);
}

// The hint line after a season is the same with and without the fade: the
// hint of the season that ended is gone, and news of the season just passed
// is announced.
TEST_F(EndTurn, WithoutTheFadeTheHintLineIsClearedAfterTheSeason) {
  ui::Form& main = ShowMainScreen();
  TimerLoop loop(t.game);
  t.game.screens.SetLoop(&loop);
  t.game.session.Options.AutoSave = false;
  t.game.session.Options.DeleteMsg = true;
  s.People = 200;  // too few people: the season brings news
  // With the fade the hint is cleared before the season, and its news stays;
  // without it the season passes first and the hint is cleared after it.
  for (const bool effectsOff : {false, true}) {
    SCOPED_TRACE(effectsOff);
    NoScreenEffects(effectsOff);
    ShowHint(t.game, 4, 23);
    ASSERT_EQ(main.Dispatch({ui::EventKind::Click, "EndTurnBtn", 0, {}}), ui::Refusal::None);
    ASSERT_NE(t.game.session.Messages.counts, (std::array<Byte, 2>{0, 0}));
    EXPECT_EQ(main["Helper"].Utf8(), effectsOff ? "" : t.game.session.Texts.Utf8(1, 99));
    EXPECT_FALSE(main.enabled);  // until the icon has turned
    t.game.timers.RunUntilIdle(100);
    EXPECT_TRUE(main.enabled);
  }
  t.game.screens.SetLoop(nullptr);
}

TEST_F(EndTurn, TheNewSeasonIsHeardAndShown) {
  ui::Form& main = ShowMainScreen();
  NoScreenEffects(true);
  const std::array<const char*, 4> sounds{"fauna02.wav", "fauna03.wav", "fauna04.wav", "fauna01.wav"};
  for (const char* sound : sounds) {
    s.Gold = 123456;
    EndTurnCommand(t.game);
    t.game.timers.RunUntilIdle(100);
    const auto ambient = std::find_if(t.services.played.rbegin(), t.services.played.rend(),
                                      [](const auto& p) { return p.first == SoundChannel::Ambient; });
    ASSERT_NE(ambient, t.services.played.rend());
    EXPECT_EQ(fs::path(ambient->second).filename(), sound);
    EXPECT_EQ(main["GoldLbl"].Utf8(), std::to_string(s.Gold));
  }
}

TEST_F(EndTurn, TheObjectivesOpenOnceTheMainGoalIsReached) {
  struct Case {
    bool first, second, rivalAlive, opens;
  };
  const Case cases[] = {{true, false, false, false},
                        {false, true, false, false},
                        {false, false, true, false},
                        {false, false, false, true}};
  for (const Case& c : cases) {
    opened.clear();
    s.MissionTarget1Open = c.first;
    s.MissionTarget2Open = c.second;
    s.Rival1.Alive = c.rivalAlive;
    CheckLevelGoal(t.game);
    EXPECT_EQ(opened, c.opens ? std::vector<std::string>{"TipsFrm"} : std::vector<std::string>{});
  }
}

TEST_F(EndTurn, TheMessagesAreClearedAndShownAsTheOptionsSay) {
  NoScreenEffects(true);
  t.game.session.Options.AutoSave = false;
  // Kept from season to season, a full list takes no more and a list with room
  // adds the new season's news after the old.
  MessageLists& lists = t.game.session.Messages;
  lists.entries[0] = {63, 64, 65, 66, 67, 68, 69, 72};
  lists.entries[1] = {74, 75};
  lists.counts = {8, 2};
  const MessageLists before = lists;
  t.game.session.Options.DeleteMsg = false;
  t.game.session.Options.ShowMessagesAfterTurn = 1;
  EndTurnCommand(t.game);
  EXPECT_EQ(lists.counts[0], 8);
  EXPECT_EQ(lists.entries[0], before.entries[0]);
  EXPECT_GE(lists.counts[1], 2);
  EXPECT_EQ(lists.entries[1][0], 74);
  EXPECT_EQ(lists.entries[1][1], 75);
  EXPECT_EQ(opened, (std::vector<std::string>{"MessagesFrm"}));
  t.game.session.Options.DeleteMsg = true;
  t.game.session.Options.ShowMessagesAfterTurn = 0;
  EndTurnCommand(t.game);
  EXPECT_LT(lists.counts[0], 8);
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(EndTurn, TheSeasonsEventMoviesAreShownOnceAtTheEnd) {
  s.ScoutTarget = 3;
  s.ScoutTurnsLeft = 1;
  DoEndTurn(t.game);
  EXPECT_EQ(opened, (std::vector<std::string>{"MovieFrm"}));
  EXPECT_EQ(t.game.session.turn.Movies, (std::array<Byte, 3>{}));
  DoEndTurn(t.game);
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(EndTurn, ASeededGameReplaysExactly) {
  const auto play = [](std::uint64_t seed) {
    test::TestGame g(seed);
    StartLevel(g.game, [] {});
    g.game.session.Options.AutoSave = false;
    g.game.session.Startup.Integers[1] = 1;
    // Set the county to work, so that every part of the season has something to do.
    ClickSlot(g.game.state, g.game.session.Tables, Material::Wood, 1);
    ClickSlot(g.game.state, g.game.session.Tables, Material::Ore, 1);
    g.game.state.SellShare = 10;
    for (int turn = 0; turn < 120; ++turn) EndTurnCommand(g.game);
    return g.game.state;
  };
  const GameState first = play(31);
  EXPECT_EQ(play(31), first);
  EXPECT_NE(play(32), first);
  EXPECT_EQ(first.Turn, 121);
}

// A county played for five hundred seasons by a player who gives the usual
// orders at random (taxes, cutters, buildings, research, the smithy, a
// tournament, the church, a plundered village). The save the end of turn writes
// before each season, and the one the player could make after his orders, both
// load again: the ranges of the save record hold all a real county reaches.
TEST(LongGame, EverySaveOfFiveHundredSeasonsLoads) {
  for (const std::uint64_t seed : {3u, 21u}) {
    SCOPED_TRACE(seed);
    test::RuleWorld t(seed, static_cast<Byte>(1 + seed % 3));
    GameState& s = t.game.state;
    const BalanceTables& tables = t.game.session.Tables;
    std::mt19937 player(static_cast<std::uint32_t>(seed));
    const auto pick = [&player](int n) { return static_cast<int>(player() % static_cast<unsigned>(n)); };
    const auto loads = [&t](const char* when) {
      GameState loaded;
      Session session = t.game.session;
      const UnpackResult result = UnpackSaveRecord(PackSaveRecord(t.game.state), "AutoSave.s7_", loaded, session);
      EXPECT_EQ(result.kind, UnpackResult::Kind::Loaded) << when << " of turn " << int{t.game.state.Turn} << ": "
                                                         << result.message;
      return result.kind == UnpackResult::Kind::Loaded;
    };
    for (int season = 0; season < 500; ++season) {
      switch (pick(9)) {
        case 0: ChangeTaxRate(s, pick(2) == 0 ? 10 : -10); break;
        case 1: ClickSlot(s, tables, kMaterials[static_cast<std::size_t>(pick(3))], 1 + pick(kCutterSlots)); break;
        case 2: OrderBuilding(s, tables, 1 + pick(kBuildings)); break;
        case 3:
          if (!ResearchRunning(s)) StartResearch(s, s.ScienceLevel + 1, PriceOfResearch(s.ScienceLevel + 1, false));
          break;
        case 4: PlaceOrder(s, t.game.session, 1 + pick(11)); break;
        case 5:
          if (!s.TournamentOn && RaiseWager(s) == WagerRefusal::None) HoldTournament(s);
          break;
        case 6:
          if (pick(2) == 0) PayTithe(t.game);
          else RefuseTithe(t.game);
          break;
        case 7: PlunderVillage(s, 1 + pick(3)); break;
        default: break;
      }
      // The main screen comes back after every order and raises the stores to
      // nothing and happiness and health into 0..100, as it does in the game.
      for (Long* store : {&s.Wood, &s.Stone, &s.Ore, &s.People, &s.Crops, &s.Meat, &s.Gold})
        if (*store < 1) *store = 0;
      for (Integer* rating : {&s.Happiness, &s.Health}) *rating = std::clamp<Integer>(*rating, 0, 100);
      if (!loads("before the season")) return;
      DoEndTurn(t.game);
      if (!loads("after the season")) return;
    }
  }
}

// The console can put a store anywhere a Long goes; the rules then add to it
// and stop at the limit instead of running past it (the sanitizer build aborts
// on an overflow).
TEST(LongGame, StoresAtTheLimitStayThereThroughASeason) {
  constexpr Long kMost = std::numeric_limits<Long>::max();
  test::RuleWorld t;
  GameState& s = t.game.state;
  s.Gold = s.Wood = s.Stone = s.Ore = s.Crops = s.Meat = 2147483600;
  s.People = 2147480000;
  s.SiteOwner[static_cast<std::size_t>(kHBattlefield)] = kOwnerPlayer;  // 200 wood and 100 ore a season
  for (int slot = 1; slot <= 2; ++slot) s.WoodSlot[static_cast<std::size_t>(slot - 1)] = 1;
  s.WoodCutters = 2;
  s.StoneSlot[0] = 1;
  s.StoneCutters = 1;
  s.HasThieves = true;
  s.WoodBonus = s.OreBonus = 150;
  s.ScienceLevel = 40;
  s.ScienceTurnsLeft = 0;  // the research ends this season and pays
  s.TournamentOn = true;
  s.TournamentBet = 32700;
  s.Health = 80;  // the people thrive
  DoEndTurn(t.game);
  EXPECT_EQ(s.Wood, kMost);
  EXPECT_EQ(s.Ore, kMost);
  EXPECT_GT(s.Gold, 2'000'000'000);
  EXPECT_GT(s.Stone, 2'000'000'000);
  // The people eat from the full stores; nothing has wrapped into debt.
  for (const Long store : {s.Crops, s.Meat, s.People}) EXPECT_GT(store, 0);
}

}  // namespace
}  // namespace liege
