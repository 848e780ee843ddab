#include "screens/county/main_screen.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "core/map_layout.hpp"
#include "core/messages.hpp"
#include "core/msg_modes.hpp"
#include "core/save_games.hpp"
#include "screens/county/end_turn_screen.hpp"
#include "screens/county/overview_screens.hpp"
#include "screens/economy/construction_screen.hpp"
#include "screens/economy/cutters_screen.hpp"
#include "screens/economy/fields_screen.hpp"
#include "screens/screen_support.hpp"
#include "turn/end_turn.hpp"

namespace liege {
namespace {

using ui::EventKind;
using ui::Kind;
using ui::Layer;

// Texts of the main screen.
constexpr int kCountyCaption = 16;      // 3:16
constexpr int kBuildingMissing = 23;    // 4:23 the building this needs is not standing
constexpr int kSaved = 126;             // 1:126
constexpr int kLoaded = 130;            // 1:130
constexpr int kOtherLevel = 5;          // 1:5 the save belongs to another level
constexpr int kSaveFailed = 181;        // 5:181
constexpr int kLoadFailed = 182;        // 5:182
constexpr int kScrollSpeedCaption = 183;  // 5:183
constexpr int kNotExplored = 41;        // 4:41
constexpr int kExplored = 42;           // 4:42
constexpr int kForeignArmy = 130;       // 4:130
constexpr int kStrengthSmall = 131;     // 4:131..4:134, weakest to strongest

// The map scrolls between these edges: below the top bar, above the bottom bar.
constexpr int kMapTopEdge = kTopBarHeight;
constexpr int kMapBottomEdge = kBottomBarTop;
constexpr int kMarginWidth = 10;
constexpr int kMapTimerMs = 20;
// An army's camp stands a little above the waypoint it holds.
constexpr int kCampRaise = 25;
constexpr int kCampWidth = 48, kCampHeight = 40;

constexpr std::array<const char*, 9> kReadouts{"GoldLbl",   "WoodLbl",   "StoneLbl",     "OreLbl",   "CropsLbl",
                                               "CattleLbl", "PeopleLbl", "HappinessLbl", "HealthLbl"};
constexpr std::array<const char*, 9> kReadoutIcons{"icon.gold",   "icon.wood",   "icon.stone",
                                                   "icon.ore",    "icon.crops",  "icon.meat",
                                                   "icon.people", "icon.happiness", "icon.health"};

enum class Needs { Nothing, Barracks, Blacksmith };

// A command of the bottom bar: its hint (4:hint, none when 0), its caption
// (5:caption), the screen it opens and the sounds it plays.
struct CommandButton {
  const char* button;
  int hint;
  int caption;
  std::optional<ScreenId> screen;  // none: the button runs a command of its own
  std::array<const char*, 2> sounds;
  Needs needs = Needs::Nothing;
};

// The bottom bar, left to right.
const std::array<CommandButton, 16>& Commands() {
  static const std::array<CommandButton, 16> commands{{
      {"MessagessBtn", 1, 165, ScreenId::Messages, {}},
      {"MenuBtn", 2, 166, ScreenId::Menu, {}},
      {"RealmBtn", 3, 167, ScreenId::Realm, {}},
      {"PreviewBtn", 4, 168, ScreenId::MapPreview, {}},
      {"PeopleBtn", 6, 170, ScreenId::People, {"people01.wav", nullptr}},
      {"TaxBtn", 7, 171, ScreenId::Tax, {"tax01.wav", nullptr}},
      {"ScienceBtn", 8, 172, ScreenId::Science, {"science01.wav", nullptr}},
      {"DiploBtn", 9, 173, ScreenId::Diplo, {}},
      {"BuildBtn", 10, 174, ScreenId::Build, {}},
      {"BlacksmithBtn", 11, 175, ScreenId::Blacksmith, {"fire01.wav", "blacksmith01.wav"}, Needs::Blacksmith},
      {"ArmyBtn", 12, 176, ScreenId::Army, {"army01.wav", nullptr}, Needs::Barracks},
      {"SpecialBtn", 13, 177, ScreenId::Guard, {"specialunits01.wav", nullptr}},
      {"WeatherBtn", 0, 178, ScreenId::Weather, {}},
      {"Image1", 15, 179, ScreenId::Objectives, {}},
      {"NextBtn", 0, 180, std::nullopt, {}},
      {"EndTurnBtn", 5, 169, std::nullopt, {}},
  }};
  return commands;
}

const CommandButton* FindCommand(std::string_view button) {
  for (const auto& command : Commands())
    if (button == command.button) return &command;
  return nullptr;
}

// The hint of every map picture that has one (table 4).
struct MapHint {
  const char* prefix;  // the picture's name, or the start of a numbered family
  int hint;
};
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

int HintOf(std::string_view image) {
  if (image.starts_with("AlliesArmyImg")) return kForeignArmy;
  if (image == "Field1Pic") return 88;
  if (image == "Field2Pic") return 87;
  if (image == "Field3Pic") return 86;
  if (image == "Field4Pic") return 89;
  for (int army = 1; army <= kArmies; ++army) {
    if (image == "ArmyCamp" + std::to_string(army) + "Img" || image == "Camp" + std::to_string(army) + "StatusImg")
      return 111 + army;
  }
  for (const auto& entry : kMapHints)
    if (image.starts_with(entry.prefix)) return entry.hint;
  return 0;
}

// What clicking a map object tells: its sound, title (table 4) and description (table 1).
struct MapObject {
  const char* prefix;
  const char* sound;
  int title;
  int description;
};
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

const MapObject* FindMapObject(std::string_view image) {
  for (const auto& object : kMapObjects)
    if (image.starts_with(object.prefix)) return &object;
  return nullptr;
}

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

// ---- The county's works on the map: the fields and their use buttons, the
// villages and windmills, the three cutters, the seat, and the turning icon
// of the end of turn. The rules are the economy's and the end turn's; these
// lines only connect the pictures to them.
void WireCountyWorks(ui::Form& form, Game& game) {
  for (int field = 1; field <= kFields; ++field) {
    const std::string name = "FieldImg" + std::to_string(field);
    form.On(name, EventKind::RightDown, [&game, field](const ui::Event&) { FieldRightDown(game, field); });
    form.On(name, EventKind::Click, [&game, field](const ui::Event&) { FieldClick(game, field); });
  }
  constexpr std::array<const char*, 4> useButtons{"Field1Pic", "Field2Pic", "Field3Pic", "Field4Pic"};
  // The use buttons show the use they give: sown crops as they stand in autumn.
  const std::array<const char*, 4> usePictures{FieldPicture(kFieldPlain, 1), FieldPicture(kFieldCrops, 1),
                                               FieldPicture(kFieldCattle, 1), FieldPicture(kFieldLeased, 1)};
  for (std::size_t k = 0; k < useButtons.size(); ++k) {
    form[useButtons[k]].art = usePictures[k];
    const int button = static_cast<int>(k) + 1;
    form.On(useButtons[k], EventKind::Click, [&game, button](const ui::Event&) { FieldButtonClick(game, button); });
  }

  for (int place = 1; place <= 3; ++place) {
    form.On("VillageImg" + std::to_string(place), EventKind::RightDown,
            [&game, place](const ui::Event&) { PlaceRightDown(game, place); });
    form.On("WindmillImg" + std::to_string(place), EventKind::RightDown,
            [&game, place](const ui::Event&) { PlaceRightDown(game, place + 3); });
  }
  form["Village1Pic"].art = "button.attack";
  form["Village2Pic"].art = "button.plunder";
  form.On("Village1Pic", EventKind::Click, [&game](const ui::Event&) { PlaceButtonClick(game, 1); });
  form.On("Village2Pic", EventKind::Click, [&game](const ui::Event&) { PlaceButtonClick(game, 2); });

  constexpr std::array<std::pair<const char*, Material>, 3> cutters{
      {{"WoodCutterImg1", Material::Wood}, {"StoneCutterImg1", Material::Stone}, {"OreCutterImg1", Material::Ore}}};
  for (const auto& [name, material] : cutters)
    form.On(name, EventKind::Click, [&game, material = material](const ui::Event&) { OpenCutterScreen(game, material); });

  form.On("WarBuilding", EventKind::Click, [&game](const ui::Event&) { SeatClick(game); });
  for (const char* neighbour : {"WarBuilding2", "WarBuilding3"})
    form.On(neighbour, EventKind::Click, [&game](const ui::Event&) { PlaySound(game, "manor01.wav"); });

  ui::Control& icon = form.Add("EndTurnIcon", Kind::Image, {978, 356, 39, 39});
  icon.art = "icon.turn0";
  icon.visible = false;
}

}  // namespace

bool ArmyWalking(const Game& game) { return game.timers.IsEnabled("ArmyTimer"); }

Camp1Frm::Camp1Frm(Game& game) : Form(std::string(ScreenName(ScreenId::Main)), kMainWidth, kMainHeight), game_(game) {
  game.SetCountyView(this);
  art = "county";
  AddMap();
  AddInformationPanel();
  AddTopBar();
  AddBottomBar();
  // The four strips along the edges of the map start the scrolling.
  const int viewHeight = kMapBottomEdge - kMapTopEdge;
  Add("TopMargin", Kind::Image, {0, kMapTopEdge, kMainWidth, kMarginWidth});
  Add("BottomMargin", Kind::Image, {0, kMapBottomEdge - kMarginWidth, kMainWidth, kMarginWidth});
  Add("LeftMargin", Kind::Image, {0, kMapTopEdge, kMarginWidth, viewHeight});
  Add("RightMargin", Kind::Image, {kMainWidth - kMarginWidth, kMapTopEdge, kMarginWidth, viewHeight});
  constexpr std::array<std::pair<const char*, Byte>, 4> margins{
      {{"TopMargin", 1}, {"BottomMargin", 2}, {"LeftMargin", 3}, {"RightMargin", 4}}};
  for (const auto& [name, direction] : margins)
    On(name, EventKind::MouseOver, [this, direction = direction](const ui::Event&) { StartScrolling(direction); });

  game_.timers.Add("MapTimer", kMapTimerMs, [this] { MapTimerTick(); });
  BindKeys();
  WireCountyWorks(*this, game_);
}

void Camp1Frm::AddMap() {
  const MapLayout& layout = game_.session.Map;
  mapWidth = layout.width;
  mapHeight = layout.height;
  Control& surface = Add("MapSurface", Kind::Image, {0, 0, layout.width, layout.height});
  surface.layer = Layer::Map;
  // Moving over the bare map ends any hint; a click there ends a pending split.
  On("MapSurface", EventKind::MouseOver, [this](const ui::Event&) { ResetMouseOver(); });
  On("MapSurface", EventKind::Click, [this](const ui::Event&) {
    ResetMouseOver();
    if (Control* panel = Find("SmallMenu")) panel->visible = false;
    RefreshMap();
  });

  for (const std::string& name : RequiredMapImages()) {
    Control& image = Add(name, Kind::Image, layout.Image(name));
    image.layer = Layer::Map;
    if (const int hint = HintOf(name); hint != 0)
      On(name, EventKind::MouseOver, [this, hint](const ui::Event&) { ShowHint(game_, 4, hint); });
    if (FindMapObject(name))
      On(name, EventKind::Click, [this, name](const ui::Event&) { ShowObjectInformation(name); });
  }
  // Waypoints are shown only while they are a target of the selected army.
  for (const std::string& name : RequiredMapImages())
    if (name.starts_with("WalkTo")) (*this)[name].visible = false;

  // The player's armies camp where they stand.
  for (int army = 1; army <= kArmies; ++army) {
    const std::string name = "ArmyCamp" + std::to_string(army) + "Img";
    Control& camp = Add(name, Kind::Image, {0, 0, kCampWidth, kCampHeight});
    camp.layer = Layer::Map;
    camp.art = "camp.own";
    On(name, EventKind::MouseOver, [this, army](const ui::Event&) { HoverArmy(army); });
    On(name, EventKind::Click, [this, army](const ui::Event&) {
      PlaySound(game_, "army01.wav");
      game_.state.SelectedArmy = static_cast<Byte>(army);
      OpenScreen(ScreenId::ArmyCamp);
    });
  }

  // The small buttons that appear beside a field or a village.
  for (const char* name : {"Field1Pic", "Field2Pic", "Field3Pic", "Field4Pic", "Village1Pic", "Village2Pic"}) {
    Control& button = Add(name, Kind::Image, {0, 0, 28, 28});
    button.layer = Layer::Map;
    button.visible = false;
    const int hint = HintOf(name);
    On(name, EventKind::MouseOver, [this, hint](const ui::Event&) { ShowHint(game_, 4, hint); });
  }
  constexpr std::array<std::pair<const char*, const char*>, 4> highlights{
      {{"FlagImg", "flag.player"}, {"EFlagImg1", "flag.rival1"}, {"EFlagImg2", "flag.rival2"}, {"CrownImg", "icon.crown"}}};
  for (const auto& [name, picture] : highlights) {
    Control& flag = Add(name, Kind::Image, {0, 0, 24, 32});
    flag.layer = Layer::Map;
    flag.art = picture;
    flag.visible = false;
  }
}

void Camp1Frm::AddInformationPanel() {
  // The county panel: the field counts, or what a clicked map object is.
  Add("SmallMenu", Kind::Frame, {8, 536, 400, 112}).visible = false;
  Add("Helper4", Kind::Label, {20, 542, 376, 22});
  Add("Helper3", Kind::Label, {20, 566, 376, 56});
  Add("Helper5", Kind::Label, {20, 624, 376, 20});
  Add("FieldsPanel", Kind::Frame, {8, 600, 300, 48});
  constexpr std::array<std::pair<const char*, const char*>, 4> counts{{{"CHireLbl", "field.leased"},
                                                                       {"CEmptyLbl", "field.plain"},
                                                                       {"CCattleLbl", "field.cattle"},
                                                                       {"CCropsLbl", "field.crops.summer"}}};
  int x = 16;
  for (const auto& [label, picture] : counts) {
    Add(std::string(label) + "Icon", Kind::Image, {x, 606, 36, 36}).art = picture;
    Add(label, Kind::Label, {x + 40, 612, 28, 24});
    x += 72;
  }
  Add("WalkLbl", Kind::Label, {840, 72, 170, 22});
  Add("MoralLbl", Kind::Label, {840, 96, 170, 22});
  // The running missions and the armies' steps, down the right edge of the map.
  for (int army = 1; army <= kArmies; ++army) {
    const std::string name = "Camp" + std::to_string(army) + "StatusImg";
    Control& status = Add(name, Kind::Image, {978, 128 + 44 * (army - 1), 36, 36});
    On(name, EventKind::MouseOver, [this, army](const ui::Event&) { HoverArmy(army); });
    (void)status;
  }
  Add("ScoutStatusImg", Kind::Image, {978, 268, 36, 36}).art = "status.scout";
  Add("AssassinStatusImg", Kind::Image, {978, 312, 36, 36}).art = "status.assassin";
  for (const char* name : {"ScoutStatusImg", "AssassinStatusImg"}) {
    const int hint = HintOf(name);
    On(name, EventKind::MouseOver, [this, hint](const ui::Event&) { ShowHint(game_, 4, hint); });
    On(name, EventKind::Click, [this, name](const ui::Event&) {
      PlaySound(game_, "specialunits01.wav");
      (void)name;
      OpenScreen(ScreenId::Guard);
    });
  }
  // The developer's buttons, hidden in a finished game; a phrase of the cheat box shows them.
  for (int n = 1; n <= 8; ++n) {
    const std::string name = "Command" + std::to_string(n);
    Control& button = Add(name, Kind::Button, {8 + 44 * (n - 1), 72, 40, 24});
    button.SetPlain(std::to_string(n));
    button.visible = false;
    On(name, EventKind::Click, [this, n](const ui::Event&) { DeveloperButton(n); });
  }
}

void Camp1Frm::AddTopBar() {
  Add("TopBar", Kind::Frame, {0, 0, kMainWidth, kTopBarHeight});
  Add("TELU_Label1", Kind::Label, {12, 4, 190, 20});
  Add("CountyNameLbl", Kind::Label, {12, 26, 190, 30});
  int x = 196;
  for (std::size_t k = 0; k < kReadouts.size(); ++k) {
    Add(std::string(kReadouts[k]) + "Icon", Kind::Image, {x, 14, 34, 34}).art = kReadoutIcons[k];
    Add(kReadouts[k], Kind::Label, {x + 36, 20, 46, 26});
    x += 84;
  }
  Add("TaxIcon", Kind::Image, {x, 14, 30, 34}).art = "icon.tax";
  Add("TaxLbl", Kind::Label, {x + 32, 20, 44, 26});
  for (const char* bar : {"TopBar", "TELU_Label1", "CountyNameLbl"})
    On(bar, EventKind::MouseOver, [this](const ui::Event&) { ResetMouseOver(); });
}

void Camp1Frm::AddBottomBar() {
  Add("BottomBar", Kind::Frame, {0, kBottomBarTop, kMainWidth, kMainHeight - kBottomBarTop});
  On("BottomBar", EventKind::MouseOver, [this](const ui::Event&) { ResetMouseOver(); });
  Add("Helper", Kind::Label, {12, 660, 600, 24});
  Add("BuildLbl", Kind::Label, {624, 660, 150, 24});
  Add("SeassonLbl", Kind::Label, {776, 660, 30, 24});
  Add("BlacksmithLbl", Kind::Label, {812, 660, 120, 24});
  Add("ProduceWeaponLbl", Kind::Label, {934, 660, 80, 24});
  int x = 8;
  for (const CommandButton& command : Commands()) {
    Control& button = Add(command.button, Kind::Button, {x, 690, 58, 72});
    ShowText(game_, button, 5, command.caption);
    button.art = std::string("button.") + command.button;
    On(command.button, EventKind::Click, [this, &command](const ui::Event&) { RunCommand(command.button); });
    On(command.button, EventKind::MouseOver, [this, &command](const ui::Event&) {
      for (const auto& other : Commands()) (*this)[other.button].highlighted = false;
      (*this)[command.button].highlighted = true;
      if (command.hint != 0) ShowHint(game_, 4, command.hint);
      else ClearHint(game_);
    });
    x += 63;
  }
  // The tutorial's next button belongs to the tutorial level only.
  (*this)["NextBtn"].visible = game_.state.Level == 18;
}

void Camp1Frm::Load() {
  // The in-game options are read as the main screen loads; the music starts.
  Session& session = game_.session;
  if (session.SoundsOn) {
    game_.services.SetVolume(SoundChannel::Music, session.Options.MusicVolume);
    for (SoundChannel channel : {SoundChannel::Ambient, SoundChannel::Click1, SoundChannel::Click2,
                                 SoundChannel::Effect1, SoundChannel::Effect2, SoundChannel::Effect3,
                                 SoundChannel::Effect4})
      game_.services.SetVolume(channel, session.Options.SoundVolume);
    if (session.Options.Music) PlaySound(game_, "music01.wav", SoundChannel::Music);
  }
  ScrollHome();
}

void Camp1Frm::ScrollHome() {
  // Home is the lord's seat, as near the middle of the view as the edges allow.
  const ui::Rect seat = game_.session.Map.Image("WarBuilding");
  const int viewHeight = kMapBottomEdge - kMapTopEdge;
  homeX_ = std::clamp(kMainWidth / 2 - (seat.x + seat.w / 2), std::min(0, kMainWidth - mapWidth), 0);
  homeY_ = std::clamp(kMapTopEdge + viewHeight / 2 - (seat.y + seat.h / 2), std::min(kMapTopEdge, kMapBottomEdge - mapHeight),
                      kMapTopEdge);
  mapX = homeX_;
  mapY = homeY_;
}

void Camp1Frm::Activate() {
  GameState& s = game_.state;
  ShowText(game_, (*this)["TELU_Label1"], 3, kCountyCaption);
  Control& county = (*this)["CountyNameLbl"];
  if (s.Level >= 1 && s.Level <= 17) ShowText(game_, county, 5, 137 + s.Level);

  // Read-outs show nothing below zero, and the stores themselves are raised to zero.
  const std::array<Long, 9> values{s.Gold, s.Wood, s.Stone, s.Ore, s.Crops, s.Meat, s.People, s.Happiness, s.Health};
  for (std::size_t k = 0; k < kReadouts.size(); ++k) (*this)[kReadouts[k]].SetNumber(std::max<Long>(0, values[k]));
  (*this)["TaxLbl"].SetPlain(std::to_string(s.TaxRate) + " %");
  constexpr std::array<const char*, 5> warned{"CropsLbl", "CattleLbl", "PeopleLbl", "HappinessLbl", "HealthLbl"};
  for (std::size_t k = 0; k < warned.size(); ++k)
    (*this)[warned[k]].tone = game_.session.Warnings[k] ? ui::Tone::Warning : ui::Tone::Normal;
  for (Long* store : {&s.Wood, &s.Stone, &s.Ore, &s.People, &s.Crops, &s.Meat, &s.Gold})
    if (*store < 1) *store = 0;
  for (Integer* rating : {&s.Happiness, &s.Health}) *rating = std::clamp<Integer>(*rating, 0, 100);

  // What is being built, and what the blacksmith makes.
  Control& build = (*this)["BuildLbl"];
  Control& seasons = (*this)["SeassonLbl"];
  if (s.BuildingInProgress == 1) ShowText(game_, build, 4, 11);
  else if (s.BuildingInProgress >= 2 && s.BuildingInProgress <= 10) ShowText(game_, build, 4, 72 + s.BuildingInProgress);
  else build.ClearText();
  if (s.BuildingInProgress == 0) seasons.ClearText();
  else seasons.SetNumber(s.BuildSeasonsLeft);
  Control& smith = (*this)["BlacksmithLbl"];
  Control& weapon = (*this)["ProduceWeaponLbl"];
  if (s.ProducingItem >= 1 && s.ProducingItem <= 11) {
    ShowText(game_, smith, 4, 11);
    ShowText(game_, weapon, 4, 48 + s.ProducingItem);
  } else {
    smith.ClearText();
    weapon.ClearText();
  }

  // The field counts of the county panel.
  // Each worked field binds the crew of its use.
  const BalanceTables& t = game_.session.Tables;
  const Long crops = t.CropsInfo[1] > 0 ? Fix(static_cast<double>(s.CropWorkers) / t.CropsInfo[1]) : 0;
  const Long cattle = t.CattleInfo[1] > 0 ? Fix(static_cast<double>(s.CattleWorkers) / t.CattleInfo[1]) : 0;
  (*this)["CHireLbl"].SetNumber(s.LeasedFields);
  (*this)["CCropsLbl"].SetNumber(crops);
  (*this)["CCattleLbl"].SetNumber(cattle);
  (*this)["CEmptyLbl"].SetNumber(kFields - crops - cattle);

  for (int n = 1; n <= 8; ++n) (*this)["Command" + std::to_string(n)].visible = !game_.session.RulesActive;
  RefreshMap();
}

void Camp1Frm::RefreshMap() {
  const GameState& s = game_.state;
  const MapLayout& layout = game_.session.Map;
  for (int f = 1; f <= kFields; ++f)
    (*this)["FieldImg" + std::to_string(f)].art = FieldPicture(s.FieldState[static_cast<std::size_t>(f - 1)], s.Season);

  const std::array<Byte, 3> villages{s.Village1State, s.Village2State, s.Village3State};
  const std::array<Byte, 3> windmills{s.Windmill1State, s.Windmill2State, s.Windmill3State};
  for (std::size_t k = 0; k < 3; ++k) {
    (*this)["VillageImg" + std::to_string(k + 1)].art = Ruined(villages[k]) ? "village.burnt" : "village";
    (*this)["WindmillImg" + std::to_string(k + 1)].art = Ruined(windmills[k]) ? "windmill.burnt" : "windmill";
  }
  if (s.Revolt) (*this)["VillageImg1"].art = "village.rebels";

  (*this)["WoodCutterImg1"].art = "cutter.wood";
  (*this)["StoneCutterImg1"].art = "cutter.stone";
  (*this)["OreCutterImg1"].art = "cutter.ore";
  (*this)["WarBuilding"].art = SeatArt(s);
  (*this)["WarBuilding2"].art = "seat.fort";
  (*this)["WarBuilding3"].art = "seat.keep";

  constexpr std::array<std::pair<const char*, const char*>, 16> sites{{
      {"DolmenImg1", "site.dolmen"},     {"ADolmenImg1", "site.adolmen"},  {"CrossImg1", "site.cross"},
      {"ChapelImg1", "site.chapel"},     {"GChapelImg1", "site.gchapel"},  {"HutImg1", "site.hut"},
      {"ObeliskImg1", "site.obelisk"},   {"StatueImg1", "site.statue"},    {"TavernImg1", "site.tavern"},
      {"HBattlefieldImg1", "site.battlefield"}, {"RuinsImg1", "site.ruins"}, {"CaveImg1", "site.cave"},
      {"BattlefieldImg1", "site.battlefield"},  {"GarryImg", "tradepost"},   {"OutpostImg1", "outpost"},
      {"SiegeImg", "siege"},
  }};
  for (const auto& [name, picture] : sites) (*this)[name].art = picture;

  // The chests wait until they are found.
  (*this)["ChestImg1"].visible = s.Chest1Flag == 1;
  (*this)["ChestImg2"].visible = s.Chest2Flag == 1;
  (*this)["ChestImg3"].visible = false;
  for (const char* chest : {"ChestImg1", "ChestImg2", "ChestImg3"}) (*this)[chest].art = "chest";

  // Foreign armies on the map.
  const std::array<Byte, 3> outlaws{s.Outlaw1Present, s.Outlaw2Present, s.Outlaw3Present};
  for (std::size_t k = 0; k < 3; ++k) {
    Control& band = (*this)["OutLawArmyImg" + std::to_string(k + 1)];
    band.art = "camp.outlaw";
    band.visible = outlaws[k] != 0;
    Control& rebels = (*this)["RebelionArmyImg" + std::to_string(k + 1)];
    rebels.art = "camp.rebels";
    rebels.visible = k == 0 ? s.Revolt : (k == 1 ? s.Rival1Revolt : s.Rival2Revolt);
  }
  (*this)["AlliesArmyImg1"].visible = s.MissionTarget1Open;
  (*this)["AlliesArmyImg2"].visible = s.MissionTarget2Open;
  for (const char* allies : {"AlliesArmyImg1", "AlliesArmyImg2"}) (*this)[allies].art = "camp.allies";
  const std::array<bool, 5> rivalArmies{s.Rival1.Alive && s.Rival1.ArmyAOn, s.Rival1.Alive && s.Rival1.ArmyBOn,
                                        s.Rival1.Alive && s.Rival1.ArmyCOn, s.Rival2.Alive && s.Rival2.ArmyAOn,
                                        s.Rival2.Alive && s.Rival2.ArmyBOn};
  for (std::size_t k = 0; k < rivalArmies.size(); ++k) {
    Control& camp = (*this)["EnemyCamp" + std::to_string(k + 1) + "Img"];
    camp.art = "camp.rival";
    camp.visible = rivalArmies[k];
  }
  (*this)["SiegeImg"].visible = s.Rival1AssaultTimer < kNone || s.Rival2AssaultTimer < kNone;
  (*this)["SiegeImg2"].visible = s.Rival1Siege < 50;
  (*this)["SiegeImg3"].visible = s.Rival2Siege < 50;
  for (const char* siege : {"SiegeImg2", "SiegeImg3"}) (*this)[siege].art = "siege";

  // The player's own armies stand a little above their waypoints.
  for (int army = 1; army <= kArmies; ++army) {
    const auto a = static_cast<std::size_t>(army - 1);
    Control& camp = (*this)["ArmyCamp" + std::to_string(army) + "Img"];
    const bool onMap = s.ArmyExists[a] && s.ArmyState[a] >= 1 && s.ArmyInCastle != army;
    camp.visible = onMap;
    if (onMap) {
      const ui::Rect place = layout.Image(WaypointImageName(s.ArmyState[a]));
      camp.rect = {place.x, place.y - kCampRaise, kCampWidth, kCampHeight};
    }
    Control& status = (*this)["Camp" + std::to_string(army) + "StatusImg"];
    status.visible = s.ArmyExists[a];
    status.art = s.ArmyMoves[a] > 0 ? "status.army.ready" : "status.army.resting";
  }
  // The small buttons carry the field and the place they serve.
  for (const char* button : {"Field1Pic", "Field2Pic", "Field3Pic", "Field4Pic"})
    (*this)[button].value = game_.session.ChosenField;
  for (const char* button : {"Village1Pic", "Village2Pic"}) (*this)[button].value = game_.session.ChosenPlace;
  (*this)["ScoutStatusImg"].visible = s.ScoutTurnsLeft != kNone;
  (*this)["AssassinStatusImg"].visible = s.AssassinTurnsLeft != kNone;
}

void Camp1Frm::ResetMouseOver() {
  for (const char* highlight : {"FlagImg", "EFlagImg1", "EFlagImg2", "CrownImg"}) (*this)[highlight].visible = false;
  for (const auto& command : Commands()) (*this)[command.button].highlighted = false;
  ClearHint(game_);
  (*this)["WalkLbl"].ClearText();
  (*this)["MoralLbl"].ClearText();
}

void Camp1Frm::HoverArmy(int army) {
  const auto a = static_cast<std::size_t>(army - 1);
  ShowHint(game_, 4, 111 + army);
  (*this)["WalkLbl"].SetPlain(std::to_string(game_.state.ArmyMoves[a]) + " / 3");
  (*this)["MoralLbl"].SetNumber(Fix(game_.state.Moral));
}

void Camp1Frm::RunCommand(std::string_view button) {
  const CommandButton& command = *FindCommand(button);
  if (button == "EndTurnBtn") {
    EndTurnCommand(game_);
    return;
  }
  const GameState& s = game_.state;
  const bool rules = game_.session.RulesActive;
  if ((command.needs == Needs::Barracks && rules && !s.HasBarracks) ||
      (command.needs == Needs::Blacksmith && rules && !s.HasBlacksmith)) {
    ShowHint(game_, 4, kBuildingMissing);
    return;
  }
  if (!command.screen || !game_.HasScreen(*command.screen)) {
    // A screen the county does not have yet: the hint says what it would be.
    if (command.hint != 0) ShowHint(game_, 4, command.hint);
    return;
  }
  for (const char* sound : command.sounds)
    if (sound) PlaySound(game_, sound);
  OpenScreen(*command.screen);
}

void Camp1Frm::OpenScreen(ScreenId screen) { game_.ShowModal(screen); }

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

  const bool ruins = image == "RuinsImg1";
  if (ruins || image == "CaveImg1") {
    // The ruins' garrison is foreign army 5, the cave's 4; once beaten they are gone.
    const auto entry = static_cast<std::size_t>(ruins ? 5 : 4);
    const ForeignArmyTable& t = game_.state.OutlawArmies;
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
    ShowText(game_, more, 4, kStrengthSmall);
  }
  if (image == "GarryImg") OpenScreen(ScreenId::TradingPost);
}

void Camp1Frm::BindKeys() {
  Form::OnKey([this](ui::KeyPress key, bool down) { OnKey(key, down); });
}

void Camp1Frm::OnKey(ui::KeyPress press, bool down) {
  using ui::Key;
  const Key key = press.key;
  // The arrows scroll while held; everything else acts when the key comes up.
  if (key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right) {
    if (down) StartScrolling(key == Key::Up ? 1 : key == Key::Down ? 2 : key == Key::Left ? 3 : 4);
    else game_.session.ScrollDirection = 0;
    return;
  }
  if (down) return;
  auto command = [this](const char* button) { RunCommand(button); };
  switch (key) {
    case Key::F2: command("PreviewBtn"); break;
    case Key::F3: ScrollHome(); break;
    case Key::F4: command("MessagessBtn"); break;
    case Key::F5: command("MenuBtn"); break;
    case Key::F6: QuickSave(); break;
    case Key::F7: QuickLoad(); break;
    case Key::F11: OpenScreen(ScreenId::AboutMap); break;
    case Key::F12: OpenScreen(ScreenId::About); break;
    case Key::KpAdd: ChangeScrollSpeed(game_.session.ScrollSpeed + 0.5f); break;
    case Key::KpSubtract: ChangeScrollSpeed(game_.session.ScrollSpeed - 0.5f); break;
    case Key::KpDivide: ChangeScrollSpeed(1.0f); break;
    case Key::P: command("PeopleBtn"); break;
    case Key::T: command("TaxBtn"); break;
    case Key::S: command("ScienceBtn"); break;
    case Key::D: command("DiploBtn"); break;
    case Key::U: command("BuildBtn"); break;
    case Key::B: command("BlacksmithBtn"); break;
    case Key::A: command("ArmyBtn"); break;
    case Key::M: command("SpecialBtn"); break;
    case Key::W: command("WeatherBtn"); break;
    case Key::R: command("RealmBtn"); break;
    case Key::L: OpenScreen(ScreenId::Religion); break;
    case Key::Y: OpenScreen(ScreenId::Armoury); break;
    case Key::Digit1: OpenLeader(1); break;
    case Key::Digit2: if (game_.state.Rival1.Alive) OpenLeader(2); break;
    case Key::Digit3: if (game_.state.Rival2.Alive) OpenLeader(3); break;
    case Key::Enter: if (press.ctrl) command("EndTurnBtn"); break;  // Enter alone does nothing
    case Key::Esc:
      game_.session.MsgMode = kMsgLeaveGame;
      if (!game_.ShowModal(ScreenId::LeaveGame)) game_.session.MsgMode = 0;
      break;
    case Key::Insert: OpenScreen(ScreenId::Cheat); break;
    default: break;
  }
}

void Camp1Frm::OpenLeader(Byte lord) {
  game_.session.LeaderShown = lord;
  OpenScreen(ScreenId::Leader);
}

void Camp1Frm::ChangeScrollSpeed(Single speed) {
  game_.session.ScrollSpeed = std::clamp(speed, 0.5f, 2.0f);
  Control& helper = (*this)["Helper"];
  ShowText(game_, helper, 5, kScrollSpeedCaption);
  const Long tenths = CLng(game_.session.ScrollSpeed * 10.0);
  const std::string figure = " " + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
  for (char c : figure) helper.AddCode(static_cast<char16_t>(c));
}

bool Camp1Frm::AtEdge(Byte direction) const {
  switch (direction) {
    case 1: return mapY >= kMapTopEdge;
    case 2: return mapY <= kMapBottomEdge - mapHeight;
    case 3: return mapX >= 0;
    case 4: return mapX <= kMainWidth - mapWidth;
    default: return true;
  }
}

void Camp1Frm::StartScrolling(Byte direction) {
  if (AtEdge(direction) || (game_.session.ScrollDirection == direction && game_.timers.IsEnabled("MapTimer"))) return;
  game_.session.ScrollDirection = direction;
  game_.timers.Enable("MapTimer", true);
}

void Camp1Frm::MapTimerTick() {
  const Byte direction = game_.session.ScrollDirection;
  if (direction == 0 || AtEdge(direction)) {
    game_.timers.Enable("MapTimer", false);
    return;
  }
  const int step = Fix(game_.session.ScrollSpeed * 10.0);
  switch (direction) {
    case 1: mapY = std::min(mapY + step, kMapTopEdge); break;
    case 2: mapY = std::max(mapY - step, kMapBottomEdge - mapHeight); break;
    case 3: mapX = std::min(mapX + step, 0); break;
    case 4: mapX = std::max(mapX - step, kMainWidth - mapWidth); break;
    default: break;
  }
  if (AtEdge(direction)) {
    game_.timers.Enable("MapTimer", false);
    game_.session.ScrollDirection = 0;
  }
}

void Camp1Frm::QuickSave() {
  if (ArmyWalking(game_)) return;
  if (WriteSave(game_, kQuickSave).ok) ShowMessageBox(game_, 0, kSaved);
  else ShowHint(game_, 5, kSaveFailed);
}

void Camp1Frm::QuickLoad() {
  if (ArmyWalking(game_)) return;
  const LoadOutcome loaded = ReadSave(game_, kQuickSave);
  // The same answers as the load screen gives: a save of another level is
  // named as such, anything else that cannot be read is a failed load.
  if (loaded.Loaded()) {
    Activate();
    ShowMessageBox(game_, 0, kLoaded);
  } else if (loaded.kind == LoadOutcome::Kind::OtherLevel) {
    ShowHint(game_, 1, kOtherLevel);
  } else {
    ShowHint(game_, 5, kLoadFailed);
  }
}

void Camp1Frm::DeveloperButton(int number) {
  GameState& s = game_.state;
  switch (number) {
    case 1: OpenScreen(ScreenId::StateView); break;
    case 2: s.Rival1.Alive = false; break;
    case 3: s.Rival2.Alive = false; break;
    case 4: s.LordAlive = false; break;
    case 5: OpenScreen(ScreenId::CheatList); break;
    case 6:
      game_.session.RulesActive = true;
      for (int n = 1; n <= 8; ++n) (*this)["Command" + std::to_string(n)].visible = false;
      break;
    case 7: s.Outlaw1Present = s.Outlaw2Present = s.Outlaw3Present = 0; break;
    case 8:
      s.MissionTarget1Open = s.MissionTarget2Open = false;
      s.Rival1.Alive = false;
      OpenScreen(ScreenId::Objectives);
      break;
    default: break;
  }
  RefreshMap();
}

void Camp1Frm::CloseSmallMenus() {
  HideSmallFieldsBtns(game_);
  HidePlaceButtons(game_);
}

void Camp1Frm::TurnStarts() {
  if (auto* show = dynamic_cast<EndTurnFrm*>(game_.Screen(ScreenId::EndTurn))) show->TurnStarts();
}

void Camp1Frm::TurnEnds() {
  if (auto* show = dynamic_cast<EndTurnFrm*>(game_.Screen(ScreenId::EndTurn))) show->TurnEnds();
  else enabled = true;
}

void RegisterMainScreens(Game& game) {
  game.RegisterScreen(ScreenId::Main, [](Game& g) { return std::make_unique<Camp1Frm>(g); });
  RegisterOverviewScreens(game);
}

}  // namespace liege
