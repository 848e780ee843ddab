// A county with its main screen and the smithy, people, church, science,
// tournament, weather and cheat screens, for the tests of those screens.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/county/main_screen.hpp"
#include "screens/economy/county_screens.hpp"
#include "test_support.hpp"

namespace liege::test {

struct CountyScreens : testing::Test {
  TestGame t;
  Game& game = t.game;
  GameState& s = t.game.state;

  void SetUp() override {
    t.services.soundOutputs = 1;
    ASSERT_FALSE(StartLevel(game, [] {}).ended);
    RegisterMainScreens(game);
    RegisterCountyScreens(game);
    game.screens.ShowMain(*game.MainScreen());
  }
  // Opens a screen as the modal display does, without waiting for it to close.
  ui::Form& Open(std::string_view name) {
    ui::Form& form = *game.Screen(name);
    form.Reopen();
    form.Load();
    form.Activate();
    return form;
  }
  // The church screen, opened for `churchQuestion` as the end of turn opens it.
  Byte churchQuestion = 0;
  ui::Form& OpenChurch() { return OpenChurch(churchQuestion); }
  ui::Form& OpenChurch(Byte question) {
    game.Screen(ScreenId::Religion)->OpenedFor(question);
    return Open("ReligionFrm");
  }
  static void Click(ui::Form& form, const std::string& control) {
    ASSERT_EQ(form.Dispatch(Ev(ui::EventKind::Click, control)), ui::Refusal::None) << control;
  }
  std::string Text(int table, int entry) const { return game.session.Texts.Utf8(table, entry); }
};

// Answers each screen shown modally with a scripted reply; a screen the reply
// leaves open is closed unanswered.
class ScriptedLoop : public ui::ModalLoop {
 public:
  std::function<void(ui::Form&)> reply;
  void RunUntilClosed(ui::Form& form) override {
    if (reply) reply(form);
    if (!form.Closed()) form.Close();
  }
};

// The county's screens with the two lists and the sounds at hand.
struct County : CountyScreens {
  std::vector<Integer> CountyMessages() const {
    const MessageLists& m = game.session.Messages;
    return {m.entries[1].begin(), m.entries[1].begin() + m.counts[1]};
  }
  bool Played(const std::string& file) const {
    for (const auto& [channel, path] : t.services.played)
      if (path.ends_with(file)) return true;
    return false;
  }
};

}  // namespace liege::test
