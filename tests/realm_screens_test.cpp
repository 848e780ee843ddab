#include "screens/rivals/realm_screens.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "county_screens_support.hpp"
#include "rivals/realm.hpp"
#include "screens/economy/works_screens.hpp"
#include "screens/war/guard_screen.hpp"

namespace liege {
namespace {

// A county with the main screen, the realm and leader screens and the screens
// they open. Every screen shown modally is answered by `reply`.
struct RealmScreens : test::County {
  test::ScriptedLoop loop;
  std::vector<std::string> opened;
  std::function<void(ui::Form&)> reply;

  void SetUp() override {
    County::SetUp();
    RegisterCountyWorksScreens(game);
    RegisterGuardScreen(game);
    RegisterRealmScreens(game);
    loop.reply = [this](ui::Form& form) {
      opened.push_back(form.Name());
      // A reply may hand the next screen a reply of its own.
      if (auto answer = reply) answer(form);
    };
    game.screens.SetLoop(&loop);
  }
  // Opens the realm screen from the main screen and runs `inside` on it.
  void InRealm(const std::function<void(ui::Form&)>& inside) {
    reply = [this, inside](ui::Form& form) {
      reply = nullptr;
      inside(form);
    };
    Click(*game.MainScreen(), "RealmBtn");
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.front(), "RealmFrm");
  }
  std::map<std::string, std::pair<std::string, bool>> Shown(const ui::Form& form) {
    std::map<std::string, std::pair<std::string, bool>> shown;  // text, visible
    for (const auto& control : form.Controls()) shown[control->Name()] = {control->Utf8(), control->visible};
    return shown;
  }
};

TEST_F(RealmScreens, TheRealmShowsWhatTheCountyHolds) {
  s.WoodWorkers = 12;
  s.StoneWorkers = 0;
  s.OreWorkers = 4;
  s.SiteOwner = {kOwnerPlayer, kOwnerRival1, kOwnerNobody, 0, 0, 0, 0, 0, 0, kOwnerPlayer};
  s.ScoutTurnsLeft = 2;
  s.AssassinTurnsLeft = kNone;
  s.Guards = 4;
  s.CropWorkers = 500;
  s.CattleWorkers = 100;
  s.ArmyExists = {true, false, true};
  s.ArmySize = {120, 0, 340};
  s.Level = 7;
  s.Rival1.Alive = true;
  s.Rival2.Alive = false;
  s.Rival2.Seat = {true, false, false, false, false};  // fallen: he held a seat
  game.MainScreen()->Activate();
  ui::Form& main = *game.MainScreen();

  std::map<std::string, std::pair<std::string, bool>> shown;
  InRealm([&](ui::Form& realm) { shown = Shown(realm); });

  const struct {
    const char* label;
    std::string text;
    bool visible;
  } cases[] = {
      {"WoodCutterLbl", "1", true},
      {"StoneCutterLbl", "0", true},
      {"OreCutterLbl", "1", true},
      {"DolmenLbl", "1", true},
      {"ADolmenLbl", "0", true},  // held by a rival
      {"CrossLbl", "0", true},
      {"HBattlefieldLbl", "1", true},
      {"ScoutLbl", "1", true},
      {"AssassinLbl", "0", true},
      {"GuardLbl", "4", true},
      // The fields as the main screen's county panel counts them.
      {"PlainFieldLbl", main["CEmptyLbl"].Utf8(), true},
      {"CattleFieldLbl", main["CCattleLbl"].Utf8(), true},
      {"CropsFieldLbl", main["CCropsLbl"].Utf8(), true},
      {"ArmyLbl1", "120", true},
      {"ArmyNameLbl1", Text(4, 112), true},
      {"ArmyLbl2", "", false},
      {"ArmyNameLbl2", "", false},
      {"ArmyNameLbl3", Text(4, 114), true},
      {"Label2", Text(3, 120), true},
      {"Label3", Text(5, 19), true},
      {"Label4", Text(5, 20) + " " + Text(3, 121), true},
      {"TitleLbl", Text(3, 68), true},
      {"HoldingsFrm", Text(3, 69), true},
      {"ChartFrm", Text(3, 70), true},
      {"LordsFrm", Text(5, 9), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ASSERT_TRUE(shown.contains(c.label));
    EXPECT_EQ(shown[c.label].second, c.visible);
    if (c.visible) {
      EXPECT_EQ(shown[c.label].first, c.text);
    }
  }
  EXPECT_NE(shown["CropsFieldLbl"].first, "0");

  // A lord who never held a seat here keeps out of the war rather than falling.
  s.Rival2.Seat = {};
  InRealm([&](ui::Form& realm) { shown = Shown(realm); });
  EXPECT_EQ(shown["Label4"].first, Text(5, 20) + " " + Text(3, 170));
}

TEST_F(RealmScreens, WithNoArmyInTheFieldNoArmyIsListed) {
  s.ArmyExists = {false, false, false};
  std::map<std::string, std::pair<std::string, bool>> shown;
  InRealm([&](ui::Form& realm) { shown = Shown(realm); });
  for (int army = 1; army <= kArmies; ++army) {
    EXPECT_FALSE(shown["ArmyLbl" + std::to_string(army)].second) << army;
    EXPECT_FALSE(shown["ArmyNameLbl" + std::to_string(army)].second) << army;
  }
}

// The leader screen, opened by the lords' labels: the player's own figures
// always, a rival's only through a spy at his court.
TEST_F(RealmScreens, TheLeaderScreenShowsARivalsFiguresOnlyThroughASpy) {
  s.Level = 7;
  s.Moral = 42.7f;
  s.Leadership = 30, s.Nobility = 41, s.Diplo = 12, s.Religion = -5;
  s.Rival1.Moral = -8.9f;
  s.Rival1.Leadership = 60, s.Rival1.Nobility = 70, s.Rival1.Diplo = 80, s.Rival1.Religion = 91;
  s.Rival2.Leadership = 55;
  const struct {
    const char* what;
    const char* label;
    Byte rival1Known, rival2Known;
    Byte shownLord;
    std::string name;
    std::vector<std::string> figures;  // morale, the four ratings, the standing
  } cases[] = {
      {"the player", "Label2", 0, 0, 1, Text(3, 120), {"42", "30", "41", "12", "-5", "19%"}},
      {"rival 1 with a spy", "Label3", 100, 0, 2, Text(5, 19), {"-8", "60", "70", "80", "91", "75%"}},
      {"rival 1 with an ambassador only", "Label3", 1, 100, 2, Text(5, 19), {"?", "?", "?", "?", "?", "?"}},
      {"rival 2 without anyone at his court", "Label4", 100, 0, 3, Text(5, 20), {"?", "?", "?", "?", "?", "?"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    opened.clear();
    s.Rival1Known = c.rival1Known;
    s.Rival2Known = c.rival2Known;
    std::string name;
    std::vector<std::string> figures;
    bool spyWanted = false;  // the note that only a spy would tell
    InRealm([&](ui::Form& realm) {
      reply = [&](ui::Form& leader) {
        name = leader["NameLbl"].Utf8();
        spyWanted = leader["SecretLbl"].visible && leader["SecretLbl"].Utf8() == Text(3, 154);
        for (const char* label : {"MoralLbl", "LeadershipLbl", "NobilityLbl", "DiploLbl", "ReligionLbl", "StatusLbl"})
          figures.push_back(leader[label].Utf8());
      };
      Click(realm, c.label);
    });
    EXPECT_EQ(opened, (std::vector<std::string>{"RealmFrm", "LeaderFrm"}));
    EXPECT_EQ(game.session.LeaderShown, c.shownLord);
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(figures, c.figures);
    EXPECT_EQ(spyWanted, c.figures.front() == "?");
  }
}

TEST_F(RealmScreens, ThePicturesOpenTheirScreens) {
  // The ore mine opens only once the second rival has fallen.
  s.Rival2.Alive = false;
  const struct {
    const char* picture;
    const char* screen;
    const char* sound;
    Agent page;  // of the agents' screen
  } cases[] = {
      {"Image1", "GuardFrm", "specialunits01.wav", Agent::Assassin},
      {"Image6", "GuardFrm", "specialunits01.wav", Agent::Scout},
      {"Image9", "GuardFrm", "specialunits01.wav", Agent::Guard},
      {"Image2", "WoodFrm", "woodcutter01.wav", {}},
      {"Image4", "Stonefrm", "stonecutter01.wav", {}},
      {"Image7", "OreFrm", "orecutter01.wav", {}},
      {"Image5", "CattleFrm", "cattle01.wav", {}},
      {"Image8", "CropsFrm", "crops01.wav", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    opened.clear();
    t.services.played.clear();
    Agent page{};
    InRealm([&](ui::Form& realm) {
      reply = [&](ui::Form& form) {
        if (const auto* guard = dynamic_cast<const GuardFrm*>(&form)) page = guard->Page();
      };
      Click(realm, c.picture);
    });
    EXPECT_EQ(opened, (std::vector<std::string>{"RealmFrm", c.screen}));
    EXPECT_TRUE(Played(c.sound));
    EXPECT_EQ(page, c.page);
  }
}

TEST_F(RealmScreens, AnArmysBannerChoosesItAndCloseLeaves) {
  s.ArmyExists = {true, true, false};
  s.SelectedArmy = 1;
  bool closed = false;
  InRealm([&](ui::Form& realm) {
    Click(realm, "ArmyLbl2");
    EXPECT_EQ(realm["ArmyNameLbl2"].tone, ui::Tone::Done);
    EXPECT_EQ(realm["ArmyNameLbl1"].tone, ui::Tone::Normal);
    Click(realm, "OkAniBtn");
    closed = realm.Closed();
  });
  EXPECT_EQ(s.SelectedArmy, 2);
  EXPECT_EQ(opened, std::vector<std::string>{"RealmFrm"});
  EXPECT_TRUE(closed);
}

// The chart draws this season's figure beside the last season's, a store at
// one dot per 120 and happiness and health at three dots a point, never below
// the base line.
TEST(RealmChart, BarsAndLamps) {
  GameState s;
  s.Gold = -50, s.PrevGold = 2400;
  s.Wood = 1199, s.PrevWood = 120;
  s.People = 600, s.PrevPeople = 600;
  s.Happiness = 50, s.PrevHappiness = 51;
  s.Health = 0, s.PrevHealth = -3;
  s.TaxRate = 0;
  s.WoodWorkers = 1, s.StoneWorkers = 0;
  const auto bars = RealmBars(s);
  const struct {
    const char* what;
    std::size_t bar;
    int now, before;
  } cases[] = {
      {"a debt draws no gold bar", 0, 0, 20},
      {"wood by whole 120s", 1, 9, 1},
      {"people", 6, 5, 5},
      {"happiness three dots a point", 7, 150, 153},
      {"health never below the base line", 8, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(bars[c.bar].now, c.now);
    EXPECT_EQ(bars[c.bar].before, c.before);
  }
  // Tax, wood, stone, ore, crops, cattle; people, happiness, health held or not.
  const std::array<bool, kRealmLamps> lamps{false, true, false, false, false, false, true, false, true};
  EXPECT_EQ(RealmLamps(s), lamps);
}

TEST_F(RealmScreens, NegativeGoldDrawsNoGoldBarAndTallBarsStopAtTheTop) {
  s.Gold = -300, s.PrevGold = 1200;
  s.Wood = 10'000'000, s.PrevWood = 0;
  std::map<std::string, ui::Rect> bars;
  std::map<std::string, bool> visible;
  InRealm([&](ui::Form& realm) {
    for (const char* bar : {"BarNowImg1", "BarBeforeImg1", "BarNowImg2", "BarBeforeImg2", "ChartFrm"}) {
      bars[bar] = realm[bar].rect;
      visible[bar] = realm[bar].visible;
    }
  });
  EXPECT_FALSE(visible["BarNowImg1"]);
  EXPECT_TRUE(visible["BarBeforeImg1"]);
  EXPECT_EQ(bars["BarBeforeImg1"].h, 10);
  EXPECT_FALSE(visible["BarBeforeImg2"]);
  // The bars stand on one base line, and the tallest stays inside the chart.
  EXPECT_EQ(bars["BarBeforeImg1"].y + bars["BarBeforeImg1"].h, bars["BarNowImg2"].y + bars["BarNowImg2"].h);
  EXPECT_GT(bars["BarNowImg2"].y, bars["ChartFrm"].y);
}

TEST(RealmNames, EachLevelNamesTwoDifferentRivalsOfTheFive) {
  EXPECT_EQ(RivalNameEntry(7, 1), 19);
  EXPECT_EQ(RivalNameEntry(7, 2), 20);
  for (Byte level = 1; level <= 18; ++level) {
    SCOPED_TRACE(level);
    const int first = RivalNameEntry(level, 1), second = RivalNameEntry(level, 2);
    EXPECT_NE(first, second);
    for (const int entry : {first, second}) {
      EXPECT_GE(entry, 19);
      EXPECT_LE(entry, 23);
    }
  }
}

}  // namespace
}  // namespace liege
