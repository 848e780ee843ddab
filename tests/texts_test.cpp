/*
 * Checks how texts are loaded into numbered tables from a count-prefixed file of integer codes and
 * then shown on a caption. LocFile builds such files and Caption records what ShowText and
 * ShowListText put on it. The cases cover the tables each show routine accepts and the longest
 * text. They also cover damaged files, which must be refused without touching what was already
 * loaded, and trailing bytes, which only raise a warning.
 */
#include "core/texts.hpp"

#include <gtest/gtest.h>

#include "core/binary_io.hpp"

namespace liege {
namespace {

// A caption that keeps the codes it is given.
struct Caption : TextSink {
  // Starts non-empty so each test can tell that showing a text cleared the caption first, even
  // when nothing is added afterwards.
  std::u16string codes = u"old caption";
  void ClearText() override { codes.clear(); }
  void AddCode(char16_t code) override { codes.push_back(code); }
};

// Lays out a file the way Load reads it: the text count, then each text's length followed by its
// codes, all written by PutInteger. The offsets expected below show that each integer takes two
// bytes.
std::vector<std::uint8_t> LocFile(const std::vector<std::u16string>& entries) {
  ByteWriter w;
  w.PutInteger(static_cast<Integer>(entries.size()));
  for (const auto& text : entries) {
    w.PutInteger(static_cast<Integer>(text.size()));
    for (char16_t code : text) w.PutInteger(static_cast<Integer>(code));
  }
  return w.Take();
}

TEST(Texts, ALoadedEntryIsShownCodeByCode) {
  TextTables texts;
  ASSERT_EQ(texts.Load(4, LocFile({u"", u"Build", u"Gr\u00fcn"}), "campaign1.loc"), "");
  Caption caption;
  ShowText(caption, 1, 4, texts);
  EXPECT_EQ(caption.codes, u"Build");
  EXPECT_EQ(texts.Utf8(4, 2), "Gr\xc3\xbcn");
  ShowText(caption, 0, 4, texts);  // an empty entry leaves an empty caption
  EXPECT_EQ(caption.codes, u"");
}

TEST(Texts, TableRulesOfTheTwoShowRoutines) {
  TextTables texts;
  for (int table = 1; table <= 5; ++table)
    ASSERT_EQ(texts.Load(table, LocFile({u"zero", u"one"}), "t.loc"), "");
  struct Case {
    bool list;
    int table, entry;
    std::u16string shown;
  };
  // Labels show tables 1 and 4 but nothing for table 0, 6 or 7, or for an entry outside the two
  // loaded. Lists show only tables 3 to 5, and nothing for 1, 2 or 6.
  const Case cases[] = {
      {false, 1, 1, u"one"},  {false, 6, 1, u""},    {false, 0, 1, u""},   {false, 7, 1, u""},
      {false, 4, 500, u""},   {false, 4, -1, u""},   {true, 1, 1, u""},    {true, 2, 1, u""},
      {true, 3, 1, u"one"},   {true, 4, 1, u"one"},  {true, 5, 0, u"zero"}, {true, 6, 0, u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.list ? "list " : "label ") << c.table << ":" << c.entry);
    Caption caption;
    if (c.list) ShowListText(caption, c.entry, c.table, texts);
    else ShowText(caption, c.entry, c.table, texts);
    EXPECT_EQ(caption.codes, c.shown);
  }
}

TEST(Texts, TheLongestTextIsShownWhole) {
  TextTables texts;
  // The test expects kMaxTextCodes to be 2049, the longest text Load accepts; one code more is
  // refused in the damaged-file cases.
  const std::u16string longest(kMaxTextCodes, u'x');
  ASSERT_EQ(texts.Load(1, LocFile({longest}), "campaign.loc"), "");
  Caption caption;
  ShowText(caption, 0, 1, texts);
  EXPECT_EQ(caption.codes.size(), 2049u);
}

TEST(Texts, DamagedFilesAreRefusedWithFileAndOffsetAndChangeNothing) {
  auto truncated = LocFile({u"abc", u"defgh"});
  truncated.resize(truncated.size() - 3);
  auto negativeLength = LocFile({u"abc"});
  // Overwrites both bytes of text 0's length with 0xFF, so the length reads as negative.
  negativeLength[2] = 0xFF;
  negativeLength[3] = 0xFF;
  struct Case {
    std::vector<std::uint8_t> bytes;
    std::string where;
  };
  // In the truncated file, text 0 fills offsets 2 to 9 and text 1's length sits at 10, so its
  // codes would begin at 12; the three removed bytes fall inside them.
  const Case cases[] = {
      {{}, "byte offset 0"},
      {{0x05}, "byte offset 0"},
      {{0xFF, 0xFF}, "byte offset 0: the number of texts is negative"},
      {LocFile(std::vector<std::u16string>(141)), "byte offset 0: the file holds 141 texts"},
      {truncated, "byte offset 12: the file ends inside text 1"},
      {LocFile({std::u16string(kMaxTextCodes + 1, u'x')}), "byte offset 2: text 0 is 2050 codes long"},
      {negativeLength, "byte offset 2: text 0 has a negative length"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    TextTables texts;
    ASSERT_EQ(texts.Load(1, LocFile({u"kept"}), "campaign.loc"), "");
    // A refused Load must leave the tables equal to this copy, so a damaged file never replaces
    // the table already loaded.
    const TextTables before = texts;
    const std::string error = texts.Load(1, c.bytes, "campaign.loc");
    EXPECT_NE(error.find("campaign.loc, " + c.where), std::string::npos) << error;
    EXPECT_EQ(texts, before);
  }
}

// Reading stops after the last text the file counts; whatever follows is
// reported, not read, and does not cost the table.
TEST(Texts, BytesAfterTheLastTextAreReportedAndLeftUnread) {
  struct Case {
    std::vector<std::uint8_t> tail;
    std::string warning;
  };
  const Case cases[] = {
      {{0}, "campaign.loc, byte offset 12: 1 bytes after the last text"},
      {{0x02, 0x00, 0x41, 0x00, 0x42, 0x00}, "campaign.loc, byte offset 12: 6 bytes after the last text"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.warning);
    // Two texts take 2 + 8 + 2 bytes, so the tail always starts at offset 12, whatever it holds.
    auto bytes = LocFile({u"abc", u""});
    bytes.insert(bytes.end(), c.tail.begin(), c.tail.end());
    TextTables texts;
    std::vector<std::string> warnings;
    ASSERT_EQ(texts.Load(1, bytes, "campaign.loc", &warnings), "");
    EXPECT_EQ(texts.Utf8(1, 0), "abc");
    EXPECT_EQ(texts.Utf8(1, 2), "");  // the tail is not a third text
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].find(c.warning), 0u) << warnings[0];
  }
  std::vector<std::string> warnings;
  TextTables texts;
  ASSERT_EQ(texts.Load(1, LocFile({u"abc"}), "campaign.loc", &warnings), "");
  EXPECT_TRUE(warnings.empty());  // a whole file says nothing
}

}  // namespace
}  // namespace liege
