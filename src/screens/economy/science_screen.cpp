/*
 * The science screen shows the current science level, the gold and ore a research costs and the
 * people, crops and meat it brings. The price and reward are worked out from nextLevel_, which
 * Activate sets from the state. OK starts a research through StartResearch, the cancel button
 * gives up the one under way, and the third button closes with no change. Refusals are written
 * into the Helper label instead of closing.
 */
#include "screens/economy/science_screen.hpp"


#include "screens/screen_support.hpp"

namespace liege {
namespace {

using ui::EventKind;
using ui::Kind;

// Texts of the science screen.
constexpr int kTitle = 77;           // 3:77
// Captions come from tables 2 and 3, the status and refusals from table 4.
constexpr int kLevelCaption = 78;    // 3:78
constexpr int kPriceCaption = 79;    // 3:79
constexpr int kNoResearch = 16;      // 4:16
constexpr int kUnderWay = 29;        // 4:29
constexpr int kTooLittle = 17;       // 4:17
constexpr int kOkCaption = 37;       // 2:37
constexpr int kCancelCaption = 38;   // 2:38
constexpr int kRewardCaption = 47;   // 2:47
constexpr int kClose = 86;           // 3:86

}  // namespace

ScienceFrm::ScienceFrm(Game& game) : Form("ScienceFrm", 560, 420), game_(game) {
  art = "parchment";
  Add("TitleLbl", Kind::Label, {24, 14, 512, 34});
  Add("LevelCaptionLbl", Kind::Label, {24, 62, 300, 28});
  Add("ScienceLevelLbl", Kind::Label, {336, 62, 100, 28});
  Add("PriceCaptionLbl", Kind::Label, {24, 104, 300, 28});
  Add("GoldLbl", Kind::Label, {24, 136, 150, 30}).art = "icon.gold";
  Add("OreLbl", Kind::Label, {184, 136, 150, 30}).art = "icon.ore";
  Add("RewardCaptionLbl", Kind::Label, {24, 182, 512, 28});
  Add("PeopleLbl", Kind::Label, {24, 214, 150, 30}).art = "icon.people";
  Add("CropsLbl", Kind::Label, {184, 214, 150, 30}).art = "icon.crops";
  Add("MeatLbl", Kind::Label, {344, 214, 150, 30}).art = "icon.meat";
  // Label3 shows whether a research is under way, Helper the outcome of the last button pressed.
  Add("Label3", Kind::Label, {24, 264, 512, 28});
  Add("Helper", Kind::Label, {24, 300, 512, 28});
  Add("OkAniBtn", Kind::Button, {156, 356, 120, 38});
  Add("CancelAniBtn", Kind::Button, {286, 356, 120, 38});
  Add("Noanibtn", Kind::Button, {416, 356, 120, 38});
  On("OkAniBtn", EventKind::Click, [this](const ui::Event&) { Ok(); });
  On("CancelAniBtn", EventKind::Click, [this](const ui::Event&) { GiveUp(); });
  On("Noanibtn", EventKind::Click, [this](const ui::Event&) { Close(); });
  KeyButtons({"OkAniBtn"}, {"Noanibtn"});
}

// Helper is cleared here so the screen starts without a refusal.
void ScienceFrm::Load() {
  ShowText(game_, (*this)["TitleLbl"], 3, kTitle);
  ShowText(game_, (*this)["LevelCaptionLbl"], 3, kLevelCaption);
  ShowText(game_, (*this)["PriceCaptionLbl"], 3, kPriceCaption);
  ShowText(game_, (*this)["RewardCaptionLbl"], 2, kRewardCaption);
  ShowText(game_, (*this)["OkAniBtn"], 2, kOkCaption);
  ShowText(game_, (*this)["CancelAniBtn"], 2, kCancelCaption);
  ShowText(game_, (*this)["Noanibtn"], 3, kClose);
  (*this)["Helper"].ClearText();
}

// The level priced is the level already reached, not the one after it.
void ScienceFrm::Activate() {
  const GameState& s = game_.state;
  nextLevel_ = s.ScienceLevel;
  (*this)["ScienceLevelLbl"].SetNumber(s.ScienceLevel);
  // Price and reward are read once here; ShownPrice is computed again on each button so the cost
  // paid matches this level.
  const ResearchPrice price = ShownPrice();
  (*this)["GoldLbl"].SetNumber(price.gold);
  (*this)["OreLbl"].SetNumber(price.ore);
  const ResearchReward reward = RewardShown(nextLevel_);
  (*this)["PeopleLbl"].SetPlain("+" + std::to_string(reward.people));
  (*this)["CropsLbl"].SetPlain("+" + std::to_string(reward.crops));
  (*this)["MeatLbl"].SetPlain("+" + std::to_string(reward.meat));
  ShowStatus();
}

// The price depends on the level and on whether the player owns the hut site.
ResearchPrice ScienceFrm::ShownPrice() const {
  return PriceOfResearch(nextLevel_, game_.state.SiteOwner[kHut] == kOwnerPlayer);
}

void ScienceFrm::ShowStatus() {
  ShowText(game_, (*this)["Label3"], 4, ResearchRunning(game_.state) ? kUnderWay : kNoResearch);
}

// With a research already running, OK starts nothing and only closes.
void ScienceFrm::Ok() {
  GameState& s = game_.state;
  if (ResearchRunning(s)) {
    Close();
    return;
  }
  // When StartResearch refuses, the screen stays open and tells the player too little is held.
  if (!StartResearch(s, nextLevel_, ShownPrice())) {
    ShowText(game_, (*this)["Helper"], 4, kTooLittle);
    return;
  }
  Close();
}

// When GiveUpResearch refuses, nothing on the screen changes; otherwise the helper and the status
// line both say that no research runs.
void ScienceFrm::GiveUp() {
  GameState& s = game_.state;
  if (!GiveUpResearch(s, ShownPrice())) return;
  ShowText(game_, (*this)["Helper"], 4, kNoResearch);
  ShowStatus();
}

// The science screen is the only one this function registers.
void RegisterScienceScreens(Game& game) {
  game.RegisterScreen(ScreenId::Science, [](Game& g) { return std::make_unique<ScienceFrm>(g); });
}

}  // namespace liege
