/*
 * Tests the reading and packing of the settings files: the fixed-size startup block, the block of
 * in-game options and the one-number files the other programs write. Each reader returns an empty
 * string on success and an error text otherwise, and on error the value it was given keeps what it
 * held before.
 */
#include "core/settings.hpp"

#include <gtest/gtest.h>

namespace liege {
namespace {

TEST(StartupSettings, FieldsSitAtTheirOffsets) {
  // Integers take two bytes each, so the second, fifth and seventh start at bytes 2, 8 and 12.
  std::vector<std::uint8_t> bytes(kStartupSettingsSize, 0);
  bytes[2] = 1;   // second Integer: no screen effects
  bytes[8] = 1;   // fifth Integer: animated pointer
  bytes[12] = 1;  // seventh Integer: no sound
  bytes[17] = 16; // colour depth
  bytes[19] = 0x34;
  // FadeInteger is read low byte first: 0x34 then 0x12 give 0x1234.
  bytes[20] = 0x12;
  bytes[22] = 9;
  StartupSettings s;
  ASSERT_EQ(ReadStartupSettings(bytes, "\\Optim.qz", s), "");
  EXPECT_TRUE(s.NoScreenEffects());
  EXPECT_TRUE(s.AnimatedPointer());
  EXPECT_TRUE(s.NoSound());
  EXPECT_EQ(s.ColourDepth(), 16);
  EXPECT_EQ(s.FadeInteger, 0x1234);
  EXPECT_EQ(s.FastFade(), 9);
  // Packing what was read must give back the same bytes.
  EXPECT_EQ(PackStartupSettings(s), bytes);
}

TEST(StartupSettings, AFileOfTheWrongSizeIsRefused) {
  // Sizes below and above 23, including empty, are refused before any field is changed.
  for (std::size_t size : {0u, 22u, 24u, 100u}) {
    StartupSettings s;
    s.Integers[0] = 5;
    const std::string error = ReadStartupSettings(std::vector<std::uint8_t>(size, 0), "\\Optim.qz", s);
    EXPECT_NE(error.find("should be 23 bytes"), std::string::npos) << error;
    EXPECT_EQ(s.Integers[0], 5);
  }
}

TEST(InGameOptions, RoundTripAndRefusals) {
  InGameOptions o;
  o.DeleteMsg = true;
  o.AutoSave = false;
  o.MusicVolume = -2500;
  o.ShowMessagesAfterTurn = 1;
  const auto bytes = PackInGameOptions(o);
  ASSERT_EQ(bytes.size(), kInGameOptionsSize);
  // Booleans take two bytes, so the second starts at byte 2.
  EXPECT_EQ(bytes[2], 0xFF);  // DeleteMsg is the second Boolean, -1 for true
  InGameOptions back;
  ASSERT_EQ(ReadInGameOptions(bytes, "\\Advanced.qz", back), "");
  EXPECT_EQ(back, o);

  auto notABoolean = bytes;
  notABoolean[4] = 7;
  auto tooLoud = bytes;
  // Bytes 20 and 21, read low byte first, make MusicVolume 16, which is refused.
  tooLoud[20] = 0x10;  // MusicVolume becomes positive
  tooLoud[21] = 0x00;
  // A byte that is not a valid Boolean, a volume above zero and a block of the wrong size are each
  // refused, and kept stays at the defaults.
  for (const auto& bad : {notABoolean, tooLoud, std::vector<std::uint8_t>(25, 0)}) {
    InGameOptions kept;
    EXPECT_NE(ReadInGameOptions(bad, "\\Advanced.qz", kept), "");
    EXPECT_EQ(kept, InGameOptions{});
  }
}

TEST(NumberFiles, WhatTheOtherProgramsWriteIsRead) {
  struct Case {
    std::string text;
    bool ok;
    Long value;
  };
  // Spaces around the number, a plus sign and a missing line end are accepted; the range is 1 to
  // 8, so 0 and 9 are refused, as are text, two numbers, a fraction and a hundred digits.
  const Case cases[] = {
      {"7\r\n", true, 7},   {" 2 ", true, 2},      {"+3\n", true, 3},      {"1", true, 1},
      {"", false, 0},       {"seven", false, 0},   {"7 8", false, 0},      {"9", false, 0},
      {"0", false, 0},      {"2.5", false, 0},     {"+-5", false, 0},     {std::string(100, '1'), false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // -99 lies outside every accepted value, so it shows that a refusal leaves the value
    // unwritten.
    Long value = -99;
    const std::string error =
        ReadNumberFile(std::vector<std::uint8_t>(c.text.begin(), c.text.end()), "\\Options.qz", 1, 8, value);
    EXPECT_EQ(error.empty(), c.ok) << error;
    EXPECT_EQ(value, c.ok ? c.value : -99);
  }
  // Zero is written as the digit followed by a carriage return and a line feed.
  EXPECT_EQ(NumberFileBytes(0), (std::vector<std::uint8_t>{'0', '\r', '\n'}));
}

}  // namespace
}  // namespace liege
