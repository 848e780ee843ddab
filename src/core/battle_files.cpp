/*
 * Packs and unpacks the set-up and result records with ByteWriter and ByteReader, field by field,
 * in one fixed order that each record's pack and unpack share. Once the reader faults, every later
 * read yields zero and later faults are ignored. Range checks fail at the offset where their field
 * began. Finish then turns the reader's state into either the value or one message naming the file
 * and the byte offset.
 */
#include "core/battle_files.hpp"

#include <algorithm>
#include <charconv>

#include "core/binary_io.hpp"

namespace liege {
namespace {

// A name's length is stored in one byte, so longer names are cut when packed: a 300-character name
// writes 255 and its first 255 characters.
constexpr std::size_t kLongestName = 255;

void PutName(ByteWriter& out, const std::string& name) {
  const std::size_t length = std::min(name.size(), kLongestName);
  out.PutByte(static_cast<Byte>(length));
  for (std::size_t k = 0; k < length; ++k) out.PutByte(static_cast<Byte>(name[k]));
}

std::string GetName(ByteReader& in) {
  const Byte length = in.GetByte();
  std::string name;
  // The loop stops once the reader fails, so a file ending inside a name gives a shortened name
  // plus the reader's fault.
  for (Byte k = 0; k < length && in.Ok(); ++k) name.push_back(static_cast<char>(in.GetByte()));
  return name;
}

// A count of soldiers: never below nothing.
Integer GetCount(ByteReader& in, const char* what) {
  // The offset is taken before the read, so the message points at the first byte of the count.
  const std::size_t at = in.Offset();
  const Integer count = in.GetInteger();
  if (count < 0) in.FailAt(at, std::string(what) + " is " + std::to_string(count) + ", below nothing");
  return count;
}

template <class T>
BattleFileRead<T> Finish(ByteReader& in, T value, std::string_view fileName) {
  // Leftover bytes are a fault at the offset where reading stopped; this is checked only while the
  // reader is still ok.
  if (in.Ok() && in.Remaining() != 0) in.Fail("the file goes on after its last army");
  if (!in.Ok())
    return {std::nullopt, std::string(fileName) + ", byte offset " + std::to_string(in.ErrorOffset()) + ": " + in.Error()};
  return {std::move(value), {}};
}

}  // namespace

std::vector<std::uint8_t> PackBattleSetup(const BattleSetup& s) {
  ByteWriter out;
  PutName(out, s.mapName);
  out.PutInteger(s.autoCalculation);
  out.PutInteger(s.reserved);
  for (Byte b : {s.science, s.fade, s.season, s.screenEffects, s.scrollSpeed, s.animatedPointer, s.settingsFlag,
                 s.musicVolume, s.soundVolume, s.mapAnimation, s.tooltips, s.variant})
    out.PutByte(b);
  // The set-up stores its army count in one byte, while the result stores its count as a two-byte
  // Integer.
  out.PutByte(static_cast<Byte>(s.armies.size()));
  for (const BattleArmyBlock& army : s.armies) {
    PutName(out, army.name);
    out.PutLong(army.colour);
    out.PutByte(army.side);
    out.PutInteger(army.morale);
    out.PutByte(army.unitSet);
    for (int k = 0; k < army.Kinds(); ++k) out.PutInteger(army.counts[static_cast<std::size_t>(k)]);
  }
  return out.Take();
}

BattleFileRead<BattleSetup> UnpackBattleSetup(std::span<const std::uint8_t> bytes, std::string_view fileName) {
  ByteReader in(bytes);
  BattleSetup s;
  s.mapName = GetName(in);
  s.autoCalculation = in.GetInteger();
  s.reserved = in.GetInteger();
  for (Byte* b : {&s.science, &s.fade, &s.season, &s.screenEffects, &s.scrollSpeed, &s.animatedPointer,
                  &s.settingsFlag, &s.musicVolume, &s.soundVolume, &s.mapAnimation, &s.tooltips, &s.variant})
    *b = in.GetByte();
  const std::size_t countAt = in.Offset();
  const Byte count = in.GetByte();
  // The range is checked only if the byte could be read, so a file that ends here reports its
  // early end instead. Five armies fails at countAt.
  if (in.Ok() && (count < kFewestBattleArmies || count > kMostBattleArmies))
    in.FailAt(countAt, "the battle has " + std::to_string(count) + " armies, it takes 2..4");
  // Each block's length depends on unitSet, which comes first: 14 counts when it is 0, else 11.
  for (Byte a = 0; a < count && in.Ok(); ++a) {
    BattleArmyBlock army;
    army.name = GetName(in);
    army.colour = in.GetLong();
    army.side = in.GetByte();
    army.morale = in.GetInteger();
    army.unitSet = in.GetByte();
    for (int k = 0; k < army.Kinds(); ++k) army.counts[static_cast<std::size_t>(k)] = GetCount(in, "a soldier count");
    s.armies.push_back(std::move(army));
  }
  return Finish(in, std::move(s), fileName);
}

std::vector<std::uint8_t> PackBattleResult(const BattleResult& r) {
  ByteWriter out;
  out.PutInteger(static_cast<Integer>(r.armies.size()));
  out.PutByte(r.won ? 1 : 0);
  out.PutInteger(r.ownDead);
  out.PutInteger(r.enemyDead);
  for (const BattleResultBlock& army : r.armies) {
    out.PutByte(army.unitSet);
    for (int k = 0; k < army.Kinds(); ++k) out.PutInteger(army.survivors[static_cast<std::size_t>(k)]);
  }
  return out.Take();
}

BattleFileRead<BattleResult> UnpackBattleResult(std::span<const std::uint8_t> bytes, std::string_view fileName) {
  ByteReader in(bytes);
  BattleResult r;
  const std::size_t countAt = in.Offset();
  const Integer count = in.GetInteger();
  // count is signed, so negative values are refused here just like 0 or 5, and the loop below then
  // reads nothing more.
  if (in.Ok() && (count < 1 || count > kMostBattleArmies))
    in.FailAt(countAt, "the result names " + std::to_string(count) + " armies, a battle has 1..4");
  const std::size_t wonAt = in.Offset();
  const Byte won = in.GetByte();
  if (in.Ok() && won > 1) in.FailAt(wonAt, "the outcome is " + std::to_string(won) + ", neither won (1) nor lost (0)");
  r.won = won == 1;
  r.ownDead = GetCount(in, "the player's dead");
  r.enemyDead = GetCount(in, "the enemy's dead");
  for (Integer a = 0; a < count && in.Ok(); ++a) {
    BattleResultBlock army;
    army.unitSet = in.GetByte();
    for (int k = 0; k < army.Kinds(); ++k)
      army.survivors[static_cast<std::size_t>(k)] = GetCount(in, "a count of survivors");
    r.armies.push_back(army);
  }
  return Finish(in, std::move(r), fileName);
}

// StatusText(2) gives the three characters 2, carriage return and line feed.
std::string StatusText(int status) { return std::to_string(status) + "\r\n"; }

std::optional<int> ParseStatus(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // After trimming, empty text or more than three characters gives nothing, so "1000" is refused.
  if (text.empty() || text.size() > 3) return std::nullopt;
  int status = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), status);
  // The whole trimmed text must be the number: "2x" stops from_chars early and is refused. A
  // leading minus sign parses, but the value is refused as negative.
  if (error != std::errc() || end != text.data() + text.size() || status < 0) return std::nullopt;
  return status;
}

}  // namespace liege
