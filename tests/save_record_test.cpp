#include "core/save_record.hpp"

#include <gtest/gtest.h>

#include <map>

#include "core/new_level.hpp"

namespace liege {
namespace {

// Notes where each field starts, under "Group.Name".
class OffsetVisitor {
 public:
  std::map<std::string, std::size_t> first;
  std::size_t offset = 0;

  void Field(const char* name, Byte, int = -1, int = -1) { Note(name, 1); }
  void Field(const char* name, Integer, int = -1, int = -1) { Note(name, 2); }
  void Field(const char* name, bool, int = -1, int = -1) { Note(name, 2); }
  void Field(const char* name, Long, int = -1, int = -1) { Note(name, 4); }
  void Field(const char* name, Single, int = -1, int = -1) { Note(name, 4); }
  void Low16(const char* name, Long) { Note(name, 2); }
  void Reserved() { Note("reserved", 1); }
  template <class F>
  void Group(const char* name, F&& fields) {
    first.emplace(prefix_ + name, offset);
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
  std::string prefix_;
};

// Gives every field a different value, so that a field packed into the wrong
// place cannot come back right.
class FillVisitor {
 public:
  void Field(const char*, Byte& v, int = -1, int = -1) { v = static_cast<Byte>(Next()); }
  void Field(const char*, Integer& v, int = -1, int = -1) { v = static_cast<Integer>(Next() * 251 - 30000); }
  void Field(const char*, bool& v, int = -1, int = -1) { v = Next() % 2 == 1; }
  void Field(const char*, Long& v, int = -1, int = -1) { v = static_cast<Long>(Next() * 1000003 - 70000000); }
  void Field(const char*, Single& v, int = -1, int = -1) { v = static_cast<Single>(Next()) * 0.25f - 50.0f; }
  void Low16(const char*, Long& v) { v = static_cast<Long>(Next() * 97 - 20000); }  // fits 16 bits
  void Reserved() {}
  template <class F>
  void Group(const char*, F&& fields) { fields(); }

 private:
  int Next() { return ++counter_ % 200; }
  int counter_ = 0;
};

GameState FilledState() {
  GameState s;
  FillVisitor fill;
  VisitSaveRecord(fill, s);
  s.Level = 7;
  s.Season = 3;
  s.Turn = 199;
  s.TaxRate = 40;
  s.SelectedArmy = 2;
  s.FieldState = {0, 1, 2, 3, 4, 0, 1, 2, 3, 4};
  s.ArmyState = {2, 63, 0};
  return s;
}

TEST(SaveRecord, EveryBlockStartsAtItsOffset) {
  OffsetVisitor v;
  const GameState state;
  VisitSaveRecord(v, state);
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
  EXPECT_EQ(r[0], 7);
  EXPECT_EQ(r[1], 0xFF);
  EXPECT_EQ(r[2], 0xFF);
  EXPECT_EQ((std::vector<int>{r[13], r[14], r[15], r[16]}), (std::vector<int>{4, 3, 2, 1}));
  EXPECT_EQ(r[46] | (r[47] << 8), 40000 & 0xFFFF);
  EXPECT_EQ((std::vector<int>{r[98], r[99], r[100], r[101]}), (std::vector<int>{0, 0, 0x80, 0x3F}));
  EXPECT_EQ(r[497], 0xFF);
}

TEST(SaveRecord, PackUnpackRestoresEveryFieldButTheBattleHandOff) {
  const GameState saved = FilledState();
  const SaveRecord record = PackSaveRecord(saved);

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
  EXPECT_TRUE(std::equal(record.begin(), record.begin() + kBattleHandOffOffset, again.begin()));
}

TEST(SaveRecord, ChurchDemandComesBackSignExtended) {
  GameState s;
  s.ChurchDemand = 40000;
  GameState back;
  Session session;
  ASSERT_EQ(UnpackSaveRecord(PackSaveRecord(s), "x", back, session).kind, UnpackResult::Kind::Loaded);
  EXPECT_EQ(back.ChurchDemand, 40000 - 65536);
}

TEST(SaveRecord, LoadingSetsTheTablesAndTheScienceGrowthOfTheBatches) {
  GameState s;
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
  EXPECT_EQ(session.Tables.WeaponInfo[0][0], 30);
}

TEST(SaveRecord, RecordsThatAreNotASaveOfThisLevelChangeNothing) {
  const SaveRecord good = PackSaveRecord(FilledState());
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
  const Case cases[] = {
      {std::vector<std::uint8_t>(good.begin(), good.end() - 1), UnpackResult::Kind::Damaged, "791 bytes"},
      {std::vector<std::uint8_t>(793, 7), UnpackResult::Kind::Damaged, "793 bytes"},
      {{}, UnpackResult::Kind::Damaged, "0 bytes"},
      {withByte(0, 5), UnpackResult::Kind::OtherLevel, ""},
      {withByte(1, 3), UnpackResult::Kind::Damaged, "byte offset 1: a yes/no value"},
      {withByte(6, 9), UnpackResult::Kind::Damaged, "the season is 9"},
      {withByte(325, 5), UnpackResult::Kind::Damaged, "a field is in state 5"},
      {withBytes(100, {0x80, 0x7F}), UnpackResult::Kind::Damaged, "byte offset 98: Moral is not a number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    GameState state = FilledState();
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

}  // namespace
}  // namespace liege
