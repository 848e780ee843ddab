// The main screen's county map: its pictures and what a click on them does,
// the scrolling, and the refresh of what the map shows from the game state.
#include <algorithm>
#include <array>
#include <string>

#include "core/map_layout.hpp"
#include "screens/county/army_map.hpp"
#include "screens/county/main_screen_parts.hpp"
#include "screens/economy/construction_screen.hpp"
#include "screens/economy/cutters_screen.hpp"
#include "screens/economy/fields_screen.hpp"
#include "screens/screen_support.hpp"
#include "screens/war/results_screens.hpp"
#include "war/armies.hpp"

namespace liege {
namespace {

using ui::EventKind;
using ui::Kind;
using ui::Layer;

using namespace county;

// Texts of the main screen.
constexpr int kScrollSpeedCaption = 183;  // 5:183
constexpr int kNotExplored = 41;        // 4:41
constexpr int kExplored = 42;           // 4:42
constexpr int kForeignArmy = 130;       // 4:130
constexpr int kBuildingMissing = 23;    // 4:23
// ShowObjectInformation adds 0 to 3 to this text by soldier count: up to 400 gives 131, 401 to 800
// gives 132, 801 to 1200 gives 133, more gives 134.
constexpr int kStrengthSmall = 131;     // 4:131..4:134, weakest to strongest

// What clicking a map object tells: its sound, title (table 4) and description (table 1).
struct MapObject {
  // Matched with starts_with, so one entry can serve a numbered family such as
  // ChestImg1..ChestImg3 or AlliesArmyImg1 and AlliesArmyImg2.
  const char* prefix;
  const char* sound;
  // Text of table 4 shown in the Helper4 label.
  int title;
  // Text of table 1 shown in the Helper3 label.
  int description;
};
// AddMap binds a click to ShowObjectInformation only for pictures that match an entry here;
// pictures with no entry get no click handler from that loop.
constexpr std::array<MapObject, 20> kMapObjects{{
    {"DolmenImg1", "dolmen01.wav", 91, 34},         {"ADolmenImg1", "dolmen01.wav", 92, 35},
    {"CrossImg1", "cross01.wav", 93, 36},           {"ChapelImg1", "chapel01.wav", 94, 37},
    {"GChapelImg1", "gchapel01.wav", 95, 38},       {"HutImg1", "hut01.wav", 96, 39},
    {"ObeliskImg1", "obelisk01.wav", 97, 40},       {"StatueImg1", "statue01.wav", 98, 41},
    {"TavernImg1", "tavern01.wav", 99, 42},         {"HBattlefieldImg1", "battlefield01.wav", 100, 43},
    {"RuinsImg1", "ruins01.wav", 101, 44},          {"CaveImg1", "cave01.wav", 102, 45},
    {"ChestImg", "treasure01.wav", 103, 46},        {"GarryImg", "trade01.wav", 104, 47},
    {"SiegeImg", "siege01.wav", 105, 48},           {"BattlefieldImg1", "battlefield01.wav", 106, 49},
    {"VillageImg1", "people01.wav", 85, 50},        {"WindmillImg1", "windmill01.wav", 107, 51},
    {"OutpostImg1", "army01.wav", 108, 52},         {"AlliesArmyImg", "siege01.wav", 130, 62},
}};

// Linear scan that returns the first entry whose prefix starts the name, or nullptr. The order is
// safe as it stands: neither DolmenImg1 nor BattlefieldImg1 is a prefix of ADolmenImg1 or
// HBattlefieldImg1.
const MapObject* FindMapObject(std::string_view image) {
  for (const auto& object : kMapObjects)
    if (image.starts_with(object.prefix)) return &object;
  return nullptr;
}

// The pictures of the ten sites, in the order of their owners in the record.
constexpr std::array<const char*, kMapSites> kSiteImages{"DolmenImg1",  "ADolmenImg1", "CrossImg1",  "ChapelImg1",
                                                         "GChapelImg1", "HutImg1",     "ObeliskImg1", "StatueImg1",
                                                         "TavernImg1",  "HBattlefieldImg1"};
// The size of each site flag; FlagPlace also uses it to centre the flag on a corner.
constexpr int kFlagWidth = 20, kFlagHeight = 28;

// A flag is planted at the top right of what it claims.
ui::Rect FlagPlace(const ui::Rect& site) {
  // The flag's centre lands on the site's top-right corner. For a site at {100, 200, 40, 30}: x =
  // 100 + 40 - 10 = 130, y = 200 - 14 = 186, giving {130, 186, 20, 28}.
  return {site.x + site.w - kFlagWidth / 2, site.y - kFlagHeight / 2, kFlagWidth, kFlagHeight};
}

// The first matching case wins, so any BuildingInProgress from 6 up shows the building site even
// over a castle. Otherwise the largest seat held is shown, and seat.none when nothing is built.
std::string SeatArt(const GameState& s) {
  if (s.BuildingInProgress >= 6) return "seat.site";
  if (s.HasCastle) return "seat.castle";
  if (s.HasStronghold) return "seat.stronghold";
  if (s.HasFort) return "seat.fort";
  if (s.HasBailey) return "seat.bailey";
  if (s.HasKeep) return "seat.keep";
  return "seat.none";
}

// A village or windmill is in ruins while its state counts down from 6 or 3.
bool Ruined(Byte state) { return state >= 1 && state <= 6; }

}  // namespace

// The hint of every map picture that has one (table 4).
namespace {
// One entry of the hint table; the loop in HintOf matches entries with starts_with, in table
// order.
struct MapHint {
  const char* prefix;  // the picture's name, or the start of a numbered family
  // A text of table 4, shown on the hint line.
  int hint;
};
// Order matters because matching is by prefix. WarBuilding2 and WarBuilding3 come before
// WarBuilding, which prefixes both; in the other order they would get 83 instead of 84.
constexpr std::array<MapHint, 33> kMapHints{{
    {"WoodCutterImg1", 109}, {"StoneCutterImg1", 110}, {"OreCutterImg1", 111}, {"FieldImg", 90},
    {"WarBuilding2", 84},    {"WarBuilding3", 84},     {"WarBuilding", 83},     {"WindmillImg", 107},
    {"VillageImg", 85},      {"Village1Pic", 122},     {"Village2Pic", 123},    {"DolmenImg1", 91},
    {"ADolmenImg1", 92},     {"CrossImg1", 93},        {"ChapelImg1", 94},      {"GChapelImg1", 95},
    {"HutImg1", 96},         {"ObeliskImg1", 97},      {"StatueImg1", 98},      {"TavernImg1", 99},
    {"HBattlefieldImg1", 100}, {"RuinsImg1", 101},     {"CaveImg1", 102},       {"ChestImg", 103},
    {"BattlefieldImg1", 106}, {"GarryImg", 104},       {"OutpostImg1", 108},    {"SiegeImg", 105},
    {"ScoutStatusImg", 116}, {"AssassinStatusImg", 117}, {"EnemyCamp", kForeignArmy},
    {"OutLawArmyImg", kForeignArmy}, {"RebelionArmyImg", kForeignArmy},
}};

}  // namespace

// Exact names and the army pictures are settled before the prefix table. AlliesArmyImg is checked
// here because the table has no entry for it. Returns 0 when nothing matches, and AddMap then
// binds no hover.
int county::HintOf(std::string_view image) {
  if (image.starts_with("AlliesArmyImg")) return kForeignArmy;
  if (image == "Field1Pic") return 88;
  if (image == "Field2Pic") return 87;
  if (image == "Field3Pic") return 86;
  if (image == "Field4Pic") return 89;
  // Army 2, for example, matches ArmyCamp2Img or Camp2StatusImg and gives 113, the same hint that
  // HoverArmy shows.
  for (int army = 1; army <= kArmies; ++army) {
    if (image == "ArmyCamp" + std::to_string(army) + "Img" || image == "Camp" + std::to_string(army) + "StatusImg")
      return 111 + army;
  }
  for (const auto& entry : kMapHints)
    if (image.starts_with(entry.prefix)) return entry.hint;
  return 0;
}

// Directions are 1 up, 2 down, 3 left, 4 right, as OnKey, AtEdge and MapTimerTick read them. The
// strips lie inside the map view: the top strip starts at 64, under the top bar, and the bottom
// one ends at 656, over the bottom bar.
void Camp1Frm::AddMapMargins() {
  // The four strips along the edges of the map start the scrolling.
  const int viewHeight = kMapBottomEdge - kMapTopEdge;
  Add("TopMargin", Kind::Image, {0, kMapTopEdge, kMainWidth, kMarginWidth});
  Add("BottomMargin", Kind::Image, {0, kMapBottomEdge - kMarginWidth, kMainWidth, kMarginWidth});
  Add("LeftMargin", Kind::Image, {0, kMapTopEdge, kMarginWidth, viewHeight});
  Add("RightMargin", Kind::Image, {kMainWidth - kMarginWidth, kMapTopEdge, kMarginWidth, viewHeight});
  // Only hovering starts the scroll. It stops in MapTimerTick, when an edge is reached or
  // ScrollDirection has become 0.
  constexpr std::array<std::pair<const char*, Byte>, 4> margins{
      {{"TopMargin", 1}, {"BottomMargin", 2}, {"LeftMargin", 3}, {"RightMargin", 4}}};
  for (const auto& [name, direction] : margins)
    On(name, EventKind::MouseOver, [this, direction = direction](const ui::Event&) { StartScrolling(direction); });
  // StartScrolling enables this timer and MapTimerTick disables it, so at most one scroll runs at
  // a time.
  game_.timers.Add("MapTimer", kMapTimerMs, [this] { MapTimerTick(); });
}

// ---- The county's works on the map: the fields and their use buttons, the
// villages and windmills, the three cutters, the seat, and the turning icon
// of the end of turn. The rules are the economy's and the end turn's; these
// lines only connect the pictures to them.
void Camp1Frm::WireCountyWorks() {
  // Capturing the reference game by reference binds the Game object itself, not this local, so the
  // handlers stay valid after this method returns.
  ui::Form& form = *this;
  Game& game = game_;
  // Field numbers are 1-based, 1..kFields, and are handed unchanged to the fields' rules.
  for (int field = 1; field <= kFields; ++field) {
    const std::string name = "FieldImg" + std::to_string(field);
    form.On(name, EventKind::RightDown, [&game, field](const ui::Event&) { FieldRightDown(game, field); });
    form.On(name, EventKind::Click, [&game, field](const ui::Event&) { FieldClick(game, field); });
  }
  // The button number given to FieldButtonClick is k + 1: 1 plain, 2 crops, 3 cattle, 4 leased, in
  // the order of usePictures.
  constexpr std::array<const char*, 4> useButtons{"Field1Pic", "Field2Pic", "Field3Pic", "Field4Pic"};
  // The use buttons show the use they give: sown crops as they stand in autumn.
  const std::array<const char*, 4> usePictures{FieldPicture(kFieldPlain, 1), FieldPicture(kFieldCrops, 1),
                                               FieldPicture(kFieldCattle, 1), FieldPicture(kFieldLeased, 1)};
  for (std::size_t k = 0; k < useButtons.size(); ++k) {
    form[useButtons[k]].art = usePictures[k];
    const int button = static_cast<int>(k) + 1;
    form.On(useButtons[k], EventKind::Click, [&game, button](const ui::Event&) { FieldButtonClick(game, button); });
  }

  // Villages and windmills share PlaceRightDown: villages are places 1..3, windmills 4..6.
  for (int place = 1; place <= 3; ++place) {
    form.On("VillageImg" + std::to_string(place), EventKind::RightDown,
            [&game, place](const ui::Event&) { PlaceRightDown(game, place); });
    form.On("WindmillImg" + std::to_string(place), EventKind::RightDown,
            [&game, place](const ui::Event&) { PlaceRightDown(game, place + 3); });
  }
  // Place button 1 is attack and 2 is plunder; PlaceButtonClick tells them apart by this number.
  form["Village1Pic"].art = "button.attack";
  form["Village2Pic"].art = "button.plunder";
  form.On("Village1Pic", EventKind::Click, [&game](const ui::Event&) { PlaceButtonClick(game, 1); });
  form.On("Village2Pic", EventKind::Click, [&game](const ui::Event&) { PlaceButtonClick(game, 2); });

  // Each cutter's click opens the cutter screen for its own material.
  constexpr std::array<std::pair<const char*, Material>, 3> cutters{
      {{"WoodCutterImg1", Material::Wood}, {"StoneCutterImg1", Material::Stone}, {"OreCutterImg1", Material::Ore}}};
  for (const auto& [name, material] : cutters)
    form.On(name, EventKind::Click, [&game, material = material](const ui::Event&) { OpenCutterScreen(game, material); });

  // Only the seat itself acts on a click; the two neighbouring buildings just play a sound.
  form.On("WarBuilding", EventKind::Click, [&game](const ui::Event&) { SeatClick(game); });
  for (const char* neighbour : {"WarBuilding2", "WarBuilding3"})
    form.On(neighbour, EventKind::Click, [&game](const ui::Event&) { PlaySound(game, "manor01.wav"); });

  // Created hidden here; EndTurnFrm::IconTick finds it by this name on the main screen, steps its
  // art through four frames and hides it again.
  ui::Control& icon = form.Add("EndTurnIcon", Kind::Image, {978, 356, 39, 39});
  icon.art = "icon.turn0";
  icon.visible = false;
}

// The map's size comes from the layout and sets mapWidth and mapHeight, which CenterOn, AtEdge and
// MapTimerTick clamp against.
void Camp1Frm::AddMap() {
  const MapLayout& layout = game_.session.Map;
  mapWidth = layout.width;
  mapHeight = layout.height;
  Control& surface = Add("MapSurface", Kind::Image, {0, 0, layout.width, layout.height});
  surface.layer = Layer::Map;
  // Moving over the bare map ends any hint; a click there ends a pending split.
  On("MapSurface", EventKind::MouseOver, [this](const ui::Event&) { ResetMouseOver(); });
  // A click on the bare map sets MapClickMode to 0, hides the waypoints, hides the site panel and
  // redraws.
  On("MapSurface", EventKind::Click, [this](const ui::Event&) {
    ResetMouseOver();
    game_.session.MapClickMode = 0;
    HideWalkTargets(game_);
    if (Control* panel = Find("SmallMenu")) panel->visible = false;
    RefreshMap();
  });

  // Each required picture takes its rect from the layout. name is captured by copy, so each
  // handler keeps its own name after the loop.
  for (const std::string& name : RequiredMapImages()) {
    Control& image = Add(name, Kind::Image, layout.Image(name));
    image.layer = Layer::Map;
    if (const int hint = HintOf(name); hint != 0)
      On(name, EventKind::MouseOver, [this, hint](const ui::Event&) { ShowHint(game_, 4, hint); });
    if (FindMapObject(name))
      On(name, EventKind::Click, [this, name](const ui::Event&) { ShowObjectInformation(name); });
  }
  // The siege camps before the rivals' castles open the siege screen.
  On("SiegeImg2", EventKind::Click, [this](const ui::Event&) { OpenSiege(game_, 1); });
  // SiegeImg2 opens the siege of rival 1 and SiegeImg3 that of rival 2.
  On("SiegeImg3", EventKind::Click, [this](const ui::Event&) { OpenSiege(game_, 2); });
  // Waypoints are shown only while they are a target of the selected army.
  for (const std::string& name : RequiredMapImages())
    if (name.starts_with("WalkTo")) {
      (*this)[name].visible = false;
      (*this)[name].art = "waypoint";
    }

  // The lord's armies, their selector and the walk.
  AddArmiesToMap(game_, *this);
  // Hovering a camp shows that army's hint, moves and morale through HoverArmy.
  for (int army = 1; army <= kArmies; ++army)
    On("ArmyCamp" + std::to_string(army) + "Img", EventKind::MouseOver, [this, army](const ui::Event&) { HoverArmy(army); });

  // The small buttons that appear beside a field or a village.
  for (const char* name : {"Field1Pic", "Field2Pic", "Field3Pic", "Field4Pic", "Village1Pic", "Village2Pic"}) {
    // Made hidden at the origin with size 28 by 28; their hints are fixed here once, for example
    // Field1Pic gives 88 and Village1Pic gives 122.
    Control& button = Add(name, Kind::Image, {0, 0, 28, 28});
    button.layer = Layer::Map;
    button.visible = false;
    const int hint = HintOf(name);
    On(name, EventKind::MouseOver, [this, hint](const ui::Event&) { ShowHint(game_, 4, hint); });
  }
  // SiteFlag1..SiteFlag10 follow kSiteImages; RefreshMap sets their place, art and visibility each
  // time.
  for (std::size_t site = 1; site <= kSiteImages.size(); ++site) {
    Control& flag = Add("SiteFlag" + std::to_string(site), Kind::Image, {0, 0, kFlagWidth, kFlagHeight});
    flag.layer = Layer::Map;
    flag.visible = false;
  }
  // Its art is always the player's flag, because RefreshMap shows it only when the player holds
  // the outpost.
  Control& outpostFlag = Add("OutpostFlag", Kind::Image, {0, 0, kFlagWidth, kFlagHeight});
  outpostFlag.layer = Layer::Map;
  outpostFlag.art = "flag.player";
  outpostFlag.visible = false;
  // Highlight pictures are 24 by 32 and start hidden; nothing in this file shows them.
  constexpr std::array<std::pair<const char*, const char*>, 4> highlights{
      {{"FlagImg", "flag.player"}, {"EFlagImg1", "flag.rival1"}, {"EFlagImg2", "flag.rival2"}, {"CrownImg", "icon.crown"}}};
  for (const auto& [name, picture] : highlights) {
    Control& flag = Add(name, Kind::Image, {0, 0, 24, 32});
    flag.layer = Layer::Map;
    flag.art = picture;
    flag.visible = false;
  }
}

// Home is stored after CenterOn has clamped it, so it is always an offset the edges allow.
void Camp1Frm::ScrollHome() {
  // Home is the lord's seat, as near the middle of the view as the edges allow.
  CenterOn(game_.session.Map.Image("WarBuilding"));
  homeX_ = mapX;
  homeY_ = mapY;
}

// The screen position of a map point is its map position plus mapX or mapY, so mapX = 512 -
// centre, clamped to [min(0, 1024 - mapWidth), 0]. With a 2048-wide map and a centre at 1920: 512
// - 1920 = -1408, clamped to -1024, the right edge. Vertically the view's middle is 64 + 592 / 2 =
// 360.
void Camp1Frm::CenterOn(const ui::Rect& place) {
  const int viewHeight = kMapBottomEdge - kMapTopEdge;
  mapX = std::clamp(kMainWidth / 2 - (place.x + place.w / 2), std::min(0, kMainWidth - mapWidth), 0);
  mapY = std::clamp(kMapTopEdge + viewHeight / 2 - (place.y + place.h / 2), std::min(kMapTopEdge, kMapBottomEdge - mapHeight),
                    kMapTopEdge);
}

// This inverts the offsets: with mapX = -300 and mapY = -136 the view starts at map point (300,
// 200). Width and height shrink to the map's own when the map is smaller than the view.
ui::Rect Camp1Frm::MapInView() const {
  const int viewHeight = kMapBottomEdge - kMapTopEdge;
  return {-mapX, kMapTopEdge - mapY, std::min(kMainWidth, mapWidth), std::min(viewHeight, mapHeight)};
}

// Every picture's art and visibility is set again from the state on each call, so callers only
// need to change the state and then call this.
void Camp1Frm::RefreshMap() {
  const GameState& s = game_.state;
  const MapLayout& layout = game_.session.Map;
  // A flag flies over each site a lord holds, and over the outpost once it is the lord's.
  for (std::size_t site = 0; site < kSiteImages.size(); ++site) {
    Control& flag = (*this)["SiteFlag" + std::to_string(site + 1)];
    const Byte owner = s.SiteOwner[site];
    // A flag shows only for owners kOwnerPlayer..kOwnerRival2. Any other owner falls to rival 2's
    // art, but that flag stays hidden.
    flag.visible = owner >= kOwnerPlayer && owner <= kOwnerRival2;
    flag.art = owner == kOwnerPlayer ? "flag.player" : owner == kOwnerRival1 ? "flag.rival1" : "flag.rival2";
    // The rect comes from the layout on each refresh, so a flag always follows its site.
    flag.rect = FlagPlace(layout.Image(kSiteImages[site]));
  }
  Control& outpostFlag = (*this)["OutpostFlag"];
  // Rivals holding the outpost show no flag here.
  outpostFlag.visible = s.OutpostOwner == kPlayerHoldsOutpost;
  outpostFlag.rect = FlagPlace(layout.Image("OutpostImg1"));
  // A field's picture depends on both its use and the season, so every field is redrawn as the
  // seasons turn.
  for (int f = 1; f <= kFields; ++f)
    (*this)["FieldImg" + std::to_string(f)].art = FieldPicture(s.FieldState[static_cast<std::size_t>(f - 1)], s.Season);

  // Each village and windmill has its own state, read in order 1..3.
  const std::array<Byte, 3> villages{s.Village1State, s.Village2State, s.Village3State};
  const std::array<Byte, 3> windmills{s.Windmill1State, s.Windmill2State, s.Windmill3State};
  for (std::size_t k = 0; k < 3; ++k) {
    (*this)["VillageImg" + std::to_string(k + 1)].art = Ruined(villages[k]) ? "village.burnt" : "village";
    (*this)["WindmillImg" + std::to_string(k + 1)].art = Ruined(windmills[k]) ? "windmill.burnt" : "windmill";
  }
  // Set after the ruin check, so a revolt shows rebels in village 1 even when it is burnt.
  if (s.Revolt) (*this)["VillageImg1"].art = "village.rebels";

  (*this)["WoodCutterImg1"].art = "cutter.wood";
  (*this)["StoneCutterImg1"].art = "cutter.stone";
  (*this)["OreCutterImg1"].art = "cutter.ore";
  (*this)["WarBuilding"].art = SeatArt(s);

  // Fixed art, set again on each refresh; both battlefields share one picture.
  constexpr std::array<std::pair<const char*, const char*>, 15> sites{{
      {"DolmenImg1", "site.dolmen"},     {"ADolmenImg1", "site.adolmen"},  {"CrossImg1", "site.cross"},
      {"ChapelImg1", "site.chapel"},     {"GChapelImg1", "site.gchapel"},  {"HutImg1", "site.hut"},
      {"ObeliskImg1", "site.obelisk"},   {"StatueImg1", "site.statue"},    {"TavernImg1", "site.tavern"},
      {"HBattlefieldImg1", "site.battlefield"}, {"RuinsImg1", "site.ruins"}, {"CaveImg1", "site.cave"},
      {"BattlefieldImg1", "site.battlefield"},  {"GarryImg", "tradepost"},   {"OutpostImg1", "outpost"},
  }};
  for (const auto& [name, picture] : sites) (*this)[name].art = picture;

  // The chests wait until they are found.
  (*this)["ChestImg1"].visible = s.Chest1Flag == 1;
  (*this)["ChestImg2"].visible = s.Chest2Flag == 1;
  (*this)["ChestImg3"].visible = false;
  // ChestImg1 and ChestImg2 show only while their flag equals 1; ChestImg3 is always hidden.
  for (const char* chest : {"ChestImg1", "ChestImg2", "ChestImg3"}) (*this)[chest].art = "chest";

  // Foreign armies on the map.
  const std::array<Byte, 3> outlaws{s.Outlaw1Present, s.Outlaw2Present, s.Outlaw3Present};
  // A band shows for any nonzero presence value.
  for (std::size_t k = 0; k < 3; ++k) {
    Control& band = (*this)["OutLawArmyImg" + std::to_string(k + 1)];
    band.art = "camp.outlaw";
    band.visible = outlaws[k] != 0;
    Control& rebels = (*this)["RebelionArmyImg" + std::to_string(k + 1)];
    rebels.art = "camp.rebels";
    // Rebel camp 1 follows the player's revolt, camp 2 rival 1's and camp 3 rival 2's.
    rebels.visible = k == 0 ? s.Revolt : (k == 1 ? s.Rival1Revolt : s.Rival2Revolt);
  }
  (*this)["AlliesArmyImg1"].visible = s.MissionTarget1Open;
  (*this)["AlliesArmyImg2"].visible = s.MissionTarget2Open;
  for (const char* allies : {"AlliesArmyImg1", "AlliesArmyImg2"}) (*this)[allies].art = "camp.allies";
  // A camp shows only while its rival lives: camps 1 to 3 are rival 1's armies A to C, and camps 4
  // and 5 are rival 2's A and B.
  const std::array<bool, 5> rivalArmies{s.Rival1.Alive && s.Rival1.ArmyAOn, s.Rival1.Alive && s.Rival1.ArmyBOn,
                                        s.Rival1.Alive && s.Rival1.ArmyCOn, s.Rival2.Alive && s.Rival2.ArmyAOn,
                                        s.Rival2.Alive && s.Rival2.ArmyBOn};
  for (std::size_t k = 0; k < rivalArmies.size(); ++k) {
    Control& camp = (*this)["EnemyCamp" + std::to_string(k + 1) + "Img"];
    camp.art = k < 3 ? "camp.rival" : "camp.rival2";  // rival 2 musters camps 4 and 5
    camp.visible = rivalArmies[k];
  }
  (*this)["SiegeImg2"].visible = s.Rival1Siege < 50;
  (*this)["SiegeImg3"].visible = s.Rival2Siege < 50;
  for (const char* siege : {"SiegeImg2", "SiegeImg3"}) (*this)[siege].art = "siege";

  // The lord's own armies stand a little above their waypoints.
  PlaceArmies(game_, *this);
  // An army's status mark shows only if the army exists; it reads ready while the army has moves
  // left and resting at 0.
  for (int army = 1; army <= kArmies; ++army) {
    const auto a = static_cast<std::size_t>(army - 1);
    Control& status = (*this)["Camp" + std::to_string(army) + "StatusImg"];
    status.visible = s.ArmyExists[a];
    status.art = s.ArmyMoves[a] > 0 ? "status.army.ready" : "status.army.resting";
  }
  // The small buttons carry the field and the place they serve.
  for (const char* button : {"Field1Pic", "Field2Pic", "Field3Pic", "Field4Pic"})
    (*this)[button].value = game_.session.ChosenField;
  // The small buttons carry the chosen field or place in value for the handlers that read it.
  for (const char* button : {"Village1Pic", "Village2Pic"}) (*this)[button].value = game_.session.ChosenPlace;
  (*this)["ScoutStatusImg"].visible = s.ScoutTurnsLeft != kNone;
  (*this)["AssassinStatusImg"].visible = s.AssassinTurnsLeft != kNone;
  // The war panel and the rivals' seats are refreshed last, after the county's own pictures.
  RefreshRivalWar();
}

// army is 1-based: army 1 reads ArmyMoves[0] and shows hint 112.
void Camp1Frm::HoverArmy(int army) {
  const auto a = static_cast<std::size_t>(army - 1);
  ShowHint(game_, 4, 111 + army);
  (*this)["WalkLbl"].SetPlain(std::to_string(game_.state.ArmyMoves[a]) + " / 3");
  (*this)["MoralLbl"].SetNumber(Fix(game_.state.Moral));
}

// Returns at once when the army does not exist; otherwise a sound plays and the view moves to the
// army.
void Camp1Frm::FindArmy(int army) {
  const GameState& s = game_.state;
  if (!HasArmy(s, army)) return;
  PlaySound(game_, "army01.wav");
  // An army in the castle is found at the seat.
  if (s.ArmyInCastle == army) CenterOn(game_.session.Map.Image("WarBuilding"));
  else CenterOn((*this)["ArmyCamp" + std::to_string(army) + "Img"].rect);
  // The walking army stays the chosen one until it arrives.
  if (ArmyWalking(game_)) return;
  // Setting the selection is skipped while an army walks, so the walker stays the selected army.
  game_.state.SelectedArmy = static_cast<Byte>(army);
  RefreshMap();
}

// Does nothing for names without a kMapObjects entry. Otherwise the sound plays, the county counts
// and the fields panel give way to the site panel, and the title and description are filled in.
void Camp1Frm::ShowObjectInformation(std::string_view image) {
  const MapObject* object = FindMapObject(image);
  if (!object) return;
  PlaySound(game_, object->sound);
  // The panel now tells of the site: the use buttons of a right-clicked field go.
  HideSmallFieldsBtns(game_);
  (*this)["FieldsPanel"].visible = false;
  for (const char* label : {"CHireLbl", "CEmptyLbl", "CCattleLbl", "CCropsLbl", "CHireLblIcon", "CEmptyLblIcon",
                            "CCattleLblIcon", "CCropsLblIcon"})
    (*this)[label].visible = false;
  (*this)["SmallMenu"].visible = true;
  Control& title = (*this)["Helper4"];
  Control& description = (*this)["Helper3"];
  Control& more = (*this)["Helper5"];
  more.ClearText();
  ShowText(game_, title, 4, object->title);
  ShowText(game_, description, 1, object->description);

  // Only the ruins and the cave report whether they have been explored.
  const bool ruins = image == "RuinsImg1";
  if (ruins || image == "CaveImg1") {
    // The ruins' garrison is foreign army 5, the cave's 4; once beaten they are gone.
    const auto entry = static_cast<std::size_t>(ruins ? 5 : 4);
    const ForeignArmyTable& t = game_.state.OutlawArmies;
    // All of the garrison's counts are added up; a sum of 0 marks the place as beaten. A sum of
    // 950 falls in the third band and appends text 133 after a space.
    Long soldiers = t.Kind[entry] + t.Warlords[entry] + t.Strength[entry];
    for (const auto& kind : t.Soldiers) soldiers += kind[entry];
    if (soldiers == 0) {
      ShowText(game_, more, 4, kExplored);
    } else {
      ShowText(game_, more, 4, kNotExplored);
      const int strength = soldiers <= 400 ? 0 : soldiers <= 800 ? 1 : soldiers <= 1200 ? 2 : 3;
      more.AddCode(u' ');
      for (char16_t code : game_.session.Texts.Codes(4, kStrengthSmall + strength)) more.AddCode(code);
    }
  } else if (image.starts_with("AlliesArmyImg")) {
    // The allies always show the first strength text, with no count behind it.
    ShowText(game_, more, 4, kStrengthSmall);
  }
  // The trading post also opens its screen, after the panel has been filled.
  if (image == "GarryImg") OpenScreen(ScreenId::TradingPost);
  // The lord's own outpost raises armies where it stands, once barracks stand at home.
  if (image == "OutpostImg1" && game_.state.OutpostOwner == kPlayerHoldsOutpost) {
    if (MayRaiseArmies(game_) == RaiseRefusal::BuildingMissing) ShowHint(game_, 4, kBuildingMissing);
    else game_.Open(ScreenId::Army, static_cast<int>(RaisingPlace::Outpost));
  }
}

// The speed is kept within 0.5 to 2.0; the keypad steps it by 0.5 and KpDivide resets it to 1.0.
// At 1.5 the tenths are 15 and the caption gets " 1.5".
void Camp1Frm::ChangeScrollSpeed(Single speed) {
  game_.session.ScrollSpeed = std::clamp(speed, 0.5f, 2.0f);
  Control& helper = (*this)["Helper"];
  ShowText(game_, helper, 5, kScrollSpeedCaption);
  const Long tenths = CLng(game_.session.ScrollSpeed * 10.0);
  const std::string figure = " " + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
  for (char c : figure) helper.AddCode(static_cast<char16_t>(c));
}

// Moving up raises mapY until it reaches the top edge, and moving down lowers it to 656 -
// mapHeight; left and right work the same way on mapX. Any other direction counts as at the edge,
// so scrolling refuses it.
bool Camp1Frm::AtEdge(Byte direction) const {
  switch (direction) {
    case 1: return mapY >= kMapTopEdge;
    case 2: return mapY <= kMapBottomEdge - mapHeight;
    case 3: return mapX >= 0;
    case 4: return mapX <= kMainWidth - mapWidth;
    default: return true;
  }
}

// A direction of 0, one already at its edge, or the scroll already running that way changes
// nothing.
void Camp1Frm::StartScrolling(Byte direction) {
  if (AtEdge(direction) || (game_.session.ScrollDirection == direction && game_.timers.IsEnabled("MapTimer"))) return;
  game_.session.ScrollDirection = direction;
  game_.timers.Enable("MapTimer", true);
}

// Each 20 ms tick moves the map by ScrollSpeed * 10 units: 10 at speed 1.0, 20 at 2.0.
void Camp1Frm::MapTimerTick() {
  const Byte direction = game_.session.ScrollDirection;
  // A key release sets ScrollDirection to 0, and the next tick stops the timer here.
  if (direction == 0 || AtEdge(direction)) {
    game_.timers.Enable("MapTimer", false);
    return;
  }
  // The step is clamped below so the map never passes its edge; a 15-unit step with 7 units left
  // moves only 7.
  const int step = Fix(game_.session.ScrollSpeed * 10.0);
  switch (direction) {
    case 1: mapY = std::min(mapY + step, kMapTopEdge); break;
    case 2: mapY = std::max(mapY - step, kMapBottomEdge - mapHeight); break;
    case 3: mapX = std::min(mapX + step, 0); break;
    case 4: mapX = std::max(mapX - step, kMainWidth - mapWidth); break;
    default: break;
  }
  // Reaching the edge stops the timer and clears the direction, so hovering the same margin again
  // does nothing until the map can move that way.
  if (AtEdge(direction)) {
    game_.timers.Enable("MapTimer", false);
    game_.session.ScrollDirection = 0;
  }
}

}  // namespace liege
