/*
 * The tournament screen offers a tournament for a fixed fee and lets the player set a wager on it.
 * Raise and lower go through RaiseWager and LowerWager, which change TournamentBet in the state,
 * and the label is redrawn from it after each. Holding goes through HoldTournament and closes on
 * success. Load and Unload both call WithdrawWager, so the wager is cleared when the form loads
 * and again when it unloads.
 */
#include "screens/economy/tournament_screen.hpp"


#include "screens/screen_support.hpp"

namespace liege {
namespace {

using ui::EventKind;
using ui::Kind;

// Texts of the tournament screen.
constexpr int kTitle = 90;            // 3:90
// The offer text comes from table 1, the refusals from tables 2 and 4, and the yes and no captions
// from table 4.
constexpr int kFeeAndWager = 91;      // 3:91
constexpr int kOffer = 97;            // 1:97
constexpr int kTooLittle = 17;        // 4:17
constexpr int kFeeCaption = 48;       // 2:48
constexpr int kWagerCaption = 49;     // 2:49
constexpr int kWagerAtMost = 50;      // 2:50
constexpr int kYes = 138;             // 4:138
constexpr int kNo = 139;              // 4:139

}  // namespace

TournamentFrm::TournamentFrm(Game& game) : Form("TournamentFrm", 560, 400), game_(game) {
  art = "parchment";
  Add("TitleLbl", Kind::Label, {24, 14, 512, 34});
  Add("Helper", Kind::Label, {24, 58, 512, 84});
  Add("CaptionLbl", Kind::Label, {24, 156, 512, 28});
  Add("FeeCaptionLbl", Kind::Label, {24, 194, 200, 28});
  Add("GoldLbl", Kind::Label, {232, 194, 150, 30}).art = "icon.gold";
  Add("WagerCaptionLbl", Kind::Label, {24, 236, 200, 28});
  Add("DownAniBtn", Kind::Button, {232, 234, 40, 34}).SetPlain("-");
  // The wager label shows TournamentBet as stored in the state, not a copy kept by the form.
  Add("BettLbl", Kind::Label, {280, 236, 100, 30});
  Add("UpAniBtn", Kind::Button, {388, 234, 40, 34}).SetPlain("+");
  Add("OkAniBtn", Kind::Button, {286, 336, 120, 38});
  Add("Noanibtn", Kind::Button, {416, 336, 120, 38});
  On("UpAniBtn", EventKind::Click, [this](const ui::Event&) { Raise(); });
  On("DownAniBtn", EventKind::Click, [this](const ui::Event&) { Lower(); });
  On("OkAniBtn", EventKind::Click, [this](const ui::Event&) { Hold(); });
  On("Noanibtn", EventKind::Click, [this](const ui::Event&) { Close(); });
  KeyButtons({"OkAniBtn"}, {"Noanibtn"});
}

void TournamentFrm::Load() {
  ShowText(game_, (*this)["TitleLbl"], 3, kTitle);
  ShowText(game_, (*this)["CaptionLbl"], 3, kFeeAndWager);
  ShowText(game_, (*this)["FeeCaptionLbl"], 2, kFeeCaption);
  ShowText(game_, (*this)["WagerCaptionLbl"], 2, kWagerCaption);
  ShowText(game_, (*this)["OkAniBtn"], 4, kYes);
  ShowText(game_, (*this)["Noanibtn"], 4, kNo);
  // Each offer starts with no wager, unless a tournament is already paid for.
  WithdrawWager(game_.state);
}

// Activate puts the offer text back, so a refusal shown earlier is replaced.
void TournamentFrm::Activate() {
  ShowText(game_, (*this)["Helper"], 1, kOffer);
  (*this)["GoldLbl"].SetNumber(kTournamentFee);
  ShowWager();
}

void TournamentFrm::ShowWager() { (*this)["BettLbl"].SetNumber(game_.state.TournamentBet); }

// A refusal leaves the wager label as it was; only the helper text changes.
void TournamentFrm::Raise() {
  switch (RaiseWager(game_.state)) {
    case WagerRefusal::ShortOfGold: ShowText(game_, (*this)["Helper"], 4, kTooLittle); return;
    case WagerRefusal::AtMost: ShowText(game_, (*this)["Helper"], 2, kWagerAtMost); return;
    // On success the refusal, if any, is replaced by the offer again before the new wager is
    // drawn.
    case WagerRefusal::None: break;
  }
  ShowText(game_, (*this)["Helper"], 1, kOffer);
  ShowWager();
}

// Lowering has no refusal to report, so the offer text is always restored.
void TournamentFrm::Lower() {
  LowerWager(game_.state);
  ShowText(game_, (*this)["Helper"], 1, kOffer);
  ShowWager();
}

// When HoldTournament refuses, the screen stays open with the too-little text; on success it
// closes.
void TournamentFrm::Hold() {
  if (!HoldTournament(game_.state)) {
    ShowText(game_, (*this)["Helper"], 4, kTooLittle);
    return;
  }
  Close();
}

void TournamentFrm::Unload() {
  WithdrawWager(game_.state);
}

void RegisterTournamentScreens(Game& game) {
  game.RegisterScreen(ScreenId::Tournament, [](Game& g) { return std::make_unique<TournamentFrm>(g); });
}

}  // namespace liege
