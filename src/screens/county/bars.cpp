// The main screen's bars: the read-outs of the top bar, the county panel and
// the command buttons and hint line of the bottom bar.
#include <array>
#include <optional>
#include <string>

#include "screens/county/main_screen_parts.hpp"
#include "screens/screen_support.hpp"
#include "turn/end_turn.hpp"
#include "war/agents.hpp"
#include "war/armies.hpp"
#include "war/battle_handoff.hpp"

namespace liege {
namespace {

using ui::EventKind;
using ui::Kind;
using ui::Layer;

using namespace county;

// Texts of the main screen.
constexpr int kBuildingMissing = 23;    // 4:23 the building this needs is not standing

enum class Needs { Nothing, Barracks, Blacksmith };

// A command of the bottom bar: its hint (4:hint, none when 0), its caption
// (5:caption), the screen it opens and the sounds it plays.
struct CommandButton {
  const char* button;
  int hint;
  int caption;
  std::optional<ScreenId> screen;  // none: the button runs a command of its own
  std::array<const char*, 2> sounds;
  Needs needs = Needs::Nothing;
};

// The bottom bar, left to right.
const std::array<CommandButton, 16>& Commands() {
  static const std::array<CommandButton, 16> commands{{
      {"MessagessBtn", 1, 165, ScreenId::Messages, {}},
      {"MenuBtn", 2, 166, ScreenId::Menu, {}},
      {"RealmBtn", 3, 167, ScreenId::Realm, {}},
      {"PreviewBtn", 4, 168, ScreenId::MapPreview, {}},
      {"PeopleBtn", 6, 170, ScreenId::People, {"people01.wav", nullptr}},
      {"TaxBtn", 7, 171, ScreenId::Tax, {"tax01.wav", nullptr}},
      {"ScienceBtn", 8, 172, ScreenId::Science, {"science01.wav", nullptr}},
      {"DiploBtn", 9, 173, ScreenId::Diplo, {}},
      {"BuildBtn", 10, 174, ScreenId::Build, {}},
      {"BlacksmithBtn", 11, 175, ScreenId::Blacksmith, {"fire01.wav", "blacksmith01.wav"}, Needs::Blacksmith},
      {"ArmyBtn", 12, 176, ScreenId::Army, {"army01.wav", nullptr}, Needs::Barracks},
      {"SpecialBtn", 13, 177, ScreenId::Guard, {"specialunits01.wav", nullptr}},
      {"WeatherBtn", 0, 178, ScreenId::Weather, {}},
      {"Image1", 15, 179, ScreenId::Objectives, {}},
      {"NextBtn", 0, 180, std::nullopt, {}},
      {"EndTurnBtn", 5, 169, std::nullopt, {}},
  }};
  return commands;
}

const CommandButton* FindCommand(std::string_view button) {
  for (const auto& command : Commands())
    if (button == command.button) return &command;
  return nullptr;
}

}  // namespace

void Camp1Frm::AddInformationPanel() {
  // The county panel: the field counts, or what a clicked map object is.
  Add("SmallMenu", Kind::Frame, {8, 536, 400, 112}).visible = false;
  Add("Helper4", Kind::Label, {20, 542, 376, 22});
  Add("Helper3", Kind::Label, {20, 566, 376, 56});
  Add("Helper5", Kind::Label, {20, 624, 376, 20});
  Add("FieldsPanel", Kind::Frame, {8, 600, 300, 48});
  constexpr std::array<std::pair<const char*, const char*>, 4> counts{{{"CHireLbl", "field.leased"},
                                                                       {"CEmptyLbl", "field.plain"},
                                                                       {"CCattleLbl", "field.cattle"},
                                                                       {"CCropsLbl", "field.crops.summer"}}};
  int x = 16;
  for (const auto& [label, picture] : counts) {
    Add(std::string(label) + "Icon", Kind::Image, {x, 606, 36, 36}).art = picture;
    Add(label, Kind::Label, {x + 40, 612, 28, 24});
    x += 72;
  }
  // The calendar: the season, the year and the turn, and the season's work as its hint.
  Add("CalendarPanel", Kind::Frame, {kMainWidth - 268, 600, 260, 48});
  Add("SeasonIcon", Kind::Image, {kMainWidth - 260, 606, 36, 36}).art = "icon.season";
  Add("CalendarLbl", Kind::Label, {kMainWidth - 218, 612, 206, 24});
  for (const char* part : {"CalendarPanel", "SeasonIcon", "CalendarLbl"})
    On(part, EventKind::MouseOver, [this](const ui::Event&) { ShowSeasonHint(); });
  // The army picker: which army meets an enemy that offers battle. It waits
  // hidden until an enemy stands in the way.
  Control& picker = Add("ArmyLst", Kind::ListBox, {420, 540, 180, 72});
  picker.visible = false;
  picker.value = -1;
  Control& go = Add("Okanibtn2", Kind::Button, {610, 580, 90, 32});
  go.visible = false;
  go.enabled = false;
  // The chosen army meets the marching enemy in the field.
  On("Okanibtn2", EventKind::Click, [this](const ui::Event&) {
    (*this)["ArmyLst"].visible = (*this)["Okanibtn2"].visible = false;
    MeetMarchingArmy(game_);
  });
  On("ArmyLst", EventKind::Select, [this](const ui::Event& e) {
    game_.state.SelectedArmy = ArmyPickedForBattle(game_.state, e.index);
    (*this)["Okanibtn2"].enabled = game_.state.SelectedArmy != 0;
  });
  Add("WalkLbl", Kind::Label, {840, 72, 170, 22});
  Add("MoralLbl", Kind::Label, {840, 96, 170, 22});
  // The running missions and the armies' steps, down the right edge of the map.
  for (int army = 1; army <= kArmies; ++army) {
    const std::string name = "Camp" + std::to_string(army) + "StatusImg";
    Control& status = Add(name, Kind::Image, {978, 128 + 44 * (army - 1), 36, 36});
    On(name, EventKind::MouseOver, [this, army](const ui::Event&) { HoverArmy(army); });
    // A click finds the army on the map and chooses it.
    On(name, EventKind::Click, [this, army](const ui::Event&) { FindArmy(army); });
    (void)status;
  }
  Add("ScoutStatusImg", Kind::Image, {978, 268, 36, 36}).art = "status.scout";
  Add("AssassinStatusImg", Kind::Image, {978, 312, 36, 36}).art = "status.assassin";
  // Each opens the agents' screen on its own mission's page.
  for (const auto& [name, unit] : {std::pair{"ScoutStatusImg", Agent::Scout},
                                   std::pair{"AssassinStatusImg", Agent::Assassin}}) {
    const int hint = HintOf(name);
    On(name, EventKind::MouseOver, [this, hint](const ui::Event&) { ShowHint(game_, 4, hint); });
    On(name, EventKind::Click, [this, page = unit](const ui::Event&) {
      PlaySound(game_, "specialunits01.wav");
      game_.Open(ScreenId::Guard, static_cast<int>(page));
    });
  }
  // The developer's buttons, hidden in a finished game; a phrase of the cheat box shows them.
  for (int n = 1; n <= 8; ++n) {
    const std::string name = "Command" + std::to_string(n);
    Control& button = Add(name, Kind::Button, {8 + 44 * (n - 1), 72, 40, 24});
    button.SetPlain(std::to_string(n));
    button.visible = false;
    On(name, EventKind::Click, [this, n](const ui::Event&) { DeveloperButton(n); });
  }
}

void Camp1Frm::AddTopBar() {
  Add("TopBar", Kind::Frame, {0, 0, kMainWidth, kTopBarHeight});
  Add("TELU_Label1", Kind::Label, {12, 4, 190, 20});
  Add("CountyNameLbl", Kind::Label, {12, 26, 190, 30});
  int x = 196;
  for (std::size_t k = 0; k < kReadouts.size(); ++k) {
    Add(std::string(kReadouts[k]) + "Icon", Kind::Image, {x, 14, 34, 34}).art = kReadoutIcons[k];
    Add(kReadouts[k], Kind::Label, {x + 36, 20, 46, 26});
    x += 84;
  }
  Add("TaxIcon", Kind::Image, {x, 14, 30, 34}).art = "icon.tax";
  Add("TaxLbl", Kind::Label, {x + 32, 20, 44, 26});
  for (const char* bar : {"TopBar", "TELU_Label1", "CountyNameLbl"})
    On(bar, EventKind::MouseOver, [this](const ui::Event&) { ResetMouseOver(); });
}

void Camp1Frm::AddBottomBar() {
  Add("BottomBar", Kind::Frame, {0, kBottomBarTop, kMainWidth, kMainHeight - kBottomBarTop});
  On("BottomBar", EventKind::MouseOver, [this](const ui::Event&) { ResetMouseOver(); });
  Add("Helper", Kind::Label, {12, 660, 600, 24});
  Add("BuildLbl", Kind::Label, {624, 660, 150, 24});
  Add("SeassonLbl", Kind::Label, {776, 660, 30, 24});
  Add("BlacksmithLbl", Kind::Label, {812, 660, 120, 24});
  Add("ProduceWeaponLbl", Kind::Label, {934, 660, 80, 24});
  int x = 8;
  for (const CommandButton& command : Commands()) {
    Control& button = Add(command.button, Kind::Button, {x, 690, 58, 72});
    ShowText(game_, button, 5, command.caption);
    button.art = std::string("button.") + command.button;
    On(command.button, EventKind::Click, [this, &command](const ui::Event&) { RunCommand(command.button); });
    On(command.button, EventKind::MouseOver, [this, &command](const ui::Event&) {
      for (const auto& other : Commands()) (*this)[other.button].highlighted = false;
      (*this)[command.button].highlighted = true;
      if (command.hint != 0) ShowHint(game_, 4, command.hint);
      else ClearHint(game_);
    });
    x += 63;
  }
  // The tutorial's next button belongs to the tutorial level only.
  (*this)["NextBtn"].visible = game_.state.Level == 18;
}

void Camp1Frm::ResetMouseOver() {
  for (const char* highlight : {"FlagImg", "EFlagImg1", "EFlagImg2", "CrownImg"}) (*this)[highlight].visible = false;
  for (const auto& command : Commands()) (*this)[command.button].highlighted = false;
  ClearHint(game_);
  HideForecast();
  (*this)["WalkLbl"].ClearText();
  (*this)["MoralLbl"].ClearText();
}

void Camp1Frm::RunCommand(std::string_view button) {
  const CommandButton& command = *FindCommand(button);
  if (button == "EndTurnBtn") {
    EndTurnCommand(game_);
    return;
  }
  const GameState& s = game_.state;
  const bool rules = game_.session.RulesActive;
  if ((command.needs == Needs::Barracks && rules && !s.HasBarracks) ||
      (command.needs == Needs::Blacksmith && rules && !s.HasBlacksmith)) {
    ShowHint(game_, 4, kBuildingMissing);
    return;
  }
  if (!command.screen || !game_.HasScreen(*command.screen)) {
    // A screen the county does not have yet: the hint says what it would be.
    if (command.hint != 0) ShowHint(game_, 4, command.hint);
    return;
  }
  for (const char* sound : command.sounds)
    if (sound) PlaySound(game_, sound);
  OpenScreen(*command.screen);
}

}  // namespace liege
