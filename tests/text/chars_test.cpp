/*
 * Tests the UTF-8 text helpers: positions and lengths count characters rather than bytes,
 * out-of-range positions and counts are clamped instead of reading outside the string, padding
 * never shortens, and the case-insensitive comparison folds letters beyond ASCII.
 */
#include "text/chars.h"

#include <gtest/gtest.h>

namespace zorvan::text {
namespace {

TEST(Chars, PositionsCountCharactersNotBytes) {
  // "Różnica: ąę" is 11 characters, so position 10 starts at "ą", and dropping 8 characters
  // removes "Różnica:" and leaves " ąę".
  const std::string s = "Różnica: ąę";  // ó, ż, ą, ę take two bytes each
  EXPECT_EQ(CharCount(s), 11u);
  EXPECT_EQ(CopyChars(s, 1, 7), "Różnica");
  EXPECT_EQ(CopyChars(s, 10, 5), "ąę");
  EXPECT_EQ(DropChars(s, 8), " ąę");
}

TEST(Chars, CopyNeverReadsOutside) {
  EXPECT_EQ(CopyChars("abc", 3, 100), "c");
  EXPECT_EQ(CopyChars("abc", 4, 1), "");
  EXPECT_EQ(CopyChars("abc", 0, 2), "a");  // position 0 counts from 1
  EXPECT_EQ(CopyChars("abc", -5, 3), "");
  EXPECT_EQ(CopyChars("abc", 2, 0), "");
  EXPECT_EQ(DropChars("abc", 10), "");
}

TEST(Chars, PadAndTrim) {
  std::string s = "ł";
  PadRight(s, 3);
  EXPECT_EQ(s, "ł  ");
  PadRight(s, 2);  // never cuts
  EXPECT_EQ(s, "ł  ");
  // Besides blanks, Trim removes control characters such as \x01 inside the leading run.
  EXPECT_EQ(Trim(std::string_view("\t \x01 a b \r\n", 10)), "a b");
  EXPECT_EQ(Trim("   "), "");
}


TEST(Chars, EqualNoCaseFoldsLettersOfEveryScriptWeShow) {
  struct Case {
    const char* a;
    const char* b;
    bool equal;
  };
  // Letters fold across scripts, but non-letters and letters with diacritics stay distinct. An
  // invalid byte must match itself while the letter beside it folds.
  for (const Case& c : {Case{"Stal P235GH", "STAL p235gh", true}, Case{"ĄĆĘŁŃÓŚŹŻ", "ąćęłńóśźż", true},
                        Case{"ÀÞ Ÿ ĹĽŇ", "àþ ÿ ĺľň", true}, Case{"ΣΩ ЖЁ", "σω жё", true},
                        Case{"×", "÷", false}, Case{"Łódź", "Lodz", false}, Case{"ab", "abc", false},
                        Case{"", "", true}, Case{"a\xFF", "A\xFF", true}}) {
    // Each pair is checked in both orders, so the comparison must be symmetric.
    EXPECT_EQ(EqualNoCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
    EXPECT_EQ(EqualNoCase(c.b, c.a), c.equal) << c.b << " / " << c.a;
  }
}

}  // namespace
}  // namespace zorvan::text
