#include "text/numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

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

// The C library's numeric locale switched to `name` (e.g. "pl_PL") for
// the life of this object, as a GUI toolkit switches it to the user's when
// it starts. Where the locale is not installed it is compiled from the
// system's locale sources into `dir`; Active() tells whether either worked.
class NumericLocale {
 public:
  NumericLocale(const std::string& name, const test::TempDir& dir) : previous_(std::setlocale(LC_NUMERIC, nullptr)) {
    const std::string full = name + ".UTF-8";
    if (std::setlocale(LC_NUMERIC, full.c_str()) != nullptr) return;
    if (!std::filesystem::exists("/usr/share/i18n/locales/" + name)) return;
    // Warnings about categories the test does not use still give a locale.
    [[maybe_unused]] const int status = std::system(("localedef -c -i " + name + " -f UTF-8 '" + dir.Path(full) + "' >/dev/null 2>&1").c_str());
    setenv("LOCPATH", dir.Dir().c_str(), 1);
    std::setlocale(LC_NUMERIC, full.c_str());
  }
  ~NumericLocale() {
    std::setlocale(LC_NUMERIC, previous_.c_str());
    unsetenv("LOCPATH");
  }
  NumericLocale(const NumericLocale&) = delete;
  NumericLocale& operator=(const NumericLocale&) = delete;

  // The locale's decimal point differs from ".", so a formatting that
  // followed it would show.
  bool Active() const { return std::string(std::localeconv()->decimal_point) != "."; }

 private:
  std::string previous_;
};

// The number texts are the program's own, not the C library's: a decimal
// comma, or the two-byte Arabic separator, in the process's locale changes
// none of them.
TEST(NumberTexts, IgnoreTheProcessLocale) {
  const test::TempDir dir;
  for (const char* name : {"pl_PL", "ps_AF"}) {
    SCOPED_TRACE(name);
    const NumericLocale locale(name, dir);
    if (!locale.Active()) {
      ADD_FAILURE() << "no locale " << name << " (Debian's package locales has its sources)";
      continue;
    }
    EXPECT_EQ(FloatToStr(610, ','), "610");
    EXPECT_EQ(FloatToStr(0.012, '.'), "0.012");
    EXPECT_EQ(FloatToStr(114.3, ','), "114,3");
    EXPECT_EQ(FloatToStr(1.5e-7, '.'), "1.5E-7");
    EXPECT_EQ(FormatFixed(50, 1, '.'), "50.0");
    EXPECT_EQ(FormatFixed(45.6784, 3, ','), "45,678");
    EXPECT_EQ(FormatFixed(-0.0004, 3, ','), "0,000");
    EXPECT_EQ(FormatFixedPoint(-2.25, 2), "-2.25");
    EXPECT_EQ(FormatScientificPoint(610, 14), "6.10000000000000e+02");
  }
}

}  // namespace
}  // namespace zorvan::text
