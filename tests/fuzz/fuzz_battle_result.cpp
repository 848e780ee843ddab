// Fuzzes the level's reading of what the battle program hands back: the result
// file "\Fight_out.qz" and the status file. A result the reader refuses names
// the file and the byte offset; one it takes holds one to four armies, no
// negative count, and packs back into the same bytes. A status is a small
// number or nothing.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/battle_files.hpp"
#include "fuzz_check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace liege;
  const std::span<const std::uint8_t> bytes(data, size);
  const BattleFileRead<BattleResult> read = UnpackBattleResult(bytes, "Fight_out.qz");
  if (!read.value) {
    LIEGE_FUZZ_CHECK(read.error.starts_with("Fight_out.qz, byte offset "), "a refusal names the file and the offset");
  } else {
    const BattleResult& r = *read.value;
    LIEGE_FUZZ_CHECK(!r.armies.empty() && r.armies.size() <= kMostBattleArmies, "one to four armies");
    LIEGE_FUZZ_CHECK(r.ownDead >= 0 && r.enemyDead >= 0, "the dead are never negative");
    for (const BattleResultBlock& army : r.armies)
      for (int k = 0; k < army.Kinds(); ++k)
        LIEGE_FUZZ_CHECK(army.survivors[static_cast<std::size_t>(k)] >= 0, "survivors are never negative");
    LIEGE_FUZZ_CHECK(PackBattleResult(r) == std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
                     "a result that reads packs back into its bytes");
  }
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto status = ParseStatus(text)) {
    LIEGE_FUZZ_CHECK(*status >= 0 && *status <= 999, "a status is a small number");
    LIEGE_FUZZ_CHECK(ParseStatus(StatusText(*status)) == status, "a status written reads back");
  }
  return 0;
}
