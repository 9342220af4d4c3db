#pragma once
// The program's version information, as the executable carries it.
//
// The version is set once, in the project's build description; the build
// hands it to this file. ReadVersionInfo fills the one program-wide record
// from it, and QueryVersionString answers the keys of that record.

#include <string>
#include <string_view>

namespace zorvan::platform {

// The fields of the version information, in the order of their keys:
// "CompanyName", "FileDescription", "FileVersion", "InternalName",
// "LegalCopyRight", "LegalTradeMarks", "OriginalFileName", "ProductName",
// "ProductVersion", "Comments", "www".
struct TFileVersionInfo {
  std::string fCompanyName;
  std::string fFileDescription;
  std::string fFileVersion;
  std::string fInternalName;
  std::string fLegalCopyRight;
  std::string fLegalTradeMarks;
  std::string fOriginalFileName;
  std::string fProductName;
  std::string fProductVersion;
  std::string fComments;
  std::string fdodatek;
};

// The program-wide record, and the file and product versions in it.
TFileVersionInfo& FileVersionInfo();
const std::string& ProgramFileVersion();
const std::string& ProgramProductVersion();

// The value of `key` (spelled exactly as above) in the version information
// of `file_name`; empty for a key it does not carry. An empty file name
// means the program itself, which carries "FileDescription",
// "FileVersion", "ProductVersion" and "ProductName"; any other file carries
// no version information here, so every key of it is empty.
std::string QueryVersionString(std::string_view key, std::string_view file_name = {});

// Fills the program-wide record from the version information of
// `file_name` (empty: the program itself).
void ReadVersionInfo(std::string_view file_name = {});

}  // namespace zorvan::platform
