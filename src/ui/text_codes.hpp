// The screens hold their texts as 16-bit codes, as the game's text tables do;
// the rest of the world speaks UTF-8. The two conversions live here alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace liege::ui {

// UTF-8 to 16-bit codes. A character beyond the 16-bit range, which no text of
// the game can show, becomes U+FFFD.
std::u16string Utf8ToCodes(std::string_view utf8);

// The characters of UTF-8 text, or nothing when the bytes are not UTF-8: a
// stray or missing continuation byte, a character in a longer form than it
// needs, a surrogate half or a code beyond U+10FFFF. For what the game takes
// from outside and must keep exactly (save names, the phrase file).
std::optional<std::u32string> DecodeUtf8(std::string_view text);

// 16-bit codes to UTF-8. A surrogate pair becomes its one character; a lone
// surrogate becomes U+FFFD, so the result is always valid UTF-8.
std::string CodesToUtf8(std::u16string_view codes);

}  // namespace liege::ui
