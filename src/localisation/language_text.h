#pragma once
// The readable form of a language file, for translators and for the shipped
// languages kept in the repository.
//
// UTF-8 text, one record per line in file order:
//
//   key<TAB>translation<TAB>comment
//
// The comment and its tab may be left out. Blank lines and lines starting
// with "#" are skipped. Inside a field "\\" stands for a backslash, "\t",
// "\n" and "\r" for a tab, a line feed and a carriage return, and "\uXXXX"
// for the character (or, in a translation, the UTF-16 unit) of that
// hexadecimal code; the writer uses "\uXXXX" for other control characters,
// for lone surrogates and for a "#" that starts a key.
//
// Nothing is cut silently: a key or comment over 64 characters or holding a
// character Windows-1250 cannot store, and a translation over 64 UTF-16
// units or holding a character whose low byte is 0, are reported with their
// line.

#include <string>
#include <string_view>
#include <vector>

#include "localisation/language_file.h"

namespace zorvan {

std::string LanguageRecordsToText(const std::vector<LanguageRecord>& records);

// Parses the text form. Every problem found is added to `problems` as
// "line N: ..."; the records are complete only when there is none.
std::vector<LanguageRecord> LanguageRecordsFromText(std::string_view text,
                                                    std::vector<std::string>& problems);

}  // namespace zorvan
