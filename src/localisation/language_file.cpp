#include "localisation/language_file.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/files.h"
#include "platform/safe_file.h"
#include "text/chars.h"
#include "text/cp1250.h"
#include "text/numbers.h"
#include "text/utf16.h"

namespace zorvan {
namespace {

constexpr std::size_t kKeyLength = 1, kKey = 2, kHigh = 66, kLow = 130, kCommentLength = 194,
                      kComment = 195;
constexpr std::size_t kMaxKeyChars = 255;

// The number of units of `t` that a record holds: up to 64, ending before the
// first unit whose low byte is 0.
std::size_t StorableUnits(std::u16string_view t) {
  std::size_t n = 0;
  while (n < t.size() && n < kStr64Max && (t[n] & 0xFF) != 0) ++n;
  return n;
}

// Reads up to n bytes, as many reads as it takes; fewer only at the end or
// after an error.
std::size_t ReadFull(ByteSource& source, char* buf, std::size_t n) {
  std::size_t got = 0;
  while (got < n) {
    const std::size_t k = source.Read(buf + got, n - got);
    if (k == 0) break;
    got += k;
  }
  return got;
}

std::string_view Cut64(std::string_view s) { return s.substr(0, std::min(s.size(), kStr64Max)); }

}  // namespace

Str64 ToLanguageKey(std::string_view text) {
  // Count the first 255 characters; Windows-1250 gives every one of them,
  // the Polish letters included, exactly one byte.
  std::size_t end = 0;
  for (std::size_t chars = 0; end < text.size() && chars < kMaxKeyChars; ++chars)
    text::DecodeUtf8(text, end);
  std::string key = text::Utf8ToCp1250(text.substr(0, end));
  if (key.size() > kStr64Max) key.resize(kStr64Max);
  return key;
}

std::string EncodeLanguageRecord(const LanguageRecord& record) {
  std::string bytes(kLanguageRecordSize, '\0');
  const std::string_view key = Cut64(record.key);
  bytes[kKeyLength] = static_cast<char>(key.size());
  bytes.replace(kKey, key.size(), key);
  const std::size_t units = StorableUnits(record.translation);
  for (std::size_t i = 0; i < units; ++i) {
    bytes[kHigh + i] = static_cast<char>(record.translation[i] >> 8);
    bytes[kLow + i] = static_cast<char>(record.translation[i] & 0xFF);
  }
  const std::string_view comment = Cut64(record.comment);
  bytes[kCommentLength] = static_cast<char>(comment.size());
  bytes.replace(kComment, comment.size(), comment);
  return bytes;
}

LanguageRecord DecodeLanguageRecord(std::string_view bytes) {
  LanguageRecord r;
  if (bytes.size() < kLanguageRecordSize) return r;
  auto length = [&](std::size_t at) {
    return std::min<std::size_t>(static_cast<unsigned char>(bytes[at]), kStr64Max);
  };
  r.key.assign(bytes.substr(kKey, length(kKeyLength)));
  for (std::size_t i = 0; i < kStr64Max; ++i) {
    const auto low = static_cast<unsigned char>(bytes[kLow + i]);
    if (low == 0) break;
    r.translation += static_cast<char16_t>(static_cast<unsigned char>(bytes[kHigh + i]) << 8 | low);
  }
  r.comment.assign(bytes.substr(kComment, length(kCommentLength)));
  return r;
}

std::optional<std::string> RecordProblem(const LanguageRecord& r) {
  if (r.key.size() > kStr64Max)
    return "the key has " + std::to_string(r.key.size()) + " characters, more than 64";
  if (r.comment.size() > kStr64Max)
    return "the comment has " + std::to_string(r.comment.size()) + " characters, more than 64";
  if (r.translation.size() > kStr64Max)
    return "the translation has " + std::to_string(r.translation.size()) +
           " UTF-16 units, more than 64";
  const std::size_t units = StorableUnits(r.translation);
  if (units < r.translation.size())
    return "the translation's character " + std::to_string(units + 1) + " (U+" +
           text::HexText(r.translation[units], 4) + ") has a low byte of 0 and would end it";
  return std::nullopt;
}

bool ReadLanguageRecords(ByteSource& source, std::vector<LanguageRecord>& records,
                         std::string* error) {
  std::string bytes(kLanguageRecordSize, '\0');
  for (;;) {
    const std::size_t got = ReadFull(source, bytes.data(), kLanguageRecordSize);
    const std::string where = " at record " + std::to_string(records.size() + 1);
    if (source.Failed()) {
      if (error) *error = "read error" + where;
      return false;
    }
    if (got < kLanguageRecordSize) return true;  // the end, or a broken tail
    if (records.size() == kMaxLanguageRecords) {
      if (error) *error = "more than " + std::to_string(kMaxLanguageRecords) + " records, stopped" + where;
      return false;
    }
    records.push_back(DecodeLanguageRecord(bytes));
  }
}

namespace {

// `prefix` (upper case, any letter case in `name`) and three ASCII letters or
// digits: no folder, no path character, nothing else.
bool IsPrefixAndAbbreviation(std::string_view name, std::string_view prefix) noexcept {
  if (name.size() != prefix.size() + 3) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = name[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != prefix[i]) return false;
  }
  for (char c : name.substr(prefix.size()))
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

}  // namespace

bool IsLanguageFileName(std::string_view name) noexcept { return IsPrefixAndAbbreviation(name, "ZORVANL."); }

bool IsHelpFileName(std::string_view name) noexcept { return IsPrefixAndAbbreviation(name, "ZORVANFIXH."); }

std::optional<std::string> LanguageFilePath(const std::string& directory, std::string_view name) {
  if (!IsLanguageFileName(name)) return std::nullopt;
  std::string path = platform::ResolveNoCase(directory, name);
  std::error_code ec;
  // Only a regular file: a directory or a device of that name is no
  // language file, and a pipe would block the reader.
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  return path;
}

bool ReadLanguageFile(const std::string& path, std::vector<LanguageRecord>& records,
                      std::string* error) {
  FileSource file(path);
  if (!file.IsOpen()) {
    if (error) *error = file.Error();
    return false;
  }
  return ReadLanguageRecords(file, records, error);
}

bool AppendLanguageRecord(const std::string& path, const LanguageRecord& record) {
  // After the last whole record: a broken tail (an interrupted write) is
  // overwritten instead of shifting every later record out of step.
  return platform::AppendRecord(path, EncodeLanguageRecord(record), kLanguageRecordSize);
}

bool IsLanguageHeader(const LanguageRecord& record) {
  return text::Trim(record.key) == "KEY" && text::Trim(record.comment) == "Comments";
}

std::string ReadLanguageTitle(const std::string& path) {
  FileSource file(path);
  if (!file.IsOpen()) return {};
  std::string bytes(2 * kLanguageRecordSize, '\0');
  if (ReadFull(file, bytes.data(), bytes.size()) < bytes.size() || file.Failed()) return {};
  const LanguageRecord first = DecodeLanguageRecord(std::string_view(bytes).substr(0, kLanguageRecordSize));
  if (!IsLanguageHeader(first)) return {};
  return text::Utf16ToUtf8(DecodeLanguageRecord(std::string_view(bytes).substr(kLanguageRecordSize)).translation);
}

std::vector<std::pair<std::string, std::string>> LanguageFiles(const std::string& directory) {
  std::vector<std::pair<std::string, std::string>> files;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!IsLanguageFileName(name) || !it->is_regular_file(ec)) continue;
    files.emplace_back(text::AsciiUpper(name), directory + name);
  }
  // Exact upper-case names first among names that differ only in case, as
  // the lookup by name prefers them.
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : a.second < b.second;
  });
  files.erase(std::unique(files.begin(), files.end(),
                          [](const auto& a, const auto& b) { return a.first == b.first; }),
              files.end());
  for (auto& [upper, path] : files) upper = upper.substr(upper.size() - 3);
  return files;
}

}  // namespace zorvan
