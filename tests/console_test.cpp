#include "platform/console/console_driver.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "core/save_games.hpp"
#include "core/save_record.hpp"
#include "screens/game_setup.hpp"
#include "test_support.hpp"

namespace liege {
namespace {

namespace fs = std::filesystem;

// Runs the lines on a console and returns the JSON lines printed: every one,
// or with `commandsOnly` the answers to the commands, events left out. Once per
// console, as the end of the lines is the end of the input.
std::vector<Json> RunConsole(ConsoleDriver& driver, std::ostringstream& out, std::istringstream& in,
                             const std::string& lines, bool commandsOnly) {
  out.str("");
  in.clear();
  in.str(lines);
  driver.Run();
  std::vector<Json> answers;
  std::istringstream printed(out.str());
  for (std::string line; std::getline(printed, line);)
    if (Json j = Json::parse(line); !commandsOnly || j.contains("cmd")) answers.push_back(j);
  return answers;
}

// A console on a started county without the game's screens.
struct Console {
  test::TestGame t;
  std::ostringstream out;
  std::istringstream in;
  ConsoleDriver driver{t.game, out, in};

  Console() { StartLevel(t.game, [] {}); }
  std::vector<Json> Run(const std::string& lines) { return RunConsole(driver, out, in, lines, false); }
};

TEST(Console, EveryCommandGetsOneLineThatEchoesIt) {
  Console c;
  const auto answers = c.Run("\n# a comment\nstate\nsave  Early days \nload Early days\nfly away\nstate now\nquit\nstate\n");
  ASSERT_EQ(answers.size(), 6u);
  EXPECT_EQ(answers[0]["cmd"], "state");
  EXPECT_EQ(answers[1]["cmd"], "save  Early days");
  EXPECT_EQ(answers[1]["ok"], true);
  EXPECT_EQ(answers[2]["ok"], true);
  EXPECT_EQ(answers[3]["error"], "unknown command \"fly\"");
  EXPECT_TRUE(answers[4].contains("error"));
  EXPECT_EQ(answers[5]["cmd"], "quit");  // nothing is read after quit
}

TEST(Console, StateShowsEveryFieldUnderItsGameName) {
  Console c;
  const Json answer = c.Run("state\n").at(0);
  const Json& state = answer["state"];
  EXPECT_EQ(state["Gold"], c.t.game.state.Gold);
  EXPECT_EQ(state["ArmyState"], Json::array({2, 0, 0}));
  EXPECT_EQ(state["ArmyExists"], Json::array({true, false, false}));
  EXPECT_EQ(state["Rival1"]["Alive"], true);
  EXPECT_EQ(state["Rival1"]["Gold"], 5000);
  EXPECT_FALSE(state["Rival2"].contains("ArmyC"));
  EXPECT_EQ(state["OutlawArmies"]["Kind"].size(), 6u);
  EXPECT_EQ(answer["session"]["Difficulty"], 2);
  EXPECT_EQ(answer["session"]["Tables"]["WoodInfo"], Json::array({155, 260}));
  EXPECT_EQ(answer["session"]["Tables"]["BuildingInfo"].size(), 10u);
}

TEST(Console, RefusedSavesAndLoadsAnswerWithAnErrorAndChangeNothing) {
  Console c;
  const GameState before = c.t.game.state;
  const auto answers = c.Run("save ../x\nsave QuickSave\nload nothing here\nsave\nload\n");
  ASSERT_EQ(answers.size(), 5u);
  for (const auto& a : answers) EXPECT_TRUE(a.contains("error")) << a.dump();
  EXPECT_EQ(answers[1]["error"], c.t.game.session.Texts.Utf8(1, 132));
  EXPECT_EQ(c.t.game.state, before);
  EXPECT_FALSE(fs::exists(c.t.dir.Path() / "x.s7_"));
}

// A line longer than the console reads is answered with an error naming its
// start and skipped; a line of the longest length is read as any other.
TEST(Console, ALineTooLongIsAnsweredAndSkipped) {
  const std::string longest = "get " + std::string(kMaxConsoleLine - 4, 'x');
  const std::string tooLong = "get " + std::string(kMaxConsoleLine - 3, 'x');
  const std::string huge(8 * kMaxConsoleLine, 'y');
  const std::string skipped = "the line is longer than 65536 bytes and was skipped";
  Console c;
  const auto answers = c.Run(longest + "\n" + tooLong + "\r\nstate\n" + huge + "\n" + huge);
  ASSERT_EQ(answers.size(), 5u);
  EXPECT_EQ(answers[0]["cmd"], longest);
  EXPECT_EQ(answers[0]["error"], "no field " + longest.substr(4));
  EXPECT_EQ(answers[1]["cmd"], tooLong.substr(0, 40) + "...");
  EXPECT_EQ(answers[1]["error"], skipped);
  EXPECT_TRUE(answers[2].contains("state"));  // the next line is read whole
  EXPECT_EQ(answers[3]["cmd"], std::string(40, 'y') + "...");
  EXPECT_EQ(answers[3]["error"], skipped);
  EXPECT_EQ(answers[4]["error"], skipped);  // the last line, without its line end
  // A line handed over whole is held to the same length.
  c.out.str("");
  c.driver.Execute(tooLong);
  EXPECT_EQ(Json::parse(c.out.str())["error"], skipped);
}

// Every command refuses more arguments than it takes, in the same words, and
// does nothing.
TEST(Console, ExtraArgumentsAreRefusedTheSameWayByEveryCommand) {
  const std::pair<std::string, std::string> cases[] = {
      {"state now", "state takes no argument; remove \"now\""},
      {"forms all", "forms takes no argument; remove \"all\""},
      {"wait 5", "wait takes no argument; remove \"5\""},
      {"quit now please", "quit takes no argument; remove \"now please\""},
      {"form Camp1Frm extra", "form takes at most FORM or FORM.CONTROL; remove \"extra\""},
      {"get Gold Wood", "get takes only a field; remove \"Wood\""},
      {"set Gold 5 6", "set takes only a field and a number; remove \"6\""},
      {"key F4 F5", "key takes only a key; remove \"F5\""},
      {"tick CheatTimer 1 2", "tick takes only a timer and a count; remove \"2\""},
      {"click Camp1Frm.TaxBtn  1 2  twice", "click takes only FORM.CONTROL and a place X Y in it; remove \"twice\""},
      {"rclick A.B c", "rclick takes only FORM.CONTROL; remove \"c\""},
      {"hover A.B c", "hover takes only FORM.CONTROL; remove \"c\""},
      {"press A.B c", "press takes only FORM.CONTROL; remove \"c\""},
      {"release A.B c", "release takes only FORM.CONTROL; remove \"c\""},
      {"select A.B 1 2", "select takes only FORM.CONTROL and an entry number; remove \"2\""},
      {"check A.B 1 0", "check takes only FORM.CONTROL and 0 or 1; remove \"0\""},
  };
  Console c;
  const GameState before = c.t.game.state;
  std::string lines;
  for (const auto& [line, error] : cases) lines += line + "\n";
  const auto answers = c.Run(lines + "get Gold\n");
  ASSERT_EQ(answers.size(), std::size(cases) + 1);  // quit with more did not quit
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    EXPECT_EQ(answers[k]["cmd"], cases[k].first);
    EXPECT_EQ(answers[k]["error"], cases[k].second);
    EXPECT_EQ(answers[k].size(), 2u) << answers[k].dump();
  }
  EXPECT_EQ(answers.back()["Gold"], before.Gold);
  EXPECT_EQ(c.t.game.state, before);
}

// The console plays as many turns as it is fed: the sounds noted for the tests
// stay few however many are played, and are counted all the same.
TEST(NullServices, OnlyTheLatestSoundsAndProgramsAreKeptButAllAreCounted) {
  NullServices services;
  constexpr std::size_t kPlayed = 100000;
  for (std::size_t k = 0; k < kPlayed; ++k) services.PlaySound(SoundChannel::Click1, std::to_string(k));
  for (std::size_t k = 0; k < kPlayed; ++k) services.StartProgram(std::to_string(k), {});
  EXPECT_EQ(services.played.total(), kPlayed);
  EXPECT_EQ(services.started.total(), kPlayed);
  ASSERT_EQ(services.played.size(), decltype(services.played)::kKept);
  ASSERT_EQ(services.started.size(), decltype(services.started)::kKept);
  EXPECT_EQ(services.played.back().second, std::to_string(kPlayed - 1));
  EXPECT_EQ(services.played.begin()->second, std::to_string(kPlayed - decltype(services.played)::kKept));
  EXPECT_EQ(*services.started.rbegin(), std::to_string(kPlayed - 1));
  services.played.clear();
  EXPECT_TRUE(services.played.empty());
  EXPECT_EQ(services.played.total(), kPlayed);
}

// The console with the game's screens, as the program plays it; its answers
// are those to the commands.
struct PlayedConsole {
  test::TestGame t;
  std::ostringstream out;
  std::istringstream in;
  ConsoleDriver driver{t.game, out, in};

  PlayedConsole() {
    RegisterScreens(t.game);
    StartGame(t.game);
    ShowMainScreen(t.game);
  }
  std::vector<Json> Run(const std::string& lines) { return RunConsole(driver, out, in, lines, true); }
};

// A loaded game is shown as after the load screen: the main screen's
// read-outs are those of the loaded county.
TEST(Console, ALoadedGameIsShownOnTheMainScreen) {
  PlayedConsole c;
  c.t.game.state.Gold = 4242;
  ASSERT_TRUE(WriteSave(c.t.game, "Rich").ok);
  c.t.game.state.Gold = 1;
  c.t.game.CountyChanged();
  const auto answers = c.Run("load Rich\nform Camp1Frm.GoldLbl\n");
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0]["ok"], true);
  EXPECT_EQ(answers[1]["control"]["text"], "4242");
}

// Save and load are the main screen's: with another screen open over it the
// rule that opened that screen is still under way, so both are refused.
TEST(Console, SaveAndLoadAreRefusedWhileAnotherScreenIsOpen) {
  PlayedConsole c;
  ASSERT_TRUE(WriteSave(c.t.game, "Before").ok);
  c.t.game.state.Gold = 777;
  const GameState before = c.t.game.state;
  // F4 opens the messages; the commands are read while it is open, and F4 is
  // answered once it has closed.
  const auto answers = c.Run("key F4\nsave During\nload Before\nsave FirstSave\nforms\nquit\n");
  ASSERT_EQ(answers.size(), 6u);
  for (std::size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(answers[k].dump());
    ASSERT_TRUE(answers[k].contains("error"));
    EXPECT_NE(answers[k]["error"].get<std::string>().find("MessagesFrm is open"), std::string::npos);
  }
  EXPECT_EQ(answers[3]["forms"], Json::array({"Camp1Frm", "MessagesFrm"}));
  EXPECT_EQ(c.t.game.state, before);
  EXPECT_FALSE(fs::exists(c.t.dir.Path() / "Save Game" / "During.s7_"));
}

}  // namespace
}  // namespace liege
