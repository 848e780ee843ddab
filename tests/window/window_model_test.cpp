// The window's pure rules: volumes, keys, where forms stand on the window, which
// control is under the mouse, and the events the mouse sends.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/sdl/form_input.hpp"
#include "platform/sdl/keymap.hpp"
#include "platform/sdl/placement.hpp"
#include "platform/sdl/volume.hpp"
#include "ui/form.hpp"
#include "ui/screens.hpp"

namespace liege::sdl {
namespace {

TEST(MixerVolume, HundredthsOfDecibelToMixerLevels) {
  const struct {
    int hundredths;
    int mixer;
  } cases[] = {
      {0, 128},     // full
      {-600, 64},   // -6 dB is half the amplitude
      {-2000, 13},  // -20 dB is a tenth
      {-1500, 23},  // the game's standard music volume
      {-10000, 0},  // silent
      {-20000, 0},  // below the range: silent
      {500, 128},   // above the range: full
  };
  for (const auto& c : cases) EXPECT_EQ(MixerVolume(c.hundredths), c.mixer) << c.hundredths;
}

TEST(GameKey, KeysOfTheKeyboardAsTheGamesKeys) {
  using ui::Key;
  const struct {
    SDL_Keycode sdl;
    Uint16 mod;
    bool known;
    Key key;
    bool ctrl;
    bool shift = false;
  } cases[] = {
      {SDLK_F2, 0, true, Key::F2, false},
      {SDLK_F7, 0, true, Key::F7, false},
      {SDLK_F12, 0, true, Key::F12, false},
      {SDLK_F1, 0, false, Key::Esc, false},
      {SDLK_RETURN, 0, true, Key::Enter, false},
      {SDLK_RETURN, KMOD_LCTRL, true, Key::Enter, true},
      {SDLK_KP_ENTER, KMOD_RCTRL, true, Key::Enter, true},
      {SDLK_ESCAPE, 0, true, Key::Esc, false},
      {SDLK_INSERT, 0, true, Key::Insert, false},
      {SDLK_UP, 0, true, Key::Up, false},
      {SDLK_DOWN, 0, true, Key::Down, false},
      {SDLK_LEFT, 0, true, Key::Left, false},
      {SDLK_RIGHT, 0, true, Key::Right, false},
      {SDLK_KP_PLUS, 0, true, Key::KpAdd, false},
      {SDLK_KP_MINUS, 0, true, Key::KpSubtract, false},
      {SDLK_KP_DIVIDE, 0, true, Key::KpDivide, false},
      {SDLK_a, 0, true, Key::A, false},
      {SDLK_p, KMOD_SHIFT, true, Key::P, false, true},
      {SDLK_z, 0, true, Key::Z, false},
      {SDLK_0, 0, true, Key::Digit0, false},
      {SDLK_2, 0, true, Key::Digit2, false},
      {SDLK_9, 0, true, Key::Digit9, false},
      {SDLK_KP_2, 0, false, Key::Esc, false},  // only the digits of the top row
      {SDLK_TAB, 0, true, Key::Tab, false},
      {SDLK_TAB, KMOD_RSHIFT, true, Key::Tab, false, true},
      {SDLK_SPACE, 0, false, Key::Esc, false},
  };
  for (const auto& c : cases) {
    const auto press = GameKey(c.sdl, c.mod);
    ASSERT_EQ(press.has_value(), c.known) << "key " << c.sdl;
    if (!press) continue;
    EXPECT_EQ(press->key, c.key) << "key " << c.sdl;
    EXPECT_EQ(press->ctrl, c.ctrl) << "key " << c.sdl;
    EXPECT_EQ(press->shift, c.shift) << "key " << c.sdl;
  }
}

TEST(GameKey, AltEnterSwitchesTheFullScreen) {
  EXPECT_TRUE(IsFullScreenToggle(SDLK_RETURN, KMOD_LALT));
  EXPECT_TRUE(IsFullScreenToggle(SDLK_KP_ENTER, KMOD_RALT));
  EXPECT_FALSE(IsFullScreenToggle(SDLK_RETURN, 0));
  EXPECT_FALSE(IsFullScreenToggle(SDLK_RETURN, KMOD_LCTRL));
  EXPECT_FALSE(IsFullScreenToggle(SDLK_F4, KMOD_LALT));
}

TEST(GameKey, TextBoxesKeepTheLettersForThemselves) {
  EXPECT_TRUE(TypingKey(ui::Key::P));
  EXPECT_TRUE(TypingKey(ui::Key::Digit1));
  EXPECT_TRUE(TypingKey(ui::Key::Left));
  EXPECT_TRUE(TypingKey(ui::Key::Tab));
  EXPECT_FALSE(TypingKey(ui::Key::Enter));
  EXPECT_FALSE(TypingKey(ui::Key::Esc));
  EXPECT_FALSE(TypingKey(ui::Key::F6));
}

TEST(Placement, TheStageKeepsItsShapeInAnyWindow) {
  const struct {
    int windowW, windowH;
    Placement expected;
  } cases[] = {
      {1024, 768, {0, 0, 1.0f, 1024, 768}},
      {1280, 960, {0, 0, 1.25f, 1024, 768}},
      {1920, 1080, {240, 0, 1.40625f, 1024, 768}},  // wide screen: wood left and right
      {800, 800, {0, 100, 0.78125f, 1024, 768}},    // tall window: wood above and below
      {0, 0, {0, 0, 1.0f, 1024, 768}},              // a window without area
  };
  for (const auto& c : cases) {
    const Placement p = Fit(1024, 768, c.windowW, c.windowH);
    EXPECT_EQ(p, c.expected) << c.windowW << "x" << c.windowH;
  }
}

TEST(Placement, ModalScreensSitOnTheStageAtItsScale) {
  const Placement stage = Fit(1024, 768, 1920, 1080);
  // A smaller screen is centred on the stage at the stage's scale.
  const Placement modal = OnStage(400, 300, stage, 1920, 1080);
  EXPECT_FLOAT_EQ(modal.scale, stage.scale);
  EXPECT_FLOAT_EQ(modal.x, std::floor(240 + 312 * 1.40625f));
  EXPECT_FLOAT_EQ(modal.y, std::floor(234 * 1.40625f));
  // A screen larger than the stage is fitted to the window alone.
  const Placement large = OnStage(1600, 1200, stage, 1920, 1080);
  EXPECT_EQ(large, Fit(1600, 1200, 1920, 1080));
  // Point conversions go both ways.
  EXPECT_FLOAT_EQ(modal.UnitX(modal.ScreenX(123.5f)), 123.5f);
  EXPECT_TRUE(modal.Contains(modal.x + 1, modal.y + 1));
  EXPECT_FALSE(modal.Contains(modal.x - 1, modal.y + 1));
}

TEST(Placement, TheStackIsPlacedBottomFirst) {
  ui::Form main("Camp1Frm", 1024, 768), modal("TaxFrm", 512, 384);
  const auto placements = PlaceStack({&main, &modal}, 1024, 768, 2048, 1536);
  ASSERT_EQ(placements.size(), 2u);
  EXPECT_EQ(placements[0], (Placement{0, 0, 2.0f, 1024, 768}));
  EXPECT_EQ(placements[1], (Placement{512, 384, 2.0f, 512, 384}));
}

// A county view in miniature: a map with pictures, a bar over it, a hint label,
// margins and the bare map.
class CountyForm : public ::testing::Test {
 protected:
  CountyForm() : form("Camp1Frm", 400, 300) {
    form.art = "county";
    form.mapX = -100;
    form.mapY = -50;
    form.mapWidth = 800;
    form.mapHeight = 600;
    form.Add("MapSurface", ui::Kind::Image, {0, 0, 0, 0});
    auto& field = form.Add("FieldImg1", ui::Kind::Image, {150, 100, 60, 40});
    field.layer = ui::Layer::Map;
    field.art = "field.crops.autumn";
    auto& offForm = form.Add("FieldImg2", ui::Kind::Image, {20, 20, 40, 40});  // at (-80, -30): off the form
    offForm.layer = ui::Layer::Map;
    auto& hidden = form.Add("ChestImg1", ui::Kind::Image, {300, 200, 20, 20});
    hidden.layer = ui::Layer::Map;
    hidden.visible = false;
    form.Add("BottomBar", ui::Kind::Frame, {0, 260, 400, 40});
    form.Add("Helper", ui::Kind::Label, {10, 265, 200, 20});
    form.Add("GoldLbl", ui::Kind::Label, {250, 265, 50, 20});
    form.On("GoldLbl", ui::EventKind::MouseOver, [](const ui::Event&) {});
    form.Add("EndTurnBtn", ui::Kind::Button, {340, 265, 50, 30});
    form.Add("TopMargin", ui::Kind::Image, {0, 0, 400, 8});
  }
  std::string At(float x, float y) {
    const ui::Control* c = ControlAt(form, x, y);
    return c ? c->Name() : "";
  }
  ui::Form form;
};

TEST_F(CountyForm, TheControlUnderThePoint) {
  const struct {
    float x, y;
    const char* control;
  } cases[] = {
      {60, 60, "FieldImg1"},     // map picture at (150, 100) moved by the map's corner
      {109, 89, "FieldImg1"},    // its last unit
      {110, 90, "MapSurface"},   // just past it: the bare map
      {10, 10, "MapSurface"},    // the picture that lies off the form is not there
      {205, 155, "MapSurface"},  // hidden pictures take no input
      {100, 4, "TopMargin"},     // an invisible hot spot (an image without a picture)
      {20, 270, "BottomBar"},    // a plain label lets the mouse through to the bar under it
      {260, 270, "GoldLbl"},     // a label that answers an event takes the mouse
      {350, 270, "EndTurnBtn"},
      {400, 150, ""},  // off the form
      {-1, 150, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(At(c.x, c.y), c.control) << c.x << "," << c.y;
}

TEST_F(CountyForm, TheBareMapEndsWhereTheMapEnds) {
  form.mapX = 0;
  form.mapY = 0;
  form.mapWidth = 200;  // a map narrower than the form
  form.mapHeight = 300;
  EXPECT_EQ(At(150, 150), "MapSurface");
  EXPECT_EQ(At(250, 150), "");
  EXPECT_EQ(At(165, 110), "FieldImg1");
  form["FieldImg1"].rect.x = 190;  // half off the map: only its part on the map counts
  EXPECT_EQ(At(195, 110), "FieldImg1");
  EXPECT_EQ(At(205, 110), "");
  form["MapSurface"].visible = false;
  EXPECT_EQ(At(150, 150), "");
}

// What the mouse sends, noted by the test's own handlers.
class Mouse : public ::testing::Test {
 protected:
  Mouse() : form("ArmyFrm", 300, 200), router(scrolls) {
    form.Add("UpBtn", ui::Kind::Button, {10, 10, 40, 20});
    form.Add("OkBtn", ui::Kind::Button, {60, 10, 40, 20});
    form.Add("AutoChk", ui::Kind::CheckBox, {10, 40, 100, 20});
    auto& list = form.Add("ArmyLst", ui::Kind::ListBox, {10, 70, 120, 2 * static_cast<int>(kListPadding) + 3 * 20});
    for (const char16_t* item : {u"Pikemen", u"Archers", u"Knights", u"Monks", u"Spies"}) list.items.push_back(item);
    list.value = -1;
    form.Add("Backdrop", ui::Kind::Image, {200, 100, 90, 90});
    for (const char* name : {"UpBtn", "OkBtn", "AutoChk", "ArmyLst", "Backdrop"})
      for (ui::EventKind kind :
           {ui::EventKind::Click, ui::EventKind::MouseOver, ui::EventKind::Press, ui::EventKind::Release,
            ui::EventKind::Check, ui::EventKind::Select, ui::EventKind::RightDown})
        if (!(kind == ui::EventKind::Press && std::string(name) == "OkBtn"))
          form.On(name, kind, [this, name, kind](const ui::Event& e) { Note(name, kind, e.index); });
  }
  void Note(const std::string& name, ui::EventKind kind, int index) {
    static const char* kNames[] = {"Click", "RightDown", "MouseOver", "Press", "Release", "Select", "Check", "Type"};
    std::string line = std::string(kNames[static_cast<int>(kind)]) + " " + name;
    if (kind == ui::EventKind::Select || kind == ui::EventKind::Check) line += " " + std::to_string(index);
    seen.push_back(line);
  }
  ui::Form form;
  ListScrolls scrolls;
  InputRouter router;
  std::vector<std::string> seen;
};

TEST_F(Mouse, MouseOverOnlyWhenTheControlUnderTheMouseChanges) {
  router.Move(form, 20, 15);
  router.Move(form, 25, 18);
  router.Move(form, 70, 15);
  router.Move(form, 150, 150);  // nothing there: no event, but the next control is new again
  router.Move(form, 70, 15);
  EXPECT_EQ(seen, (std::vector<std::string>{"MouseOver UpBtn", "MouseOver OkBtn", "MouseOver OkBtn"}));
  EXPECT_EQ(router.Hovered(form), form.Find("OkBtn"));
  router.Forget();
  router.Move(form, 70, 15);
  EXPECT_EQ(seen.back(), "MouseOver OkBtn");
  EXPECT_EQ(seen.size(), 4u);
}

TEST_F(Mouse, PressReleaseAndClick) {
  const struct {
    const char* what;
    float downX, downY, upX, upY;
    std::vector<std::string> expected;
  } cases[] = {
      {"a click on a repeat button", 20, 15, 22, 16, {"Press UpBtn", "Release UpBtn", "Click UpBtn"}},
      {"let go elsewhere: released, not clicked", 20, 15, 70, 15, {"Press UpBtn", "Release UpBtn"}},
      {"a button without Press", 70, 15, 70, 15, {"Release OkBtn", "Click OkBtn"}},
      {"a tick for a check box",
       20,
       45,
       20,
       45,
       {"Press AutoChk", "Release AutoChk", "Check AutoChk 1", "Click AutoChk"}},
      {"a choice in a list",
       20,
       70 + kListPadding + 25,
       20,
       70 + kListPadding + 25,
       {"Press ArmyLst", "Release ArmyLst", "Select ArmyLst 1", "Click ArmyLst"}},
      {"pressed on nothing", 150, 150, 20, 15, {}},
  };
  for (const auto& c : cases) {
    seen.clear();
    router.LeftDown(form, c.downX, c.downY);
    router.LeftUp(form, c.upX, c.upY);
    EXPECT_EQ(seen, c.expected) << c.what;
  }
  EXPECT_EQ(form["AutoChk"].value, 1);
  EXPECT_EQ(form["ArmyLst"].value, 1);
}

// A click tells where in the control it fell, on the screen or on the scrolled map.
TEST_F(Mouse, AClickTellsWhereInTheControlItFell) {
  form.mapX = -40;
  form.mapY = -20;
  form.mapWidth = 600;
  form.mapHeight = 400;
  auto& field = form.Add("FieldImg1", ui::Kind::Image, {200, 60, 30, 30});  // at (160, 40) on the form
  field.layer = ui::Layer::Map;
  ui::Event last;
  for (const char* name : {"Backdrop", "FieldImg1"})
    form.On(name, ui::EventKind::Click, [&last](const ui::Event& e) { last = e; });
  const struct {
    float x, y;
    const char* control;
    int inX, inY;
  } cases[] = {{250.7f, 130.2f, "Backdrop", 50, 30}, {200, 100, "Backdrop", 0, 0}, {175.5f, 52, "FieldImg1", 15, 12}};
  for (const auto& c : cases) {
    last = {};
    router.LeftDown(form, c.x, c.y);
    router.LeftUp(form, c.x, c.y);
    EXPECT_EQ(last.control, c.control);
    EXPECT_EQ(last.x, c.inX) << c.x << "," << c.y;
    EXPECT_EQ(last.y, c.inY) << c.x << "," << c.y;
  }
}

TEST_F(Mouse, RightButtonAndHiddenOrDisabledControls) {
  router.RightDown(form, 250, 150);
  form["OkBtn"].enabled = false;
  router.LeftDown(form, 70, 15);
  router.LeftUp(form, 70, 15);
  form["UpBtn"].visible = false;
  router.LeftDown(form, 20, 15);
  router.LeftUp(form, 20, 15);
  EXPECT_EQ(seen, (std::vector<std::string>{"RightDown Backdrop"}));
}

TEST_F(Mouse, TheWheelScrollsAListAndAChoiceFollowsTheScroll) {
  const ui::Control& list = form["ArmyLst"];
  EXPECT_EQ(ListScrolls::VisibleRows(list), 3);
  EXPECT_TRUE(router.Wheel(form, 20, 80, 1));
  EXPECT_EQ(scrolls.First(list), 1);
  EXPECT_TRUE(router.Wheel(form, 20, 80, 5));
  EXPECT_EQ(scrolls.First(list), 2);  // the last entry stays at the bottom
  EXPECT_FALSE(router.Wheel(form, 20, 80, 1));
  EXPECT_FALSE(router.Wheel(form, 70, 15, 1));  // not over a list
  // The first row shown is now entry 2.
  router.LeftDown(form, 20, 70 + kListPadding + 5);
  router.LeftUp(form, 20, 70 + kListPadding + 5);
  EXPECT_EQ(list.value, 2);
  // A choice made by the game out of sight is scrolled into view.
  form["ArmyLst"].value = 0;
  scrolls.Follow(list);
  EXPECT_EQ(scrolls.First(list), 0);
}

// A handler may open a modal screen, which runs its own loop before the click
// returns; the router must still be usable afterwards.
TEST_F(Mouse, AHandlerMayRunAWholeModalScreen) {
  ui::Screens screens;
  ui::Form modal("ConfirmFrm", 100, 60);
  modal.Add("YesBtn", ui::Kind::Button, {10, 10, 40, 20});
  modal.On("YesBtn", ui::EventKind::Click, [&modal](const ui::Event&) { modal.Close(); });
  struct Loop : ui::ModalLoop {
    InputRouter* router = nullptr;
    void RunUntilClosed(ui::Form& f) override {
      router->Forget();  // another screen is on top
      router->Move(f, 20, 15);
      router->LeftDown(f, 20, 15);
      router->LeftUp(f, 20, 15);
    }
  } loop;
  loop.router = &router;
  screens.SetLoop(&loop);
  screens.ShowMain(form);
  form.On("OkBtn", ui::EventKind::Click, [&](const ui::Event&) { screens.ShowModal(modal); });
  router.LeftDown(form, 70, 15);
  router.LeftUp(form, 70, 15);
  EXPECT_TRUE(modal.Closed());
  EXPECT_EQ(screens.Top(), &form);
  router.Forget();
  seen.clear();
  router.Move(form, 20, 15);
  EXPECT_EQ(seen, (std::vector<std::string>{"MouseOver UpBtn"}));
}

}  // namespace
}  // namespace liege::sdl
