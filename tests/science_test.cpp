// Science: the price of research, buying it and giving it up.
#include "economy/science.hpp"

#include <gtest/gtest.h>

#include "screens/economy/science_screen.hpp"
#include "county_screens_support.hpp"

namespace liege {
namespace {

using test::County;

// Each level is checked twice, once through PriceOfResearch and once through the labels ScienceFrm
// shows for the same state. The hut cuts the gold to four fifths, as 300 to 240 at level 1, and
// the ore from 70 to 46.
TEST_F(County, ResearchIsPricedByTheLevelAndCheaperWithTheHut) {
  struct Case {
    Byte level;
    bool hut;
    Long gold, ore;
  };
  const Case cases[] = {
      {1, false, 300, 70}, {2, false, 600, 140}, {3, false, 900, 210},
      {1, true, 240, 46},  {2, true, 480, 91},   {3, true, 720, 137},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + (c.hut ? " with the hut" : ""));
    EXPECT_EQ(PriceOfResearch(c.level, c.hut), (ResearchPrice{c.gold, c.ore}));
    s.ScienceLevel = c.level;
    // The other choice is the first rival, not nobody, so only the player's ownership of the hut
    // lowers the price.
    s.SiteOwner[kHut] = c.hut ? kOwnerPlayer : kOwnerRival1;
    ui::Form& science = Open("ScienceFrm");
    EXPECT_EQ(science["ScienceLevelLbl"].Utf8(), std::to_string(c.level));
    EXPECT_EQ(science["GoldLbl"].Utf8(), std::to_string(c.gold));
    EXPECT_EQ(science["OreLbl"].Utf8(), std::to_string(c.ore));
    // The gains shown grow in step with the level: at level 2 they read +150 people, +500 crops
    // and +26 meat.
    EXPECT_EQ(science["PeopleLbl"].Utf8(), "+" + std::to_string(75 * c.level));
    EXPECT_EQ(science["CropsLbl"].Utf8(), "+" + std::to_string(250 * c.level));
    EXPECT_EQ(science["MeatLbl"].Utf8(), "+" + std::to_string(13 * c.level));
  }
}

TEST_F(County, BuyingRunningAndGivingUpResearch) {
  struct Case {
    Byte level;
    Long gold, ore;
    bool bought;
    Byte turnsLeft;
  };
  // Exactly the price is enough; levels 1 and 2 finish at the next end of turn.
  const Case cases[] = {
      {1, 300, 70, true, 0}, {2, 600, 140, true, 0}, {3, 900, 210, true, 1}, {3, 899, 5000, false, kNone},
      {3, 5000, 209, false, kNone},
  };
  // With the hut held by nobody the full price applies, so 900 gold and 210 ore buy level 3.
  s.SiteOwner[kHut] = kOwnerNobody;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.gold) + " " + std::to_string(c.ore));
    s.ScienceLevel = c.level;
    // With no research running, OK buys one instead of only closing the form.
    s.ScienceTurnsLeft = kNone;
    s.Gold = c.gold;
    s.Ore = c.ore;
    ui::Form& science = Open("ScienceFrm");
    EXPECT_EQ(science["Label3"].Utf8(), Text(4, 16));
    Click(science, "OkAniBtn");
    // A refused purchase leaves the form open, keeps ScienceTurnsLeft at kNone and shows entry
    // 4:17 on the hint line.
    EXPECT_EQ(science.Closed(), c.bought);
    EXPECT_EQ(s.ScienceTurnsLeft, c.turnsLeft);
    EXPECT_EQ(science["Helper"].Utf8(), c.bought ? "" : Text(4, 17));
    if (c.bought) {
      // Exactly the price was held, so spending it leaves nothing.
      EXPECT_EQ(s.Gold, 0);
      EXPECT_EQ(s.Ore, 0);
    }
  }

  // While a research runs OK only closes, and giving it up returns the prices.
  s.ScienceLevel = 3;
  // One turn left marks a level 3 research as running.
  s.ScienceTurnsLeft = 1;
  s.Gold = 50;
  s.Ore = 5;
  ui::Form& science = Open("ScienceFrm");
  EXPECT_EQ(science["Label3"].Utf8(), Text(4, 29));
  Click(science, "OkAniBtn");
  EXPECT_TRUE(science.Closed());
  EXPECT_EQ(s.Gold, 50);
  Open("ScienceFrm");
  Click(science, "CancelAniBtn");
  EXPECT_EQ(s.ScienceTurnsLeft, kNone);
  // Giving up adds the full level 3 price to what was held: 50 + 900 gold and 5 + 210 ore.
  EXPECT_EQ(s.Gold, 950);
  EXPECT_EQ(s.Ore, 215);
  EXPECT_EQ(science["Helper"].Utf8(), Text(4, 16));
  EXPECT_EQ(science["Label3"].Utf8(), Text(4, 16));
  Click(science, "CancelAniBtn");  // nothing runs any more: nothing is returned twice
  EXPECT_EQ(s.Gold, 950);
}

}  // namespace
}  // namespace liege
