/*
 * Counts text positions in characters rather than bytes: any byte that is not a continuation byte
 * starts a new character. OffsetOfChar turns a 0-based character index into a byte offset, and
 * CopyChars, DropChars and the padding functions are built on it or on CharCount. EqualNoCase
 * decodes both texts with DecodeUtf8 and compares them one code point at a time after FoldCase.
 */
#include "text/chars.h"

#include "text/cp1250.h"

namespace zorvan::text {
namespace {

// A UTF-8 continuation byte has the bit pattern 10xxxxxx.
bool IsContinuation(unsigned char c) noexcept { return (c & 0xC0) == 0x80; }

// Byte offset of the character with 0-based index `index`, or s.size() when
// there are fewer characters.
std::size_t OffsetOfChar(std::string_view s, std::size_t index) noexcept {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (IsContinuation(static_cast<unsigned char>(s[i]))) continue;
    // An index past the last character falls through to s.size().
    if (chars == index) return i;
    ++chars;
  }
  return s.size();
}

// Every byte of a multi-byte character is at least 0x80, so trimming never cuts into a character.
bool IsBlank(char c) noexcept { return static_cast<unsigned char>(c) <= 0x20; }

}  // namespace

std::size_t CharCount(std::string_view s) noexcept {
  std::size_t n = 0;
  for (char c : s) n += IsContinuation(static_cast<unsigned char>(c)) ? 0 : 1;
  return n;
}

std::size_t CharEnd(std::string_view s, std::size_t i) noexcept {
  ++i;
  while (i < s.size() && IsContinuation(static_cast<unsigned char>(s[i]))) ++i;
  return i;
}

std::string CopyChars(std::string_view s, std::ptrdiff_t pos, std::ptrdiff_t count) {
  // For example, CopyChars("abcd", -1, 4) gives count = 4 + (-2) = 2 and pos = 1, so the result is
  // "ab".
  if (pos < 1) {
    count += pos - 1;
    pos = 1;
  }
  if (count <= 0) return {};
  const std::size_t begin = OffsetOfChar(s, static_cast<std::size_t>(pos - 1));
  const std::string_view rest = s.substr(begin);
  // The offset is taken within `rest`; a count larger than what remains keeps all of `rest`.
  const std::size_t end = OffsetOfChar(rest, static_cast<std::size_t>(count));
  return std::string(rest.substr(0, end));
}

std::string DropChars(std::string_view s, std::size_t count) {
  return std::string(s.substr(OffsetOfChar(s, count)));
}

void PadRight(std::string& s, std::size_t width) {
  const std::size_t n = CharCount(s);
  // Width counts characters: PadRight on "ż" (two bytes) to width 3 appends two blanks.
  if (n < width) s.append(width - n, ' ');
}

void PadLeft(std::string& s, std::size_t width) {
  const std::size_t n = CharCount(s);
  if (n < width) s.insert(0, width - n, ' ');
}

std::string_view TrimLeft(std::string_view s) noexcept {
  std::size_t i = 0;
  while (i < s.size() && IsBlank(s[i])) ++i;
  return s.substr(i);
}

std::string_view TrimRight(std::string_view s) noexcept {
  std::size_t n = s.size();
  while (n > 0 && IsBlank(s[n - 1])) --n;
  return s.substr(0, n);
}

std::string_view Trim(std::string_view s) noexcept { return TrimRight(TrimLeft(s)); }

std::string AsciiUpper(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return r;
}

namespace {

// The lower-case partner of an upper-case letter; every other character
// unchanged.
char32_t FoldCase(char32_t c) noexcept {
  if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + 32 : c;
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB && c != 0x3A2) ||
      (c >= 0x410 && c <= 0x42F))
    return c + 32;
  // Cyrillic Ѐ..Џ (0400..040F) have their lower-case forms 80 code points higher.
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  if (c == 0x178) return 0xFF;
  // Latin Extended-A pairs an upper-case letter with the next code point;
  // the pairs start on even code points except in 0139..0148 and 0179..017E.
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c | 1;
  // In these ranges the upper-case letter has the odd code point, so adding 1 gives its partner.
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c + 1 : c;
  return c;
}

}  // namespace

bool EqualNoCase(std::string_view a, std::string_view b) noexcept {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size())
    if (FoldCase(DecodeUtf8(a, i)) != FoldCase(DecodeUtf8(b, j))) return false;
  return i == a.size() && j == b.size();
}

}  // namespace zorvan::text
