// Diplomacy: what each act costs and does to a county or a rival lord, the
// refusals, the declaration of war and its question, and the screen.
#include "rivals/diplomacy.hpp"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "county_screens_support.hpp"
#include "rivals/message_answers.hpp"
#include "screens/rivals/diplomacy_screen.hpp"
#include "screens/rivals/message_screens.hpp"

namespace liege {
namespace {

// A county with `gold` in the treasury, a diplomacy of 40 and both rivals alive.
GameState Treasury(Long gold) {
  // The other rival fields, the county relations and the timers keep their defaults; the tests
  // check those relations and timers as 0.
  GameState s;
  s.Gold = gold;
  s.Diplo = 40;
  s.Rival1.Alive = s.Rival2.Alive = true;
  return s;
}

// SendToCounty numbers counties from 1, so county 5 is CountyRelation[4]. An ambassador (3300)
// sets the relation to 1. Each gift (4700) adds 1, up to 255. An envoy (5000) allies only from 3,
// that is after two gifts, and raises diplomacy by 2.
TEST(Diplomacy, ActsToACountyCostAndWarmItsCourt) {
  struct Case {
    const char* what;
    DiploAct act;
    Long gold;
    Byte before;
    DiploOutcome outcome;
    Byte after;
    Long goldAfter;
    Integer diplo;
  };
  const std::vector<Case> cases{
      {"ambassador opens contact", DiploAct::Ambassador, 3300, 0, DiploOutcome::Done, 1, 0, 41},
      {"a second ambassador takes nothing", DiploAct::Ambassador, 9000, 4, DiploOutcome::Nothing, 4, 9000, 40},
      {"ambassador short of gold", DiploAct::Ambassador, 3299, 0, DiploOutcome::ShortOfGold, 0, 3299, 40},
      {"envoy after two gifts allies", DiploAct::Envoy, 5000, 3, DiploOutcome::Done, 100, 0, 42},
      {"envoy to an ambassador alone is refused", DiploAct::Envoy, 9000, 1, DiploOutcome::NotYet, 1, 9000, 40},
      {"envoy after one gift is refused", DiploAct::Envoy, 9000, 2, DiploOutcome::NotYet, 2, 9000, 40},
      {"envoy short of gold", DiploAct::Envoy, 4999, 3, DiploOutcome::ShortOfGold, 3, 4999, 40},
      {"gift warms the court", DiploAct::Gift, 5000, 1, DiploOutcome::Done, 2, 300, 41},
      {"gift to an ally", DiploAct::Gift, 4700, 100, DiploOutcome::Done, 101, 0, 41},
      {"gift without an ambassador is refused", DiploAct::Gift, 9000, 0, DiploOutcome::NotYet, 0, 9000, 40},
      // The treasury is looked at before the court.
      {"gift short of gold", DiploAct::Gift, 4699, 0, DiploOutcome::ShortOfGold, 0, 4699, 40},
      {"a favour at its most stays there", DiploAct::Gift, 4700, 255, DiploOutcome::Done, 255, 0, 41},
      {"no spy goes to a county", DiploAct::Spy, 9000, 1, DiploOutcome::Nothing, 1, 9000, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case's relation is written into a fresh treasury, so no case carries anything over from
    // the one before.
    GameState s = Treasury(c.gold);
    s.CountyRelation[4] = c.before;
    EXPECT_EQ(SendToCounty(s, 5, c.act), c.outcome);
    EXPECT_EQ(s.CountyRelation[4], c.after);
    EXPECT_EQ(s.Gold, c.goldAfter);
    EXPECT_EQ(s.Diplo, c.diplo);
    // The other counties are untouched.
    s.CountyRelation[4] = 0;
    EXPECT_EQ(s.CountyRelation, (std::array<Byte, kCounties>{}));
  }
}

// Every act sent to the county's own seat is turned away without paying or raising diplomacy.
TEST(Diplomacy, TheOwnCountyReceivesNobody) {
  for (const DiploAct act : {DiploAct::Ambassador, DiploAct::Envoy, DiploAct::Gift}) {
    GameState s = Treasury(20000);
    EXPECT_EQ(SendToCounty(s, kOwnCounty, act), DiploOutcome::Nothing);
    EXPECT_EQ(s.Gold, 20000);
    EXPECT_EQ(s.Diplo, 40);
  }
}

// An ambassador costs 3300 at either lord (4000 leaves 700) and sets what is known to 1. A spy
// costs 3450, needs the ambassador, sets 100 and raises no diplomacy. Without an ambassador or
// with a spy already placed, the answer is NotYet even when there is enough gold.
TEST(Diplomacy, ALordTakesAnAmbassadorThenOneSpy) {
  struct Case {
    const char* what;
    int rival;
    DiploAct act;
    Long gold;
    Byte before;
    DiploOutcome outcome;
    Byte after;
    Long goldAfter;
    Integer diplo;
  };
  const std::vector<Case> cases{
      {"ambassador to rival 1", 1, DiploAct::Ambassador, 3300, 0, DiploOutcome::Done, 1, 0, 41},
      {"ambassador to rival 2", 2, DiploAct::Ambassador, 4000, 0, DiploOutcome::Done, 1, 700, 41},
      {"a second ambassador takes nothing", 1, DiploAct::Ambassador, 4000, 1, DiploOutcome::Nothing, 1, 4000, 40},
      {"ambassador short of gold", 2, DiploAct::Ambassador, 3299, 0, DiploOutcome::ShortOfGold, 0, 3299, 40},
      // The spy raises no diplomacy.
      {"spy beside the ambassador", 2, DiploAct::Spy, 3450, 1, DiploOutcome::Done, 100, 0, 40},
      {"spy without an ambassador", 1, DiploAct::Spy, 9000, 0, DiploOutcome::NotYet, 0, 9000, 40},
      {"a second spy", 1, DiploAct::Spy, 9000, 100, DiploOutcome::NotYet, 100, 9000, 40},
      {"spy short of gold", 1, DiploAct::Spy, 3449, 1, DiploOutcome::ShortOfGold, 1, 3449, 40},
      {"no envoy to a lord", 1, DiploAct::Envoy, 9000, 1, DiploOutcome::Nothing, 1, 9000, 40},
      {"no gift to a lord", 2, DiploAct::Gift, 9000, 1, DiploOutcome::Nothing, 1, 9000, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState s = Treasury(c.gold);
    // The reference picks the chosen rival's field; the other rival's must stay 0 after every act.
    Byte& known = c.rival == 1 ? s.Rival1Known : s.Rival2Known;
    const Byte& other = c.rival == 1 ? s.Rival2Known : s.Rival1Known;
    known = c.before;
    EXPECT_EQ(SendToLord(s, c.rival, c.act), c.outcome);
    EXPECT_EQ(known, c.after);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(s.Gold, c.goldAfter);
    EXPECT_EQ(s.Diplo, c.diplo);
  }
}

// Once a lord has fallen, nothing is sent and nothing is paid, even with an ambassador already
// placed.
TEST(Diplomacy, AFallenLordReceivesNobody) {
  GameState s = Treasury(20000);
  s.Rival2.Alive = false;
  s.Rival2Known = 1;
  EXPECT_EQ(SendToLord(s, 2, DiploAct::Spy), DiploOutcome::Nothing);
  EXPECT_EQ(s.Rival2Known, 1);
  EXPECT_EQ(s.Gold, 20000);
}

// What the list shows of a county or a lord and which acts it offers.
TEST(Diplomacy, StandingsShowTheCourtAndOfferTheNextActs) {
  // The bar fits the relation: 30 with no contact, 60 with an ambassador, 120 when allied. Trade
  // opens for a county other than the own one from diplomacy 80; 79 is not enough. A living lord
  // is always open to war. A fallen lord shows status 129 and offers nothing.
  struct Case {
    const char* what;
    bool lord;
    int target;
    Byte relation;  // the county's relation or what is known of the lord
    bool alive;
    Integer diplo;
    DiploStanding shown;
  };
  // status, detail, bar; ambassador, envoy, gift, spy, war, trade
  const std::vector<Case> cases{
      {"own county", false, 0, 0, true, 90, {128, 0, 0, true, true, true, false, false, false}},
      {"no contact", false, 3, 0, true, 79, {124, 0, 30, true, true, true, false, false, false}},
      {"no contact, trade open", false, 3, 0, true, 80, {124, 0, 30, true, true, true, false, false, true}},
      {"ambassador at court", false, 10, 2, true, 40, {125, 119, 60, false, true, true, false, false, false}},
      {"allied", false, 1, 100, true, 95, {126, 120, 120, false, false, true, false, false, true}},
      {"lord unknown", true, 1, 0, true, 40, {127, 0, 0, true, false, false, true, true, false}},
      {"ambassador at the lord's court", true, 2, 1, true, 40, {127, 119, 0, false, false, false, true, true, false}},
      {"spy at the lord's court", true, 1, 100, true, 90, {127, 121, 0, false, false, false, false, true, false}},
      {"fallen lord", true, 2, 100, false, 40, {129, 0, 0, false, false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState s = Treasury(0);
    s.Diplo = c.diplo;
    // Lords are numbered 1 and 2, counties from 1, and target 0 stands for the own county.
    if (c.lord) {
      (c.target == 1 ? s.Rival1Known : s.Rival2Known) = c.relation;
      (c.target == 1 ? s.Rival1 : s.Rival2).Alive = c.alive;
    } else if (c.target > 0) {
      s.CountyRelation[static_cast<std::size_t>(c.target - 1)] = c.relation;
    }
    const DiploStanding shown = c.lord ? RivalStanding(s, c.target) : CountyStanding(s, c.target);
    EXPECT_EQ(shown.status, c.shown.status);
    EXPECT_EQ(shown.detail, c.shown.detail);
    EXPECT_EQ(shown.bar, c.shown.bar);
    EXPECT_EQ(shown.ambassador, c.shown.ambassador);
    EXPECT_EQ(shown.envoy, c.shown.envoy);
    EXPECT_EQ(shown.gift, c.shown.gift);
    EXPECT_EQ(shown.spy, c.shown.spy);
    EXPECT_EQ(shown.war, c.shown.war);
    EXPECT_EQ(shown.trade, c.shown.trade);
  }
}

// The declaration waits at 1 while the lord is asked; his answer in the box
// starts the war or calls it off.
TEST(Diplomacy, DeclaringWarAsksTheLordToConfirm) {
  // DeclareWar sets the rival's timer to 1 and asks one question, message box mode kMsgWarOnRival1
  // or kMsgWarOnRival2 with text 116. Answering it sets the timer to 5 if confirmed or 0 if called
  // off, and the other rival's timer stays 0.
  struct Case {
    int rival;
    bool ok;
    Byte timerAfter;
  };
  for (const Case c : {Case{1, true, 5}, Case{1, false, 0}, Case{2, true, 5}, Case{2, false, 0}}) {
    SCOPED_TRACE(std::to_string(c.rival) + (c.ok ? " confirmed" : " called off"));
    test::RuleWorld t;
    GameState& s = t.game.state;
    s.Rival1.Alive = s.Rival2.Alive = true;
    s.Rival1AttackTimer = s.Rival2AttackTimer = 0;
    Byte& timer = c.rival == 1 ? s.Rival1AttackTimer : s.Rival2AttackTimer;
    const Byte& other = c.rival == 1 ? s.Rival2AttackTimer : s.Rival1AttackTimer;
    const int mode = c.rival == 1 ? kMsgWarOnRival1 : kMsgWarOnRival2;

    EXPECT_EQ(DeclareWar(t.game, c.rival), DiploOutcome::Done);
    EXPECT_EQ(timer, 1);
    EXPECT_EQ(t.Asked(), std::vector<std::string>{"MsgFrm " + std::to_string(mode) + " 116"});
    AnswerMessage(t.game, mode, c.ok);
    EXPECT_EQ(timer, c.timerAfter);
    EXPECT_EQ(other, 0);
  }
}

// Any nonzero timer, even the 1 of a question still waiting, refuses war on both rivals, asks
// nothing and leaves both timers as they were.
TEST(Diplomacy, NoSecondWarWhileOneIsUnderWay) {
  for (const auto& [timer1, timer2] : {std::pair<Byte, Byte>{1, 0}, {0, 3}, {5, 5}}) {
    test::RuleWorld t;
    GameState& s = t.game.state;
    s.Rival1.Alive = s.Rival2.Alive = true;
    s.Rival1AttackTimer = timer1;
    s.Rival2AttackTimer = timer2;
    for (const int rival : {1, 2}) EXPECT_EQ(DeclareWar(t.game, rival), DiploOutcome::WarUnderWay);
    EXPECT_EQ(s.Rival1AttackTimer, timer1);
    EXPECT_EQ(s.Rival2AttackTimer, timer2);
    EXPECT_TRUE(t.Asked().empty());
  }
}

// The screen, opened from the main screen: an ambassador and a refused envoy to
// a county, then war on the second rival, confirmed in the message box, and a
// second declaration refused.
struct DiploScreen : test::County {
  test::ScriptedLoop loop;
  std::vector<std::string> opened;
  // Runs inside the modal loop while DiploFrm is open, so its checks see the screen as the player
  // would.
  std::function<void(ui::Form&)> inDiplo;

  // The loop records each form shown modally, confirms every message box with OK and hands the
  // diplomacy screen to inDiplo. The loop then closes any form left open, so Click on DiploBtn
  // returns once the script is done.
  void SetUp() override {
    County::SetUp();
    RegisterMessageScreens(game);
    RegisterDiplomacyScreen(game);
    loop.reply = [this](ui::Form& form) {
      opened.push_back(form.Name());
      if (form.Name() == "MsgFrm") Click(form, "OkAniBtn");
      if (form.Name() == "DiploFrm" && inDiplo) inDiplo(form);
    };
    game.screens.SetLoop(&loop);
  }
  // The order here is ambassador, envoy, spy, gift, war, trade, which is not the order of
  // DiploStanding's fields.
  static std::vector<bool> Offered(const ui::Form& diplo) {
    std::vector<bool> shown;
    for (const char* button : {"AmbasadorBtn", "EnvoyBtn", "SpieBtn", "GiftBtn", "WarBtn", "TradeBtn"})
      shown.push_back(diplo.Find(button)->visible);
    return shown;
  }
};

TEST_F(DiploScreen, SendsActsAndDeclaresWar) {
  s.Gold = 20000;
  s.Diplo = 85;
  s.Level = 7;
  s.Rival1.Alive = s.Rival2.Alive = true;
  s.Rival1AttackTimer = s.Rival2AttackTimer = 0;
  // All relations are cleared so the third county starts with no contact and shows the 30-wide
  // bar.
  s.CountyRelation = {};
  inDiplo = [this](ui::Form& diplo) {
    // The counties' tab first, the lord's own county chosen.
    EXPECT_TRUE(diplo["CountyLst"].visible);
    EXPECT_FALSE(diplo["RivalsLst"].visible);
    EXPECT_EQ(diplo["NameLbl"].Utf8(), Text(2, 55));
    EXPECT_EQ(diplo["StatusLbl"].Utf8(), Text(4, 128));
    EXPECT_EQ(diplo["CountyLst"].items.size(), 11u);

    // The third entry is the county of text 2:64.
    ASSERT_EQ(diplo.Dispatch(test::Ev(ui::EventKind::Select, "CountyLst", 3)), ui::Refusal::None);
    EXPECT_EQ(diplo["NameLbl"].Utf8(), Text(2, 64));
    EXPECT_EQ(diplo["StatusBarImg"].rect.w, 30);
    EXPECT_EQ(Offered(diplo), (std::vector<bool>{true, true, false, true, false, true}));
    // Choosing an act only shows its cost and page; EnvoyAniBtn sends it, and here that sets
    // CountyRelation[2] to 1 and widens the bar to 60.
    Click(diplo, "AmbasadorBtn");
    EXPECT_EQ(diplo["GoldLbl"].Utf8(), "3300");
    EXPECT_EQ(diplo["PageImg"].art, "diplo1res");
    Click(diplo, "EnvoyAniBtn");
    EXPECT_EQ(diplo["StatusLbl"].Utf8(), Text(4, 125));
    EXPECT_EQ(diplo["Status2Lbl"].Utf8(), Text(4, 119));
    EXPECT_EQ(diplo["StatusBarImg"].rect.w, 60);
    EXPECT_EQ(Offered(diplo), (std::vector<bool>{false, true, false, true, false, true}));
    // An envoy to a court that has only an ambassador is refused with helper 4:24, and nothing is
    // paid.
    Click(diplo, "EnvoyBtn");
    EXPECT_EQ(diplo["GoldLbl"].Utf8(), "5000");
    Click(diplo, "EnvoyAniBtn");
    EXPECT_EQ(diplo["Helper"].Utf8(), Text(4, 24));

    // The lords' tab: no trade there, and war on the second rival.
    Click(diplo, "Label4");
    EXPECT_TRUE(diplo["RivalsLst"].visible);
    EXPECT_FALSE(diplo["CountyLst"].visible);
    ASSERT_EQ(diplo.Dispatch(test::Ev(ui::EventKind::Select, "RivalsLst", 1)), ui::Refusal::None);
    EXPECT_EQ(diplo["NameLbl"].Utf8(), Text(5, 20));
    EXPECT_EQ(diplo["Helper"].Utf8(), "");
    EXPECT_EQ(Offered(diplo), (std::vector<bool>{true, false, true, false, true, false}));
    // The first WarBtn asks the question, the loop confirms it and the timer becomes 5. The second
    // WarBtn is refused with helper 4:32 without asking, which is why only one MsgFrm is recorded.
    Click(diplo, "WarBtn");
    EXPECT_EQ(s.Rival2AttackTimer, 5);
    Click(diplo, "WarBtn");
    EXPECT_EQ(diplo["Helper"].Utf8(), Text(4, 32));
    Click(diplo, "OkAniBtn");
  };
  Click(*game.MainScreen(), "DiploBtn");
  EXPECT_EQ(opened, (std::vector<std::string>{"DiploFrm", "MsgFrm"}));
  // The only payment made was the ambassador's 3300, and the diplomacy rose by 1, from 85 to 86.
  EXPECT_EQ(s.CountyRelation[2], 1);
  EXPECT_EQ(s.Gold, 20000 - 3300);
  EXPECT_EQ(s.Diplo, 86);
  EXPECT_EQ(s.Rival1AttackTimer, 0);
}


// A step moves a share by 10 and keeps it within 0..100, so 100 up and 0 down stay where they are.
TEST(Diplomacy, TradeSharesMoveByTensWithinAHundred) {
  const struct {
    Byte before;
    bool up;
    Byte after;
  } cases[] = {{0, true, 10}, {90, true, 100}, {100, true, 100}, {10, false, 0}, {0, false, 0}, {100, false, 90}};
  for (const auto& c : cases) {
    Byte share = c.before;
    StepTradeShare(share, c.up);
    EXPECT_EQ(share, c.after) << int{c.before} << (c.up ? " up" : " down");
  }
}

// The trade page opens from a county once the lord's diplomacy reaches 80, with
// wood on both lists, and shows what one season of the order comes to.
TEST_F(DiploScreen, TheTradePageSetsTheStandingOrder) {
  // Goods are set to 3 beforehand so that opening the trade page visibly resets both to 1.
  s.Diplo = 80;
  s.Ore = 140;
  s.SellShare = 10;
  s.BuyShare = 0;
  s.SellGood = s.BuyGood = 3;
  s.TradePrice2 = 4250;
  inDiplo = [this](ui::Form& diplo) {
    EXPECT_FALSE(diplo["TradeBtn"].visible);  // not for the lord's own county
    ASSERT_EQ(diplo.Dispatch(test::Ev(ui::EventKind::Select, "CountyLst", 2)), ui::Refusal::None);
    // Opening the trade page resets both goods and hides the acts. Sell entry 2 and buy entry 1
    // become goods 3 and 2, as the final checks show, so entries map to one good higher. Selling
    // 20% of the 140 ore is the 28 shown.
    Click(diplo, "TradeBtn");
    EXPECT_EQ(s.SellGood, 1);
    EXPECT_EQ(s.BuyGood, 1);
    EXPECT_FALSE(diplo["EnvoyAniBtn"].visible);
    EXPECT_EQ(diplo["TradeLbl"].Utf8(), "10 %");
    Click(diplo, "UpAniBtn");
    ASSERT_EQ(diplo.Dispatch(test::Ev(ui::EventKind::Select, "SellLst", 2)), ui::Refusal::None);
    Click(diplo, "UpAniBtn2");
    ASSERT_EQ(diplo.Dispatch(test::Ev(ui::EventKind::Select, "BuyLst", 1)), ui::Refusal::None);
    EXPECT_EQ(diplo["TradeLbl"].Utf8(), "20 %");
    EXPECT_EQ(diplo["TradeLbl2"].Utf8(), "10 %");
    EXPECT_EQ(diplo["SoldLbl"].Utf8(), "28 " + Text(3, 27));
    EXPECT_EQ(diplo["EarnedLbl"].Utf8(), "22 + " + Text(4, 142));
    EXPECT_EQ(diplo["BoughtLbl"].Utf8(), "425 " + Text(3, 28));
    EXPECT_EQ(diplo["PaidLbl"].Utf8(), "472 + " + Text(4, 142));
    // Choosing a county again brings back the acts.
    ASSERT_EQ(diplo.Dispatch(test::Ev(ui::EventKind::Select, "CountyLst", 4)), ui::Refusal::None);
    EXPECT_TRUE(diplo["EnvoyAniBtn"].visible);
    EXPECT_FALSE(diplo["SellLst"].visible);
  };
  Click(*game.MainScreen(), "DiploBtn");
  EXPECT_EQ(s.SellShare, 20);
  EXPECT_EQ(s.BuyShare, 10);
  EXPECT_EQ(s.SellGood, 3);
  EXPECT_EQ(s.BuyGood, 2);
}

}  // namespace
}  // namespace liege
