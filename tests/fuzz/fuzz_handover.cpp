// Fuzzes the reading of a hand-over file from the game directory: the bytes
// become "\levelinfo.qz" and are read as the level the next program is to play.
//
// A refused file gives no level and a message naming the file. An accepted one
// is a level of the campaign, and the file the game writes for it reads back
// as the same level.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/handover_files.hpp"
#include "core/startup.hpp"
#include "fuzz_check.hpp"

namespace {

namespace fs = std::filesystem;
using namespace liege;

// The levels "\levelinfo.qz" may name: the campaign's 1..17 and the tutorial, 18.
constexpr Long kLowestLevel = 1, kHighestLevel = 18;

// One scratch game directory for the whole run, removed at its end.
struct ScratchDir {
  ScratchDir() {
    std::string pattern = (fs::temp_directory_path() / "liege-fuzz-handover-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    path = pattern;
  }
  ~ScratchDir() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  fs::path path;
};

const fs::path& Scratch() {
  static const ScratchDir dir;
  return dir.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const GameDir dir(Scratch());
  {
    std::ofstream out(Scratch() / "levelinfo.qz", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const HandOverNumber read = ReadHandOverNumber(dir, kLevelInfoFile, kLowestLevel, kHighestLevel);
  if (!read.ok) {
    LIEGE_FUZZ_CHECK(read.value == 0, "a refused file gives no level");
    LIEGE_FUZZ_CHECK(read.error.starts_with("levelinfo.qz"), "a refusal names the file");
    return 0;
  }
  LIEGE_FUZZ_CHECK(read.error.empty(), "an accepted file has nothing wrong with it");
  LIEGE_FUZZ_CHECK(read.value >= kLowestLevel && read.value <= kHighestLevel, "an accepted level lies in the campaign");
  LIEGE_FUZZ_CHECK(WriteHandOverNumber(dir, kLevelInfoFile, read.value).empty(), "a level can be written back");
  const HandOverNumber again = ReadHandOverNumber(dir, kLevelInfoFile, kLowestLevel, kHighestLevel);
  LIEGE_FUZZ_CHECK(again.ok && again.value == read.value, "the written level reads back the same");
  return 0;
}
