#include "screens/rivals/trading_post_screen.hpp"

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "core/msg_modes.hpp"
#include "screens/screen_support.hpp"

namespace liege {
namespace {

using ui::EventKind;
using ui::Kind;

// Texts of the screen.
constexpr int kTitle = 30;          // 3:30
constexpr int kQuestion = 31;       // 3:31
constexpr int kFirstChoice = 32;    // 3:32..3:34, buy, sell and donate
constexpr int kTaxCaption = 35;     // 3:35
constexpr int kShortOfGold = 100;   // 3:100
constexpr int kShortOfGoods = 101;  // 3:101
constexpr int kOkCaption = 37;      // 2:37
constexpr int kCancelCaption = 38;  // 2:38
constexpr int kInStore = 42;        // 2:42
constexpr int kFirstValueCaption = 148;  // 3:148..3:150, over the value of a purchase, a sale and a gift
constexpr int kGiftRaises = 151;    // 3:151
constexpr int kNoMarket = 155;      // 3:155

// The amounts move one step per tick while a button is held.
constexpr int kRepeatMs = 90;

// A good's row: its amount label, its two buttons, its picture and the
// county's store of it.
struct GoodRow {
  const char* amount;
  const char* up;
  const char* down;
  const char* art;
  const char* store;
};
constexpr std::array<GoodRow, kTradeGoods> kRows{{
    {"CropsLbl", "CropsUpAniBtn", "CropsDownAniBtn", "icon.crops", "CropsStoreLbl"},
    {"MeatLbl", "MeatUpAniBtn", "MeatDownAniBtn", "icon.meat", "MeatStoreLbl"},
    {"WoodLbl", "WoodUpAniBtn", "WoodDownAniBtn", "icon.wood", "WoodStoreLbl"},
    {"StoneLbl", "StoneUpAniBtn", "StoneDownAniBtn", "icon.stone", "StoneStoreLbl"},
    {"OreLbl", "OreUpAniBtn", "OreDownAniBtn", "icon.ore", "OreStoreLbl"},
}};
const GoodRow& RowOf(int good) { return kRows.at(static_cast<std::size_t>(good - 1)); }

// The three choices: the button, its caption and what it chooses.
struct Choice {
  const char* button;
  const char* caption;
  const char* art;
  TradeMode mode;
};
constexpr std::array<Choice, 3> kChoices{{
    {"Label3", "TELU_Label1", "icon.gold", TradeMode::Buy},
    {"Label4", "TELU_Label2", "icon.tax", TradeMode::Sell},
    {"Label5", "TELU_Label3", "icon.happiness", TradeMode::Donate},
}};

// The deal's own labels, shown with the goods.
constexpr std::array<const char*, 5> kDealLabels{"ModeLbl", "StoreCaptionLbl", "ValueCaptionLbl", "GoldLbl", "OkAniBtn"};
// A trade pays the tax; a gift pays none, and says instead what it does.
constexpr std::array<const char*, 2> kTaxLabels{"Label1", "TradeTaxLbl"};

}  // namespace

GarryFrm::GarryFrm(Game& game) : Form("GarryFrm", 600, 480), game_(game) {
  art = "parchment";
  Add("FrmTitleLbl", Kind::Label, {24, 14, 552, 34});

  // The question and the three choices, one under the other.
  Add("Label6", Kind::Label, {60, 76, 480, 30});
  for (std::size_t k = 0; k < kChoices.size(); ++k) {
    const Choice& choice = kChoices[k];
    const int y = 126 + 62 * static_cast<int>(k);
    Add(choice.button, Kind::Button, {80, y, 52, 48}).art = choice.art;
    Add(choice.caption, Kind::Label, {148, y + 10, 360, 30});
    const TradeMode mode = choice.mode;
    // The caption chooses as its picture does.
    for (const char* control : {choice.button, choice.caption})
      On(control, EventKind::Click, [this, mode](const ui::Event&) { Choose(mode); });
  }

  // The deal chosen, above its goods.
  Add("ModeLbl", Kind::Label, {40, 60, 520, 30});
  Add("StoreCaptionLbl", Kind::Label, {324, 98, 110, 26});

  // The goods, one row each: down, the amount, up, and what the county holds.
  for (int good = kTradeCrops; good <= kTradeOre; ++good) {
    const GoodRow& row = RowOf(good);
    const int y = 128 + 50 * (good - 1);
    Add(row.down, Kind::Button, {40, y, 44, 40}).SetPlain("-");
    Add(row.amount, Kind::Label, {94, y + 4, 124, 32}).art = row.art;
    Add(row.up, Kind::Button, {226, y, 44, 40}).SetPlain("+");
    Add(row.store, Kind::Label, {324, y + 4, 110, 32});
    On(row.up, EventKind::Press, [this, good](const ui::Event&) { Hold(good, kTradeUpTimer); });
    On(row.up, EventKind::Release, [this](const ui::Event&) { Let(kTradeUpTimer); });
    On(row.down, EventKind::Press, [this, good](const ui::Event&) { Hold(good, kTradeDownTimer); });
    On(row.down, EventKind::Release, [this](const ui::Event&) { Let(kTradeDownTimer); });
  }

  // Without a market only the rows of crops and meat stand; this says why.
  Add("MarketLbl", Kind::Label, {40, 240, 394, 56});

  // What the deal is worth, and the tax on it (or, for a gift, what it does).
  Add("ValueCaptionLbl", Kind::Label, {448, 98, 136, 26});
  Add("GoldLbl", Kind::Label, {448, 132, 128, 32}).art = "icon.gold";
  Add("Label1", Kind::Label, {448, 182, 128, 26});
  Add("TradeTaxLbl", Kind::Label, {448, 210, 128, 30}).art = "icon.tax";
  Add("GiftLbl", Kind::Label, {448, 182, 136, 100});

  Add("Helper", Kind::Label, {40, 384, 536, 24});
  Add("OkAniBtn", Kind::Button, {324, 420, 120, 40});
  Add("Noanibtn", Kind::Button, {456, 420, 120, 40});
  On("OkAniBtn", EventKind::Click, [this](const ui::Event&) { Confirm(); });
  On("Noanibtn", EventKind::Click, [this](const ui::Event&) { Cancel(); });
  KeyButtons({"OkAniBtn"}, {"Noanibtn"});

  // The screen is made once a game; its timers stay on the timer screen.
  game_.timers.Keep(kTradeUpTimer, kRepeatMs, [this] { UpTick(); });
  game_.timers.Keep(kTradeDownTimer, kRepeatMs, [this] { DownTick(); });
}

void GarryFrm::Load() {
  ShowText(game_, (*this)["FrmTitleLbl"], 3, kTitle);
  ShowText(game_, (*this)["Label6"], 3, kQuestion);
  for (std::size_t k = 0; k < kChoices.size(); ++k)
    ShowText(game_, (*this)[kChoices[k].caption], 3, kFirstChoice + static_cast<int>(k));
  ShowText(game_, (*this)["Label1"], 3, kTaxCaption);
  ShowText(game_, (*this)["StoreCaptionLbl"], 2, kInStore);
  ShowText(game_, (*this)["GiftLbl"], 3, kGiftRaises);
  ShowText(game_, (*this)["MarketLbl"], 3, kNoMarket);
  ShowText(game_, (*this)["OkAniBtn"], 2, kOkCaption);
  ShowText(game_, (*this)["Noanibtn"], 2, kCancelCaption);
  (*this)["Helper"].ClearText();
  deal_ = StartDeal(TradeMode::Closed);
  game_.state.TradePostGood = kNoGood;
  ShowDeal();
  // The people's request for gifts goes straight to the donation.
  if (game_.session.MsgMode == kMsgPeopleAskForGifts) {
    Choose(TradeMode::Donate);
    deal_.requested = true;
  }
  else ShowChoices(true);
}

void GarryFrm::Unload() {
  game_.timers.Enable(kTradeUpTimer, false);
  game_.timers.Enable(kTradeDownTimer, false);
  game_.state.TradePostGood = kNoGood;
  deal_ = StartDeal(TradeMode::Closed);
}

// Either the three choices or the trading controls stand on the screen.
void GarryFrm::ShowChoices(bool shown) {
  (*this)["Label6"].visible = shown;
  for (const Choice& choice : kChoices) {
    (*this)[choice.button].visible = shown;
    (*this)[choice.caption].visible = shown;
  }
  for (int good = kTradeCrops; good <= kTradeOre; ++good) {
    const bool row = !shown && Tradable(game_.state, good);
    const GoodRow& r = RowOf(good);
    for (const char* control : {r.amount, r.up, r.down, r.store}) (*this)[control].visible = row;
  }
  for (const char* control : kDealLabels) (*this)[control].visible = !shown;
  const bool gift = deal_.mode == TradeMode::Donate;
  for (const char* control : kTaxLabels) (*this)[control].visible = !shown && !gift;
  (*this)["GiftLbl"].visible = !shown && gift;
  (*this)["MarketLbl"].visible = !shown && !game_.state.HasMarket;
}

void GarryFrm::Choose(TradeMode mode) {
  deal_ = StartDeal(mode);
  ShowText(game_, (*this)["ModeLbl"], 3, kFirstChoice + static_cast<int>(mode) - 1);
  ShowText(game_, (*this)["ValueCaptionLbl"], 3, kFirstValueCaption + static_cast<int>(mode) - 1);
  ShowChoices(false);
  ShowDeal();
}

void GarryFrm::Hold(int good, const char* timer) {
  game_.state.TradePostGood = static_cast<Byte>(good);
  game_.timers.Enable(timer, true);
}

void GarryFrm::Let(const char* timer) {
  game_.timers.Enable(timer, false);
  game_.state.TradePostGood = kNoGood;
}

void GarryFrm::UpTick() {
  switch (StepUp(game_.state, deal_, game_.state.TradePostGood)) {
    case TradeRefusal::ShortOfGold: ShowText(game_, (*this)["Helper"], 3, kShortOfGold); break;
    case TradeRefusal::ShortOfGoods: ShowText(game_, (*this)["Helper"], 3, kShortOfGoods); break;
    case TradeRefusal::None:
    case TradeRefusal::NotTradable: (*this)["Helper"].ClearText(); break;
  }
  ShowDeal();
}

void GarryFrm::DownTick() {
  StepDown(game_.state, deal_, game_.state.TradePostGood);
  (*this)["Helper"].ClearText();
  ShowDeal();
}

void GarryFrm::ShowDeal() {
  for (int good = kTradeCrops; good <= kTradeOre; ++good) {
    (*this)[RowOf(good).amount].SetNumber(deal_.Amount(good));
    (*this)[RowOf(good).store].SetNumber(TradeStore(game_.state, good));
  }
  (*this)["GoldLbl"].SetNumber(deal_.value);
  (*this)["TradeTaxLbl"].SetNumber(deal_.tax);
}

void GarryFrm::Confirm() {
  ConfirmDeal(game_.state, deal_);
  deal_ = StartDeal(TradeMode::Closed);
  Close();
}

void GarryFrm::Cancel() {
  CancelDeal(game_.state, deal_);
  deal_ = StartDeal(TradeMode::Closed);
  Close();
}

void RegisterTradingPostScreen(Game& game) {
  game.RegisterScreen(ScreenId::TradingPost, [](Game& g) { return std::make_unique<GarryFrm>(g); });
}

}  // namespace liege
