#pragma once
// Character-position helpers for UTF-8 text.
//
// The list items of the calculation window are fixed-pitch lines whose numbers
// are read back from fixed character positions, so positions must count
// characters, not bytes. Every text the program builds is valid UTF-8 (it comes
// from Windows-1250 or from our own literals), so a character is a lead byte
// with its continuation bytes. Positions are 1-based, as the item layout and
// the messages describe them.

#include <cstddef>
#include <string>
#include <string_view>

namespace zorvan::text {

// Number of characters (code points) in s.
std::size_t CharCount(std::string_view s) noexcept;

// The byte offset just past the character that starts at byte offset i
// (i < s.size()): past its continuation bytes.
std::size_t CharEnd(std::string_view s, std::size_t i) noexcept;

// The characters at positions pos .. pos+count-1 (1-based). Positions before 1
// count from 1; a range past the end is cut at the end; nothing is read
// outside s.
std::string CopyChars(std::string_view s, std::ptrdiff_t pos, std::ptrdiff_t count);

// s without its first `count` characters (all of them when count exceeds the
// length).
std::string DropChars(std::string_view s, std::size_t count);

// Appends blanks while s has fewer than `width` characters; a longer text is
// left as it is.
void PadRight(std::string& s, std::size_t width);
// Puts blanks before s while it has fewer than `width` characters.
void PadLeft(std::string& s, std::size_t width);

// Removes characters up to and including the blank (control characters and
// blanks) from both ends.
std::string_view Trim(std::string_view s) noexcept;
std::string_view TrimLeft(std::string_view s) noexcept;
std::string_view TrimRight(std::string_view s) noexcept;

// Whether a and b are the same text without regard to letter case, as the
// original platform compares list texts: the simple case pairs of Latin
// (with Latin-1 and Latin Extended-A, so every Polish letter), Greek and
// Cyrillic; other characters must be equal.
bool EqualNoCase(std::string_view a, std::string_view b) noexcept;

// ASCII upper case; other bytes are left alone.
std::string AsciiUpper(std::string_view s);

}  // namespace zorvan::text
