#include "core/save_record.hpp"

#include <cmath>

#include "core/binary_io.hpp"
#include "core/new_level.hpp"

namespace liege {
namespace {

class RecordWriter {
 public:
  explicit RecordWriter(ByteWriter& out) : out_(out) {}
  void Field(const char*, Byte v, int = -1, int = -1) { out_.PutByte(v); }
  void Field(const char*, Integer v, int = -1, int = -1) { out_.PutInteger(v); }
  void Field(const char*, Long v, int = -1, int = -1) { out_.PutLong(v); }
  void Field(const char*, Single v, int = -1, int = -1) { out_.PutSingle(v); }
  void Field(const char*, bool v, int = -1, int = -1) { out_.PutBoolean(v); }
  void Low16(const char*, Long v) { out_.PutInteger(static_cast<Integer>(v)); }
  void Reserved() { out_.PutByte(0); }
  template <class F>
  void Group(const char*, F&& fields) { fields(); }

 private:
  ByteWriter& out_;
};

class RecordReader {
 public:
  explicit RecordReader(ByteReader& in) : in_(in) {}
  void Field(const char*, Byte& v, int = -1, int = -1) { v = in_.GetByte(); }
  void Field(const char*, Integer& v, int = -1, int = -1) { v = in_.GetInteger(); }
  void Field(const char*, Long& v, int = -1, int = -1) { v = in_.GetLong(); }
  void Field(const char* name, Single& v, int = -1, int = -1) {
    const std::size_t at = in_.Offset();
    v = in_.GetSingle();
    if (!std::isfinite(v)) in_.FailAt(at, std::string(name) + " is not a number");
  }
  void Field(const char*, bool& v, int = -1, int = -1) { v = in_.GetBoolean(); }
  // The record keeps 16 bits; they come back sign-extended.
  void Low16(const char*, Long& v) { v = in_.GetInteger(); }
  void Reserved() { in_.GetByte(); }
  template <class F>
  void Group(const char*, F&& fields) { fields(); }

 private:
  ByteReader& in_;
};

// Values that no game can hold: a record that has them is not a save game.
std::string Implausible(const GameState& s) {
  if (s.Season < 1 || s.Season > 4) return "the season is " + std::to_string(s.Season);
  if (s.Turn < 1 || s.Turn > 200) return "the turn is " + std::to_string(s.Turn);
  for (Byte f : s.FieldState)
    if (f > 4) return "a field is in state " + std::to_string(f);
  for (Byte place : s.ArmyState)
    if (place > 63) return "an army stands on waypoint " + std::to_string(place);
  if (s.SelectedArmy > 4) return "army " + std::to_string(s.SelectedArmy) + " is selected";
  if (s.TaxRate > 100) return "the tax rate is " + std::to_string(s.TaxRate) + " %";
  return {};
}

}  // namespace

SaveRecord PackSaveRecord(const GameState& state) {
  ByteWriter out;
  RecordWriter writer(out);
  VisitSaveRecord(writer, state);
  SaveRecord record{};
  const auto& bytes = out.Bytes();
  std::copy(bytes.begin(), bytes.end(), record.begin());
  return record;
}

UnpackResult UnpackSaveRecord(std::span<const std::uint8_t> bytes, const std::string& fileName, GameState& state,
                              Session& session) {
  UnpackResult result;
  if (bytes.size() != kSaveRecordSize) {
    result.message = fileName + ": the file is " + std::to_string(bytes.size()) +
                     " bytes long, a saved game is " + std::to_string(kSaveRecordSize) + " bytes";
    return result;
  }
  result.fileLevel = bytes[0];
  if (result.fileLevel != state.Level) {
    result.kind = UnpackResult::Kind::OtherLevel;
    return result;
  }

  GameState loaded = state;
  ByteReader in(bytes);
  RecordReader reader(in);
  VisitSaveRecord(reader, loaded);
  if (!in.Ok()) {
    result.message = fileName + ", byte offset " + std::to_string(in.ErrorOffset()) + ": " + in.Error();
    return result;
  }
  if (const std::string why = Implausible(loaded); !why.empty()) {
    result.message = fileName + ": not a saved game (" + why + ")";
    return result;
  }

  // The battle hand-off travels in the record but stays as it is in the game.
  loaded.BattleArmy = state.BattleArmy;
  session.PrevLevel = state.Level;
  state = loaded;

  SetDifficultyTables(session.Tables, session.Difficulty);
  // A new level starts at science level 1 with the plain batches; every level
  // reached since added its step once.
  const int levelsGained = state.ScienceLevel > 1 ? state.ScienceLevel - 1 : 0;
  for (int table = 0; table < kWeaponTables; ++table) {
    auto& batch = session.Tables.WeaponInfo[static_cast<std::size_t>(table)][0];
    batch = Wrap16(batch + levelsGained * ScienceBatchStep(table));
  }
  result.kind = UnpackResult::Kind::Loaded;
  return result;
}

}  // namespace liege
