#include "screens/war/camp_screens.hpp"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "screens/county/army_map.hpp"
#include "screens/screen_support.hpp"
#include "war/armies.hpp"
#include "war/army_camp.hpp"

namespace liege {
namespace {

using ui::EventKind;
using ui::Kind;

// Texts of the camp screens.
constexpr int kFirstArmyName = 112;  // 4:112..4:114, the names of armies 1..3
constexpr int kTypeNames = 59;       // 4:(59 + type)
constexpr int kMusterHeading = 158;  // 4:158, over the army's soldiers
constexpr int kChooseFirst = 22;     // 4:22
constexpr int kSplitCaption = 96;    // 3:96
constexpr int kJoinCaption = 97;     // 3:97, also the join screen's title
constexpr int kDisbandCaption = 98;  // 3:98
constexpr int kDisbandQuestion = 99; // 3:99
constexpr int kOkCaption = 37;       // 2:37
constexpr int kCancelCaption = 38;   // 2:38
constexpr int kCloseCaption = 86;    // 3:86

// The join screen's pairs, one under the other.
constexpr int kFirstOptionY = 64, kOptionStep = 42;

// The split screen's buttons hand one soldier over per tick while held.
constexpr int kRepeatMs = 80;
// The most steps an army gets in a turn, which the steps read-out is shown against.
constexpr int kMostSteps = 3;

// The hint of each refusal of the camp (4:N); 0 says nothing.
int RefusalHint(CampRefusal refusal) {
  switch (refusal) {
    case CampRefusal::NoFreeArmy: return 28;
    case CampRefusal::NoStepsLeft: return 25;
    case CampRefusal::TooFewSoldiers: return 19;
    case CampRefusal::ArmyFull: return 21;
    case CampRefusal::None:
    case CampRefusal::NoSuchArmy:
    case CampRefusal::NotTogether: return 0;
  }
  return 0;
}

void ShowRefusal(Game& game, ui::Form& form, CampRefusal refusal) {
  if (const int hint = RefusalHint(refusal); hint != 0) ShowText(game, form["Helper"], 4, hint);
}

std::size_t Index(int army) { return static_cast<std::size_t>(army - 1); }

std::u16string ArmyName(const Game& game, int army) { return TextOf(game, 4, kFirstArmyName + army - 1); }
std::u16string Plain(const std::string& ascii) { return {ascii.begin(), ascii.end()}; }

Long SoldiersOf(const GameState& s, int army, int type) {
  return s.ArmySoldiers[Index(army)].Count(SoldierTypeOf(type).slot);
}

// The rows of the camp's soldier list, a name and a count each.
std::string SoldierRow(int row) { return "SoldierLbl" + std::to_string(row); }
std::string CountRow(int row) { return "SoldierCountLbl" + std::to_string(row); }

constexpr std::array<const char*, 3> kCommands{"SplitBtn", "CombineBtn", "DisbandBtn"};
constexpr std::array<const char*, 3> kDisbandQuestionControls{"QuestionLbl", "Okanibtn2", "Noanibtn"};
constexpr std::array<const char*, 3> kOptions{"ArmyOption1", "ArmyOption2", "ArmyOption3"};

}  // namespace

// ---- The camp of one army.

ArmyCampFrm::ArmyCampFrm(Game& game) : Form("ArmyCampFrm", 600, 500), game_(game) {
  art = "parchment";
  Add("TitleLbl", Kind::Label, {24, 14, 552, 34});
  Add("SizeLbl", Kind::Label, {24, 56, 170, 30}).art = "icon.people";
  Add("MovesLbl", Kind::Label, {210, 56, 170, 30});

  // The soldiers, a line for each kind the army has.
  Add("ArmyLst", Kind::Frame, {24, 96, 340, 340});
  for (int row = 1; row <= kSoldierTypes; ++row) {
    const int y = 134 + 21 * (row - 1);
    Add(SoldierRow(row), Kind::Label, {42, y, 220, 21});
    Add(CountRow(row), Kind::Label, {270, y, 80, 21});
  }

  Add("SplitBtn", Kind::Button, {384, 96, 192, 40});
  Add("CombineBtn", Kind::Button, {384, 146, 192, 40});
  Add("DisbandBtn", Kind::Button, {384, 196, 192, 40});
  On("SplitBtn", EventKind::Click, [this](const ui::Event&) { Split(); });
  On("CombineBtn", EventKind::Click, [this](const ui::Event&) { game_.ShowModal(ScreenId::ArmyCombine); });
  On("DisbandBtn", EventKind::Click, [this](const ui::Event&) { AskDisband(true); });

  // Disbanding is asked once more before the army is gone.
  Add("QuestionLbl", Kind::Label, {384, 252, 192, 106});
  Add("Okanibtn2", Kind::Button, {384, 366, 92, 36});
  Add("Noanibtn", Kind::Button, {484, 366, 92, 36});
  On("Okanibtn2", EventKind::Click, [this](const ui::Event&) { Disband(); });
  On("Noanibtn", EventKind::Click, [this](const ui::Event&) { AskDisband(false); });

  Add("Helper", Kind::Label, {24, 452, 416, 28});
  Add("OkAniBtn", Kind::Button, {456, 446, 120, 40});
  On("OkAniBtn", EventKind::Click, [this](const ui::Event&) { Close(); });
  KeyButtons({"Okanibtn2", "OkAniBtn"}, {"Noanibtn", "OkAniBtn"});
}

void ArmyCampFrm::OpenedFor(int argument) { fromSiege_ = argument == kCampFromSiege; }

void ArmyCampFrm::Load() {
  ShowText(game_, (*this)["ArmyLst"], 4, kMusterHeading);
  ShowText(game_, (*this)["SplitBtn"], 3, kSplitCaption);
  ShowText(game_, (*this)["CombineBtn"], 3, kJoinCaption);
  ShowText(game_, (*this)["DisbandBtn"], 3, kDisbandCaption);
  ShowText(game_, (*this)["QuestionLbl"], 3, kDisbandQuestion);
  ShowText(game_, (*this)["Okanibtn2"], 2, kOkCaption);
  ShowText(game_, (*this)["Noanibtn"], 2, kCancelCaption);
  ShowText(game_, (*this)["OkAniBtn"], 3, kCloseCaption);
  (*this)["Helper"].ClearText();
  for (const char* command : kCommands) (*this)[command].visible = !fromSiege_;
  AskDisband(false);
}

// Also after the join screen closes over it: the army may have grown, or
// marched into another.
void ArmyCampFrm::Activate() {
  if (!HasArmy(game_.state, game_.state.SelectedArmy)) {
    Close();
    return;
  }
  ShowArmy();
}

void ArmyCampFrm::Unload() {
  // The main screen's click opens the camp for the map; only the siege says otherwise.
  fromSiege_ = false;
}

void ArmyCampFrm::ShowArmy() {
  const GameState& s = game_.state;
  const int army = s.SelectedArmy;
  (*this)["TitleLbl"].SetText(ArmyName(game_, army));
  (*this)["SizeLbl"].SetNumber(s.ArmySize[Index(army)]);
  const Byte moves = s.ArmyMoves[Index(army)];
  Control& steps = (*this)["MovesLbl"];
  steps.SetPlain(std::to_string(moves) + " / " + std::to_string(kMostSteps));
  steps.art = moves > 0 ? "status.army.ready" : "status.army.resting";

  int row = 0;
  for (int type = kMonk; type <= kWarlord; ++type) {
    const Long count = SoldiersOf(s, army, type);
    if (count <= 0) continue;
    ++row;
    ShowText(game_, (*this)[SoldierRow(row)], 4, kTypeNames + type);
    (*this)[CountRow(row)].SetNumber(count);
  }
  for (int k = 1; k <= kSoldierTypes; ++k) {
    (*this)[SoldierRow(k)].visible = k <= row;
    (*this)[CountRow(k)].visible = k <= row;
  }
}

void ArmyCampFrm::AskDisband(bool asking) {
  for (const char* control : kDisbandQuestionControls) (*this)[control].visible = asking && !fromSiege_;
  (*this)["DisbandBtn"].enabled = !asking;
}

void ArmyCampFrm::Split() {
  const int army = game_.state.SelectedArmy;
  if (const CampRefusal refusal = MaySplit(game_.state, army); refusal != CampRefusal::None) {
    ShowRefusal(game_, *this, refusal);
    return;
  }
  // The lord now clicks the waypoint the old army is to walk to; that click
  // opens the split screen first.
  game_.session.MapClickMode = kMapClickSplit;
  if (!ShowWalkTargets(game_, army)) {
    // Inside the castle the army has no waypoint to walk to.
    game_.session.MapClickMode = kMapClickWalk;
    return;
  }
  Close();
}

void ArmyCampFrm::Disband() {
  if (DisbandArmy(game_, game_.state.SelectedArmy) != CampRefusal::None) return;
  HideWalkTargets(game_);
  Close();
}

// ---- Splitting a second army off the selected one.

ArmySplitFrm::ArmySplitFrm(Game& game) : Form("ArmySplitFrm", 600, 472), game_(game) {
  art = "parchment";
  Add("TitleLbl", Kind::Label, {24, 14, 552, 34});

  Add("ArmyLst", Kind::ListBox, {24, 60, 268, 292});
  On("ArmyLst", EventKind::Select, [this](const ui::Event& e) { ChooseRow(e.index); });

  // The two armies as they would stand after the split.
  Add("FromLbl", Kind::Label, {312, 60, 264, 26});
  Add("FromSizeLbl", Kind::Label, {312, 88, 200, 28}).art = "icon.people";
  Add("ToLbl", Kind::Label, {312, 126, 264, 26});
  Add("ToSizeLbl", Kind::Label, {312, 154, 200, 28}).art = "icon.people";

  // The chosen kind: how many of it go, held up or down.
  Add("KindLbl", Kind::Label, {312, 204, 264, 28});
  Add("DownAniBtn", Kind::Button, {312, 246, 44, 40}).art = "arrow.down";
  Add("MovedLbl", Kind::Label, {364, 252, 100, 28});
  Add("UpAniBtn", Kind::Button, {472, 246, 44, 40}).art = "arrow.up";
  On("UpAniBtn", EventKind::Press, [this](const ui::Event&) { game_.timers.Enable(kSplitDownTimer, true); });
  On("UpAniBtn", EventKind::Release, [this](const ui::Event&) { game_.timers.Enable(kSplitDownTimer, false); });
  On("DownAniBtn", EventKind::Press, [this](const ui::Event&) { game_.timers.Enable(kSplitUpTimer, true); });
  On("DownAniBtn", EventKind::Release, [this](const ui::Event&) { game_.timers.Enable(kSplitUpTimer, false); });
  // Under them a gauge fills with the share of the kind that goes.
  Add("VScrollWell", Kind::Frame, {312, 298, 204, 18});
  Add("VScroll1", Kind::Image, {315, 301, 0, 12}).art = "bar";

  Add("Helper", Kind::Label, {24, 366, 552, 26});
  Add("OkAniBtn", Kind::Button, {316, 414, 120, 40});
  Add("Noanibtn", Kind::Button, {456, 414, 120, 40});
  On("OkAniBtn", EventKind::Click, [this](const ui::Event&) { Split(); });
  On("Noanibtn", EventKind::Click, [this](const ui::Event&) { Cancel(); });
  KeyButtons({"OkAniBtn"}, {"Noanibtn"});

  // The screen is made once a game; its timers stay on the timer screen.
  game_.timers.Keep(kSplitDownTimer, kRepeatMs, [this] { HandOverTick(); });
  game_.timers.Keep(kSplitUpTimer, kRepeatMs, [this] { TakeBackTick(); });
}

void ArmySplitFrm::Load() {
  const GameState& s = game_.state;
  army_ = s.SelectedArmy;
  OpenSplit(game_);
  (*this)["Helper"].ClearText();
  if (MaySplit(s, army_) != CampRefusal::None) {
    Close();
    return;
  }
  const int fresh = FirstFreeArmy(s);
  (*this)["TitleLbl"].SetText(ArmyName(game_, army_) + u"  \u00BB  " + ArmyName(game_, fresh));
  (*this)["FromLbl"].SetText(ArmyName(game_, army_));
  (*this)["ToLbl"].SetText(ArmyName(game_, fresh));
  ShowText(game_, (*this)["OkAniBtn"], 2, kOkCaption);
  ShowText(game_, (*this)["Noanibtn"], 2, kCancelCaption);

  rowCount_ = 0;
  for (int type = kMonk; type <= kWarlord; ++type)
    if (SoldiersOf(s, army_, type) > 0) rows_[static_cast<std::size_t>(rowCount_++)] = type;
  (*this)["ArmyLst"].items.assign(static_cast<std::size_t>(rowCount_), {});
  // The first kind is chosen to begin with.
  ChooseRow(0);
}

void ArmySplitFrm::Unload() {
  game_.timers.Enable(kSplitUpTimer, false);
  game_.timers.Enable(kSplitDownTimer, false);
  // Closed without a split: nobody moved, and the waypoint click walks nobody.
  CancelSplit(game_);
  if (game_.session.MapClickMode == kMapClickSplit) game_.session.MapClickMode = kMapClickSplitDropped;
}

void ArmySplitFrm::ChooseRow(int row) {
  if (row < 0 || row >= rowCount_) return;
  const int type = rows_[static_cast<std::size_t>(row)];
  ChooseSplitKind(game_, type);
  (*this)["ArmyLst"].value = row;
  ShowText(game_, (*this)["KindLbl"], 4, kTypeNames + type);
  ShowCounts();
}

// Each kind's line reads what goes of what the army has, and the read-outs
// follow the chosen kind and both armies' sizes.
void ArmySplitFrm::ShowCounts() {
  const GameState& s = game_.state;
  Control& list = (*this)["ArmyLst"];
  for (int row = 0; row < rowCount_; ++row) {
    const int type = rows_[static_cast<std::size_t>(row)];
    list.items[static_cast<std::size_t>(row)] =
        TextOf(game_, 4, kTypeNames + type) +
        Plain("   " + std::to_string(SoldiersMoved(game_, type)) + " / " + std::to_string(SoldiersOf(s, army_, type)));
  }
  const Integer moved = game_.session.Raising.Total;
  (*this)["FromSizeLbl"].SetNumber(s.ArmySize[Index(army_)] - moved);
  (*this)["ToSizeLbl"].SetNumber(moved);

  const int type = game_.session.Raising.SelectedSoldierType;
  const Long going = SoldiersMoved(game_, type);
  const Long all = IsSoldierType(type) ? SoldiersOf(s, army_, type) : 0;
  (*this)["MovedLbl"].SetPlain(std::to_string(going) + " / " + std::to_string(all));
  const ui::Rect well = (*this)["VScrollWell"].rect;
  const int inner = well.w - 6;
  (*this)["VScroll1"].rect.w = all > 0 ? static_cast<int>(inner * going / all) : 0;
}

void ArmySplitFrm::HandOverTick() {
  if (!MoveToNewArmy(game_, army_)) return;
  (*this)["Helper"].ClearText();
  ShowCounts();
}

void ArmySplitFrm::TakeBackTick() {
  if (!MoveBackToArmy(game_)) return;
  (*this)["Helper"].ClearText();
  ShowCounts();
}

void ArmySplitFrm::Split() {
  const CampRefusal refusal = SplitArmy(game_, army_);
  if (refusal != CampRefusal::None) {
    ShowRefusal(game_, *this, refusal);
    return;
  }
  // The waypoint click goes on and walks the old army off with its last step.
  game_.session.MapClickMode = kMapClickWalk;
  Close();
}

void ArmySplitFrm::Cancel() {
  CancelSplit(game_);
  game_.session.MapClickMode = kMapClickSplitDropped;
  Close();
}

// ---- Joining two armies that stand together.

ArmyCombineFrm::ArmyCombineFrm(Game& game) : Form("ArmyCombineFrm", 520, 300), game_(game) {
  art = "parchment";
  Add("TitleLbl", Kind::Label, {24, 14, 472, 34});
  for (std::size_t k = 0; k < kOptions.size(); ++k) {
    Add(kOptions[k], Kind::CheckBox, {40, kFirstOptionY + kOptionStep * static_cast<int>(k), 440, 32});
    const int option = static_cast<int>(k) + 1;
    On(kOptions[k], EventKind::Check, [this, option](const ui::Event& e) { Choose(option, e.index != 0); });
  }
  Add("Helper", Kind::Label, {24, 198, 472, 26});
  Add("OkAniBtn", Kind::Button, {236, 240, 120, 40});
  Add("Noanibtn", Kind::Button, {376, 240, 120, 40});
  On("OkAniBtn", EventKind::Click, [this](const ui::Event&) { Join(); });
  On("Noanibtn", EventKind::Click, [this](const ui::Event&) { Close(); });
  KeyButtons({"OkAniBtn"}, {"Noanibtn"});
}

void ArmyCombineFrm::Load() {
  const GameState& s = game_.state;
  // With no two armies on one waypoint there is nothing to offer.
  if (!AnyArmiesTogether(s)) {
    Close();
    return;
  }
  ShowText(game_, (*this)["TitleLbl"], 3, kJoinCaption);
  ShowText(game_, (*this)["OkAniBtn"], 2, kOkCaption);
  ShowText(game_, (*this)["Noanibtn"], 2, kCancelCaption);
  (*this)["Helper"].ClearText();
  const auto named = [&](int army) {
    return ArmyName(game_, army) + Plain(" (" + std::to_string(s.ArmySize[Index(army)]) + ")");
  };
  chosen_ = 0;
  int shown = 0;
  for (std::size_t k = 0; k < kOptions.size(); ++k) {
    const auto [a, b] = kCombinePairs[k];
    Control& option = (*this)[kOptions[k]];
    option.visible = StandTogether(s, a, b);
    option.SetText(named(a) + u" + " + named(b));
    // The pairs offered stand one under the other, without gaps.
    option.rect.y = kFirstOptionY + kOptionStep * shown;
    if (option.visible) ++shown;
    // The first pair offered is chosen to begin with.
    if (option.visible && chosen_ == 0) chosen_ = static_cast<int>(k) + 1;
  }
  for (std::size_t k = 0; k < kOptions.size(); ++k)
    (*this)[kOptions[k]].value = static_cast<int>(k) + 1 == chosen_ ? 1 : 0;
}

// The options tick as one: choosing a pair unticks the others.
void ArmyCombineFrm::Choose(int option, bool ticked) {
  chosen_ = ticked ? option : 0;
  for (std::size_t k = 0; k < kOptions.size(); ++k)
    (*this)[kOptions[k]].value = static_cast<int>(k) + 1 == chosen_ ? 1 : 0;
  (*this)["Helper"].ClearText();
}

void ArmyCombineFrm::Join() {
  if (chosen_ == 0) {
    ShowText(game_, (*this)["Helper"], 4, kChooseFirst);
    return;
  }
  const auto [a, b] = kCombinePairs[static_cast<std::size_t>(chosen_ - 1)];
  const CampRefusal refusal = CombineArmies(game_, a, b);
  if (refusal != CampRefusal::None) {
    ShowRefusal(game_, *this, refusal);
    return;
  }
  // The camp of the army that marched into the other shows the joined army.
  GameState& s = game_.state;
  if (s.SelectedArmy == std::max(a, b)) s.SelectedArmy = static_cast<Byte>(std::min(a, b));
  // The joined army has no steps left: its waypoints go.
  HideWalkTargets(game_);
  Close();
}

void RegisterCampScreens(Game& game) {
  game.RegisterScreen(ScreenId::ArmyCamp, [](Game& g) { return std::make_unique<ArmyCampFrm>(g); });
  game.RegisterScreen(ScreenId::ArmySplit, [](Game& g) { return std::make_unique<ArmySplitFrm>(g); });
  game.RegisterScreen(ScreenId::ArmyCombine, [](Game& g) { return std::make_unique<ArmyCombineFrm>(g); });
}

}  // namespace liege
