/*
 * Tests cover the cheat phrases read from cheats.txt and the phrase box that grants them.
 * ParseCheatPhrases turns the file's bytes into exactly six phrases or into nothing.
 * MatchCheatPhrase gives the 1-based number of the phrase the whole text equals, or 0 when none
 * does, and ApplyCheat grants a phrase's gift to the game state. The Cheats fixture starts a
 * level, registers the main and county screens and shows the main screen. Every test writes or
 * removes the file before OpenBox, and the box's hint label already reflects the file once OpenBox
 * returns. TypeAndWait lets the box's CheatTimer compare the typed text once.
 */
#include "economy/cheats.hpp"

#include <gtest/gtest.h>

#include "screens/county/main_screen.hpp"
#include "screens/screen_support.hpp"
#include "screens/economy/county_screens.hpp"
#include "test_support.hpp"

namespace liege {
namespace {

// Builds an event aimed at a named control; the index defaults to 0.
ui::Event Event(ui::EventKind kind, std::string control, int index = 0) {
  ui::Event event;
  event.kind = kind;
  event.control = std::move(control);
  event.index = index;
  return event;
}

namespace fs = std::filesystem;

// Phrases of the tests' own; the game's phrases live only in its setting file.
constexpr const char* kTestPhrases =
    "Gold falls like rain\n"
    "Bread and ale for all\n"
    "Fill the armoury\n"
    "Crown me\n"
    "ab\n"
    "abcde\n";

// Copies each char into a byte, so escapes such as \xC3 keep their byte value.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

struct Cheats : testing::Test {
  test::TestGame t;
  Game& game = t.game;
  GameState& s = t.game.state;

  void SetUp() override {
    // The level must start without ending before any screen is registered.
    ASSERT_FALSE(StartLevel(game, [] {}).ended);
    RegisterMainScreens(game);
    RegisterCountyScreens(game);
    game.screens.ShowMain(*game.MainScreen());
  }
  // The test directory serves as the game directory the box reads cheats.txt from.
  void WritePhrases(const std::string& text) { test::WriteText(t.dir.Path() / "cheats.txt", text); }
  ui::Form& OpenBox() {
    ui::Form& box = *game.Screen("CheatFrm");
    // Reopened, loaded and activated in that order, as when the box is opened, so each call starts
    // with an empty text and a running timer.
    box.Reopen();
    box.Load();
    box.Activate();
    return box;
  }
  // Types the text into the box and lets the timer look at it once.
  void TypeAndWait(ui::Form& box, const std::string& text) {
    ui::Event typed = Event(ui::EventKind::Type, "Text1");
    typed.text = text;
    ASSERT_EQ(box.Dispatch(typed), ui::Refusal::None);
    // One firing is one comparison; a match closes the box during it.
    game.timers.Fire("CheatTimer");
  }
};

TEST(CheatPhrases, SixLinesOfTextAreSixPhrases) {
  const auto phrases = ParseCheatPhrases(Bytes(kTestPhrases));
  ASSERT_TRUE(phrases);
  EXPECT_EQ((*phrases)[0], u"Gold falls like rain");
  EXPECT_EQ((*phrases)[5], u"abcde");
  // Windows line ends, an editor's byte-order mark, no last line end or blank
  // lines after the last phrase change nothing.
  for (const std::string& variant :
       {std::string("\xEF\xBB\xBFGold falls like rain\r\nBread and ale for all\r\nFill the armoury\r\nCrown me\r\nab\r\nabcde"),
        std::string(kTestPhrases) + "\n\n"}) {
    // Each variant must parse to exactly the same six phrases.
    EXPECT_EQ(ParseCheatPhrases(Bytes(variant)), phrases) << variant;
  }
  // The two UTF-8 bytes C3 B6 become the single code unit for ö.
  const auto accented = ParseCheatPhrases(Bytes("K\xC3\xB6nig\n2\n3\n4\n5\n6\n"));
  ASSERT_TRUE(accented);
  EXPECT_EQ((*accented)[0], u"K\u00f6nig");
}

TEST(CheatPhrases, ADamagedFileHasNoPhrases) {
  // Every case must parse to nothing. The zero-byte case gives its length, 29, because building a
  // string from a char pointer would stop at the zero.
  const std::string cases[] = {
      "",
      "one\ntwo\nthree\nfour\nfive\n",                          // too few
      "one\ntwo\nthree\nfour\nfive\nsix\nseven\n",              // too many
      "one\n\nthree\nfour\nfive\nsix\n",                        // an empty phrase
      "one\ntwo\nth\tree\nfour\nfive\nsix\n",                   // a control character
      "one\ntwo\nthree\nfour\nfive\nsi\xFFx\n",                 // not UTF-8
      "one\ntwo\nthree\nfour\nfive\nsix\xC3",                   // cut off inside a character
      "one\ntwo\nthree\nfour\nfive\n\xC0\xAF\n",                // an overlong form
      "one\ntwo\nthree\nfour\nfive\n\xF0\x9F\x90\x89\n",        // beyond what the box holds
      std::string("one\ntwo\nthree\n\0four\nfive\nsix\n", 29),  // a zero byte
  };
  for (const std::string& text : cases) EXPECT_FALSE(ParseCheatPhrases(Bytes(text))) << text;
}

TEST(CheatPhrases, OnlyTheWholeTextWithItsCaseMatches) {
  const CheatPhrases phrases = *ParseCheatPhrases(Bytes(kTestPhrases));
  const std::pair<std::u16string, int> cases[] = {
      {u"Gold falls like rain", 1}, {u"Crown me", 4},  {u"ab", 5},  {u"abcde", 6},
      {u"gold falls like rain", 0}, {u"GOLD FALLS LIKE RAIN", 0}, {u"Gold falls like rain ", 0},
      {u" Gold falls like rain", 0}, {u"Gold  falls like rain", 0}, {u"Crown", 0},  {u"abc", 0},
      {u"", 0},
  };
  // Matching is exact and case-sensitive: extra spaces, another case or a prefix such as "Crown"
  // give 0, and "abc" matches neither "ab" nor "abcde".
  for (const auto& [text, phrase] : cases) EXPECT_EQ(MatchCheatPhrase(phrases, text), phrase);
}

TEST_F(Cheats, AMatchingPhraseGrantsItsGiftAndClosesTheBox) {
  WritePhrases(kTestPhrases);
  s.Gold = 100;
  s.Wood = 200;
  s.Stone = 300;
  s.Ore = 400;
  ui::Form& box = OpenBox();
  EXPECT_TRUE(game.timers.IsEnabled("CheatTimer"));
  EXPECT_EQ(box["Text1"].Utf8(), "");

  // Neither the wrong case nor a trailing space grants anything or closes the box.
  TypeAndWait(box, "gold falls like rain");
  EXPECT_FALSE(box.Closed());
  EXPECT_EQ(s.Gold, 100);
  TypeAndWait(box, "Gold falls like rain ");
  EXPECT_FALSE(box.Closed());
  EXPECT_EQ(s.Gold, 100);

  TypeAndWait(box, "Gold falls like rain");
  EXPECT_TRUE(box.Closed());
  // Each of the four stores gains 5000, so 100 becomes 5100.
  EXPECT_EQ(s.Gold, 5100);
  EXPECT_EQ(s.Wood, 5200);
  EXPECT_EQ(s.Stone, 5300);
  EXPECT_EQ(s.Ore, 5400);
  EXPECT_FALSE(game.timers.IsEnabled("CheatTimer"));
}

TEST_F(Cheats, TheFirstPhraseAddsToTheStoresAndTheFifthSetsThem) {
  struct Case {
    int phrase;
    Long gold, wood, crops, people;
    Integer happiness, swords;
    Byte tax;
  };
  // From gold 100, wood 200, crops 300, people 1000, happiness 20, 5 swords, taxes 40 %.
  const Case cases[] = {
      {1, 5100, 5200, 300, 1000, 20, 5, 40},
      {2, 100, 200, 5300, 4000, 90, 5, 40},
      {3, 100, 200, 300, 1000, 20, 1000, 40},
      {5, 30000, 50000, 20000, 2000, 100, 100, 0},
  };
  // The stores are reset for each case, because some gifts add to what is already there.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phrase);
    s.Gold = 100;
    s.Wood = 200;
    s.Crops = 300;
    s.People = 1000;
    s.Happiness = 20;
    s.Swords = 5;
    s.TaxRate = 40;
    ApplyCheat(game, c.phrase);
    EXPECT_EQ(s.Gold, c.gold);
    EXPECT_EQ(s.Wood, c.wood);
    EXPECT_EQ(s.Crops, c.crops);
    EXPECT_EQ(s.People, c.people);
    EXPECT_EQ(s.Happiness, c.happiness);
    EXPECT_EQ(s.Swords, c.swords);
    EXPECT_EQ(s.TaxRate, c.tax);
  }
}

TEST_F(Cheats, TheArmouryGiftsAndTheRatings) {
  ApplyCheat(game, 3);
  EXPECT_EQ(s.Shields, kShieldsOfFullArmoury);
  EXPECT_EQ(s.Plates, 1000);
  EXPECT_EQ(s.LongBows, 100);
  EXPECT_EQ(s.WarlordsAvailable, 100);
  EXPECT_EQ(s.EngineersAvailable, 100);
  // Phrase 5 sets the armoury back after phrase 3's gift, so the order of the calls matters here.
  ApplyCheat(game, 5);
  EXPECT_EQ(s.Shields, 300);
  EXPECT_EQ(s.Crosses, 100);
  EXPECT_EQ(s.WarlordsAvailable, 1);
  EXPECT_EQ(s.EngineersAvailable, 3);
  EXPECT_EQ(s.Moral, 100.0f);
  // Diplo starts at 3 so that phrase 4 is seen to raise it to 100.
  s.Diplo = 3;
  ApplyCheat(game, 4);
  EXPECT_EQ(s.Leadership, 100);
  EXPECT_EQ(s.Nobility, 100);
  EXPECT_EQ(s.Diplo, 100);
  EXPECT_EQ(s.Religion, 100);
  // Adding never runs a store past what it can hold.
  s.Gold = 2147483000;
  ApplyCheat(game, 1);
  // 2147483000 + 5000 is past 2147483647, the largest value of a signed 32-bit integer, so the
  // store stops there.
  EXPECT_EQ(s.Gold, 2147483647);
}

TEST_F(Cheats, TheDeveloperPhraseShowsTheDeveloperButtons) {
  WritePhrases(kTestPhrases);
  ui::Form& main = *game.MainScreen();
  EXPECT_FALSE(main["Command1"].visible);
  ui::Form& box = OpenBox();
  TypeAndWait(box, "abcde");
  EXPECT_TRUE(box.Closed());
  // The developer phrase turns the rules off.
  EXPECT_FALSE(game.session.RulesActive);
  // The buttons' visibility is taken up when the main screen is activated again.
  main.Activate();  // as when the box closes over it
  for (int n = 1; n <= 8; ++n) EXPECT_TRUE(main["Command" + std::to_string(n)].visible) << n;
}

TEST_F(Cheats, WithoutAReadablePhraseFileNothingMatchesAndTheBoxStillCloses) {
  for (const bool damaged : {false, true}) {
    SCOPED_TRACE(damaged ? "damaged" : "missing");
    // A single line is a damaged file; otherwise the file is removed.
    if (damaged) WritePhrases("Gold falls like rain\n");
    else fs::remove(t.dir.Path() / "cheats.txt");
    // The whole state is copied so that any change at all is caught.
    const GameState before = s;
    ui::Form& box = OpenBox();
    TypeAndWait(box, "Gold falls like rain");
    EXPECT_FALSE(box.Closed());
    EXPECT_EQ(s, before);
    // Clicking Label1 closes the box even with no phrases.
    ASSERT_EQ(box.Dispatch(Event(ui::EventKind::Click, "Label1")), ui::Refusal::None);
    EXPECT_TRUE(box.Closed());
    box.Unload();
    EXPECT_FALSE(game.timers.IsEnabled("CheatTimer"));
  }
}

// A damaged phrase file grants nothing, as a missing one, but the box says why.
TEST_F(Cheats, ADamagedPhraseFileSaysWhyOnTheBox) {
  // Over 5000 bytes; the hint must name the exact size.
  const std::string tooLong = std::string(kTestPhrases) + std::string(5000, 'x');
  struct Case {
    const char* what;
    std::optional<std::string> file;
    std::string hint;
  };
  const Case cases[] = {
      {"five phrases", "one\ntwo\nthree\nfour\nfive\n", "cheats.txt: 5 phrases instead of 6; no phrase works"},
      {"seven phrases", "1\n2\n3\n4\n5\n6\n7", "cheats.txt: 7 phrases instead of 6; no phrase works"},
      {"no phrases", "\r\n\n", "cheats.txt: 0 phrases instead of 6; no phrase works"},
      {"an empty phrase", "one\n\nthree\nfour\nfive\nsix\n", "cheats.txt: line 2 is empty; no phrase works"},
      {"not UTF-8", "one\ntwo\nthree\nfour\nfive\nsi\xFFx\n",
       "cheats.txt: line 6 is not UTF-8 text the phrase box can hold; no phrase works"},
      {"an overlong form", "\xC1\x81\n2\n3\n4\n5\n6\n",
       "cheats.txt: line 1 is not UTF-8 text the phrase box can hold; no phrase works"},
      {"a control character", "one\ntwo\nth\tree\nfour\nfive\nsix\n",
       "cheats.txt: line 3 holds a control character; no phrase works"},
      {"too long", tooLong,
       "cheats.txt: the file is " + std::to_string(tooLong.size()) +
           " bytes long, far more than it can hold; no phrase works"},
      {"missing", std::nullopt, ""},
      {"whole again", kTestPhrases, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.file) WritePhrases(*c.file);
    else fs::remove(t.dir.Path() / "cheats.txt");
    s.Gold = 100;
    ui::Form& box = OpenBox();
    EXPECT_EQ(box["HintLbl"].Utf8(), c.hint);
    // The hint is shown in the warning tone, even when it is empty.
    EXPECT_EQ(box["HintLbl"].tone, ui::Tone::Warning);
    TypeAndWait(box, "Gold falls like rain");
    // Only the whole file grants the gift, so gold reaches 5100 only when there is no hint and a
    // file exists.
    EXPECT_EQ(s.Gold, c.hint.empty() && c.file ? 5100 : 100);
    // Closed and unloaded so the next OpenBox starts afresh from the file written for the next
    // case.
    box.Close();
    box.Unload();
  }
}

TEST_F(Cheats, TheBoxOpensFromTheMainScreenAndItsTimerStopsWhenItCloses) {
  WritePhrases(kTestPhrases);
  ui::Form& main = *game.MainScreen();
  // ParseKey gives nothing for a key name it does not know, so the test stops there.
  const auto insert = ui::ParseKey("Insert");
  ASSERT_TRUE(insert);
  // With no one at the keys, the box closes as soon as it opens.
  main.DispatchKey(*insert, true);
  main.DispatchKey(*insert, false);
  EXPECT_TRUE(game.Screen("CheatFrm")->Closed());
  EXPECT_FALSE(game.timers.IsEnabled("CheatTimer"));
}

TEST(CheatPhrases, TheGameDirectoryHoldsSixPhrasesWithTheLastTwoShort) {
  // The file laid out with the game itself, not the tests' phrases.
  std::vector<std::uint8_t> bytes = test::ReadBytes(fs::path(LIEGE_TEST_GAME_DIR) / "cheats.txt");
  const auto phrases = ParseCheatPhrases(bytes);
  ASSERT_TRUE(phrases) << "the build lays out cheats.txt in the game directory";
  // Lengths are counted in UTF-16 code units.
  EXPECT_EQ((*phrases)[4].size(), 2u);
  EXPECT_EQ((*phrases)[5].size(), 5u);
  // No phrase is the start of another, so typing one never stops at an earlier gift.
  for (const auto& a : *phrases)
    for (const auto& b : *phrases)
      if (&a != &b) {
        // Pairs are told apart by address, so a phrase is never compared with itself.
        EXPECT_FALSE(b.starts_with(a));
      }
}

}  // namespace
}  // namespace liege
