/*
 * One form class serves both the crops and the cattle screen, chosen by the flag given to its
 * constructor, and the file also registers the workplace, construction, seat and site screens. The
 * constructor lays out six icon and label rows plus the science pictures. Activate fills them from
 * the state and balance tables. Only the crops screen moves the tutorial on.
 */
#include "screens/economy/works_screens.hpp"

#include <string>

#include "screens/screen_support.hpp"
#include "economy/fields.hpp"
#include "screens/economy/construction_screen.hpp"
#include "screens/economy/cutters_screen.hpp"

namespace liege {
namespace {

using ui::EventKind;
using ui::Kind;

// Both yield screens share this closing caption from table 3.
constexpr int kClose = 86;  // 3:86

// Captions (table 3): title and the caption of the figures.
constexpr int kCropsTitle = 19, kCropsCaption = 20;
constexpr int kCattleTitle = 17, kCattleCaption = 18;

// The tutorial's step at which the crops screen is opened.
constexpr Integer kTutorialCropsStep = 14;

// A gain as the screens show it: "+465".
std::string Gain(long long amount) {
  std::string text(1, '+');
  text += std::to_string(amount);
  return text;
}

}  // namespace

// The form's name, and with it the screen it stands for, is CattleFrm or CropsFrm, chosen by the
// flag.
FieldYieldFrm::FieldYieldFrm(Game& game, bool cattle)
    : Form(cattle ? "CattleFrm" : "CropsFrm", 460, 340), game_(game), cattle_(cattle) {
  art = "parchment";
  // Here the texts are set at once in the constructor, since they depend only on the cattle flag.
  ShowText(game, Add("TitleLbl", Kind::Label, {24, 14, 412, 30}), 3, cattle ? kCattleTitle : kCropsTitle);
  ShowText(game, Add("CaptionLbl", Kind::Label, {24, 48, 412, 24}), 3, cattle ? kCattleCaption : kCropsCaption);
  const char* produce = cattle ? "icon.meat" : "icon.crops";
  // Per field: the gross yield, the share of the birds or wolves, the net
  // yield and the workers; then the whole year and the people bound.
  const std::array<std::pair<const char*, const char*>, 6> figures{{
      {"FieldLbl", produce},
      {cattle ? "WolfsLbl" : "BirdsLbl", cattle ? "icon.wolves" : "icon.birds"},
      {cattle ? "Cattle2Lbl" : "Crops2Lbl", produce},
      {"WorkingLbl", "icon.people"},
      {cattle ? "CattleLbl" : "CropsLbl", produce},
      {"PeopleLbl", "icon.people"},
  }};
  // Rows start at 84 and go down 34 each, so the six rows sit at 84, 118, 152, 186, 220 and 254;
  // each icon image is named after its label with "Icon" added.
  int y = 84;
  for (const auto& [label, icon] : figures) {
    Add(std::string(label) + "Icon", Kind::Image, {24, y, 28, 28}).art = icon;
    Add(label, Kind::Label, {60, y + 2, 150, 24});
    y += 34;
  }
  // Learning shows on the fields: better ploughs, and for the herds better
  // breeds and better pens.
  Add("ScienceImg1", Kind::Image, {260, 90, 71, 43}).art = cattle ? "science.cattle1" : "science.crops1";
  // Only the cattle screen has a second picture, and Activate touches ScienceImg2 only on that
  // screen.
  if (cattle) Add("ScienceImg2", Kind::Image, {260, 140, 71, 43}).art = "science.cattle2";
  ShowText(game, Add("OkAniBtn", Kind::Button, {286, 288, 150, 36}), 3, kClose);
  On("OkAniBtn", EventKind::Click, [this](const ui::Event&) { Close(); });
  KeyButtons({"OkAniBtn"}, {"OkAniBtn"});
}

void FieldYieldFrm::Load() {
  // Only the crops screen passes the tutorial its step 14.
  if (!cattle_) AdvanceTutorialAt(game_.state, kTutorialCropsStep);
}

// The year's total is the worked fields times the net yield per field, so 3 fields of 155 show
// "+465".
void FieldYieldFrm::Activate() {
  const GameState& s = game_.state;
  const BalanceTables& t = game_.session.Tables;
  const Long level = s.ScienceLevel;
  if (cattle_) {
    // The cattle pictures show from science level 3 and the second from level 6.
    const Long fields = WorkedCattleFields(s, t);
    (*this)["CattleLbl"].SetPlain(Gain(fields * s.CattleYield));
    (*this)["PeopleLbl"].SetNumber(s.CattleWorkers);
    (*this)["FieldLbl"].SetNumber(GrossCattleYield(s, t));
    (*this)["WorkingLbl"].SetNumber(t.CattleInfo[1]);
    (*this)["WolfsLbl"].SetNumber(s.Wolves);
    (*this)["Cattle2Lbl"].SetPlain(Gain(s.CattleYield));
    (*this)["ScienceImg1"].visible = level >= 3;
    (*this)["ScienceImg2"].visible = level >= 6;
  } else {
    // On the crops screen the one picture shows from science level 2.
    const Long fields = WorkedCropFields(s, t);
    (*this)["CropsLbl"].SetPlain(Gain(fields * s.CropYield));
    (*this)["PeopleLbl"].SetNumber(s.CropWorkers);
    (*this)["FieldLbl"].SetNumber(GrossCropYield(s, t));
    (*this)["WorkingLbl"].SetNumber(t.CropsInfo[1]);
    (*this)["BirdsLbl"].SetNumber(s.Birds);
    (*this)["Crops2Lbl"].SetPlain(Gain(s.CropYield));
    (*this)["ScienceImg1"].visible = level >= 2;
  }
}

void RegisterCountyWorksScreens(Game& game) {
  game.RegisterScreen(ScreenId::Crops, [](Game& g) { return std::make_unique<FieldYieldFrm>(g, false); });
  game.RegisterScreen(ScreenId::Cattle, [](Game& g) { return std::make_unique<FieldYieldFrm>(g, true); });
  // Each material gets its own cutter screen id, and its factory captures the material so the form
  // is built for it.
  for (Material material : kMaterials)
    game.RegisterScreen(CutterScreen(material),
                        [material](Game& g) { return std::make_unique<CutterFrm>(g, material); });
  game.RegisterScreen(ScreenId::Build, [](Game& g) { return std::make_unique<BuildFrm>(g); });
  game.RegisterScreen(ScreenId::Castle, [](Game& g) { return std::make_unique<CastleFrm>(g); });
  game.RegisterScreen(ScreenId::Building, [](Game& g) { return std::make_unique<BuildingFrm>(g); });
}

}  // namespace liege
