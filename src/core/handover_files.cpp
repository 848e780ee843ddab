#include "core/handover_files.hpp"

#include <cstdint>
#include <vector>

#include "core/settings.hpp"

namespace liege {
namespace {

// A number file is a few characters; the reader refuses anything longer than
// this itself, so a larger file is not worth reading into memory.
constexpr std::size_t kLargestNumberFile = 4096;

}  // namespace

HandOverNumber ReadHandOverNumber(const GameDir& dir, std::string_view file, Long min, Long max) {
  HandOverNumber read;
  std::vector<std::uint8_t> bytes;
  read.error = dir.ReadFile(file, bytes, kLargestNumberFile);
  if (read.error.empty()) read.error = ReadNumberFile(bytes, DisplayName(file), min, max, read.value);
  read.ok = read.error.empty();
  if (!read.ok) read.value = 0;
  return read;
}

std::string WriteHandOverNumber(const GameDir& dir, std::string_view file, Long value) {
  return dir.WriteFile(file, NumberFileBytes(value));
}

}  // namespace liege
