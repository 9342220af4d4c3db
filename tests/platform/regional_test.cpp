#include "platform/regional.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zorvan::platform {
namespace {

TEST(Regional, SeparatorOfLocaleNames) {
  const std::pair<const char*, char> cases[] = {
      {"pl_PL.UTF-8", ','}, {"pl_PL", ','},   {"de_DE.UTF-8@euro", ','}, {"de_CH.UTF-8", '.'},
      {"en_US.UTF-8", '.'}, {"en_GB", '.'},   {"C", '.'},                {"POSIX", '.'},
      {"C.UTF-8", '.'},     {"fr_FR", ','},   {"ja_JP.UTF-8", '.'},      {"", '.'},
  };
  for (const auto& [name, sep] : cases) EXPECT_EQ(DecimalSeparatorForLocale(name), sep) << name;
}

TEST(Regional, EnvironmentOrderIsLcAllThenLcNumericThenLang) {
  auto run = [](const char* all, const char* numeric, const char* lang) {
    for (auto [var, val] : {std::pair{"LC_ALL", all}, {"LC_NUMERIC", numeric}, {"LANG", lang}}) {
      if (val) setenv(var, val, 1);
      else unsetenv(var);
    }
    return DecimalSeparatorFromEnvironment();
  };
  EXPECT_EQ(run("pl_PL.UTF-8", "en_US", "en_US"), ',');
  EXPECT_EQ(run(nullptr, "pl_PL", "en_US"), ',');
  EXPECT_EQ(run("", "en_US", "pl_PL"), '.');  // an empty variable counts as unset
  EXPECT_EQ(run(nullptr, nullptr, "pl_PL.UTF-8"), ',');
  EXPECT_EQ(run(nullptr, nullptr, nullptr), '.');
}

}  // namespace
}  // namespace zorvan::platform
