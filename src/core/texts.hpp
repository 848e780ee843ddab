// The game's text tables and the two routines that show a text.
//
// Every caption, hint and message is an entry of one of six tables, each entry a
// run of 16-bit character codes. A screen never holds a sentence of its own: it
// asks for table T, entry N. Tables 1 to 5 are loaded from the compiled
// localization files; table 6 has no file and stays empty.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/numbers.hpp"
#include "ui/text_sink.hpp"

namespace liege {

constexpr int kTextTables = 6;
constexpr int kMaxTextCodes = 2049;  // code positions 0..2048

// Entries per table 1..6.
constexpr std::array<int, kTextTables> kTextTableSizes{140, 71, 171, 320, 189, 66};
// The largest a compiled table can be: its count, then as many entries as the
// largest table holds, each a length and its codes at their longest.
constexpr std::size_t kMaxTextFileBytes =
    2 + static_cast<std::size_t>(*std::max_element(kTextTableSizes.begin(), kTextTableSizes.end())) *
            (2 + 2 * static_cast<std::size_t>(kMaxTextCodes));

// The file each of tables 1..5 is loaded from, in "\localizations\".
constexpr std::array<const char*, 5> kTextFiles{"campaign.loc", "missions.loc", "captions.loc",
                                                "campaign1.loc", "levels.loc"};

class TextTables {
 public:
  TextTables();

  // The codes of entry `entry` of table `table` (1..6); empty for any other number.
  std::span<const char16_t> Codes(int table, int entry) const;
  // The same as UTF-8, for logs, JSON and tests.
  std::string Utf8(int table, int entry) const;

  // Replaces table `table` (1..5) with the entries of a .loc file in memory.
  // Returns an empty string on success, else a message naming `fileName` and the
  // byte offset of the fault; the table is then left as it was. Reading stops
  // after the last entry the file counts: bytes after it are not read, and a
  // note naming the file and their offset goes to `warnings` when given.
  std::string Load(int table, std::span<const std::uint8_t> bytes, const std::string& fileName,
                   std::vector<std::string>* warnings = nullptr);

  bool operator==(const TextTables&) const = default;

 private:
  std::array<std::vector<std::u16string>, kTextTables> tables_;
};

// Shows a text on a label-type control: clears it, then adds the entry's codes in
// order. Tables other than 1..6 and entries outside a table show nothing.
void ShowText(TextSink& control, int entry, int table, const TextTables& texts);

// The same for list and text boxes; these show tables 3, 4 and 5 only.
void ShowListText(TextSink& control, int entry, int table, const TextTables& texts);

// 16-bit codes to UTF-8 (codes that are lone surrogate halves become U+FFFD).
std::string CodesToUtf8(std::span<const char16_t> codes);

}  // namespace liege
