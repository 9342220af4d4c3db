#pragma once
// Language files: "ZORVANL." followed by a three-letter language abbreviation,
// in the program's directory. A language file maps Polish texts (keys) to the
// texts of one language, as a sequence of fixed records of 259 bytes:
//
//   offset size
//        0    1  reserved, written as 0, ignored when read
//        1    1  length of the key, 0 to 64
//        2   64  the key's characters in key form; bytes after the key are 0
//       66   64  high bytes of the translation's UTF-16 code units 1 to 64
//      130   64  low bytes of the same code units
//      194    1  length of the comment, 0 to 64
//      195   64  the comment's characters, 8-bit; bytes after it are 0
//
// The translation ends after 64 units or at the first unit whose low byte is
// 0. The first record of a valid file has the key "KEY" and the comment
// "Comments"; the translation of the second record is the language's title.
// Only whole records count: a broken tail is ignored when read, and an
// appended record overwrites it, so the file stays readable.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/byte_source.h"

namespace zorvan {

// An 8-bit text of at most 64 characters in Windows-1250, the program's 8-bit
// code page: a key or a comment as the file holds it.
using Str64 = std::string;

inline constexpr std::size_t kStr64Max = 64;
inline constexpr std::size_t kLanguageRecordSize = 259;
// A language file holds a few hundred records; reading stops at this many so
// that an enormous file costs bounded time and memory.
inline constexpr std::size_t kMaxLanguageRecords = 65536;

// The key form of a text (UTF-8): its first 255 characters in Windows-1250,
// where every one of the eighteen Polish letters has its Windows-1250 code
// and a character that Windows-1250 lacks becomes "?"; of that only the
// first 64 characters count.
Str64 ToLanguageKey(std::string_view text);

// One record as read or to be written.
struct LanguageRecord {
  Str64 key;
  std::u16string translation;  // at most 64 units, none with a low byte of 0
  Str64 comment;
};

// The 259 bytes of a record. Key and comment are cut to 64 characters and the
// translation to its part that the file can hold (64 units, up to the first
// unit with a low byte of 0); check a record with RecordProblem first when
// nothing may be lost.
std::string EncodeLanguageRecord(const LanguageRecord& record);
// Reads a record from its 259 bytes; length fields above 64 count as 64.
LanguageRecord DecodeLanguageRecord(std::string_view bytes);
// Whether `record` is the header record a language file starts with: the
// key "KEY" and the comment "Comments", blanks around them not counted.
bool IsLanguageHeader(const LanguageRecord& record);

// What EncodeLanguageRecord would cut from a record, or nothing.
std::optional<std::string> RecordProblem(const LanguageRecord& record);

// Reads the whole records of a language file. False after an input/output
// error or past kMaxLanguageRecords records; `error` then says what happened
// and at which record. The records read before stay in `records`.
bool ReadLanguageRecords(ByteSource& source, std::vector<LanguageRecord>& records,
                         std::string* error = nullptr);

// Whether `name` is a bare language file name: "ZORVANL." followed by three
// ASCII letters or digits, in any letter case. Only such names are opened,
// so a name from a project file or the command line never reaches another
// file or another directory.
bool IsLanguageFileName(std::string_view name) noexcept;

// Whether `name` is a bare manual name: "ZORVANFIXH." followed by three ASCII
// letters or digits, in any letter case, under the same rule as the language
// files' names.
bool IsHelpFileName(std::string_view name) noexcept;

// Language files in `directory` (ending with "/"), in name order as the
// original platform lists a directory, one per abbreviation: (abbreviation
// in upper case, path). Only bare language file names count, the ones a
// language can be applied from.
std::vector<std::pair<std::string, std::string>> LanguageFiles(const std::string& directory);

// The path of the language file `name` in `directory` (ending with "/"),
// found without regard to case; nothing when the name is not a bare language
// file name or no regular file of that name exists.
std::optional<std::string> LanguageFilePath(const std::string& directory, std::string_view name);

// Reads every whole record of the file at `path`; false when it cannot be
// opened or read (see ReadLanguageRecords).
bool ReadLanguageFile(const std::string& path, std::vector<LanguageRecord>& records,
                      std::string* error = nullptr);

// Writes `record` after the last whole record of the file at `path`, which
// must exist; false when it cannot be opened for writing or the write fails.
// Only a regular file whose permission bits allow writing is written, never
// through a symbolic link, whoever runs the program.
bool AppendLanguageRecord(const std::string& path, const LanguageRecord& record);

// The title of a language file: the translation (UTF-8) of its second record
// when the first has the key "KEY" and the comment "Comments" (both trimmed);
// empty otherwise or when the file cannot be read.
std::string ReadLanguageTitle(const std::string& path);

}  // namespace zorvan
