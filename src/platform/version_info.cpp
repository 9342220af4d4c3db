/*
 * Keeps one program-wide version record and answers version keys from a fixed table of four
 * strings built in at compile time. ReadVersionInfo fills the record field by field through
 * QueryVersionString. A non-empty file name yields only empty strings, and seven of the eleven
 * keys are not in the table, so only four fields ever get values. ProgramFileVersion and
 * ProgramProductVersion return references into the record, which start empty until it is filled.
 */
#include "platform/version_info.h"

#include <utility>

// The build defines the version once, from the project's version.
#ifndef ZORVAN_FILE_VERSION
#error "ZORVAN_FILE_VERSION must be defined by the build"
#endif
#ifndef ZORVAN_PRODUCT_VERSION
#error "ZORVAN_PRODUCT_VERSION must be defined by the build"
#endif

namespace zorvan::platform {

namespace {

// The keys the program's own version information carries.
constexpr std::pair<std::string_view, std::string_view> kOwnStrings[] = {
    {"FileDescription", "ZORVAN TERMOWAL KOMPENSACJA"},
    {"FileVersion", ZORVAN_FILE_VERSION},
    {"ProductName", "ZORVAN TERMOWAL KOMPENSACJA"},
    {"ProductVersion", ZORVAN_PRODUCT_VERSION},
};

}  // namespace

// A function-local static, built on first call, so every caller shares the same record.
TFileVersionInfo& FileVersionInfo() {
  static TFileVersionInfo info;
  return info;
}

const std::string& ProgramFileVersion() { return FileVersionInfo().fFileVersion; }

const std::string& ProgramProductVersion() { return FileVersionInfo().fProductVersion; }

std::string QueryVersionString(std::string_view key, std::string_view file_name) {
  // Any other file carries nothing here, so every key is empty before the table is searched.
  if (!file_name.empty()) return {};
  // Keys are matched exactly and case-sensitively; an unknown key falls through to empty.
  for (const auto& [k, value] : kOwnStrings)
    if (k == key) return std::string(value);
  return {};
}

void ReadVersionInfo(std::string_view file_name) {
  TFileVersionInfo& info = FileVersionInfo();
  // Member pointers pair each field with its key, so one loop fills all eleven, overwriting
  // earlier values, with empty ones as well.
  const std::pair<std::string TFileVersionInfo::*, std::string_view> fields[] = {
      {&TFileVersionInfo::fCompanyName, "CompanyName"},
      {&TFileVersionInfo::fFileDescription, "FileDescription"},
      {&TFileVersionInfo::fFileVersion, "FileVersion"},
      {&TFileVersionInfo::fInternalName, "InternalName"},
      {&TFileVersionInfo::fLegalCopyRight, "LegalCopyRight"},
      {&TFileVersionInfo::fLegalTradeMarks, "LegalTradeMarks"},
      {&TFileVersionInfo::fOriginalFileName, "OriginalFileName"},
      {&TFileVersionInfo::fProductName, "ProductName"},
      {&TFileVersionInfo::fProductVersion, "ProductVersion"},
      {&TFileVersionInfo::fComments, "Comments"},
      {&TFileVersionInfo::fdodatek, "www"},
  };
  for (const auto& [field, key] : fields) info.*field = QueryVersionString(key, file_name);
}

}  // namespace zorvan::platform
