#include "text/numbers.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>


namespace zorvan::text {
namespace {

struct ParseCase {
  const char* text;
  bool ok;
  double value;
};

TEST(ParseNumber, AcceptsBothSeparatorsAndTheDocumentedForms) {
  const ParseCase cases[] = {
      {"1,5e2", true, 150},  {"1.5", true, 1.5},     {"  -3,25 ", true, -3.25},
      {"+7", true, 7},        {"5.", true, 5},        {".5", true, 0.5},
      {".", true, 0},         {"1E3", true, 1000},    {"2e-3", true, 0.002},
      {"1e-400", true, 0},    {"0099", true, 99},     {"\t12\r\n", true, 12},
      {"1.5.2", false, 0},    {"-", false, 0},        {"+", false, 0},
      {"1e", false, 0},       {"1e+", false, 0},      {"", false, 0},
      {"1 000", false, 0},    {"12a", false, 0},      {"--1", false, 0},
      {"+-5", false, 0},      {"e5", false, 0},       {"1e999", false, 0},
      {"0x10", false, 0},     {"inf", false, 0},      {"nan", false, 0},
  };
  for (const auto& c : cases) {
    double v = -1;
    const int pos = ParseNumber(c.text, v);
    EXPECT_EQ(pos == 0, c.ok) << '"' << c.text << '"';
    if (c.ok) {
      EXPECT_DOUBLE_EQ(v, c.value) << '"' << c.text << '"';
    }
  }
}

TEST(ParseNumber, ErrorPositionNamesTheFirstCharacterThatDoesNotFit) {
  double v;
  EXPECT_EQ(ParseNumber("12a", v), 3);
  EXPECT_EQ(ParseNumber("1.5.2", v), 4);
  EXPECT_EQ(ParseNumber(" x", v), 1);  // counted in the trimmed text
  EXPECT_GT(ParseNumber("-", v), 0);
  EXPECT_GT(ParseNumber("", v), 0);
}

TEST(ParseNumber, LeavesNoFloatingPointFlags) {
  std::feclearexcept(FE_ALL_EXCEPT);
  double v;
  ParseNumber("1e999", v);
  ParseNumber("1e-999", v);
  EXPECT_FALSE(std::fetestexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO | FE_UNDERFLOW));
}

TEST(FloatToStr, GeneralFormatWithRegionalSeparator) {
  const std::pair<double, const char*> cases[] = {
      {0.012, "0,012"},
      {210000, "210000"},
      {114.3, "114,3"},
      {-2.5, "-2,5"},
      {0, "0"},
      {90, "90"},
      {0.1 + 0.2, "0,3"},            // 15 significant digits
      {123456789012345.0, "123456789012345"},
      {1234567890123456.0, "1,23456789012346E15"},
      {1e20, "1E20"},
      {0.0001, "0,0001"},
      {0.00001, "1E-5"},
      {1.5e-7, "1,5E-7"},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(FloatToStr(value, ','), expected) << value;
  EXPECT_EQ(FloatToStr(0.012, '.'), "0.012");
  EXPECT_EQ(FloatToStr(std::nan(""), ','), "NAN");
}

TEST(FormatFixed, RoundsToNearestAndDropsTheSignOfZero) {
  EXPECT_EQ(FormatFixed(99, 3, ','), "99,000");
  EXPECT_EQ(FormatFixed(99, 3, '.'), "99.000");
  EXPECT_EQ(FormatFixed(22.6, 0, ','), "23");
  EXPECT_EQ(FormatFixed(-123.4, 0, ','), "-123");
  EXPECT_EQ(FormatFixed(-0.4, 0, ','), "0");
  EXPECT_EQ(FormatFixed(-0.0004, 3, ','), "0,000");
  EXPECT_EQ(FormatFixed(-0.6, 0, ','), "-1");
}

}  // namespace
}  // namespace zorvan::text
