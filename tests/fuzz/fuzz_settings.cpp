// Fuzzes the readers of the settings and hand-over files with the same bytes:
// the start-up settings ("\Optim.qz"), the in-game options ("\Advanced.qz") and
// the one-number files ("\Options.qz", "\LGame.qz", "\levelinfo.qz").
//
// A refused file leaves the reader's output untouched. An accepted record packs
// back into the very bytes it was read from; an accepted number lies in its
// range and reads back the same from the file the game would write for it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "core/settings.hpp"
#include "fuzz_check.hpp"

namespace {

using namespace liege;

// Outputs a reader must not touch on a refusal: unlike anything a file gives.
StartupSettings UntouchedStartup() {
  StartupSettings s;
  s.Integers = {11, -12, 13, -14, 15, -16, 17, -18};
  s.Bytes = {19, 20, 21};
  s.FadeInteger = -22;
  s.FadeBytes = {23, 24};
  return s;
}

InGameOptions UntouchedOptions() {
  InGameOptions o;
  o.MapAnim = false;
  o.DeleteMsg = true;
  o.MusicVolume = 12345;  // no file may hold a volume above 0
  o.SoundVolume = -12345;
  o.ShowMessagesAfterTurn = 99;
  o.ShowReportAfterTurn = 98;
  return o;
}

void CheckStartupSettings(std::span<const std::uint8_t> bytes) {
  const StartupSettings untouched = UntouchedStartup();
  StartupSettings out = untouched;
  const std::string error = ReadStartupSettings(bytes, "Optim.qz", out);
  if (!error.empty()) {
    LIEGE_FUZZ_CHECK(out == untouched, "refused start-up settings leave the output untouched");
    LIEGE_FUZZ_CHECK(error.starts_with("Optim.qz"), "a refusal names the file");
    return;
  }
  LIEGE_FUZZ_CHECK(bytes.size() == kStartupSettingsSize, "only a whole start-up settings record is read");
  LIEGE_FUZZ_CHECK(std::ranges::equal(PackStartupSettings(out), bytes),
                   "start-up settings pack back into the bytes they were read from");
}

void CheckInGameOptions(std::span<const std::uint8_t> bytes) {
  const InGameOptions untouched = UntouchedOptions();
  InGameOptions out = untouched;
  const std::string error = ReadInGameOptions(bytes, "Advanced.qz", out);
  if (!error.empty()) {
    LIEGE_FUZZ_CHECK(out == untouched, "refused in-game options leave the output untouched");
    LIEGE_FUZZ_CHECK(error.starts_with("Advanced.qz"), "a refusal names the file");
    return;
  }
  LIEGE_FUZZ_CHECK(bytes.size() == kInGameOptionsSize, "only a whole in-game options record is read");
  LIEGE_FUZZ_CHECK(out.MusicVolume >= -10000 && out.MusicVolume <= 0 && out.SoundVolume >= -10000 &&
                       out.SoundVolume <= 0,
                   "accepted volumes lie in -10000..0");
  LIEGE_FUZZ_CHECK(std::ranges::equal(PackInGameOptions(out), bytes),
                   "in-game options pack back into the bytes they were read from");
}

void CheckNumberFile(std::span<const std::uint8_t> bytes, Long min, Long max) {
  constexpr Long kUntouched = 0x5EED;
  Long out = kUntouched;
  const std::string error = ReadNumberFile(bytes, "LGame.qz", min, max, out);
  if (!error.empty()) {
    LIEGE_FUZZ_CHECK(out == kUntouched, "a refused number file leaves the output untouched");
    LIEGE_FUZZ_CHECK(error.starts_with("LGame.qz"), "a refusal names the file");
    return;
  }
  LIEGE_FUZZ_CHECK(out >= min && out <= max, "an accepted number lies in its range");
  Long again = kUntouched;
  LIEGE_FUZZ_CHECK(ReadNumberFile(NumberFileBytes(out), "LGame.qz", min, max, again).empty() && again == out,
                   "the number file written for a number reads back as that number");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  CheckStartupSettings(bytes);
  CheckInGameOptions(bytes);
  // The ranges the game reads its number files with: the difficulty, the menu's
  // request for the load screen, the campaign's unlocked level; and every Long.
  CheckNumberFile(bytes, 1, 3);
  CheckNumberFile(bytes, -32768, 32767);
  CheckNumberFile(bytes, 0, 255);
  CheckNumberFile(bytes, std::numeric_limits<Long>::min(), std::numeric_limits<Long>::max());
  return 0;
}
