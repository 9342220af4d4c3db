#include "text/cp1250.h"

#include <gtest/gtest.h>

namespace zorvan::text {
namespace {

TEST(Cp1250, PolishLettersBothWays) {
  // The eighteen Polish letters in their Windows-1250 codes.
  const std::string bytes = "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF";
  const std::string utf8 = "ĄĆĘŁŃÓŚŹŻąćęłńóśźż";
  EXPECT_EQ(Cp1250ToUtf8(bytes), utf8);
  std::size_t missing = 99;
  EXPECT_EQ(Utf8ToCp1250(utf8, &missing), bytes);
  EXPECT_EQ(missing, 0u);
}

TEST(Cp1250, EveryByteSurvivesARoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  std::size_t missing = 99;
  EXPECT_EQ(Utf8ToCp1250(Cp1250ToUtf8(all), &missing), all);
  EXPECT_EQ(missing, 0u);
}

TEST(Cp1250, UnmappableAndMalformedAreCounted) {
  std::size_t missing = 0;
  EXPECT_EQ(Utf8ToCp1250("a\xE2\x82\xBD" "b", &missing), "a?b");  // rouble sign
  EXPECT_EQ(missing, 1u);
  EXPECT_EQ(Utf8ToCp1250("\xC3", &missing), "?");  // cut short
  EXPECT_EQ(Utf8ToCp1250("\xC0\xAF", &missing), "?");  // overlong "/"
  EXPECT_EQ(Utf8ToCp1250("°¬", &missing), "\xB0\xAC");
  EXPECT_EQ(missing, 0u);
}

TEST(Cp1252, WesternLettersAndTheUndefinedBytes) {
  // Bytes where Windows-1252 differs from Windows-1250 and from Latin-1,
  // and its five undefined bytes, which come through as C1 controls.
  EXPECT_EQ(Cp1252ToUtf8("\x80\x8C\x8E\x9F\xA3\xB3\xBF\xE6\xFF"), "€ŒŽŸ£³¿æÿ");
  EXPECT_EQ(Cp1252ToUtf8("\x81\x8D\x8F\x90\x9D"), "\u0081\u008D\u008F\u0090\u009D");
  EXPECT_EQ(Cp1252ToUtf8("ascii"), "ascii");
}

}  // namespace
}  // namespace zorvan::text
