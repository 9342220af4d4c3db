#pragma once
// UTF-16, the form of the translations in the language files, and UTF-8, the
// form of every text the program shows.

#include <string>
#include <string_view>

namespace zorvan::text {

// Appends the UTF-16 form of a code point (a surrogate pair above U+FFFF).
void AppendUtf16(std::u16string& out, char32_t cp);

// Decodes the character at unit offset i (i < units.size()) and advances i
// past it. A lone surrogate comes back as itself.
char32_t DecodeUtf16(std::u16string_view units, std::size_t& i) noexcept;

// Code units of a UTF-8 text; malformed UTF-8 becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);

// UTF-8 of UTF-16 code units; a lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view units);

}  // namespace zorvan::text
