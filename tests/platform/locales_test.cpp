// The locale list and the user's default locale.

#include "platform/locales.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace zorvan::platform {
namespace {

// Where a language has several identifiers, the region picks one: en_US gives 1033, en_GB 2057,
// de_AT 3079. An unlisted region of a known language takes that language's default (de_BE gives
// 1031). The codeset and the "@euro" modifier play no part, and a bare "pl" is enough. C, POSIX,
// C.UTF-8, empty and unknown names all give kFallbackLcid.
TEST(Locales, NamesToIdentifiers) {
  struct Case {
    const char* name;
    std::int32_t lcid;
  };
  const Case cases[] = {
      {"pl_PL.UTF-8", 1045}, {"pl_PL", 1045},         {"pl", 1045},           {"en_US.UTF-8", 1033},
      {"en_GB.UTF-8", 2057}, {"de_DE.UTF-8@euro", 1031}, {"de_AT.UTF-8", 3079}, {"de_BE.UTF-8", 1031},
      {"zh_CN.UTF-8", 2052}, {"ja_JP.eucJP", 1041},   {"C", kFallbackLcid},   {"POSIX", kFallbackLcid},
      {"C.UTF-8", kFallbackLcid}, {"", kFallbackLcid}, {"xx_YY", kFallbackLcid},
  };
  for (const auto& c : cases) EXPECT_EQ(LcidForLocaleName(c.name), c.lcid) << c.name;
}

TEST(Locales, DefaultFromLcAllThenLcMessagesThenLang) {
  // Each call sets or unsets all three variables before asking, so no expectation depends on the
  // one before it.
  const auto with = [](const char* all, const char* messages, const char* lang) {
    for (auto [variable, value] : {std::pair{"LC_ALL", all}, {"LC_MESSAGES", messages}, {"LANG", lang}}) {
      if (value) setenv(variable, value, 1);
      else unsetenv(variable);
    }
    return DefaultLcid();
  };
  EXPECT_EQ(with("pl_PL.UTF-8", "de_DE.UTF-8", "en_GB.UTF-8"), 1045);
  // An empty LC_ALL is passed over and LC_MESSAGES decides.
  EXPECT_EQ(with("", "de_DE.UTF-8", "en_GB.UTF-8"), 1031);
  EXPECT_EQ(with(nullptr, nullptr, "en_GB.UTF-8"), 2057);
  EXPECT_EQ(with(nullptr, nullptr, nullptr), kFallbackLcid);
  // The last call already unset LC_ALL and LC_MESSAGES; this leaves no LANG behind for later
  // tests.
  unsetenv("LANG");
}

TEST(Locales, TheListIsSoundAndHoldsTheShippedLanguages) {
  std::set<std::int32_t> ids;
  for (const auto& l : SupportedLocales()) {
    EXPECT_TRUE(ids.insert(l.lcid).second) << l.lcid << " twice";
    EXPECT_EQ(l.abbreviation.size(), 3u) << l.tag;
    EXPECT_FALSE(l.name.empty()) << l.tag;
    // Turning the tag's '-' into '_' must parse back to the same identifier, so the table and the
    // name parser agree with each other.
    EXPECT_EQ(LcidForLocaleName(std::string(l.tag).replace(l.tag.find('-'), 1, "_")), l.lcid) << l.tag;
  }
  for (auto [lcid, ext] : {std::pair{1045, "PLK"}, {1033, "ENU"}, {2057, "ENG"}, {1031, "DEU"}}) {
    ASSERT_NE(FindLocale(lcid), nullptr) << lcid;
    EXPECT_EQ(FindLocale(lcid)->abbreviation, ext);
  }
  // A negated identifier finds the same entry as the positive one, and an identifier not in the
  // list gives nullptr.
  EXPECT_EQ(FindLocale(-1045), FindLocale(1045));
  EXPECT_EQ(FindLocale(1), nullptr);
  EXPECT_TRUE(IsFarEast(1041));
  EXPECT_TRUE(IsMiddleEast(1025));
  EXPECT_FALSE(IsFarEast(1045));
}

}  // namespace
}  // namespace zorvan::platform
