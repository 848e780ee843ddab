/*
 * Drives the tax screen TaxFrm and the people screen PeopleFrm through the CountyScreens fixture.
 * Each test sets the game state, opens a form, and checks its labels. It then clicks or ticks
 * controls and checks what changed in the state. The happiness figures on the people screen are
 * expected to match the end-of-turn effects of food and health, so these tests pin both screens to
 * that arithmetic.
 */
#include "economy/people.hpp"

#include <gtest/gtest.h>

#include "screens/county/main_screen.hpp"
#include "screens/screen_support.hpp"
#include "screens/economy/county_screens.hpp"
#include "county_screens_support.hpp"

namespace liege {
namespace {


struct People : test::CountyScreens {
  // A check event carries 1 or 0. The form's Refusal is returned so that a disabled box can be
  // seen refusing.
  static ui::Refusal Tick(ui::Form& form, const std::string& box, bool on) {
    return form.Dispatch(test::Ev(ui::EventKind::Check, box, on ? 1 : 0));
  }
};

TEST_F(People, TaxesOfThreeThousandPeopleAtThirtyPercent) {
  s.People = 3000;
  s.TaxRate = 20;
  ui::Form& tax = Open("TaxFrm");
  EXPECT_EQ(tax["TaxLbl"].Utf8(), "20 %");
  Click(tax, "TaxUp");
  EXPECT_EQ(s.TaxRate, 30);
  EXPECT_EQ(tax["TaxLbl"].Utf8(), "30 %");
  // The figures match People × rate / 200 and rate / 4, rounded down: 3000 × 30 / 200 = 450, and
  // 30 / 4 = 7.5 shows as 7.
  EXPECT_EQ(tax["GoldLbl"].Utf8(), "+450");
  EXPECT_EQ(tax["HappinessLbl"].Utf8(), "- 7");
  Click(tax, "OkAniBtn");
  EXPECT_TRUE(tax.Closed());
  EXPECT_EQ(s.TaxRate, 30);  // the rate holds without any confirmation
}

TEST_F(People, TheTaxRateMovesInTensBetweenNothingAndAHundred) {
  struct Case {
    Byte from;
    const char* button;
    Byte to;
    const char* gold;
    const char* burden;
  };
  // 1999 people make the rounding down visible: 1999 × 10 / 200 = 99.95 shows as +99.
  s.People = 1999;
  // Rows at the ends check that TaxDown at 0 and TaxUp at 100 leave the rate where it is.
  const Case cases[] = {
      {0, "TaxDown", 0, "+0", "- 0"},      {0, "TaxUp", 10, "+99", "- 2"},
      {90, "TaxUp", 100, "+999", "- 25"},  {100, "TaxUp", 100, "+999", "- 25"},
      {100, "TaxDown", 90, "+899", "- 22"}, {10, "TaxDown", 0, "+0", "- 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " " + c.button);
    s.TaxRate = c.from;
    // Reopening per case makes the labels start from that case's rate.
    ui::Form& tax = Open("TaxFrm");
    Click(tax, c.button);
    EXPECT_EQ(s.TaxRate, c.to);
    EXPECT_EQ(tax["GoldLbl"].Utf8(), c.gold);
    EXPECT_EQ(tax["HappinessLbl"].Utf8(), c.burden);
  }
}

TEST_F(People, ThePeopleScreenShowsTheCountyAndItsFood) {
  s.People = 3001;
  s.Happiness = 61;
  s.Health = 72;
  s.FreePeople = 1200;
  s.PrevPeople = 2950;
  // The recruited figure is the sum of the three army sizes: 141 + 300 + 0 = 441.
  s.ArmySize = {141, 300, 0};
  s.TaxRate = 30;
  s.Meat = 500;
  s.Crops = 4000;
  s.EatMeat = true;
  s.EatCrops = false;
  ui::Form& people = Open("PeopleFrm");
  const std::pair<const char*, const char*> shown[] = {
      {"PeopleLbl", "3001"},  {"HappinessLbl", "61"}, {"HealthLbl", "72"},   {"RegrutedLbl", "441"},
      {"AvailableLbl", "1200"}, {"PreviousLbl", "2950"}, {"FromTaxLbl", "- 7"}, {"MeatLbl", "250"},
      {"CropsLbl", "0"},      {"FromFoodLbl", "- 1"},  {"FromPlagueLbl", "+5"},
  };
  // Meat eaten and crops not give +5 - 6 = -1, and health 72 is above 50, so plague adds +5.
  for (const auto& [label, text] : shown) EXPECT_EQ(people[label].Utf8(), text) << label;
  EXPECT_EQ(people["MeatOption"].value, 1);
  EXPECT_EQ(people["CropsOption"].value, 0);

  // Ticking crops feeds them crops as well.
  ASSERT_EQ(Tick(people, "CropsOption", true), ui::Refusal::None);
  EXPECT_TRUE(s.EatCrops);
  EXPECT_EQ(people["CropsLbl"].Utf8(), "750");
  // With both foods eaten, the food figure becomes +5 + 3 = +8.
  EXPECT_EQ(people["FromFoodLbl"].Utf8(), "+8");
  ASSERT_EQ(Tick(people, "MeatOption", false), ui::Refusal::None);
  EXPECT_FALSE(s.EatMeat);
  EXPECT_EQ(people["MeatLbl"].Utf8(), "0");
  // Ticks act on the state at once; OK only closes the form.
  Click(people, "OkAniBtn");
  EXPECT_TRUE(people.Closed());
}

TEST_F(People, AnEmptyStoreCannotBeChosenAndFeedsNobody) {
  s.Meat = 0;
  s.Crops = 1;
  s.EatMeat = true;
  s.EatCrops = true;
  ui::Form& people = Open("PeopleFrm");
  EXPECT_FALSE(people["MeatOption"].enabled);
  EXPECT_TRUE(people["CropsOption"].enabled);
  EXPECT_EQ(Tick(people, "MeatOption", false), ui::Refusal::Disabled);
  // The refused tick changes nothing, so meat stays chosen even though the store is empty.
  EXPECT_TRUE(s.EatMeat);
  // The end of turn stops the meat before it feeds, so the figure says so.
  EXPECT_EQ(people["FromFoodLbl"].Utf8(), "- 6");
  // A negative store is refused like an empty one, while a single crop was enough to enable the
  // box.
  s.Crops = -5;
  Open("PeopleFrm");
  EXPECT_FALSE(people["CropsOption"].enabled);
}

// The figures follow what the end of turn does: meat +5 or -9, crops +3 or -6,
// and by health +5 above 50, -5 from 31 to 50, -12 at 10 and below.
TEST_F(People, HappinessFiguresOfFoodAndHealthMatchTheTurn) {
  struct Food {
    bool meat, crops;
    const char* figure;
  };
  s.Meat = s.Crops = 100;
  for (const Food& f : {Food{true, true, "+8"}, Food{false, false, "- 15"}, Food{true, false, "- 1"},
                        Food{false, true, "- 6"}}) {
    s.EatMeat = f.meat;
    s.EatCrops = f.crops;
    // The four figures are +5 + 3, -9 - 6, +5 - 6 and -9 + 3.
    EXPECT_EQ(Open("PeopleFrm")["FromFoodLbl"].Utf8(), f.figure) << f.meat << f.crops;
  }
  struct Health {
    Integer health;
    const char* figure;
  };
  // Health from 30 down to 11 falls between the -5 and -12 bands, and the expected figure there is
  // 0.
  for (const Health& h : {Health{100, "+5"}, Health{51, "+5"}, Health{50, "- 5"}, Health{31, "- 5"},
                          Health{30, "0"}, Health{21, "0"}, Health{20, "0"}, Health{11, "0"}, Health{10, "- 12"},
                          Health{0, "- 12"}}) {
    s.Health = h.health;
    EXPECT_EQ(Open("PeopleFrm")["FromPlagueLbl"].Utf8(), h.figure) << h.health;
  }
}

}  // namespace
}  // namespace liege
