#pragma once
// Language files for tests, built from readable records.

#include <string>
#include <string_view>
#include <vector>

#include "localisation/language_file.h"
#include "text/utf16.h"

namespace zorvan::test {

// A record from a UTF-8 key, translation and comment.
inline LanguageRecord Rec(std::string_view key, std::string_view translation, std::string_view comment = "") {
  return {ToLanguageKey(key), text::Utf8ToUtf16(translation), ToLanguageKey(comment)};
}

// The bytes of a language file: the "KEY"/"Comments" record, the title
// record, then `entries`.
inline std::string LanguageFileBytes(std::string_view title, const std::vector<LanguageRecord>& entries) {
  std::string bytes = EncodeLanguageRecord(Rec("KEY", "", "Comments")) + EncodeLanguageRecord(Rec("Polski", title));
  for (const auto& r : entries) bytes += EncodeLanguageRecord(r);
  return bytes;
}

}  // namespace zorvan::test
