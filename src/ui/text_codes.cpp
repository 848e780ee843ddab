/*
 * Converts between UTF-8 and the screens' 16-bit codes, with a strict decoder beside them.
 * Utf8ToCodes is lenient and never fails, DecodeUtf8 refuses malformed input as a whole, and
 * CodesToUtf8 joins surrogate pairs back into one character.
 */
#include "ui/text_codes.hpp"

#include <cstdint>

namespace liege::ui {

std::u16string Utf8ToCodes(std::string_view s) {
  std::u16string codes;
  codes.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::uint32_t cp = c;
    // The lead byte alone sets the length, and continuation bytes are not checked. For C3 A9:
    // extra is 1, cp is 0xC3 & 0x1F = 3, then (3 << 6) | 0x29 = 0xE9.
    const std::size_t extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (extra > 0) cp = c & (0x3Fu >> extra);
    // A sequence cut off at the end keeps only the bits it has, and the loop then stops because i
    // has passed the size.
    for (std::size_t k = 1; k <= extra && i + k < s.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
    i += extra + 1;
    codes.push_back(cp > 0xFFFF ? u'\uFFFD' : static_cast<char16_t>(cp));
  }
  return codes;
}

std::optional<std::u32string> DecodeUtf8(std::string_view text) {
  std::u32string characters;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte tells how many continuation bytes follow and gives the top bits.
    std::size_t extra = 0;
    if ((lead & 0xE0) == 0xC0) extra = 1;
    else if ((lead & 0xF0) == 0xE0) extra = 2;
    else if ((lead & 0xF8) == 0xF0) extra = 3;
    else if (lead >= 0x80) return std::nullopt;
    // The masks keep the lead's payload bits: 0x1F, 0x0F or 0x07 for 1, 2 or 3 continuation bytes.
    char32_t code = extra == 0 ? lead : lead & (0x7Fu >> (extra + 1));
    // Fewer than extra bytes after the lead means the character is cut off.
    if (text.size() - at <= extra) return std::nullopt;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[at + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      code = (code << 6) | (next & 0x3Fu);
    }
    constexpr char32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
    // kShortest refuses overlong forms: C0 80 decodes to 0, which is below 0x80, the least a
    // two-byte form may hold.
    if (code < kShortest[extra] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return std::nullopt;
    characters.push_back(code);
    at += extra + 1;
  }
  return characters;
}

std::string CodesToUtf8(std::u16string_view codes) {
  std::string out;
  out.reserve(codes.size());
  for (std::size_t i = 0; i < codes.size(); ++i) {
    std::uint32_t cp = codes[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < codes.size() && codes[i + 1] >= 0xDC00 && codes[i + 1] <= 0xDFFF) {
      // For example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, which is written as
      // four bytes below.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (static_cast<std::uint32_t>(codes[i + 1]) - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;
    }
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

}  // namespace liege::ui
