// The church, science, the tournament and the weather.
#include "economy/church.hpp"

#include <gtest/gtest.h>

#include "screens/county/main_screen.hpp"
#include "screens/screen_support.hpp"
#include "screens/economy/county_screens.hpp"
#include "economy/science.hpp"
#include "economy/tournament.hpp"
#include "county_screens_support.hpp"

namespace liege {
namespace {


// Answers each screen shown modally with a scripted reply; a screen the reply
// leaves open is closed unanswered.
class ScriptedLoop : public ui::ModalLoop {
 public:
  std::function<void(ui::Form&)> reply;
  void RunUntilClosed(ui::Form& form) override {
    if (reply) reply(form);
    if (!form.Closed()) form.Close();
  }
};

struct County : test::CountyScreens {
  std::vector<Integer> CountyMessages() const {
    const MessageLists& m = game.session.Messages;
    return {m.entries[1].begin(), m.entries[1].begin() + m.counts[1]};
  }
  bool Played(const std::string& file) const {
    for (const auto& [channel, path] : t.services.played)
      if (path.ends_with(file)) return true;
    return false;
  }
};

// ---------------------------------------------------------------------------
// The church.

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
  OpenChurch();
  EXPECT_EQ(church["QuestionLbl"].Utf8(), Text(1, 96));
  EXPECT_EQ(church["HappinessLbl"].Utf8(), "- 22");
  EXPECT_FALSE(church["ChurchDemandLbl"].visible);
  EXPECT_TRUE(church["StakeNoAniBtn"].visible);
  EXPECT_FALSE(church["TaxNoAniBtn"].visible);

  // Opened with nothing asked, the screen answers nothing and only closes.
  churchQuestion = 0;
  OpenChurch();
  EXPECT_FALSE(church["TaxOkAniBtn"].visible);
  EXPECT_FALSE(church["StakeOkAniBtn"].visible);
  Click(church, "OkAniBtn");
  EXPECT_TRUE(church.Closed());
}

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
  loop.reply = [](ui::Form& church) { church.Dispatch(test::Ev(ui::EventKind::Click, "TaxOkAniBtn")); };
  ASSERT_TRUE(game.Open(ScreenId::Religion, churchQuestion));
  EXPECT_EQ(s.Gold, 300);

  // Left unanswered, the stake question has no effect and is gone.
  churchQuestion = kStakeQuestion;
  const GameState before = s;
  loop.reply = nullptr;
  ASSERT_TRUE(game.Open(ScreenId::Religion, churchQuestion));
  EXPECT_EQ(s, before);
  // Opened again without a question, the screen asks nothing.
  ui::Form& church = OpenChurch(0);
  EXPECT_FALSE(church["TaxOkAniBtn"].visible);
  EXPECT_FALSE(church["StakeOkAniBtn"].visible);
  game.screens.SetLoop(nullptr);
}

TEST_F(County, EachAnswerOfTheChurchHasItsEffectsFigureAndMessage) {
  struct Case {
    Byte question;
    const char* button;
    Long gold;
    Integer happiness, religion, nobility;
    const char* figure;
    Integer message;
  };
  // From 1000 gold, a demand of 1000, happiness 50, religion 50, nobility 5.
  const Case cases[] = {
      {kTitheQuestion, "TaxOkAniBtn", 0, 50, 53, 6, "", 64},  // exactly enough gold pays
      {kStakeQuestion, "StakeOkAniBtn", 1000, 28, 52, 5, "- 22", 66},
      {kStakeQuestion, "StakeNoAniBtn", 1000, 62, 47, 5, "+12", 65},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    game.session.Messages = {};
    churchQuestion = c.question;
    s.Gold = 1000;
    s.ChurchDemand = 1000;
    s.Happiness = 50;
    s.Religion = 50;
    s.Nobility = 5;
    ui::Form& church = OpenChurch();
    Click(church, c.button);
    EXPECT_TRUE(church.Closed());
    EXPECT_EQ(s.Gold, c.gold);
    EXPECT_EQ(s.Happiness, c.happiness);
    EXPECT_EQ(s.Religion, c.religion);
    EXPECT_EQ(s.Nobility, c.nobility);
    EXPECT_EQ(church["HappinessLbl"].Utf8(), c.figure);
    EXPECT_EQ(CountyMessages(), std::vector<Integer>{c.message});
  }
}

// ---------------------------------------------------------------------------
// Science.

TEST_F(County, ResearchIsPricedByTheLevelAndCheaperWithTheHut) {
  struct Case {
    Byte level;
    bool hut;
    Long gold, ore;
  };
  const Case cases[] = {
      {1, false, 300, 70}, {2, false, 600, 140}, {3, false, 900, 210},
      {1, true, 240, 46},  {2, true, 480, 91},   {3, true, 720, 137},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + (c.hut ? " with the hut" : ""));
    EXPECT_EQ(PriceOfResearch(c.level, c.hut), (ResearchPrice{c.gold, c.ore}));
    s.ScienceLevel = c.level;
    s.SiteOwner[kHut] = c.hut ? kOwnerPlayer : kOwnerRival1;
    ui::Form& science = Open("ScienceFrm");
    EXPECT_EQ(science["ScienceLevelLbl"].Utf8(), std::to_string(c.level));
    EXPECT_EQ(science["GoldLbl"].Utf8(), std::to_string(c.gold));
    EXPECT_EQ(science["OreLbl"].Utf8(), std::to_string(c.ore));
    EXPECT_EQ(science["PeopleLbl"].Utf8(), "+" + std::to_string(75 * c.level));
    EXPECT_EQ(science["CropsLbl"].Utf8(), "+" + std::to_string(250 * c.level));
    EXPECT_EQ(science["MeatLbl"].Utf8(), "+" + std::to_string(13 * c.level));
  }
}

TEST_F(County, BuyingRunningAndGivingUpResearch) {
  struct Case {
    Byte level;
    Long gold, ore;
    bool bought;
    Byte turnsLeft;
  };
  // Exactly the price is enough; levels 1 and 2 finish at the next end of turn.
  const Case cases[] = {
      {1, 300, 70, true, 0}, {2, 600, 140, true, 0}, {3, 900, 210, true, 1}, {3, 899, 5000, false, kNone},
      {3, 5000, 209, false, kNone},
  };
  s.SiteOwner[kHut] = kOwnerNobody;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.gold) + " " + std::to_string(c.ore));
    s.ScienceLevel = c.level;
    s.ScienceTurnsLeft = kNone;
    s.Gold = c.gold;
    s.Ore = c.ore;
    ui::Form& science = Open("ScienceFrm");
    EXPECT_EQ(science["Label3"].Utf8(), Text(4, 16));
    Click(science, "OkAniBtn");
    EXPECT_EQ(science.Closed(), c.bought);
    EXPECT_EQ(s.ScienceTurnsLeft, c.turnsLeft);
    EXPECT_EQ(science["Helper"].Utf8(), c.bought ? "" : Text(4, 17));
    if (c.bought) {
      EXPECT_EQ(s.Gold, 0);
      EXPECT_EQ(s.Ore, 0);
    }
  }

  // While a research runs OK only closes, and giving it up returns the prices.
  s.ScienceLevel = 3;
  s.ScienceTurnsLeft = 1;
  s.Gold = 50;
  s.Ore = 5;
  ui::Form& science = Open("ScienceFrm");
  EXPECT_EQ(science["Label3"].Utf8(), Text(4, 29));
  Click(science, "OkAniBtn");
  EXPECT_TRUE(science.Closed());
  EXPECT_EQ(s.Gold, 50);
  Open("ScienceFrm");
  Click(science, "CancelAniBtn");
  EXPECT_EQ(s.ScienceTurnsLeft, kNone);
  EXPECT_EQ(s.Gold, 950);
  EXPECT_EQ(s.Ore, 215);
  EXPECT_EQ(science["Helper"].Utf8(), Text(4, 16));
  EXPECT_EQ(science["Label3"].Utf8(), Text(4, 16));
  Click(science, "CancelAniBtn");  // nothing runs any more: nothing is returned twice
  EXPECT_EQ(s.Gold, 950);
}

// ---------------------------------------------------------------------------
// The tournament.

TEST_F(County, TheWagerRisesOnlyWhileTheGoldLeftAfterTheFeeExceedsIt) {
  s.Gold = 3700;
  s.Diplo = 50;
  ui::Form& tournament = Open("TournamentFrm");
  EXPECT_EQ(tournament["GoldLbl"].Utf8(), "3500");
  EXPECT_EQ(tournament["BettLbl"].Utf8(), "0");
  EXPECT_EQ(tournament["Helper"].Utf8(), Text(1, 97));
  Click(tournament, "DownAniBtn");
  EXPECT_EQ(s.TournamentBet, 0);
  Click(tournament, "UpAniBtn");  // 200 left over > 0
  Click(tournament, "UpAniBtn");  // 200 > 100
  EXPECT_EQ(s.TournamentBet, 200);
  Click(tournament, "UpAniBtn");  // 200 is not more than 200
  EXPECT_EQ(s.TournamentBet, 200);
  EXPECT_EQ(tournament["BettLbl"].Utf8(), "200");
  EXPECT_EQ(tournament["Helper"].Utf8(), Text(4, 17));

  Click(tournament, "OkAniBtn");
  EXPECT_TRUE(tournament.Closed());
  EXPECT_EQ(s.Gold, 0);
  EXPECT_EQ(s.Diplo, 53);
  EXPECT_TRUE(s.TournamentOn);
  EXPECT_EQ(s.TournamentBet, 200);
}

TEST_F(County, ATournamentTooDearForTheTreasuryOrDeclinedCostsNothing) {
  ScriptedLoop loop;
  game.screens.SetLoop(&loop);
  s.Gold = 5000;
  loop.reply = [this](ui::Form& tournament) {
    for (int k = 0; k < 10; ++k) Click(tournament, "UpAniBtn");
    EXPECT_EQ(s.TournamentBet, 1000);
    s.Gold = 4499;  // the treasury shrank under the wager
    Click(tournament, "OkAniBtn");
    EXPECT_FALSE(tournament.Closed());
    EXPECT_EQ(tournament["Helper"].Utf8(), Text(4, 17));
    EXPECT_EQ(s.Gold, 4499);
    Click(tournament, "Noanibtn");
    EXPECT_TRUE(tournament.Closed());
  };
  ASSERT_TRUE(game.ShowModal(ScreenId::Tournament));
  EXPECT_EQ(s.Gold, 4499);
  EXPECT_EQ(s.TournamentBet, 0);  // the wager goes with the tournament
  EXPECT_FALSE(s.TournamentOn);
  game.screens.SetLoop(nullptr);
}

TEST_F(County, TheWagerStopsAtTheLargestItCanHold) {
  s.Gold = 100000;
  s.TournamentBet = 0;
  ui::Form& tournament = Open("TournamentFrm");
  s.TournamentBet = kHighestWager - kWagerStep;
  Click(tournament, "UpAniBtn");
  EXPECT_EQ(s.TournamentBet, kHighestWager);
  Click(tournament, "UpAniBtn");
  EXPECT_EQ(s.TournamentBet, kHighestWager);
  EXPECT_EQ(tournament["Helper"].Utf8(), Text(2, 50));
  Click(tournament, "OkAniBtn");
  EXPECT_EQ(s.Gold, 100000 - 32700 - 3500);
}

// ---------------------------------------------------------------------------
// The weather.

TEST_F(County, TheWeatherShowsTheSeasonTheOneBeforeAndWhatItDoes) {
  struct Case {
    Byte season;
    int name, before;
    const char* figure;
    const char* sound;
    const char* art;
  };
  const Case cases[] = {
      {1, 33, 34, "- 2", "thunder02.wav", "weather.autumn"},
      {2, 35, 33, "- 4", "cave01.wav", "weather.winter"},
      {3, 36, 35, "+2", "dolmen01.wav", "weather.spring"},
      {4, 34, 36, "+4", "dolmen01.wav", "weather.summer"},
  };
  game.session.Options.AnimatedS = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.season);
    s.Season = c.season;
    t.services.played.clear();
    ui::Form& weather = Open("WeatherFrm");
    EXPECT_EQ(weather["WeatherLbl"].Utf8(), Text(4, c.name));
    EXPECT_EQ(weather["WeatherLbl2"].Utf8(), Text(4, c.before));
    EXPECT_EQ(weather["HappinessLbl"].Utf8(), c.figure);
    EXPECT_EQ(weather["WeatherAnim"].art, c.art);
    EXPECT_TRUE(Played(c.sound));
  }
  EXPECT_FALSE(Played("rain01.wav"));
  game.session.Options.AnimatedS = false;
  EXPECT_EQ(Open("WeatherFrm")["WeatherAnim"].art, "");
}

}  // namespace
}  // namespace liege
