// The message screen (the two lists of the turn's news) and the message box
// with its answers by mode.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <utility>

#include "core/messages.hpp"
#include "core/new_level.hpp"
#include "core/startup.hpp"
#include "core/waypoints.hpp"
#include "screens/rivals/message_screens.hpp"
#include "war/battle_handoff.hpp"
#include "test_support.hpp"

namespace liege {
namespace {

namespace fs = std::filesystem;

using test::Ev;

// Answers modal screens the way a test script says: each time a screen opens,
// the next answer written for it runs. A screen its answer leaves open is
// closed unanswered.
class ScriptedLoop final : public ui::ModalLoop {
 public:
  void Then(const std::string& form, std::function<void(ui::Form&)> answer) {
    answers_[form].push_back(std::move(answer));
  }
  void RunUntilClosed(ui::Form& form) override {
    opened.push_back(form.Name());
    auto& queue = answers_[form.Name()];
    if (!queue.empty()) {
      const auto answer = std::move(queue.front());
      queue.pop_front();
      answer(form);
    }
    if (!form.Closed()) {
      leftOpen.push_back(form.Name());
      form.Close();
    }
  }
  std::vector<std::string> opened;
  std::vector<std::string> leftOpen;

 private:
  std::map<std::string, std::deque<std::function<void(ui::Form&)>>> answers_;
};

// A screen of another area, standing in to see when it opens.
class Probe final : public ui::Form {
 public:
  Probe(std::string name, std::function<void()> onLoad) : ui::Form(std::move(name), 100, 100), onLoad_(std::move(onLoad)) {}
  void Load() override { onLoad_(); }

 private:
  std::function<void()> onLoad_;
};

ui::Refusal Click(ui::Form& form, const std::string& control) { return form.Dispatch(Ev(ui::EventKind::Click, control)); }

struct Messages : ::testing::Test {
  test::TestGame t;
  Game& game = t.game;
  ScriptedLoop loop;

  Messages() {
    for (int table = 1; table <= 5; ++table) {
      const std::string file = std::string(kLocalizationFolder) + kTextFiles[static_cast<std::size_t>(table - 1)];
      std::vector<std::uint8_t> bytes;
      EXPECT_EQ(game.dir.ReadFile(file, bytes, 1 << 22), "");
      EXPECT_EQ(game.session.Texts.Load(table, bytes, file), "");
    }
    game.state = NewLevelState(2, game.rng);
    game.state.Level = 7;
    game.session.SoundsOn = true;
    t.services.soundOutputs = 1;
    RegisterMessageScreens(game);
    game.screens.SetLoop(&loop);
  }
  ~Messages() override { game.screens.SetLoop(nullptr); }

  std::string Text(int table, int entry) {
    std::string text = game.session.Texts.Utf8(table, entry);
    EXPECT_FALSE(text.empty()) << table << ":" << entry;
    return text;
  }
  MessagesFrm& Screen() {
    auto& screen = dynamic_cast<MessagesFrm&>(*game.Screen("MessagesFrm"));
    screen.Activate();
    return screen;
  }
  // The labels of a list that are shown: at most one.
  std::vector<std::string> Shown(ui::Form& screen, int list) {
    std::vector<std::string> shown;
    for (int i = 0; i < kMessagesPerList; ++i) {
      const ui::Control& label = screen[(list == kRealmNews ? "MsgLbl" : "MsgLbl2_") + std::to_string(i)];
      if (label.visible) shown.push_back(label.Utf8());
    }
    return shown;
  }
  static std::vector<std::string> Items(const ui::Control& list) {
    std::vector<std::string> items;
    ui::Control scratch("", ui::Kind::Label, {});
    for (const auto& item : list.items) {
      scratch.SetText(item);
      items.push_back(scratch.Utf8());
    }
    return items;
  }
  std::string LastSound() const {
    return t.services.played.empty() ? "" : fs::path(t.services.played.back().second).filename().string();
  }
};

// ---------------------------------------------------------------------------
// The message screen

TEST_F(Messages, TheScreenShowsItsCaptionsTheCountersAndTheOldestEntries) {
  PostMessage(game, kCountyAffairs, 64);
  PostMessage(game, kCountyAffairs, 67);
  PostMessage(game, kCountyAffairs, 69);
  PostMessage(game, kRealmNews, 88);
  MessagesFrm& screen = Screen();
  EXPECT_EQ(screen["TitleLbl"].Utf8(), Text(3, 56));
  EXPECT_EQ(screen["MsgOption"].Utf8(), Text(3, 57));
  EXPECT_EQ(screen["BrowseLbl"].Utf8(), Text(3, 58));
  EXPECT_EQ(screen["AffairsEntriesLbl"].Utf8(), Text(3, 59));
  EXPECT_EQ(screen["AffairsTitleLbl"].Utf8(), Text(4, 148));
  EXPECT_EQ(screen["NewsTitleLbl"].Utf8(), Text(4, 149));
  EXPECT_EQ(screen["AffairsCountLbl"].Utf8(), "( 3 )");
  EXPECT_EQ(screen["NewsCountLbl"].Utf8(), "( 1 )");
  EXPECT_EQ(Shown(screen, kCountyAffairs), std::vector<std::string>{Text(1, 64)});
  EXPECT_EQ(Shown(screen, kRealmNews), std::vector<std::string>{Text(1, 88)});
  // Each list shows all its entries, oldest first, the one being read marked.
  EXPECT_EQ(Items(screen["AffairsList"]), (std::vector<std::string>{Text(1, 64), Text(1, 67), Text(1, 69)}));
  EXPECT_EQ(Items(screen["NewsList"]), std::vector<std::string>{Text(1, 88)});
  EXPECT_EQ(screen["AffairsList"].value, 0);
}

TEST_F(Messages, PagingNeverLeavesTheEntriesOfTheList) {
  for (int entry : {63, 64, 65, 66, 67, 68, 69, 72, 74}) PostMessage(game, kCountyAffairs, entry);
  // The ninth was dropped: the list holds eight.
  EXPECT_EQ(game.session.Messages.counts[1], 8);
  struct Case {
    const char* button;
    int times;
    int current;
    int shownEntry;  // 1:N of the label shown
  };
  const Case cases[] = {
      {"AffairsDownBtn", 1, 1, 63},  // already at the oldest
      {"AffairsUpBtn", 2, 3, 65},
      {"AffairsUpBtn", 10, 8, 72},   // stops at the eighth; the ninth never came in
      {"AffairsDownBtn", 3, 5, 67},
      {"AffairsDownBtn", 10, 1, 63},
  };
  MessagesFrm& screen = Screen();
  EXPECT_EQ(screen["AffairsCountLbl"].Utf8(), "( 8 )");
  for (const Case& c : cases) {
    for (int i = 0; i < c.times; ++i) ASSERT_EQ(Click(screen, c.button), ui::Refusal::None);
    EXPECT_EQ(screen.CurrentEntry(kCountyAffairs), c.current) << c.button << " x" << c.times;
    EXPECT_EQ(Shown(screen, kCountyAffairs), std::vector<std::string>{Text(1, c.shownEntry)});
    // The mark in the whole list follows the entry read.
    EXPECT_EQ(screen["AffairsList"].value, c.current - 1);
    EXPECT_EQ(screen.CurrentEntry(kRealmNews), 1);
  }
  EXPECT_EQ(screen["AffairsList"].items.size(), 8u);
  // Choosing an entry in the list reads it; a row past the list changes nothing.
  for (const auto& [row, current] : {std::pair{6, 7}, std::pair{8, 7}, std::pair{-1, 7}, std::pair{0, 1}}) {
    ASSERT_EQ(screen.Dispatch(Ev(ui::EventKind::Select, "AffairsList", row)), ui::Refusal::None);
    EXPECT_EQ(screen.CurrentEntry(kCountyAffairs), current) << row;
    EXPECT_EQ(screen["AffairsList"].value, current - 1);
  }
  // Opening the screen again starts with the oldest entry.
  screen.Activate();
  EXPECT_EQ(screen.CurrentEntry(kCountyAffairs), 1);
}

TEST_F(Messages, AnEmptyListShowsNothingAndItsArrowsDoNothing) {
  MessagesFrm& screen = Screen();
  for (const char* button : {"NewsUpBtn", "NewsDownBtn", "NewsUpBtn"}) ASSERT_EQ(Click(screen, button), ui::Refusal::None);
  EXPECT_EQ(screen.CurrentEntry(kRealmNews), 1);
  EXPECT_TRUE(Shown(screen, kRealmNews).empty());
  EXPECT_TRUE(screen["NewsList"].items.empty());
  EXPECT_EQ(screen["NewsList"].value, -1);
  EXPECT_EQ(screen["NewsCountLbl"].Utf8(), "( 0 )");
}

TEST_F(Messages, TheShowAfterEveryTurnBoxIsTheOption) {
  game.session.Options.ShowMessagesAfterTurn = 1;
  MessagesFrm& screen = Screen();
  EXPECT_EQ(screen["MsgOption"].value, 1);
  ASSERT_EQ(screen.Dispatch(Ev(ui::EventKind::Check, "MsgOption", 0)), ui::Refusal::None);
  EXPECT_EQ(game.session.Options.ShowMessagesAfterTurn, 0);
  ASSERT_EQ(screen.Dispatch(Ev(ui::EventKind::Check, "MsgOption", 1)), ui::Refusal::None);
  EXPECT_EQ(game.session.Options.ShowMessagesAfterTurn, 1);
}

TEST_F(Messages, OkClosesTheScreen) {
  loop.Then("MessagesFrm", [](ui::Form& f) { EXPECT_EQ(Click(f, "OkAniBtn"), ui::Refusal::None); });
  EXPECT_TRUE(game.ShowModal(ScreenId::Messages));
  EXPECT_TRUE(loop.leftOpen.empty());
}

// ---------------------------------------------------------------------------
// The message box

TEST_F(Messages, CallersMayChooseTheButtons) {
  struct Case {
    MsgButtons buttons;
    bool ok, no;
  };
  for (const Case c : {Case{MsgButtons::NoOnly, false, true}, Case{MsgButtons::OkAndNo, true, true},
                       Case{MsgButtons::OkOnly, true, false}}) {
    loop.Then("MsgFrm", [&](ui::Form& f) {
      EXPECT_EQ(f["OkAniBtn"].visible, c.ok);
      EXPECT_EQ(f["NoAniBtn"].visible, c.no);
      if (c.ok) {
        EXPECT_EQ(f["OkAniBtn"].Utf8(), c.no ? Text(4, 138) : Text(3, 13));
      }
      EXPECT_EQ(Click(f, c.ok ? "NoAniBtn" : "OkAniBtn"), c.no && c.ok ? ui::Refusal::None : ui::Refusal::Hidden);
    });
    ShowMessageBox(game, 0, 131, c.buttons);
  }
  // The next box has its mode's own buttons again.
  loop.Then("MsgFrm", [](ui::Form& f) { EXPECT_FALSE(f["NoAniBtn"].visible); });
  ShowMessageBox(game, 0, 126);
}

// Every mode of the box on one small county: the buttons it offers and their captions, the sound
// it opens with, and what OK and No each do. A button the mode does not offer
// cannot be clicked; the box then closes unanswered and nothing happens.
TEST_F(Messages, EveryModeOffersItsButtonsAndActsOnTheAnswer) {
  using Effect = std::function<void(GameState&)>;
  const Effect nothing = [](GameState&) {};
  struct Case {
    const char* what;
    int mode;
    bool no;  // No is offered beside OK
    const char* sound;
    Effect ok, refused;     // what OK and No do to the county
    const char* okLeadsTo;  // the screen OK opens, or "battle"
  };
  const Effect penance = [](GameState& s) { s.Happiness -= 9; s.Moral -= 15; s.Nobility -= 12; s.Religion -= 4; };
  const char* event = "event01.wav";
  const Case cases[] = {
      {"a plain notice", 0, false, event, nothing, nothing, ""},
      {"the people ask for gifts", 1, true, event, nothing, penance, "GarryFrm"},
      {"the people's praise", 2, false, event, nothing, nothing, ""},
      {"the revolt", 3, false, event, nothing, nothing, ""},
      {"the costly pledge", 4, true, event,
       [](GameState& s) { s.Gold -= 3500; s.Leadership += 2; s.Diplo += 3; s.Religion += 5; },
       [](GameState& s) { s.Leadership -= 6; s.Diplo -= 13; s.Religion -= 10; }, ""},
      {"the church's pledge", 5, true, event, [](GameState& s) { s.Gold -= 2700; s.Religion += 9; },
       [](GameState& s) { s.Religion -= 15; }, ""},
      {"no such mode", 6, false, event, nothing, nothing, ""},
      // The turn event that opens the box redraws the soldiers itself.
      {"soldiers redrawn", 7, false, event, nothing, nothing, ""},
      {"goods arrive", 8, false, event,
       [](GameState& s) { s.Crops += 450; s.Meat += 13; s.Wood += 200; s.Stone += 200; s.Ore += 200; }, nothing, ""},
      {"war on rival 1", 9, true, event, [](GameState& s) { s.Rival1AttackTimer = 5; },
       [](GameState& s) { s.Rival1AttackTimer = 0; }, ""},
      {"war on rival 2", 10, true, event, [](GameState& s) { s.Rival2AttackTimer = 5; },
       [](GameState& s) { s.Rival2AttackTimer = 0; }, ""},
      {"a battle offered at the cave", 11, true, event, nothing, nothing, "battle"},
      // The first army, 2500 strong, takes three seasons to bring the walls down.
      {"siege of rival 1's seat", 12, true, event, [](GameState& s) { s.Rival1Siege = 3; }, nothing, ""},
      {"siege of rival 2's seat", 13, true, event, [](GameState& s) { s.Rival2Siege = 3; }, nothing, ""},
      // The second army stands at the first rival's gate and leads the storm.
      {"storm of rival 1's castle", 14, true, event, [](GameState& s) { s.SelectedArmy = 2; }, nothing, "battle"},
      {"storm of rival 2's castle, no gate on this map", 15, true, event, nothing, nothing, ""},
      {"relics", 16, false, event,
       [](GameState& s) { s.Leadership += 15; s.Nobility += 13; s.Diplo += 26; s.Religion += 17; }, nothing, ""},
      {"a banner", 17, false, event, [](GameState& s) { s.Moral += 25; }, nothing, ""},
      {"gold", 18, false, event, [](GameState& s) { s.Gold += 12355; }, nothing, ""},
      {"no such mode", 19, false, event, nothing, nothing, ""},
      {"people recounted", 20, false, event, nothing, nothing, ""},
      {"fields redistributed", 21, false, event, nothing, nothing, ""},
      {"the game lost", 22, false, "defeat.wav", nothing, nothing, "TipsFrm"},
      {"the lord's castle besieged", 23, false, event, nothing, nothing, ""},
  };

  int battles = 0;
  game.battleStarts = [&battles] { ++battles; };
  for (const auto& [id, name] : {std::pair{ScreenId::TradingPost, "GarryFrm"}, std::pair{ScreenId::Objectives, "TipsFrm"}})
    game.RegisterScreen(id, [name](Game&) { return std::make_unique<Probe>(name, [] {}); });
  GameState county = game.state;
  county.Gold = 4000;
  county.Rival1AttackTimer = county.Rival2AttackTimer = 1;  // declared, waiting for the lord's word
  county.SelectedArmy = 1;
  county.ArmyExists = {true, true, false};
  county.ArmySize = {2500, 300, 0};
  county.ArmyState = {2, kRival1GateWaypoint, 0};
  county.Rival1.Seat = {true, false, false, false, false};
  county.Rival1Siege = county.Rival2Siege = kNone;  // no siege under way

  for (const Case& c : cases) {
    for (const bool ok : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (ok ? ", OK" : ", No"));
      game.state = county;
      game.session.AttackingEnemyArmy = kEnemyCave;
      loop.opened.clear();
      battles = 0;
      ui::Refusal refusal = ui::Refusal::None;
      loop.Then("MsgFrm", [&](ui::Form& f) {
        EXPECT_EQ(f["MsgLbl"].Utf8(), Text(1, 116));
        EXPECT_EQ(f["MsgPic"].art, "msg.mode" + std::to_string(c.mode));
        EXPECT_TRUE(f["OkAniBtn"].visible);
        EXPECT_EQ(f["NoAniBtn"].visible, c.no);
        // A lone OK takes the corner where No stands beside it.
        EXPECT_EQ(f["OkAniBtn"].rect.x == f["NoAniBtn"].rect.x, !c.no);
        // A question reads Yes and No; news only OK.
        EXPECT_EQ(f["OkAniBtn"].Utf8(), c.no ? Text(4, 138) : Text(3, 13));
        EXPECT_EQ(f["NoAniBtn"].Utf8(), Text(3, 14));
        EXPECT_EQ(LastSound(), c.sound);
        refusal = Click(f, ok ? "OkAniBtn" : "NoAniBtn");
      });
      ShowMessageBox(game, c.mode, 116);

      GameState expected = county;
      const std::string leadsTo = ok ? c.okLeadsTo : "";
      if (ok) c.ok(expected);
      else if (c.no) c.refused(expected);
      EXPECT_EQ(refusal, ok || c.no ? ui::Refusal::None : ui::Refusal::Hidden);
      EXPECT_EQ(battles, leadsTo == "battle" ? 1 : 0);
      if (leadsTo == "battle") {
        // The enemy of the storm is the lord's own army A; the battle slot is the battle's business.
        EXPECT_EQ(game.session.AttackingEnemyArmy, c.mode == kMsgStormSeat1 ? kEnemyRival1ArmyA : kEnemyCave);
        expected.OutlawArmies = game.state.OutlawArmies;
      }
      EXPECT_EQ(game.state, expected);
      std::vector<std::string> opened{"MsgFrm"};
      if (!leadsTo.empty() && leadsTo != "battle") opened.push_back(leadsTo);
      EXPECT_EQ(loop.opened, opened);
      EXPECT_EQ(game.session.MsgMode, 0);
    }
  }
}

// A pledge is paid whole or not at all: OK without the gold does nothing.
TEST_F(Messages, APledgeIsPaidToTheLastCoinOrNotAtAll) {
  struct Case {
    int mode;
    Long gold;
    Long goldAfter;
    Integer religionGain;
  };
  const Case cases[] = {{4, 3500, 0, 5}, {4, 3499, 3499, 0}, {4, -10, -10, 0}, {5, 2700, 0, 9}, {5, 2699, 2699, 0}};
  for (const Case& c : cases) {
    game.state.Gold = c.gold;
    GameState expected = game.state;
    expected.Gold = c.goldAfter;
    expected.Religion = Wrap16(expected.Religion + c.religionGain);
    if (c.mode == 4 && c.religionGain != 0) {
      expected.Leadership += 2;
      expected.Diplo += 3;
    }
    loop.Then("MsgFrm", [](ui::Form& f) { EXPECT_EQ(Click(f, "OkAniBtn"), ui::Refusal::None); });
    ShowMessageBox(game, c.mode, 116);
    EXPECT_EQ(game.state, expected) << c.mode << " with " << c.gold;
  }
}

// A find is applied once, whichever button closes its box.
TEST_F(Messages, AFindIsKeptWhicheverButtonClosesItsBox) {
  for (const char* button : {"OkAniBtn", "NoAniBtn"}) {
    const GameState before = game.state;
    loop.Then("MsgFrm", [&](ui::Form& f) { EXPECT_EQ(Click(f, button), ui::Refusal::None); });
    ShowMessageBox(game, 18, 121, true);
    EXPECT_EQ(game.state.Gold, before.Gold + 12355) << button;
  }
}

TEST_F(Messages, ADeclarationOfWarIsConfirmedOrWithdrawn) {
  struct Case {
    int mode;
    Byte timer;
    const char* button;
    Byte after;
    bool announced;
  };
  const Case cases[] = {
      {9, 1, "OkAniBtn", 5, true},   // war: the countdown of an announcement
      {9, 1, "NoAniBtn", 0, false},  // no war
      {10, 1, "OkAniBtn", 5, true},
      {10, 1, "NoAniBtn", 0, false},
      {9, 0, "OkAniBtn", 0, false},  // nothing was declared
      {9, 3, "NoAniBtn", 3, false},  // a war already counting down stays
  };
  for (const Case& c : cases) {
    game.state.Rival1AttackTimer = 0;
    game.state.Rival2AttackTimer = 0;
    ClearMessages(game);
    Byte& timer = c.mode == 9 ? game.state.Rival1AttackTimer : game.state.Rival2AttackTimer;
    timer = c.timer;
    loop.Then("MsgFrm", [&](ui::Form& f) { EXPECT_EQ(Click(f, c.button), ui::Refusal::None); });
    ShowMessageBox(game, c.mode, 116);
    EXPECT_EQ(timer, c.after) << c.mode << " " << c.button;
    EXPECT_EQ(game.session.Messages.counts[0], c.announced ? 1 : 0);
    if (c.announced) {
      EXPECT_EQ(game.session.Messages.entries[0][0], 89);
    }
    EXPECT_EQ(game.state.Rival1AttackTimer + game.state.Rival2AttackTimer, c.after);
  }
}

TEST_F(Messages, TheGiftOfThePeopleOpensTheTradingPostWhileTheQuestionIsOpen) {
  int modeSeen = -1;
  game.RegisterScreen(ScreenId::TradingPost, [&](Game&) { return std::make_unique<Probe>("GarryFrm", [&] { modeSeen = game.session.MsgMode; }); });
  const GameState before = game.state;
  loop.Then("MsgFrm", [](ui::Form& f) { EXPECT_EQ(Click(f, "OkAniBtn"), ui::Refusal::None); });
  ShowMessageBox(game, 1, 98);
  EXPECT_EQ(modeSeen, 1);
  EXPECT_EQ(game.state, before);
  EXPECT_EQ(game.session.MsgMode, 0);
}

TEST_F(Messages, OnlyOneBoxIsOpenAtATime) {
  const GameState before = game.state;
  loop.Then("MsgFrm", [&](ui::Form& f) {
    ShowMessageBox(game, 18, 121, false);  // a second box while this one asks
    EXPECT_EQ(game.session.MsgMode, 4);
    EXPECT_EQ(game.session.MsgText, 116);
    EXPECT_EQ(f["MsgLbl"].Utf8(), Text(1, 116));
    // Even a caller that changes the mode first does not change the question asked.
    ShowMessageBox(game, 0, 126);
    EXPECT_EQ(f["MsgLbl"].Utf8(), Text(1, 116));
    EXPECT_EQ(Click(f, "NoAniBtn"), ui::Refusal::None);
  });
  ShowMessageBox(game, 4, 116);
  EXPECT_EQ(loop.opened, std::vector<std::string>{"MsgFrm"});
  EXPECT_EQ(game.state.Gold, before.Gold);
  EXPECT_EQ(game.state.Religion, before.Religion - 10);
}

TEST_F(Messages, ABoxClosedWithoutAnAnswerLeavesNoQuestionOpen) {
  const GameState before = game.state;
  ShowMessageBox(game, 4, 116);  // the loop closes it unanswered
  EXPECT_EQ(loop.leftOpen, std::vector<std::string>{"MsgFrm"});
  EXPECT_EQ(game.session.MsgMode, 0);
  EXPECT_EQ(game.state, before);
}

}  // namespace
}  // namespace liege
