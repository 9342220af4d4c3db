#include "platform/regional.h"

#include <algorithm>
#include <array>
#include <cstdlib>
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
  // Drop ".codeset" and "@modifier": pl_PL.UTF-8@euro -> pl_PL.
  name = name.substr(0, std::min(name.find('.'), name.find('@')));
  const std::string_view language = name.substr(0, name.find('_'));
  if (std::find(kPointTerritories.begin(), kPointTerritories.end(), name) !=
      kPointTerritories.end())
    return '.';
  if (std::find(kCommaLanguages.begin(), kCommaLanguages.end(), language) !=
      kCommaLanguages.end())
    return ',';
  return '.';
}

char DecimalSeparatorFromEnvironment() noexcept {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return DecimalSeparatorForLocale(value);
  }
  return '.';
}

}  // namespace zorvan::platform
