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

#include <string_view>

namespace zorvan::platform {

// The decimal separator used by a locale name such as "pl_PL.UTF-8".
char DecimalSeparatorForLocale(std::string_view locale_name) noexcept;

// The decimal separator from LC_ALL, LC_NUMERIC and LANG.
char DecimalSeparatorFromEnvironment() noexcept;

}  // namespace zorvan::platform
