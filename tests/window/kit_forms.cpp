/*
 * Builds two sample screens from the ui kit and registers them by name: a 1024×768 county main
 * screen and a 600×440 modal letters screen. The main screen lays out map images, a top bar of
 * stores, a bottom bar of buttons and four margins, with empty click handlers, a hover rule that
 * lights one button at a time, and a way to open the modal by its Letters button or the M key. The
 * modal shows labels in each tone, check boxes, a text box, a list and a seal, and closes itself
 * from either button. The main screen looks KitFrm up through the game only when clicked or keyed,
 * so RegisterKitScreens must have run before then.
 */
#include "kit_forms.hpp"

#include <string>

#include "ui/text_codes.hpp"

namespace liege::kit {
namespace {

// Text handed to controls is converted from UTF-8 into the ui's code units first.
std::u16string Codes(const char* utf8) { return ui::Utf8ToCodes(utf8); }

// Adds a control and sets its text in one step, returning the control so a caller can go on to set
// its tone, value or enabled flag.
ui::Control& Text(ui::Form& form, const char* name, ui::Kind kind, ui::Rect rect, const char* text) {
  ui::Control& c = form.Add(name, kind, rect);
  c.SetText(Codes(text));
  return c;
}

}  // namespace

std::unique_ptr<ui::Form> MakeKitMain(Game& game) {
  auto form = std::make_unique<ui::Form>("KitMainFrm", 1024, 768);
  ui::Form& f = *form;
  f.art = "county";
  f.mapX = -400;
  f.mapY = -300;
  f.mapWidth = 2048;
  f.mapHeight = 1536;
  // The bare map surface, added first, is what the hover rule below uses to put every light out.
  f.Add("MapSurface", ui::Kind::Image, {0, 0, 0, 0});
  struct Place {
    const char* name;
    const char* art;
    ui::Rect rect;
  };
  const Place places[] = {
      {"SeatImg", "seat.keep", {820, 520, 120, 100}},
      {"FieldImg1", "field.crops.autumn", {560, 640, 110, 70}},
      {"FieldImg2", "field.cattle", {680, 650, 110, 70}},
      {"FieldImg3", "field.empty", {560, 720, 110, 70}},
      {"VillageImg1", "village", {1080, 420, 90, 70}},
      {"WindmillImg1", "windmill", {1000, 560, 50, 70}},
      {"WoodCutterImg1", "cutter.wood", {1200, 700, 60, 50}},
      {"ChapelImg1", "site.chapel", {700, 420, 50, 60}},
      {"ArmyCamp1Img", "camp.own", {960, 760, 60, 50}},
      {"WalkTo1", "waypoint", {780, 480, 24, 24}},
      {"WalkTo2", "waypoint", {900, 470, 24, 24}},
      {"WalkTo3", "waypoint", {1020, 500, 24, 24}},
  };
  // Every place sits on the map layer and gets a click handler that does nothing, so it reacts to
  // clicks without acting.
  for (const Place& p : places) {
    ui::Control& c = f.Add(p.name, ui::Kind::Image, p.rect);
    c.layer = ui::Layer::Map;
    c.art = p.art;
    f.On(p.name, ui::EventKind::Click, [](const ui::Event&) {});
  }
  f.Add("TopBar", ui::Kind::Frame, {0, 0, 1024, 64});
  Text(f, "CountyNameLbl", ui::Kind::Label, {16, 6, 170, 26}, "Wendmark");
  Text(f, "TurnLbl", ui::Kind::Label, {16, 34, 170, 22}, "Spring, year 1");
  const struct {
    const char* icon;
    const char* value;
    ui::Tone tone;
  } stores[] = {{"icon.gold", "1 499", ui::Tone::Normal},   {"icon.wood", "120", ui::Tone::Normal},
                {"icon.stone", "0", ui::Tone::Warning},     {"icon.ore", "85", ui::Tone::Normal},
                {"icon.crops", "3 114", ui::Tone::Done},    {"icon.people", "421", ui::Tone::Normal},
                {"icon.happiness", "64", ui::Tone::Normal}, {"icon.health", "52", ui::Tone::Normal}};
  int x = 200;
  for (const auto& s : stores) {
    // s.icon + 5 skips the "icon." prefix of the art name: "icon.gold" gives the controls goldIcon
    // and goldLbl.
    const std::string name = std::string(s.icon + 5) + "Lbl";
    ui::Control& icon = f.Add(std::string(s.icon + 5) + "Icon", ui::Kind::Image, {x, 14, 34, 34});
    icon.art = s.icon;
    ui::Control& value = Text(f, name.c_str(), ui::Kind::Label, {x + 38, 20, 60, 24}, s.value);
    value.tone = s.tone;
    // Each store takes 102 pixels, so the eight stores start at x = 200, 302, … 914.
    x += 102;
  }
  f.Add("BottomBar", ui::Kind::Frame, {0, 672, 1024, 96});
  Text(f, "Helper", ui::Kind::Label, {24, 684, 560, 24}, "The harvest will be brought in at the end of the season.");
  const char* buttons[] = {"People", "Taxes", "Science", "Build", "Army", "Realm"};
  x = 24;
  for (const char* b : buttons) {
    const std::string name = std::string(b) + "Btn";
    ui::Control& button = Text(f, name.c_str(), ui::Kind::Button, {x, 716, 108, 38}, b);
    f.On(name, ui::EventKind::Click, [](const ui::Event&) {});
    // Army is the only bar button shown disabled.
    if (std::string(b) == "Army") button.enabled = false;
    x += 118;
  }
  Text(f, "OpenBtn", ui::Kind::Button, {760, 712, 120, 44}, "Letters");
  ui::Control& endTurn = Text(f, "EndTurnBtn", ui::Kind::Button, {890, 700, 116, 60}, "");
  endTurn.art = "icon.hourglass";
  f.On("EndTurnBtn", ui::EventKind::Click, [](const ui::Event&) {});
  for (const auto& [name, rect] : {std::pair<const char*, ui::Rect>{"TopMargin", {0, 64, 1024, 6}},
                                   {"BottomMargin", {0, 666, 1024, 6}},
                                   {"LeftMargin", {0, 64, 6, 608}},
                                   {"RightMargin", {1018, 64, 6, 608}}})
    f.Add(name, ui::Kind::Image, rect);
  // As the game's bars do: the button under the mouse lights up, the bare map
  // puts every light out.
  ui::Form* self = form.get();
  const auto light = [self](const std::string& lit) {
    for (const auto& c : self->Controls())
      if (c->GetKind() == ui::Kind::Button) c->highlighted = c->Name() == lit;
  };
  // All buttons, OpenBtn and EndTurnBtn included, exist by now, so each gets the hover handler
  // that lights it alone.
  for (const auto& c : f.Controls())
    if (c->GetKind() == ui::Kind::Button)
      f.On(c->Name(), ui::EventKind::MouseOver, [light](const ui::Event& e) { light(e.control); });
  f.On("MapSurface", ui::EventKind::MouseOver, [light](const ui::Event&) { light(""); });
  // The modal is looked up by name at the moment of the click, so it needs KitFrm registered by
  // then.
  f.On("OpenBtn", ui::EventKind::Click, [&game](const ui::Event&) { game.screens.ShowModal(*game.Screen("KitFrm")); });
  // Esc ends the program and M opens the letters, both on the key's release; the handler returns
  // true for every key, whichever it is.
  f.OnKey([&game](ui::KeyPress key, bool down) {
    if (key.key == ui::Key::Esc && !down) game.session.EndProgram = true;
    if (key.key == ui::Key::M && !down) game.screens.ShowModal(*game.Screen("KitFrm"));
    return true;
  });
  return form;
}

std::unique_ptr<ui::Form> MakeKitModal(Game&) {
  auto form = std::make_unique<ui::Form>("KitFrm", 600, 440);
  ui::Form& f = *form;
  Text(f, "TitleFrame", ui::Kind::Frame, {150, 16, 300, 48}, "Letters of the Realm");
  Text(f, "IntroLbl", ui::Kind::Label, {30, 76, 540, 58},
       "A rider has come from the neighbouring county. The lord of Hartwold asks whether you will "
       "trade grain for iron before the winter sets in, and offers his seal as a pledge.");
  Text(f, "GoodLbl", ui::Kind::Label, {30, 140, 260, 22}, "Your granaries are full.").tone = ui::Tone::Done;
  Text(f, "BadLbl", ui::Kind::Label, {30, 164, 260, 22}, "The mines have run dry!").tone = ui::Tone::Warning;
  Text(f, "FadedLbl", ui::Kind::Label, {30, 188, 260, 22}, "No scouts are abroad.").enabled = false;
  // A value of 1 shows this box as checked; the sound box is left at its default.
  Text(f, "AnswerChk", ui::Kind::CheckBox, {30, 222, 260, 22}, "Answer every letter at once").value = 1;
  Text(f, "SoundChk", ui::Kind::CheckBox, {30, 250, 260, 22}, "Ring the bell for news");
  Text(f, "NameBox", ui::Kind::TextBox, {30, 290, 250, 28}, "Edwin of Wendmark");
  // The list's height is 6 + 7 × 20 = 146 pixels, while nine letters are put in it.
  auto& list = f.Add("LettersLst", ui::Kind::ListBox, {310, 140, 260, 6 + 7 * 20});
  for (const char* item : {"Harvest festival in Eastmere", "A bandit camp near the ford", "The bishop asks for tithes",
                           "Hartwold offers trade", "Plague in the lowlands", "A tourney at Michaelmas",
                           "The king calls his vassals", "Wolves in the forest", "The mill wheel is broken"})
    list.items.push_back(Codes(item));
  // Value 3 marks one of the letters as the selected item when the screen opens.
  list.value = 3;
  f.On("LettersLst", ui::EventKind::Select, [](const ui::Event&) {});
  ui::Control& seal = f.Add("SealImg", ui::Kind::Image, {30, 330, 80, 80});
  seal.art = "seal.wax";
  Text(f, "OkBtn", ui::Kind::Button, {330, 376, 110, 40}, "Accept");
  Text(f, "CancelBtn", ui::Kind::Button, {460, 376, 110, 40}, "Refuse");
  ui::Form* self = form.get();
  // Accept and Refuse both just close the form; neither records an answer.
  f.On("OkBtn", ui::EventKind::Click, [self](const ui::Event&) { self->Close(); });
  f.On("CancelBtn", ui::EventKind::Click, [self](const ui::Event&) { self->Close(); });
  // OkBtn is given as the first key-button list and CancelBtn as the second.
  f.KeyButtons({"OkBtn"}, {"CancelBtn"});
  return form;
}

// Both screens are registered by name, so the game builds each one from its factory when it is
// asked for.
void RegisterKitScreens(Game& game) {
  game.RegisterNamedScreen("KitMainFrm", MakeKitMain);
  game.RegisterNamedScreen("KitFrm", MakeKitModal);
}

}  // namespace liege::kit
