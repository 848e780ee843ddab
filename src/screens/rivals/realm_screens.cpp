#include "screens/rivals/realm_screens.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "economy/fields.hpp"
#include "rivals/realm.hpp"
#include "screens/economy/cutters_screen.hpp"
#include "screens/screen_support.hpp"
#include "war/agents.hpp"

namespace liege {
namespace {

using ui::EventKind;
using ui::Kind;

// Texts of the two screens.
constexpr int kRealmTitle = 68;      // 3:68
constexpr int kHoldingsTitle = 69;   // 3:69
constexpr int kChartTitle = 70;      // 3:70
constexpr int kLordsTitle = 9;       // 5:9
constexpr int kFirstArmyName = 112;  // 4:112..4:114, the names of armies 1..3
constexpr int kThisSeason = 93;      // 3:93
constexpr int kLastSeason = 94;      // 3:94
constexpr int kCloseCaption = 86;    // 3:86
constexpr int kLeaderTitle = 39;     // 3:39
constexpr int kNoSpyThere = 154;     // 3:154
constexpr int kStandingCaption = 40; // 3:40
constexpr int kMoraleCaption = 165;  // 4:165
constexpr int kPlayerName = 120;     // 3:120, the player as the lords' list names him
constexpr int kFallen = 121;         // 3:121, after the name of a lord who is dead
constexpr int kKeepsOut = 170;       // 3:170, after the name of a lord who takes no part here
constexpr int kArmiesTitle = 126;    // 3:126

// The chart: its base line, the highest a bar may reach, and the pairs' places.
constexpr int kBaseLine = 410;
constexpr int kChartTop = 96;
// A bar too tall for the chart stops at its top.
constexpr int kTallest = kBaseLine - kChartTop;
constexpr int kFirstBarX = 430, kPairStep = 39, kBarWidth = 14;
// The lamps stand in a column, each beside the picture of what it watches.
constexpr int kLampX = 381, kLampRadius = 4, kFirstLampY = 112, kLampStep = 33;

constexpr std::array<const char*, kRealmLamps> kLampArt{"icon.tax",  "icon.wood",   "icon.stone",
                                                       "icon.ore",  "icon.crops",  "icon.meat",
                                                       "icon.people", "icon.happiness", "icon.health"};
constexpr std::array<const char*, kRealmBars> kBarArt{"icon.gold",  "icon.wood",   "icon.stone",
                                                     "icon.ore",   "icon.crops",  "icon.meat",
                                                     "icon.people", "icon.happiness", "icon.health"};

// A holding of the left column: its picture (clicked to open its screen, when
// it has one), and the label with what the county has of it.
struct Holding {
  const char* picture;
  const char* art;
  const char* label;
};
constexpr std::array<Holding, 9> kHoldings{{
    {"Image2", "cutter.wood", "WoodCutterLbl"},
    {"Image4", "cutter.stone", "StoneCutterLbl"},
    {"Image7", "cutter.ore", "OreCutterLbl"},
    {"Image3", "field.plain", "PlainFieldLbl"},
    {"Image5", "field.cattle", "CattleFieldLbl"},
    {"Image8", "field.crops.summer", "CropsFieldLbl"},
    {"Image6", "sold15res", "ScoutLbl"},
    {"Image1", "sold17res", "AssassinLbl"},
    {"Image9", "sold16res", "GuardLbl"},
}};

// The ten map sites, in the order of `SiteOwner`.
struct SiteLook {
  const char* label;
  const char* art;
};
constexpr std::array<SiteLook, kMapSites> kSites{{
    {"DolmenLbl", "site.dolmen"},
    {"ADolmenLbl", "site.adolmen"},
    {"CrossLbl", "site.cross"},
    {"ChapelLbl", "site.chapel"},
    {"GChapelLbl", "site.gchapel"},
    {"HutLbl", "site.hut"},
    {"ObeliskLbl", "site.obelisk"},
    {"StatueLbl", "site.statue"},
    {"TavernLbl", "site.tavern"},
    {"HBattlefieldLbl", "site.battlefield"},
}};

// The lords of the realm: the player, rival 1, rival 2.
constexpr std::array<const char*, 3> kLordLabels{"Label2", "Label3", "Label4"};
constexpr std::array<const char*, 3> kLordFlags{"flag.player", "flag.rival1", "flag.rival2"};

// The leader screen's figures: caption, read-out, and the caption's text.
struct LeaderRow {
  const char* caption;
  const char* value;
  int table, entry;
};
constexpr std::array<LeaderRow, 6> kLeaderRows{{
    {"MoralCaptionLbl", "MoralLbl", 4, kMoraleCaption},
    {"LeadershipCaptionLbl", "LeadershipLbl", 3, 122},
    {"NobilityCaptionLbl", "NobilityLbl", 3, 123},
    {"DiploCaptionLbl", "DiploLbl", 3, 124},
    {"ReligionCaptionLbl", "ReligionLbl", 3, 125},
    {"StatusCaptionLbl", "StatusLbl", 3, kStandingCaption},
}};

std::string Numbered(const char* name, std::size_t k) { return name + std::to_string(k + 1); }
std::string ArmyLabel(int army) { return "ArmyLbl" + std::to_string(army); }
std::string ArmyNameLabel(int army) { return "ArmyNameLbl" + std::to_string(army); }

// The name of a lord: the player's own, or the rival's of this level.
std::u16string LordName(const Game& game, Byte lord) {
  if (lord == 2 || lord == 3) return TextOf(game, 5, RivalNameEntry(game.state.Level, lord - 1));
  return TextOf(game, 3, kPlayerName);
}

void ShowHeld(ui::Control& label, bool held) {
  label.SetPlain(held ? "1" : "0");
  label.enabled = held;
}

}  // namespace

// ---- The realm overview.

RealmFrm::RealmFrm(Game& game) : Form("RealmFrm", 800, 600), game_(game) {
  art = "parchment";
  Add("TitleLbl", Kind::Label, {24, 14, 540, 34});

  // What the county holds: the workplaces, the fields and the special units on
  // the left, each picture opening its screen; the map sites on the right.
  Add("HoldingsFrm", Kind::Frame, {16, 56, 344, 390});
  for (std::size_t k = 0; k < kHoldings.size(); ++k) {
    const int y = 96 + 38 * static_cast<int>(k);
    Add(kHoldings[k].picture, Kind::Image, {30, y, 42, 32}).art = kHoldings[k].art;
    Add(kHoldings[k].label, Kind::Label, {80, y + 2, 80, 28});
  }
  for (std::size_t k = 0; k < kSites.size(); ++k) {
    const int y = 94 + 34 * static_cast<int>(k);
    Add(kSites[k].label, Kind::Label, {200, y, 140, 30}).art = kSites[k].art;
  }
  const auto opens = [this](const char* picture, ScreenId screen, int argument, const char* sound) {
    On(picture, EventKind::Click, [this, screen, argument, sound](const ui::Event&) {
      PlaySound(game_, sound);
      game_.Open(screen, argument);
    });
  };
  opens("Image1", ScreenId::Guard, static_cast<int>(Agent::Assassin), "specialunits01.wav");
  opens("Image6", ScreenId::Guard, static_cast<int>(Agent::Scout), "specialunits01.wav");
  opens("Image9", ScreenId::Guard, static_cast<int>(Agent::Guard), "specialunits01.wav");
  opens("Image5", ScreenId::Cattle, 0, "cattle01.wav");
  opens("Image8", ScreenId::Crops, 0, "crops01.wav");
  for (const auto& [picture, material] : {std::pair{"Image2", Material::Wood}, std::pair{"Image4", Material::Stone},
                                          std::pair{"Image7", Material::Ore}})
    On(picture, EventKind::Click, [this, material = material](const ui::Event&) { OpenCutterScreen(game_, material); });

  // The chart of the last season: the lamps down its left edge, then a pair
  // of bars for each figure over its picture, this season's on the left.
  Add("ChartFrm", Kind::Frame, {372, 56, 412, 390});
  // The key of the two colours, over the chart's top corner.
  Add("NowKeyImg", Kind::Image, {574, 24, 10, 18}).art = "chart.bar.now";
  Add("NowKeyLbl", Kind::Label, {588, 22, 94, 22});
  Add("BeforeKeyImg", Kind::Image, {686, 24, 10, 18}).art = "chart.bar.before";
  Add("BeforeKeyLbl", Kind::Label, {700, 22, 84, 22});
  for (std::size_t k = 0; k < kRealmLamps; ++k) {
    const int y = kFirstLampY + kLampStep * static_cast<int>(k);
    Add(Numbered("LampImg", k), Kind::Image, {kLampX - kLampRadius, y - kLampRadius, 2 * kLampRadius, 2 * kLampRadius});
    Add(Numbered("LampIconImg", k), Kind::Image, {kLampX + 10, y - 11, 22, 22}).art = kLampArt[k];
  }
  for (std::size_t k = 0; k < kRealmBars; ++k) {
    const int x = kFirstBarX + kPairStep * static_cast<int>(k);
    Add(Numbered("BarNowImg", k), Kind::Image, {x, kBaseLine, kBarWidth, 0}).art = "chart.bar.now";
    Add(Numbered("BarBeforeImg", k), Kind::Image, {x + kBarWidth + 1, kBaseLine, kBarWidth, 0}).art =
        "chart.bar.before";
    Add(Numbered("BarIconImg", k), Kind::Image, {x + 3, kBaseLine + 6, 24, 24}).art = kBarArt[k];
  }
  Add("BaseLineImg", Kind::Image, {kFirstBarX - 6, kBaseLine, kPairStep * kRealmBars, 3}).art = "chart.bar.before";

  // The armies in the field; a click chooses one.
  Add("ArmiesFrm", Kind::Frame, {16, 456, 344, 134});
  for (int army = 1; army <= kArmies; ++army) {
    const int y = 492 + 32 * (army - 1);
    Add(ArmyLabel(army), Kind::Label, {28, y, 110, 30}).art = "army." + std::to_string(army) + ".5.0";
    Add(ArmyNameLabel(army), Kind::Label, {146, y + 2, 206, 28});
    On(ArmyLabel(army), EventKind::Click, [this, army](const ui::Event&) { ChooseArmy(army); });
  }

  // The lords of the realm, each opening the leader screen.
  Add("LordsFrm", Kind::Frame, {372, 456, 272, 134});
  for (std::size_t k = 0; k < kLordLabels.size(); ++k) {
    Add(kLordLabels[k], Kind::Label, {384, 492 + 32 * static_cast<int>(k), 252, 30}).art = kLordFlags[k];
    On(kLordLabels[k], EventKind::Click, [this, lord = static_cast<Byte>(k + 1)](const ui::Event&) { ShowLeader(lord); });
  }

  Add("OkAniBtn", Kind::Button, {656, 546, 128, 40});
  On("OkAniBtn", EventKind::Click, [this](const ui::Event&) { Close(); });
  KeyButtons({"OkAniBtn"}, {"OkAniBtn"});
}

void RealmFrm::Load() {
  ShowText(game_, (*this)["TitleLbl"], 3, kRealmTitle);
  ShowText(game_, (*this)["HoldingsFrm"], 3, kHoldingsTitle);
  ShowText(game_, (*this)["ChartFrm"], 3, kChartTitle);
  ShowText(game_, (*this)["NowKeyLbl"], 3, kThisSeason);
  ShowText(game_, (*this)["BeforeKeyLbl"], 3, kLastSeason);
  ShowText(game_, (*this)["ArmiesFrm"], 3, kArmiesTitle);
  ShowText(game_, (*this)["LordsFrm"], 5, kLordsTitle);
  ShowText(game_, (*this)["OkAniBtn"], 3, kCloseCaption);
}

void RealmFrm::Activate() {
  ShowLords();
  ShowArmies();
  ShowHoldings();
  ShowChart();
}

// A lord who is dead keeps his place in the list, marked as fallen; one who
// never held a seat in this county takes no part in its war, and says so.
void RealmFrm::ShowLords() {
  const GameState& s = game_.state;
  for (std::size_t k = 0; k < kLordLabels.size(); ++k) {
    const auto lord = static_cast<Byte>(k + 1);
    Control& label = (*this)[kLordLabels[k]];
    std::u16string name = LordName(game_, lord);
    const LordRecord* rival = lord == 2 ? &s.Rival1 : lord == 3 ? &s.Rival2 : nullptr;
    const bool gone = rival != nullptr && !rival->Alive;
    const bool heldASeat = rival != nullptr && std::find(rival->Seat.begin(), rival->Seat.end(), true) != rival->Seat.end();
    if (gone) name += u" " + TextOf(game_, 3, heldASeat ? kFallen : kKeepsOut);
    label.SetText(name);
    label.tone = gone && heldASeat ? ui::Tone::Warning : ui::Tone::Normal;
  }
}

// Each army in the field by its banner, its soldiers and its name; the chosen
// one's name is marked.
void RealmFrm::ShowArmies() {
  const GameState& s = game_.state;
  for (int army = 1; army <= kArmies; ++army) {
    const auto a = static_cast<std::size_t>(army - 1);
    const bool exists = s.ArmyExists[a];
    Control& banner = (*this)[ArmyLabel(army)];
    Control& name = (*this)[ArmyNameLabel(army)];
    banner.visible = name.visible = exists;
    banner.SetNumber(s.ArmySize[a]);
    ShowText(game_, name, 4, kFirstArmyName + army - 1);
    name.tone = s.SelectedArmy == army ? ui::Tone::Done : ui::Tone::Normal;
  }
}

void RealmFrm::ShowHoldings() {
  const GameState& s = game_.state;
  ShowHeld((*this)["WoodCutterLbl"], s.WoodWorkers > 0);
  ShowHeld((*this)["StoneCutterLbl"], s.StoneWorkers > 0);
  ShowHeld((*this)["OreCutterLbl"], s.OreWorkers > 0);
  ShowHeld((*this)["ScoutLbl"], MissionRunning(s, Agent::Scout));
  for (std::size_t k = 0; k < kSites.size(); ++k) ShowHeld((*this)[kSites[k].label], s.SiteOwner[k] == kOwnerPlayer);
  // The fields as the main screen's county panel counts them.
  const Long crops = WorkedCropFields(s, game_.session.Tables);
  const Long cattle = WorkedCattleFields(s, game_.session.Tables);
  (*this)["PlainFieldLbl"].SetNumber(kFields - crops - cattle);
  (*this)["CattleFieldLbl"].SetNumber(cattle);
  (*this)["CropsFieldLbl"].SetNumber(crops);
  // The lord keeps one assassin, counted while he is out on a mission.
  (*this)["AssassinLbl"].SetNumber(MissionRunning(s, Agent::Assassin) ? 1 : 0);
  (*this)["GuardLbl"].SetNumber(s.Guards);
}

void RealmFrm::ShowChart() {
  const GameState& s = game_.state;
  const auto lamps = RealmLamps(s);
  for (std::size_t k = 0; k < lamps.size(); ++k)
    (*this)[Numbered("LampImg", k)].art = lamps[k] ? "chart.dot.lit" : "chart.dot.dark";
  const auto bars = RealmBars(s);
  const auto place = [](Control& bar, int height) {
    const int h = std::min(height, kTallest);
    bar.rect.y = kBaseLine - h;
    bar.rect.h = h;
    bar.visible = h > 0;
  };
  for (std::size_t k = 0; k < bars.size(); ++k) {
    place((*this)[Numbered("BarNowImg", k)], bars[k].now);
    place((*this)[Numbered("BarBeforeImg", k)], bars[k].before);
  }
}

void RealmFrm::ChooseArmy(int army) {
  game_.state.SelectedArmy = static_cast<Byte>(army);
  // The main screen's status pictures follow the chosen army.
  game_.MapChanged();
  ShowArmies();
}

void RealmFrm::ShowLeader(Byte lord) {
  game_.session.LeaderShown = lord;
  game_.ShowModal(ScreenId::Leader);
}

// ---- One lord's standing.

LeaderFrm::LeaderFrm(Game& game) : Form("LeaderFrm", 480, 420), game_(game) {
  art = "parchment";
  Add("TitleLbl", Kind::Label, {24, 14, 432, 34});
  Add("NameLbl", Kind::Label, {24, 58, 432, 34});
  Add("FiguresFrm", Kind::Frame, {16, 104, 448, 240});
  for (std::size_t k = 0; k < kLeaderRows.size(); ++k) {
    // The standing sums up the four ratings and stands a little apart.
    const int y = 118 + 34 * static_cast<int>(k) + (k + 1 == kLeaderRows.size() ? 14 : 0);
    Add(kLeaderRows[k].caption, Kind::Label, {40, y, 260, 28});
    Add(kLeaderRows[k].value, Kind::Label, {320, y, 120, 28});
  }
  // Why a rival's figures are hidden, beside the button.
  Add("SecretLbl", Kind::Label, {24, 354, 296, 56});
  Add("OkAniBtn", Kind::Button, {336, 362, 128, 40});
  On("OkAniBtn", EventKind::Click, [this](const ui::Event&) { Close(); });
  KeyButtons({"OkAniBtn"}, {"OkAniBtn"});
}

void LeaderFrm::Load() {
  const Byte lord = game_.session.LeaderShown;
  ShowText(game_, (*this)["TitleLbl"], 3, kLeaderTitle);
  Control& name = (*this)["NameLbl"];
  name.SetText(LordName(game_, lord));
  name.art = kLordFlags[lord == 2 || lord == 3 ? static_cast<std::size_t>(lord - 1) : 0];
  for (const LeaderRow& row : kLeaderRows) ShowText(game_, (*this)[row.caption], row.table, row.entry);
  ShowText(game_, (*this)["OkAniBtn"], 3, kCloseCaption);

  const auto figures = LeaderFigures(game_.state, lord);
  ShowText(game_, (*this)["SecretLbl"], 3, kNoSpyThere);
  (*this)["SecretLbl"].visible = !figures;
  if (!figures) {
    for (const LeaderRow& row : kLeaderRows) (*this)[row.value].SetPlain("?");
    return;
  }
  (*this)["MoralLbl"].SetNumber(figures->moral);
  (*this)["LeadershipLbl"].SetNumber(figures->leadership);
  (*this)["NobilityLbl"].SetNumber(figures->nobility);
  (*this)["DiploLbl"].SetNumber(figures->diplo);
  (*this)["ReligionLbl"].SetNumber(figures->religion);
  (*this)["StatusLbl"].SetPlain(std::to_string(figures->standing) + "%");
}

void RegisterRealmScreens(Game& game) {
  game.RegisterScreen(ScreenId::Realm, [](Game& g) { return std::make_unique<RealmFrm>(g); });
  game.RegisterScreen(ScreenId::Leader, [](Game& g) { return std::make_unique<LeaderFrm>(g); });
}

}  // namespace liege
