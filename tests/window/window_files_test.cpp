// What the window reads and keeps on disk: the picture cache, the fonts, and
// the sound files, each of which may be missing or garbage.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sdl/fonts.hpp"
#include "platform/sdl/picture_cache.hpp"
#include "platform/sdl/sdl_services.hpp"

namespace liege::sdl {
namespace {

// A fixture that gives each test an empty folder of its own under the system's temporary directory
// and removes it afterwards. PictureCache, SpritePacks and FontFiles are aliases of it, so their
// tests are grouped under their own names but share this setup.
class ScratchFolder : public ::testing::Test {
 protected:
  ScratchFolder() {
    // The run's random seed and the current test's name make up the folder name, so each test of
    // one run works in a different folder.
    folder = std::filesystem::temp_directory_path() /
             ("liege-window-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clearing the folder first means files left by an earlier run with the same seed and test
    // name cannot change the result.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  ~ScratchFolder() override { std::filesystem::remove_all(folder); }
  // The stream truncates the file, so each case in a loop replaces the previous case's bytes
  // entirely.
  void WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(folder / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<std::uint8_t> ReadFile(const std::string& name) {
    std::ifstream in(folder / name, std::ios::binary);
    // Returns the whole file as bytes. A file that cannot be opened yields an empty vector.
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::filesystem::path folder;
};

// Fills the pixels row by row with two alternating values, one on every third pixel. For 8 x 4
// that is 32 pixels, 11 of them the first value (indices 0, 3, …, 30).
Picture Checkers(int width, int height) {
  Picture p;
  p.width = width;
  p.height = height;
  for (int i = 0; i < width * height; ++i) p.pixels.push_back(i % 3 == 0 ? 0xFF204080u : 0xFFC0E0F0u);
  return p;
}

using PictureCache = ScratchFolder;

TEST_F(PictureCache, APictureComesBackAsItWasKept) {
  const Picture county = Checkers(8, 4);
  ASSERT_EQ(WriteCachedPicture(folder, "county", 42, county), "");
  const Picture back = ReadCachedPicture(folder, "county", 42, 8, 4);
  EXPECT_EQ(back.width, 8);
  EXPECT_EQ(back.height, 4);
  EXPECT_EQ(back.pixels, county.pixels);
  // A successful write must leave no county.rgba.new file in the folder.
  EXPECT_FALSE(std::filesystem::exists(folder / "county.rgba.new"));
}

// Every case overwrites county.rgba and then asks for the picture. An empty pixel vector is how
// the read says the picture must be painted again.
TEST_F(PictureCache, AnythingButTheExactPictureIsPaintedAnew) {
  ASSERT_EQ(WriteCachedPicture(folder, "county", 42, Checkers(8, 4)), "");
  const std::vector<std::uint8_t> good = ReadFile("county.rgba");
  const auto cut = [&](std::size_t n) {
    // cut(n) keeps only the first n bytes of the good file.
    return std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(n));
  };
  std::vector<std::uint8_t> longer = good;
  longer.push_back(0);
  std::vector<std::uint8_t> badMagic = good;
  badMagic[0] = 'X';
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
    std::uint64_t key;
    int width, height;
  } cases[] = {
      {"another key (a new layout or program)", good, 43, 8, 4},
      {"another size", good, 42, 4, 8},
      {"cut in the pixels", cut(good.size() - 1), 42, 8, 4},
      {"cut in the header", cut(10), 42, 8, 4},
      {"empty", {}, 42, 8, 4},
      {"a byte too many", longer, 42, 8, 4},
      {"not a cache file", badMagic, 42, 8, 4},
      {"an absurd size asked", good, 42, 100000, 4},
  };
  // "another size" asks for 4 x 8 instead of 8 x 4. That is the same 32 pixels, so only the exact
  // width and height can tell it apart.
  for (const auto& c : cases) {
    WriteFile("county.rgba", c.bytes);
    EXPECT_TRUE(ReadCachedPicture(folder, "county", c.key, c.width, c.height).pixels.empty()) << c.what;
  }
  EXPECT_TRUE(ReadCachedPicture(folder, "elsewhere", 42, 8, 4).pixels.empty()) << "missing";
  // An empty path stands for having no cache folder at all.
  EXPECT_TRUE(ReadCachedPicture({}, "county", 42, 8, 4).pixels.empty()) << "no cache folder";
}

// A failed write returns a non-empty message and does not throw. This covers a file standing where
// the folder should be, an empty folder path, and an empty picture.
TEST_F(PictureCache, ACacheThatCannotBeWrittenIsOnlyReported) {
  WriteFile("blocked", {1, 2, 3});  // a file where the folder should be
  EXPECT_NE(WriteCachedPicture(folder / "blocked", "county", 1, Checkers(4, 4)), "");
  EXPECT_NE(WriteCachedPicture({}, "county", 1, Checkers(4, 4)), "");
  EXPECT_NE(WriteCachedPicture(folder, "county", 1, Picture{}), "");
}

// The key must be the same for the same bytes and must change when only the last byte differs.
TEST(PictureKey, DependsOnWhatThePictureIsPaintedFrom) {
  const std::vector<std::uint8_t> a{1, 2, 3}, b{1, 2, 4};
  EXPECT_EQ(PictureKey(a), PictureKey(a));
  EXPECT_NE(PictureKey(a), PictureKey(b));
}

using SpritePacks = ScratchFolder;

// The small pictures of one game come back in the next; what was not drawn for
// a while gives way to what was, within the budget; anything but a whole pack
// of this program is painted anew.
TEST_F(SpritePacks, TheLastGamesPicturesComeBack) {
  {
    // Reading from an empty folder gives an empty pack. Writing it returns no error and creates no
    // file.
    SpritePack pack;
    pack.Read(folder, 7);
    EXPECT_EQ(pack.Count(), 0u);
    EXPECT_EQ(pack.Write(), "") << "nothing new, nothing written";
    EXPECT_FALSE(std::filesystem::exists(folder / "sprites.pack"));
    // Names carry the size, and Find matches the whole name, so "button@4x8" below finds nothing.
    pack.Add("button@8x4", Checkers(8, 4));
    pack.Add("icon@2x2", Checkers(2, 2));
    pack.Add("", Checkers(2, 2));        // no name: not kept
    pack.Add("empty@0x0", Picture{});    // nothing painted: not kept
    ASSERT_EQ(pack.Write(), "");
  }
  // A new pack read with the same key 7 gets back the two pictures that were kept.
  SpritePack next;
  next.Read(folder, 7);
  ASSERT_EQ(next.Count(), 2u);
  const Picture* button = next.Find("button@8x4");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->width, 8);
  EXPECT_EQ(button->pixels, Checkers(8, 4).pixels);
  EXPECT_EQ(next.Find("button@4x8"), nullptr);

  const std::vector<std::uint8_t> good = ReadFile("sprites.pack");
  std::vector<std::uint8_t> longer = good;
  longer.push_back(0);
  std::vector<std::uint8_t> hugeCount = good;
  hugeCount[19] = 0x7F;
  std::vector<std::uint8_t> hugeSide = good;
  hugeSide[24 + 3] = 0x7F;  // the first picture's width
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
    std::uint64_t key;
  } cases[] = {
      {"another program's pack", good, 8},
      {"cut short", std::vector<std::uint8_t>(good.begin(), good.end() - 1), 7},
      {"cut in the header", std::vector<std::uint8_t>(good.begin(), good.begin() + 10), 7},
      {"a byte too many", longer, 7},
      {"an absurd count", hugeCount, 7},
      {"an absurd picture", hugeSide, 7},
      {"empty", {}, 7},
  };
  // Each damaged or foreign file is read into a fresh pack. A count of 0 shows the whole pack is
  // dropped, even when only its last byte is missing.
  for (const auto& c : cases) {
    WriteFile("sprites.pack", c.bytes);
    SpritePack damaged;
    damaged.Read(folder, c.key);
    EXPECT_EQ(damaged.Count(), 0u) << c.what;
  }
}

TEST_F(SpritePacks, WhatThisGameDrewIsKeptFirst) {
  // 1024 x 1024 pixels of four bytes each is 4 MiB a picture.
  const int side = 1024;  // 4 MiB a picture: the budget holds five of them
  {
    SpritePack pack;
    pack.Read(folder, 1);
    for (int i = 0; i < 5; ++i) pack.Add("old" + std::to_string(i), Checkers(side, side));
    ASSERT_EQ(pack.Write(), "");
  }
  SpritePack pack;
  pack.Read(folder, 1);
  ASSERT_EQ(pack.Count(), 5u);
  ASSERT_NE(pack.Find("old4"), nullptr);  // drawn again this game
  // Six pictures are now held, one more than the budget allows. Finding old4 counts as drawing it
  // this game, so only the pictures not drawn are candidates to drop.
  pack.Add("new", Checkers(side, side));
  ASSERT_EQ(pack.Write(), "");
  SpritePack next;
  next.Read(folder, 1);
  // Exactly one picture was dropped, and old3 is the one the test expects to go.
  EXPECT_EQ(next.Count(), 5u);
  EXPECT_NE(next.Find("new"), nullptr);
  EXPECT_NE(next.Find("old4"), nullptr);
  EXPECT_EQ(next.Find("old3"), nullptr) << "the last of the pictures not drawn gave way";
  // The budget bounds the whole file on disk, not just the pixels.
  EXPECT_LE(std::filesystem::file_size(folder / "sprites.pack"), SpritePack::kBudget);
}

using FontFiles = ScratchFolder;

// Takes the first serif font installed at either path and skips the test when neither can be read.
TEST_F(FontFiles, OnlyReadableFacesAreTaken) {
  std::vector<std::uint8_t> real;
  for (const char* path : {"/usr/share/fonts/opentype/ebgaramond/EBGaramond12-Regular.otf",
                           "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"}) {
    std::ifstream in(path, std::ios::binary);
    real.assign(std::istreambuf_iterator<char>(in), {});
    if (!real.empty()) break;
  }
  if (real.empty()) GTEST_SKIP() << "no serif font installed to compare with";
  EXPECT_TRUE(LooksLikeFont(real));
  std::vector<std::uint8_t> truncated(real.begin(), real.begin() + static_cast<long>(real.size() / 2));
  // Keeps only the first 200 bytes, so the font's start remains but the data it points to is gone.
  std::vector<std::uint8_t> tablesPastTheEnd(real.begin(), real.begin() + 200);
  std::vector<std::uint8_t> noTables = {0x00, 0x01, 0x00, 0x00, 0, 0, 0, 0, 0, 0, 0, 0};
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'}},
      {"a header without tables", noTables},
      {"its tables lie past the end", tablesPastTheEnd},
      {"cut in half", truncated},
  };
  for (const auto& c : cases) EXPECT_FALSE(LooksLikeFont(c.bytes)) << c.what;
}

// Sound with SDL's silent "dummy" device: files that are missing, garbage or
// fine all go through without a failure.
TEST_F(ScratchFolder, SoundsThatCannotBePlayedPlayNothing) {
  // The driver is chosen before SdlServices is built, so SDL opens its silent device.
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    // The first argument is what ScreenDotsPerInch reports, as the next test shows. With false as
    // the second argument the services report no sound outputs.
    SdlServices services(96, true);
    if (services.SoundOutputs() == 0) GTEST_SKIP() << "no sound device, not even SDL's dummy one";
    // A second of silence as a wave file, and a file that only pretends to be one.
    std::vector<std::uint8_t> wave{'R',  'I', 'F', 'F', 0,  0, 0,   0,   'W', 'A',  'V',  'E', 'f', 'm',  't',
                                   ' ',  16,  0,   0,   0,  1, 0,   1,   0,   0x44, 0xAC, 0,   0,   0x88, 0x58,
                                   0x01, 0,   2,   0,   16, 0, 'd', 'a', 't', 'a',  0,    0,   0,   0};
    // The 44-byte header is followed by 200 zero bytes of samples.
    wave.resize(wave.size() + 200, 0);
    // The RIFF size excludes the 8 bytes of its own id and size fields. Here that is 244 − 8 =
    // 236.
    const std::uint32_t data = 200, riff = static_cast<std::uint32_t>(wave.size() - 8);
    // Both sizes are stored little-endian, at byte 4 and byte 40. For example, 236 becomes EC 00
    // 00 00.
    for (int i = 0; i < 4; ++i) {
      wave[4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(riff >> (8 * i));
      wave[40 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(data >> (8 * i));
    }
    WriteFile("click01.wav", wave);
    WriteFile("garbage.wav", {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v', 'e'});
    const std::string missing = (folder / "nowhere.wav").string();
    const std::string garbage = (folder / "garbage.wav").string();
    const std::string click = (folder / "click01.wav").string();
    for (const SoundChannel channel : {SoundChannel::Ambient, SoundChannel::Click1, SoundChannel::Effect4}) {
      // −1500 hundredths of a decibel is −15 dB.
      services.SetVolume(channel, -1500);
      // Neither a missing file nor garbage is taken; the good file is, and
      // stays ready after a later file fails.
      for (const std::string& file : {missing, garbage}) {
        services.LoadSound(channel, file);
        services.PlaySound(channel, file);
        EXPECT_EQ(services.ReadyFile(channel), "") << file;
      }
      services.PlaySound(channel, click);
      EXPECT_EQ(services.ReadyFile(channel), click);
      services.PlaySound(channel, garbage);
      // A later file that fails to load leaves the earlier ready file in place.
      EXPECT_EQ(services.ReadyFile(channel), click);
      services.StopSound(channel);
    }
    // The music streams from its file; a missing one plays nothing.
    services.PlaySound(SoundChannel::Music, missing);
    EXPECT_EQ(services.ReadyFile(SoundChannel::Music), "");
    // With the game's sound switched off nothing is even loaded.
    services.soundOn = [] { return false; };
    services.PlaySound(SoundChannel::Click2, click);
    EXPECT_EQ(services.ReadyFile(SoundChannel::Click2), "");
  }
  // The inner block ends first, so the services are destroyed before SDL is shut down.
  SDL_Quit();
}

// Without audio, every sound call on the music channel must go through without a failure.
TEST(Sound, WithoutAudioTheGameIsSilent) {
  SdlServices services(120, false);
  EXPECT_EQ(services.SoundOutputs(), 0);
  EXPECT_EQ(services.ScreenDotsPerInch(), 120);
  services.PlaySound(SoundChannel::Music, "/nowhere/music01.wav");
  services.SetVolume(SoundChannel::Music, 0);
  services.StopSound(SoundChannel::Music);
  EXPECT_EQ(services.StartProgram("/nowhere/splash", {}), 0);  // a missing program is reported, not started
}

}  // namespace
}  // namespace liege::sdl
