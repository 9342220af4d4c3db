/*
 * Tests choosing the decimal separator from a locale name or from the environment, the short date
 * pattern of each locale, and reading and formatting dates. Names the code does not recognise fall
 * back to '.' and to the "yyyy-MM-dd" pattern.
 */
#include "platform/regional.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zorvan::platform {
namespace {

// Polish, German and French names give ',', but de_CH gives '.', so the region counts as well as
// the language.
TEST(Regional, SeparatorOfLocaleNames) {
  const std::pair<const char*, char> cases[] = {
      {"pl_PL.UTF-8", ','}, {"pl_PL", ','},   {"de_DE.UTF-8@euro", ','}, {"de_CH.UTF-8", '.'},
      {"en_US.UTF-8", '.'}, {"en_GB", '.'},   {"C", '.'},                {"POSIX", '.'},
      {"C.UTF-8", '.'},     {"fr_FR", ','},   {"ja_JP.UTF-8", '.'},      {"", '.'},
  };
  for (const auto& [name, sep] : cases) EXPECT_EQ(DecimalSeparatorForLocale(name), sep) << name;
}

TEST(Regional, EnvironmentOrderIsLcAllThenLcNumericThenLang) {
  // Each call sets or unsets all three variables first, so every expectation stands alone.
  auto run = [](const char* all, const char* numeric, const char* lang) {
    for (auto [var, val] : {std::pair{"LC_ALL", all}, {"LC_NUMERIC", numeric}, {"LANG", lang}}) {
      if (val) setenv(var, val, 1);
      else unsetenv(var);
    }
    return DecimalSeparatorFromEnvironment();
  };
  // A set LC_ALL wins even when the other two disagree.
  EXPECT_EQ(run("pl_PL.UTF-8", "en_US", "en_US"), ',');
  EXPECT_EQ(run(nullptr, "pl_PL", "en_US"), ',');
  EXPECT_EQ(run("", "en_US", "pl_PL"), '.');  // an empty variable counts as unset
  EXPECT_EQ(run(nullptr, nullptr, "pl_PL.UTF-8"), ',');
  EXPECT_EQ(run(nullptr, nullptr, nullptr), '.');
}


TEST(ShortDate, PatternsByLocaleAndTheirDates) {
  struct Case {
    const char* locale;
    const char* pattern;
    const char* date;  // 2024-03-05, local noon
  };
  const Case cases[] = {
      {"pl_PL.UTF-8", "dd.MM.yyyy", "05.03.2024"}, {"de_DE.UTF-8", "dd.MM.yyyy", "05.03.2024"},
      {"en_US.UTF-8", "M/d/yyyy", "3/5/2024"},     {"en_GB", "dd/MM/yyyy", "05/03/2024"},
      {"C", "yyyy-MM-dd", "2024-03-05"},          {"", "yyyy-MM-dd", "2024-03-05"},
  };
  // One instant, local noon on 2024-03-05, is formatted with each pattern: "dd" and "MM" pad to
  // two digits while "d" and "M" do not, giving "3/5/2024" against "05/03/2024".
  std::int64_t seconds = 0;
  ASSERT_TRUE(LocalNoonOfDate("2024-03-05", seconds));
  for (const Case& c : cases) {
    EXPECT_EQ(ShortDatePatternForLocale(c.locale), c.pattern) << c.locale;
    EXPECT_EQ(FormatDate(seconds, c.pattern), c.date) << c.locale;
  }
  // "yy" keeps the last two digits of the year: 2024 becomes "24".
  EXPECT_EQ(FormatDate(seconds, "yy-M-d"), "24-3-5");
  // Rejected: dates that do not exist (Feb 30, and Feb 29 of 2023, a common year), month 13, a
  // one-digit month, a two-digit year, a trailing character, and the empty string.
  for (const char* bad : {"2024-02-30", "2023-02-29", "2024-13-01", "2024-3-05", "24-03-05", "2024-03-05x", ""}) {
    // The 7 shows that a failed parse leaves the output as it was.
    std::int64_t untouched = 7;
    EXPECT_FALSE(LocalNoonOfDate(bad, untouched)) << bad;
    EXPECT_EQ(untouched, 7);
  }
  // 2024 is a leap year, so Feb 29 is accepted and formats back unchanged.
  ASSERT_TRUE(LocalNoonOfDate("2024-02-29", seconds));
  EXPECT_EQ(FormatDate(seconds, "yyyy-MM-dd"), "2024-02-29");
}

}  // namespace
}  // namespace zorvan::platform
