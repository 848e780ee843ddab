/*
 * Tests how fields on the county map change use, and how much food they give. The fixture starts a
 * level, shows the main screen, and clears every field and its crews. The tests then work in one
 * of two ways. Some drive ClsFields directly, calling SetWorkers and then SetField. Others go
 * through the screen: a right-down on a field image chooses the field, and a click on one of the
 * buttons Field1Pic to Field4Pic picks its new use. Either way they check crews, leases, yields,
 * blight, the autumn clearing, feeding and the crop and cattle screens. Fields are numbered from 1
 * and stored at FieldState index field - 1.
 */
#include "screens/economy/fields_screen.hpp"

#include <gtest/gtest.h>

#include "screens/county/main_screen.hpp"
#include "core/messages.hpp"
#include "core/new_level.hpp"
#include "screens/screen_support.hpp"
#include "economy/people.hpp"
#include "economy/upkeep.hpp"
#include "screens/economy/works_screens.hpp"
#include "test_support.hpp"

namespace liege {
namespace {

// A started county with its main screen shown, so that the fields can be
// clicked on the map.
struct Fields : testing::Test {
  test::TestGame t;
  GameState& s = t.game.state;
  ui::Form* main = nullptr;

  void SetUp() override {
    ASSERT_FALSE(StartLevel(t.game, [] {}).ended);
    RegisterMainScreens(t.game);
    main = t.game.MainScreen();
    t.game.screens.ShowMain(*main);
    // Every field's use is set to zero and no crews or leases are left, so each test builds only
    // the fields it names.
    s.FieldState = {};
    s.CropWorkers = s.CattleWorkers = 0;
    s.LeasedFields = 0;
  }
  // The field counts from 1. Field 0 would wrap the unsigned index, so the helper is only given
  // real fields.
  void Use(int field, Byte use) { s.FieldState[static_cast<std::size_t>(field - 1)] = use; }
  Byte UseOf(int field) const { return s.FieldState[static_cast<std::size_t>(field - 1)]; }
  bool Shown(const char* button) { return (*main)[button].visible; }
  // Only the kind and the control name are filled in; the rest of the event keeps its defaults.
  ui::Refusal Send(ui::EventKind kind, std::string control) {
    ui::Event event;
    event.kind = kind;
    event.control = std::move(control);
    return main->Dispatch(event);
  }
};


// Each case starts from 1000 free people, 500 crop workers, 450 cattle workers and 3 leased
// fields. A crop crew is 100, a cattle crew is 45, and leasing counts one field in LeasedFields.
// For example, 1 -> 2 frees 100 crop workers and takes 45 for cattle, so free people rise by 55.
TEST_F(Fields, EveryChangeOfUseMovesItsCrew) {
  struct Case {
    Byte from, to;
    Long free;
    Integer crops, cattle;
    int leased;
  };
  const Case cases[] = {
      {0, 1, -100, 100, 0, 0},  {0, 2, -45, 0, 45, 0},    {0, 4, 0, 0, 0, 1},     {1, 0, 100, -100, 0, 0},
      {1, 2, 55, -100, 45, 0},  {1, 4, 100, -100, 0, 1},  {2, 0, 45, 0, -45, 0},  {2, 1, -55, 100, -45, 0},
      {2, 4, 45, 0, -45, 1},    {3, 1, -100, 100, 0, 0},  {3, 2, -45, 0, 45, 0},  {3, 4, 0, 0, 0, 1},
      {4, 0, 0, 0, 0, -1},      {4, 1, -100, 100, 0, -1}, {4, 2, -45, 0, 45, -1}, {4, 3, 0, 0, 0, -1},
      // Pairs without a crew to move change nothing, a worked field turning
      // straight to ruin among them.
      {3, 0, 0, 0, 0, 0},       {0, 3, 0, 0, 0, 0},       {1, 3, 0, 0, 0, 0},     {2, 3, 0, 0, 0, 0},
      {1, 1, 0, 0, 0, 0},       {4, 4, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    s.FreePeople = 1000;
    s.CropWorkers = 500;
    s.CattleWorkers = 450;
    s.LeasedFields = 3;
    Use(5, c.from);
    ClsFields fields(t.game, 5);
    // SetWorkers runs while field 5 still holds c.from, and SetField stores c.to after it. The
    // expected crew moves are the difference between the two uses.
    fields.SetWorkers(c.to);
    fields.SetField(c.to);
    SCOPED_TRACE(testing::Message() << int(c.from) << " -> " << int(c.to));
    EXPECT_EQ(s.FreePeople, 1000 + c.free);
    EXPECT_EQ(s.CropWorkers, 500 + c.crops);
    EXPECT_EQ(s.CattleWorkers, 450 + c.cattle);
    EXPECT_EQ(s.LeasedFields, 3 + c.leased);
    EXPECT_EQ(UseOf(5), c.to);
    // The field's picture follows its new use and the current season.
    EXPECT_EQ((*main)["FieldImg5"].art, FieldPicture(c.to, s.Season));
  }
}

// Use 5 and fields 0 and 11 are out of range, so the whole county state must compare equal to the
// copy taken before.
TEST_F(Fields, OutOfRangeUsesAndFieldsChangeNothing) {
  const GameState before = s;
  ClsFields(t.game, 3).SetWorkers(5);
  ClsFields(t.game, 3).SetField(5);
  ClsFields(t.game, 0).SetWorkers(1);
  ClsFields(t.game, 11).SetField(1);
  EXPECT_EQ(s, before);
}

// Button 1 gives plain, 2 crops, 3 cattle and 4 leased, as the expected uses show. For example,
// cattle to crops with 100 free: the new crop crew of 100 must be free, and the 45 cattle workers
// return, leaving 45.
TEST_F(Fields, SowingAndStockingNeedTheWholeNewCrewFree) {
  struct Case {
    Byte season, use;
    int button;
    Long free;
    Byte after;
    Long freeAfter;
  };
  const Case cases[] = {
      {1, kFieldPlain, 2, 100, kFieldCrops, 0},      // exactly a crew: sown
      {1, kFieldPlain, 2, 99, kFieldPlain, 99},      // one short: nothing
      {2, kFieldPlain, 3, 45, kFieldCattle, 0},
      {2, kFieldPlain, 3, 44, kFieldPlain, 44},
      {2, kFieldCrops, 3, 45, kFieldCattle, 100},    // crops to cattle frees 55
      {2, kFieldCrops, 3, 44, kFieldCrops, 44},
      {1, kFieldCattle, 2, 99, kFieldCattle, 99},    // the net cost is 55, but a whole crew must be free
      {1, kFieldCattle, 2, 100, kFieldCrops, 45},
      {3, kFieldCrops, 1, 0, kFieldPlain, 100},
      {4, kFieldCattle, 4, 0, kFieldLeased, 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "season " << int(c.season) << ", button " << c.button);
    s.Season = c.season;
    Use(2, c.use);
    // The field's own crew is put in place, so freeing it on a change starts from a real crew.
    s.CropWorkers = c.use == kFieldCrops ? 100 : 0;
    s.CattleWorkers = c.use == kFieldCattle ? 45 : 0;
    s.LeasedFields = 0;
    s.FreePeople = c.free;
    // This chooses field 2 as a right-down on its image would; ChosenField must then report it
    // before a button is clicked.
    FieldRightDown(t.game, 2);
    ASSERT_EQ(ChosenField(t.game), 2);
    ASSERT_EQ(Send(ui::EventKind::Click, "Field" + std::to_string(c.button) + "Pic"), ui::Refusal::None);
    EXPECT_EQ(UseOf(2), c.after);
    EXPECT_EQ(s.FreePeople, c.freeAfter);
  }
  // A change of use hides the buttons again.
  EXPECT_FALSE(Shown("Field1Pic"));
}

TEST_F(Fields, TheSeasonDecidesWhichUsesAreOffered) {
  const std::array<std::array<bool, 4>, 4> offered{{
      {true, true, false, true},   // autumn: crops are sown
      {true, false, true, true},   // winter: cattle put out
      {true, false, false, true},  // spring
      {true, false, false, true},  // summer
  }};
  for (Byte season = 1; season <= 4; ++season) {
    s.Season = season;
    // A right-down on field 7 shows the buttons offered for the season, and only those.
    ASSERT_EQ(Send(ui::EventKind::RightDown, "FieldImg7"), ui::Refusal::None);
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(Shown(("Field" + std::to_string(k + 1) + "Pic").c_str()), offered[season - 1u][static_cast<std::size_t>(k)])
          << "season " << int(season) << " button " << k + 1;
    // The buttons stand beside the chosen field.
    EXPECT_GE((*main)["Field1Pic"].rect.x, (*main)["FieldImg7"].rect.x + (*main)["FieldImg7"].rect.w);
  }
}

// A ruined field shows no use buttons, and ChosenField stays 0, meaning no field is chosen.
TEST_F(Fields, ARuinedFieldCannotBeChosen) {
  Use(4, kFieldRuined);
  ASSERT_EQ(Send(ui::EventKind::RightDown, "FieldImg4"), ui::Refusal::None);
  for (const char* button : {"Field1Pic", "Field2Pic", "Field3Pic", "Field4Pic"}) EXPECT_FALSE(Shown(button));
  EXPECT_EQ(ChosenField(t.game), 0);
}

TEST_F(Fields, YieldsFollowScienceTheVillageAndTheWindmill) {
  struct Case {
    Byte difficulty, level, village, windmill;
    int birds, cropYield, wolves, cattleYield;
  };
  // Losses are cut by rounding down. For example, 379 x 55 / 100 = 208 and 65 x 55 / 100 = 35.
  // Without the windmill, 379 / 5 = 75, and with the ruined village as well, 208 / 5 = 41.
  const Case cases[] = {
      // Difficulty 2 at the start: a fifth lost to birds and wolves.
      {2, 1, kNone, kNone, 91, 379, 15, 65},
      {2, 1, 3, kNone, 91, 208, 15, 35},     // the village in ruins: 55 %
      {2, 1, kNone, 3, 91, 75, 15, 65},      // no windmill: a fifth of the grain
      {2, 1, 3, 3, 91, 41, 15, 35},          // both
      {2, 2, kNone, kNone, 46, 444, 7, 78},  // a tenth from level 2
      {2, 4, kNone, kNone, 23, 507, 0, 95},  // from level 4 the wolves take nothing
      // A large yield keeps its true 55 %, though yield x 55 passes 32767.
      {1, 200, 3, kNone, 77, 2460, 0, 616},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << int(c.difficulty) << ", level " << int(c.level));
    SetDifficultyTables(t.game.session.Tables, c.difficulty);
    s.ScienceLevel = c.level;
    s.Village1State = c.village;
    s.Windmill1State = c.windmill;
    s.Season = 3;
    // In season 3 CalcFood only works out the losses and yields; no store is filled in spring, as
    // the next test shows.
    ClsFields(t.game).CalcFood();
    EXPECT_EQ(s.Birds, c.birds);
    EXPECT_EQ(s.CropYield, c.cropYield);
    EXPECT_EQ(s.Wolves, c.wolves);
    EXPECT_EQ(s.CattleYield, c.cattleYield);
  }
}

TEST_F(Fields, CropsAreHarvestedInAutumnAndHerdsSlaughteredInWinter) {
  s.ScienceLevel = 1;
  for (int field : {1, 2, 6}) Use(field, kFieldCrops);
  for (int field : {3, 9}) Use(field, kFieldCattle);
  struct Case {
    Byte season;
    Long crops, meat;
    const char* cropPicture;
  };
  // With the fixture's tables at level 1 a crop field yields 379 and a cattle field 65. So autumn
  // brings in 3 x 379 from fields 1, 2 and 6, and winter brings in 2 x 65 from fields 3 and 9.
  const Case cases[] = {{1, 3 * 379, 0, "field.crops.autumn"},
                        {2, 0, 2 * 65, "field.crops.winter"},
                        {3, 0, 0, "field.crops.spring"},
                        {4, 0, 0, "field.crops.summer"}};
  for (const Case& c : cases) {
    s.Crops = s.Meat = 0;
    s.Season = c.season;
    ClsFields fields(t.game);
    fields.CalcFood();
    EXPECT_EQ(s.Crops, c.crops) << int(c.season);
    EXPECT_EQ(s.Meat, c.meat) << int(c.season);
    EXPECT_STREQ(FieldPicture(kFieldCrops, s.Season), c.cropPicture);
    // The map shows the season's crops at its next refresh.
    t.game.MapChanged();
    EXPECT_EQ((*main)["FieldImg6"].art, c.cropPicture);
  }
}

TEST_F(Fields, TheBlightRuinsTheWorkedFieldsItHits) {
  t.game.session.Difficulty = 3;
  // Int(0.60 x 100 + 50) gives 110, the lowest draw that strikes on difficulty 3.
  t.game.rng = Rng::Scripted({0.60});  // a draw of 110 or more
  for (int field = 1; field <= kFields; ++field) {
    ClsFields fields(t.game, field);
    const Byte use = field % 2 == 1 ? kFieldCrops : kFieldLeased;
    fields.SetWorkers(use);
    fields.SetField(use);
  }
  // After the loop, field 9 is set back to plain and field 4 is leased. The crews and leases are
  // then set by hand to match fields 1, 3, 5 and 7 as crops.
  Use(9, kFieldPlain);
  s.CropWorkers = 400;  // fields 1, 3, 5 and 7
  s.FreePeople = 0;
  s.LeasedFields = 5;
  Use(4, kFieldLeased);
  EXPECT_TRUE(BlightStrike(t.game));
  // Difficulty 3 hits fields 1, 3, 4, 7 and 9; the plain ninth escapes.
  for (int field : {1, 3, 4, 7}) EXPECT_EQ(UseOf(field), kFieldRuined) << field;
  EXPECT_EQ(UseOf(9), kFieldPlain);
  EXPECT_EQ(UseOf(5), kFieldCrops);
  // Crop fields 1, 3 and 7 are ruined, so 3 x 100 of the 400 crop workers go back to the free
  // people.
  EXPECT_EQ(s.CropWorkers, 100);
  EXPECT_EQ(s.FreePeople, 300);
  EXPECT_EQ(s.LeasedFields, 4);  // the leased field stops paying
  EXPECT_EQ(t.game.session.Messages.counts[1], 1);
  // The blight adds one entry, 67, to message list 1.
  EXPECT_EQ(t.game.session.Messages.entries[1][0], 67);
}

TEST_F(Fields, TheBlightNeedsAHighDrawAndSparesTheEasyCounty) {
  struct Case {
    Byte difficulty;
    double low, high;
    bool strikes;
  };
  // The draw is Int(R x 100 + 50): 130 strikes on difficulty 2, 110 on difficulty 3.
  const Case cases[] = {{2, 0.79, 0.80, false}, {2, 0.80, 0.81, true}, {3, 0.59, 0.60, false},
                        {3, 0.60, 0.61, true},  {1, 0.99, 1.0, false}};
  for (const Case& c : cases) {
    t.game.session.Difficulty = c.difficulty;
    // The draw is the midpoint of each case. For example, 0.795 gives Int(129.5) = 129 and no
    // blight on difficulty 2, while 0.805 gives 130 and a strike. On difficulty 1 even 0.995, a
    // draw of 149, spares the field.
    t.game.rng = Rng::Scripted({(c.low + c.high) / 2});
    // Field 1 is leased afresh for each case, since a strike in the case before leaves it ruined.
    Use(1, kFieldLeased);
    s.LeasedFields = 1;
    BlightStrike(t.game);
    EXPECT_EQ(UseOf(1), c.strikes ? kFieldRuined : kFieldLeased) << int(c.difficulty) << " " << c.low;
  }
}

TEST_F(Fields, AutumnClearsTheRuinsWithoutFreeingAnyone) {
  Use(2, kFieldRuined);
  Use(8, kFieldRuined);
  Use(5, kFieldCrops);
  s.CropWorkers = 100;
  s.FreePeople = 10;
  s.Season = 1;
  // In season 1 SeasonStep turns ruined fields back to plain without touching any crew, because a
  // ruined field holds no one.
  SeasonStep(t.game);
  EXPECT_EQ(UseOf(2), kFieldPlain);
  EXPECT_EQ(UseOf(8), kFieldPlain);
  EXPECT_EQ(UseOf(5), kFieldCrops);
  EXPECT_EQ(s.FreePeople, 10);
  EXPECT_EQ(s.CropWorkers, 100);
}

TEST_F(Fields, FeedingCheersTheFedAndTheWholeRationIsTaken) {
  struct Case {
    Long crops, meat;
    bool eatCrops, eatMeat;
    Long cropsAfter, meatAfter;
    int mood;
  };
  // For 3000 people the ration is 750 crops and 250 meat. Eating meat adds 5 and eating crops adds
  // 3. Going without meat costs 9 and without crops 6, and happiness and health move alike. A
  // store counts as eaten only if it is above zero: 100 crops still feed and fall to -650, while 0
  // crops feed no one and stay 0.
  const Case cases[] = {
      {5000, 1000, true, true, 5000 - 750, 1000 - 250, 8},  // both stores: +5 and +3
      {5000, 1000, false, false, 5000, 1000, -15},          // neither chosen
      {5000, 0, true, true, 5000 - 750, 0, -9 + 3},         // no meat left: meat stops
      {100, 1000, true, true, 100 - 750, 1000 - 250, 8},    // the store may fall below nothing
      {0, 100, true, false, 0, 100, -9 - 6},
  };
  for (const Case& c : cases) {
    s.People = 3000;
    s.Happiness = s.Health = 50;
    s.Crops = c.crops;
    s.Meat = c.meat;
    s.EatCrops = c.eatCrops;
    s.EatMeat = c.eatMeat;
    FeedPeople(s);
    EXPECT_EQ(s.Crops, c.cropsAfter);
    EXPECT_EQ(s.Meat, c.meatAfter);
    EXPECT_EQ(s.Happiness, 50 + c.mood);
    EXPECT_EQ(s.Health, 50 + c.mood);
  }
}

TEST_F(Fields, TheFieldScreensShowTheYearOfTheWorkedFields) {
  RegisterCountyWorksScreens(t.game);
  t.services.soundOutputs = 1;
  t.game.session.SoundsOn = true;
  s.ScienceLevel = 3;
  s.Season = 3;
  for (int field : {1, 2, 5}) Use(field, kFieldCrops);
  Use(6, kFieldCattle);
  s.CropWorkers = 300;
  s.CattleWorkers = 45;
  ClsFields(t.game).CalcFood();  // level 3: a tenth to birds and wolves
  ASSERT_EQ(Send(ui::EventKind::Click, "FieldImg2"), ui::Refusal::None);
  // The last 11 characters of the last sound path are the length of "crops01.wav", so any folder
  // in front of the name is ignored.
  EXPECT_EQ(t.services.played.back().second.substr(t.services.played.back().second.size() - 11), "crops01.wav");
  ui::Form& crops = *t.game.Screen("CropsFrm");
  EXPECT_EQ(crops["FieldLbl"].Utf8(), "510");  // 20 x 3 + 450
  EXPECT_EQ(crops["BirdsLbl"].Utf8(), "46");
  // 510 on the field less 46 lost to birds gives 464 per field, and three crop fields give 1392.
  EXPECT_EQ(crops["Crops2Lbl"].Utf8(), "+464");
  EXPECT_EQ(crops["CropsLbl"].Utf8(), "+1392");  // three fields
  EXPECT_EQ(crops["PeopleLbl"].Utf8(), "300");
  // The three crop fields together hold 300 workers, 100 for each.
  EXPECT_EQ(crops["WorkingLbl"].Utf8(), "100");
  EXPECT_TRUE(crops["ScienceImg1"].visible);

  ASSERT_EQ(Send(ui::EventKind::Click, "FieldImg6"), ui::Refusal::None);
  ui::Form& cattle = *t.game.Screen("CattleFrm");
  EXPECT_EQ(cattle["FieldLbl"].Utf8(), "90");  // 5 x 3 + 75
  EXPECT_EQ(cattle["WolfsLbl"].Utf8(), "7");
  // 90 less 7 lost to wolves gives 83, and with one cattle field the total is also 83.
  EXPECT_EQ(cattle["Cattle2Lbl"].Utf8(), "+83");
  EXPECT_EQ(cattle["CattleLbl"].Utf8(), "+83");
  EXPECT_TRUE(cattle["ScienceImg1"].visible);
  EXPECT_FALSE(cattle["ScienceImg2"].visible);  // from level 6

  // A plain field opens nothing.
  const auto opened = t.services.played.total();
  ASSERT_EQ(Send(ui::EventKind::Click, "FieldImg9"), ui::Refusal::None);
  EXPECT_EQ(t.services.played.total(), opened);
}

}  // namespace
}  // namespace liege
