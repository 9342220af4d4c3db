#include "localisation/language.h"

#include <algorithm>
#include <filesystem>

#include "platform/byte_source.h"
#include "platform/files.h"
#include "platform/locales.h"
#include "text/chars.h"
#include "text/cp1250.h"
#include "text/utf16.h"

namespace zorvan {
namespace {

// Characters that never need translating: a text made only of these (numbers,
// separators, units of punctuation) is shown as it is.
bool IsNeutral(char c) noexcept {
  return c == ' ' || (c >= '0' && c <= '9') || c == '"' || c == '&' || c == ',' || c == '-' ||
         c == '.' || c == '/' || c == ';' || c == '<' || c == '>' || c == '?' || c == '\\' || c == '_';
}

}  // namespace

SystemLanguage FindSystemLanguage(std::int32_t lcid) {
  if (const platform::LocaleInfo* l = platform::FindLocale(lcid))
    return {std::string(l->abbreviation.substr(0, 3)), std::string(l->name)};
  return {"000", {}};
}

SystemLanguage FindSystemLanguage() { return FindSystemLanguage(platform::DefaultLcid()); }

LanguageState::LanguageState(std::string program_directory, std::string_view executable_name,
                             std::int32_t lcid)
    : program_directory_(std::move(program_directory)) {
  if (program_directory_.empty() || program_directory_.back() != '/') program_directory_ += '/';
  const SystemLanguage system = FindSystemLanguage(lcid);
  SystemLanguageExt = system.ext;
  SystemLanguageName = system.name;
  StartupLanguageExt = system.ext == "000" ? std::string() : InstalledLanguageNear(lcid, system.ext);
  ProgramPrefix = text::AsciiUpper(executable_name) + "; ";
  HelpFileName = program_directory_ + "ZORVANFIXH.PLK";
}

std::string LanguageState::LanguageFileForNextStart() const {
  const bool unusable = loaded_file_failed_ || !LanguageFileExists(LoadedLanguageFile);
  return unusable && LanguageFileExists(named_before_missing_) ? named_before_missing_ : LoadedLanguageFile;
}

std::string LanguageState::InstalledLanguageNear(std::int32_t lcid, const std::string& ext) const {
  const auto installed = [this](std::string_view abbreviation) {
    return LanguageFileExists("ZORVANL." + std::string(abbreviation.substr(0, 3)));
  };
  if (installed(ext)) return ext;
  // The same language of another country: English (UK) has no file of its
  // own where American English is installed, nor German (Austria) beside
  // German (Germany).
  if (const platform::LocaleInfo* system = platform::FindLocale(lcid))
    for (const platform::LocaleInfo& l : platform::SupportedLocales())
      if (platform::LanguageOf(l.tag) == platform::LanguageOf(system->tag) && installed(l.abbreviation))
        return std::string(l.abbreviation.substr(0, 3));
  // Else the language the program falls back to for a locale it does not
  // list.
  if (const platform::LocaleInfo* fallback = platform::FindLocale(platform::kFallbackLcid);
      fallback != nullptr && installed(fallback->abbreviation))
    return std::string(fallback->abbreviation.substr(0, 3));
  // Else the first language of the list the language dialog shows.
  for (const auto& [abbreviation, path] : LanguageFiles(program_directory_))
    if (abbreviation != "BAK") return abbreviation;
  return ext;
}

void LanguageState::NameLoadedLanguageFile(const std::string& name) {
  // A name with no file, or whose file could not be read, keeps the one
  // named before it for the next start.
  if (!loaded_file_failed_ && LanguageFileExists(LoadedLanguageFile)) named_before_missing_ = LoadedLanguageFile;
  LoadedLanguageFile = name;
  loaded_file_failed_ = false;
}

bool LanguageState::LoadLanguageFile(const std::string& name) {
  NameLoadedLanguageFile(name);
  LoadError.clear();
  const auto path = LanguageFilePath(program_directory_, name);
  if (!path) {
    LoadError = name.empty() ? "no language file named" : "no language file \"" + name + "\"";
    return false;
  }
  std::vector<LanguageRecord> records;
  const bool ok = ReadLanguageFile(*path, records, &LoadError);
  keys_file_.clear();
  TranslationTable.clear();
  TranslationTable.reserve(records.size());
  for (auto& r : records) TranslationTable.push_back({std::move(r.key), text::Utf16ToUtf8(r.translation)});
  if (!ok) LoadError = name + ": " + LoadError;
  loaded_file_failed_ = !ok;
  return ok;
}

bool LanguageState::LanguageFileLoadable(const std::string& name) const {
  const auto path = LanguageFilePath(program_directory_, name);
  if (!path) return false;
  std::error_code ec;
  const auto size = std::filesystem::file_size(*path, ec);
  return !ec && size <= kMaxLanguageRecords * kLanguageRecordSize && FileSource(*path).IsOpen();
}

std::string LanguageState::LoadedLanguageTag() const {
  const std::size_t dot = LoadedLanguageFile.rfind('.');
  if (dot == std::string::npos) return {};
  const std::string ext = text::AsciiUpper(LoadedLanguageFile.substr(dot + 1));
  for (const platform::LocaleInfo& l : platform::SupportedLocales())
    if (l.abbreviation == ext) return std::string(l.tag);
  return {};
}

bool LanguageState::LanguageFileExists(const std::string& name) const {
  return LanguageFilePath(program_directory_, name).has_value();
}

std::optional<std::string> LanguageState::HelpFilePath() const {
  std::string_view name = HelpFileName;
  if (name.starts_with(program_directory_)) name.remove_prefix(program_directory_.size());
  if (!IsHelpFileName(name)) return std::nullopt;
  return platform::ResolveNoCase(program_directory_, name);
}

const TTlumaczenie* LanguageState::Find(const Str64& key) const {
  for (const auto& entry : TranslationTable)
    if (entry.Key == key) return &entry;
  return nullptr;
}

bool LanguageState::TranslateControlText(std::string_view text, std::string& result,
                                         std::string_view context) {
  Str64 key = ToLanguageKey(text);
  std::erase(key, '&');
  result.clear();
  if (text::Trim(key).empty()) return true;
  if (key == "-") {
    result.assign(1, '-');
    return true;
  }
  if (std::all_of(key.begin(), key.end(), IsNeutral)) {
    result = key;  // ASCII only, so it is its own UTF-8
    return true;
  }
  if (const TTlumaczenie* entry = Find(key)) {
    result = entry->Trn;
    return true;
  }
  AppendMissingKey(LoadedLanguageFile, key, ProgramPrefix + std::string(context));
  return false;
}

bool LanguageState::TranslateCatalogueText(std::string_view text, std::string& result,
                                           std::string_view context) {
  const Str64 key = ToLanguageKey(text);
  if (const TTlumaczenie* entry = Find(key)) {
    if (!entry->Trn.empty()) result = entry->Trn;
    return true;
  }
  result.clear();
  AppendMissingKey(LoadedLanguageFile, key, ProgramPrefix + std::string(context));
  return false;
}

bool LanguageState::AppendMissingKey(const std::string& name, const Str64& key,
                                     std::string_view comment) {
  if (text::Trim(key).empty()) return true;
  const auto path = LanguageFilePath(program_directory_, name);
  if (!path) return false;
  if (keys_file_ != *path) {
    // Judged once per file and load: a file that cannot be read (more
    // records than a language file holds) would otherwise be read whole
    // again for every text missing from it.
    keys_file_ = *path;
    file_keys_.clear();
    keys_appendable_ = false;
    std::vector<LanguageRecord> records;
    if (!ReadLanguageFile(*path, records)) return false;
    // Only a file that begins as the program's language files do, or an
    // empty one (a new language), is completed. Any other file of such a
    // name (a translator's text form saved under it) is read as records,
    // but records appended would overwrite its broken tail, a part of the
    // translator's work.
    std::error_code ec;
    const bool empty = records.empty() && std::filesystem::file_size(*path, ec) == 0 && !ec;
    if (!empty && (records.empty() || !IsLanguageHeader(records.front()))) return false;
    // A new language's file begins as every language file does: the KEY,
    // Comments record and the language's name, left for the translator to
    // fill in, so that it converts to text and is completed again later.
    // The name follows also where only the first record got written (a
    // full disk), before any key takes its place.
    if (empty && !AppendLanguageRecord(*path, {"KEY", {}, "Comments"})) return false;
    if (records.size() < 2 && !AppendLanguageRecord(*path, {"Polski", {}, "language title"})) return false;
    for (auto& r : records) file_keys_.insert(std::move(r.key));
    keys_appendable_ = true;
  }
  if (!keys_appendable_) return false;
  if (file_keys_.contains(key)) return true;
  if (!AppendLanguageRecord(*path, {key, {}, ToLanguageKey(comment)})) return false;
  file_keys_.insert(key);
  return true;
}

}  // namespace zorvan
