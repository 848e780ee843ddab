/*
 * Watches for a typed phrase. On Load the phrase box reads the phrase file and shows any warning
 * it gives. A shared CheatTimer then tests the box's text on every tick until a phrase matches;
 * ApplyCheat grants it and the box closes. Unload and a match both stop the timer. The list form
 * reads the same file and lists its phrases.
 */
#include "screens/economy/cheats_screen.hpp"

#include <limits>
#include <vector>

#include "screens/screen_support.hpp"
#include "ui/text_codes.hpp"

namespace liege {
namespace {

using ui::EventKind;
using ui::Kind;

constexpr int kClose = 86;  // 3:86

}  // namespace

// ---------------------------------------------------------------------------
// The phrase box.

CheatFrm::CheatFrm(Game& game) : Form("CheatFrm", 420, 132), game_(game) {
  art = "parchment";
  Add("Text1", Kind::TextBox, {16, 16, 388, 32});
  Add("Label1", Kind::Label, {304, 58, 100, 26});
  // Why the phrase file grants nothing, when it is damaged.
  Add("HintLbl", Kind::Label, {16, 90, 388, 34}).tone = ui::Tone::Warning;
  On("Label1", EventKind::Click, [this](const ui::Event&) { Close(); });
  KeyButtons({"Label1"}, {"Label1"});
  // One timer serves every CheatFrm: a form made later rebinds its tick to itself instead of
  // adding a second timer.
  if (ui::Timers::Timer* timer = game_.timers.Find("CheatTimer")) timer->tick = [this] { Tick(); };
  else game_.timers.Add("CheatTimer", kCheatTimerMs, [this] { Tick(); });
}

void CheatFrm::Load() {
  ShowText(game_, (*this)["Label1"], 3, kClose);
  CheatFile file = ReadCheatPhrases(game_);
  // Without phrases, as when the file is damaged, the box stays open but no tick matches anything.
  phrases_ = std::move(file.phrases);
  (*this)["HintLbl"].SetText(ui::Utf8ToCodes(file.warning));
  game_.timers.Enable("CheatTimer", true);
}

void CheatFrm::Activate() { (*this)["Text1"].ClearText(); }

void CheatFrm::Unload() { game_.timers.Enable("CheatTimer", false); }

void CheatFrm::Tick() {
  // Skips ticks while the form is closed or has no phrases.
  if (Closed() || !phrases_) return;
  const int phrase = MatchCheatPhrase(*phrases_, (*this)["Text1"].text);
  // Zero means no phrase matches yet.
  if (phrase == 0) return;
  ApplyCheat(game_, phrase);
  game_.timers.Enable("CheatTimer", false);
  Close();
}

CheatListFrm::CheatListFrm(Game& game) : Form("CheatListFrm", 480, 300), game_(game) {
  art = "parchment";
  Add("PhraseLst", Kind::ListBox, {16, 16, 448, 216});
  Add("OkAniBtn", Kind::Button, {344, 246, 120, 38});
  On("OkAniBtn", EventKind::Click, [this](const ui::Event&) { Close(); });
  KeyButtons({"OkAniBtn"}, {"OkAniBtn"});
}

void CheatListFrm::Load() {
  ShowText(game_, (*this)["OkAniBtn"], 3, kClose);
  Control& list = (*this)["PhraseLst"];
  list.items.clear();
  list.value = -1;
  // A file without phrases leaves the list empty.
  if (const CheatFile file = ReadCheatPhrases(game_); file.phrases)
    list.items.assign(file.phrases->begin(), file.phrases->end());
}

void RegisterCheatScreens(Game& game) {
  game.RegisterScreen(ScreenId::Cheat, [](Game& g) { return std::make_unique<CheatFrm>(g); });
  game.RegisterScreen(ScreenId::CheatList, [](Game& g) { return std::make_unique<CheatListFrm>(g); });
}

}  // namespace liege
