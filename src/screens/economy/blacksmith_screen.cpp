/*
 * Runs the smithy's two screens from one table of items numbered from 1, each row naming an item's
 * button, store label, picture, name text and the soldiers who carry it. On the blacksmith, Load
 * clears the choice and the texts; Activate fills the stores, wood and ore and, while an order
 * stands, chooses its item again before ShowOrder. Clicking an item fills in the batch's cost,
 * yield and carriers, and Ok hands the choice to PlaceOrder. While an order stands every item
 * button is disabled, so only Cancel frees the smithy. The armoury only lists each item's store.
 */
#include "screens/economy/blacksmith_screen.hpp"

#include <string>

#include "screens/screen_support.hpp"

namespace liege {
namespace {

using ui::EventKind;
using ui::Kind;

// Texts of the two screens.
constexpr int kBlacksmithTitle = 11;  // 4:11
constexpr int kArmouryTitle = 4;      // 3:4
constexpr int kMadeEachSeason = 140;  // 4:140
constexpr int kChooseFirst = 22;      // 4:22
constexpr int kTooLittle = 17;        // 4:17
constexpr int kOkCaption = 37;        // 2:37
constexpr int kCancelCaption = 38;    // 2:38
constexpr int kNowMaking = 39;        // 2:39
constexpr int kUsedBy = 40;           // 2:40
constexpr int kBatchTakes = 41;       // 2:41
constexpr int kInStore = 42;          // 2:42
constexpr int kClose = 86;            // 3:86

// As many lines as SmithItem::users holds, so an item's carriers always fit.
constexpr int kSoldierLines = 5;
constexpr const char* kSoldierLabels[kSoldierLines] = {"SoldierListLbl", "SoldierListLbl1", "SoldierListLbl2",
                                                       "SoldierListLbl3", "SoldierListLbl4"};

// The tutorial's steps on this screen.
constexpr Integer kTutorialOpenStep = 41;
constexpr Integer kTutorialOrderStep = 42;

// Zero means no item; any value outside 1..kSmithItems is treated as none as well.
bool IsItem(int item) { return item >= 1 && item <= kSmithItems; }

// The armoury's label of the item's name beside its store: "BowNameLbl".
std::string NameLabel(const SmithItem& item) {
  const std::string store = item.store;
  // Drops the last three characters, the store's Lbl: BowLbl gives BowNameLbl.
  return store.substr(0, store.size() - 3) + "NameLbl";
}


// Row k is item k+1. The users lists are padded with zeros, so Sword shows three carriers (4:63,
// 4:66 and 4:70) and Plate shows five.
const std::array<SmithItem, kSmithItems> kItems{{
    {"BowBtn", "BowLbl", "smith.bow", 49, {61}},
    {"ClubBtn", "ClubLbl", "smith.club", 50, {62}},
    {"SwordBtn", "SwordLbl", "smith.sword", 51, {63, 66, 70}},
    {"HelebardBtn", "HelebardLbl", "smith.helebard", 52, {64}},
    {"TwoHandBtn", "TwoHandLbl", "smith.twohand", 53, {65, 69}},
    {"MaceBtn", "MaceLbl", "smith.mace", 54, {67}},
    {"PikeBtn", "PikeLbl", "smith.pike", 55, {68}},
    {"CrossBtn", "CrossLbl", "smith.cross", 56, {60}},
    {"ChainMailBtn", "ChainMailLbl", "smith.chainmail", 57, {64, 65, 66}},
    {"PlateBtn", "PlateLbl", "smith.plate", 58, {63, 67, 68, 69, 70}},
    {"ShieldBtn", "ShieldLbl", "smith.shield", 59, {63, 67, 68}},
}};

}  // namespace

// at() throws std::out_of_range for item 0 or an item past the table, so callers test IsItem first
// wherever the item can be none.
const SmithItem& SmithItemInfo(int item) { return kItems.at(static_cast<std::size_t>(item - 1)); }

// ---------------------------------------------------------------------------
// The blacksmith.

BlacksmithFrm::BlacksmithFrm(Game& game) : Form("BlacksmithFrm", 760, 560), game_(game) {
  art = "parchment";
  Add("TitleLbl", Kind::Label, {24, 14, 400, 34});
  Add("WoodLbl", Kind::Label, {480, 14, 120, 32}).art = "icon.wood";
  Add("OreLbl", Kind::Label, {612, 14, 120, 32}).art = "icon.ore";

  // The items, each with what the armoury holds of it.
  Add("StoreCaptionLbl", Kind::Label, {200, 62, 90, 26});
  for (int item = 1; item <= kSmithItems; ++item) {
    const SmithItem& info = SmithItemInfo(item);
    // Rows lie 34 pixels apart: item 1 at 94, item 11 at 434.
    const int y = 94 + 34 * (item - 1);
    Add(info.button, Kind::Button, {24, y, 168, 30});
    Add(info.store, Kind::Label, {200, y + 2, 90, 26});
    On(info.button, EventKind::Click, [this, item](const ui::Event&) { ChooseItem(item); });
  }

  // What the chosen item is, costs and makes, and who carries it.
  Add("WeaponLbl", Kind::Label, {312, 62, 420, 30});
  Add("WeaponAnim", Kind::Image, {312, 100, 150, 150});
  Add("CostCaptionLbl", Kind::Label, {480, 100, 252, 26});
  Add("WoodCostLbl", Kind::Label, {480, 130, 120, 30}).art = "icon.wood";
  Add("OreCostLbl", Kind::Label, {612, 130, 120, 30}).art = "icon.ore";
  Add("SeasonLbl", Kind::Label, {480, 178, 180, 26});
  // Holds the number of items one batch makes.
  Add("TELU_Label1", Kind::Label, {664, 178, 68, 26});
  Add("UsersCaptionLbl", Kind::Label, {312, 264, 420, 26});
  for (int k = 0; k < kSoldierLines; ++k) Add(kSoldierLabels[k], Kind::Label, {312, 294 + 26 * k, 420, 24});

  // The standing order.
  Add("OrderCaptionLbl", Kind::Label, {312, 436, 150, 26});
  // Label4 and Label6 show the standing order's item and its batch yield.
  Add("Label4", Kind::Label, {466, 436, 190, 26});
  Add("Label6", Kind::Label, {660, 436, 72, 26});

  Add("Helper", Kind::Label, {24, 474, 708, 24});
  Add("ArmouryBtn", Kind::Button, {24, 508, 150, 38});
  Add("OkAniBtn", Kind::Button, {352, 508, 120, 38});
  Add("CancelAniBtn", Kind::Button, {482, 508, 120, 38});
  Add("Noanibtn", Kind::Button, {612, 508, 120, 38});
  On("OkAniBtn", EventKind::Click, [this](const ui::Event&) { Ok(); });
  On("CancelAniBtn", EventKind::Click, [this](const ui::Event&) { CancelOrder(); });
  On("Noanibtn", EventKind::Click, [this](const ui::Event&) { Close(); });
  KeyButtons({"OkAniBtn"}, {"Noanibtn"});
  // The armoury opens over the blacksmith; its store labels share names with these but live on
  // their own form.
  On("ArmouryBtn", EventKind::Click, [this](const ui::Event&) { game_.ShowModal(ScreenId::Armoury); });
}

void BlacksmithFrm::Load() {
  ShowText(game_, (*this)["TitleLbl"], 4, kBlacksmithTitle);
  ShowText(game_, (*this)["StoreCaptionLbl"], 2, kInStore);
  ShowText(game_, (*this)["CostCaptionLbl"], 2, kBatchTakes);
  ShowText(game_, (*this)["UsersCaptionLbl"], 2, kUsedBy);
  ShowText(game_, (*this)["OrderCaptionLbl"], 2, kNowMaking);
  ShowText(game_, (*this)["OkAniBtn"], 2, kOkCaption);
  ShowText(game_, (*this)["CancelAniBtn"], 2, kCancelCaption);
  ShowText(game_, (*this)["Noanibtn"], 3, kClose);
  ShowText(game_, (*this)["ArmouryBtn"], 3, kArmouryTitle);
  for (int item = 1; item <= kSmithItems; ++item)
    ShowText(game_, (*this)[SmithItemInfo(item).button], 4, SmithItemInfo(item).name);
  // Every visit starts with nothing chosen; a standing order is shown again below.
  selected_ = 0;
  // With selected_ at 0 and the details cleared, Ok asks for a choice until an item is clicked or
  // Activate picks the standing order's item.
  ResetScrollBox();
  (*this)["Helper"].ClearText();
  // Opening the screen advances the tutorial at step 41.
  AdvanceTutorialAt(game_.state, kTutorialOpenStep);
}

void BlacksmithFrm::Activate() {
  const GameState& s = game_.state;
  for (int item = 1; item <= kSmithItems; ++item) (*this)[SmithItemInfo(item).store].SetNumber(ItemStore(s, item));
  (*this)["WoodLbl"].SetNumber(s.Wood);
  (*this)["OreLbl"].SetNumber(s.Ore);
  // Choosing the standing order's item again shows its details and makes it selected_, so Ok then
  // orders the same item again.
  if (IsItem(s.ProducingItem)) ChooseItem(s.ProducingItem);
  ShowOrder();
}

void BlacksmithFrm::ResetScrollBox() {
  // Clears only the chosen item's details; the store numbers, Helper and the order's labels stay.
  for (const char* label : {"WeaponLbl", "WoodCostLbl", "OreCostLbl", "SeasonLbl", "TELU_Label1"})
    (*this)[label].ClearText();
  for (const char* label : kSoldierLabels) (*this)[label].ClearText();
  (*this)["WeaponAnim"].art.clear();
}

void BlacksmithFrm::ChooseItem(int item) {
  if (!IsItem(item)) return;
  const SmithItem& info = SmithItemInfo(item);
  const Batch batch = BatchOf(game_.session, item);
  // Clearing first leaves no carrier lines from an earlier item with a longer list.
  ResetScrollBox();
  selected_ = item;
  (*this)["WoodCostLbl"].SetNumber(batch.wood);
  (*this)["OreCostLbl"].SetNumber(batch.ore);
  ShowText(game_, (*this)["SeasonLbl"], 4, kMadeEachSeason);
  (*this)["TELU_Label1"].SetNumber(batch.items);
  ShowText(game_, (*this)["WeaponLbl"], 4, info.name);
  // Stops at the first zero or after five lines.
  for (int k = 0; k < kSoldierLines && info.users[static_cast<std::size_t>(k)] != 0; ++k)
    ShowText(game_, (*this)[kSoldierLabels[k]], 4, info.users[static_cast<std::size_t>(k)]);
  // The smith at work when the screens are animated, else the finished item.
  (*this)["WeaponAnim"].art = std::string(info.art) + (game_.session.Options.AnimatedS ? ".anim" : "");
  // Only choosing item 1, the bow, advances the tutorial's order step.
  if (item == 1) AdvanceTutorialAt(game_.state, kTutorialOrderStep);
}

// The order's labels, and the item buttons, which stay put while an order stands.
void BlacksmithFrm::ShowOrder() {
  const Byte producing = game_.state.ProducingItem;
  Control& name = (*this)["Label4"];
  Control& batch = (*this)["Label6"];
  if (IsItem(producing)) {
    ShowText(game_, name, 4, SmithItemInfo(producing).name);
    batch.SetNumber(BatchOf(game_.session, producing).items);
  } else {
    name.ClearText();
    batch.ClearText();
  }
  // A valid ProducingItem disables all item buttons; a value out of range enables them.
  for (int item = 1; item <= kSmithItems; ++item) (*this)[SmithItemInfo(item).button].enabled = !IsItem(producing);
}

void BlacksmithFrm::Ok() {
  GameState& s = game_.state;
  if (!IsItem(selected_)) {
    ShowText(game_, (*this)["Helper"], 4, kChooseFirst);
    return;
  }
  // The tutorial step moves on even when the order then fails.
  AdvanceTutorialAt(s, kTutorialOrderStep);
  // When PlaceOrder returns false, the kTooLittle text shows instead.
  if (PlaceOrder(s, game_.session, selected_)) (*this)["Helper"].ClearText();
  else ShowText(game_, (*this)["Helper"], 4, kTooLittle);
  // The buttons and the order's labels follow the state whether the order took or not.
  ShowOrder();
}

void BlacksmithFrm::CancelOrder() {
  selected_ = 0;
  // Qualified, since the member of the same name would otherwise call itself.
  liege::CancelOrder(game_.state);
  ResetScrollBox();
  (*this)["Helper"].ClearText();
  ShowOrder();
}

// ---------------------------------------------------------------------------
// The armoury.

ArmouryFrm::ArmouryFrm(Game& game) : Form("ArmouryFrm", 420, 520), game_(game) {
  art = "parchment";
  Add("TitleLbl", Kind::Label, {24, 14, 372, 34});
  for (int item = 1; item <= kSmithItems; ++item) {
    const SmithItem& info = SmithItemInfo(item);
    // Rows lie 34 pixels apart from 60, so item 11 sits at 400, above the Ok button at 460.
    const int y = 60 + 34 * (item - 1);
    Add(NameLabel(info), Kind::Label, {40, y, 220, 28});
    Add(info.store, Kind::Label, {276, y, 100, 28});
  }
  Add("OkAniBtn", Kind::Button, {276, 460, 120, 38});
  On("OkAniBtn", EventKind::Click, [this](const ui::Event&) { Close(); });
  // Ok stands in both KeyButtons lists, as the form's only button.
  KeyButtons({"OkAniBtn"}, {"OkAniBtn"});
}

void ArmouryFrm::Load() {
  ShowText(game_, (*this)["TitleLbl"], 3, kArmouryTitle);
  ShowText(game_, (*this)["OkAniBtn"], 3, kClose);
  for (int item = 1; item <= kSmithItems; ++item)
    ShowText(game_, (*this)[NameLabel(SmithItemInfo(item))], 4, SmithItemInfo(item).name);
}

// Stores are read anew at each activation; the names are set once in Load.
void ArmouryFrm::Activate() {
  for (int item = 1; item <= kSmithItems; ++item)
    (*this)[SmithItemInfo(item).store].SetNumber(ItemStore(game_.state, item));
}

void RegisterBlacksmithScreens(Game& game) {
  game.RegisterScreen(ScreenId::Blacksmith, [](Game& g) { return std::make_unique<BlacksmithFrm>(g); });
  game.RegisterScreen(ScreenId::Armoury, [](Game& g) { return std::make_unique<ArmouryFrm>(g); });
}

}  // namespace liege
