#pragma once
// Windows-1250, the program's 8-bit ("ANSI") code page, and UTF-8.
//
// The catalogue and the fixed-record files are 8-bit Windows-1250 text; the
// forms and everything shown hold UTF-8. Conversions are lossless for every
// byte; a character Windows-1250 cannot hold becomes "?" and is counted.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zorvan::text {

inline constexpr char32_t kInvalidChar = 0xFFFD;

std::string Cp1250ToUtf8(std::string_view bytes);

// UTF-8 of Windows-1252 text (Western European Windows), for documents
// written on such systems. Every byte maps to a code point.
std::string Cp1252ToUtf8(std::string_view bytes);

// The code point of one Windows-1250 or Windows-1252 byte.
char32_t Cp1250Char(unsigned char b) noexcept;
char32_t Cp1252Char(unsigned char b) noexcept;

// Converts UTF-8 to Windows-1250. Characters without a Windows-1250 byte (and
// malformed UTF-8) become "?"; their number goes to *unmappable when given.
std::string Utf8ToCp1250(std::string_view utf8, std::size_t* unmappable = nullptr);

// The Windows-1250 byte of a code point, if it has one.
std::optional<unsigned char> Cp1250FromCodePoint(char32_t cp) noexcept;

// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, char32_t cp);

// Decodes the character at byte offset i (i < s.size()) and advances i past
// it; malformed input yields kInvalidChar and advances at least one byte.
char32_t DecodeUtf8(std::string_view s, std::size_t& i) noexcept;

// The byte-order mark with which editors may begin a UTF-8 file.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Whether s is well-formed UTF-8: no stray or missing continuation bytes, no
// overlong forms, surrogates or code points above U+10FFFF.
bool IsValidUtf8(std::string_view s) noexcept;

// Whether text without a byte-order mark is UTF-8 rather than Windows-1250:
// valid UTF-8 that holds a multi-byte character. Plain ASCII reads the same
// either way; Windows-1250 text with letters beyond ASCII is practically
// never valid UTF-8.
bool IsMultiByteUtf8(std::string_view s) noexcept;

}  // namespace zorvan::text
