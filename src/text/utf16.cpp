/*
 * Converts between UTF-8 and UTF-16 one code point at a time: DecodeUtf8 and AppendUtf8 from the
 * Windows-1250 header handle the UTF-8 side, and DecodeUtf16 and AppendUtf16 here handle the
 * UTF-16 side.
 */
#include "text/utf16.h"

#include "text/cp1250.h"

namespace zorvan::text {

void AppendUtf16(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out += static_cast<char16_t>(cp);
  } else {
    // Example: U+1F600 minus 0x10000 is 0xF600; its top ten bits (0x3D) give 0xD83D and its low
    // ten bits (0x200) give 0xDE00.
    out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
    out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
  }
}

char32_t DecodeUtf16(std::u16string_view units, std::size_t& i) noexcept {
  const char16_t u = units[i++];
  if (u >= 0xD800 && u <= 0xDBFF && i < units.size() && units[i] >= 0xDC00 && units[i] <= 0xDFFF)
    return 0x10000 + ((char32_t{u} - 0xD800) << 10) + (char32_t{units[i++]} - 0xDC00);
  return u;
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) AppendUtf16(out, DecodeUtf8(utf8, i));
  return out;
}

std::string Utf16ToUtf8(std::u16string_view units) {
  std::string out;
  out.reserve(units.size());
  for (std::size_t i = 0; i < units.size();) {
    const char32_t cp = DecodeUtf16(units, i);
    // A lone surrogate that DecodeUtf16 returns has no UTF-8 form, so U+FFFD takes its place.
    AppendUtf8(out, cp >= 0xD800 && cp <= 0xDFFF ? kInvalidChar : cp);
  }
  return out;
}

}  // namespace zorvan::text
