#pragma once
// The user's regional number settings.
//
// Numbers are shown with the decimal separator of the user's locale, as a
// Windows program takes it from the regional settings. On Linux it comes from
// the locale named by LC_ALL, then LC_NUMERIC, then LANG (the first that is
// set and not empty); "C", "POSIX" and an unset locale give ".". Start-up
// reads it once into the main window, which passes it to every number text;
// nothing here is kept. Typed numbers accept both separators whatever this
// says (text/numbers.h).

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvan::platform {

// The decimal separator used by a locale name such as "pl_PL.UTF-8".
char DecimalSeparatorForLocale(std::string_view locale_name) noexcept;

// The decimal separator from LC_ALL, LC_NUMERIC and LANG.
char DecimalSeparatorFromEnvironment() noexcept;

// The short date pattern of a locale name, in the letters of the regional
// settings: "d" day, "M" month, "y" year, doubled for two digits
// ("dd.MM.yyyy" in Polish and German, "M/d/yyyy" in American English).
// Unknown locales, "C" and "POSIX" give the ISO order "yyyy-MM-dd".
std::string ShortDatePatternForLocale(std::string_view locale_name);

// The short date pattern from LC_ALL, LC_TIME and LANG.
std::string ShortDatePatternFromEnvironment();

// The local calendar date of `seconds` (since 1970-01-01 UTC) written with
// `pattern`: "d"/"dd" the day, "M"/"MM" the month, "yy"/"yyyy" the year;
// every other character is copied.
std::string FormatDate(std::int64_t seconds, std::string_view pattern);

// Local noon of the calendar date "YYYY-MM-DD", in seconds since
// 1970-01-01 UTC (noon, so that the date survives any daylight-saving
// shift); false, `seconds` untouched, when the text is not such a date.
bool LocalNoonOfDate(std::string_view iso_date, std::int64_t& seconds);

}  // namespace zorvan::platform
