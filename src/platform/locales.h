#pragma once
// The Windows locale list, as the language choice of the program needs it.
//
// Language files are named after Windows' three-letter language abbreviation
// of a locale (PLK for Polish, ENU for American English, DEU for German), and
// the program picks the file of the user's own language. On Linux the user's
// locale comes from LC_ALL, LC_MESSAGES and LANG (the first that is set and
// not empty), and this table ties locale names to the Windows locale
// identifiers (LCIDs) and abbreviations. The values are public facts.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zorvan::platform {

struct LocaleInfo {
  std::int32_t lcid;          // Windows locale identifier
  std::string_view tag;       // language tag, e.g. "pl-PL"
  std::string_view abbreviation;  // three-letter language abbreviation, e.g. "PLK"
  std::string_view name;      // display name of the language
};

// The supported locales in the order the list gives them.
std::span<const LocaleInfo> SupportedLocales() noexcept;

// The language of a language tag: "en" of "en-GB".
std::string_view LanguageOf(std::string_view tag) noexcept;

// The identifier that stands for no usable locale: American English, which
// Windows reports when it reports none.
inline constexpr std::int32_t kFallbackLcid = 1033;

// A POSIX locale name without its ".codeset" and "@modifier":
// "pl_PL.UTF-8@euro" gives "pl_PL".
std::string_view LocaleBaseName(std::string_view locale_name) noexcept;

// The locale name the environment gives the category whose variable is
// `category` ("LC_NUMERIC", "LC_TIME", "LC_MESSAGES"): LC_ALL, else that
// variable, else LANG, the first that is set and not empty; empty when none
// is.
std::string_view LocaleNameFromEnvironment(const char* category) noexcept;

// The locale identifier of a POSIX locale name such as "pl_PL.UTF-8" or
// "de_AT@euro": the locale of the same language and territory, else the
// first of the same language, else kFallbackLcid ("C", "POSIX", empty).
std::int32_t LcidForLocaleName(std::string_view locale_name) noexcept;

// The process's default locale identifier from LC_ALL, LC_MESSAGES, LANG.
std::int32_t DefaultLcid() noexcept;

// The first listed locale whose identifier equals `lcid`, both taken as
// absolute values; nullptr when none does.
const LocaleInfo* FindLocale(std::int32_t lcid) noexcept;

// Whether the locale's language is written in a double-byte script (Chinese,
// Japanese, Korean) or right to left (Arabic, Hebrew, Persian, Urdu).
bool IsFarEast(std::int32_t lcid) noexcept;
bool IsMiddleEast(std::int32_t lcid) noexcept;

}  // namespace zorvan::platform
