/*
 * Checks the season report that each end of turn records: the figures before and after, each
 * watched figure's change split by cause, and the news posted. Seeded games run through DoEndTurn
 * turn after turn, and the parts for income, cutters, births and deaths are compared with the rule
 * functions applied to a copy of the state taken before the turn. A second test computes the main
 * screen's forecast first and then expects the turn to do just that. A fixture that shows the main
 * screen, with stub forms for its modal screens, checks the warnings, the hover forecast and the
 * report screen, and that loading a save drops the report.
 */
#include "core/season_report.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/messages.hpp"
#include "core/save_games.hpp"
#include "economy/cutters.hpp"
#include "economy/people.hpp"
#include "economy/weather.hpp"
#include "screens/county/main_screen.hpp"
#include "screens/county/season_report_screen.hpp"
#include "screens/screen_support.hpp"
#include "test_support.hpp"
#include "turn/end_turn.hpp"

namespace liege {
namespace {

using test::StubFrm;

// The nine watched figures, so that every one of them is checked for its causes adding up.
constexpr std::array<Watched, kWatchedFigures> kAll{Watched::Gold,  Watched::Wood,   Watched::Stone,
                                                    Watched::Ore,   Watched::Crops,  Watched::Meat,
                                                    Watched::People, Watched::Happiness, Watched::Health};

// Adds the change of one figure over every cause; the test expects this to equal the report's own
// total.
Long Sum(const SeasonReport& report, Watched figure) {
  Long sum = 0;
  for (std::size_t c = 0; c < kCauses; ++c) sum += report.ChangeOf(static_cast<Cause>(c), figure);
  return sum;
}

// A seeded game, one end of turn after another: the report holds the figures
// the turn found and left, its causes add up to each figure's change, and the
// income, births and deaths are the parts their rules counted.
TEST(SeasonReport, EveryFigureOfATurnIsAccountedFor) {
  // Three seeds over twelve turns each reach different counties and seasons.
  for (std::uint64_t seed : {3u, 11u, 29u}) {
    test::RuleWorld w(seed);
    GameState& s = w.game.state;
    for (int turn = 0; turn < 12; ++turn) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", turn " << turn);
      // Copies taken before the turn, since DoEndTurn changes the state and the message lists in
      // place.
      const GameState before = s;
      const MessageLists messages = w.game.session.Messages;
      DoEndTurn(w.game);
      const SeasonReport& report = w.game.session.Report;
      // After the turn the report must be finished, not still recording.
      ASSERT_TRUE(report.ready);
      EXPECT_FALSE(report.recording);
      EXPECT_EQ(report.before, WatchedFiguresOf(before));
      EXPECT_EQ(report.after, WatchedFiguresOf(s));
      for (Watched figure : kAll) EXPECT_EQ(Sum(report, figure), report.Total(figure));
      EXPECT_EQ(report.turn, s.Turn);
      EXPECT_EQ(report.season, s.Season);

      // Income is computed from the state before the turn, as the turn itself does it.
      const SeasonIncome income = IncomeOf(before);
      EXPECT_EQ(report.incomeStopped, !income.flows);
      EXPECT_EQ(report.ChangeOf(Cause::Taxes, Watched::Gold), income.taxes);
      EXPECT_EQ(report.ChangeOf(Cause::ThievesShare, Watched::Gold), income.thieves);
      EXPECT_EQ(report.ChangeOf(Cause::Leases, Watched::Gold), income.leases);
      EXPECT_EQ(report.ChangeOf(Cause::TaxToll, Watched::Happiness), -TaxBurden(before));
      Long cut = 0;
      // The cutters' part of wood, stone and ore together must equal what MaterialIncome gives for
      // every material.
      for (Material m : kMaterials) cut += MaterialIncome(before, w.game.session.Tables, m);
      EXPECT_EQ(report.ChangeOf(Cause::Cutters, Watched::Wood) + report.ChangeOf(Cause::Cutters, Watched::Stone) +
                    report.ChangeOf(Cause::Cutters, Watched::Ore),
                cut);
      // A small county: 230 to 259 are born, as many die.
      const Long born = report.ChangeOf(Cause::Births, Watched::People);
      const Long died = -report.ChangeOf(Cause::Deaths, Watched::People);
      // The bounds are only checked for a county whose people lie between 300 and 5000.
      if (before.People < 5000 && before.People > 300) {
        EXPECT_GE(born, 230);
        EXPECT_LE(born, 259);
        EXPECT_GE(died, 230);
        EXPECT_LE(died, 259);
      }
      // A food counts as stopped only if it was eaten before the turn and is no longer eaten after
      // it.
      EXPECT_EQ(report.meatStopped, before.EatMeat && !s.EatMeat);
      EXPECT_EQ(report.cropsStopped, before.EatCrops && !s.EatCrops);

      // The news are the messages posted during the turn.
      std::size_t posted = 0;
      // Both message lists are counted. With DeleteMsg set, nothing held before is subtracted, so
      // the whole count after the turn is taken as posted during it; otherwise the count from
      // before the turn is subtracted.
      for (std::size_t list = 0; list < 2; ++list)
        posted += static_cast<std::size_t>(w.game.session.Messages.counts[list] -
                                           (w.game.session.Options.DeleteMsg ? 0 : messages.counts[list]));
      EXPECT_EQ(report.news.size(), posted);
    }
  }
}

// What the main screen forecasts for the next end of turn is what it then does.
TEST(SeasonReport, TheForecastIsWhatTheNextTurnDoes) {
  // Each case sets the food, the eating boxes, the tax and the leased fields that decide the next
  // turn's income and food.
  struct Case {
    const char* county;
    Long crops, meat;
    bool eatCrops, eatMeat;
    Byte tax, leased;
  };
  const Case cases[] = {
      {"fed", 6000, 2000, true, true, 30, 2},
      {"crops not eaten", 6000, 2000, false, true, 30, 0},
      {"meat ticked but gone: no income", 6000, 0, true, true, 50, 3},
      {"no crops in store: no income", 0, 2000, true, true, 20, 1},
      {"nothing eaten, no tax", 6000, 2000, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.county);
    test::RuleWorld w(5);
    GameState& s = w.game.state;
    s.Season = 2;  // winter ends: no harvest before the people eat
    s.Crops = c.crops;
    s.Meat = c.meat;
    s.EatCrops = c.eatCrops;
    s.EatMeat = c.eatMeat;
    s.TaxRate = c.tax;
    s.LeasedFields = c.leased;
    // The forecast is taken before DoEndTurn, from the same functions the main screen uses, and
    // the report must then match it.
    const SeasonIncome income = IncomeOf(s);
    const int food = FoodChange(s);
    const bool crops = EatsCrops(s), meat = EatsMeat(s);
    const int weather = SeasonChange(s.Season);
    DoEndTurn(w.game);
    const SeasonReport& report = w.game.session.Report;
    EXPECT_EQ(report.ChangeOf(Cause::Taxes, Watched::Gold), income.taxes);
    EXPECT_EQ(report.ChangeOf(Cause::Leases, Watched::Gold), income.leases);
    EXPECT_EQ(report.incomeStopped, !income.flows);
    EXPECT_EQ(report.ChangeOf(Cause::Food, Watched::Happiness), food);
    EXPECT_EQ(report.ChangeOf(Cause::Food, Watched::Health), food);
    // Only the sign is checked: a food the forecast says is eaten must show a loss in the report.
    EXPECT_EQ(report.ChangeOf(Cause::Food, Watched::Crops) < 0, crops);
    EXPECT_EQ(report.ChangeOf(Cause::Food, Watched::Meat) < 0, meat);
    EXPECT_EQ(report.meatStopped, c.eatMeat && !meat);
    EXPECT_EQ(report.ChangeOf(Cause::Weather, Watched::Happiness), weather);
    EXPECT_EQ(report.ChangeOf(Cause::Weather, Watched::Health), weather);
  }
}

// A store lasts as many seasons as it can feed in full or in part: 251 at 250 a season lasts 2,
// 1000 lasts 4 and 0 lasts none; a ration of zero gives -1.
TEST(SeasonReport, AStoreLastsWhileItHoldsAtLeastOne) {
  struct Case {
    Long store, ration, seasons;
  };
  const Case cases[] = {{0, 250, 0}, {1, 250, 1}, {250, 250, 1}, {251, 250, 2}, {1000, 250, 4}, {5, 0, -1}};
  for (const Case& c : cases) EXPECT_EQ(SeasonsOfFood(c.store, c.ration), c.seasons) << c.store << " " << c.ration;
}

// Starts a level, shows the main screen and replaces the message, tips, movie, messages and
// end-turn forms with stubs, which record their names in opened.
struct ReportScreens : testing::Test {
  test::TestGame t;
  std::vector<std::string> opened;
  Camp1Frm* main = nullptr;

  void SetUp() override {
    ASSERT_FALSE(StartLevel(t.game, [] {}).ended);
    RegisterMainScreens(t.game);
    for (const char* name : {"MsgFrm", "TipsFrm", "MovieFrm", "MessagesFrm", "EndTurnFrm"})
      t.game.RegisterScreen(*ScreenByName(name), [this, name](Game&) { return std::make_unique<StubFrm>(name, opened); });
    main = dynamic_cast<Camp1Frm*>(t.game.MainScreen());
    ASSERT_NE(main, nullptr);
    t.game.screens.ShowMain(*main);
  }
  std::string Text(const char* control) { return (*main)[control].Utf8(); }
  // Sends a mouse-over event to a control of the main screen and returns whether the screen
  // refused it.
  ui::Refusal Hover(const char* control) {
    ui::Event event;
    event.kind = ui::EventKind::MouseOver;
    event.control = control;
    return main->Dispatch(event);
  }
  // Reads entry number entry from text list 4.
  std::string Entry(int entry) { return t.game.session.Texts.Utf8(4, entry); }
};

// A food no longer eaten and income stopped turn their read-outs red and say
// why on the hint line at once; the hover says it too.
TEST_F(ReportScreens, TheMainScreenWarnsOfAFoodNotEatenAndOfNoIncome) {
  struct Case {
    Long crops, meat;
    bool eatCrops, eatMeat;
    int hint;  // 0 none
    bool cropsRed, meatRed, goldRed;
  };
  // The hint is 241 where crops are not eaten and 240 where meat is not eaten; gold turns red in
  // the cases with no meat or no crops in store.
  const Case cases[] = {
      {6000, 2000, true, true, 0, false, false, false},
      {6000, 2000, false, true, 241, false, false, false},
      {6000, 2000, true, false, 240, false, true, false},
      {6000, 0, true, false, 240, false, true, true},
      {0, 2000, false, true, 241, true, false, true},
  };
  GameState& s = t.game.state;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.crops << " " << c.meat << " " << c.eatCrops << c.eatMeat);
    s.Crops = c.crops;
    s.Meat = c.meat;
    s.EatCrops = c.eatCrops;
    s.EatMeat = c.eatMeat;
    // Clearing the warnings and the hint line makes each case show its own warning, not one left
    // by the case before.
    t.game.session.Warnings = {};
    (*main)["Helper"].ClearText();
    main->Activate();
    EXPECT_EQ(Text("Helper"), c.hint != 0 ? Entry(c.hint) : "");
    // A food whose box is unticked is expected red even when its store is full.
    EXPECT_EQ((*main)["CropsLbl"].tone == ui::Tone::Warning, c.cropsRed || !c.eatCrops);
    EXPECT_EQ((*main)["CattleLbl"].tone == ui::Tone::Warning, c.meatRed || !c.eatMeat);
    EXPECT_EQ((*main)["GoldLbl"].tone == ui::Tone::Warning, c.goldRed);
    ASSERT_EQ(Hover("GoldLbl"), ui::Refusal::None);
    EXPECT_TRUE((*main)["ForecastLbl"].visible);
    // Hovering the gold shows the forecast line, which holds entry 239 only where income stops.
    EXPECT_EQ(Text("ForecastLbl").find(Entry(239)) != std::string::npos, c.goldRed);
    Hover("CropsLbl");
    // Hovering the crops names entry 241 when crops are not eaten or none are left.
    EXPECT_EQ(Text("ForecastLbl").find(Entry(241)) != std::string::npos, !c.eatCrops || c.crops < 1);
    Hover("TopBar");
    // Moving to the top bar hides the forecast again.
    EXPECT_FALSE((*main)["ForecastLbl"].visible);
  }
  // A season that empties the granary says so as soon as it has passed.
  t.game.session.Startup.Integers[1] = 1;  // no screen effects
  t.game.session.Options.AutoSave = false;
  // One crop eaten over a season leaves the granary empty after the turn.
  s.Crops = 1;
  s.EatCrops = true;
  // With its box ticked the report follows the season.
  t.game.session.Options.ShowReportAfterTurn = 1;
  std::vector<std::string> shown;
  // Records each modal form shown during the turn, so that the report's appearance can be checked;
  // the hook is cleared afterwards.
  t.game.screens.onModal = [&shown](ui::Form& form) { shown.push_back(form.Name()); };
  EndTurnCommand(t.game);
  EXPECT_EQ(Text("Helper"), Entry(241));
  EXPECT_EQ((*main)["CropsLbl"].tone, ui::Tone::Warning);
  EXPECT_NE(std::find(shown.begin(), shown.end(), "SeasonReportFrm"), shown.end());
  t.game.screens.onModal = nullptr;
}

// The report screen: none before the first end of turn and after a load; the
// figures of the turn afterwards; F8 and the option box.
TEST_F(ReportScreens, TheReportComesWithTheTurnAndGoesWithALoad) {
  // Turns each report line into UTF-8 through a throwaway label, in the same way a control shows
  // it.
  const auto lines = [this] {
    std::vector<std::string> out;
    for (const std::u16string& line : ReportLines(t.game)) {
      ui::Control shown("Line", ui::Kind::Label, {});
      shown.SetText(line);
      out.push_back(shown.Utf8());
    }
    return out;
  };
  // Before any end of turn the report is a single line, entry 191.
  ASSERT_EQ(lines().size(), 1u);
  EXPECT_EQ(lines()[0], Entry(191));
  // A quick save taken now holds the state from before any report, for the load at the end.
  ASSERT_TRUE(WriteSave(t.game, kQuickSave).ok);
  t.game.state.Gold = 1000;
  DoEndTurn(t.game);
  const SeasonReport& report = t.game.session.Report;
  const auto shown = lines();
  EXPECT_EQ(shown[0], Entry(194));
  // The gold line gives the value before, 1000, then the value after and its change as
  // ChangeFigure writes it.
  EXPECT_EQ(shown[1], Entry(200) + ": 1000, " + Entry(206) + " " + std::to_string(report.after[0]) + " (" +
                          ChangeFigure(report.Total(Watched::Gold)) + ")");
  // The option shows the report after every end of turn.
  main->DispatchKey(*ui::ParseKey("F8"), false);
  ui::Form* screen = t.game.Screen(ScreenId::SeasonReport);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ((*screen)["ReportLst"].items.size(), shown.size());
  ASSERT_TRUE(ReadSave(t.game, kQuickSave).Loaded());
  // Loading the quick save brings back the single line of no report.
  EXPECT_EQ(lines()[0], Entry(191));
}

}  // namespace
}  // namespace liege
