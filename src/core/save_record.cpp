/*
 * Turns the game state into the save record and back by running VisitSaveRecord with one of two
 * visitors. RecordWriter appends each field to a ByteWriter. RecordReader reads each field from a
 * ByteReader and checks it against kSavedRanges under its group path. Unpacking reads into a copy
 * of the state, so a record of the wrong size, of another level or with a refused field changes
 * neither the state nor the session. After a good load the difficulty tables are rebuilt and the
 * weapon batches regrown.
 */
#include "core/save_record.hpp"

#include <cmath>
#include <sstream>

#include "core/binary_io.hpp"
#include "core/new_level.hpp"

namespace liege {
namespace {

// Writes each field in visit order with no checks; group names are ignored, so the bytes follow
// exactly the order VisitSaveRecord gives.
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

// Reads the record field by field and refuses, at its offset, the first field
// that holds a value no county can have (kSavedRanges).
class RecordReader : public FieldPath {
 public:
  explicit RecordReader(ByteReader& in) : in_(in) {}
  void Field(const char* name, Byte& v, int i = -1, int j = -1) { Read(name, v, i, j, [this] { return in_.GetByte(); }); }
  void Field(const char* name, Integer& v, int i = -1, int j = -1) {
    Read(name, v, i, j, [this] { return in_.GetInteger(); });
  }
  void Field(const char* name, Long& v, int i = -1, int j = -1) { Read(name, v, i, j, [this] { return in_.GetLong(); }); }
  void Field(const char* name, Single& v, int i = -1, int j = -1) {
    // The offset is taken before the read, so a refusal points at the field's first byte.
    const std::size_t at = in_.Offset();
    v = in_.GetSingle();
    if (!std::isfinite(v)) in_.FailAt(at, std::string(name) + " is not a number");
    Check(name, v, i, j, at);
  }
  // Booleans take no range check.
  void Field(const char*, bool& v, int = -1, int = -1) { v = in_.GetBoolean(); }
  // The record keeps 16 bits; they come back sign-extended.
  void Low16(const char*, Long& v) { v = in_.GetInteger(); }
  // The spare byte is skipped whatever it holds.
  void Reserved() { in_.GetByte(); }
 private:
  template <class T, class Get>
  void Read(const char* name, T& v, int i, int j, Get get) {
    const std::size_t at = in_.Offset();
    v = get();
    Check(name, v, i, j, at);
  }

  template <class T>
  void Check(const char* name, T v, int i, int j, std::size_t at) {
    // After a failed read nothing is checked, so a value read past the end is never judged against
    // a range.
    if (!in_.Ok()) return;
    // The range is looked up by group path plus name: "Rival1." and "Gold" give "Rival1.Gold".
    // Indices are not part of the key, so every element of an array shares one range.
    const std::string field = prefix_ + name;
    const SavedRange* range = SavedRangeOf(field);
    if (range == nullptr || range->Holds(static_cast<double>(v))) return;
    std::ostringstream what;
    what << field;
    for (int index : {i, j})
      if (index >= 0) what << '[' << index << ']';
    // The + prints a Byte as a number rather than a character. Example: Happiness read as 150
    // gives "Happiness is 150, a county holds 0..100".
    what << " is " << +v << ", a county holds " << static_cast<long long>(range->lowest) << ".."
         << static_cast<long long>(range->highest);
    if (range->orDone) what << " or " << int{kDone};
    if (range->orNone) what << " or " << int{kNone};
    if (range->orWaypoint) what << " or a waypoint";
    in_.FailAt(at, what.str());
  }

  ByteReader& in_;
};

}  // namespace

// Bytes the visit does not reach stay zero from the value-initialised record.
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
  // A wrong size returns the default kind, Damaged, with a message, and nothing is read.
  if (bytes.size() != kSaveRecordSize) {
    result.message = fileName + ": the file is " + std::to_string(bytes.size()) +
                     " bytes long, a saved game is " + std::to_string(kSaveRecordSize) + " bytes";
    return result;
  }
  // The level is read from the first byte, before any field is checked, so a save of another level
  // returns OtherLevel untouched.
  result.fileLevel = bytes[0];
  if (result.fileLevel != state.Level) {
    result.kind = UnpackResult::Kind::OtherLevel;
    return result;
  }

  // Reading into a copy keeps the state unchanged when a field is refused part-way. Starting from
  // the state means any field the visit does not cover keeps its current value.
  GameState loaded = state;
  ByteReader in(bytes);
  RecordReader reader(in);
  VisitSaveRecord(reader, loaded);
  if (!in.Ok()) {
    result.message = fileName + ", byte offset " + std::to_string(in.ErrorOffset()) + ": " + in.Error();
    return result;
  }

  // The battle hand-off travels in the record but stays as it is in the game.
  loaded.BattleArmy = state.BattleArmy;
  session.PrevLevel = state.Level;
  state = loaded;

  // The tables are rebuilt from the difficulty first, so the steps below are added to plain values
  // and a second load does not add them twice.
  SetDifficultyTables(session.Tables, session.Difficulty);
  // A new level starts at science level 1 with the plain batches; every level
  // reached since added its step once.
  const int levelsGained = state.ScienceLevel > 1 ? state.ScienceLevel - 1 : 0;
  // Example: science level 3 gives levelsGained 2, so each table's first batch grows by twice its
  // step; level 0 or 1 adds nothing.
  for (int table = 0; table < kWeaponTables; ++table) {
    auto& batch = session.Tables.WeaponInfo[static_cast<std::size_t>(table)][0];
    batch = Wrap16(batch + levelsGained * ScienceBatchStep(table));
  }
  result.kind = UnpackResult::Kind::Loaded;
  return result;
}

}  // namespace liege
