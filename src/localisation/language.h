#pragma once
// The language state of the program and the translation lookups.
//
// The user interface is designed in Polish; every other language comes from
// a language file beside the program (localisation/language_file.h). A
// language application loads the file named by LanguageFileToApply into
// TranslationTable, translates every window and the catalogue's marked
// fragments through the lookups below, and empties the table again, so
// lookups outside an application find nothing. A text without an entry is
// appended to the loaded file as a new key with an empty translation and a
// note of where it was met, so that running the program once under a
// language file completes that file's list of keys.
//
// One instance belongs to the running program (app/application.h).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "localisation/language_file.h"

namespace zorvan {

// One entry of the translation table.
struct TTlumaczenie {
  Str64 Key;        // the Polish text in key form
  std::string Trn;  // the translation (UTF-8); may be empty
};
using TTabTlumaczen = std::vector<TTlumaczenie>;

// The system's language: its three-letter abbreviation ("000" when the
// locale is not listed) and its display name.
struct SystemLanguage {
  std::string ext;
  std::string name;
};
// The language of locale `lcid`, by default the process's (platform/locales.h).
SystemLanguage FindSystemLanguage(std::int32_t lcid);
SystemLanguage FindSystemLanguage();

class LanguageState {
 public:
  // The start-up of the language state: the system's language, the program
  // prefix of appended comments (the executable's name in upper case and
  // "; "), the help file of the design language in `program_directory`
  // (ending with "/"), and a language application due at the first idle
  // moment. Language files are looked for in `program_directory` only.
  LanguageState(std::string program_directory, std::string_view executable_name,
                std::int32_t lcid);
  LanguageState(const LanguageState&) = delete;
  LanguageState& operator=(const LanguageState&) = delete;

  const std::string& ProgramDirectory() const noexcept { return program_directory_; }

  // Bare name of the language file that the next application loads.
  std::string LanguageFileToApply;
  // The name last passed to LoadLanguageFile; missing keys go to this file.
  std::string LoadedLanguageFile;
  std::string HelpFileName;
  bool LanguagePending = true;
  std::string SystemLanguageExt;   // "000" when the locale is not listed
  std::string SystemLanguageName;
  // The system language's abbreviation for the start-up choice of the state
  // file: empty, not "000", when the locale is not listed. Where the
  // system's language has no file, that of the same language of another
  // country, else the fallback locale's (English), else the first installed
  // language; only where none is installed, the system's, whose file is
  // then reported missing.
  std::string StartupLanguageExt;
  // The abbreviation chosen in the language dialog.
  std::string SelectedLanguageExt;
  std::string ProgramPrefix;
  TTabTlumaczen TranslationTable;
  // Why the last LoadLanguageFile returned false.
  std::string LoadError;

  // Loads the language file `name` into the table (LoadedLanguageFile becomes
  // `name` whatever happens). False for an empty name, a name that is not a
  // bare language file name, a file that does not exist or cannot be read;
  // the table may then hold what was read before the failure.
  bool LoadLanguageFile(const std::string& name);

  // The manual to show: HelpFileName found in the program directory without
  // regard to case, as the language files are. HelpFileName is the manual's
  // bare name, or the program directory and that name at start-up; nothing
  // for any other name (a folder or path character from a project file),
  // so the help window never opens a file elsewhere.
  std::optional<std::string> HelpFilePath() const;

  // The language tag ("pl-PL") of the locale whose three-letter
  // abbreviation is the extension of LoadedLanguageFile, so that what the
  // view adds of its own (the buttons of its toolkit) speaks the program's
  // language; empty when no locale has that abbreviation.
  std::string LoadedLanguageTag() const;

  // Whether `name` names an existing language file in the program directory.
  bool LanguageFileExists(const std::string& name) const;
  // Whether it also can be loaded, as far as can be told without reading
  // it: it opens, and holds no more records than a language file may.
  bool LanguageFileLoadable(const std::string& name) const;
  // Makes `name` the loaded language file, as a load or a project file read
  // names it.
  void NameLoadedLanguageFile(const std::string& name);
  // The language file the state file names for the next start: the one
  // last loaded or read from a file; but where that one does not exist or
  // could not be loaded and the one named before it does, that one. A
  // mistyped language on the command line ("zorvanfix xyz") must not stop
  // every later start.
  std::string LanguageFileForNextStart() const;
  // The installed language nearest to the system's locale `lcid`, whose
  // abbreviation is `ext` (see StartupLanguageExt).
  std::string InstalledLanguageNear(std::int32_t lcid, const std::string& ext) const;

  // Looks up a caption, hint or heading (UTF-8). The key is the text's key
  // form without "&" (accelerator marks). `result` becomes the translation,
  // or empty when there is nothing to apply: for an empty or blank text; "-"
  // for a menu separator; the text without its ampersands when it is made of
  // blanks, digits and " & , - . / ; < > ? \ _ only (never looked up). A
  // text without an entry gives false and is appended to the loaded file
  // with the comment ProgramPrefix + `context`.
  bool TranslateControlText(std::string_view text, std::string& result, std::string_view context);

  // Looks up a catalogue fragment (UTF-8), ampersands included. An entry with
  // a translation sets `result`; an entry with an empty one leaves it as it
  // was. Without an entry, `result` is emptied, the key appended and the
  // result false.
  bool TranslateCatalogueText(std::string_view text, std::string& result, std::string_view context);

  // Appends `key` with an empty translation and `comment` (in key form, cut
  // to 64) to the language file `name`, unless the file already holds that
  // key. True when the key is blank (nothing written) or present or written;
  // false when the file is not a language file of the program directory,
  // is neither empty nor begins with the KEY, Comments record (it is then
  // only read), or cannot be read or written (a read-only file, for one).
  bool AppendMissingKey(const std::string& name, const Str64& key, std::string_view comment);

 private:
  const TTlumaczenie* Find(const Str64& key) const;
  std::string program_directory_;
  // The existing language file named before the last load, see
  // LanguageFileForNextStart.
  std::string named_before_missing_;
  // The keys of the file missing keys were last appended to (its path in
  // keys_file_), read once and kept up to date: a catalogue of thousands of
  // new fragments would otherwise read the whole growing file again for
  // each of them. Read again after a load, or for another file.
  std::string keys_file_;
  std::unordered_set<Str64> file_keys_;
  // Whether keys_file_ may be completed (see AppendMissingKey).
  bool keys_appendable_ = false;
  // Whether LoadedLanguageFile is there but could not be loaded.
  bool loaded_file_failed_ = false;
};

}  // namespace zorvan
