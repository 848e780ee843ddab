// The lord's agents: their prices, sending them off, the refusals, calling a
// mission off, and the screen that does it.
#include "war/agents.hpp"

#include <gtest/gtest.h>

#include "county_screens_support.hpp"
#include "screens/war/guard_screen.hpp"

namespace liege {
namespace {

using test::County;

// A county with a spy at the first rival's court and none at the second's.
struct Agents : County {
  // Every test starts from this county: the guard screen is registered so that Open("GuardFrm")
  // can show it, and both rivals live so that only the spy counts below decide which lord an
  // assassin may reach.
  void SetUp() override {
    County::SetUp();
    RegisterGuardScreen(game);
    s.Rival1.Alive = s.Rival2.Alive = true;
    // A known value of 100 lets the assassin choose this lord; the cases below show a value of 1
    // refused ("an ambassador only"), and the second rival is never listed.
    s.Rival1Known = 100;
    s.Rival2Known = 1;  // an ambassador is no informant
  }
  // The session's balance tables, which MissionPrice, StartMission and CallOffMission read their
  // prices from.
  const BalanceTables& tables() const { return game.session.Tables; }
};

// The guard's price grows by 700 for each guard already held (1 gives 700, 5 give 3500, 60 give
// 42000), and none held costs nothing. The assassin costs 4150 whether or not the lord holds the
// tavern.
TEST_F(Agents, EachUnitHasItsPriceAndTheTavernDoesNotChangeIt) {
  struct Case {
    Agent unit;
    Byte guards;
    bool tavern;
    Long price;
  };
  const Case cases[] = {
      {Agent::Scout, 1, false, 2600},   {Agent::Assassin, 1, false, 4150},
      {Agent::Assassin, 1, true, 4150}, {Agent::Guard, 0, false, 0},
      {Agent::Guard, 1, false, 700},    {Agent::Guard, 5, true, 3500},
      {Agent::Guard, 60, false, 42000},  // past the 16-bit range: the lord pays for every guard
  };
  // Each case is checked twice: against MissionPrice directly, and on the screen opened on that
  // unit's page, whose PriceLbl must show the same figure.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "unit " << int(c.unit) << ", guards " << int(c.guards));
    s.Guards = c.guards;
    s.SiteOwner[kTavern] = c.tavern ? kOwnerPlayer : kOwnerNobody;
    EXPECT_EQ(MissionPrice(s, tables(), c.unit), c.price);
    // OpenedFor takes the Agent's integer value to choose the page the screen opens on.
    game.Screen(ScreenId::Guard)->OpenedFor(static_cast<int>(c.unit));
    EXPECT_EQ(Open("GuardFrm")["PriceLbl"].Utf8(), std::to_string(c.price));
  }
}

// A started mission sets its turn counter and takes the price. The scout's turns depend on the
// site: 1 for the battlefield, 2 for the great chapel, 4 for the cross, and 3000 gold less his
// 2600 leaves 400. A fourth guard costs 3 × 700 = 2100. Every refusal leaves both the counter and
// the gold unchanged.
TEST_F(Agents, AMissionStartsOnlyWhenTheUnitIsHomeChosenAndPaidFor) {
  struct Case {
    const char* what;
    Agent unit;
    Byte guards, scoutTarget, rival, mission, turnsLeft;
    Long gold;
    MissionRefusal refusal;
    Byte turnsAfter;
    Long goldAfter;
  };
  const Case cases[] = {
      {"scout to the battlefield", Agent::Scout, 1, 1, 0, 0, kNone, 2600, MissionRefusal::None, 1, 0},
      {"scout to the great chapel", Agent::Scout, 1, 2, 0, 0, kNone, 3000, MissionRefusal::None, 2, 400},
      {"scout to the cross", Agent::Scout, 1, 3, 0, 0, kNone, 3000, MissionRefusal::None, 4, 400},
      {"scout with no site", Agent::Scout, 1, 0, 0, 0, kNone, 9000, MissionRefusal::NothingChosen, kNone, 9000},
      {"scout short of gold", Agent::Scout, 1, 1, 0, 0, kNone, 2599, MissionRefusal::ShortOfGold, kNone, 2599},
      {"scout already out", Agent::Scout, 1, 1, 0, 0, 2, 9000, MissionRefusal::Busy, 2, 9000},
      {"the first guard is free", Agent::Guard, 0, 0, 0, 0, kNone, 0, MissionRefusal::None, 0, 0},
      {"the fourth guard", Agent::Guard, 3, 0, 0, 0, kNone, 2100, MissionRefusal::None, 1, 0},
      {"guard short of gold", Agent::Guard, 7, 0, 0, 0, kNone, 4899, MissionRefusal::ShortOfGold, kNone, 4899},
      {"guard in training", Agent::Guard, 7, 0, 0, 0, 0, 9000, MissionRefusal::Busy, 0, 9000},
      {"assassin to kill", Agent::Assassin, 1, 0, 1, 1, kNone, 4150, MissionRefusal::None, 4, 0},
      {"assassin to discredit", Agent::Assassin, 1, 0, 1, 2, kNone, 5000, MissionRefusal::None, 2, 850},
      {"assassin with no mission", Agent::Assassin, 1, 0, 1, 0, kNone, 9000, MissionRefusal::NothingChosen,
       kNone, 9000},
      {"assassin against a lord without a spy", Agent::Assassin, 1, 0, 2, 1, kNone, 9000,
       MissionRefusal::NothingChosen, kNone, 9000},
      {"assassin short of gold", Agent::Assassin, 1, 0, 1, 1, kNone, 4149, MissionRefusal::ShortOfGold, kNone,
       4149},
      {"assassin away", Agent::Assassin, 1, 0, 1, 1, 3, 9000, MissionRefusal::Busy, 3, 9000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s.Guards = c.guards;
    s.ScoutTarget = c.scoutTarget;
    s.AssassinTarget = c.rival;
    s.AssassinMission = c.mission;
    // All three counters are reset to kNone first, so a case is busy only when its own turnsLeft
    // says so. A counter of 0 still counts as busy ("guard in training").
    s.GuardTurnsLeft = s.ScoutTurnsLeft = s.AssassinTurnsLeft = kNone;
    // Binds to the counter of the unit under test, so that the value set just below and the value
    // checked after StartMission are the same field.
    Byte& turnsLeft = c.unit == Agent::Scout  ? s.ScoutTurnsLeft
                      : c.unit == Agent::Guard ? s.GuardTurnsLeft
                                                     : s.AssassinTurnsLeft;
    turnsLeft = c.turnsLeft;
    s.Gold = c.gold;
    EXPECT_EQ(StartMission(s, tables(), c.unit), c.refusal);
    EXPECT_EQ(turnsLeft, c.turnsAfter);
    EXPECT_EQ(s.Gold, c.goldAfter);
  }
}

// An assassin's target takes a rival 1..2 and a mission 1..2, and only a living lord with a spy at
// his court while the assassin is home. Each refusal leaves the mission at the 0 set before the
// call.
TEST_F(Agents, TargetsAreChosenOnlyWhileTheUnitIsHomeAndTheLordCanBeReached) {
  struct Case {
    const char* what;
    Byte rival, mission;
    bool alive;
    Byte known, turnsLeft;
    bool chosen;
  };
  const Case cases[] = {
      {"a spy's lord, to kill", 1, 1, true, 100, kNone, true},
      {"a spy's lord, to discredit", 1, 2, true, 100, kNone, true},
      {"no such mission", 1, 3, true, 100, kNone, false},
      {"no such lord", 3, 1, true, 100, kNone, false},
      {"a dead lord", 1, 1, false, 100, kNone, false},
      {"an ambassador only", 1, 1, true, 1, kNone, false},
      {"the assassin is away", 1, 1, true, 100, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s.Rival1.Alive = c.alive;
    s.Rival1Known = c.known;
    s.AssassinTurnsLeft = c.turnsLeft;
    // Cleared in every case so that a refusal shows as an unchanged 0 rather than the previous
    // case's mission.
    s.AssassinTarget = s.AssassinMission = 0;
    EXPECT_EQ(ChooseAssassinTarget(s, c.rival, c.mission), c.chosen);
    EXPECT_EQ(s.AssassinMission, c.chosen ? c.mission : 0);
  }
  // The scout's road is set once he is out.
  s.ScoutTurnsLeft = kNone;
  // Only sites 1..3 exist, so 4 is refused. Once he is out (turns 2) a new choice is refused and
  // his target stays 3.
  EXPECT_FALSE(ChooseScoutTarget(s, 4));
  EXPECT_TRUE(ChooseScoutTarget(s, 3));
  s.ScoutTurnsLeft = 2;
  EXPECT_FALSE(ChooseScoutTarget(s, 1));
  EXPECT_EQ(s.ScoutTarget, 3);
}

// Calling a mission off gives back exactly what starting it took: four guards held make the guard
// cost 4 × 700 = 2800. Only the called-off unit's choice is cleared; the other unit keeps its
// target or mission.
TEST_F(Agents, CallingAMissionOffRefundsItsFullPrice) {
  struct Case {
    Agent unit;
    Byte guards;
    bool tavern;
    Long refund;
  };
  const Case cases[] = {
      {Agent::Scout, 1, false, 2600}, {Agent::Guard, 4, false, 2800},
      {Agent::Assassin, 1, false, 4150}, {Agent::Assassin, 1, true, 4150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "unit " << int(c.unit) << (c.tavern ? " with the tavern" : ""));
    s.Guards = c.guards;
    s.SiteOwner[kTavern] = c.tavern ? kOwnerPlayer : kOwnerNobody;
    s.GuardTurnsLeft = s.ScoutTurnsLeft = s.AssassinTurnsLeft = kNone;
    // Both targets are chosen first, so StartMission succeeds whichever unit the case sends.
    ASSERT_TRUE(ChooseScoutTarget(s, 3));
    ASSERT_TRUE(ChooseAssassinTarget(s, 1, 1));
    s.Gold = 10000;
    ASSERT_EQ(StartMission(s, tables(), c.unit), MissionRefusal::None);
    EXPECT_EQ(s.Gold, 10000 - c.refund);
    ASSERT_TRUE(MissionRunning(s, c.unit));
    EXPECT_TRUE(CallOffMission(s, tables(), c.unit));
    EXPECT_EQ(s.Gold, 10000);
    EXPECT_FALSE(MissionRunning(s, c.unit));
    EXPECT_EQ(s.ScoutTarget, c.unit == Agent::Scout ? 0 : 3);
    EXPECT_EQ(s.AssassinMission, c.unit == Agent::Assassin ? 0 : 1);
    // Nothing runs any more: nothing is returned twice.
    EXPECT_FALSE(CallOffMission(s, tables(), c.unit));
    EXPECT_EQ(s.Gold, 10000);
  }
}

// A claim of another site leaves the scout riding, with 4 turns still left. A claim of his own
// site ends the mission and clears his target. The 2600 paid from 5000 is not returned, so 2400
// remains.
TEST_F(Agents, AnArmyThatClaimsTheScoutsSiteFirstEndsHisMission) {
  s.ScoutTurnsLeft = kNone;
  ASSERT_TRUE(ChooseScoutTarget(s, kScoutToCross));
  s.Gold = 5000;
  ASSERT_EQ(StartMission(s, tables(), Agent::Scout), MissionRefusal::None);
  SiteClaimedByArmy(s, kGChapel);  // another site: he rides on
  EXPECT_EQ(s.ScoutTurnsLeft, 4);
  SiteClaimedByArmy(s, kCross);
  EXPECT_EQ(s.ScoutTurnsLeft, kNone);
  EXPECT_EQ(s.ScoutTarget, 0);
  EXPECT_EQ(s.Gold, 2400);  // the army was there first: no refund
}

// Each unit's page shows its portrait, name and description whether or not it is out. While it is
// out, price and OK give way to Cancel and a status text: 4:29 for the guard, 4:31 for the scout
// and the assassin.
TEST_F(Agents, ThePagesShowEachUnitAndHideWhatABusyUnitCannotDo) {
  struct Case {
    const char* button;
    const char* portrait;
    int name, description;
    bool busy;
    int status;  // text 4:status while the unit is out
  };
  const Case cases[] = {
      {"ScoutBtn", "sold15res", 116, 54, false, 0},   {"ScoutBtn", "sold15res", 116, 54, true, 31},
      {"GuardBtn", "sold16res", 118, 55, false, 0},   {"GuardBtn", "sold16res", 118, 55, true, 29},
      {"AssassinBtn", "sold17res", 117, 53, false, 0}, {"AssassinBtn", "sold17res", 117, 53, true, 31},
  };
  // Any value works here; the assassin's SkillLbl must echo it as "6".
  s.AssassinSkill = 6;
  ui::Form& units = Open("GuardFrm");
  EXPECT_EQ(units["TitleLbl"].Utf8(), Text(3, 36));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.button << (c.busy ? " busy" : ""));
    // All three counters are set together, so each page is checked both at home and out.
    s.ScoutTurnsLeft = s.GuardTurnsLeft = s.AssassinTurnsLeft = c.busy ? 1 : kNone;
    Click(units, c.button);
    EXPECT_EQ(units["PortraitImg"].art, c.portrait);
    EXPECT_EQ(units["NameLbl"].Utf8(), Text(4, c.name));
    EXPECT_EQ(units["DescriptionLbl"].Utf8(), Text(1, c.description));
    EXPECT_EQ(units["PriceLbl"].visible, !c.busy);
    EXPECT_EQ(units["OkAniBtn"].visible, !c.busy);
    EXPECT_EQ(units["CancelAniBtn"].visible, c.busy);
    EXPECT_EQ(units["StatusLbl"].Utf8(), c.busy ? Text(4, c.status) : "");
    const bool scout = std::string(c.button) == "ScoutBtn", assassin = std::string(c.button) == "AssassinBtn";
    EXPECT_EQ(units["Image4"].visible, scout && !c.busy);
    EXPECT_EQ(units["SkillLbl"].visible, assassin);
    if (assassin) {
      EXPECT_EQ(units["SkillLbl"].Utf8(), "6");
    }
    // Only the lord with a spy at his court is listed.
    EXPECT_EQ(units["AssassinLst"].visible, assassin && !c.busy);
    // The second rival's list never shows, because SetUp gives him a known value of only 1.
    EXPECT_FALSE(units["AssassinLst2"].visible);
  }
}

// This walks one screen session through the refusals and a successful send. With no site chosen,
// OK shows 3:38. Once Image4 is chosen, 2000 gold shows 4:17. With exactly 2600 the screen closes,
// the gold is spent to 0 and the scout is out for 4 turns.
TEST_F(Agents, TheScreenSendsTheUnitsAndCallsThemOff) {
  s.ScoutTurnsLeft = s.AssassinTurnsLeft = kNone;
  s.ScoutTarget = s.AssassinMission = 0;
  s.Gold = 2000;
  ui::Form& units = Open("GuardFrm");
  ASSERT_TRUE(units["Image2"].visible);
  // Each refusal is told on the hint line, and nothing is paid.
  Click(units, "OkAniBtn");
  EXPECT_EQ(units["Helper"].Utf8(), Text(3, 38));
  Click(units, "Image4");
  EXPECT_EQ(units["Image4"].value, 1);
  Click(units, "OkAniBtn");
  EXPECT_EQ(units["Helper"].Utf8(), Text(4, 17));
  EXPECT_EQ(s.Gold, 2000);
  s.Gold = 2600;
  Click(units, "OkAniBtn");
  EXPECT_TRUE(units.Closed());
  EXPECT_EQ(s.ScoutTurnsLeft, 4);
  EXPECT_EQ(s.Gold, 0);

  // The assassin's list chooses the lord and the mission.
  units.Unload();
  units.OpenedFor(static_cast<int>(Agent::Assassin));
  Open("GuardFrm");
  ASSERT_EQ(units["AssassinLst"].items.size(), 2u);
  ASSERT_EQ(units.Dispatch(test::Ev(ui::EventKind::Select, "AssassinLst", kKillLine)), ui::Refusal::None);
  EXPECT_EQ(s.AssassinTarget, 1);
  EXPECT_EQ(s.AssassinMission, kAssassinKill);
  EXPECT_EQ(units["AssassinLst"].value, kKillLine);

  // The scout's page, opened again, offers to call him home for his price.
  units.Unload();
  units.OpenedFor(static_cast<int>(Agent::Scout));
  Open("GuardFrm");
  EXPECT_EQ(units["StatusLbl"].Utf8(), Text(4, 31));
  Click(units, "CancelAniBtn");
  EXPECT_EQ(s.Gold, 2600);
  EXPECT_EQ(s.ScoutTurnsLeft, kNone);
  EXPECT_TRUE(units["OkAniBtn"].visible);
}

// The scripted loop stands in for the modal loop and records which page the guard screen showed.
// An assassin out for 2 turns makes his status image visible once the main screen is activated.
TEST_F(Agents, TheMainScreensStatusImageOpensItsMissionsPage) {
  test::ScriptedLoop loop;
  game.screens.SetLoop(&loop);
  Agent shown = Agent::Scout;
  loop.reply = [&shown](ui::Form& form) {
    if (auto* units = dynamic_cast<GuardFrm*>(&form)) shown = units->Page();
  };
  s.AssassinTurnsLeft = 2;
  game.MainScreen()->Activate();
  ui::Form& main = *game.MainScreen();
  ASSERT_TRUE(main["AssassinStatusImg"].visible);
  Click(main, "AssassinStatusImg");
  EXPECT_EQ(shown, Agent::Assassin);
  // Closed, the screen opens on the scout's page again.
  EXPECT_EQ(dynamic_cast<GuardFrm*>(game.Screen(ScreenId::Guard))->Page(), Agent::Scout);
}

}  // namespace
}  // namespace liege
