/*
 * Tests the blacksmith screen and the armoury on a county-screens fixture that has a blacksmith.
 * The first test checks each item's batch size and its wood and ore costs against a table, and
 * checks which save field holds each item's store. The remaining tests drive the form through Open
 * and Click and read back its labels and the session state `s`. They cover choosing an item,
 * placing and cancelling an order, refusing an order for lack of materials, reopening the screen,
 * and showing stores. Wood and ore are compared before and after each step, because placing or
 * cancelling an order never changes them.
 */
#include "screens/economy/blacksmith_screen.hpp"

#include <gtest/gtest.h>

#include "screens/county/main_screen.hpp"
#include "screens/screen_support.hpp"
#include "screens/economy/county_screens.hpp"
#include "county_screens_support.hpp"

namespace liege {
namespace {


// Sets HasBlacksmith only after the base SetUp has run, so the flag applies to the state the
// screens open on.
struct Blacksmith : test::CountyScreens {
  void SetUp() override {
    CountyScreens::SetUp();
    s.HasBlacksmith = true;
  }
};

TEST_F(Blacksmith, EachItemUsesItsOwnBatchAndCostsFromTheBalanceTables) {
  struct Expected {
    Long items, wood, ore;
  };
  // Indexed by item minus one. Item 3 is the sword, with 20 items from 0 wood and 500 ore, which
  // is what the sword's labels show in the next test. Item 8, the crosses, makes a batch of one.
  const Expected expected[kSmithItems] = {{30, 500, 0},  {40, 300, 200}, {20, 0, 500},  {30, 600, 300},
                                          {30, 0, 700},  {10, 300, 800}, {20, 1000, 50}, {1, 0, 100},
                                          {40, 0, 700},  {35, 0, 1000},  {40, 400, 100}};
  for (int item = 1; item <= kSmithItems; ++item) {
    SCOPED_TRACE(item);
    const Batch batch = BatchOf(game.session, item);
    EXPECT_EQ(batch.items, expected[item - 1].items);
    EXPECT_EQ(batch.wood, expected[item - 1].wood);
    EXPECT_EQ(batch.ore, expected[item - 1].ore);
  }
  // The store of each item is its own field.
  ItemStore(s, 8) = 7;
  EXPECT_EQ(s.Crosses, 7);
  ItemStore(s, 11) = 9;
  EXPECT_EQ(s.Shields, 9);
}

TEST_F(Blacksmith, ChoosingAnItemShowsWhatItCostsMakesAndArms) {
  ui::Form& smith = Open("BlacksmithFrm");
  Click(smith, "SwordBtn");
  // Choosing the sword fills its name, both costs, the season text and the batch of 20 from the
  // table above.
  EXPECT_EQ(smith["WeaponLbl"].Utf8(), Text(4, 51));
  EXPECT_EQ(smith["WoodCostLbl"].Utf8(), "0");
  EXPECT_EQ(smith["OreCostLbl"].Utf8(), "500");
  EXPECT_EQ(smith["SeasonLbl"].Utf8(), Text(4, 140));
  EXPECT_EQ(smith["TELU_Label1"].Utf8(), "20");
  EXPECT_EQ(smith["SoldierListLbl"].Utf8(), Text(4, 63));
  EXPECT_EQ(smith["SoldierListLbl1"].Utf8(), Text(4, 66));
  EXPECT_EQ(smith["SoldierListLbl2"].Utf8(), Text(4, 70));
  // The sword's list uses three labels, so the fourth must stay empty.
  EXPECT_EQ(smith["SoldierListLbl3"].Utf8(), "");
  // A second choice clears what the first one showed.
  Click(smith, "BowBtn");
  EXPECT_EQ(smith["SoldierListLbl"].Utf8(), Text(4, 61));
  EXPECT_EQ(smith["SoldierListLbl1"].Utf8(), "");
  EXPECT_EQ(smith["OreCostLbl"].Utf8(), "0");
  // The smith at work on animated screens, else the still picture of the item.
  game.session.Options.AnimatedS = true;
  Click(smith, "BowBtn");
  EXPECT_EQ(smith["WeaponAnim"].art, "smith.bow.anim");
  game.session.Options.AnimatedS = false;
  Click(smith, "BowBtn");
  EXPECT_EQ(smith["WeaponAnim"].art, "smith.bow");
}

TEST_F(Blacksmith, OrderingAndCancellingInOneTurnCostsNothing) {
  s.Wood = 2000;
  s.Ore = 1200;
  ui::Form& smith = Open("BlacksmithFrm");
  Click(smith, "SwordBtn");
  Click(smith, "OkAniBtn");
  EXPECT_EQ(s.ProducingItem, 3);
  EXPECT_EQ(smith["Label4"].Utf8(), Text(4, 51));
  EXPECT_EQ(smith["Label6"].Utf8(), "20");
  // While an order stands, the other item buttons are disabled.
  EXPECT_FALSE(smith["BowBtn"].enabled);  // the order stands until it is cancelled
  EXPECT_EQ(s.Wood, 2000);
  EXPECT_EQ(s.Ore, 1200);

  Click(smith, "CancelAniBtn");
  EXPECT_EQ(s.ProducingItem, 0);
  EXPECT_EQ(smith["Label4"].Utf8(), "");
  EXPECT_EQ(smith["Label6"].Utf8(), "");
  EXPECT_TRUE(smith["BowBtn"].enabled);
  EXPECT_EQ(s.Wood, 2000);
  EXPECT_EQ(s.Ore, 1200);
  // Nothing is chosen any more.
  Click(smith, "OkAniBtn");
  EXPECT_EQ(smith["Helper"].Utf8(), Text(4, 22));
  EXPECT_EQ(s.ProducingItem, 0);
}

TEST_F(Blacksmith, AnOrderNeedsOneBatchOfMaterialsAndLooksOnlyAtWhatTheItemTakes) {
  struct Case {
    const char* button;
    Long wood, ore;
    Byte ordered;  // 0: refused
  };
  // Only the material the item uses is checked, and holding exactly one batch is enough. A bow
  // with 500 wood and negative ore is ordered, while 499 wood is refused whatever the ore.
  const Case cases[] = {
      {"BowBtn", 500, 0, 1},          // exactly enough
      {"BowBtn", 500, -40, 1},        // a bow never looks at the ore
      {"BowBtn", 499, 5000, 0},
      {"SwordBtn", -40, 500, 3},      // a sword never looks at the wood
      {"SwordBtn", 5000, 499, 0},
      {"ClubBtn", 300, 200, 2},
      {"ClubBtn", 300, 199, 0},
      {"HelebardBtn", 599, 300, 0},
      {"CrossBtn", 0, 100, 8},
      {"PikeBtn", 1000, 49, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.wood) + " " + std::to_string(c.ore));
    // Resets the order before each case, because a standing order would disable the item buttons.
    s.ProducingItem = 0;
    s.Wood = c.wood;
    s.Ore = c.ore;
    ui::Form& smith = Open("BlacksmithFrm");
    Click(smith, c.button);
    Click(smith, "OkAniBtn");
    EXPECT_EQ(s.ProducingItem, c.ordered);
    EXPECT_EQ(smith["Helper"].Utf8(), c.ordered ? "" : Text(4, 17));
    EXPECT_EQ(s.Wood, c.wood);
    EXPECT_EQ(s.Ore, c.ore);
  }
}

TEST_F(Blacksmith, TheScreenOpensOnTheStandingOrderAndForgetsAChoiceNotOrdered) {
  s.ProducingItem = 9;
  s.Wood = 321;
  s.Ore = 654;
  ui::Form& smith = Open("BlacksmithFrm");
  EXPECT_EQ(smith["Label4"].Utf8(), Text(4, 57));
  EXPECT_EQ(smith["Label6"].Utf8(), "40");
  EXPECT_EQ(smith["WeaponLbl"].Utf8(), Text(4, 57));
  EXPECT_EQ(smith["WoodLbl"].Utf8(), "321");
  EXPECT_EQ(smith["OreLbl"].Utf8(), "654");
  // The standing order, item 9, disables its own button along with the others.
  EXPECT_FALSE(smith["ChainMailBtn"].enabled);

  s.ProducingItem = 0;
  // Reopening with no order and then closing through Noanibtn must discard the mace choice, so the
  // next opening shows an empty weapon label.
  Open("BlacksmithFrm");
  Click(smith, "MaceBtn");
  Click(smith, "Noanibtn");
  EXPECT_TRUE(smith.Closed());
  Open("BlacksmithFrm");
  EXPECT_EQ(smith["WeaponLbl"].Utf8(), "");
  Click(smith, "OkAniBtn");
  EXPECT_EQ(smith["Helper"].Utf8(), Text(4, 22));
}

TEST_F(Blacksmith, StoresAppearOnTheBlacksmithAndInTheArmoury) {
  // Store figures are item × 11, for example 88 for item 8, so a store shown in the wrong control
  // gives the wrong figure.
  for (int item = 1; item <= kSmithItems; ++item) ItemStore(s, item) = static_cast<Integer>(item * 11);
  ui::Form& smith = Open("BlacksmithFrm");
  ui::Form& armoury = Open("ArmouryFrm");
  for (int item = 1; item <= kSmithItems; ++item) {
    const std::string figure = std::to_string(item * 11);
    EXPECT_EQ(smith[SmithItemInfo(item).store].Utf8(), figure);
    EXPECT_EQ(armoury[SmithItemInfo(item).store].Utf8(), figure);
  }
  EXPECT_EQ(armoury["TitleLbl"].Utf8(), Text(3, 4));
  EXPECT_EQ(armoury["ShieldNameLbl"].Utf8(), Text(4, 59));
  Click(armoury, "OkAniBtn");
  EXPECT_TRUE(armoury.Closed());
}

}  // namespace
}  // namespace liege
