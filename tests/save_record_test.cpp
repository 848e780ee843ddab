/*
 * Tests the fixed-size save record. VisitSaveRecord walks a visitor over every field of a
 * GameState in record order. OffsetVisitor sums field widths to find where each named field
 * starts, and FillVisitor gives the fields distinct values that stay within each field's saved
 * range. PackSaveRecord turns a state into bytes, and UnpackSaveRecord checks the bytes before
 * writing them into a GameState and a Session. The tests check offsets, byte order, round trips
 * and table set-up, and that a refused record leaves both the state and the session unchanged.
 */
#include "core/save_record.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "core/new_level.hpp"

namespace liege {
namespace {

// Notes where each field starts, under "Group.Name".
class OffsetVisitor : public FieldPath {
 public:
  // first maps each "Group.Name" to its starting offset; offset is the running total, which ends
  // at the record size.
  std::map<std::string, std::size_t> first;
  std::size_t offset = 0;

  // Widths: Byte is 1 byte, Integer and bool are 2, Long and Single are 4. Low16 stores only two
  // bytes of a Long. The two trailing int arguments are ignored here.
  void Field(const char* name, Byte, int = -1, int = -1) { Note(name, 1); }
  void Field(const char* name, Integer, int = -1, int = -1) { Note(name, 2); }
  void Field(const char* name, bool, int = -1, int = -1) { Note(name, 2); }
  void Field(const char* name, Long, int = -1, int = -1) { Note(name, 4); }
  void Field(const char* name, Single, int = -1, int = -1) { Note(name, 4); }
  void Low16(const char* name, Long) { Note(name, 2); }
  // Reserved bytes are all noted under one name, and since emplace never overwrites, "reserved"
  // keeps the offset of the first one.
  void Reserved() { Note("reserved", 1); }
  template <class F>
  void Group(const char* name, F&& fields) {
    // The group's own name gets the offset of its first field. A name visited more than once keeps
    // its first offset, because emplace leaves an existing entry alone.
    first.emplace(prefix_ + name, offset);
    // The outer prefix is saved and restored so nested groups build names such as "Rival1.ArmyA."
    // and then return to the enclosing prefix.
    const std::string outer = prefix_;
    prefix_ = outer + name + ".";
    fields();
    prefix_ = outer;
  }

 private:
  void Note(const std::string& name, std::size_t width) {
    first.emplace(prefix_ + name, offset);
    offset += width;
  }
};

// Gives every field a different value, so that a field packed into the wrong
// place cannot come back right; a value outside the field's saved range is
// folded into it.
class FillVisitor : public FieldPath {
 public:
  void Field(const char* name, Byte& v, int = -1, int = -1) { v = static_cast<Byte>(Fit(name, Next())); }
  void Field(const char* name, Integer& v, int = -1, int = -1) {
    // Next gives 0..199, so raw values span -30000..19949, which fits a 16-bit Integer before Fit
    // folds them into a narrower range.
    v = static_cast<Integer>(Fit(name, Next() * 251 - 30000));
  }
  void Field(const char*, bool& v, int = -1, int = -1) { v = Next() % 2 == 1; }
  // Raw Long values span -70000000..129000597 before folding.
  void Field(const char* name, Long& v, int = -1, int = -1) { v = static_cast<Long>(Fit(name, Next() * 1000003LL - 70000000)); }
  void Field(const char* name, Single& v, int = -1, int = -1) {
    // Fit is applied to the counter before scaling, so Singles come out as quarters from -50 up to
    // -0.25.
    v = static_cast<Single>(Fit(name, Next())) * 0.25f - 50.0f;
  }
  void Low16(const char*, Long& v) { v = static_cast<Long>(Next() * 97 - 20000); }  // fits 16 bits
  void Reserved() {}
 private:
  // The counter cycles 1..199 then 0, so values repeat only every 200 fields.
  int Next() { return ++counter_ % 200; }
  // A raw value that has no range, or is already in its range, is kept. Otherwise it is folded in
  // with a modulo that never goes negative. For a range of 0..4 and raw -29749, span is 5 and
  // -29749 % 5 is -4, so the result is (-4 + 5) % 5 = 1.
  long long Fit(const char* name, long long raw) const {
    const SavedRange* range = SavedRangeOf(prefix_ + name);
    if (range == nullptr || range->Holds(static_cast<double>(raw))) return raw;
    const auto lowest = static_cast<long long>(range->lowest);
    const auto span = static_cast<long long>(range->highest) - lowest + 1;
    return lowest + ((raw % span) + span) % span;
  }
  int counter_ = 0;
};

// After filling, a few fields are set to fixed values that loading accepts.
GameState FilledState() {
  GameState s;
  FillVisitor fill;
  VisitSaveRecord(fill, s);
  s.Level = 7;
  s.Season = 3;
  s.Turn = 199;
  s.TaxRate = 40;
  s.SelectedArmy = 2;
  // FieldState stays within 0..4 (a 5 is refused below), and ArmyState uses 63, the highest
  // waypoint that loads.
  s.FieldState = {0, 1, 2, 3, 4, 0, 1, 2, 3, 4};
  s.ArmyState = {2, 63, 0};
  return s;
}

TEST(SaveRecord, EveryBlockStartsAtItsOffset) {
  OffsetVisitor v;
  const GameState state;
  VisitSaveRecord(v, state);
  // A total equal to the record size shows that no field is missing and no width is wrong.
  EXPECT_EQ(v.offset, kSaveRecordSize);
  const std::pair<const char*, std::size_t> blocks[] = {
      {"Level", 0},          {"LordAlive", 1},        {"Turn", 3},                {"Rival2Siege", 12},
      {"Gold", 13},          {"Happiness", 41},       {"TaxRate", 45},            {"ChurchDemand", 46},
      {"ScienceLevel", 48},  {"PrevGold", 52},        {"PrevHappiness", 80},      {"FreePeople", 84},
      {"CropWorkers", 88},   {"Wolves", 96},          {"Moral", 98},              {"EatMeat", 102},
      {"TournamentOn", 106}, {"GoldBonus", 110},      {"ArmyState", 117},         {"SelectedArmy", 123},
      {"WoodWorkers", 124},  {"StoneWorkers", 133},   {"OreWorkers", 142},        {"ProducingItem", 151},
      {"Bows", 152},         {"Shields", 177},        {"ArmySize", 179},          {"ArmyMoves", 191},
      {"ArmySoldiers", 200}, {"BuildSeasonsLeft", 278}, {"SiteOwner", 300},       {"Village1State", 314},
      {"FieldState", 325},   {"reserved", 335},       {"Leadership", 336},        {"SellShare", 344},
      {"Rival1", 373},       {"Rival1.ArmyA", 422},   {"Rival2", 497},            {"Rival2.ArmyB", 568},
      {"Revolt", 593},       {"TutorialStep", 607},   {"OutlawArmies", 613},      {"OutlawArmies.Warlords", 751},
      {"MissionTarget1Open", 763}, {"BattleArmy", 767},
  };
  // ASSERT first, because at() would throw for a name that was never noted.
  for (const auto& [name, offset] : blocks) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(v.first.count(name));
    EXPECT_EQ(v.first.at(name), offset);
  }
}

TEST(SaveRecord, FieldsAreLittleEndianAtTheirOffsets) {
  GameState s;
  s.LordAlive = true;
  s.Gold = 0x01020304;
  s.ChurchDemand = 40000;  // the record keeps the low 16 bits
  s.Moral = 1.0f;
  s.Rival2.Alive = true;
  const SaveRecord r = PackSaveRecord(s);
  // Byte 0 is 7 in a default state. A true bool fills both of its bytes with 0xFF, and Gold is
  // stored low byte first.
  EXPECT_EQ(r[0], 7);
  EXPECT_EQ(r[1], 0xFF);
  EXPECT_EQ(r[2], 0xFF);
  EXPECT_EQ((std::vector<int>{r[13], r[14], r[15], r[16]}), (std::vector<int>{4, 3, 2, 1}));
  EXPECT_EQ(r[46] | (r[47] << 8), 40000 & 0xFFFF);
  // 1.0f has the IEEE bit pattern 0x3F800000, stored low byte first.
  EXPECT_EQ((std::vector<int>{r[98], r[99], r[100], r[101]}), (std::vector<int>{0, 0, 0x80, 0x3F}));
  EXPECT_EQ(r[497], 0xFF);
}

TEST(SaveRecord, PackUnpackRestoresEveryFieldButTheBattleHandOff) {
  const GameState saved = FilledState();
  const SaveRecord record = PackSaveRecord(saved);

  // The loading game's battle hand-off, Kind 99, must survive the load, so every field but that
  // block comes from the record.
  GameState state;  // a different game, with its own battle hand-off
  state.BattleArmy.Kind = 99;
  Session session;
  const UnpackResult result = UnpackSaveRecord(record, "x.s7_", state, session);
  ASSERT_EQ(result.kind, UnpackResult::Kind::Loaded) << result.message;

  EXPECT_EQ(state.BattleArmy.Kind, 99);
  GameState expected = saved;
  expected.BattleArmy = state.BattleArmy;
  EXPECT_EQ(state, expected);
  // Packing what was loaded gives the same record up to the hand-off block.
  const SaveRecord again = PackSaveRecord(state);
  // Only the bytes before kBattleHandOffOffset are compared, since that block now holds the
  // loading game's values.
  EXPECT_TRUE(std::equal(record.begin(), record.begin() + kBattleHandOffOffset, again.begin()));
}

TEST(SaveRecord, ChurchDemandComesBackSignExtended) {
  GameState s;
  s.ChurchDemand = 40000;
  GameState back;
  Session session;
  ASSERT_EQ(UnpackSaveRecord(PackSaveRecord(s), "x", back, session).kind, UnpackResult::Kind::Loaded);
  // 40000 is kept as 16 bits, which read back as signed give 40000 - 65536 = -25536.
  EXPECT_EQ(back.ChurchDemand, 40000 - 65536);
}

TEST(SaveRecord, LoadingSetsTheTablesAndTheScienceGrowthOfTheBatches) {
  GameState s;
  // Loading rebuilds the session tables, overwriting the planted 999. Batches grow by a per-weapon
  // step for each level gained: the bow by 2 to 36, the two-handed sword by 1 to 33.
  s.ScienceLevel = 4;  // three levels gained since the start
  Session session;
  session.Difficulty = 1;
  session.Tables.WeaponInfo[0][0] = 999;
  GameState back;
  ASSERT_EQ(UnpackSaveRecord(PackSaveRecord(s), "x", back, session).kind, UnpackResult::Kind::Loaded);
  EXPECT_EQ(session.Tables.WoodInfo[0], 255);
  EXPECT_EQ(session.Tables.WeaponInfo[0][0], 30 + 3 * 2);    // bow
  EXPECT_EQ(session.Tables.WeaponInfo[7][0], 30 + 3 * 1);    // two-handed sword
  EXPECT_EQ(session.Tables.WeaponInfo[10][0], 1);            // the cross never grows
  // A new level saved and loaded at once keeps the plain batches.
  GameState fresh;
  ASSERT_EQ(UnpackSaveRecord(PackSaveRecord(GameState{}), "x", fresh, session).kind, UnpackResult::Kind::Loaded);
  // A default ScienceLevel gives no growth, and the previous load's values do not carry over.
  EXPECT_EQ(session.Tables.WeaponInfo[0][0], 30);
}

TEST(SaveRecord, RecordsThatAreNotASaveOfThisLevelChangeNothing) {
  const SaveRecord good = PackSaveRecord(FilledState());
  // withBytes copies the good record and overwrites bytes starting at the given offset.
  auto withBytes = [&good](std::size_t at, std::vector<std::uint8_t> values) {
    std::vector<std::uint8_t> bytes(good.begin(), good.end());
    std::copy(values.begin(), values.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    return bytes;
  };
  auto withByte = [&withBytes](std::size_t at, std::uint8_t value) { return withBytes(at, {value}); };
  struct Case {
    std::vector<std::uint8_t> bytes;
    UnpackResult::Kind kind;
    std::string message;
  };
  // The cases cover sizes one short, one long and empty; a different level byte, which gives
  // OtherLevel; a bool byte of 3; Season 9; and FieldState 5. Moral's top two bytes get an
  // all-ones exponent, and the message names the field's first byte, 98, not the byte changed.
  const Case cases[] = {
      {std::vector<std::uint8_t>(good.begin(), good.end() - 1), UnpackResult::Kind::Damaged, "791 bytes"},
      {std::vector<std::uint8_t>(793, 7), UnpackResult::Kind::Damaged, "793 bytes"},
      {{}, UnpackResult::Kind::Damaged, "0 bytes"},
      {withByte(0, 5), UnpackResult::Kind::OtherLevel, ""},
      {withByte(1, 3), UnpackResult::Kind::Damaged, "byte offset 1: a yes/no value"},
      {withByte(6, 9), UnpackResult::Kind::Damaged, "byte offset 6: Season is 9"},
      {withByte(325, 5), UnpackResult::Kind::Damaged, "byte offset 325: FieldState[0] is 5"},
      {withBytes(100, {0x80, 0x7F}), UnpackResult::Kind::Damaged, "byte offset 98: Moral is not a number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    GameState state = FilledState();
    // Gold and PrevLevel are set to values that differ from the record, so any partial write into
    // the state or session would show.
    state.Gold = 123;
    Session session;
    session.PrevLevel = 1;
    const GameState before = state;
    const UnpackResult result = UnpackSaveRecord(c.bytes, "Save Game/x.s7_", state, session);
    EXPECT_EQ(result.kind, c.kind);
    EXPECT_NE(result.message.find(c.message), std::string::npos) << result.message;
    EXPECT_EQ(state, before);
    EXPECT_EQ(session.PrevLevel, 1);
  }
}

// A save is refused at the first field that holds what no county can: the
// message names the field and its offset, and nothing of the game changes. The
// edges of each range still load.
TEST(SaveRecord, FieldsOutsideWhatACountyHoldsAreRefusedWhereTheyStand) {
  struct Case {
    const char* what;
    void (*change)(GameState&);
    std::string message;  // empty: the save loads
  };
  // Each case changes one field of a filled state before packing. The message gives the file name,
  // the field's offset and value, and the range a county holds. The last five cases sit on range
  // edges and must load.
  const Case cases[] = {
      {"a store at the Long limit", [](GameState& s) { s.Wood = 2147483647; },
       "x.s7_, byte offset 17: Wood is 2147483647, a county holds 0..1000000000"},
      {"a store in debt", [](GameState& s) { s.Gold = -1; }, "byte offset 13: Gold is -1"},
      {"the people past the limit", [](GameState& s) { s.People = kStoreLimit + 1; }, "byte offset 37: People is"},
      {"a negative army", [](GameState& s) { s.ArmySize[1] = -5; }, "byte offset 181: ArmySize[1] is -5"},
      {"an army above 4000", [](GameState& s) { s.ArmySize[0] = 4001; },
       "byte offset 179: ArmySize[0] is 4001, a county holds 0..4000"},
      {"a soldier count above 4000", [](GameState& s) { s.ArmySoldiers[2].Foot[0] = 4001; }, "ArmySoldiers.Foot[2][0] is 4001"},
      {"a seventh army chosen", [](GameState& s) { s.SelectedArmy = 7; }, "byte offset 123: SelectedArmy is 7, a county holds 0..4"},
      {"a negative weapon store", [](GameState& s) { s.Swords = -1; }, "byte offset 161: Swords is -1"},
      {"a slot byte of 255", [](GameState& s) { s.WoodSlot[2] = 255; }, "byte offset 130: WoodSlot[2] is 255, a county holds 0..1"},
      {"a waypoint that does not exist", [](GameState& s) { s.ArmyState[0] = 47; },
       "byte offset 117: ArmyState[0] is 47, a county holds 0..0 or a waypoint"},
      {"a waypoint beyond the map", [](GameState& s) { s.ArmyState[2] = 64; }, "byte offset 119: ArmyState[2] is 64"},
      {"a building that takes too long", [](GameState& s) { s.BuildSeasonsLeft = 17; },
       "byte offset 278: BuildSeasonsLeft is 17, a county holds 0..16 or 200"},
      {"a blacksmith's item beyond his table", [](GameState& s) { s.ProducingItem = 12; }, "byte offset 151: ProducingItem is 12"},
      {"a rival's army short of men", [](GameState& s) { s.Rival1.ArmyB.Soldiers[0] = -7; }, "Rival1.ArmyB.Soldiers[0] is -7"},
      {"an outlaw band short of men", [](GameState& s) { s.OutlawArmies.Soldiers[0][1] = -1; },
       "byte offset 621: OutlawArmies.Soldiers[0][1] is -1"},
      {"morale beyond any season", [](GameState& s) { s.Moral = 250.5f; }, "byte offset 98: Moral is 250.5"},
      // The edges: all of these load.
      {"full stores", [](GameState& s) { s.Gold = s.Wood = s.People = s.PrevCrops = kStoreLimit; }, ""},
      {"a full army", [](GameState& s) { s.ArmySize[1] = 4000; s.ArmySoldiers[1].Foot[0] = 4000; }, ""},
      {"idle builders and a last waypoint", [](GameState& s) { s.BuildSeasonsLeft = kNone; s.ArmyState = {63, 1, 0}; }, ""},
      {"free people short after deaths", [](GameState& s) { s.FreePeople = -250; }, ""},
      {"a village burnt and the outpost held", [](GameState& s) { s.Village2State = 6; s.OutpostOwner = kNone; }, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameState saved = FilledState();
    c.change(saved);
    GameState state = FilledState();
    state.Gold = 123;
    Session session;
    session.PrevLevel = 1;
    const GameState before = state;
    const UnpackResult result = UnpackSaveRecord(PackSaveRecord(saved), "Save Game/x.s7_", state, session);
    if (c.message.empty()) {
      EXPECT_EQ(result.kind, UnpackResult::Kind::Loaded) << result.message;
      // A loaded state equals the saved one except for the battle hand-off, which keeps the
      // loading game's value.
      saved.BattleArmy = before.BattleArmy;
      EXPECT_EQ(state, saved);
      continue;
    }
    EXPECT_EQ(result.kind, UnpackResult::Kind::Damaged);
    EXPECT_NE(result.message.find(c.message), std::string::npos) << result.message;
    EXPECT_EQ(state, before);
    EXPECT_EQ(session.PrevLevel, 1);
  }
}

// Every name in the table of ranges is a field of the record, so that no range
// is lost to a misspelt name, and every range leaves the rules room to add.
TEST(SaveRecord, EveryRangeNamesASavedField) {
  OffsetVisitor offsets;
  const GameState fresh;
  VisitSaveRecord(offsets, fresh);
  for (const SavedRange& range : kSavedRanges) {
    EXPECT_TRUE(offsets.first.contains(std::string(range.field))) << range.field;
    EXPECT_LE(range.lowest, range.highest) << range.field;
    // With each highest value at most half the Long maximum, two in-range values can be added
    // without overflowing a Long.
    EXPECT_LE(range.highest, static_cast<double>(std::numeric_limits<Long>::max()) / 2) << range.field;
  }
}

}  // namespace
}  // namespace liege
