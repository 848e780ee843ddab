// The main screen's keys, the quick save and load, and the developer's buttons.
#include <string>

#include "core/msg_modes.hpp"
#include "core/save_games.hpp"
#include "core/waypoints.hpp"
#include "screens/county/army_map.hpp"
#include "screens/county/main_screen_parts.hpp"
#include "screens/screen_support.hpp"

namespace liege {
namespace {

using ui::EventKind;
using ui::Kind;
using ui::Layer;

// Texts of the main screen.
constexpr int kSaved = 126;             // 1:126
constexpr int kLoaded = 130;            // 1:130
constexpr int kOtherLevel = 5;          // 1:5 the save belongs to another level
constexpr int kSaveFailed = 181;        // 5:181
constexpr int kLoadFailed = 182;        // 5:182

}  // namespace

void Camp1Frm::BindKeys() {
  // The main screen's keys are all its own.
  Form::OnKey([this](ui::KeyPress key, bool down) {
    OnKey(key, down);
    return true;
  });
}

void Camp1Frm::OnKey(ui::KeyPress press, bool down) {
  using ui::Key;
  const Key key = press.key;
  // The arrows scroll while held; everything else acts when the key comes up.
  if (key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right) {
    if (down) StartScrolling(key == Key::Up ? 1 : key == Key::Down ? 2 : key == Key::Left ? 3 : 4);
    else game_.session.ScrollDirection = 0;
    return;
  }
  if (down) return;
  auto command = [this](const char* button) { RunCommand(button); };
  switch (key) {
    case Key::F2: command("PreviewBtn"); break;
    case Key::F3: ScrollHome(); break;
    case Key::F4: command("MessagessBtn"); break;
    case Key::F5: command("MenuBtn"); break;
    case Key::F6: QuickSave(); break;
    case Key::F7: QuickLoad(); break;
    case Key::F8: OpenScreen(ScreenId::SeasonReport); break;
    case Key::F11: OpenScreen(ScreenId::AboutMap); break;
    case Key::F12: OpenScreen(ScreenId::About); break;
    case Key::KpAdd: ChangeScrollSpeed(game_.session.ScrollSpeed + 0.5f); break;
    case Key::KpSubtract: ChangeScrollSpeed(game_.session.ScrollSpeed - 0.5f); break;
    case Key::KpDivide: ChangeScrollSpeed(1.0f); break;
    case Key::P: command("PeopleBtn"); break;
    case Key::T: command("TaxBtn"); break;
    case Key::S: command("ScienceBtn"); break;
    case Key::D: command("DiploBtn"); break;
    case Key::U: command("BuildBtn"); break;
    case Key::B: command("BlacksmithBtn"); break;
    case Key::A: command("ArmyBtn"); break;
    case Key::M: command("SpecialBtn"); break;
    case Key::W: command("WeatherBtn"); break;
    case Key::R: command("RealmBtn"); break;
    case Key::L: OpenScreen(ScreenId::Religion); break;
    case Key::Y: OpenScreen(ScreenId::Armoury); break;
    case Key::Digit1: OpenLeader(1); break;
    case Key::Digit2: if (game_.state.Rival1.Alive) OpenLeader(2); break;
    case Key::Digit3: if (game_.state.Rival2.Alive) OpenLeader(3); break;
    case Key::Enter: if (press.ctrl) command("EndTurnBtn"); break;  // Enter alone does nothing
    case Key::Esc:
      if (CloseOpenMenus()) break;
      game_.session.MsgMode = kMsgLeaveGame;
      if (!game_.ShowModal(ScreenId::LeaveGame)) game_.session.MsgMode = 0;
      break;
    case Key::Insert: OpenScreen(ScreenId::Cheat); break;
    default: break;
  }
}

// Esc puts away what is open on the map first, as a click on the bare map
// does: a field's use buttons, a village's or a windmill's, the panel of a
// clicked site, the marks an army may walk to. Only with none of them open
// does it ask to leave.
bool Camp1Frm::CloseOpenMenus() {
  bool open = false;
  for (const char* name : {"Field1Pic", "Field2Pic", "Field3Pic", "Field4Pic", "Village1Pic", "Village2Pic", "SmallMenu"})
    if (const Control* menu = Find(name); menu && menu->visible) open = true;
  for (int waypoint : Waypoints())
    if (WalkTargetShown(game_, waypoint)) open = true;
  if (!open) return false;
  CloseSmallMenus();
  HideWalkTargets(game_);
  game_.session.MapClickMode = kMapClickWalk;
  (*this)["SmallMenu"].visible = false;
  RefreshMap();
  return true;
}

void Camp1Frm::OpenLeader(Byte lord) {
  game_.session.LeaderShown = lord;
  OpenScreen(ScreenId::Leader);
}

void Camp1Frm::QuickSave() {
  if (ArmyWalking(game_)) return;
  if (WriteSave(game_, kQuickSave).ok) ShowMessageBox(game_, 0, kSaved);
  else ShowHint(game_, 5, kSaveFailed);
}

void Camp1Frm::QuickLoad() {
  if (ArmyWalking(game_)) return;
  const LoadOutcome loaded = ReadSave(game_, kQuickSave);
  // The same answers as the load screen gives: a save of another level is
  // named as such, anything else that cannot be read is a failed load.
  if (loaded.Loaded()) {
    Activate();
    ShowMessageBox(game_, 0, kLoaded);
  } else if (loaded.kind == LoadOutcome::Kind::OtherLevel) {
    ShowHint(game_, 1, kOtherLevel);
  } else {
    ShowHint(game_, 5, kLoadFailed);
  }
}

void Camp1Frm::DeveloperButton(int number) {
  GameState& s = game_.state;
  switch (number) {
    case 1: OpenScreen(ScreenId::StateView); break;
    case 2: s.Rival1.Alive = false; break;
    case 3: s.Rival2.Alive = false; break;
    case 4: s.LordAlive = false; break;
    case 5: OpenScreen(ScreenId::CheatList); break;
    case 6:
      game_.session.RulesActive = true;
      for (int n = 1; n <= 8; ++n) (*this)["Command" + std::to_string(n)].visible = false;
      break;
    case 7: s.Outlaw1Present = s.Outlaw2Present = s.Outlaw3Present = 0; break;
    case 8:
      s.MissionTarget1Open = s.MissionTarget2Open = false;
      s.Rival1.Alive = false;
      OpenScreen(ScreenId::Objectives);
      break;
    default: break;
  }
  RefreshMap();
}

}  // namespace liege
