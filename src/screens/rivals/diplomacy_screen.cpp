/*
 * Builds the diplomacy form: a counties list and a rivals list sharing one rectangle, a standing
 * panel, a row of act buttons, the chosen act's page with its price and send button, and a trade
 * page that takes the place of the acts panel. Load sets all texts and lists, then restores the
 * remembered act, tab and choice, which persist in the members between showings. Choosing a county
 * or rival always ends in ShowStanding, which shows the standing and lays out the act buttons.
 * Send and War pass their outcome to ShowOutcome, which writes any refusal into Helper, and then
 * re-show the same choice so the standing follows. The trade page writes the goods and shares
 * straight into game_.state.
 */
#include "screens/rivals/diplomacy_screen.hpp"

#include <array>
#include <memory>
#include <string>

#include "economy/upkeep.hpp"
#include "rivals/realm.hpp"
#include "screens/screen_support.hpp"

namespace liege {
namespace {

using ui::EventKind;
using ui::Kind;

// Texts of the screen.
constexpr int kTitle = 124;           // 3:124
constexpr int kCountiesTab = 140;     // 3:140
constexpr int kLordsTab = 141;        // 3:141
constexpr int kSendCaption = 142;     // 3:142
constexpr int kWarCaption = 143;      // 3:143
constexpr int kTradeCaption = 144;    // 3:144
constexpr int kPriceCaption = 79;     // 3:79
constexpr int kCloseCaption = 86;     // 3:86
// Refusal texts of table 4; ShowOutcome writes them into Helper.
constexpr int kShortOfGold = 17;      // 4:17
constexpr int kNotYet = 24;           // 4:24
constexpr int kWarUnderWay = 32;      // 4:32
// Read as kFirstGoodName + 0..2 in Load, so the goods lists run wood, stone, ore, the order
// GoodIndex expects.
constexpr int kFirstGoodName = 145;   // 3:145..3:147, wood, stone and ore
constexpr int kSoldCaption = 27;      // 3:27
constexpr int kBoughtCaption = 28;    // 3:28
constexpr int kEachSeason = 142;      // 4:142
constexpr int kSoldHeading = 152;     // 3:152
constexpr int kBoughtHeading = 153;   // 3:153

// The counties of the list, entry 0 the lord's own: their names in table 2.
constexpr std::array<int, 11> kCountyNames{55, 66, 65, 64, 63, 62, 60, 59, 58, 56, 57};

// An act's button, its page picture and its texts: the name, and the
// description in table 5.
struct ActPage {
  // The act this page stands for; PageOf looks pages up by it.
  DiploAct act;
  // Control name of the act's button, used by ShowStanding and ChooseAct to find it.
  const char* button;
  const char* art;
  // Table and entry of the act's name: table 4 for three acts, table 3 for the gift.
  int nameTable, name;
  int description;
};
// The order here is the left-to-right order of the buttons; ShowStanding packs only the offered
// ones.
constexpr std::array<ActPage, 4> kActs{{
    {DiploAct::Ambassador, "AmbasadorBtn", "diplo1res", 4, 119, 156},
    {DiploAct::Envoy, "EnvoyBtn", "diplo2res", 4, 120, 157},
    {DiploAct::Spy, "SpieBtn", "diplo3res", 4, 121, 158},
    {DiploAct::Gift, "GiftBtn", "diplo4res", 3, 21, 159},
}};

// Any act with no page, such as DiploAct::None, gets the ambassador page, so callers always
// receive a valid page.
const ActPage& PageOf(DiploAct act) {
  for (const ActPage& page : kActs)
    if (page.act == act) return page;
  return kActs[0];
}

// Maps each act to its flag in the standing; None is never offered.
bool Offered(const DiploStanding& standing, DiploAct act) {
  switch (act) {
    case DiploAct::Ambassador: return standing.ambassador;
    case DiploAct::Envoy: return standing.envoy;
    case DiploAct::Spy: return standing.spy;
    case DiploAct::Gift: return standing.gift;
    case DiploAct::None: break;
  }
  return false;
}

// The row of the acts' buttons.
constexpr int kFirstActX = 360, kActStep = 85;

// The panel of the acts, which the trade page replaces; the act buttons and
// the status bar follow the standing shown.
constexpr std::array<const char*, 11> kActsPanel{"StandingFrm", "NameLbl",        "StatusLbl", "Status2Lbl",
                                                 "PageFrm",     "PageImg",        "ActLbl",    "DescriptionLbl",
                                                 "GoldLbl",     "PriceCaptionLbl", "EnvoyAniBtn"};
// Visible exactly when kActsPanel is hidden; TradeFrm covers the area of StandingFrm and PageFrm
// together.
constexpr std::array<const char*, 17> kTradePage{"TradeFrm",   "SellHeadLbl", "SellLst",   "SellImg",   "DownAniBtn",
                                                 "TradeLbl",   "UpAniBtn",    "SoldLbl",   "EarnedLbl", "BuyHeadLbl",
                                                 "BuyLst",     "BuyImg",      "DownAniBtn2", "TradeLbl2", "UpAniBtn2",
                                                 "BoughtLbl",  "PaidLbl"};
// The goods of the trade order, 1 wood, 2 stone, 3 ore, as the lists show them.
constexpr int kOrderGoods = 3;
constexpr std::array<const char*, kOrderGoods> kGoodArt{"woodres", "stoneres", "oreres"};
constexpr std::array<const char*, kOrderGoods> kGoodIcons{"icon.wood", "icon.stone", "icon.ore"};
// Turns the 1-based good of GameState into an array index, e.g. 3 (ore) gives 2; any value outside
// 1..3 gives 0, so a stray stored good never indexes past the arrays.
std::size_t GoodIndex(Byte good) { return good >= 1 && good <= kOrderGoods ? good - 1u : 0u; }

// The tabs' lists and what only one tab offers.
constexpr const char* kCountyList = "CountyLst";
constexpr const char* kRivalsList = "RivalsLst";

}  // namespace

// Only adds controls and wires events; the texts and list items are filled in Load.
DiploFrm::DiploFrm(Game& game) : Form("DiploFrm", 720, 540), game_(game) {
  art = "parchment";
  Add("TitleLbl", Kind::Label, {24, 14, 672, 34});

  // The two tabs over the list they show.
  Add("Label5", Kind::Button, {24, 56, 156, 34});
  // The tabs are buttons: Label5 opens the counties, Label4 the lords.
  Add("Label4", Kind::Button, {188, 56, 156, 34});
  On("Label5", EventKind::Click, [this](const ui::Event&) { ShowCounties(); });
  On("Label4", EventKind::Click, [this](const ui::Event&) { ShowLords(); });
  // Both lists share one rectangle; ShowCounties and ShowLords keep only one of them visible.
  Add(kCountyList, Kind::ListBox, {24, 98, 320, 330});
  Add(kRivalsList, Kind::ListBox, {24, 98, 320, 330});
  // A new choice clears the last refusal.
  On(kCountyList, EventKind::Select, [this](const ui::Event& e) {
    (*this)["Helper"].ClearText();
    // Closing the trade page first brings back the standing panel and the act buttons for the new
    // county.
    if (trading_) ShowTradePage(false);
    ChooseCounty(e.index);
  });
  On(kRivalsList, EventKind::Select, [this](const ui::Event& e) {
    (*this)["Helper"].ClearText();
    ChooseRival(e.index);
  });

  // The county or lord chosen: his name, his standing and the bar of it.
  Add("StandingFrm", Kind::Frame, {360, 56, 336, 110});
  Add("NameLbl", Kind::Label, {374, 70, 308, 30});
  Add("StatusLbl", Kind::Label, {374, 102, 150, 26});
  Add("Status2Lbl", Kind::Label, {532, 102, 150, 26});
  Add("StatusBarImg", Kind::Image, {374, 136, 120, 14}).art = "bar";

  // The acts, then the page of the one chosen and the button that sends it.
  for (std::size_t k = 0; k < kActs.size(); ++k) {
    Add(kActs[k].button, Kind::Button, {kFirstActX + kActStep * static_cast<int>(k), 178, kActStep - 4, 34});
    // The act is captured by value, so each button chooses its own act.
    On(kActs[k].button, EventKind::Click, [this, act = kActs[k].act](const ui::Event&) { ChooseAct(act); });
  }
  Add("PageFrm", Kind::Frame, {360, 222, 336, 206});
  Add("PageImg", Kind::Image, {374, 240, 80, 80}).art = kActs[0].art;
  Add("ActLbl", Kind::Label, {466, 240, 216, 28});
  Add("DescriptionLbl", Kind::Label, {466, 270, 216, 104});
  // The price under the picture, clear of a long description beside it.
  Add("PriceCaptionLbl", Kind::Label, {374, 330, 84, 26});
  Add("GoldLbl", Kind::Label, {374, 360, 84, 32}).art = "icon.gold";
  Add("EnvoyAniBtn", Kind::Button, {538, 380, 144, 36});
  On("EnvoyAniBtn", EventKind::Click, [this](const ui::Event&) { Send(); });

  // The trade page: the good sold and its share, the good bought and its
  // amount, each with what one season of it comes to.
  Add("TradeFrm", Kind::Frame, {360, 56, 336, 372});
  const auto order = [this](int y, const char* heading, const char* list, const char* image, const char* down,
                            const char* share, const char* up, const char* amount, const char* gold) {
    Add(heading, Kind::Label, {374, y - 30, 314, 26});
    Add(list, Kind::ListBox, {374, y, 120, 80});
    Add(image, Kind::Image, {506, y, 44, 44});
    Add(down, Kind::Button, {562, y + 4, 36, 34}).SetPlain("-");
    Add(share, Kind::Label, {602, y + 8, 50, 26});
    Add(up, Kind::Button, {652, y + 4, 36, 34}).SetPlain("+");
    Add(amount, Kind::Label, {506, y + 52, 182, 26});
    Add(gold, Kind::Label, {374, y + 88, 314, 28}).art = "icon.gold";
  };
  // Under the page's title, each half says which way its good goes.
  order(120, "SellHeadLbl", "SellLst", "SellImg", "DownAniBtn", "TradeLbl", "UpAniBtn", "SoldLbl", "EarnedLbl");
  // The buy half at 294 puts its heading at 264, below the sell half's gold line, which ends at
  // 236.
  order(294, "BuyHeadLbl", "BuyLst", "BuyImg", "DownAniBtn2", "TradeLbl2", "UpAniBtn2", "BoughtLbl", "PaidLbl");
  (*this)["SellImg"].art = kGoodArt[0];
  (*this)["BuyImg"].art = kGoodArt[0];
  // Binds a button to one share of GameState through a member pointer; StepTradeShare moves it up
  // or down, and ShowTrade redraws the figures.
  const auto step = [this](const char* button, Byte GameState::*share, bool up) {
    On(button, EventKind::Click, [this, share, up](const ui::Event&) {
      StepTradeShare(game_.state.*share, up);
      ShowTrade();
    });
  };
  step("UpAniBtn", &GameState::SellShare, true);
  step("DownAniBtn", &GameState::SellShare, false);
  step("UpAniBtn2", &GameState::BuyShare, true);
  step("DownAniBtn2", &GameState::BuyShare, false);
  On("SellLst", EventKind::Select, [this](const ui::Event& e) {
    // A valid entry i stores good i + 1, e.g. entry 2 stores 3 (ore); any other index leaves the
    // good unchanged but still redraws.
    if (e.index >= 0 && e.index < kOrderGoods) game_.state.SellGood = static_cast<Byte>(e.index + 1);
    ShowTrade();
  });
  On("BuyLst", EventKind::Select, [this](const ui::Event& e) {
    if (e.index >= 0 && e.index < kOrderGoods) game_.state.BuyGood = static_cast<Byte>(e.index + 1);
    ShowTrade();
  });
  On("TradeBtn", EventKind::Click, [this](const ui::Event&) { ShowTradePage(!trading_); });

  Add("Helper", Kind::Label, {24, 440, 672, 26});
  Add("WarBtn", Kind::Button, {24, 482, 156, 40});
  // WarBtn and TradeBtn share one rectangle; ShowStanding shows each according to the standing's
  // war and trade flags.
  Add("TradeBtn", Kind::Button, {24, 482, 156, 40});
  Add("OkAniBtn", Kind::Button, {568, 482, 128, 40});
  On("WarBtn", EventKind::Click, [this](const ui::Event&) { War(); });
  On("OkAniBtn", EventKind::Click, [this](const ui::Event&) { Close(); });
  KeyButtons({"OkAniBtn"}, {"OkAniBtn"});
}

// Runs on each showing; the lists are rebuilt each time, so the rivals follow the current level.
void DiploFrm::Load() {
  ShowText(game_, (*this)["TitleLbl"], 3, kTitle);
  ShowText(game_, (*this)["Label5"], 3, kCountiesTab);
  ShowText(game_, (*this)["Label4"], 3, kLordsTab);
  for (const ActPage& page : kActs) ShowText(game_, (*this)[page.button], page.nameTable, page.name);
  ShowText(game_, (*this)["PriceCaptionLbl"], 3, kPriceCaption);
  ShowText(game_, (*this)["EnvoyAniBtn"], 3, kSendCaption);
  ShowText(game_, (*this)["WarBtn"], 3, kWarCaption);
  ShowText(game_, (*this)["TradeBtn"], 3, kTradeCaption);
  // The trade frame takes the same caption as TradeBtn as its title.
  ShowText(game_, (*this)["TradeFrm"], 3, kTradeCaption);
  ShowText(game_, (*this)["SellHeadLbl"], 3, kSoldHeading);
  ShowText(game_, (*this)["BuyHeadLbl"], 3, kBoughtHeading);
  ShowText(game_, (*this)["OkAniBtn"], 3, kCloseCaption);

  Control& counties = (*this)[kCountyList];
  counties.items.clear();
  for (const int name : kCountyNames) counties.items.push_back(TextOf(game_, 2, name));
  // The rivals of this level, by the names the realm knows them by.
  Control& rivals = (*this)[kRivalsList];
  // The rivals list always holds two entries, which ChooseRival relies on when it indexes with 0
  // or 1.
  rivals.items = {TextOf(game_, 5, RivalNameEntry(game_.state.Level, 1)),
                  TextOf(game_, 5, RivalNameEntry(game_.state.Level, 2))};

  for (const char* list : {"SellLst", "BuyLst"}) {
    Control& goods = (*this)[list];
    goods.items.clear();
    for (int good = 0; good < kOrderGoods; ++good) goods.items.push_back(TextOf(game_, 3, kFirstGoodName + good));
  }

  // Sets the page for the remembered act, then hides the trade page; that call re-shows the last
  // choice, and the tab call below shows it again on the right tab.
  ChooseAct(act_);
  ShowTradePage(false);
  if (tab_ == Tab::Lords) ShowLords();
  else ShowCounties();
  (*this)["Helper"].ClearText();
}

// Closes the trade page before switching tabs, so the acts panel is back, then shows the
// remembered rival.
void DiploFrm::ShowLords() {
  tab_ = Tab::Lords;
  if (trading_) ShowTradePage(false);
  (*this)["Label4"].highlighted = true;
  (*this)["Label5"].highlighted = false;
  (*this)[kRivalsList].visible = true;
  (*this)[kCountyList].visible = false;
  ChooseRival(rival_);
}

void DiploFrm::ShowCounties() {
  tab_ = Tab::Counties;
  if (trading_) ShowTradePage(false);
  (*this)["Label5"].highlighted = true;
  (*this)["Label4"].highlighted = false;
  (*this)[kCountyList].visible = true;
  (*this)[kRivalsList].visible = false;
  ChooseCounty(county_);
}

void DiploFrm::ChooseRival(int index) {
  // Any index but 1 falls back to the first rival, so an index of -1 still shows a valid entry.
  rival_ = index == 1 ? 1 : 0;
  (*this)[kRivalsList].value = rival_;
  (*this)["NameLbl"].SetText((*this)[kRivalsList].items[static_cast<std::size_t>(rival_)]);
  (*this)["NameLbl"].art = rival_ == 1 ? "flag.rival2" : "flag.rival1";
  // RivalStanding takes the rival's number, 1 or 2, one more than rival_.
  ShowStanding(RivalStanding(game_.state, rival_ + 1));
}

void DiploFrm::ChooseCounty(int entry) {
  // Entries outside 0..10 fall back to kOwnCounty, so the name lookup below stays inside
  // kCountyNames.
  county_ = entry >= 0 && entry < static_cast<int>(kCountyNames.size()) ? entry : kOwnCounty;
  (*this)[kCountyList].value = county_;
  ShowText(game_, (*this)["NameLbl"], 2, kCountyNames[static_cast<std::size_t>(county_)]);
  (*this)["NameLbl"].art = county_ == kOwnCounty ? "flag.player" : "";
  ShowStanding(CountyStanding(game_.state, county_));
}

void DiploFrm::ShowStanding(const DiploStanding& standing) {
  ShowText(game_, (*this)["StatusLbl"], 4, standing.status);
  Control& detail = (*this)["Status2Lbl"];
  if (standing.detail) ShowText(game_, detail, 4, standing.detail);
  else detail.ClearText();
  Control& bar = (*this)["StatusBarImg"];
  // The bar's width is the standing's bar figure; a figure of 0 also hides it.
  bar.rect.w = standing.bar;
  bar.visible = standing.bar > 0 && !trading_;
  // The acts offered stand side by side from the left, without gaps.
  int x = kFirstActX;
  // Hidden buttons do not advance x. E.g. with only envoy and gift offered, the envoy sits at 360
  // and the gift at 445.
  for (const ActPage& page : kActs) {
    Control& button = (*this)[page.button];
    button.visible = Offered(standing, page.act) && !trading_;
    button.rect.x = x;
    if (button.visible) x += kActStep;
  }
  (*this)["WarBtn"].visible = standing.war;
  (*this)["TradeBtn"].visible = standing.trade;
}

// Highlights only the chosen act's button; for None no button is lit, while the page shows the
// ambassador's through PageOf.
void DiploFrm::ChooseAct(DiploAct act) {
  act_ = act;
  const ActPage& page = PageOf(act);
  for (const ActPage& other : kActs) (*this)[other.button].highlighted = other.act == act;
  (*this)["PageImg"].art = page.art;
  ShowText(game_, (*this)["ActLbl"], page.nameTable, page.name);
  ShowText(game_, (*this)["DescriptionLbl"], 5, page.description);
  (*this)["GoldLbl"].SetNumber(DiploPrice(act));
  (*this)["Helper"].ClearText();
}

void DiploFrm::Send() {
  GameState& s = game_.state;
  // Lords are addressed by number, 1 or 2; counties by their list entry.
  const DiploOutcome outcome =
      tab_ == Tab::Lords ? SendToLord(s, rival_ + 1, act_) : SendToCounty(s, county_, act_);
  ShowOutcome(outcome);
  // The standing and the acts offered follow what was sent.
  if (tab_ == Tab::Lords) ChooseRival(rival_);
  else ChooseCounty(county_);
}

// Declares war on the chosen rival, then ShowLords switches to the lords' tab and refreshes that
// rival's standing.
void DiploFrm::War() {
  ShowOutcome(DeclareWar(game_, rival_ + 1));
  ShowLords();
}

// Only the three refusals write to Helper; Done and Nothing leave it empty.
void DiploFrm::ShowOutcome(DiploOutcome outcome) {
  Control& helper = (*this)["Helper"];
  switch (outcome) {
    case DiploOutcome::ShortOfGold: ShowText(game_, helper, 4, kShortOfGold); break;
    case DiploOutcome::NotYet: ShowText(game_, helper, 4, kNotYet); break;
    case DiploOutcome::WarUnderWay: ShowText(game_, helper, 4, kWarUnderWay); break;
    case DiploOutcome::Done:
    case DiploOutcome::Nothing: helper.ClearText(); break;
  }
}

// The trade page opens with wood chosen on both lists.
void DiploFrm::ShowTradePage(bool shown) {
  // Set first, because ShowStanding, reached below through ChooseRival or ChooseCounty, reads
  // trading_ to hide the bar and the act buttons.
  trading_ = shown;
  (*this)["TradeBtn"].highlighted = shown;
  for (const char* control : kActsPanel) (*this)[control].visible = !shown;
  for (const char* control : kTradePage) (*this)[control].visible = shown;
  if (shown) {
    // Each opening resets both goods to wood, replacing the goods stored in the state.
    game_.state.SellGood = game_.state.BuyGood = 1;
    ShowTrade();
  }
  if (tab_ == Tab::Lords) ChooseRival(rival_);
  else ChooseCounty(county_);
}

void DiploFrm::ShowTrade() {
  const GameState& s = game_.state;
  // The season's figures come from the state as it stands after the last change.
  const TradeSeason season = TradeSeasonOf(s);
  // Syncs one list's selection, its picture and its share text, e.g. a share of 25 shows "25 %".
  const auto order = [this](const char* list, const char* image, const char* share, Byte good, Byte percent) {
    (*this)[list].value = static_cast<int>(GoodIndex(good));
    (*this)[image].art = kGoodArt[GoodIndex(good)];
    (*this)[share].SetPlain(std::to_string(percent) + " %");
  };
  order("SellLst", "SellImg", "TradeLbl", s.SellGood, s.SellShare);
  order("BuyLst", "BuyImg", "TradeLbl2", s.BuyGood, s.BuyShare);
  // A figure followed by its words.
  const auto figure = [this](const char* label, const std::string& number, int table, int entry) {
    Control& c = (*this)[label];
    c.SetPlain(number);
    const auto codes = game_.session.Texts.Codes(table, entry);
    c.text.append(codes.begin(), codes.end());
  };
  figure("SoldLbl", std::to_string(season.sold) + " ", 3, kSoldCaption);
  figure("BoughtLbl", std::to_string(season.bought) + " ", 3, kBoughtCaption);
  // E.g. earned 40 reads "40 + " followed by entry 4:142.
  figure("EarnedLbl", std::to_string(season.earned) + " + ", 4, kEachSeason);
  figure("PaidLbl", std::to_string(season.paid) + " + ", 4, kEachSeason);
  (*this)["SoldLbl"].art = kGoodIcons[GoodIndex(s.SellGood)];
  (*this)["BoughtLbl"].art = kGoodIcons[GoodIndex(s.BuyGood)];
}

// The registered factory builds a new DiploFrm bound to the given game.
void RegisterDiplomacyScreen(Game& game) {
  game.RegisterScreen(ScreenId::Diplo, [](Game& g) { return std::make_unique<DiploFrm>(g); });
}

}  // namespace liege
