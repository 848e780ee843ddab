#include "screens/war/results_screens.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "screens/screen_support.hpp"
#include "screens/war/camp_screens.hpp"
#include "war/armies.hpp"
#include "war/battle_handoff.hpp"

namespace liege {
namespace {

using ui::EventKind;
using ui::Kind;

// Texts of the two screens.
constexpr int kDefeatTitle = 47;     // 4:47
constexpr int kVictoryTitle = 48;    // 4:48
constexpr int kTypeNames = 59;       // 4:(59 + type)
constexpr int kSeasonNames[] = {33, 35, 36, 34};  // 4:N for autumn, winter, spring, summer
constexpr int kSiegeCampTitle = 105; // 4:105
constexpr int kFirstArmyName = 112;  // 4:112..4:114, the names of armies 1..3
constexpr int kMusterHeading = 158;  // 4:158
constexpr int kFirstRivalName = 159; // 4:159..4:160, the two rival lords
constexpr int kMoraleCaption = 165;  // 4:165
constexpr int kStepsCaption = 166;   // 4:166
constexpr int kOurDeadCaption = 167; // 4:167
constexpr int kEnemyDeadCaption = 168;  // 4:168
constexpr int kPlunderHeading = 169; // 4:169
constexpr int kLeadCaption = 170;    // 4:170
constexpr int kWithdrawCaption = 171;  // 4:171
constexpr int kNoArmyAtGate = 172;   // 4:172
constexpr int kSoldiersCaption = 45; // 2:45
constexpr int kOkCaption = 37;       // 2:37
constexpr int kYourPeople = 63;      // 3:63, the garrison's name
constexpr int kThisSeason = 93;      // 3:93
constexpr int kCloseCaption = 86;    // 3:86

// The most steps an army gets in a season, which the steps left are shown against.
constexpr int kMostSteps = 3;
// Morale is shown within what the end of turn keeps it to.
constexpr Long kMoraleBound = 100;

// Each kind of soldier: its count label, the label of its name and portrait,
// and the portrait. Two columns of seven, foot first, then the mounted, the
// knights of the orders and the rest.
struct KindRow {
  int type;
  const char* count;
  const char* name;
  const char* portrait;
};
constexpr std::array<KindRow, kSoldierTypes> kKindRows{{
    {kArcher, "ArcherLbl", "ArcherNameLbl", "soldier.archer"},
    {kLongbowman, "LongBowLbl", "LongBowNameLbl", "soldier.longbowman"},
    {kMaceman, "ClubManLbl", "ClubManNameLbl", "soldier.maceman"},
    {kSwordsman, "SwordManLbl", "SwordManNameLbl", "soldier.swordsman"},
    {kHalberdier, "HelebarderLbl", "HelebarderNameLbl", "soldier.halberdier"},
    {kTwoHanded, "TwoHandLbl", "TwoHandNameLbl", "soldier.twohand"},
    {kEngineer, "EnginerLbl", "EnginerNameLbl", "soldier.engineer"},
    {kCavalry, "CavalryLbl", "CavalryNameLbl", "soldier.cavalry"},
    {kHeavyCavalry, "HCavalryLbl", "HCavalryNameLbl", "soldier.heavycavalry"},
    {kChampion, "ChampionLbl", "ChampionNameLbl", "soldier.champion"},
    {kTemplar, "TemplarLbl", "TemplarNameLbl", "soldier.templar"},
    {kPaladin, "PaladinLbl", "PaladinNameLbl", "soldier.paladin"},
    {kMonk, "MonkLbl", "MonkNameLbl", "soldier.monk"},
    {kWarlord, "WarlordLbl", "WarlordNameLbl", "soldier.warlord"},
}};
constexpr int kRowsPerColumn = 7;

// The figures of the right-hand column: a caption and its read-out.
struct Figure {
  const char* caption;
  const char* value;
  int table, entry;
};
constexpr std::array<Figure, 5> kFigures{{
    {"SoldiersCaptionLbl", "RegrutedLbl", 2, kSoldiersCaption},
    {"MoralCaptionLbl", "MoralLbl", 4, kMoraleCaption},
    {"WalkCaptionLbl", "WalkLbl", 4, kStepsCaption},
    {"WeDeathCaptionLbl", "WeDeathLbl", 4, kOurDeadCaption},
    {"EnemyDeathCaptionLbl", "EnemyDeathLbl", 4, kEnemyDeadCaption},
}};

// The plunder in the report's order: wood, stone, ore, crops.
constexpr std::array<const char*, 4> kPlunderArt{"icon.wood", "icon.stone", "icon.ore", "icon.crops"};
std::string PlunderLabel(std::size_t k) { return "PlunderLbl" + std::to_string(k + 1); }

std::string ArmyNameLabel(int army) { return "ArmyNameLbl" + std::to_string(army); }
std::string ArmySoldiersLabel(int army) { return "RegrutedLbl" + std::to_string(army); }
// The army's own banner on the march, facing the viewer.
std::string ArmyArt(int army) { return "army." + std::to_string(army) + ".5.0"; }

std::size_t Index(int army) { return static_cast<std::size_t>(army - 1); }

}  // namespace

// ---- The results of a battle.

ResultsFrm::ResultsFrm(Game& game) : Form("ResultsFrm", 800, 600), game_(game) {
  art = "parchment";
  Add("TitleLbl", Kind::Label, {24, 14, 600, 34});
  Add("ResultImg", Kind::Image, {704, 14, 72, 72});
  Add("ArmyLbl", Kind::Label, {24, 60, 500, 32});

  // The soldiers left, kind by kind.
  Add("ArmyLst", Kind::Frame, {16, 100, 524, 420});
  for (std::size_t k = 0; k < kKindRows.size(); ++k) {
    const int column = static_cast<int>(k) / kRowsPerColumn;
    const int row = static_cast<int>(k) % kRowsPerColumn;
    const int x = 30 + 256 * column, y = 142 + 52 * row;
    Add(kKindRows[k].name, Kind::Label, {x, y, 186, 44}).art = kKindRows[k].portrait;
    Add(kKindRows[k].count, Kind::Label, {x + 190, y + 8, 52, 28});
  }

  // The village its people held, where an army would show its muster.
  Add("GarrisonImg", Kind::Image, {92, 170, 372, 258}).art = "village";

  // What the battle cost and what it brought.
  for (std::size_t k = 0; k < kFigures.size(); ++k) {
    // The dead stand apart from the army's own figures.
    const int y = 108 + 36 * static_cast<int>(k) + (k >= 3 ? 14 : 0);
    Add(kFigures[k].caption, Kind::Label, {560, y, 130, 28});
    Add(kFigures[k].value, Kind::Label, {692, y, 90, 28});
  }
  Add("PlunderTitleLbl", Kind::Label, {560, 316, 220, 28});
  for (std::size_t k = 0; k < kPlunderArt.size(); ++k)
    Add(PlunderLabel(k), Kind::Label, {572, 352 + 36 * static_cast<int>(k), 200, 30}).art = kPlunderArt[k];

  Add("OkAniBtn", Kind::Button, {656, 540, 120, 40});
  On("OkAniBtn", EventKind::Click, [this](const ui::Event&) { Confirm(); });
  KeyButtons({"OkAniBtn"}, {"OkAniBtn"});
}

void ResultsFrm::Load() {
  const bool won = report_.won;
  ShowText(game_, (*this)["TitleLbl"], 4, won ? kVictoryTitle : kDefeatTitle);
  (*this)["ResultImg"].art = won ? "msg.war" : "msg.defeat";
  PlaySound(game_, won ? "victory.wav" : "defeat.wav");
  ShowText(game_, (*this)["ArmyLst"], 4, kMusterHeading);
  for (const Figure& figure : kFigures) ShowText(game_, (*this)[figure.caption], figure.table, figure.entry);
  ShowText(game_, (*this)["OkAniBtn"], 2, kOkCaption);

  ShowArmy();
  const Long morale = std::clamp<Long>(Fix(game_.state.Moral), -kMoraleBound, kMoraleBound);
  (*this)["MoralLbl"].SetNumber(morale);
  (*this)["WeDeathLbl"].SetNumber(report_.ownDead);
  (*this)["EnemyDeathLbl"].SetNumber(report_.enemyDead);

  // The plunder is the victor's only.
  Control& plunderTitle = (*this)["PlunderTitleLbl"];
  ShowText(game_, plunderTitle, 4, kPlunderHeading);
  plunderTitle.visible = won;
  for (std::size_t k = 0; k < kPlunderArt.size(); ++k) {
    Control& plunder = (*this)[PlunderLabel(k)];
    plunder.SetNumber(report_.plunder[k]);
    plunder.visible = won;
  }
}

// The army that fought, as the battle left it; the people who held the
// village have no muster to show.
void ResultsFrm::ShowArmy() {
  const GameState& s = game_.state;
  const int army = s.SelectedArmy;
  const bool own = army >= 1 && army <= kArmies;
  Control& name = (*this)["ArmyLbl"];
  if (own) {
    ShowText(game_, name, 4, kFirstArmyName + army - 1);
    name.art.clear();
  } else {
    ShowText(game_, name, 3, kYourPeople);
    name.art = army == kGarrison ? "icon.garrison" : "";
  }
  for (const char* muster : {"ArmyLst", "SoldiersCaptionLbl", "RegrutedLbl", "WalkCaptionLbl", "WalkLbl"})
    (*this)[muster].visible = own;
  (*this)["GarrisonImg"].visible = army == kGarrison;
  for (const KindRow& row : kKindRows) {
    Control& label = (*this)[row.name];
    Control& count = (*this)[row.count];
    label.visible = count.visible = own;
    ShowText(game_, label, 4, kTypeNames + row.type);
    if (!own) {
      count.ClearText();
      continue;
    }
    const Long soldiers = s.ArmySoldiers[Index(army)].Count(SoldierTypeOf(row.type).slot);
    count.SetNumber(soldiers);
    // Kinds the army has none of are greyed.
    label.enabled = count.enabled = soldiers > 0;
  }
  if (!own) return;
  (*this)["RegrutedLbl"].SetNumber(s.ArmySize[Index(army)]);
  const Byte moves = s.ArmyMoves[Index(army)];
  Control& steps = (*this)["WalkLbl"];
  steps.SetPlain(std::to_string(moves) + " / " + std::to_string(kMostSteps));
  steps.art = moves > 0 ? "status.army.ready" : "status.army.resting";
}

void ResultsFrm::Confirm() {
  ApplyBattleOutcome(game_, report_);
  Close();
  // The armies, the stores and the map as the battle has left them.
  if (ui::Form* main = game_.MainScreen()) main->Activate();
}

void ShowBattleResults(Game& game, const BattleReport& report) {
  auto* results = dynamic_cast<ResultsFrm*>(game.Screen(ScreenId::Results));
  if (!results) {
    // Without the screen the lord cannot look, but the battle still counts.
    ApplyBattleOutcome(game, report);
    return;
  }
  results->ShowReport(report);
  game.ShowModal(ScreenId::Results);
}

// ---- The siege of a rival's castle.

SiegeFrm::SiegeFrm(Game& game) : Form("SiegeFrm", 600, 412), game_(game) {
  art = "parchment";
  Add("TitleLbl", Kind::Label, {24, 14, 400, 34});
  Add("LordLbl", Kind::Label, {24, 54, 400, 28});
  Add("SiegeImg", Kind::Image, {444, 20, 132, 100}).art = "siege";
  Add("SeasonCaptionLbl", Kind::Label, {24, 94, 150, 30});
  Add("SeasonLbl", Kind::Label, {180, 94, 220, 30}).art = "icon.season";

  // The armies at the gate, one line each.
  Add("ArmyLst", Kind::Frame, {24, 136, 552, 196});
  for (int army = 1; army <= kArmies; ++army) {
    const int y = 176 + 48 * (army - 1);
    Add(ArmyNameLabel(army), Kind::Label, {44, y, 300, 34});
    Add(ArmySoldiersLabel(army), Kind::Label, {380, y + 2, 170, 30}).art = "icon.people";
  }

  // Said in the empty list when no army stands at the gate.
  Add("Helper", Kind::Label, {44, 176, 512, 34});
  Add("Okanibtn2", Kind::Button, {24, 352, 150, 40});
  Add("Okanibtn3", Kind::Button, {186, 352, 150, 40});
  Add("OkAniBtn", Kind::Button, {456, 352, 120, 40});
  On("Okanibtn2", EventKind::Click, [this](const ui::Event&) { Lead(); });
  On("Okanibtn3", EventKind::Click, [this](const ui::Event&) { Withdraw(); });
  On("OkAniBtn", EventKind::Click, [this](const ui::Event&) { Close(); });
  KeyButtons({"OkAniBtn"}, {"OkAniBtn"});
}

void SiegeFrm::OpenedFor(int argument) { rival_ = argument == 2 ? 2 : 1; }

void SiegeFrm::Load() {
  const GameState& s = game_.state;
  ShowText(game_, (*this)["TitleLbl"], 4, kSiegeCampTitle);
  ShowText(game_, (*this)["LordLbl"], 4, kFirstRivalName + rival_ - 1);
  ShowText(game_, (*this)["SeasonCaptionLbl"], 3, kThisSeason);
  Control& season = (*this)["SeasonLbl"];
  if (s.Season >= 1 && s.Season <= 4) ShowText(game_, season, 4, kSeasonNames[s.Season - 1]);
  else season.ClearText();
  ShowText(game_, (*this)["ArmyLst"], 4, kMusterHeading);
  ShowText(game_, (*this)["Okanibtn2"], 4, kLeadCaption);
  ShowText(game_, (*this)["Okanibtn3"], 4, kWithdrawCaption);
  ShowText(game_, (*this)["OkAniBtn"], 3, kCloseCaption);

  for (int army = 1; army <= kArmies; ++army) {
    (*this)[ArmyNameLabel(army)].visible = false;
    (*this)[ArmySoldiersLabel(army)].visible = false;
  }
  // The armies at the gate fill the lines from the top.
  const std::vector<int> armies = ArmiesAtGate(s, rival_);
  for (std::size_t line = 0; line < armies.size(); ++line) {
    const int army = armies[line];
    const int row = static_cast<int>(line) + 1;
    Control& name = (*this)[ArmyNameLabel(row)];
    ShowText(game_, name, 4, kFirstArmyName + army - 1);
    name.art = ArmyArt(army);
    name.visible = true;
    Control& soldiers = (*this)[ArmySoldiersLabel(row)];
    soldiers.SetNumber(s.ArmySize[Index(army)]);
    soldiers.visible = true;
  }
  Control& helper = (*this)["Helper"];
  if (armies.empty()) ShowText(game_, helper, 4, kNoArmyAtGate);
  else helper.ClearText();
  (*this)["Okanibtn2"].enabled = !armies.empty();
}

void SiegeFrm::Lead() {
  const std::vector<int> armies = ArmiesAtGate(game_.state, rival_);
  if (armies.empty()) return;
  game_.state.SelectedArmy = static_cast<Byte>(armies.front());
  game_.Open(ScreenId::ArmyCamp, kCampFromSiege);
}

void SiegeFrm::Withdraw() {
  WithdrawFromSiege(game_.state, rival_);
  Close();
  // The siege camp is struck and the armies stand back on the road.
  if (ui::Form* main = game_.MainScreen()) main->Activate();
}

void OpenSiege(Game& game, int rival) {
  const std::vector<int> armies = ArmiesAtGate(game.state, rival);
  if (!armies.empty()) game.state.SelectedArmy = static_cast<Byte>(armies.front());
  PlaySound(game, "army01.wav");
  game.Open(ScreenId::Siege, rival);
}

void RegisterResultsScreens(Game& game) {
  game.RegisterScreen(ScreenId::Results, [](Game& g) { return std::make_unique<ResultsFrm>(g); });
  game.RegisterScreen(ScreenId::Siege, [](Game& g) { return std::make_unique<SiegeFrm>(g); });
}

}  // namespace liege
