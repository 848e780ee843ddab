// Fuzzes the reader of the compiled text tables (.loc files).
//
// The first byte picks the table: 1..5 load from files, 0 and 6 have none and
// must always be refused. The rest is the file. A refused file leaves every
// table as it was; an accepted one fills its table with texts of at most
// kMaxTextCodes codes and nothing else, and writing those texts out again gives
// back the very file that was read.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/texts.hpp"
#include "fuzz_check.hpp"

namespace {

using namespace liege;

void PutInteger(std::vector<std::uint8_t>& out, std::size_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

// A .loc file: the number of texts, then each text as its length and its codes.
std::vector<std::uint8_t> LocFile(const std::vector<std::u16string>& texts) {
  std::vector<std::uint8_t> out;
  PutInteger(out, texts.size());
  for (const std::u16string& text : texts) {
    PutInteger(out, text.size());
    for (char16_t code : text) PutInteger(out, code);
  }
  return out;
}

std::size_t TableSize(int table) { return static_cast<std::size_t>(kTextTableSizes[static_cast<std::size_t>(table - 1)]); }

// Tables 1..5 filled with short texts of their own ("3:17" is table 3, entry 17),
// so that a refused file that touched a table shows.
const TextTables& LoadedTables() {
  static const TextTables tables = [] {
    TextTables loaded;
    for (int table = 1; table <= 5; ++table) {
      std::vector<std::u16string> texts;
      for (std::size_t entry = 0; entry < TableSize(table); ++entry) {
        const std::string name = std::to_string(table) + ":" + std::to_string(entry);
        texts.emplace_back(name.begin(), name.end());
      }
      LIEGE_FUZZ_CHECK(loaded.Load(table, LocFile(texts), "start.loc").empty(), "the start tables load");
    }
    return loaded;
  }();
  return tables;
}

bool SameTable(const TextTables& a, const TextTables& b, int table) {
  for (int entry = 0; entry <= kTextTableSizes[static_cast<std::size_t>(table - 1)]; ++entry)
    if (!std::ranges::equal(a.Codes(table, entry), b.Codes(table, entry))) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int table = data[0] % 7;
  const std::span<const std::uint8_t> file(data + 1, size - 1);

  const TextTables& before = LoadedTables();
  TextTables texts = before;
  std::vector<std::string> warnings;
  const std::string error = texts.Load(table, file, "fuzz.loc", &warnings);
  if (!error.empty()) {
    LIEGE_FUZZ_CHECK(texts == before, "a refused file left the tables as they were");
    LIEGE_FUZZ_CHECK(error.starts_with("fuzz.loc"), "a refusal names the file");
    return 0;
  }

  LIEGE_FUZZ_CHECK(table >= 1 && table <= 5, "only tables 1..5 load from a file");
  for (int other = 1; other <= kTextTables; ++other)
    if (other != table) LIEGE_FUZZ_CHECK(SameTable(texts, before, other), "a file changes its own table only");

  LIEGE_FUZZ_CHECK(file.size() >= 2, "an accepted file holds the number of its texts");
  const std::size_t count = static_cast<std::size_t>(file[0]) | static_cast<std::size_t>(file[1]) << 8;
  const std::size_t entries = TableSize(table);
  LIEGE_FUZZ_CHECK(count <= entries, "an accepted file has no more texts than its table");

  std::vector<std::u16string> read;
  for (std::size_t entry = 0; entry < entries; ++entry) {
    const std::span<const char16_t> codes = texts.Codes(table, static_cast<int>(entry));
    LIEGE_FUZZ_CHECK(codes.size() <= static_cast<std::size_t>(kMaxTextCodes), "a text fits its code positions");
    if (entry < count) read.emplace_back(codes.begin(), codes.end());
    else LIEGE_FUZZ_CHECK(codes.empty(), "the texts the file does not hold are empty");
    const std::string utf8 = texts.Utf8(table, static_cast<int>(entry));
    LIEGE_FUZZ_CHECK(utf8.size() <= 3 * codes.size(), "a code becomes at most three UTF-8 bytes");
  }
  LIEGE_FUZZ_CHECK(texts.Codes(table, static_cast<int>(entries)).empty() && texts.Codes(table, -1).empty(),
                   "a table has exactly its entries");
  // Reading stops after the last text; anything after it is only reported.
  const std::vector<std::uint8_t> written = LocFile(read);
  LIEGE_FUZZ_CHECK(written.size() <= file.size() && std::ranges::equal(written, file.first(written.size())),
                   "the texts read write back as the start of the file");
  LIEGE_FUZZ_CHECK(warnings.size() == (written.size() < file.size() ? 1u : 0u),
                   "bytes after the last text are reported, once");
  return 0;
}
