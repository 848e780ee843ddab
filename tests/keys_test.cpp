// The keys of every screen: Enter presses its default button, Esc its No,
// cancel or close button, the arrows and Tab move in its list; and the main
// screen's own Esc and Enter.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "army_support.hpp"
#include "core/msg_modes.hpp"
#include "core/waypoints.hpp"
#include "economy/church.hpp"
#include "screens/county/army_map.hpp"
#include "screens/economy/fields_screen.hpp"
#include "screens/game_setup.hpp"
#include "screens/rivals/message_screens.hpp"
#include "test_support.hpp"

namespace liege {
namespace {

// Shows each screen as the window would and answers it with `reply`; screens
// opened from it, and any the reply leaves open, close unanswered.
class KeyLoop final : public ui::ModalLoop {
 public:
  std::function<void(ui::Form&)> reply;
  std::vector<std::string> opened;
  void RunUntilClosed(ui::Form& form) override {
    opened.push_back(form.Name());
    if (auto answer = std::exchange(reply, nullptr)) answer(form);
    if (!form.Closed()) form.Close();
  }
};

struct ScreenKeys : testing::Test {
  test::TestGame t;
  Game& game = t.game;
  GameState& s = t.game.state;
  KeyLoop loop;
  ui::Form* main = nullptr;

  void SetUp() override {
    ASSERT_FALSE(StartLevel(game, [] {}).ended);
    RegisterScreens(game);
    main = game.MainScreen();
    ASSERT_NE(main, nullptr);
    game.screens.SetLoop(&loop);
    game.screens.ShowMain(*main);
  }
  // A key pressed and let go, as the window and the console press it.
  static void Press(ui::Form& form, const char* name) {
    const auto key = ui::ParseKey(name);
    ASSERT_TRUE(key.has_value()) << name;
    form.DispatchKey(*key, true);
    if (!form.Closed()) form.DispatchKey(*key, false);
  }
};

TEST_F(ScreenKeys, EnterAndEscPressTheScreensButtons) {
  using Setup = std::function<void(ScreenKeys&)>;
  using Asked = std::function<void(ui::Form&)>;
  const Setup withArmy = [](ScreenKeys& k) {
    test::StandArmy(k.s, 1, static_cast<Byte>(Waypoints().front()), {{1, 40}});
    k.s.SelectedArmy = 1;
  };
  const auto box = [](int mode, MsgButtons buttons) {
    return [mode, buttons](ScreenKeys& k) {
      dynamic_cast<MsgFrm&>(*k.game.Screen(ScreenId::MessageBox)).OfferButtons(buttons);
      k.game.session.MsgMode = static_cast<Byte>(mode);
      k.game.session.MsgText = 126;
    };
  };
  const Asked askDisband = [](ui::Form& camp) { camp.Dispatch(test::Ev(ui::EventKind::Click, "DisbandBtn")); };
  struct Case {
    ScreenId screen;
    const char* key;
    const char* button;  // what the key presses; "" nothing
    bool closes;
    Setup before = nullptr;
    int openedFor = 0;
    Asked asked = nullptr;  // done on the open screen before the key
  };
  const Case cases[] = {
      // Screens with one button to close them: both keys close.
      {ScreenId::Menu, "Esc", "OkAniBtn", true},
      {ScreenId::Messages, "Enter", "OkAniBtn", true},
      {ScreenId::MapPreview, "Esc", "OkAniBtn", true},
      {ScreenId::About, "Enter", "OkAniBtn", true},
      {ScreenId::AboutMap, "Esc", "OkAniBtn", true},
      {ScreenId::StateView, "Esc", "OkAniBtn", true},
      {ScreenId::Tax, "Esc", "OkAniBtn", true},
      {ScreenId::People, "Enter", "OkAniBtn", true},
      {ScreenId::Weather, "Esc", "OkAniBtn", true},
      {ScreenId::Cheat, "Esc", "Label1", true},
      {ScreenId::CheatList, "Enter", "OkAniBtn", true},
      {ScreenId::Armoury, "Esc", "OkAniBtn", true},
      {ScreenId::Crops, "Esc", "OkAniBtn", true},
      {ScreenId::Cattle, "Enter", "OkAniBtn", true},
      {ScreenId::Wood, "Esc", "OkAniBtn", true},
      {ScreenId::Stone, "Enter", "OkAniBtn", true},
      {ScreenId::Ore, "Esc", "OkAniBtn", true},
      {ScreenId::Castle, "Esc", "OkAniBtn", true},
      {ScreenId::Realm, "Esc", "OkAniBtn", true},
      {ScreenId::Diplo, "Esc", "OkAniBtn", true},
      {ScreenId::Leader, "Enter", "OkAniBtn", true, [](ScreenKeys& k) { k.game.session.LeaderShown = 2; }},
      {ScreenId::Siege, "Esc", "OkAniBtn", true},
      {ScreenId::Results, "Enter", "OkAniBtn", true},
      // A default button and a button that closes without doing anything.
      {ScreenId::SaveGame, "Esc", "CancelAniBtn", true},
      {ScreenId::SaveGame, "Enter", "OkAniBtn", false},  // no name written: nothing to save
      {ScreenId::LoadGame, "Esc", "CancelAniBtn", true},
      {ScreenId::Build, "Esc", "Noanibtn", true},
      {ScreenId::Build, "Enter", "OkAniBtn", false},  // nothing chosen to build
      {ScreenId::Building, "Esc", "Noanibtn", true},
      {ScreenId::Science, "Esc", "Noanibtn", true},
      {ScreenId::Blacksmith, "Esc", "Noanibtn", true},
      {ScreenId::Tournament, "Esc", "Noanibtn", true},
      {ScreenId::Guard, "Esc", "Noanibtn", true},
      {ScreenId::Army, "Esc", "Noanibtn", true},
      {ScreenId::TradingPost, "Esc", "Noanibtn", true},
      {ScreenId::ArmyCamp, "Esc", "OkAniBtn", true, withArmy},
      {ScreenId::ArmySplit, "Esc", "Noanibtn", true, withArmy},
      {ScreenId::ArmyCombine, "Esc", "Noanibtn", true, [withArmy](ScreenKeys& k) {
         withArmy(k);
         test::StandArmy(k.s, 2, static_cast<Byte>(Waypoints().front()), {{1, 20}});
       }},
      // Questions: Enter says yes, Esc no.
      {ScreenId::ArmyCamp, "Esc", "Noanibtn", false, withArmy, 0, askDisband},
      {ScreenId::ArmyCamp, "Enter", "Okanibtn2", true, withArmy, 0, askDisband},
      {ScreenId::LeaveGame, "Esc", "CancelAniBtn", true},
      {ScreenId::LeaveGame, "Enter", "OkAniBtn", true},
      {ScreenId::Religion, "Esc", "TaxNoAniBtn", true, nullptr, kTitheQuestion},
      {ScreenId::Religion, "Enter", "StakeOkAniBtn", true, nullptr, kStakeQuestion},
      {ScreenId::Religion, "Esc", "OkAniBtn", true},
      {ScreenId::MessageBox, "Esc", "NoAniBtn", true, box(kMsgLeaveGame, MsgButtons::OkAndNo)},
      {ScreenId::MessageBox, "Enter", "OkAniBtn", true, box(kMsgLeaveGame, MsgButtons::OkAndNo)},
      {ScreenId::MessageBox, "Esc", "OkAniBtn", true, box(0, MsgButtons::OkOnly)},
      {ScreenId::MessageBox, "Enter", "NoAniBtn", true, box(0, MsgButtons::NoOnly)},
      // Playing on, the objectives close; other keys press nothing.
      {ScreenId::Objectives, "Esc", "CloseBtn", true},
      {ScreenId::Objectives, "Ctrl+Enter", "", false},
      {ScreenId::Weather, "Tab", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ScreenName(c.screen)) + " " + c.key);
    if (c.before) c.before(*this);
    std::string pressed;
    bool answered = false, closed = false;
    loop.reply = [&](ui::Form& form) {
      if (c.asked) c.asked(form);
      pressed = form.ButtonForKey(*ui::ParseKey(c.key));
      Press(form, c.key);
      closed = form.Closed();
      answered = true;
    };
    game.Open(c.screen, c.openedFor);
    ASSERT_TRUE(answered);
    EXPECT_EQ(pressed, c.button);
    EXPECT_EQ(closed, c.closes);
    game.session.MsgMode = 0;
  }
}

// A list takes the arrows and Tab: from no entry the first key chooses the
// first, then each moves one entry, and the ends stay put.
TEST_F(ScreenKeys, ArrowsAndTabMoveInTheList) {
  ui::Form form("ListFrm", 10, 10);
  ui::Control& files = form.Add("FileLst", ui::Kind::ListBox, {0, 0, 10, 10});
  ui::Control& other = form.Add("OtherLst", ui::Kind::ListBox, {0, 0, 10, 10});
  files.items = {u"a", u"b", u"c"};
  other.items = {u"x", u"y"};
  std::vector<int> chosen;
  form.On("FileLst", ui::EventKind::Select, [&](const ui::Event& e) { chosen.push_back(e.index); });
  const struct {
    const char* key;
    int value;
  } steps[] = {{"Up", 0}, {"Down", 1}, {"Tab", 2}, {"Down", 2}, {"Shift+Tab", 1}, {"Up", 0}, {"Up", 0}};
  files.value = -1;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.key);
    Press(form, step.key);
    EXPECT_EQ(files.value, step.value);
  }
  EXPECT_EQ(chosen, (std::vector<int>{0, 1, 2, 1, 0}));
  // The list last chosen in with the mouse takes the keys; a hidden one does not.
  form.Dispatch(test::Ev(ui::EventKind::Select, "OtherLst", 0));
  Press(form, "Down");
  EXPECT_EQ(other.value, 1);
  other.visible = false;
  Press(form, "Down");
  EXPECT_EQ(files.value, 1);
}

TEST_F(ScreenKeys, TheMainScreensEscClosesWhatIsOpenBeforeAskingToLeave) {
  const auto fieldButtons = [](ScreenKeys& k) {
    for (int field = 1; field <= 40; ++field) {
      FieldRightDown(k.game, field);
      if (ChosenField(k.game) != 0) return;
    }
  };
  const auto siteInformation = [](ScreenKeys& k) { (*k.main)["SmallMenu"].visible = true; };
  const auto walkTargets = [](ScreenKeys& k) {
    test::StandArmy(k.s, 1, static_cast<Byte>(Waypoints().front()), {{1, 40}});
    ShowWalkTargets(k.game, 1);
  };
  const auto anyOpen = [](ScreenKeys& k) {
    for (const char* name : {"Field1Pic", "Field2Pic", "Field3Pic", "Field4Pic", "SmallMenu"})
      if ((*k.main)[name].visible) return true;
    for (int waypoint : Waypoints())
      if (WalkTargetShown(k.game, waypoint)) return true;
    return false;
  };
  const struct {
    const char* what;
    std::function<void(ScreenKeys&)> open;
    const char* key;
    std::vector<std::string> opened;
    int turns;  // how many turns the key ends
  } cases[] = {
      {"nothing open", nullptr, "Esc", {"MainScreenExit"}, 0},
      {"a field's use buttons", fieldButtons, "Esc", {}, 0},
      {"a site's panel", siteInformation, "Esc", {}, 0},
      {"an army's walk targets", walkTargets, "Esc", {}, 0},
      {"Enter alone", nullptr, "Enter", {}, 0},
      {"Ctrl+Enter", nullptr, "Ctrl+Enter", {}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.open) {
      c.open(*this);
      ASSERT_TRUE(anyOpen(*this));
    }
    loop.opened.clear();
    const Integer turn = s.Turn;
    Press(*main, c.key);
    EXPECT_FALSE(anyOpen(*this));
    EXPECT_EQ(s.Turn - turn, c.turns);
    if (c.turns == 0) {
      EXPECT_EQ(loop.opened, c.opened);
    }
  }
}

}  // namespace
}  // namespace liege
