/*
 * Puts one of two church questions to the lord, the tithe or the stake, and carries out the
 * answer. OpenedFor stores the question before the form shows. Activate then shows the question's
 * text, the tithe's demand, the stake's happiness change, a line of effects for each answer, and
 * only the matching pair of buttons, or only Close when nothing is asked. Each answer calls the
 * game's rule of the same name, writes its happiness change and closes; Unload forgets the
 * question.
 */
#include "screens/economy/church_screen.hpp"

#include <string>

#include "core/messages.hpp"
#include "economy/people.hpp"
#include "screens/screen_support.hpp"

namespace liege {
namespace {

using ui::EventKind;
using ui::Kind;

// Texts of the church screen.
constexpr int kTitle = 71;          // 3:71
constexpr int kDemandCaption = 72;  // 3:72
constexpr int kEffectCaption = 73;  // 3:73
constexpr int kTitheAsked = 95;     // 1:95
constexpr int kStakeAsked = 96;     // 1:96
constexpr int kTooLittle = 17;      // 4:17
constexpr int kYes = 138;           // 4:138
constexpr int kNo = 139;            // 4:139
constexpr int kClose = 86;          // 3:86
// The words of an answer's effects: gold, happiness, religion, nobility, crops, meat.
constexpr int kGoldWord = 256, kHappinessWord = 257, kReligionWord = 258;  // 4:256..4:258
constexpr int kNobilityWord = 259, kCropsWord = 260, kMeatWord = 261;      // 4:259..4:261

constexpr const char* kTitheButtons[] = {"TaxOkAniBtn", "TaxNoAniBtn"};
constexpr const char* kStakeButtons[] = {"StakeOkAniBtn", "StakeNoAniBtn"};


// "+3", "-120": a change as the answers' lines write it.
std::u16string Signed(std::int64_t change) {
  // Zero and negatives get no plus: 3 gives +3, -120 stays -120, 0 gives 0.
  const std::string digits = (change > 0 ? "+" : "") + std::to_string(change);
  return {digits.begin(), digits.end()};
}

// "Yes: gold -120, religion +3, nobility +1": the answer's caption, then each
// thing it changes with its change; what it leaves alone is not named.
std::u16string AnswerLine(const Game& game, int answer, const ChurchAnswer& a) {
  std::u16string line = TextOf(game, 4, answer) + u":";
  const char16_t* between = u" ";
  // Changes of zero are left out; the first kept change follows a space, each later one a comma.
  const auto add = [&](int word, std::int64_t change) {
    if (change == 0) return;
    line += between + TextOf(game, 4, word) + u" " + Signed(change);
    between = u", ";
  };
  // The effects always come in this fixed order: with gold -120 and religion 3 the line reads Yes:
  // gold -120, religion +3.
  add(kGoldWord, a.gold);
  add(kCropsWord, a.crops);
  add(kMeatWord, a.meat);
  add(kHappinessWord, a.happiness);
  add(kReligionWord, a.religion);
  add(kNobilityWord, a.nobility);
  return line;
}

}  // namespace

ReligionFrm::ReligionFrm(Game& game) : Form("ReligionFrm", 560, 440), game_(game) {
  art = "parchment";
  Add("TitleLbl", Kind::Label, {24, 14, 512, 34});
  Add("QuestionLbl", Kind::Label, {24, 60, 512, 100});
  Add("DemandCaptionLbl", Kind::Label, {24, 176, 300, 28});
  Add("ChurchDemandLbl", Kind::Label, {336, 176, 200, 28}).art = "icon.gold";
  Add("EffectCaptionLbl", Kind::Label, {24, 212, 300, 28});
  Add("HappinessLbl", Kind::Label, {336, 212, 200, 28}).art = "icon.happiness";
  // What each answer costs or brings, one line each.
  Add("YesEffectLbl", Kind::Label, {24, 250, 512, 26});
  Add("NoEffectLbl", Kind::Label, {24, 280, 512, 26});
  Add("Helper", Kind::Label, {24, 322, 512, 26});
  // The tithe's two answers and the stake's share their places.
  for (const char* const* buttons : {kTitheButtons, kStakeButtons}) {
    Add(buttons[0], Kind::Button, {286, 376, 120, 38});
    Add(buttons[1], Kind::Button, {416, 376, 120, 38});
  }
  // OkAniBtn takes the No buttons' spot; Activate shows only one of the three sets.
  Add("OkAniBtn", Kind::Button, {416, 376, 120, 38});
  On("TaxOkAniBtn", EventKind::Click, [this](const ui::Event&) { PayTithe(); });
  On("TaxNoAniBtn", EventKind::Click, [this](const ui::Event&) { RefuseTithe(); });
  On("StakeOkAniBtn", EventKind::Click, [this](const ui::Event&) { Burn(); });
  On("StakeNoAniBtn", EventKind::Click, [this](const ui::Event&) { Spare(); });
  On("OkAniBtn", EventKind::Click, [this](const ui::Event&) { Close(); });
  KeyButtons({"TaxOkAniBtn", "StakeOkAniBtn", "OkAniBtn"}, {"TaxNoAniBtn", "StakeNoAniBtn", "OkAniBtn"});
}

void ReligionFrm::Load() {
  ShowText(game_, (*this)["TitleLbl"], 3, kTitle);
  ShowText(game_, (*this)["DemandCaptionLbl"], 3, kDemandCaption);
  ShowText(game_, (*this)["EffectCaptionLbl"], 3, kEffectCaption);
  for (const char* const* buttons : {kTitheButtons, kStakeButtons}) {
    ShowText(game_, (*this)[buttons[0]], 4, kYes);
    ShowText(game_, (*this)[buttons[1]], 4, kNo);
  }
  ShowText(game_, (*this)["OkAniBtn"], 3, kClose);
  (*this)["Helper"].ClearText();
}

void ReligionFrm::Activate() {
  const Byte question = question_;
  // A question number other than the two constants, such as 0 after Unload, shows neither
  // question.
  const bool tithe = question == kTitheQuestion;
  const bool stake = question == kStakeQuestion;
  Control& asked = (*this)["QuestionLbl"];
  if (tithe) ShowText(game_, asked, 1, kTitheAsked);
  else if (stake) ShowText(game_, asked, 1, kStakeAsked);
  else asked.ClearText();

  for (const char* label : {"DemandCaptionLbl", "ChurchDemandLbl"}) (*this)[label].visible = tithe;
  (*this)["ChurchDemandLbl"].SetNumber(game_.state.ChurchDemand);
  for (const char* label : {"EffectCaptionLbl", "HappinessLbl"}) (*this)[label].visible = tithe || stake;
  Control& effect = (*this)["HappinessLbl"];
  // Only the stake shows a happiness change before the answer, the one that burning brings.
  if (stake) effect.SetPlain(ChangeFigure(kBurnHappiness));
  else effect.ClearText();

  Control& yes = (*this)["YesEffectLbl"];
  Control& no = (*this)["NoEffectLbl"];
  if (tithe || stake) {
    // TitheAnswer reads the state for each answer; StakeAnswer needs only the answer.
    yes.SetText(AnswerLine(game_, kYes, tithe ? TitheAnswer(game_.state, true) : StakeAnswer(true)));
    no.SetText(AnswerLine(game_, kNo, tithe ? TitheAnswer(game_.state, false) : StakeAnswer(false)));
  } else {
    yes.ClearText();
    no.ClearText();
  }

  for (const char* button : kTitheButtons) (*this)[button].visible = tithe;
  for (const char* button : kStakeButtons) (*this)[button].visible = stake;
  // Nothing is asked: the screen only closes.
  (*this)["OkAniBtn"].visible = !tithe && !stake;
}

// Wrap8 fits the number into the byte that question_ holds; Activate reads it, so this must come
// before the form activates.
void ReligionFrm::OpenedFor(int question) { question_ = Wrap8(question); }

// The next opening without OpenedFor then asks nothing and offers only Close.
void ReligionFrm::Unload() { question_ = 0; }

void ReligionFrm::PayTithe() {
  // When the tithe cannot be paid, the form stays open with the kTooLittle hint, and the refuse
  // button is still there.
  if (!liege::PayTithe(game_)) {
    ShowText(game_, (*this)["Helper"], 4, kTooLittle);
    return;
  }
  // Paying brings no happiness change, so the happiness label is cleared.
  Answered(0);
}

void ReligionFrm::RefuseTithe() {
  liege::RefuseTithe(game_);
  Answered(kRefuseHappiness);
}

void ReligionFrm::Burn() {
  BurnAtTheStake(game_);
  Answered(kBurnHappiness);
}

void ReligionFrm::Spare() {
  SpareFromTheStake(game_);
  Answered(kSpareHappiness);
}

void ReligionFrm::Answered(int figure) {
  Control& effect = (*this)["HappinessLbl"];
  // A zero figure clears the label rather than writing a change.
  if (figure != 0) effect.SetPlain(ChangeFigure(figure));
  else effect.ClearText();
  (*this)["Helper"].ClearText();
  Close();
}

void RegisterChurchScreens(Game& game) {
  game.RegisterScreen(ScreenId::Religion, [](Game& g) { return std::make_unique<ReligionFrm>(g); });
}

}  // namespace liege
