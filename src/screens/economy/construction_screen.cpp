/*
 * Runs the construction screen, the seat screen and the seat's site screen, and the map buttons
 * that act on villages and windmills. Each screen builds its controls once in its constructor and
 * refills them from the game state in Activate. After a command changes the state, the screen
 * calls Activate again or closes. Building costs come from one balance-table row per building,
 * numbered from 1, holding seasons, gold, wood and stone in that order. The map buttons share one
 * chosen place in the session, set by the right-click that shows them and read by the click that
 * acts.
 */
#include "screens/economy/construction_screen.hpp"

#include <string>

#include "screens/economy/fields_screen.hpp"
#include "screens/screen_support.hpp"
#include "war/battle_handoff.hpp"

namespace liege {
namespace {

using ui::EventKind;
using ui::Kind;

// Texts of the construction screens.
constexpr int kClose = 86;             // 3:86
constexpr int kBuildTitle = 10;        // 4:10
constexpr int kBuildCaption = 174;     // 5:174
constexpr int kShortOfGoods = 17;      // 4:17
constexpr int kChooseFirst = 22;       // 4:22
constexpr int kUnderConstruction = 30; // 4:30
constexpr int kNothingBuilt = 136;     // 4:136
constexpr int kSeatTitle = 83;         // 4:83
constexpr int kYes = 138, kNo = 139;   // 4:138, 4:139
constexpr int kFirstArmyName = 112;    // 4:112..4:114
constexpr int kCompleted = 72;         // 1:72 a building is complete
constexpr int kThievesShare = 81;      // 1:81
constexpr int kThievesGone = 82;       // 1:82
constexpr int kSeason = 250, kSeasons = 251;          // 4:250, 4:251 a building's time
constexpr int kBeingBuilt = 252;                      // 4:252 heading over the building under way
constexpr int kSeasonLeft = 253, kSeasonsLeft = 254;  // 4:253, 4:254
constexpr int kCancelBuilding = 255;                  // 4:255

// The place of the screen's word on the construction: the longer "nothing is
// being built", or the heading over the building under way.
constexpr ui::Rect kLabel4Alone{424, 56, 192, 80};
constexpr ui::Rect kLabel4Heading{424, 112, 192, 26};

// The tutorial's steps at which these screens are opened: construction, then
// the seat's site once a level of it is ordered, and much later the castle.
constexpr Integer kTutorialBuildStep = 26;
constexpr Integer kTutorialSiteStep = 30;
constexpr Integer kTutorialCastleStep = 53;

// Button names in building order: entry building-1 belongs to building number building, and the
// construction and site screens both look up a running building's button through it.
constexpr std::array<const char*, 10> kBuildingButtons{"BlacksmithBtn", "BaracksBtn", "StablesBtn", "MarketBtn",
                                                       "ThievesBtn",    "KeepBtn",    "BailyBtn",   "FortBtn",
                                                       "BunkerBtn",     "CastleBtn"};

// What each level of the seat gives: its gold figure as the castle screen
// shows it, its garrison and its four defences (fire arrows, pikes, stones, oil).
struct SeatLevel {
  const char* gold;
  const char* garrison;
  std::array<bool, 4> defences;
};
// Read by standing seat level minus one, so level 1 is the first row.
constexpr std::array<SeatLevel, 5> kSeatLevels{{
    {"+2%", "400", {false, false, false, false}},
    {"+5%", "600", {true, true, false, false}},
    {"+6%", "700", {true, true, true, false}},
    {"- 10%", "1500", {true, true, true, true}},
    {"+8%", "1100", {true, true, true, true}},
}};
constexpr std::array<const char*, 4> kDefenceLabels{"FireArrowsLbl", "PikesLbl", "StonesLbl", "OilsLbl"};
constexpr std::array<const char*, 4> kDefenceIcons{"icon.firearrows", "icon.pikes", "icon.stones", "icon.oil"};

// The garrison's soldiers in the army-record order, with the soldier type each slot holds.
constexpr std::array<const char*, kSoldierTypes> kSoldierLabels{
    "MonkLbl",    "ArcherLbl",  "ClubManLbl", "SwordManLbl", "HelebarderLbl", "TwoHandLbl", "CavalryLbl",
    "HCavalryLbl", "ChampionLbl", "TemplarLbl", "PaladinLbl", "LongBowLbl", "WarlordLbl", "EnginerLbl"};
// Slot k of the army record holds soldier type kSlotType[k]; for example slot 11, LongBowLbl,
// holds type 13.
constexpr std::array<int, kSoldierTypes> kSlotType{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 12};

// The villages' places on the roads: the county's own village stands at
// waypoint 4, the first rival's at 56; the second rival's lies off the roads.
constexpr std::array<Byte, 3> kVillageWaypoints{4, 56, 0};

// Buildings are numbered from 1, so building 1 reads row 0; callers pass a number from a button or
// one checked by IsBuilding.
const std::array<Integer, 4>& CostsOf(const BalanceTables& t, int building) {
  return t.BuildingInfo[static_cast<std::size_t>(building - 1)];
}

bool IsBuilding(int building) { return building >= 1 && building <= kBuildings; }

// The map is redrawn after anything is ordered, cancelled or ungarrisoned, so the seat picture
// follows the state.
void RefreshSeatPicture(Game& game) { game.MapChanged(); }

// "1 season", "4 seasons": a count of seasons and the word that goes with it,
// the one for a single season or the one for several.
std::u16string SeasonsText(const Game& game, long long seasons, int one, int several) {
  // Digits and a minus sign are ASCII, so widening each char gives the same text in UTF-16; for
  // example 4 with several gives "4 " followed by the several-seasons text from table 4.
  const std::string digits = std::to_string(seasons);
  return std::u16string(digits.begin(), digits.end()) + u" " + TextOf(game, 4, seasons == 1 ? one : several);
}

}  // namespace

// Called when another small menu opens or a place action ends; a button missing from the main
// screen is skipped.
void HidePlaceButtons(Game& game) {
  if (ui::Form* main = game.MainScreen())
    for (const char* name : {"Village1Pic", "Village2Pic"})
      if (ui::Control* button = main->Find(name)) button->visible = false;
}

int ChosenPlace(const Game& game) {
  const Byte place = game.session.ChosenPlace;
  // Any stored value outside 1..6 counts as no place, so a cleared choice reads as 0.
  return place >= 1 && place <= 6 ? place : 0;
}

void PlaceRightDown(Game& game, int place) {
  // Places 1 to 3 are villages and 4 to 6 are windmills; only a place whose state is kNone gets
  // the buttons.
  if (place < 1 || place > 6 || PlaceState(game.state, place) != kNone) return;
  ui::Form* main = game.Screen(ScreenId::Main);
  if (!main) return;
  PlaySound(game, "rollover01.wav");
  // The field buttons are hidden first so that only one small menu shows at a time.
  HideSmallFieldsBtns(game);
  const bool village = place <= 3;
  // Place 5 is the second windmill and looks up "WindmillImg2"; place 2 looks up "VillageImg2".
  const std::string image = (village ? "VillageImg" : "WindmillImg") + std::to_string(village ? place : place - 3);
  const ui::Control* picture = main->Find(image);
  ui::Control* attack = main->Find("Village1Pic");
  ui::Control* plunder = main->Find("Village2Pic");
  if (!picture || !attack || !plunder) return;
  // Both buttons stand 4 pixels right of the picture: plunder level with its top, attack 32 pixels
  // lower.
  const int left = picture->rect.x + picture->rect.w + 4, top = picture->rect.y;
  plunder->rect = {left, top, 28, 28};
  attack->rect = {left, top + 32, 28, 28};
  // PlaceButtonClick reads the place back from the session, and both buttons also carry it in
  // value.
  game.session.ChosenPlace = Wrap8(place);
  attack->value = plunder->value = place;
  plunder->visible = village;
  // A windmill can always be burnt; a village is attacked only by an army that stands at it.
  bool armyThere = !village;
  // The third village has waypoint 0, so no search runs and its attack button stays hidden;
  // otherwise the first existing army whose state equals the waypoint becomes the selected army.
  if (village && kVillageWaypoints[static_cast<std::size_t>(place - 1)] != 0) {
    for (int army = 1; army <= kArmies; ++army) {
      const auto a = static_cast<std::size_t>(army - 1);
      if (game.state.ArmyExists[a] && game.state.ArmyState[a] == kVillageWaypoints[static_cast<std::size_t>(place - 1)]) {
        game.state.SelectedArmy = static_cast<Byte>(army);
        armyThere = true;
        break;
      }
    }
  }
  attack->visible = armyThere;
}

void PlaceButtonClick(Game& game, int button) {
  const int place = ChosenPlace(game);
  if (place == 0) return;
  // Button 2 on a village plunders it; button 1 on a windmill burns windmill place minus 3, so
  // place 6 burns windmill 3; button 1 on a village raids; button 2 on a windmill does nothing.
  if (button == 2 && place <= 3) {
    PlunderVillage(game.state, place);
  } else if (button == 1 && place >= 4) {
    BurnWindmill(game.state, place - 3);
  } else if (button == 1) {
    // An attack on a village is a battle against its people.
    HidePlaceButtons(game);
    PlaySound(game, "event01.wav");
    RaidVillage(game, place);
    // The raid returns here, before the common ending, so the main screen is not activated again.
    return;
  } else {
    return;
  }
  // After a plunder or burn the buttons go and the main screen is activated again to show the
  // changed place.
  HidePlaceButtons(game);
  if (ui::Form* main = game.MainScreen()) main->Activate();
}

void SeatClick(Game& game) {
  // A BuildingInProgress value below kFirstSeatLevel opens the castle screen with the manor sound;
  // any value from kFirstSeatLevel up opens the site screen without a sound.
  if (game.state.BuildingInProgress < kFirstSeatLevel) {
    PlaySound(game, "manor01.wav");
    game.ShowModal(ScreenId::Castle);
  } else {
    game.ShowModal(ScreenId::Building);
  }
}

// ---- The construction screen

BuildFrm::BuildFrm(Game& game) : Form("BuildFrm", 640, 500), game_(game) {
  art = "parchment";
  ShowText(game, Add("TitleLbl", Kind::Label, {24, 14, 592, 30}), 4, kBuildTitle);
  for (int building = 1; building <= kBuildings; ++building) {
    const char* name = kBuildingButtons[static_cast<std::size_t>(building - 1)];
    // Buildings 1 to 5 fill the left column and 6 to 10 the right, 44 pixels apart: building 7 is
    // column 1, row 1, so its button is at x 224, y 100 and its tick at x 396, y 106.
    const int column = building <= 5 ? 0 : 1, row = (building - 1) % 5;
    Control& button = Add(name, Kind::Button, {24 + 200 * column, 56 + 44 * row, 170, 36});
    ShowText(game, button, 4, BuildingNameText(building));
    // Each lambda captures its own building number, so a click passes 1..10 to ChooseBuilding.
    On(name, EventKind::Click, [this, building](const ui::Event&) { ChooseBuilding(building); });
    Control& tick = Add("TickImg" + std::to_string(building), Kind::Image, {196 + 200 * column, 62 + 44 * row, 24, 24});
    tick.art = "icon.tick";
    tick.visible = false;
  }
  Control& arrow = Add("ArrowImg", Kind::Image, {0, 0, 20, 24});
  arrow.art = "icon.arrow";
  arrow.visible = false;
  // Label4 starts in its long place; Activate moves it to the heading place while something is
  // being built.
  Add("Label4", Kind::Label, kLabel4Alone);
  Add("BuildingLbl", Kind::Label, {424, 140, 192, 26});
  Add("TELU_Label1", Kind::Label, {424, 168, 192, 24});
  int y = 200;
  // The gold, wood and stone rows stand at y 200, 232 and 264, each with its icon to the left.
  for (const auto& [label, icon] : std::array<std::pair<const char*, const char*>, 3>{
           {{"GoldLbl", "icon.gold"}, {"WoodLbl", "icon.wood"}, {"StoneLbl", "icon.stone"}}}) {
    Add(std::string(label) + "Icon", Kind::Image, {424, y, 28, 28}).art = icon;
    Add(label, Kind::Label, {458, y + 2, 158, 24});
    y += 32;
  }
  Add("Helper", Kind::Label, {24, 290, 592, 120});
  Control& ok = Add("OkAniBtn", Kind::Button, {24, 440, 150, 36});
  ShowText(game, ok, 5, kBuildCaption);
  Control& cancel = Add("CancelAniBtn", Kind::Button, {190, 440, 200, 36});
  cancel.art = "button.cancel";
  ShowText(game, cancel, 4, kCancelBuilding);
  ShowText(game, Add("Noanibtn", Kind::Button, {466, 440, 150, 36}), 3, kClose);
  On("OkAniBtn", EventKind::Click, [this](const ui::Event&) { Ok(); });
  On("CancelAniBtn", EventKind::Click, [this](const ui::Event&) { Cancel(); });
  On("Noanibtn", EventKind::Click, [this](const ui::Event&) { Close(); });
  KeyButtons({"OkAniBtn"}, {"Noanibtn"});
}

// Clears the details of a chosen or running building and leaves Label4, the title and the buttons,
// which Activate sets itself.
void BuildFrm::ResetScrollBox() {
  for (const char* label : {"Helper", "BuildingLbl", "GoldLbl", "WoodLbl", "StoneLbl", "TELU_Label1"})
    (*this)[label].ClearText();
}

void BuildFrm::Load() { AdvanceTutorialAt(game_.state, kTutorialBuildStep); }

void BuildFrm::Activate() {
  const GameState& s = game_.state;
  ResetScrollBox();
  // Any earlier choice is forgotten, so a building picked before the state changed cannot be
  // ordered without being picked again.
  chosen_ = 0;
  // A building counts as under way by its seasons left alone; the arrow and the costs also need a
  // valid BuildingInProgress.
  const bool building = s.BuildSeasonsLeft != kNone;
  Control& arrow = (*this)["ArrowImg"];
  // The heading over the building under way stands just above its name.
  (*this)["Label4"].rect = building ? kLabel4Heading : kLabel4Alone;
  if (!building) {
    ShowText(game_, (*this)["Label4"], 4, kNothingBuilt);
    arrow.visible = false;
  } else {
    // The building under way: its name, the seasons it still needs, and what
    // it cost, which a cancel pays back.
    ShowText(game_, (*this)["Label4"], 4, kBeingBuilt);
    ShowText(game_, (*this)["Helper"], 4, kUnderConstruction);
    (*this)["TELU_Label1"].SetText(SeasonsText(game_, s.BuildSeasonsLeft, kSeasonLeft, kSeasonsLeft));
    arrow.visible = IsBuilding(s.BuildingInProgress);
    if (arrow.visible) {
      const ui::Rect at = (*this)[kBuildingButtons[static_cast<std::size_t>(s.BuildingInProgress - 1)]].rect;
      // The arrow stands 22 pixels left of the running building's button and 6 pixels lower.
      arrow.rect = {at.x - 22, at.y + 6, 20, 24};
      const auto& cost = CostsOf(game_.session.Tables, s.BuildingInProgress);
      ShowText(game_, (*this)["BuildingLbl"], 4, BuildingNameText(s.BuildingInProgress));
      (*this)["GoldLbl"].SetNumber(cost[1]);
      (*this)["WoodLbl"].SetNumber(cost[2]);
      (*this)["StoneLbl"].SetNumber(cost[3]);
    }
  }
  (*this)["CancelAniBtn"].visible = building;
  const int seat = StandingSeatLevel(s);
  // Example: with seat level 2 standing, the buttons for kKeep and kKeep+1 are disabled, and so is
  // every standing building; kKeep+2 and above stay open, and each standing building shows its
  // tick.
  for (int b = 1; b <= kBuildings; ++b) {
    const bool stands = BuildingStands(s, b);
    // A standing seat level also closes the levels below it; higher ones may be ordered directly.
    const bool passed = IsSeatLevel(b) && b - kKeep + 1 <= seat;
    (*this)[kBuildingButtons[static_cast<std::size_t>(b - 1)]].enabled = !stands && !passed;
    (*this)["TickImg" + std::to_string(b)].visible = stands;
  }
}

void BuildFrm::ChooseBuilding(int building) {
  // While a building goes up, it stays shown and the others show nothing.
  if (game_.state.BuildSeasonsLeft != kNone) return;
  const auto& cost = CostsOf(game_.session.Tables, building);
  // The help text comes from table 1 at 9 plus the building number, so building 3 shows 1:12.
  ShowText(game_, (*this)["Helper"], 1, 9 + building);
  (*this)["GoldLbl"].SetNumber(cost[1]);
  (*this)["WoodLbl"].SetNumber(cost[2]);
  (*this)["StoneLbl"].SetNumber(cost[3]);
  ShowText(game_, (*this)["BuildingLbl"], 4, BuildingNameText(building));
  (*this)["TELU_Label1"].SetText(SeasonsText(game_, cost[0], kSeason, kSeasons));
  // The choice is stored last, and Ok orders it.
  chosen_ = building;
}

void BuildFrm::Ok() {
  // OrderBuilding judges chosen_ against the state and tables; every refusal except Busy keeps the
  // screen open with a hint.
  switch (OrderBuilding(game_.state, game_.session.Tables, chosen_)) {
    case OrderRefusal::Busy: Close(); break;
    case OrderRefusal::NothingChosen:
    case OrderRefusal::AlreadyStanding: ShowText(game_, (*this)["Helper"], 4, kChooseFirst); break;
    case OrderRefusal::ShortOfGoods: ShowText(game_, (*this)["Helper"], 4, kShortOfGoods); break;
    // On success the map is redrawn and Activate rereads the state, showing the new building under
    // way and clearing chosen_.
    case OrderRefusal::None:
      RefreshSeatPicture(game_);
      Activate();
      break;
  }
}

void BuildFrm::Cancel() {
  // A refused cancel changes nothing on screen; a successful one redraws the map and the screen,
  // as an order does.
  if (!CancelBuilding(game_.state, game_.session.Tables)) return;
  RefreshSeatPicture(game_);
  Activate();
}

// ---- The castle screen

CastleFrm::CastleFrm(Game& game) : Form("CastleFrm", 600, 500), game_(game) {
  art = "parchment";
  ShowText(game, Add("TitleLbl", Kind::Label, {24, 14, 552, 30}), 4, kSeatTitle);
  Add("SeatImg", Kind::Image, {24, 56, 150, 120});
  Add("BuildingNamelbl", Kind::Label, {190, 56, 200, 28});
  Add("GoldIcon", Kind::Image, {190, 90, 28, 28}).art = "icon.gold";
  Add("GoldLbl", Kind::Label, {224, 92, 100, 24});
  Add("GarisonIcon", Kind::Image, {190, 124, 28, 28}).art = "icon.garrison";
  Add("GarisonLbl", Kind::Label, {224, 126, 100, 24});
  // Four defence rows, 32 pixels apart from y 56, in the same order as SeatLevel::defences.
  for (std::size_t k = 0; k < kDefenceLabels.size(); ++k) {
    const int y = 56 + 32 * static_cast<int>(k);
    Add(std::string(kDefenceLabels[k]) + "Icon", Kind::Image, {400, y, 28, 28}).art = kDefenceIcons[k];
    Add(kDefenceLabels[k], Kind::Label, {434, y + 2, 140, 24});
  }
  Add("ArmyNameLbl", Kind::Label, {24, 196, 552, 26});
  for (std::size_t k = 0; k < kSoldierLabels.size(); ++k) {
    // Fourteen soldier rows in two columns of seven: k 9 is column 1, row 2, at x 300, y 284; each
    // name is text 59 plus the slot's type in table 4, so k 11 (type 13) shows 4:72.
    const int column = static_cast<int>(k / 7), row = static_cast<int>(k % 7);
    const int x = 24 + 276 * column, y = 228 + 28 * row;
    ShowText(game, Add(std::string(kSoldierLabels[k]) + "Name", Kind::Label, {x, y, 190, 24}), 4,
             59 + kSlotType[k]);
    Add(kSoldierLabels[k], Kind::Label, {x + 196, y, 70, 24});
  }
  Add("UngarisonBtn", Kind::Button, {24, 440, 170, 36}).art = "button.ungarrison";
  ShowText(game, Add("OkAniBtn", Kind::Button, {426, 440, 150, 36}), 3, kClose);
  On("UngarisonBtn", EventKind::Click, [this](const ui::Event&) { Ungarrison(); });
  On("OkAniBtn", EventKind::Click, [this](const ui::Event&) { Close(); });
  KeyButtons({"OkAniBtn"}, {"OkAniBtn"});
}

void CastleFrm::Load() { AdvanceTutorialAt(game_.state, kTutorialCastleStep); }

void CastleFrm::Activate() {
  const GameState& s = game_.state;
  // The standing seat level indexes kSeatPictures directly, where level 0 has an empty picture,
  // and indexes kSeatLevels by level minus one.
  const int seat = StandingSeatLevel(s);
  Control& name = (*this)["BuildingNamelbl"];
  Control& gold = (*this)["GoldLbl"];
  Control& garrison = (*this)["GarisonLbl"];
  constexpr std::array<const char*, 6> kSeatPictures{"", "seat.keep", "seat.bailey", "seat.fort", "seat.stronghold",
                                                     "seat.castle"};
  (*this)["SeatImg"].art = kSeatPictures[static_cast<std::size_t>(seat)];
  if (seat == 0) {
    // Without a seat there is nothing to tell.
    for (Control* label : {&name, &gold, &garrison}) label->ClearText();
    for (const char* label : kDefenceLabels) (*this)[label].ClearText();
  } else {
    const SeatLevel& level = kSeatLevels[static_cast<std::size_t>(seat - 1)];
    // Seat levels follow kKeep in building order, so level 3 takes the name of building kKeep+2.
    ShowText(game_, name, 4, BuildingNameText(kKeep + seat - 1));
    gold.SetPlain(level.gold);
    garrison.SetPlain(level.garrison);
    for (std::size_t k = 0; k < kDefenceLabels.size(); ++k)
      ShowText(game_, (*this)[kDefenceLabels[k]], 4, level.defences[k] ? kYes : kNo);
  }
  const int army = s.ArmyInCastle;
  // Outside 1..kArmies there is no army inside: every soldier count shows 0 and Ungarrison is
  // disabled.
  const bool inside = army >= 1 && army <= kArmies;
  Control& armyName = (*this)["ArmyNameLbl"];
  // Army names run from 4:112, so army 2 shows 4:113.
  if (inside) ShowText(game_, armyName, 4, kFirstArmyName + army - 1);
  else armyName.ClearText();
  for (std::size_t k = 0; k < kSoldierLabels.size(); ++k)
    (*this)[kSoldierLabels[k]].SetNumber(inside ? s.ArmySoldiers[static_cast<std::size_t>(army - 1)].Count(static_cast<int>(k)) : 0);
  (*this)["UngarisonBtn"].enabled = inside;
}

void CastleFrm::Ungarrison() {
  // A return of 0 leaves the screen open and the map as it was; otherwise the map is redrawn and
  // the screen closes.
  if (UngarrisonArmy(game_.state) == 0) return;
  RefreshSeatPicture(game_);
  Close();
}

// ---- The seat under construction

BuildingFrm::BuildingFrm(Game& game) : Form("BuildingFrm", 460, 300), game_(game) {
  art = "parchment";
  Add("SiteImg", Kind::Image, {24, 24, 140, 110}).art = "seat.site";
  Add("BuildingNameLbl", Kind::Label, {180, 24, 256, 30});
  int y = 62;
  // Rows stand at y 62, 92, 122 and 152.
  for (const auto& [label, icon] : std::array<std::pair<const char*, const char*>, 4>{
           {{"GoldLbl", "icon.gold"}, {"WoodLbl", "icon.wood"}, {"StoneLbl", "icon.stone"}, {"SeasonLbl", "icon.season"}}}) {
    Add(std::string(label) + "Icon", Kind::Image, {180, y, 26, 26}).art = icon;
    Add(label, Kind::Label, {212, y + 2, 224, 24});
    y += 30;
  }
  Add("OkAniBtn", Kind::Button, {24, 240, 170, 36}).art = "button.castle";
  ShowText(game, Add("Noanibtn", Kind::Button, {286, 240, 150, 36}), 3, kClose);
  // From the site, this button opens the castle screen on top, with the same sound as a click on
  // the seat.
  On("OkAniBtn", EventKind::Click, [this](const ui::Event&) {
    PlaySound(game_, "manor01.wav");
    game_.ShowModal(ScreenId::Castle);
  });
  On("Noanibtn", EventKind::Click, [this](const ui::Event&) { Close(); });
  KeyButtons({"OkAniBtn"}, {"Noanibtn"});
}

void BuildingFrm::Load() { AdvanceTutorialAt(game_.state, kTutorialSiteStep); }

void BuildingFrm::Activate() {
  const GameState& s = game_.state;
  // Without a valid building under way, the five figures are cleared and nothing else is shown.
  if (!IsBuilding(s.BuildingInProgress)) {
    for (const char* label : {"BuildingNameLbl", "GoldLbl", "WoodLbl", "StoneLbl", "SeasonLbl"}) (*this)[label].ClearText();
    return;
  }
  // The site shows the running building's full cost, but only the seasons still left rather than
  // its whole time.
  const auto& cost = CostsOf(game_.session.Tables, s.BuildingInProgress);
  ShowText(game_, (*this)["BuildingNameLbl"], 4, BuildingNameText(s.BuildingInProgress));
  (*this)["GoldLbl"].SetNumber(cost[1]);
  (*this)["WoodLbl"].SetNumber(cost[2]);
  (*this)["StoneLbl"].SetNumber(cost[3]);
  (*this)["SeasonLbl"].SetText(SeasonsText(game_, s.BuildSeasonsLeft, kSeasonLeft, kSeasonsLeft));
}

}  // namespace liege
