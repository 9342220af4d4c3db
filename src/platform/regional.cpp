/*
 * Derives a locale's decimal separator and short date pattern from fixed tables keyed by POSIX
 * locale names, and formats or parses dates with them. The environment variants take the name from
 * LC_NUMERIC or LC_TIME through LocaleNameFromEnvironment. FormatDate turns seconds into local
 * date text by a pattern of d, M and y runs, and LocalNoonOfDate turns an ISO date into the
 * seconds of that day's local noon.
 */
#include "platform/regional.h"

#include "platform/locales.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <string>

namespace zorvan::platform {
namespace {

// Languages whose usual decimal separator is a comma (ISO 639-1 codes).
constexpr std::array<std::string_view, 49> kCommaLanguages = {
    "af", "az", "be", "bg", "bs", "ca", "cs", "da", "de", "el", "eo", "es", "et",
    "eu", "fi", "fo", "fr", "fy", "gl", "hr", "hu", "hy", "id", "is", "it", "ka",
    "kk", "ky", "lb", "lt", "lv", "mk", "mn", "nb", "nl", "nn", "no", "pl", "pt",
    "ro", "ru", "sk", "sl", "sq", "sr", "sv", "tr", "uk", "vi"};

// Countries where a comma language writes a point.
constexpr std::array<std::string_view, 12> kPointTerritories = {
    "de_CH", "de_LI", "fr_CH", "it_CH", "es_MX", "es_US", "es_PR",
    "es_DO", "es_GT", "es_HN", "es_NI", "es_PA"};

}  // namespace

char DecimalSeparatorForLocale(std::string_view name) noexcept {
  name = LocaleBaseName(name);
  const std::string_view language = name.substr(0, name.find('_'));
  // The full territory is checked before the language, so "de_CH" gives '.' although "de" is a
  // comma language. "pl_PL.UTF-8" reduces to "pl_PL", misses this list and gives ','.
  if (std::find(kPointTerritories.begin(), kPointTerritories.end(), name) !=
      kPointTerritories.end())
    return '.';
  if (std::find(kCommaLanguages.begin(), kCommaLanguages.end(), language) !=
      kCommaLanguages.end())
    return ',';
  return '.';
}

char DecimalSeparatorFromEnvironment() noexcept {
  return DecimalSeparatorForLocale(LocaleNameFromEnvironment("LC_NUMERIC"));
}

namespace {

// Short date patterns by territory, then by language, as the regional
// settings of those countries write them.
struct DatePattern {
  std::string_view locale;
  std::string_view pattern;
};
constexpr DatePattern kTerritoryDates[] = {
    {"en_US", "M/d/yyyy"}, {"en_GB", "dd/MM/yyyy"}, {"en_IE", "dd/MM/yyyy"}, {"en_AU", "d/MM/yyyy"},
    {"en_CA", "yyyy-MM-dd"}, {"en_ZA", "yyyy/MM/dd"}, {"de_CH", "dd.MM.yyyy"}, {"fr_CA", "yyyy-MM-dd"},
    {"nl_BE", "d/MM/yyyy"}, {"fr_CH", "dd.MM.yyyy"},
};
constexpr DatePattern kLanguageDates[] = {
    {"pl", "dd.MM.yyyy"}, {"de", "dd.MM.yyyy"}, {"cs", "dd.MM.yyyy"}, {"sk", "dd.MM.yyyy"},
    {"ru", "dd.MM.yyyy"}, {"uk", "dd.MM.yyyy"}, {"fi", "d.M.yyyy"},   {"nb", "dd.MM.yyyy"},
    {"da", "dd-MM-yyyy"}, {"nl", "d-M-yyyy"},   {"fr", "dd/MM/yyyy"}, {"it", "dd/MM/yyyy"},
    {"es", "dd/MM/yyyy"}, {"pt", "dd/MM/yyyy"}, {"sv", "yyyy-MM-dd"}, {"lt", "yyyy-MM-dd"},
    {"hu", "yyyy.MM.dd"}, {"en", "M/d/yyyy"},
};

}  // namespace

std::string ShortDatePatternForLocale(std::string_view name) {
  name = LocaleBaseName(name);
  for (const DatePattern& d : kTerritoryDates)
    if (d.locale == name) return std::string(d.pattern);
  // A territory without its own entry falls back to its language: "en_NZ" gives "M/d/yyyy". A
  // language absent from both tables, such as "ja", gives ISO "yyyy-MM-dd".
  const std::string_view language = name.substr(0, name.find('_'));
  for (const DatePattern& d : kLanguageDates)
    if (d.locale == language) return std::string(d.pattern);
  return "yyyy-MM-dd";
}

std::string ShortDatePatternFromEnvironment() {
  return ShortDatePatternForLocale(LocaleNameFromEnvironment("LC_TIME"));
}

std::string FormatDate(std::int64_t seconds, std::string_view pattern) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return {};
  const int fields[3] = {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
  std::string out;
  for (std::size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    std::size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c) ++run;
    const int field = c == 'd' ? 0 : c == 'M' ? 1 : c == 'y' ? 2 : -1;
    if (field < 0) {
      out.append(run, c);
    } else {
      int value = fields[field];
      if (field == 2 && run <= 2) value %= 100;
      std::string digits = std::to_string(value);
      // Day and month get at least run digits, capped at two. The year gets two digits mod 100 for
      // "y" or "yy", else run digits. For 5 March 2024, "d/MM/yyyy" gives "5/03/2024", and "yy"
      // gives the year as "24".
      const std::size_t width = field == 2 ? (run <= 2 ? 2 : run) : std::min<std::size_t>(run, 2);
      if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
      out += digits;
    }
    i += run;
  }
  return out;
}

bool LocalNoonOfDate(std::string_view iso, std::int64_t& seconds) {
  auto digits = [&](std::size_t from, std::size_t count, int& value) {
    value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
      if (iso[i] < '0' || iso[i] > '9') return false;
      value = value * 10 + (iso[i] - '0');
    }
    return true;
  };
  int year = 0, month = 0, day = 0;
  // Only the exact form "YYYY-MM-DD" is accepted; a sign or a space fails the digit check.
  if (iso.size() != 10 || iso[4] != '-' || iso[7] != '-' || !digits(0, 4, year) || !digits(5, 2, month) ||
      !digits(8, 2, day) || month < 1 || month > 12 || day < 1)
    return false;
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // This applies the Gregorian leap rule: "2023-02-29" and "1900-02-29" fail, while "2000-02-29"
  // passes.
  if (day > kDays[month - 1] || (month == 2 && day == 29 && !leap)) return false;
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  // Noon with tm_isdst set to -1 lets mktime decide daylight saving; a clock shift of an hour from
  // noon still stays on the same date.
  local.tm_hour = 12;
  local.tm_isdst = -1;
  const std::time_t t = std::mktime(&local);
  if (t == static_cast<std::time_t>(-1)) return false;
  seconds = static_cast<std::int64_t>(t);
  return true;
}

}  // namespace zorvan::platform
