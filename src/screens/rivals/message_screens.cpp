#include "screens/rivals/message_screens.hpp"

#include <memory>
#include <string>

#include "core/messages.hpp"
#include "rivals/message_answers.hpp"
#include "core/numbers.hpp"

namespace liege {
namespace {

using ui::EventKind;
using ui::Kind;

// Captions of the message screen and the box.
constexpr int kMessagesTitle = 56;  // 3:56
constexpr int kShowAfterTurn = 57;  // 3:57
constexpr int kBrowse = 58;         // 3:58
constexpr int kEntries = 59;        // 3:59
constexpr int kAffairsTitle = 148;  // 4:148 the county's own affairs (list 2)
constexpr int kNewsTitle = 149;     // 4:149 the news of the realm (list 1)
constexpr int kOkCaption = 13;      // 3:13
constexpr int kReportCaption = 193; // 4:193
constexpr int kNoCaption = 14;      // 3:14
constexpr int kYes = 138;           // 4:138, a question's first answer

// The places of the box's two buttons, side by side in its lower right corner.
constexpr int kFirstButtonX = 300, kLastButtonX = 410;

}  // namespace

MsgButtons DefaultButtons(int mode) { return MsgModeOf(mode).buttons; }

void ShowMessageBox(Game& game, int mode, int entry, MsgButtons buttons) {
  auto* box = dynamic_cast<MsgFrm*>(game.Screen(ScreenId::MessageBox));
  if (!box || game.screens.Find("MsgFrm")) return;
  box->OfferButtons(buttons);
  game.session.MsgMode = Wrap8(mode);
  game.session.MsgText = Wrap16(entry);
  game.ShowModal(ScreenId::MessageBox);
}

void ShowMessageBox(Game& game, int mode, int entry, bool showNo) {
  ShowMessageBox(game, mode, entry, showNo ? MsgButtons::OkAndNo : MsgButtons::OkOnly);
}

// ---------------------------------------------------------------------------
// The message screen

MessagesFrm::MessagesFrm(Game& game) : ui::Form("MessagesFrm", 640, 560), game_(game) {
  art = "parchment";
  Add("TitleLbl", Kind::Label, {40, 16, 560, 32});
  AddList(kCountyAffairs, 40);
  AddList(kRealmNews, 340);
  Add("BrowseLbl", Kind::Label, {40, 456, 560, 24});
  Add("MsgOption", Kind::CheckBox, {40, 490, 400, 24});
  Add("OkAniBtn", Kind::Button, {520, 500, 80, 40});
  // The season report of the same end of turn.
  Add("ReportBtn", Kind::Button, {300, 500, 200, 40});
  On("ReportBtn", EventKind::Click, [this](const ui::Event&) { game_.ShowModal(ScreenId::SeasonReport); });

  On("MsgOption", EventKind::Check, [this](const ui::Event& e) { MsgOption_Check(e); });
  On("OkAniBtn", EventKind::Click, [this](const ui::Event&) { Close(); });
  KeyButtons({"OkAniBtn"}, {"OkAniBtn"});
  // The arrows page through the county's affairs, with Shift the news of the realm.
  KeyPresses({ui::Key::Up}, {"AffairsUpBtn"});
  KeyPresses({ui::Key::Down}, {"AffairsDownBtn"});
  KeyPresses({ui::Key::Up, false, true}, {"NewsUpBtn"});
  KeyPresses({ui::Key::Down, false, true}, {"NewsDownBtn"});
}

// A list's panel: its title, the counter, the whole list with the entry being
// read marked (`NewsList`, `AffairsList`), the reading place below it shared by
// its eight labels, and the arrows. List 1 uses `MsgLbl0`..`MsgLbl7` and the
// `News...` controls, list 2 `MsgLbl2_0`..`MsgLbl2_7` and the `Affairs...` ones.
void MessagesFrm::AddList(int list, int x) {
  const std::string panel = list == kRealmNews ? "News" : "Affairs";
  const std::string labels = list == kRealmNews ? "MsgLbl" : "MsgLbl2_";
  Add(panel + "TitleLbl", Kind::Label, {x, 64, 260, 28});
  Add(panel + "EntriesLbl", Kind::Label, {x, 96, 180, 24});
  Add(panel + "CountLbl", Kind::Label, {x + 190, 96, 70, 24});
  // Room for all eight entries, one row each.
  Add(panel + "List", Kind::ListBox, {x, 126, 260, 166}).value = -1;
  for (int i = 0; i < kMessagesPerList; ++i) {
    ui::Control& label = Add(labels + std::to_string(i), Kind::Label, {x, 300, 260, 100});
    label.visible = false;
  }
  ui::Control& up = Add(panel + "UpBtn", Kind::Button, {x + 180, 408, 36, 36});
  up.art = "arrow.up";
  ui::Control& down = Add(panel + "DownBtn", Kind::Button, {x + 224, 408, 36, 36});
  down.art = "arrow.down";
  On(panel + "UpBtn", EventKind::Click, [this, list](const ui::Event&) { Page(list, +1); });
  On(panel + "DownBtn", EventKind::Click, [this, list](const ui::Event&) { Page(list, -1); });
  // Choosing an entry of the list reads it.
  On(panel + "List", EventKind::Select, [this, list](const ui::Event& e) { Read(list, e.index + 1); });
}

void MessagesFrm::Activate() {
  ShowText(game_, (*this)["TitleLbl"], 3, kMessagesTitle);
  ShowText(game_, (*this)["MsgOption"], 3, kShowAfterTurn);
  ShowText(game_, (*this)["BrowseLbl"], 3, kBrowse);
  ShowText(game_, (*this)["NewsEntriesLbl"], 3, kEntries);
  ShowText(game_, (*this)["AffairsEntriesLbl"], 3, kEntries);
  ShowText(game_, (*this)["AffairsTitleLbl"], 4, kAffairsTitle);
  ShowText(game_, (*this)["NewsTitleLbl"], 4, kNewsTitle);
  ShowText(game_, (*this)["OkAniBtn"], 3, kOkCaption);
  ShowText(game_, (*this)["ReportBtn"], 4, kReportCaption);

  const MessageLists& lists = game_.session.Messages;
  for (int list : {kRealmNews, kCountyAffairs}) {
    const auto index = static_cast<std::size_t>(list - 1);
    const int count = lists.counts[index];
    (*this)[list == kRealmNews ? "NewsCountLbl" : "AffairsCountLbl"].SetPlain("( " + std::to_string(count) + " )");
    const std::string labels = list == kRealmNews ? "MsgLbl" : "MsgLbl2_";
    ui::Control& whole = (*this)[list == kRealmNews ? "NewsList" : "AffairsList"];
    whole.items.clear();
    for (int i = 0; i < kMessagesPerList; ++i) {
      ui::Control& label = (*this)[labels + std::to_string(i)];
      if (i < count) {
        ShowText(game_, label, 1, lists.entries[index][static_cast<std::size_t>(i)]);
        whole.items.push_back(label.text);
      } else {
        label.ClearText();
      }
    }
    current_[index] = 1;
    ShowCurrent(list);
  }
  (*this)["MsgOption"].value = game_.session.Options.ShowMessagesAfterTurn != 0 ? 1 : 0;
}

// Up reads the next, newer entry; down the one before. Neither leaves the
// entries the list holds.
void MessagesFrm::Page(int list, int step) {
  const auto index = static_cast<std::size_t>(list - 1);
  const int count = game_.session.Messages.counts[index];
  int& current = current_[index];
  if (step > 0 && current < count) ++current;
  else if (step < 0 && current >= 2 && current <= count) --current;
  ShowCurrent(list);
}

void MessagesFrm::Read(int list, int entry) {
  const auto index = static_cast<std::size_t>(list - 1);
  if (entry >= 1 && entry <= game_.session.Messages.counts[index]) current_[index] = entry;
  ShowCurrent(list);
}

void MessagesFrm::ShowCurrent(int list) {
  const auto index = static_cast<std::size_t>(list - 1);
  const int count = game_.session.Messages.counts[index];
  const std::string labels = list == kRealmNews ? "MsgLbl" : "MsgLbl2_";
  const int current = current_[index] - 1;
  for (int i = 0; i < kMessagesPerList; ++i) (*this)[labels + std::to_string(i)].visible = i == current && i < count;
  // The list marks the entry being read; an empty list marks none.
  (*this)[list == kRealmNews ? "NewsList" : "AffairsList"].value = current < count ? current : -1;
}

void MessagesFrm::MsgOption_Check(const ui::Event& event) {
  game_.session.Options.ShowMessagesAfterTurn = event.index != 0 ? 1 : 0;
}

// ---------------------------------------------------------------------------
// The message box

MsgFrm::MsgFrm(Game& game) : ui::Form("MsgFrm", 520, 300), game_(game) {
  art = "parchment";
  Add("MsgPic", Kind::Image, {20, 24, 120, 120});
  Add("MsgLbl", Kind::Label, {160, 24, 340, 196});
  Add("OkAniBtn", Kind::Button, {kFirstButtonX, 240, 90, 40});
  Add("NoAniBtn", Kind::Button, {kLastButtonX, 240, 90, 40});
  On("OkAniBtn", EventKind::Click, [this](const ui::Event&) { OkAniBtn_Click(); });
  On("NoAniBtn", EventKind::Click, [this](const ui::Event&) { NoAniBtn_Click(); });
  // Esc answers No to a question; a box of news alone it closes with its OK.
  KeyButtons({"OkAniBtn", "NoAniBtn"}, {"NoAniBtn", "OkAniBtn"});
}

void MsgFrm::Load() {
  const int mode = mode_ = game_.session.MsgMode;
  ShowText(game_, (*this)["MsgLbl"], 1, game_.session.MsgText);
  (*this)["MsgPic"].art = "msg.mode" + std::to_string(mode);
  const MsgButtons buttons = offered_.value_or(DefaultButtons(mode));
  offered_.reset();
  ui::Control& ok = (*this)["OkAniBtn"];
  ui::Control& no = (*this)["NoAniBtn"];
  // A question is answered Yes or No; news is only acknowledged with OK.
  if (buttons == MsgButtons::OkAndNo) ShowText(game_, ok, 4, kYes);
  else ShowText(game_, ok, 3, kOkCaption);
  ShowText(game_, no, 3, kNoCaption);
  ok.visible = buttons != MsgButtons::NoOnly;
  no.visible = buttons != MsgButtons::OkOnly;
  // A lone button stands in the corner, where the last of two would.
  ok.rect.x = buttons == MsgButtons::OkAndNo ? kFirstButtonX : kLastButtonX;
  PlaySound(game_, MsgModeOf(mode).sound);
}

void MsgFrm::Unload() { game_.session.MsgMode = 0; }

void MsgFrm::OkAniBtn_Click() { Answer(true); }

void MsgFrm::NoAniBtn_Click() {
  // A No also ends a split the map was waiting on.
  game_.session.MapClickMode = kMapClickWalk;
  Answer(false);
}

void MsgFrm::Answer(bool ok) {
  if (Closed()) return;  // answered already
  // The answer belongs to the question shown, whatever was asked of the box meanwhile.
  AnswerMessage(game_, mode_, ok);
  game_.session.MsgMode = 0;
  Close();
}

void RegisterMessageScreens(Game& game) {
  game.RegisterScreen(ScreenId::Messages, [](Game& g) { return std::make_unique<MessagesFrm>(g); });
  game.RegisterScreen(ScreenId::MessageBox, [](Game& g) { return std::make_unique<MsgFrm>(g); });
}

}  // namespace liege
