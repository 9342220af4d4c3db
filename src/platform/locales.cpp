/*
 * Maps POSIX locale names and Windows locale identifiers onto a fixed table of locales, each with
 * its tag, three-letter abbreviation and display name. LcidForLocaleName strips a name's codeset
 * and modifier, splits it at the underscore and matches language and territory against the table's
 * tags; DefaultLcid feeds it the environment's message locale. FindLocale goes the other way, from
 * an identifier to its entry, and IsFarEast and IsMiddleEast classify an identifier by that
 * entry's language. All lookups scan the table in its listed order, so the first entry of a
 * language is the one with the lowest identifier.
 */
#include "platform/locales.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace zorvan::platform {
namespace {

// Windows locale identifiers, language tags, abbreviations and names: the
// European languages, the common Asian and Middle Eastern ones, and a few
// more. Ordered by identifier.
constexpr std::array kLocales = {
    LocaleInfo{1025, "ar-SA", "ARA", "Arabic (Saudi Arabia)"},
    LocaleInfo{1026, "bg-BG", "BGR", "Bulgarian (Bulgaria)"},
    LocaleInfo{1027, "ca-ES", "CAT", "Catalan (Spain)"},
    LocaleInfo{1028, "zh-TW", "CHT", "Chinese (Traditional, Taiwan)"},
    LocaleInfo{1029, "cs-CZ", "CSY", "Czech (Czech Republic)"},
    LocaleInfo{1030, "da-DK", "DAN", "Danish (Denmark)"},
    LocaleInfo{1031, "de-DE", "DEU", "German (Germany)"},
    LocaleInfo{1032, "el-GR", "ELL", "Greek (Greece)"},
    LocaleInfo{1033, "en-US", "ENU", "English (United States)"},
    LocaleInfo{1035, "fi-FI", "FIN", "Finnish (Finland)"},
    LocaleInfo{1036, "fr-FR", "FRA", "French (France)"},
    LocaleInfo{1037, "he-IL", "HEB", "Hebrew (Israel)"},
    LocaleInfo{1038, "hu-HU", "HUN", "Hungarian (Hungary)"},
    LocaleInfo{1039, "is-IS", "ISL", "Icelandic (Iceland)"},
    LocaleInfo{1040, "it-IT", "ITA", "Italian (Italy)"},
    LocaleInfo{1041, "ja-JP", "JPN", "Japanese (Japan)"},
    LocaleInfo{1042, "ko-KR", "KOR", "Korean (Korea)"},
    LocaleInfo{1043, "nl-NL", "NLD", "Dutch (Netherlands)"},
    LocaleInfo{1044, "nb-NO", "NOR", "Norwegian, Bokmål (Norway)"},
    LocaleInfo{1045, "pl-PL", "PLK", "Polish (Poland)"},
    LocaleInfo{1046, "pt-BR", "PTB", "Portuguese (Brazil)"},
    LocaleInfo{1047, "rm-CH", "RMC", "Romansh (Switzerland)"},
    LocaleInfo{1048, "ro-RO", "ROM", "Romanian (Romania)"},
    LocaleInfo{1049, "ru-RU", "RUS", "Russian (Russia)"},
    LocaleInfo{1050, "hr-HR", "HRV", "Croatian (Croatia)"},
    LocaleInfo{1051, "sk-SK", "SKY", "Slovak (Slovakia)"},
    LocaleInfo{1052, "sq-AL", "SQI", "Albanian (Albania)"},
    LocaleInfo{1053, "sv-SE", "SVE", "Swedish (Sweden)"},
    LocaleInfo{1054, "th-TH", "THA", "Thai (Thailand)"},
    LocaleInfo{1055, "tr-TR", "TRK", "Turkish (Turkey)"},
    LocaleInfo{1056, "ur-PK", "URD", "Urdu (Pakistan)"},
    LocaleInfo{1057, "id-ID", "IND", "Indonesian (Indonesia)"},
    LocaleInfo{1058, "uk-UA", "UKR", "Ukrainian (Ukraine)"},
    LocaleInfo{1059, "be-BY", "BEL", "Belarusian (Belarus)"},
    LocaleInfo{1060, "sl-SI", "SLV", "Slovenian (Slovenia)"},
    LocaleInfo{1061, "et-EE", "ETI", "Estonian (Estonia)"},
    LocaleInfo{1062, "lv-LV", "LVI", "Latvian (Latvia)"},
    LocaleInfo{1063, "lt-LT", "LTH", "Lithuanian (Lithuania)"},
    LocaleInfo{1065, "fa-IR", "FAR", "Persian (Iran)"},
    LocaleInfo{1066, "vi-VN", "VIT", "Vietnamese (Vietnam)"},
    LocaleInfo{1067, "hy-AM", "HYE", "Armenian (Armenia)"},
    LocaleInfo{1068, "az-AZ", "AZE", "Azerbaijani (Latin, Azerbaijan)"},
    LocaleInfo{1069, "eu-ES", "EUQ", "Basque (Spain)"},
    LocaleInfo{1071, "mk-MK", "MKI", "Macedonian (North Macedonia)"},
    LocaleInfo{1078, "af-ZA", "AFK", "Afrikaans (South Africa)"},
    LocaleInfo{1079, "ka-GE", "KAT", "Georgian (Georgia)"},
    LocaleInfo{1080, "fo-FO", "FOS", "Faroese (Faroe Islands)"},
    LocaleInfo{1081, "hi-IN", "HIN", "Hindi (India)"},
    LocaleInfo{1082, "mt-MT", "MLT", "Maltese (Malta)"},
    LocaleInfo{1086, "ms-MY", "MSL", "Malay (Malaysia)"},
    LocaleInfo{1087, "kk-KZ", "KKZ", "Kazakh (Kazakhstan)"},
    LocaleInfo{1089, "sw-KE", "SWK", "Kiswahili (Kenya)"},
    LocaleInfo{1091, "uz-UZ", "UZB", "Uzbek (Latin, Uzbekistan)"},
    LocaleInfo{1093, "bn-IN", "BNG", "Bengali (India)"},
    LocaleInfo{1095, "gu-IN", "GUJ", "Gujarati (India)"},
    LocaleInfo{1097, "ta-IN", "TAI", "Tamil (India)"},
    LocaleInfo{1098, "te-IN", "TEL", "Telugu (India)"},
    LocaleInfo{1099, "kn-IN", "KDI", "Kannada (India)"},
    LocaleInfo{1102, "mr-IN", "MAR", "Marathi (India)"},
    LocaleInfo{1104, "mn-MN", "MON", "Mongolian (Cyrillic, Mongolia)"},
    LocaleInfo{1106, "cy-GB", "CYM", "Welsh (United Kingdom)"},
    LocaleInfo{1110, "gl-ES", "GLC", "Galician (Spain)"},
    LocaleInfo{1121, "ne-NP", "NEP", "Nepali (Nepal)"},
    LocaleInfo{1124, "fil-PH", "FPO", "Filipino (Philippines)"},
    LocaleInfo{1134, "lb-LU", "LBX", "Luxembourgish (Luxembourg)"},
    LocaleInfo{2049, "ar-IQ", "ARI", "Arabic (Iraq)"},
    LocaleInfo{2052, "zh-CN", "CHS", "Chinese (Simplified, PRC)"},
    LocaleInfo{2055, "de-CH", "DES", "German (Switzerland)"},
    LocaleInfo{2057, "en-GB", "ENG", "English (United Kingdom)"},
    LocaleInfo{2058, "es-MX", "ESM", "Spanish (Mexico)"},
    LocaleInfo{2060, "fr-BE", "FRB", "French (Belgium)"},
    LocaleInfo{2064, "it-CH", "ITS", "Italian (Switzerland)"},
    LocaleInfo{2067, "nl-BE", "NLB", "Dutch (Belgium)"},
    LocaleInfo{2068, "nn-NO", "NON", "Norwegian, Nynorsk (Norway)"},
    LocaleInfo{2070, "pt-PT", "PTG", "Portuguese (Portugal)"},
    LocaleInfo{2077, "sv-FI", "SVF", "Swedish (Finland)"},
    LocaleInfo{2108, "ga-IE", "IRE", "Irish (Ireland)"},
    LocaleInfo{2110, "ms-BN", "MSB", "Malay (Brunei Darussalam)"},
    LocaleInfo{3073, "ar-EG", "ARE", "Arabic (Egypt)"},
    LocaleInfo{3076, "zh-HK", "ZHH", "Chinese (Traditional, Hong Kong S.A.R.)"},
    LocaleInfo{3079, "de-AT", "DEA", "German (Austria)"},
    LocaleInfo{3081, "en-AU", "ENA", "English (Australia)"},
    LocaleInfo{3082, "es-ES", "ESN", "Spanish (Spain)"},
    LocaleInfo{3084, "fr-CA", "FRC", "French (Canada)"},
    LocaleInfo{4100, "zh-SG", "ZHI", "Chinese (Simplified, Singapore)"},
    LocaleInfo{4103, "de-LU", "DEL", "German (Luxembourg)"},
    LocaleInfo{4105, "en-CA", "ENC", "English (Canada)"},
    LocaleInfo{4108, "fr-CH", "FRS", "French (Switzerland)"},
    LocaleInfo{5127, "de-LI", "DEC", "German (Liechtenstein)"},
    LocaleInfo{5129, "en-NZ", "ENZ", "English (New Zealand)"},
    LocaleInfo{5146, "bs-BA", "BSB", "Bosnian (Latin, Bosnia and Herzegovina)"},
    LocaleInfo{6153, "en-IE", "ENI", "English (Ireland)"},
    LocaleInfo{7177, "en-ZA", "ENS", "English (South Africa)"},
    LocaleInfo{9242, "sr-RS", "SRM", "Serbian (Latin, Serbia)"},
};

// The part after the last dash: "zh-TW" gives "TW" and "fil-PH" gives "PH"; a tag without a dash
// has no territory.
std::string_view TerritoryOf(std::string_view tag) noexcept {
  const std::size_t dash = tag.rfind('-');
  return dash == std::string_view::npos ? std::string_view() : tag.substr(dash + 1);
}

}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const LocaleInfo> SupportedLocales() noexcept { return kLocales; }

// Everything before the first dash, or the whole tag when it has none: "fil-PH" gives "fil".
std::string_view LanguageOf(std::string_view tag) noexcept { return tag.substr(0, tag.find('-')); }

std::string_view LocaleBaseName(std::string_view name) noexcept {
  // npos is the largest size, so the smaller position is the first of "." and "@" that is present;
  // with neither, npos keeps the whole name. "de_AT@euro" gives "de_AT".
  return name.substr(0, std::min(name.find('.'), name.find('@')));
}

std::string_view LocaleNameFromEnvironment(const char* category) noexcept {
  // A variable that is unset or set to an empty string is skipped, so with LC_ALL empty and the
  // category unset, LANG=pl_PL.UTF-8 yields "pl_PL.UTF-8".
  for (const char* variable : {"LC_ALL", category, "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return value;
  }
  return {};
}

std::int32_t LcidForLocaleName(std::string_view name) noexcept {
  // pl_PL.UTF-8@euro -> language "pl", territory "PL".
  name = LocaleBaseName(name);
  // Without an underscore the territory is empty, and no tag in the table has an empty territory,
  // so "de" can only reach the same-language fallback.
  const std::size_t underscore = name.find('_');
  const std::string_view language = name.substr(0, underscore);
  const std::string_view territory =
      underscore == std::string_view::npos ? std::string_view() : name.substr(underscore + 1);
  // The "C" and "POSIX" locales name no language, and this includes "C.UTF-8" once its codeset is
  // stripped.
  if (language.empty() || language == "C" || language == "POSIX") return kFallbackLcid;
  const LocaleInfo* same_language = nullptr;
  for (const LocaleInfo& l : kLocales) {
    // The comparison is exact and case-sensitive: "pl_PL" matches "pl-PL" (1045), while "PL_pl"
    // matches nothing and gives kFallbackLcid.
    if (LanguageOf(l.tag) != language) continue;
    if (TerritoryOf(l.tag) == territory) return l.lcid;
    // The first entry of the language is remembered in case no territory matches: "en_IN" gives
    // en-US (1033), and "pt_AO" gives pt-BR (1046).
    if (!same_language) same_language = &l;
  }
  return same_language ? same_language->lcid : kFallbackLcid;
}

// LC_MESSAGES is the category consulted between LC_ALL and LANG.
std::int32_t DefaultLcid() noexcept { return LcidForLocaleName(LocaleNameFromEnvironment("LC_MESSAGES")); }

const LocaleInfo* FindLocale(std::int32_t lcid) noexcept {
  // Both sides are widened before llabs, so even the most negative int32 value has an absolute
  // value; -1045 finds Polish just as 1045 does.
  const std::int64_t wanted = std::llabs(lcid);
  for (const LocaleInfo& l : kLocales)
    if (std::llabs(l.lcid) == wanted) return &l;
  return nullptr;
}

namespace {
bool LanguageIn(std::int32_t lcid, std::initializer_list<std::string_view> languages) noexcept {
  const LocaleInfo* l = FindLocale(lcid);
  // An identifier missing from the table belongs to neither group.
  if (!l) return false;
  for (std::string_view language : languages)
    if (LanguageOf(l->tag) == language) return true;
  return false;
}
}  // namespace

// Each Chinese entry (zh-TW, zh-CN, zh-HK, zh-SG) counts, since only the language part of the tag
// is compared.
bool IsFarEast(std::int32_t lcid) noexcept { return LanguageIn(lcid, {"zh", "ja", "ko"}); }
// ar-SA, ar-IQ and ar-EG all count; a tag's territory plays no part.
bool IsMiddleEast(std::int32_t lcid) noexcept { return LanguageIn(lcid, {"ar", "he", "fa", "ur"}); }

}  // namespace zorvan::platform
