// The church: the tithe and the stake.
#include "economy/church.hpp"

#include <gtest/gtest.h>

#include "screens/economy/church_screen.hpp"
#include "county_screens_support.hpp"

namespace liege {
namespace {

using test::County;
using test::ScriptedLoop;

// The question is passed in when OpenChurch opens the screen. The tithe question shows the demand
// and only the tithe answers.
TEST_F(County, TheTitheQuestionShowsTheDemandAndOnlyItsAnswers) {
  churchQuestion = kTitheQuestion;
  s.ChurchDemand = 1240;
  ui::Form& church = OpenChurch();
  EXPECT_EQ(church["QuestionLbl"].Utf8(), Text(1, 95));
  EXPECT_EQ(church["ChurchDemandLbl"].Utf8(), "1240");
  EXPECT_TRUE(church["TaxOkAniBtn"].visible);
  EXPECT_FALSE(church["StakeOkAniBtn"].visible);
  EXPECT_FALSE(church["OkAniBtn"].visible);

  churchQuestion = kStakeQuestion;
  // The same form is reopened, so `church` still refers to it.
  OpenChurch();
  EXPECT_EQ(church["QuestionLbl"].Utf8(), Text(1, 96));
  EXPECT_EQ(church["HappinessLbl"].Utf8(), "- 22");
  EXPECT_FALSE(church["ChurchDemandLbl"].visible);
  EXPECT_TRUE(church["StakeNoAniBtn"].visible);
  EXPECT_FALSE(church["TaxNoAniBtn"].visible);

  // Opened with nothing asked, the screen answers nothing and only closes.
  churchQuestion = 0;
  // With question 0 only OK is offered, and the effect line is empty.
  OpenChurch();
  EXPECT_EQ(church["YesEffectLbl"].Utf8(), "");
  EXPECT_FALSE(church["TaxOkAniBtn"].visible);
  EXPECT_FALSE(church["StakeOkAniBtn"].visible);
  Click(church, "OkAniBtn");
  EXPECT_TRUE(church.Closed());
}

// 599 gold is one short of the 600 demand, so paying is refused with a hint and leaves the whole
// state and the messages untouched.
TEST_F(County, AnUnpayableTitheChangesNothingUntilItIsRefused) {
  churchQuestion = kTitheQuestion;
  s.ChurchDemand = 600;
  s.Gold = 599;
  s.Happiness = 50;
  s.Religion = 55;
  s.Nobility = 1;
  s.Crops = 1000;
  s.Meat = 100;
  const GameState before = s;
  ui::Form& church = OpenChurch();
  Click(church, "TaxOkAniBtn");
  EXPECT_EQ(church["Helper"].Utf8(), Text(4, 17));
  EXPECT_FALSE(church.Closed());
  EXPECT_EQ(s, before);
  EXPECT_TRUE(CountyMessages().empty());

  // Refusing costs 300 of the 1000 crops and 10 of the 100 meat, and lowers happiness by 10,
  // religion by 4 and nobility by 1.
  Click(church, "TaxNoAniBtn");
  EXPECT_TRUE(church.Closed());
  EXPECT_EQ(church["HappinessLbl"].Utf8(), "- 10");
  EXPECT_EQ(s.Gold, 599);
  EXPECT_EQ(s.Happiness, 40);
  EXPECT_EQ(s.Religion, 51);
  EXPECT_EQ(s.Nobility, 0);
  EXPECT_EQ(s.Crops, 700);
  EXPECT_EQ(s.Meat, 90);
  EXPECT_EQ(CountyMessages(), std::vector<Integer>{63});
  EXPECT_TRUE(Played("message.wav"));
}

TEST_F(County, AQuestionIsAskedOnlyOnceAnsweredOrNot) {
  ScriptedLoop loop;
  game.screens.SetLoop(&loop);
  s.Gold = 800;
  s.ChurchDemand = 500;
  churchQuestion = kTitheQuestion;
  // The loop answers by paying, so 800 - 500 leaves 300 gold.
  loop.reply = [](ui::Form& church) { church.Dispatch(test::Ev(ui::EventKind::Click, "TaxOkAniBtn")); };
  ASSERT_TRUE(game.Open(ScreenId::Religion, churchQuestion));
  EXPECT_EQ(s.Gold, 300);

  // Left unanswered, the stake question has no effect and is gone.
  churchQuestion = kStakeQuestion;
  const GameState before = s;
  loop.reply = nullptr;
  // With no reply, the screen closes unanswered and the state is unchanged.
  ASSERT_TRUE(game.Open(ScreenId::Religion, churchQuestion));
  EXPECT_EQ(s, before);
  // Opened again without a question, the screen asks nothing.
  ui::Form& church = OpenChurch(0);
  EXPECT_FALSE(church["TaxOkAniBtn"].visible);
  EXPECT_FALSE(church["StakeOkAniBtn"].visible);
  // The loop is a local of this test, so the game must not keep pointing at it afterwards.
  game.screens.SetLoop(nullptr);
}

// Each answer as the screen offers it: the line shown beside the question
// names what the answer then does, no more and no less.
TEST_F(County, EachAnswerOfTheChurchShowsAndHasItsEffectsFigureAndMessage) {
  struct Case {
    Byte question;
    const char* button;
    const char* line;  // the label of the answer's effects
    std::vector<std::pair<int, const char*>> shown;  // the words 4:N and their changes, in order
    Long gold, crops, meat;
    Integer happiness, religion, nobility;
    const char* figure;
    Integer message;
  };
  // Numbers of the words 4:N naming each figure on the effect lines.
  constexpr int gold = 256, happiness = 257, religion = 258, nobility = 259, crops = 260, meat = 261;
  // From 1000 gold, a demand of 1000, 1000 crops, 100 meat, happiness 50, religion 50, nobility 5.
  const Case cases[] = {
      // exactly enough gold pays
      {kTitheQuestion, "TaxOkAniBtn", "YesEffectLbl", {{gold, "-1000"}, {religion, "+3"}, {nobility, "+1"}},
       0, 1000, 100, 50, 53, 6, "", 64},
      {kTitheQuestion, "TaxNoAniBtn", "NoEffectLbl",
       {{crops, "-300"}, {meat, "-10"}, {happiness, "-10"}, {religion, "-4"}, {nobility, "-1"}},
       1000, 700, 90, 40, 46, 4, "- 10", 63},
      {kStakeQuestion, "StakeOkAniBtn", "YesEffectLbl", {{happiness, "-22"}, {religion, "+2"}},
       1000, 1000, 100, 28, 52, 5, "- 22", 66},
      {kStakeQuestion, "StakeNoAniBtn", "NoEffectLbl", {{happiness, "+12"}, {religion, "-3"}},
       1000, 1000, 100, 62, 47, 5, "+12", 65},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Messages are cleared for each case so CountyMessages holds only this answer's message.
    game.session.Messages = {};
    churchQuestion = c.question;
    s.Gold = 1000;
    s.ChurchDemand = 1000;
    s.Crops = 1000;
    s.Meat = 100;
    s.Happiness = 50;
    s.Religion = 50;
    s.Nobility = 5;
    ui::Form& church = OpenChurch();
    // The line reads word 138 for yes or 139 for no and a colon, then each word and its change,
    // with a space before the first and commas between the rest.
    std::string line = Text(4, std::string(c.line) == "YesEffectLbl" ? 138 : 139) + ":";
    for (std::size_t k = 0; k < c.shown.size(); ++k)
      line += (k == 0 ? " " : ", ") + Text(4, c.shown[k].first) + " " + c.shown[k].second;
    EXPECT_EQ(church[c.line].Utf8(), line);
    Click(church, c.button);
    EXPECT_TRUE(church.Closed());
    EXPECT_EQ(s.Gold, c.gold);
    EXPECT_EQ(s.Crops, c.crops);
    EXPECT_EQ(s.Meat, c.meat);
    EXPECT_EQ(s.Happiness, c.happiness);
    EXPECT_EQ(s.Religion, c.religion);
    EXPECT_EQ(s.Nobility, c.nobility);
    // The happiness figure shows the answer's change: "- 10" and "- 22" for losses, "+12" for the
    // gain, and nothing when paying.
    EXPECT_EQ(church["HappinessLbl"].Utf8(), c.figure);
    EXPECT_EQ(CountyMessages(), std::vector<Integer>{c.message});
  }
}

}  // namespace
}  // namespace liege
