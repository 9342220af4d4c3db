// Converts language files to their readable UTF-8 form and back, for
// translators and for the build, which makes the shipped language files
// from the readable sources in the repository.
//
//   zorvan-langtool to-text LANGUAGE_FILE [TEXT_FILE]   (standard output by default)
//   zorvan-langtool to-file TEXT_FILE LANGUAGE_FILE
//
// to-text reads only a language file (its first record the header every
// one starts with) and never writes over one: swapped names or the wrong
// command would otherwise turn a translator's file into text.
// to-file writes nothing when the text has a problem (a key or comment too
// long or with a character Windows-1250 lacks, a translation too long or
// with a character the file format cannot hold): it lists every problem
// with its line and fails.

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/byte_source.h"
#include "platform/safe_file.h"
#include "localisation/language_file.h"
#include "localisation/language_text.h"
#include "text/chars.h"
#include "text/cp1250.h"
#include "text/utf16.h"

namespace {

const char* const kUsage =
    "usage: zorvan-langtool to-text LANGUAGE_FILE [TEXT_FILE]\n"
    "       zorvan-langtool to-file TEXT_FILE LANGUAGE_FILE\n";

// The readable form is read through the program's one file-reading path and
// bounded like every reader: 65 536 records of readable text stay well
// below 64 MiB.
std::optional<std::string> ReadText(const std::string& path) {
  constexpr std::size_t kMaxText = std::size_t{64} << 20;
  zorvan::FileSource file(path);
  if (!file.IsOpen()) return std::nullopt;
  std::string text;
  char buf[1 << 16];
  for (std::size_t k; (k = file.Read(buf, sizeof buf)) > 0;) {
    text.append(buf, k);
    if (text.size() > kMaxText) return std::nullopt;
  }
  if (file.Failed()) return std::nullopt;
  return text;
}

// The output replaces its file in one step, as a project is saved: a full
// disk or an interrupted run leaves the previous file whole.
bool WriteFile(const std::string& path, const std::string& bytes) {
  std::string error;
  if (zorvan::platform::ReplaceFile(path, bytes, {}, &error)) return true;
  std::cerr << "zorvan-langtool: cannot write " << path << ": " << error << '\n';
  return false;
}

// Whether `records` are those of a language file: the first is the header
// record every language file starts with.
bool IsLanguageFile(const std::vector<zorvan::LanguageRecord>& records) {
  return !records.empty() && zorvan::IsLanguageHeader(records.front());
}

int ToText(const std::string& in, const std::string* out) {
  std::vector<zorvan::LanguageRecord> records;
  std::string error;
  if (!zorvan::ReadLanguageFile(in, records, &error)) {
    std::cerr << "zorvan-langtool: " << in << ": " << error << '\n';
    return 1;
  }
  if (!IsLanguageFile(records)) {
    std::cerr << "zorvan-langtool: " << in << ": not a language file (its first record is not KEY, Comments)\n";
    return 1;
  }
  if (std::vector<zorvan::LanguageRecord> existing; out && zorvan::ReadLanguageFile(*out, existing) &&
                                                    IsLanguageFile(existing)) {
    std::cerr << "zorvan-langtool: " << *out << " is a language file; its text form is not written over it\n";
    return 1;
  }
  // Nor under a language file's name, where the program would take the text
  // for records and the next start would append to it.
  if (out && zorvan::IsLanguageFileName(std::filesystem::path(*out).filename().string())) {
    std::cerr << "zorvan-langtool: " << *out << " is a language file's name; the text form is not written under it\n";
    return 1;
  }
  const std::string text = zorvan::LanguageRecordsToText(records);
  if (!out) {
    std::cout << text;
    return std::cout ? 0 : 1;
  }
  return WriteFile(*out, text) ? 0 : 1;
}

int ToFile(const std::string& in, const std::string& out) {
  const std::optional<std::string> text = ReadText(in);
  if (!text) {
    std::cerr << "zorvan-langtool: cannot read " << in << '\n';
    return 1;
  }
  std::vector<std::string> problems;
  // Editors on Linux and Windows may start the text with a byte-order mark.
  std::string_view body = *text;
  if (body.starts_with(zorvan::text::kUtf8ByteOrderMark)) body.remove_prefix(zorvan::text::kUtf8ByteOrderMark.size());
  const auto records = zorvan::LanguageRecordsFromText(body, problems);
  // What the program and this tool take for a language file: the KEY,
  // Comments record first, and the language's own name second, which the
  // language dialog lists the file by.
  if (problems.empty() && !IsLanguageFile(records))
    problems.emplace_back("line 1: not the KEY, Comments line a language file begins with");
  else if (problems.empty() &&
           (records.size() < 2 || zorvan::text::Trim(zorvan::text::Utf16ToUtf8(records[1].translation)).empty()))
    problems.emplace_back("line 2: no name of the language, by which the language dialog lists the file");
  if (!problems.empty()) {
    for (const auto& p : problems) std::cerr << in << ": " << p << '\n';
    std::cerr << "zorvan-langtool: " << problems.size() << " problem(s); " << out << " not written\n";
    return 1;
  }
  std::string bytes;
  for (const auto& r : records) bytes += zorvan::EncodeLanguageRecord(r);
  return WriteFile(out, bytes) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  zorvan::platform::FailWritesBeyondTheSizeLimit();
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() >= 2 && args.size() <= 3 && args[0] == "to-text")
    return ToText(args[1], args.size() == 3 ? &args[2] : nullptr);
  if (args.size() == 3 && args[0] == "to-file") return ToFile(args[1], args[2]);
  std::cerr << kUsage;
  return 2;
}
