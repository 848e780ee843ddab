// The trading post: the steps of its amounts, its prices and tax, what a
// confirmed or cancelled deal does to the county, and its screen.
#include "rivals/trading_post.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "county_screens_support.hpp"
#include "screens/rivals/message_screens.hpp"
#include "screens/rivals/trading_post_screen.hpp"

namespace liege {
namespace {

// A county whose stores and ratings the cases set.
GameState County(Long gold, Long store, bool market) {
  GameState s;
  s.Gold = gold;
  s.Crops = s.Meat = s.Wood = s.Stone = s.Ore = store;
  s.HasMarket = market;
  s.Happiness = 50;
  s.Moral = 40;
  s.Nobility = 30;
  s.Religion = 20;
  return s;
}

TEST(TradingPost, HeldUpButtonsStepByTenUntilTheTreasuryOrTheStoreRunsOut) {
  struct Case {
    const char* what;
    TradeMode mode;
    bool market;
    Long gold, store;
    int good, ticks;
    Long amount, value, tax;
    TradeRefusal last;
  };
  const std::vector<Case> cases{
      // The step from 30 to 40 is taken because 30 is still below 35.
      {"buy crops with 35 gold", TradeMode::Buy, false, 35, 0, kTradeCrops, 10, 40, -40, 4, TradeRefusal::ShortOfGold},
      {"buy crops with 40 gold", TradeMode::Buy, false, 40, 0, kTradeCrops, 10, 40, -40, 4, TradeRefusal::ShortOfGold},
      {"buy 100 meat", TradeMode::Buy, false, 10000, 0, kTradeMeat, 10, 100, -400, 48, TradeRefusal::None},
      {"buy 100 meat at a market", TradeMode::Buy, true, 10000, 0, kTradeMeat, 10, 100, -400, 20, TradeRefusal::None},
      {"wood without a market", TradeMode::Buy, false, 10000, 0, kTradeWood, 3, 0, 0, 0, TradeRefusal::NotTradable},
      {"stone without a market", TradeMode::Sell, false, 0, 500, kTradeStone, 3, 0, 0, 0, TradeRefusal::NotTradable},
      {"ore at a market", TradeMode::Buy, true, 10000, 0, kTradeOre, 2, 20, -120, 6, TradeRefusal::None},
      // 8.4 gold of tax is 8: rounded toward zero.
      {"sell 70 crops", TradeMode::Sell, false, 0, 500, kTradeCrops, 7, 70, 70, 8, TradeRefusal::None},
      // A store of 35 may be offered up to 40, the next ten.
      {"sell a store of 35", TradeMode::Sell, true, 0, 35, kTradeWood, 9, 40, 80, 4, TradeRefusal::ShortOfGoods},
      {"sell an empty store", TradeMode::Sell, false, 0, 0, kTradeMeat, 2, 0, 0, 0, TradeRefusal::ShortOfGoods},
      {"donate 200 crops", TradeMode::Donate, false, 0, 200, kTradeCrops, 25, 200, 200, 24, TradeRefusal::ShortOfGoods},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const GameState s = County(c.gold, c.store, c.market);
    TradeDeal deal = StartDeal(c.mode);
    TradeRefusal last = TradeRefusal::None;
    for (int k = 0; k < c.ticks; ++k) last = StepUp(s, deal, c.good);
    EXPECT_EQ(deal.Amount(c.good), c.amount);
    EXPECT_EQ(deal.value, c.value);
    EXPECT_EQ(deal.tax, c.tax);
    EXPECT_EQ(last, c.last);
  }
}

TEST(TradingPost, TheDownButtonGivesBackEachStepAndStopsAtNothing) {
  const GameState s = County(10000, 1000, true);
  for (const TradeMode mode : {TradeMode::Buy, TradeMode::Sell}) {
    TradeDeal deal = StartDeal(mode);
    for (int k = 0; k < 3; ++k) StepUp(s, deal, kTradeStone);
    StepUp(s, deal, kTradeCrops);
    EXPECT_TRUE(StepDown(s, deal, kTradeStone));
    EXPECT_EQ(deal.Amount(kTradeStone), 20);
    EXPECT_EQ(deal.value, (mode == TradeMode::Buy ? -1 : 1) * (80 + 10));
    EXPECT_EQ(deal.tax, 4);  // 5 % of 90 is 4.5
    for (int k = 0; k < 2; ++k) StepDown(s, deal, kTradeStone);
    EXPECT_FALSE(StepDown(s, deal, kTradeStone));
    EXPECT_FALSE(StepDown(s, deal, kTradeMeat));
    EXPECT_EQ(deal.value, mode == TradeMode::Buy ? -10 : 10);
    EXPECT_EQ(deal.Amount(kTradeCrops), 10);
  }
}

TEST(TradingPost, ADealPaysItsValueAndTaxOrRaisesTheRatingsWhenGiven) {
  struct Case {
    const char* what;
    TradeMode mode;
    bool market;
    int good, ticks;
    bool confirmed;
    bool requested;  // the people asked for the gift
    Long gold, store;  // after, from 1000 gold and 300 of each good
    Integer happiness, nobility, religion;
    Single moral;
  };
  const std::vector<Case> cases{
      {"buy 100 meat", TradeMode::Buy, false, kTradeMeat, 10, true, false, 1000 - 400 - 48, 400, 50, 30, 20, 40},
      {"sell 50 ore at a market", TradeMode::Sell, true, kTradeOre, 5, true, false, 1000 + 300 - 15, 250, 50, 30, 20, 40},
      // The rises are not clamped here: the county's checks do that later.
      {"donate 200 crops", TradeMode::Donate, false, kTradeCrops, 20, true, true, 1000, 100, 250, 230, 220, 240},
      {"cancel a purchase", TradeMode::Buy, false, kTradeMeat, 10, false, false, 1000, 300, 50, 30, 20, 40},
      {"cancel a sale", TradeMode::Sell, false, kTradeCrops, 3, false, false, 1000, 300, 50, 30, 20, 40},
      {"refuse a donation", TradeMode::Donate, false, kTradeCrops, 3, false, true, 1000, 300, 50 - 12, 30 - 23, 20 - 4,
       40 - 15},
      // A gift the lord offered of his own accord, then thought better of.
      {"withdraw an offered gift", TradeMode::Donate, false, kTradeCrops, 3, false, false, 1000, 300, 50, 30, 20, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState s = County(1000, 300, c.market);
    s.TradePostGood = static_cast<Byte>(c.good);
    TradeDeal deal = StartDeal(c.mode);
    deal.requested = c.requested;
    for (int k = 0; k < c.ticks; ++k) StepUp(s, deal, c.good);
    if (c.confirmed) ConfirmDeal(s, deal);
    else CancelDeal(s, deal);
    EXPECT_EQ(s.Gold, c.gold);
    EXPECT_EQ(TradeStore(s, c.good), c.store);
    EXPECT_EQ(s.Happiness, c.happiness);
    EXPECT_EQ(s.Nobility, c.nobility);
    EXPECT_EQ(s.Religion, c.religion);
    EXPECT_FLOAT_EQ(s.Moral, c.moral);
    EXPECT_EQ(s.TradePostGood, kNoGood);
    // The goods not traded stay where they were.
    EXPECT_EQ(TradeStore(s, c.good == kTradeCrops ? kTradeMeat : kTradeCrops), 300);
  }
}

TEST(TradingPost, SellingPastTheStoreLeavesItBelowNothingForTheUpkeepToMend) {
  GameState s = County(0, 35, false);
  TradeDeal deal = StartDeal(TradeMode::Sell);
  for (int k = 0; k < 5; ++k) StepUp(s, deal, kTradeMeat);
  ConfirmDeal(s, deal);
  EXPECT_EQ(s.Meat, -5);
  EXPECT_EQ(s.Gold, 160 - 19);  // 12 % of 160 is 19.2
}

// The screen, with the message box that opens it for a donation.
struct TradingPostScreen : test::CountyScreens {
  test::ScriptedLoop loop;
  std::vector<std::string> opened;

  void SetUp() override {
    CountyScreens::SetUp();
    RegisterMessageScreens(game);
    RegisterTradingPostScreen(game);
    game.screens.SetLoop(&loop);
    Reset();
  }
  // A county without a market, with 1000 gold and 500 of its food and wood.
  void Reset() {
    opened.clear();
    s.HasMarket = false;
    s.Gold = 1000;
    s.Crops = s.Meat = s.Wood = 500;
    s.Happiness = 50;
    s.Nobility = 30;
    s.Religion = 20;
    s.Moral = 40;
  }
  static void Do(ui::Form& form, ui::EventKind kind, const std::string& control) {
    ASSERT_EQ(form.Dispatch(test::Ev(kind, control)), ui::Refusal::None) << control;
  }
  // Holds a button for `ticks` ticks of its timer.
  void Hold(ui::Form& post, const std::string& button, const char* timer, int ticks) {
    Do(post, ui::EventKind::Press, button);
    EXPECT_TRUE(game.timers.IsEnabled(timer));
    for (int k = 0; k < ticks; ++k) game.timers.Fire(timer);
    Do(post, ui::EventKind::Release, button);
    EXPECT_FALSE(game.timers.IsEnabled(timer));
    EXPECT_EQ(s.TradePostGood, kNoGood);
  }
  std::string Shown(ui::Form& form, const char* control) { return form[control].Utf8(); }
};

TEST_F(TradingPostScreen, TheHeldButtonsCountTheGoodsAndOkPaysForThem) {
  loop.reply = [this](ui::Form& post) {
    opened.push_back(post.Name());
    EXPECT_TRUE(post["Label3"].visible);
    EXPECT_FALSE(post["CropsLbl"].visible);
    Do(post, ui::EventKind::Click, "Label3");
    EXPECT_FALSE(post["Label3"].visible);
    EXPECT_EQ(Shown(post, "ModeLbl"), Text(3, 32));
    EXPECT_EQ(Shown(post, "ValueCaptionLbl"), Text(3, 148));
    EXPECT_TRUE(post["TradeTaxLbl"].visible);
    EXPECT_FALSE(post["GiftLbl"].visible);
    // Without a market only crops and meat are offered.
    EXPECT_TRUE(post["MeatUpAniBtn"].visible);
    EXPECT_FALSE(post["WoodUpAniBtn"].visible);
    EXPECT_EQ(Shown(post, "MarketLbl"), Text(3, 155));
    EXPECT_TRUE(post["MarketLbl"].visible);

    Do(post, ui::EventKind::Press, "CropsUpAniBtn");
    EXPECT_EQ(s.TradePostGood, kTradeCrops);
    Do(post, ui::EventKind::Release, "CropsUpAniBtn");
    Hold(post, "CropsUpAniBtn", kTradeUpTimer, 4);
    Hold(post, "MeatUpAniBtn", kTradeUpTimer, 2);
    Hold(post, "CropsDownAniBtn", kTradeDownTimer, 1);
    EXPECT_EQ(Shown(post, "CropsLbl"), "30");
    EXPECT_EQ(Shown(post, "MeatLbl"), "20");
    EXPECT_EQ(Shown(post, "GoldLbl"), "-110");
    EXPECT_EQ(Shown(post, "TradeTaxLbl"), "13");  // 12 % of 110 is 13.2
    EXPECT_EQ(Shown(post, "CropsStoreLbl"), "500");
    EXPECT_EQ(s.Gold, 1000);  // nothing changes before OK
    Do(post, ui::EventKind::Click, "OkAniBtn");
  };
  ASSERT_TRUE(game.Open(ScreenId::TradingPost, 0));
  EXPECT_EQ(opened, std::vector<std::string>{"GarryFrm"});
  EXPECT_EQ(s.Gold, 1000 - 110 - 13);
  EXPECT_EQ(s.Crops, 530);
  EXPECT_EQ(s.Meat, 520);
}

TEST_F(TradingPostScreen, ThePeoplesRequestOpensItToDonateAndRefusingCostsTheFourPenalties) {
  struct Case {
    const char* answer;
    Integer happiness, nobility, religion;
    Single moral;
    Long crops;
  };
  // Twenty crops given raise each rating by 20; refused, the four penalties of
  // the post fall, not those of the message box's No.
  const std::vector<Case> cases{{"OkAniBtn", 70, 50, 40, 60, 480}, {"Noanibtn", 38, 7, 16, 25, 500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    Reset();
    loop.reply = [&](ui::Form& form) {
      opened.push_back(form.Name());
      if (form.Name() == "MsgFrm") {
        Do(form, ui::EventKind::Click, "OkAniBtn");
        return;
      }
      EXPECT_FALSE(form["Label3"].visible);
      EXPECT_EQ(Shown(form, "ModeLbl"), Text(3, 34));
      // A gift pays no tax: the screen shows what it does instead.
      EXPECT_EQ(Shown(form, "ValueCaptionLbl"), Text(3, 150));
      EXPECT_FALSE(form["TradeTaxLbl"].visible);
      EXPECT_FALSE(form["Label1"].visible);
      EXPECT_EQ(Shown(form, "GiftLbl"), Text(3, 151));
      EXPECT_TRUE(form["GiftLbl"].visible);
      Hold(form, "CropsUpAniBtn", kTradeUpTimer, 2);
      EXPECT_EQ(Shown(form, "GoldLbl"), "20");
      Do(form, ui::EventKind::Click, c.answer);
    };
    ShowMessageBox(game, kMsgPeopleAskForGifts, 98, true);
    EXPECT_EQ(opened, (std::vector<std::string>{"MsgFrm", "GarryFrm"}));
    EXPECT_EQ(s.Happiness, c.happiness);
    EXPECT_EQ(s.Nobility, c.nobility);
    EXPECT_EQ(s.Religion, c.religion);
    EXPECT_FLOAT_EQ(s.Moral, c.moral);
    EXPECT_EQ(s.Crops, c.crops);
    EXPECT_EQ(game.session.MsgMode, 0);
  }
}

}  // namespace
}  // namespace liege
