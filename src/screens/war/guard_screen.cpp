/*
 * Shows one form for the lord's three agents and swaps its contents page by page: the constructor
 * lays out every control once, and `ShowPage` decides which of them are visible for the unit in
 * `page_` and whether its mission is already running. `OpenedFor` picks the page, `Activate` draws
 * it and `Unload` returns to the scout. Clicks on the scout's site images or the assassin's lists
 * record a target through the game-state helpers and redraw only that part. OK hands the choice to
 * `StartMission` and turns each refusal into a line of helper text; Cancel redraws the page once a
 * mission is called off.
 */
#include "screens/war/guard_screen.hpp"

#include <array>
#include <string>

#include "screens/screen_support.hpp"

namespace liege {
namespace {

using ui::EventKind;
using ui::Kind;

// Texts of the agents' screen.
constexpr int kTitle = 36;           // 3:36
constexpr int kSkillCaption = 37;    // 3:37
constexpr int kTargetCaption = 38;   // 3:38
constexpr int kPriceCaption = 79;    // 3:79
constexpr int kClose = 86;           // 3:86
// These share entry numbers with the skill and target captions but come from table 2, since
// `ShowText` takes the table as its own argument.
constexpr int kOkCaption = 37;       // 2:37
constexpr int kCancelCaption = 38;   // 2:38
constexpr int kTooLittle = 17;       // 4:17
constexpr int kInTraining = 29;      // 4:29
constexpr int kAway = 31;            // 4:31
constexpr int kRival1Name = 159;     // 4:159
constexpr int kRival2Name = 160;     // 4:160

// What each page shows of its unit.
struct UnitPage {
  Agent unit;
  const char* button;
  const char* portrait;
  int name;         // table 4
  int description;  // table 1
};
// The order here sets the buttons' order from left to right, 140 pixels apart: scout at x 24,
// guard at 164, assassin at 304.
constexpr std::array<UnitPage, 3> kPages{{
    {Agent::Scout, "ScoutBtn", "sold15res", 116, 54},
    {Agent::Guard, "GuardBtn", "sold16res", 118, 55},
    {Agent::Assassin, "AssassinBtn", "sold17res", 117, 53},
}};

// A unit not in the table falls back to the scout's page, so callers always get a valid entry.
const UnitPage& PageOf(Agent unit) {
  for (const UnitPage& page : kPages)
    if (page.unit == unit) return page;
  return kPages[0];
}

// The scout's three sites on the little map, by target.
constexpr std::array<const char*, 3> kTargetImages{"Image2", "Image3", "Image4"};
// Matched by index to `kTargetImages`; the image at index k stands for scout target k + 1.
constexpr std::array<const char*, 3> kTargetArt{"site.battlefield", "site.gchapel", "site.cross"};
// The list at index k stands for rival k + 1.
constexpr std::array<const char*, 2> kAssassinLists{"AssassinLst", "AssassinLst2"};

// A dagger marks the line that sends the assassin to kill.
constexpr char16_t kDagger = u'\u2020';

}  // namespace

GuardFrm::GuardFrm(Game& game) : Form("GuardFrm", 640, 500), game_(game) {
  art = "parchment";
  Add("TitleLbl", Kind::Label, {24, 14, 592, 34});
  int x = 24;
  for (const UnitPage& page : kPages) {
    Add(page.button, Kind::Button, {x, 56, 130, 34});
    const Agent unit = page.unit;
    On(page.button, EventKind::Click, [this, unit](const ui::Event&) { ShowPage(unit); });
    x += 140;
  }
  Add("PortraitImg", Kind::Image, {24, 104, 128, 128});
  Add("NameLbl", Kind::Label, {168, 104, 448, 30});
  Add("DescriptionLbl", Kind::Label, {168, 138, 448, 96});
  Add("PriceCaptionLbl", Kind::Label, {24, 248, 160, 28});
  Add("PriceLbl", Kind::Label, {192, 248, 150, 28}).art = "icon.gold";
  Add("SkillCaptionLbl", Kind::Label, {360, 248, 150, 28});
  Add("SkillLbl", Kind::Label, {520, 248, 80, 28});
  Add("TargetCaptionLbl", Kind::Label, {24, 284, 300, 28});
  Add("StatusLbl", Kind::Label, {24, 316, 592, 28});
  // The status line, the mini-map and the assassin lists share the area from y 316. `ShowPage`
  // shows the status only while a mission runs, and the other two only for an idle scout or an
  // idle assassin, so no two of them are visible together.
  Add("MiniMap", Kind::Frame, {24, 316, 300, 96});
  for (std::size_t k = 0; k < kTargetImages.size(); ++k) {
    Add(kTargetImages[k], Kind::Image, {36 + 96 * static_cast<int>(k), 324, 80, 80}).art = kTargetArt[k];
    // Targets are numbered 1..3, so a `ScoutTarget` of 0 marks none of the images.
    const Byte target = static_cast<Byte>(k + 1);
    On(kTargetImages[k], EventKind::Click, [this, target](const ui::Event&) { ChooseScoutTarget(target); });
  }
  for (std::size_t k = 0; k < kAssassinLists.size(); ++k) {
    Add(kAssassinLists[k], Kind::ListBox, {24 + 300 * static_cast<int>(k), 316, 280, 96});
    const Byte rival = static_cast<Byte>(k + 1);
    On(kAssassinLists[k], EventKind::Select,
       [this, rival](const ui::Event& e) { ChooseAssassinTarget(rival, e.index); });
  }
  Add("Helper", Kind::Label, {24, 420, 592, 26});
  Add("OkAniBtn", Kind::Button, {226, 452, 120, 38});
  Add("CancelAniBtn", Kind::Button, {356, 452, 120, 38});
  Add("Noanibtn", Kind::Button, {496, 452, 120, 38});
  On("OkAniBtn", EventKind::Click, [this](const ui::Event&) { Ok(); });
  On("CancelAniBtn", EventKind::Click, [this](const ui::Event&) { CallOff(); });
  On("Noanibtn", EventKind::Click, [this](const ui::Event&) { Close(); });
  KeyButtons({"OkAniBtn"}, {"Noanibtn"});
}

void GuardFrm::Load() {
  ShowText(game_, (*this)["TitleLbl"], 3, kTitle);
  for (const UnitPage& page : kPages) ShowText(game_, (*this)[page.button], 4, page.name);
  ShowText(game_, (*this)["PriceCaptionLbl"], 3, kPriceCaption);
  ShowText(game_, (*this)["SkillCaptionLbl"], 3, kSkillCaption);
  ShowText(game_, (*this)["TargetCaptionLbl"], 3, kTargetCaption);
  ShowText(game_, (*this)["OkAniBtn"], 2, kOkCaption);
  ShowText(game_, (*this)["CancelAniBtn"], 2, kCancelCaption);
  ShowText(game_, (*this)["Noanibtn"], 3, kClose);
}

void GuardFrm::Activate() { ShowPage(page_); }

void GuardFrm::Unload() { page_ = Agent::Scout; }

// Only a value equal to one page's `Agent` changes `page_`; any other value keeps the page already
// set.
void GuardFrm::OpenedFor(int page) {
  for (const UnitPage& shown : kPages)
    if (static_cast<int>(shown.unit) == page) page_ = shown.unit;
}

void GuardFrm::ShowPage(Agent unit) {
  page_ = unit;
  const GameState& s = game_.state;
  const UnitPage& page = PageOf(unit);
  (*this)["PortraitImg"].art = page.portrait;
  ShowText(game_, (*this)["NameLbl"], 4, page.name);
  ShowText(game_, (*this)["DescriptionLbl"], 1, page.description);
  (*this)["Helper"].ClearText();

  // A running mission hides the price, the target caption and OK, and shows the status line and
  // Cancel in their place.
  const bool idle = !MissionRunning(s, unit);
  (*this)["PriceCaptionLbl"].visible = idle;
  Control& price = (*this)["PriceLbl"];
  price.visible = idle;
  price.SetNumber(MissionPrice(s, game_.session.Tables, unit));
  const bool assassin = unit == Agent::Assassin;
  (*this)["SkillCaptionLbl"].visible = assassin;
  Control& skill = (*this)["SkillLbl"];
  skill.visible = assassin;
  skill.SetNumber(s.AssassinSkill);
  (*this)["TargetCaptionLbl"].visible = idle && unit != Agent::Guard;

  Control& status = (*this)["StatusLbl"];
  status.visible = !idle;
  if (idle) status.ClearText();
  else ShowText(game_, status, 4, unit == Agent::Guard ? kInTraining : kAway);
  (*this)["OkAniBtn"].visible = idle;
  (*this)["CancelAniBtn"].visible = !idle;

  ShowScoutTargets(idle && unit == Agent::Scout);
  ShowAssassinLists(idle && assassin);
}

void GuardFrm::ShowScoutTargets(bool shown) {
  (*this)["MiniMap"].visible = shown;
  for (std::size_t k = 0; k < kTargetImages.size(); ++k) {
    Control& image = (*this)[kTargetImages[k]];
    image.visible = shown;
    // For example, with `ScoutTarget` 2 only the image at index 1 (`Image3`) gets value 1.
    image.value = static_cast<std::size_t>(game_.state.ScoutTarget) == k + 1 ? 1 : 0;  // the site chosen is marked
  }
}

void GuardFrm::ShowAssassinLists(bool shown) {
  const GameState& s = game_.state;
  constexpr std::array<int, 2> names{kRival1Name, kRival2Name};
  for (std::size_t k = 0; k < kAssassinLists.size(); ++k) {
    const Byte rival = static_cast<Byte>(k + 1);
    Control& list = (*this)[kAssassinLists[k]];
    // A lord is listed only while he lives and a spy reports from his court.
    list.visible = shown && AssassinCanTarget(s, rival);
    const auto codes = game_.session.Texts.Codes(4, names[k]);
    const std::u16string name(codes.begin(), codes.end());
    // The dagger line comes first so that the list order matches `kKillLine` 0 and
    // `kDiscreditLine` 1.
    list.items = {std::u16string{kDagger, u' '} + name, name};
    // No line is selected unless the state already sends the assassin against this rival with a
    // kill or discredit mission.
    list.value = -1;
    if (s.AssassinTarget == rival && s.AssassinMission == kAssassinKill) list.value = kKillLine;
    if (s.AssassinTarget == rival && s.AssassinMission == kAssassinDiscredit) list.value = kDiscreditLine;
  }
}

void GuardFrm::ChooseScoutTarget(Byte target) {
  if (!liege::ChooseScoutTarget(game_.state, target)) return;
  (*this)["Helper"].ClearText();
  ShowScoutTargets(true);
}

void GuardFrm::ChooseAssassinTarget(Byte rival, int line) {
  // Any line other than the two known ones passes mission 0, and the game-state helper decides
  // whether to accept it.
  const Byte mission = line == kKillLine ? kAssassinKill : line == kDiscreditLine ? kAssassinDiscredit : 0;
  // A refused choice leaves the helper text and the lists as they were.
  if (!liege::ChooseAssassinTarget(game_.state, rival, mission)) return;
  (*this)["Helper"].ClearText();
  ShowAssassinLists(true);
}

void GuardFrm::Ok() {
  Control& helper = (*this)["Helper"];
  // Only `MissionRefusal::None` closes the form. Each refusal keeps the form open and reuses a
  // text the page already shows: the status text for a busy unit, and the target caption as the
  // prompt when nothing has been chosen.
  switch (StartMission(game_.state, game_.session.Tables, page_)) {
    case MissionRefusal::None:
      Close();
      return;
    case MissionRefusal::Busy:
      ShowText(game_, helper, 4, page_ == Agent::Guard ? kInTraining : kAway);
      return;
    case MissionRefusal::NothingChosen:
      ShowText(game_, helper, 3, kTargetCaption);
      return;
    case MissionRefusal::ShortOfGold:
      ShowText(game_, helper, 4, kTooLittle);
      return;
  }
}

void GuardFrm::CallOff() {
  // The page is redrawn only when the call-off succeeds, which turns it back into the idle layout.
  if (CallOffMission(game_.state, game_.session.Tables, page_)) ShowPage(page_);
}

void RegisterGuardScreen(Game& game) {
  game.RegisterScreen(ScreenId::Guard, [](Game& g) { return std::make_unique<GuardFrm>(g); });
}

}  // namespace liege
