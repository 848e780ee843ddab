#include "screens/war/army_screen.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "screens/screen_support.hpp"

namespace liege {
namespace {

using ui::EventKind;
using ui::Kind;

// Texts of the screen.
constexpr int kFirstArmyName = 112;  // 4:112..4:114, the names of armies 1..3
constexpr int kTypeNames = 59;       // 4:(59 + type)
constexpr int kTypeDescriptions = 19;  // 1:(19 + type)
constexpr int kOkCaption = 37;       // 2:37
constexpr int kCancelCaption = 38;   // 2:38
constexpr int kArmouryTitle = 4;     // 3:4

// The up and down buttons count one soldier in or out per tick while held.
constexpr int kRepeatMs = 80;
// The bar grows two dots per soldier up to the hundred an army needs.
constexpr int kBarDots = 2;

// How a soldier type looks on the screen: its button, its portrait and the
// fixed attack, defence and speed the screen writes.
struct SoldierLook {
  const char* button;
  const char* art;
  const char* attack;
  const char* defence;
  const char* speed;
};
const std::array<SoldierLook, kSoldierTypes> kLooks{{
    {"MonkBtn", "soldier.monk", "0", "0", "5"},
    {"ArcherBtn", "soldier.archer", "3", "0", "7"},
    {"MacemanBtn", "soldier.maceman", "3", "1", "7"},
    {"SwordsmenBtn", "soldier.swordsman", "5", "6", "5"},
    {"HelebarderBtn", "soldier.halberdier", "5", "3", "5"},
    {"TwoHandBtn", "soldier.twohand", "7", "4", "5"},
    {"CavalryBtn", "soldier.cavalry", "6", "4", "12"},
    {"HCavalryBtn", "soldier.heavycavalry", "8", "10", "9"},
    {"ChampionBtn", "soldier.champion", "6 (13)", "8", "10"},
    {"TemplarBtn", "soldier.templar", "8", "4", "7"},
    {"PaladinBtn", "soldier.paladin", "6", "7", "5"},
    {"EnginerBtn", "soldier.engineer", "0", "0", "3"},
    {"LongBowBtn", "soldier.longbowman", "4", "0", "7"},
    {"WarlordBtn", "soldier.warlord", "60", "6", "3"},
}};
const SoldierLook& LookOf(int type) { return kLooks.at(static_cast<std::size_t>(type - 1)); }

// The labels that start at "0" each time the screen opens.
constexpr std::array<const char*, 10> kFigures{"SoldiersLbl",   "TotalLbl",           "WeaponNeededLbl",
                                               "ShieldNeededLbl", "chainMailNeededLbl", "PlateNeededLbl",
                                               "WeaponLbl",       "ShieldLbl",          "ChainMailLbl",
                                               "PlateLbl"};

// The kit rows' pictures and names.
struct KitRow {
  const char* picture;
  const char* name;
};
constexpr std::array<KitRow, 4> kKitRows{{{"WeaponImg", "WeaponNameLbl"},
                                          {"ShieldImg", "ShieldNameLbl"},
                                          {"ChainMailImg", "ChainMailNameLbl"},
                                          {"PlateImg", "PlateNameLbl"}}};
constexpr int kItemNames = 48;  // 4:49..4:59, the smith's eleven items

// How an item of the kit is shown: its picture and the smith's item number
// (0 for what he does not make: the longbow, the allowances).
struct KitLook {
  const char* picture;
  int item;
};
KitLook KitLookOf(Kit kit) {
  switch (kit) {
    case Kit::Cross: return {"smith.cross", 8};
    case Kit::Bow: return {"smith.bow", 1};
    case Kit::LongBow: return {"smith.bow", 0};
    case Kit::Club: return {"smith.club", 2};
    case Kit::Sword: return {"smith.sword", 3};
    case Kit::Helebard: return {"smith.helebard", 4};
    case Kit::TwoHand: return {"smith.twohand", 5};
    case Kit::Mace: return {"smith.mace", 6};
    case Kit::Pike: return {"smith.pike", 7};
    case Kit::ChainMail: return {"smith.chainmail", 9};
    case Kit::Plate: return {"smith.plate", 10};
    case Kit::Shield: return {"smith.shield", 11};
    case Kit::EngineerAllowance:
    case Kit::WarlordAllowance: return {"icon.people", 0};
  }
  return {"", 0};
}

// The hint of each refusal (4:N); 0 says nothing.
int RefusalHint(RaiseRefusal refusal) {
  switch (refusal) {
    case RaiseRefusal::ShortOfKit: return 18;
    case RaiseRefusal::TooFewSoldiers: return 19;
    case RaiseRefusal::ShortOfPeople: return 20;
    case RaiseRefusal::ArmyFull: return 21;
    case RaiseRefusal::BuildingMissing: return 23;
    case RaiseRefusal::None:
    case RaiseRefusal::Unheeded:
    case RaiseRefusal::NoFreeArmy: return 0;
  }
  return 0;
}

}  // namespace

ArmyFrm::ArmyFrm(Game& game) : Form("ArmyFrm", 800, 600), game_(game) {
  art = "parchment";
  Add("TitleLbl", Kind::Label, {24, 14, 520, 34});

  // The fourteen types, down the left of the screen.
  Add("SoldierLst", Kind::Frame, {16, 56, 196, 470}).art = "soldierlst";
  for (int type = kMonk; type <= kWarlord; ++type) {
    const char* button = LookOf(type).button;
    Add(button, Kind::Button, {24, 62 + 33 * (type - 1), 180, 30});
    On(button, EventKind::Click, [this, type](const ui::Event&) { ChooseType(type); });
  }

  // The chosen type: portrait, name, description and fighting figures.
  Add("SoldierImg", Kind::Image, {232, 62, 160, 180});
  Add("NameLbl", Kind::Label, {408, 62, 360, 32});
  Add("DescriptionLbl", Kind::Label, {408, 100, 320, 142});
  Add("CUpAniBtn", Kind::Button, {736, 100, 32, 32}).SetPlain("^");
  Add("CDownAniBtn", Kind::Button, {736, 210, 32, 32}).SetPlain("v");
  On("CUpAniBtn", EventKind::Click, [this](const ui::Event&) { ScrollDescription(-1); });
  On("CDownAniBtn", EventKind::Click, [this](const ui::Event&) { ScrollDescription(1); });
  Add("AttackLbl", Kind::Label, {232, 256, 110, 28}).art = "icon.attack";
  Add("DefenceLbl", Kind::Label, {352, 256, 110, 28}).art = "icon.defence";
  Add("SpeedLbl", Kind::Label, {472, 256, 110, 28}).art = "icon.speed";

  // What one soldier takes, beside what the armoury holds of it.
  constexpr std::array<std::pair<const char*, const char*>, 4> kit{{{"WeaponNeededLbl", "WeaponLbl"},
                                                                    {"ShieldNeededLbl", "ShieldLbl"},
                                                                    {"chainMailNeededLbl", "ChainMailLbl"},
                                                                    {"PlateNeededLbl", "PlateLbl"}}};
  // Each row: the item's picture, how many one soldier takes, its name, and the
  // armoury's stock.
  for (std::size_t k = 0; k < kit.size(); ++k) {
    const int y = 300 + 34 * static_cast<int>(k);
    Add(kKitRows[k].picture, Kind::Image, {232, y, 28, 28});
    Add(kit[k].first, Kind::Label, {266, y, 24, 28});
    Add(kKitRows[k].name, Kind::Label, {292, y, 170, 28});
    Add(kit[k].second, Kind::Label, {466, y, 64, 28});
  }

  // The count of the chosen type, held up or down, and the army so far.
  Add("DownAniBtn", Kind::Button, {552, 320, 44, 40}).SetPlain("-");
  Add("SoldiersLbl", Kind::Label, {604, 326, 80, 28});
  Add("UpAniBtn", Kind::Button, {692, 320, 44, 40}).SetPlain("+");
  On("UpAniBtn", EventKind::Press, [this](const ui::Event&) { game_.timers.Enable(kSoldiersUpTimer, true); });
  On("UpAniBtn", EventKind::Release, [this](const ui::Event&) { game_.timers.Enable(kSoldiersUpTimer, false); });
  On("DownAniBtn", EventKind::Press, [this](const ui::Event&) { game_.timers.Enable(kSoldiersDownTimer, true); });
  On("DownAniBtn", EventKind::Release,
     [this](const ui::Event&) { game_.timers.Enable(kSoldiersDownTimer, false); });
  Add("TotalLbl", Kind::Label, {552, 380, 120, 28});
  Add("BarImg", Kind::Image, {552, 416, 0, 16}).art = "bar";

  Add("Helper", Kind::Label, {232, 480, 544, 24});
  Add("ArmouryBtn", Kind::Button, {232, 540, 150, 40});
  Add("OkAniBtn", Kind::Button, {516, 540, 120, 40});
  Add("Noanibtn", Kind::Button, {648, 540, 120, 40});
  On("ArmouryBtn", EventKind::Click, [this](const ui::Event&) {
    PlaySound(game_, "armoury01.wav");
    game_.ShowModal(ScreenId::Armoury);
  });
  On("OkAniBtn", EventKind::Click, [this](const ui::Event&) { Create(); });
  On("Noanibtn", EventKind::Click, [this](const ui::Event&) { Cancel(); });
  KeyButtons({"OkAniBtn"}, {"Noanibtn"});

  // The screen is made once a game; its timers stay on the timer screen.
  game_.timers.Keep(kSoldiersUpTimer, kRepeatMs, [this] { UpTick(); });
  game_.timers.Keep(kSoldiersDownTimer, kRepeatMs, [this] { DownTick(); });
}

void ArmyFrm::OpenedFor(int argument) {
  place_ = argument == static_cast<int>(RaisingPlace::Outpost) ? RaisingPlace::Outpost : RaisingPlace::Home;
}

void ArmyFrm::Load() {
  OpenRaising(game_, place_);
  const int free = FirstFreeArmy(game_.state);
  ShowText(game_, (*this)["TitleLbl"], 4, kFirstArmyName + (free == 0 ? kArmies : free) - 1);
  for (int type = kMonk; type <= kWarlord; ++type)
    ShowText(game_, (*this)[LookOf(type).button], 4, kTypeNames + type);
  ShowText(game_, (*this)["OkAniBtn"], 2, kOkCaption);
  ShowText(game_, (*this)["Noanibtn"], 2, kCancelCaption);
  ShowText(game_, (*this)["ArmouryBtn"], 3, kArmouryTitle);
  for (const char* label : {"NameLbl", "DescriptionLbl", "AttackLbl", "DefenceLbl", "SpeedLbl", "Helper"})
    (*this)[label].ClearText();
  for (const char* figure : kFigures) (*this)[figure].SetPlain("0");
  (*this)["SoldierImg"].art.clear();
  (*this)["BarImg"].rect.w = 0;
  (*this)["OkAniBtn"].enabled = free != 0;
}

void ArmyFrm::Unload() {
  game_.timers.Enable(kSoldiersUpTimer, false);
  game_.timers.Enable(kSoldiersDownTimer, false);
  // Closed without a word: what was counted in goes back, as on cancel.
  if (game_.session.Raising.Total != 0) CancelRaising(game_);
  game_.session.Raising.SelectedSoldierType = 0;
  // The main screen's army button raises at home; only the outpost says otherwise.
  place_ = RaisingPlace::Home;
}

void ArmyFrm::ShowRefusal(RaiseRefusal refusal) {
  if (const int hint = RefusalHint(refusal); hint != 0) ShowText(game_, (*this)["Helper"], 4, hint);
}

void ArmyFrm::ChooseType(int type) {
  const RaiseRefusal refusal = ChooseSoldierType(game_, type);
  if (refusal != RaiseRefusal::None) {
    ShowRefusal(refusal);
    return;
  }
  const SoldierLook& look = LookOf(type);
  (*this)["SoldierImg"].art = look.art;
  ShowText(game_, (*this)["NameLbl"], 4, kTypeNames + type);
  Control& description = (*this)["DescriptionLbl"];
  ShowText(game_, description, 1, kTypeDescriptions + type);
  description.value = 0;
  (*this)["AttackLbl"].SetPlain(look.attack);
  (*this)["DefenceLbl"].SetPlain(look.defence);
  (*this)["SpeedLbl"].SetPlain(look.speed);
  ShowChosenType();
}

// The count, needs and stocks of the chosen type.
void ArmyFrm::ShowChosenType() {
  const int type = game_.session.Raising.SelectedSoldierType;
  if (!IsSoldierType(type)) return;
  const SoldierTypeInfo& info = SoldierTypeOf(type);
  const GameState& s = game_.state;
  (*this)["SoldiersLbl"].SetNumber(SoldiersChosen(game_, type));
  (*this)["WeaponNeededLbl"].SetNumber(1);
  (*this)["ShieldNeededLbl"].SetNumber(info.shield ? 1 : 0);
  (*this)["chainMailNeededLbl"].SetNumber(info.chainMail ? 1 : 0);
  (*this)["PlateNeededLbl"].SetNumber(info.plate ? 1 : 0);
  // The rows name the weapon of the type and the three pieces of armour.
  const std::array<Kit, 4> items{info.weapon, Kit::Shield, Kit::ChainMail, Kit::Plate};
  for (std::size_t k = 0; k < items.size(); ++k) {
    const KitLook look = KitLookOf(items[k]);
    const KitRow& row = kKitRows[k];
    (*this)[row.picture].art = look.picture;
    Control& name = (*this)[row.name];
    if (look.item != 0) ShowText(game_, name, 4, kItemNames + look.item);
    else name.ClearText();
  }
  (*this)["WeaponLbl"].SetNumber(KitStock(s, info.weapon));
  (*this)["ShieldLbl"].SetNumber(KitStock(s, Kit::Shield));
  (*this)["ChainMailLbl"].SetNumber(KitStock(s, Kit::ChainMail));
  (*this)["PlateLbl"].SetNumber(KitStock(s, Kit::Plate));
}

void ArmyFrm::ShowRaisingSet() {
  const Integer total = game_.session.Raising.Total;
  (*this)["TotalLbl"].SetNumber(total);
  (*this)["BarImg"].rect.w = kBarDots * std::clamp<int>(total, 0, kSmallestArmy);
  ShowChosenType();
}

void ArmyFrm::UpTick() {
  const RaiseRefusal refusal = AddSoldier(game_);
  if (refusal != RaiseRefusal::None) {
    ShowRefusal(refusal);
    return;
  }
  (*this)["Helper"].ClearText();
  ShowRaisingSet();
  if (game_.session.Raising.Total >= kSmallestArmy && FirstFreeArmy(game_.state) != 0)
    (*this)["OkAniBtn"].enabled = true;
}

void ArmyFrm::DownTick() {
  if (!RemoveSoldier(game_)) return;
  ShowRaisingSet();
  if (game_.session.Raising.Total < kSmallestArmy) (*this)["OkAniBtn"].enabled = false;
}

void ArmyFrm::ScrollDescription(int lines) {
  Control& description = (*this)["DescriptionLbl"];
  description.value = std::max(0, description.value + lines);
}

void ArmyFrm::Create() {
  const RaiseRefusal refusal = CreateArmy(game_);
  if (refusal != RaiseRefusal::None) {
    ShowRefusal(refusal);
    return;
  }
  Close();
}

void ArmyFrm::Cancel() {
  CancelRaising(game_);
  Close();
}

void RegisterArmyScreens(Game& game) {
  game.RegisterScreen(ScreenId::Army, [](Game& g) { return std::make_unique<ArmyFrm>(g); });
}

}  // namespace liege
