/*
 * Tests the user-interface layer on its own. It covers how a form dispatches events and why it
 * refuses them, and how boxes store their input before handlers run. It also covers how nested
 * modal screens stack and pass through their load, activate and unload steps, how game-time timers
 * fire and bound a run, and how key names parse and print. ScriptedLoop stands in for the modal
 * loop, so each modal screen runs a scripted reply and then closes.
 */
#include <gtest/gtest.h>

#include "ui/form.hpp"
#include "ui/keys.hpp"
#include "ui/screens.hpp"
#include "ui/timers.hpp"

namespace liege::ui {
namespace {

Event Ev(EventKind kind, std::string control, int index = 0) {
  Event event;
  event.kind = kind;
  event.control = std::move(control);
  event.index = index;
  return event;
}

// Answers each modal screen with a scripted reply.
class ScriptedLoop : public ModalLoop {
 public:
  std::function<void(Form&)> reply;
  // Closes the form if the reply left it open, so every ShowModal call returns instead of waiting.
  void RunUntilClosed(Form& form) override {
    if (reply) reply(form);
    if (!form.Closed()) form.Close();
  }
};

TEST(Form, EventsReachOnlyVisibleEnabledControlsOfAnEnabledForm) {
  Form form("TestFrm", 100, 100);
  int clicks = 0;
  form.Add("OkBtn", Kind::Button, {0, 0, 10, 10});
  form.On("OkBtn", EventKind::Click, [&clicks](const Event&) { ++clicks; });
  EXPECT_EQ(form.Dispatch(Ev(EventKind::Click, "OkBtn")), Refusal::None);
  EXPECT_EQ(form.Dispatch(Ev(EventKind::Click, "Nothing")), Refusal::NoSuchControl);
  EXPECT_EQ(form.Dispatch(Ev(EventKind::RightDown, "OkBtn")), Refusal::NoHandler);
  form["OkBtn"].enabled = false;
  EXPECT_EQ(form.Dispatch(Ev(EventKind::Click, "OkBtn")), Refusal::Disabled);
  form["OkBtn"].enabled = true;
  form["OkBtn"].visible = false;
  EXPECT_EQ(form.Dispatch(Ev(EventKind::Click, "OkBtn")), Refusal::Hidden);
  form["OkBtn"].visible = true;
  form.enabled = false;
  EXPECT_EQ(form.Dispatch(Ev(EventKind::Click, "OkBtn")), Refusal::FormDisabled);
  // Only the first dispatch reached the handler; each refusal kept it from running.
  EXPECT_EQ(clicks, 1);
}

TEST(Form, BoxesTakeTheirTickChoiceAndTextBeforeTheHandlerRuns) {
  Form form("TestFrm", 100, 100);
  form.Add("Option", Kind::CheckBox, {});
  form.Add("List", Kind::ListBox, {});
  form.Add("NameTxt", Kind::TextBox, {});
  int seen = -1;
  // The handler reads the box's value, so this shows the tick was stored before it ran.
  form.On("Option", EventKind::Check, [&](const Event&) { seen = form["Option"].value; });
  form.Dispatch(Ev(EventKind::Check, "Option", 1));
  EXPECT_EQ(seen, 1);
  form.Dispatch(Ev(EventKind::Select, "List", 3));
  EXPECT_EQ(form["List"].value, 3);
  Event typed = Ev(EventKind::Type, "NameTxt");
  // The UTF-8 in the event is kept as UTF-16 in the box and converted back by Utf8.
  typed.text = "K\xc3\xb6nig";
  form.Dispatch(typed);
  EXPECT_EQ(form["NameTxt"].text, u"K\u00f6nig");
  EXPECT_EQ(form["NameTxt"].Utf8(), "K\xc3\xb6nig");
}

// A screen that notes its life and can open another over itself.
class NotingForm : public Form {
 public:
  NotingForm(std::string name, std::vector<std::string>& log) : Form(name, 10, 10), log_(log) {}
  void Load() override { log_.push_back(Name() + ".Load"); }
  void Activate() override { log_.push_back(Name() + ".Activate"); }
  void Unload() override { log_.push_back(Name() + ".Unload"); }

 private:
  std::vector<std::string>& log_;
};

TEST(Screens, AModalScreenInsideAnotherReturnsInOrderAndReactivatesTheOneBelow) {
  std::vector<std::string> log;
  NotingForm main("Main", log), menu("Menu", log), save("Save", log);
  Screens screens;
  ScriptedLoop loop;
  screens.SetLoop(&loop);
  std::vector<std::string> stacks;
  loop.reply = [&](Form& form) {
    std::string names;
    for (Form* f : screens.Stack()) names += f->Name() + " ";
    stacks.push_back(names);
    // Opened from inside the menu's reply, so the save screen runs while the menu is still on the
    // stack.
    if (&form == &menu) screens.ShowModal(save);  // the save screen opens from the menu
  };
  screens.ShowMain(main);
  screens.ShowModal(menu);
  EXPECT_EQ(stacks, (std::vector<std::string>{"Main Menu ", "Main Menu Save "}));
  // Each screen loads and activates when shown and unloads when closed, after which the screen
  // below is activated again.
  EXPECT_EQ(log, (std::vector<std::string>{"Main.Load", "Main.Activate", "Menu.Load", "Menu.Activate", "Save.Load",
                                           "Save.Activate", "Save.Unload", "Menu.Activate", "Menu.Unload",
                                           "Main.Activate"}));
  EXPECT_EQ(screens.Top(), &main);
}

TEST(Timers, GameTimeFiresDueTimersInOrderAndWaitIsBounded) {
  Timers timers;
  std::vector<std::string> fired;
  timers.Add("Fast", 10, [&] { fired.push_back("Fast"); });
  timers.Add("Slow", 25, [&] { fired.push_back("Slow"); });
  timers.Enable("Fast", true);
  timers.Enable("Slow", true);
  timers.Advance(30);
  // Over 30 ticks Fast is due at 10, 20 and 30 and Slow at 25, so the firings follow due time.
  // Afterwards Fast is next due at 40, which is 10 away.
  EXPECT_EQ(fired, (std::vector<std::string>{"Fast", "Fast", "Slow", "Fast"}));
  EXPECT_EQ(timers.UntilNext(), 10);
  EXPECT_EQ(timers.RunUntilIdle(5), 5);  // two timers that never stop
  timers.Enable("Slow", false);
  EXPECT_FALSE(timers.Fire("Slow"));

  Timers once;
  int ticks = 0;
  once.Add("Once", 100, [&] {
    ++ticks;
    once.Enable("Once", false);
  });
  once.Enable("Once", true);
  // The timer disables itself in its own callback, so the run stops after one firing and UntilNext
  // reports -1 when no timer is enabled.
  EXPECT_EQ(once.RunUntilIdle(1000), 1);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(once.UntilNext(), -1);
}

TEST(Keys, NamesTheConsoleUses) {
  for (const char* name : {"F2", "F12", "Enter", "Ctrl+Enter", "Esc", "Insert", "Up", "KP_Add", "KP_Subtract",
                           "KP_Divide", "A", "Z", "0", "9", "Tab", "Shift+Tab", "Ctrl+Shift+Tab", "Shift+Up"}) {
    const auto key = ParseKey(name);
    ASSERT_TRUE(key.has_value()) << name;
    EXPECT_EQ(KeyName(*key), name);
  }
  // Lowercase letters, a lone modifier and modifiers in the other order are refused, as are the
  // empty name, F1 and two letters together.
  for (const char* name : {"", "F1", "Ctrl+", "a", "AB", "Shift+", "Shift+Ctrl+Tab"}) EXPECT_FALSE(ParseKey(name).has_value()) << name;
}

}  // namespace
}  // namespace liege::ui
