/*
 * Holds the game's text tables as strings of 16-bit codes, each table sized from kTextTableSizes.
 * It loads tables 1..5 from binary files and hands texts out as code spans, as UTF-8 strings, or
 * as codes pushed into a TextSink. A table file is an Integer count followed, for each text, by an
 * Integer length and that many Integer codes.
 */
#include "core/texts.hpp"

#include "ui/text_codes.hpp"

#include "core/binary_io.hpp"

namespace liege {

// Each table starts with all its entries present but empty, so a lookup into a table not yet
// loaded gives empty text.
TextTables::TextTables() {
  for (int t = 0; t < kTextTables; ++t)
    tables_[static_cast<std::size_t>(t)].resize(static_cast<std::size_t>(kTextTableSizes[static_cast<std::size_t>(t)]));
}

// An out-of-range table or entry gives an empty span. Otherwise the span views the stored string
// and stays valid only until Load replaces that table.
std::span<const char16_t> TextTables::Codes(int table, int entry) const {
  if (table < 1 || table > kTextTables) return {};
  const auto& entries = tables_[static_cast<std::size_t>(table - 1)];
  if (entry < 0 || static_cast<std::size_t>(entry) >= entries.size()) return {};
  const std::u16string& text = entries[static_cast<std::size_t>(entry)];
  return {text.data(), text.size()};
}

std::string TextTables::Utf8(int table, int entry) const { return CodesToUtf8(Codes(table, entry)); }

std::string TextTables::Load(int table, std::span<const std::uint8_t> bytes, const std::string& fileName,
                             std::vector<std::string>* warnings) {
  if (table < 1 || table > 5) return fileName + ": no text table " + std::to_string(table) + " is loaded from a file";
  const auto size = static_cast<std::size_t>(kTextTableSizes[static_cast<std::size_t>(table - 1)]);
  auto fault = [&](std::size_t offset, const std::string& what) {
    return fileName + ", byte offset " + std::to_string(offset) + ": " + what;
  };

  ByteReader in(bytes);
  const Integer count = in.GetInteger();
  if (!in.Ok()) return fault(in.ErrorOffset(), in.Error());
  if (count < 0) return fault(0, "the number of texts is negative (" + std::to_string(count) + ")");
  // The table's full size is allocated below and entries past `count` stay empty, so a file may
  // hold fewer texts than the table but not more.
  if (static_cast<std::size_t>(count) > size)
    return fault(0, "the file holds " + std::to_string(count) + " texts, the table only " + std::to_string(size));

  std::vector<std::u16string> entries(size);
  for (std::size_t entry = 0; entry < static_cast<std::size_t>(count); ++entry) {
    const std::size_t at = in.Offset();
    const Integer length = in.GetInteger();
    if (!in.Ok()) return fault(in.ErrorOffset(), in.Error() + " (in text " + std::to_string(entry) + ")");
    if (length < 0) return fault(at, "text " + std::to_string(entry) + " has a negative length");
    if (length > kMaxTextCodes)
      return fault(at, "text " + std::to_string(entry) + " is " + std::to_string(length) +
                           " codes long, more than " + std::to_string(kMaxTextCodes));
    // Check the whole run before reading it, so a short file names the text it cut.
    if (in.Remaining() < static_cast<std::size_t>(length) * 2)
      return fault(in.Offset(), "the file ends inside text " + std::to_string(entry));
    std::u16string& text = entries[entry];
    text.resize(static_cast<std::size_t>(length));
    // Each code is read as a two-byte Integer and kept as its 16-bit pattern, which is why the
    // check above needs length * 2 bytes left; a three-code text needs 6.
    for (auto& code : text) code = static_cast<char16_t>(static_cast<std::uint16_t>(in.GetInteger()));
  }
  // Extra bytes are only a warning, added only when a warning list was given; the load still
  // succeeds.
  if (in.Remaining() != 0 && warnings != nullptr)
    warnings->push_back(fault(in.Offset(), std::to_string(in.Remaining()) + " bytes after the last text are not read"));
  // The table is replaced only here, so any refusal above leaves the previously loaded table in
  // place.
  tables_[static_cast<std::size_t>(table - 1)] = std::move(entries);
  return {};
}

void ShowText(TextSink& control, int entry, int table, const TextTables& texts) {
  control.ClearText();
  for (char16_t code : texts.Codes(table, entry)) control.AddCode(code);
}

void ShowListText(TextSink& control, int entry, int table, const TextTables& texts) {
  control.ClearText();
  // Only tables 3..5 are shown here; for any other table the control is left cleared.
  if (table < 3 || table > 5) return;
  for (char16_t code : texts.Codes(table, entry)) control.AddCode(code);
}

std::string CodesToUtf8(std::span<const char16_t> codes) {
  return ui::CodesToUtf8(std::u16string_view(codes.data(), codes.size()));
}

}  // namespace liege
