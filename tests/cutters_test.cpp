/*
 * Tests the cutters' workplaces: taking and freeing whole crews in the wood, stone and ore slots,
 * the material each occupied slot brings in per season, the wood screen's labels and warning tone,
 * and when the ore mine's screen opens from the main screen. The fixture starts a level, registers
 * the main and works screens and shows the main one. WorkplaceOf returns a Workplace whose members
 * the tests clear and then read back after ClickSlot has changed the state, so those members refer
 * to the state's own fields.
 */
#include "economy/cutters.hpp"

#include <gtest/gtest.h>

#include "screens/county/main_screen.hpp"
#include "core/new_level.hpp"
#include "screens/screen_support.hpp"
#include "screens/economy/works_screens.hpp"
#include "test_support.hpp"

namespace liege {
namespace {

struct Cutters : testing::Test {
  test::TestGame t;
  GameState& s = t.game.state;
  BalanceTables& tables = t.game.session.Tables;

  void SetUp() override {
    ASSERT_FALSE(StartLevel(t.game, [] {}).ended);
    RegisterMainScreens(t.game);
    RegisterCountyWorksScreens(t.game);
    t.game.screens.ShowMain(*t.game.MainScreen());
  }
  // The event keeps its default kind, which the test treats as a plain click.
  ui::Refusal Click(ui::Form& form, const std::string& control) {
    ui::Event event;
    event.control = control;
    return form.Dispatch(event);
  }
};

// At difficulty 2 a crew is 260 for wood, 300 for stone and 185 for ore. Taking slot 3 (index 2)
// needs a whole crew free: 259 is refused and nothing moves, while 1000 free leaves 815 after an
// ore crew. Each case clears the workplace through w first.
TEST_F(Cutters, ASlotTakesAWholeCrewAndGivesItBackAlways) {
  // Difficulty 2: a wood slot needs 260 people, a stone slot 300, an ore slot 185.
  struct Case {
    Material material;
    Long free;
    SlotAnswer answer;
    Long freeAfter;
  };
  const Case cases[] = {
      {Material::Wood, 260, SlotAnswer::Taken, 0},
      {Material::Wood, 259, SlotAnswer::ShortOfPeople, 259},
      {Material::Stone, 300, SlotAnswer::Taken, 0},
      {Material::Ore, 1000, SlotAnswer::Taken, 815},
  };
  for (const Case& c : cases) {
    s.FreePeople = c.free;
    Workplace w = WorkplaceOf(s, tables, c.material);
    w.slots = {};
    w.workers = w.cutters = 0;
    EXPECT_EQ(ClickSlot(s, tables, c.material, 3), c.answer);
    EXPECT_EQ(s.FreePeople, c.freeAfter);
    const bool taken = c.answer == SlotAnswer::Taken;
    EXPECT_EQ(w.slots[2], taken ? 1 : 0);
    EXPECT_EQ(w.cutters, taken ? 1 : 0);
    EXPECT_EQ(w.workers, taken ? w.info[1] : 0);
  }
  // Sending the crew home never fails, even past the county's people.
  s.People = 100;
  s.FreePeople = 0;
  EXPECT_EQ(ClickSlot(s, tables, Material::Ore, 3), SlotAnswer::Freed);
  EXPECT_EQ(s.FreePeople, 185);
  EXPECT_EQ(s.OreCutters, 0);
  EXPECT_EQ(ClickSlot(s, tables, Material::Ore, 6), SlotAnswer::NoSuchSlot);
}

// Each case loads a difficulty's tables, clears every workplace, fills slots 1..n and adds one
// season's income to stocks of 1000. At difficulty 2, three wood slots give 465 (155 each) and
// employ 780 (260 each). At difficulty 1, five slots give 1275 (255 each).
TEST_F(Cutters, EveryCutterBringsInItsYieldEachSeason) {
  struct Case {
    Byte difficulty;
    int wood, stone, ore;  // occupied slots
    Byte woodBonus;
    Long woodGain, stoneGain, oreGain;
    Integer woodWorkers, oreWorkers;
  };
  const Case cases[] = {
      {2, 3, 0, 1, 0, 465, 0, 210, 780, 185},    // three wood slots and one ore slot
      {1, 5, 0, 0, 0, 1275, 0, 0, 1300, 0},      // all five wood slots on difficulty 1
      {3, 1, 2, 1, 150, 250, 200, 180, 260, 185}, // the thieves' share comes on top
  };
  for (const Case& c : cases) {
    SetDifficultyTables(tables, c.difficulty);
    for (Material m : kMaterials) {
      Workplace w = WorkplaceOf(s, tables, m);
      w.slots = {};
      w.workers = w.cutters = 0;
      w.bonus = 0;
    }
    // The share is set after the workplaces are cleared, so it is the only bonus present when the
    // third case's wood is counted.
    s.WoodBonus = c.woodBonus;
    s.FreePeople = 5000;
    for (int k = 1; k <= c.wood; ++k) ClickSlot(s, tables, Material::Wood, k);
    for (int k = 1; k <= c.stone; ++k) ClickSlot(s, tables, Material::Stone, k);
    for (int k = 1; k <= c.ore; ++k) ClickSlot(s, tables, Material::Ore, k);
    s.Wood = s.Stone = s.Ore = 1000;
    AddMaterialIncome(s, tables);
    EXPECT_EQ(s.Wood, 1000 + c.woodGain);
    EXPECT_EQ(s.Stone, 1000 + c.stoneGain);
    EXPECT_EQ(s.Ore, 1000 + c.oreGain);
    EXPECT_EQ(s.WoodWorkers, c.woodWorkers);
    EXPECT_EQ(s.OreWorkers, c.oreWorkers);
  }
}

// With sounds on, opening the wood screen plays woodcutter01.wav. Out of 520 free people, one crew
// leaves 260, which is still enough for another crew, so the tone stays normal. A second crew
// leaves 0 and the tone turns to Warning. Two slots show +310, twice 155.
TEST_F(Cutters, TheScreenWarnsInRedWhenNoFurtherCrewIsFree) {
  t.services.soundOutputs = 1;
  t.game.session.SoundsOn = true;
  s.FreePeople = 520;
  ui::Form& main = *t.game.MainScreen();
  ASSERT_EQ(Click(main, "WoodCutterImg1"), ui::Refusal::None);  // the screen closes at once without a player
  EXPECT_NE(t.services.played.back().second.find("woodcutter01.wav"), std::string::npos);
  ui::Form& wood = *t.game.Screen("WoodFrm");
  wood.Activate();
  EXPECT_EQ(wood["AvailableLbl"].Utf8(), "520");
  EXPECT_EQ(wood["AvailableLbl"].tone, ui::Tone::Normal);
  ASSERT_EQ(Click(wood, "SlotImg2"), ui::Refusal::None);
  EXPECT_EQ(wood["AvailableLbl"].tone, ui::Tone::Normal);  // 260 left: one more crew
  ASSERT_EQ(Click(wood, "SlotImg5"), ui::Refusal::None);
  EXPECT_EQ(wood["AvailableLbl"].Utf8(), "0");
  EXPECT_EQ(wood["AvailableLbl"].tone, ui::Tone::Warning);
  EXPECT_EQ(wood["PeopleLbl"].Utf8(), "520");
  EXPECT_EQ(wood["WoodLbl"].Utf8(), "+310");
  EXPECT_EQ(wood["SlotImg2"].art, "slot.used");
  EXPECT_EQ(wood["SlotImg1"].art, "slot.free");
  // A click on a taken slot, with either button, frees it.
  ui::Event right;
  right.kind = ui::EventKind::RightDown;
  right.control = "SlotImg2";
  ASSERT_EQ(wood.Dispatch(right), ui::Refusal::None);
  EXPECT_EQ(s.WoodSlot[1], 0);
  EXPECT_EQ(wood["AvailableLbl"].tone, ui::Tone::Normal);
}

// While the second rival lives and the rules are active, the ore picture opens nothing, whereas
// stone opens normally. Turning the rules off, or the rival falling, lets OreFrm open.
TEST_F(Cutters, TheOreMineStaysClosedWhileTheSecondRivalLives) {
  std::vector<std::string> opened;
  t.game.screens.onModal = [&opened](ui::Form& form) { opened.push_back(form.Name()); };
  ui::Form& main = *t.game.MainScreen();
  s.Rival2.Alive = true;
  Click(main, "OreCutterImg1");
  Click(main, "StoneCutterImg1");
  t.game.session.RulesActive = false;
  Click(main, "OreCutterImg1");
  s.Rival2.Alive = false;
  t.game.session.RulesActive = true;
  Click(main, "OreCutterImg1");
  EXPECT_EQ(opened, (std::vector<std::string>{"Stonefrm", "OreFrm", "OreFrm"}));
}

}  // namespace
}  // namespace liege
