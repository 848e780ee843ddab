/*
 * Reads and writes the settings files of the game directory: two fixed-size binary records (the
 * start-up settings and the in-game options) and one-number text files. Each reader checks the
 * byte count first, decodes into a local record with ByteReader, and copies it to `out` only when
 * every check has passed, so a refused file leaves the caller's value as it was. Each packer
 * writes the fields in exactly the order its reader takes them, so a reader and its packer must
 * change together.
 */
#include "core/settings.hpp"

#include <charconv>

#include "core/binary_io.hpp"

namespace liege {
namespace {

std::string SizeFault(const std::string& fileName, std::size_t size, std::size_t expected) {
  return fileName + ": the file is " + std::to_string(size) + " bytes long, it should be " +
         std::to_string(expected) + " bytes";
}

std::string ReaderFault(const std::string& fileName, const ByteReader& in) {
  return fileName + ", byte offset " + std::to_string(in.ErrorOffset()) + ": " + in.Error();
}

}  // namespace

std::string ReadStartupSettings(std::span<const std::uint8_t> bytes, const std::string& fileName,
                                StartupSettings& out) {
  // The record is 8 two-byte Integers, 3 Bytes, one Integer and 2 Bytes: 16 + 3 + 2 + 2 = 23,
  // which puts FadeInteger at offset 19.
  if (bytes.size() != kStartupSettingsSize) return SizeFault(fileName, bytes.size(), kStartupSettingsSize);
  ByteReader in(bytes);
  StartupSettings s;
  for (auto& v : s.Integers) v = in.GetInteger();
  for (auto& v : s.Bytes) v = in.GetByte();
  s.FadeInteger = in.GetInteger();
  for (auto& v : s.FadeBytes) v = in.GetByte();
  if (!in.Ok()) return ReaderFault(fileName, in);
  out = s;
  return {};
}

std::vector<std::uint8_t> PackStartupSettings(const StartupSettings& s) {
  ByteWriter w;
  for (auto v : s.Integers) w.PutInteger(v);
  for (auto v : s.Bytes) w.PutByte(v);
  w.PutInteger(s.FadeInteger);
  for (auto v : s.FadeBytes) w.PutByte(v);
  return w.Take();
}

std::string ReadInGameOptions(std::span<const std::uint8_t> bytes, const std::string& fileName,
                              InGameOptions& out) {
  // Ten two-byte Booleans fill offsets 0..19, so the volumes sit at 20 and 22 and the two option
  // Bytes at 24 and 25, for 26 bytes in all.
  if (bytes.size() != kInGameOptionsSize) return SizeFault(fileName, bytes.size(), kInGameOptionsSize);
  ByteReader in(bytes);
  InGameOptions o;
  for (bool* flag : {&o.MapAnim, &o.DeleteMsg, &o.DisableMsgS, &o.Trooper, &o.Walk, &o.Tooltip, &o.AutoCalc,
                     &o.Music, &o.AutoSave, &o.AnimatedS})
    *flag = in.GetBoolean();
  o.MusicVolume = in.GetInteger();
  o.SoundVolume = in.GetInteger();
  o.ShowMessagesAfterTurn = in.GetByte();
  o.ShowReportAfterTurn = in.GetByte();
  if (!in.Ok()) return ReaderFault(fileName, in);
  // The volumes are checked only after the whole record has decoded. A volume outside -10000..0
  // refuses the file; for example, 5 in the music field is reported at offset 20.
  for (auto [volume, offset] : {std::pair{o.MusicVolume, 20}, std::pair{o.SoundVolume, 22}})
    if (volume < -10000 || volume > 0)
      return fileName + ", byte offset " + std::to_string(offset) + ": a volume of " + std::to_string(volume) +
             " is outside -10000..0";
  out = o;
  return {};
}

std::vector<std::uint8_t> PackInGameOptions(const InGameOptions& o) {
  ByteWriter w;
  for (bool flag : {o.MapAnim, o.DeleteMsg, o.DisableMsgS, o.Trooper, o.Walk, o.Tooltip, o.AutoCalc, o.Music,
                    o.AutoSave, o.AnimatedS})
    w.PutBoolean(flag);
  w.PutInteger(o.MusicVolume);
  w.PutInteger(o.SoundVolume);
  w.PutByte(o.ShowMessagesAfterTurn);
  w.PutByte(o.ShowReportAfterTurn);
  return w.Take();
}

std::string ReadNumberFile(std::span<const std::uint8_t> bytes, const std::string& fileName, Long min, Long max,
                           Long& out) {
  // A number file is a few characters; anything long is not one.
  constexpr std::size_t kMaxLength = 64;
  if (bytes.empty()) return fileName + ": the file is empty, it should hold a number";
  if (bytes.size() > kMaxLength)
    return fileName + ": the file is " + std::to_string(bytes.size()) + " bytes long, it should hold one number";
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  std::size_t begin = 0;
  while (begin < text.size() && isSpace(text[begin])) ++begin;
  std::size_t end = text.size();
  while (end > begin && isSpace(text[end - 1])) --end;
  const std::string_view number = text.substr(begin, end - begin);
  long long value = 0;
  const char* first = number.data();
  const char* last = number.data() + number.size();
  // A plus sign may stand before the digits, and only before them.
  if (first != last && *first == '+' && last - first > 1 && first[1] >= '0' && first[1] <= '9') ++first;
  // std::from_chars accepts a leading minus but not a plus, which is why the plus is stepped over
  // just above. " +42\r\n" reads as 42, while "+", "+-5" and "++1" keep their plus and are
  // refused.
  const auto [ptr, ec] = std::from_chars(first, last, value);
  // The check ptr != last refuses trailing characters such as "12a", and a value beyond long long
  // comes back as an error code and is refused the same way. The offset named is that of the first
  // non-space byte, and at most 16 characters are quoted.
  if (number.empty() || ec != std::errc() || ptr != last)
    return fileName + ", byte offset " + std::to_string(begin) + ": \"" +
           std::string(number.substr(0, 16)) + "\" is not a whole number";
  if (value < min || value > max)
    return fileName + ": the number " + std::to_string(value) + " is outside " + std::to_string(min) + ".." +
           std::to_string(max);
  out = static_cast<Long>(value);
  return {};
}

std::vector<std::uint8_t> NumberFileBytes(Long value) {
  // For example, 7 becomes the three bytes "7\r\n".
  const std::string text = std::to_string(value) + "\r\n";
  return {text.begin(), text.end()};
}

// Every other field stays zero, which the accessors read as battles taking the county's season,
// screen effects on and sound not switched off; Integers[3] = 1 makes LowDetail() false.
StartupSettings DefaultStartupSettings() {
  StartupSettings s;
  s.Integers[3] = 1;  // full detail battle maps
  s.Bytes[1] = 16;    // high graphics
  return s;
}

}  // namespace liege
