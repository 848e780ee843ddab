/*
 * The tax and people screens read the rates, stores and mood from the game state and write the
 * player's choices straight back into it. Each form sets its fixed captions in Load and fills its
 * figures in Activate. Every button or check box calls one game function (ChangeTaxRate, or a food
 * flag) and then redraws only the labels that depend on it. Closing through OK may move the
 * tutorial on.
 */
#include "screens/economy/people_screen.hpp"

#include <array>

#include "screens/screen_support.hpp"

namespace liege {
namespace {

using ui::EventKind;
using ui::Kind;

// Texts of the two screens.
constexpr int kTaxTitle = 83;         // 3:83
// Table 3 texts 64 to 67 head the four groups of the people screen; kTaxes and kTaxTitle name the
// same text, 3:83.
constexpr int kPeopleTitle = 63;      // 3:63, its group captions 3:64..3:67
constexpr int kPopulation = 64;       // 3:64
constexpr int kMoodAndHealth = 65;    // 3:65
constexpr int kFoodEaten = 66;        // 3:66
constexpr int kHappinessChanges = 67; // 3:67
constexpr int kFreePeople = 61;       // 3:61
constexpr int kLastSeason = 94;       // 3:94
constexpr int kTaxes = 83;            // 3:83
constexpr int kOkCaption = 37;        // 2:37
constexpr int kTaxRateCaption = 43;   // 2:43
constexpr int kHealthCaption = 44;    // 2:44
constexpr int kSoldiersCaption = 45;  // 2:45
constexpr int kFoodCaption = 46;      // 2:46

// Each press of + or - asks ChangeTaxRate for a change of ten; any limit on the rate is left to
// that function.
constexpr int kTaxStep = 10;

// Why the people go without: a food no longer eaten, no income (table 4).
constexpr int kNoIncome = 239, kNoMeat = 240, kNoCrops = 241;

// The tutorial's steps at which closing these screens leads it on.
constexpr Integer kTutorialTaxStep = 35;
// Closing the tax screen moves the tutorial on only when the rate stands at exactly this value.
constexpr Byte kTutorialTaxRate = 30;
constexpr Integer kTutorialPeopleStep = 33;

// "- 7": a burden as the tax and people screens write it, even when it is 0.
std::string Burden(Long amount) { return "- " + std::to_string(amount); }

}  // namespace

// ---------------------------------------------------------------------------
// The tax screen.

TaxFrm::TaxFrm(Game& game) : Form("TaxFrm", 420, 300), game_(game) {
  // Only the controls are laid out here; their texts and figures come from Load and Activate.
  art = "parchment";
  Add("TitleLbl", Kind::Label, {24, 16, 372, 32});
  Add("RateCaptionLbl", Kind::Label, {24, 70, 150, 30});
  Add("TaxDown", Kind::Button, {184, 68, 40, 34}).SetPlain("-");
  Add("TaxLbl", Kind::Label, {232, 70, 80, 30});
  Add("TaxUp", Kind::Button, {316, 68, 40, 34}).SetPlain("+");
  Add("GoldLbl", Kind::Label, {24, 126, 180, 32}).art = "icon.gold";
  Add("HappinessLbl", Kind::Label, {216, 126, 180, 32}).art = "icon.happiness";
  Add("NoIncomeLbl", Kind::Label, {24, 168, 372, 62}).tone = ui::Tone::Warning;
  Add("OkAniBtn", Kind::Button, {276, 240, 120, 38});
  // The two buttons share Change and differ only in the sign of the step.
  On("TaxUp", EventKind::Click, [this](const ui::Event&) { Change(kTaxStep); });
  On("TaxDown", EventKind::Click, [this](const ui::Event&) { Change(-kTaxStep); });
  On("OkAniBtn", EventKind::Click, [this](const ui::Event&) { Ok(); });
  KeyButtons({"OkAniBtn"}, {"OkAniBtn"});
}

// Only the captions that never change are set here; the rate and its effects are left to ShowRate.
void TaxFrm::Load() {
  ShowText(game_, (*this)["TitleLbl"], 3, kTaxTitle);
  ShowText(game_, (*this)["RateCaptionLbl"], 2, kTaxRateCaption);
  ShowText(game_, (*this)["OkAniBtn"], 2, kOkCaption);
}

// The figures are recomputed from the state each time, so a rate changed elsewhere shows up here.
void TaxFrm::Activate() { ShowRate(); }

// Change and redraw go together: the income and burden shown depend on the new rate.
void TaxFrm::Change(int step) {
  ChangeTaxRate(game_.state, step);
  ShowRate();
}

// Taxes are shown with a leading "+" even when they come to 0, and the burden with "- ", so both
// signs stay in sight.
void TaxFrm::ShowRate() {
  const GameState& s = game_.state;
  (*this)["TaxLbl"].SetPlain(std::to_string(s.TaxRate) + " %");
  // Without food the taxes bring nothing, whatever the rate.
  const SeasonIncome income = IncomeOf(s);
  (*this)["GoldLbl"].SetPlain("+" + std::to_string(income.taxes));
  // When income flows the warning is cleared, so a warning from an earlier rate does not stay on
  // screen.
  Control& none = (*this)["NoIncomeLbl"];
  if (income.flows) none.ClearText();
  else ShowText(game_, none, 4, kNoIncome);
  (*this)["HappinessLbl"].SetPlain(Burden(TaxBurden(s)));
}

// OK only closes; the rate was already stored by each press of + or -.
void TaxFrm::Ok() {
  GameState& s = game_.state;
  // At a rate of 30 the tutorial is passed step 35; at 20 or 40 the screen just closes.
  if (s.TaxRate == kTutorialTaxRate) AdvanceTutorialAt(s, kTutorialTaxStep);
  Close();
}

// ---------------------------------------------------------------------------
// The people screen.

PeopleFrm::PeopleFrm(Game& game) : Form("PeopleFrm", 640, 540), game_(game) {
  art = "parchment";
  Add("TitleLbl", Kind::Label, {24, 14, 592, 32});

  // Left: how many people there are, then their mood and health.
  Add("PopulationCaptionLbl", Kind::Label, {24, 60, 280, 26});
  // Each figure label carries its icon as art, with the number written beside it.
  Add("PeopleLbl", Kind::Label, {24, 92, 280, 28}).art = "icon.people";
  Add("RegrutedCaptionLbl", Kind::Label, {24, 126, 180, 26});
  Add("RegrutedLbl", Kind::Label, {210, 126, 94, 26});
  Add("AvailableCaptionLbl", Kind::Label, {24, 156, 180, 26});
  Add("AvailableLbl", Kind::Label, {210, 156, 94, 26});
  Add("PreviousCaptionLbl", Kind::Label, {24, 186, 180, 26});
  Add("PreviousLbl", Kind::Label, {210, 186, 94, 26});
  Add("MoodCaptionLbl", Kind::Label, {24, 238, 280, 26});
  Add("HappinessLbl", Kind::Label, {24, 270, 136, 28}).art = "icon.happiness";
  Add("HealthLbl", Kind::Label, {168, 270, 136, 28}).art = "icon.health";

  // Right: what they eat, and what the season does to their happiness.
  Add("FoodCaptionLbl", Kind::Label, {336, 60, 280, 26});
  Add("MeatOption", Kind::CheckBox, {336, 94, 28, 26});
  Add("MeatLbl", Kind::Label, {370, 92, 246, 28}).art = "icon.meat";
  Add("CropsOption", Kind::CheckBox, {336, 130, 28, 26});
  Add("CropsLbl", Kind::Label, {370, 128, 246, 28}).art = "icon.crops";
  Add("ChangesCaptionLbl", Kind::Label, {336, 186, 280, 26});
  Add("FromTaxCaptionLbl", Kind::Label, {336, 218, 180, 26});
  Add("FromTaxLbl", Kind::Label, {522, 218, 94, 26});
  Add("FromFoodCaptionLbl", Kind::Label, {336, 248, 180, 26});
  Add("FromFoodLbl", Kind::Label, {522, 248, 94, 26});
  Add("FromPlagueCaptionLbl", Kind::Label, {336, 278, 180, 26});
  Add("FromPlagueLbl", Kind::Label, {522, 278, 94, 26});

  // What the people go without, and why.
  Add("WarningLbl", Kind::Label, {24, 316, 592, 150}).tone = ui::Tone::Warning;

  Add("OkAniBtn", Kind::Button, {496, 480, 120, 38});
  // A Check event with a nonzero index means the box is now ticked; the first argument tells Feed
  // which food flag to set.
  On("MeatOption", EventKind::Check, [this](const ui::Event& e) { Feed(true, e.index != 0); });
  On("CropsOption", EventKind::Check, [this](const ui::Event& e) { Feed(false, e.index != 0); });
  On("OkAniBtn", EventKind::Click, [this](const ui::Event&) { Ok(); });
  KeyButtons({"OkAniBtn"}, {"OkAniBtn"});
}

// Ten captions are set from the table of pairs, each pair a text table and an entry.
void PeopleFrm::Load() {
  constexpr std::array<std::pair<const char*, std::pair<int, int>>, 10> captions{{
      {"TitleLbl", {3, kPeopleTitle}},
      {"PopulationCaptionLbl", {3, kPopulation}},
      {"RegrutedCaptionLbl", {2, kSoldiersCaption}},
      {"AvailableCaptionLbl", {3, kFreePeople}},
      {"PreviousCaptionLbl", {3, kLastSeason}},
      {"MoodCaptionLbl", {3, kMoodAndHealth}},
      {"FoodCaptionLbl", {3, kFoodEaten}},
      {"ChangesCaptionLbl", {3, kHappinessChanges}},
      {"FromTaxCaptionLbl", {3, kTaxes}},
      {"FromFoodCaptionLbl", {2, kFoodCaption}},
  }};
  for (const auto& [control, text] : captions) ShowText(game_, (*this)[control], text.first, text.second);
  // These two captions are set apart from the table of ten.
  ShowText(game_, (*this)["FromPlagueCaptionLbl"], 2, kHealthCaption);
  ShowText(game_, (*this)["OkAniBtn"], 2, kOkCaption);
}

// Soldiers are not kept as one figure; they are counted here by adding up every army size.
void PeopleFrm::Activate() {
  const GameState& s = game_.state;
  Long soldiers = 0;
  // The sum is kept in a Long so that adding many Integer sizes does not overflow the narrower
  // type.
  for (const Integer size : s.ArmySize) soldiers += size;
  (*this)["PeopleLbl"].SetNumber(s.People);
  (*this)["HappinessLbl"].SetNumber(s.Happiness);
  (*this)["HealthLbl"].SetNumber(s.Health);
  (*this)["RegrutedLbl"].SetNumber(soldiers);
  (*this)["AvailableLbl"].SetNumber(s.FreePeople);
  (*this)["PreviousLbl"].SetNumber(s.PrevPeople);
  (*this)["FromTaxLbl"].SetPlain(Burden(TaxBurden(s)));
  (*this)["FromPlagueLbl"].SetPlain(ChangeFigure(HealthChange(s)));

  // A store that is empty cannot be chosen.
  Control& meat = (*this)["MeatOption"];
  Control& crops = (*this)["CropsOption"];
  // A box keeps the current choice even when its store is empty; only its enabled flag follows the
  // store, so a ticked box can be greyed out.
  meat.value = s.EatMeat ? 1 : 0;
  crops.value = s.EatCrops ? 1 : 0;
  meat.enabled = s.Meat > 0;
  crops.enabled = s.Crops > 0;
  // The rations, the food change and the warnings are drawn by ShowFood, which Feed also calls.
  ShowFood();
}

// Only the flag for the chosen food is set; the ration and warnings are then redrawn, but the tax
// and health figures are not.
void PeopleFrm::Feed(bool meat, bool on) {
  GameState& s = game_.state;
  (meat ? s.EatMeat : s.EatCrops) = on;
  ShowFood();
}

// A food not eaten is shown with a ration of 0 rather than the ration it would give.
void PeopleFrm::ShowFood() {
  const GameState& s = game_.state;
  (*this)["MeatLbl"].SetNumber(s.EatMeat ? MeatRation(s) : 0);
  (*this)["CropsLbl"].SetNumber(s.EatCrops ? CropsRation(s) : 0);
  (*this)["FromFoodLbl"].SetPlain(ChangeFigure(FoodChange(s)));
  // The warning is built from up to three table 4 lines, each after the first put on a new line;
  // with none it stays empty and clears the label.
  std::u16string warning;
  const auto add = [this, &warning](int text) {
    if (!warning.empty()) warning += u"\n";
    warning += TextOf(game_, 4, text);
  };
  // The warnings come from EatsCrops, EatsMeat and IncomeOf rather than from the two flags, so a
  // ticked food can still be reported as not eaten.
  if (!EatsCrops(s)) add(kNoCrops);
  if (!EatsMeat(s)) add(kNoMeat);
  if (!IncomeOf(s).flows) add(kNoIncome);
  (*this)["WarningLbl"].SetText(warning);
}

// Unlike the tax screen, closing the people screen passes the tutorial its step whatever was
// chosen.
void PeopleFrm::Ok() {
  AdvanceTutorialAt(game_.state, kTutorialPeopleStep);
  Close();
}

// Each screen id is given a factory that builds its form for the game it is passed.
void RegisterPeopleScreens(Game& game) {
  game.RegisterScreen(ScreenId::Tax, [](Game& g) { return std::make_unique<TaxFrm>(g); });
  game.RegisterScreen(ScreenId::People, [](Game& g) { return std::make_unique<PeopleFrm>(g); });
}

}  // namespace liege
