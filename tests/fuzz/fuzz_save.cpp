// Fuzzes the save-game reader with whole files.
//
// A fresh game of level 7 loads the bytes. Anything but a whole save of this
// level leaves the state and the session exactly as they were. A save that
// loads packs back into the same bytes but for two places: the battle hand-off
// (from offset 767 to the end), which a load never restores because the game
// keeps its own, and the spare byte, which a load skips and a save writes as 0.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "core/save_record.hpp"
#include "core/session.hpp"
#include "fuzz_check.hpp"

namespace {

using namespace liege;

// Walks the record layout to find the offset of its spare byte, which a load
// skips and a save writes as 0.
class SpareByteFinder {
 public:
  void Field(const char*, const Byte&, int = -1, int = -1) { offset_ += 1; }
  void Field(const char*, const Integer&, int = -1, int = -1) { offset_ += 2; }
  void Field(const char*, const Long&, int = -1, int = -1) { offset_ += 4; }
  void Field(const char*, const Single&, int = -1, int = -1) { offset_ += 4; }
  void Field(const char*, const bool&, int = -1, int = -1) { offset_ += 2; }
  void Low16(const char*, Long) { offset_ += 2; }
  void Reserved() { spare_ = offset_++; }
  template <class F>
  void Group(const char*, F&& fields) { fields(); }

  std::size_t Spare() const { return spare_; }
  std::size_t End() const { return offset_; }

 private:
  std::size_t offset_ = 0;
  std::size_t spare_ = 0;
};

std::size_t SpareByteOffset() {
  static const std::size_t offset = [] {
    SpareByteFinder finder;
    const GameState state;
    VisitSaveRecord(finder, state);
    LIEGE_FUZZ_CHECK(finder.End() == kSaveRecordSize, "the layout fills the record");
    return finder.Spare();
  }();
  return offset;
}

// Every member of the session: a refused load may touch none of them.
bool SameSession(const Session& a, const Session& b) {
  return a.Difficulty == b.Difficulty && a.Startup == b.Startup && a.Options == b.Options &&
         a.ScaleForms == b.ScaleForms && a.SoundsOn == b.SoundsOn && a.GraphicsDir == b.GraphicsDir &&
         a.OpenLoadScreen == b.OpenLoadScreen && a.PrevLevel == b.PrevLevel && a.RulesActive == b.RulesActive &&
         a.Messages.entries == b.Messages.entries && a.Messages.counts == b.Messages.counts &&
         a.ScrollDirection == b.ScrollDirection && a.ScrollSpeed == b.ScrollSpeed &&
         a.LeaderShown == b.LeaderShown &&
         a.MsgMode == b.MsgMode && a.MsgText == b.MsgText && a.Warnings == b.Warnings &&
         a.ChosenField == b.ChosenField && a.ChosenPlace == b.ChosenPlace && a.EndProgram == b.EndProgram && a.Tables == b.Tables &&
         a.Texts == b.Texts && a.Map == b.Map;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);

  GameState state;  // level 7
  // The game's own battle hand-off, which a load must keep.
  state.BattleArmy.Kind = 3;
  state.BattleArmy.Soldiers[4] = 250;
  state.BattleArmy.Strength = 77;
  Session session;
  session.PrevLevel = 0;  // a load sets it to the level played
  const GameState stateBefore = state;
  const Session sessionBefore = session;

  const UnpackResult result = UnpackSaveRecord(bytes, "fuzz.s7_", state, session);
  if (result.kind != UnpackResult::Kind::Loaded) {
    LIEGE_FUZZ_CHECK(state == stateBefore, "a save that does not load leaves the state as it was");
    LIEGE_FUZZ_CHECK(SameSession(session, sessionBefore), "a save that does not load leaves the session as it was");
    if (result.kind == UnpackResult::Kind::OtherLevel)
      LIEGE_FUZZ_CHECK(size == kSaveRecordSize && result.fileLevel == data[0] && data[0] != stateBefore.Level,
                       "only a whole record of another level is called another level's save");
    else
      LIEGE_FUZZ_CHECK(!result.message.empty(), "a damaged save is refused with a reason");
    return 0;
  }

  LIEGE_FUZZ_CHECK(size == kSaveRecordSize, "only a whole record loads");
  LIEGE_FUZZ_CHECK(state.Level == stateBefore.Level && result.fileLevel == stateBefore.Level,
                   "only a save of the level played loads");
  LIEGE_FUZZ_CHECK(state.BattleArmy == stateBefore.BattleArmy, "a load keeps the game's battle hand-off");
  LIEGE_FUZZ_CHECK(session.PrevLevel == stateBefore.Level, "a load remembers the level it left");

  // Whatever the spare byte held, the game writes it as 0.
  const SaveRecord packed = PackSaveRecord(state);
  const std::size_t spare = SpareByteOffset();
  LIEGE_FUZZ_CHECK(packed[spare] == 0, "the spare byte is written as 0");
  std::vector<std::uint8_t> expected(bytes.begin(), bytes.end());
  expected[spare] = 0;
  const auto kept = static_cast<std::ptrdiff_t>(kBattleHandOffOffset);
  const auto [differs, read] = std::mismatch(packed.begin(), packed.begin() + kept, expected.begin());
  if (differs != packed.begin() + kept)
    std::fprintf(stderr, "byte offset %td: read %u, packed back as %u\n", differs - packed.begin(), unsigned{*read},
                 unsigned{*differs});
  LIEGE_FUZZ_CHECK(differs == packed.begin() + kept, "a loaded save packs back into the bytes it was read from");
  return 0;
}
