// The tournament: the wager, the fee and declining.
#include "economy/tournament.hpp"

#include <gtest/gtest.h>

#include "screens/economy/tournament_screen.hpp"
#include "county_screens_support.hpp"

namespace liege {
namespace {

using test::County;
using test::ScriptedLoop;

// The label shows 3500, the fee that OK takes on top of the wager. From 3700 gold that leaves 200,
// so the wager rises by 100 only while it is below 200. OK then empties the treasury and adds 3 to
// Diplo.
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
  // With 5000 gold, 1500 are left after the fee, so ten steps reach 1000. At 4499 gold the fee
  // plus the wager need one more than the treasury holds, so OK is refused.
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
  // The loop is a local, so it is unset before it goes out of scope.
  game.screens.SetLoop(nullptr);
}

TEST_F(County, TheWagerStopsAtTheLargestItCanHold) {
  s.Gold = 100000;
  s.TournamentBet = 0;
  ui::Form& tournament = Open("TournamentFrm");
  // Set after opening to one step below the cap, so one click reaches the cap and the next must
  // not pass it.
  s.TournamentBet = kHighestWager - kWagerStep;
  Click(tournament, "UpAniBtn");
  EXPECT_EQ(s.TournamentBet, kHighestWager);
  Click(tournament, "UpAniBtn");
  EXPECT_EQ(s.TournamentBet, kHighestWager);
  EXPECT_EQ(tournament["Helper"].Utf8(), Text(2, 50));
  Click(tournament, "OkAniBtn");
  // The wager at its cap, taken together with the fee, comes to 32700.
  EXPECT_EQ(s.Gold, 100000 - 32700 - 3500);
}

}  // namespace
}  // namespace liege
