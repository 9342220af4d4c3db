// The language state: loading a language file, the two lookups, appending
// missing keys, and the system's language.

#include "localisation/language.h"

#include <gtest/gtest.h>

#include "records.h"
#include "support/read_only.h"
#include "support/temp_dir.h"

namespace zorvan {
namespace {

using test::Rec;

std::vector<LanguageRecord> Records(const test::TempDir& dir, const std::string& name) {
  std::vector<LanguageRecord> records;
  ReadLanguageFile(dir.Path(name), records);
  return records;
}

// A language state over a directory holding ZORVANL.ENU with `entries`,
// loaded.
struct Loaded {
  explicit Loaded(const std::vector<LanguageRecord>& entries) : state(dir.Dir(), "zorvan-test", 1045) {
    dir.Write("ZORVANL.ENU", test::LanguageFileBytes("English", entries));
    EXPECT_TRUE(state.LoadLanguageFile("ZORVANL.ENU"));
  }
  std::size_t RecordCount() const { return Records(dir, "ZORVANL.ENU").size(); }
  test::TempDir dir;
  LanguageState state;
};

TEST(TranslateControlText, Cases) {
  Loaded l({Rec("Plik", "File"), Rec("Pusty", ""), Rec("Łódź", "Lodz"), Rec("(12,5%)", "(12.5%)")});
  struct Case {
    const char* text;
    const char* result;
    bool found;
  };
  const Case cases[] = {
      {"Plik", "File", true},
      {"&Plik", "File", true},       // accelerator mark before the first letter
      {"P&lik", "File", true},
      {"Łódź", "Lodz", true},
      {"Pusty", "", true},           // an entry without translation: nothing to apply
      {"(12,5%)", "(12.5%)", true},  // brackets and % are not neutral: looked up
      {"12.5", "12.5", true},        // neutral: returned unchanged, never looked up
      {"1&2 / 3", "12 / 3", true},
      {"\"A\"-\"B\"", "", false},    // letters make it a text to look up
      {"-", "-", true},              // menu separator
      {"", "", true},
      {"   ", "", true},
      {"&", "", true},               // only an ampersand: empty key
      {"plik", "", false},           // keys are case-sensitive
  };
  for (const auto& c : cases) {
    std::string result = "previous";
    EXPECT_EQ(l.state.TranslateControlText(c.text, result, "X"), c.found) << c.text;
    EXPECT_EQ(result, c.result) << c.text;
  }
  // Only the two texts without an entry were appended.
  const auto records = Records(l.dir, "ZORVANL.ENU");
  ASSERT_EQ(records.size(), 8u);
  EXPECT_EQ(records[6].key, "\"A\"-\"B\"");
  EXPECT_EQ(records[7].key, "plik");
  EXPECT_EQ(records[7].comment, "ZORVAN-TEST; X");
  EXPECT_TRUE(records[7].translation.empty());
}

TEST(TranslateControlText, TextsAgreeingIn64CharactersShareAnEntry) {
  const std::string common(64, 'a');
  Loaded l({Rec(common + "first", "shared")});
  std::string result;
  EXPECT_TRUE(l.state.TranslateControlText(common + "second", result, "X"));
  EXPECT_EQ(result, "shared");
}

TEST(TranslateControlText, AMissingTextIsAppendedOnceWithItsCommentCut) {
  Loaded l({});
  std::string result;
  const std::string long_context(100, 'c');
  EXPECT_FALSE(l.state.TranslateControlText("Brak", result, long_context));
  EXPECT_FALSE(l.state.TranslateControlText("Brak", result, "Other"));
  const auto records = Records(l.dir, "ZORVANL.ENU");
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[2].key, "Brak");
  EXPECT_EQ(records[2].comment, ("ZORVAN-TEST; " + long_context).substr(0, 64));
}

// A catalogue of many new fragments, each looked up at every language
// application: every one is appended once, after the keys the file held,
// and none again however often it is looked up or the file is loaded again.
TEST(TranslateCatalogueText, ManyNewFragmentsAreEachAppendedOnce) {
  Loaded l({Rec("Plik", "File")});
  const auto fragment = [](int i) { return "opis " + std::to_string(i); };
  constexpr int kFragments = 2000;
  for (int round = 0; round < 2; ++round) {
    if (round == 1) ASSERT_TRUE(l.state.LoadLanguageFile("ZORVANL.ENU"));
    for (int i = 0; i < kFragments; ++i) {
      std::string result;
      l.state.TranslateCatalogueText(fragment(i % 2 == 0 ? i : i - 1), result, "c");
      l.state.TranslateCatalogueText(fragment(i), result, "c");
    }
  }
  const std::vector<LanguageRecord> records = Records(l.dir, "ZORVANL.ENU");
  const std::size_t before = 3;  // the two records every file starts with, and "Plik"
  ASSERT_EQ(records.size(), before + kFragments);
  EXPECT_EQ(records[before - 1].key, "Plik");
  for (int i = 0; i < kFragments; ++i) EXPECT_EQ(records[before + static_cast<std::size_t>(i)].key, fragment(i));
}

TEST(TranslateControlText, AReadOnlyFileIsLeftAloneAndTheLookupStillWorks) {
  Loaded l({Rec("Plik", "File")});
  test::ReadOnlyFile read_only(l.dir.Path("ZORVANL.ENU"));
  if (!read_only.Ok()) GTEST_SKIP() << "cannot make a file unwritable here";
  const std::string before = l.dir.Read("ZORVANL.ENU");
  std::string result;
  EXPECT_FALSE(l.state.TranslateControlText("Brak", result, "X"));
  EXPECT_FALSE(l.state.AppendMissingKey("ZORVANL.ENU", "Brak", "X"));
  EXPECT_TRUE(l.state.TranslateControlText("Plik", result, "X"));
  EXPECT_EQ(result, "File");
  EXPECT_EQ(l.dir.Read("ZORVANL.ENU"), before);
}

TEST(TranslateCatalogueText, EmptyTranslationLeavesTheCallersText) {
  Loaded l({Rec("Stal", "Steel"), Rec("Miedź", ""), Rec("A&B", "C")});
  std::string result = "kept";
  EXPECT_TRUE(l.state.TranslateCatalogueText("Miedź", result, "cat;"));
  EXPECT_EQ(result, "kept");
  EXPECT_TRUE(l.state.TranslateCatalogueText("Stal", result, "cat;"));
  EXPECT_EQ(result, "Steel");
  EXPECT_TRUE(l.state.TranslateCatalogueText("A&B", result, "cat;"));  // ampersands stay in the key
  EXPECT_EQ(result, "C");
  // No neutral texts and no separator rule: "-" and "12" are looked up.
  for (const char* text : {"-", "12"}) {
    result = "x";
    EXPECT_FALSE(l.state.TranslateCatalogueText(text, result, "cat;")) << text;
    EXPECT_EQ(result, "") << text;
  }
  EXPECT_EQ(l.RecordCount(), 7u);
}

TEST(LoadLanguageFile, NamesThatAreNotLanguageFilesCountAsMissing) {
  test::TempDir dir;
  const std::string bytes = test::LanguageFileBytes("English", {Rec("Plik", "File")});
  dir.Write("ZORVANL.ENU", bytes);
  dir.Write("OTHER.ENU", bytes);
  std::filesystem::create_directory(dir.Path("sub"));
  dir.Write("sub/ZORVANL.ENU", bytes);
  LanguageState state(dir.Dir() + "sub/", "zorvan-test", 1045);
  const std::vector<std::string> names = {"",           "../ZORVANL.ENU", dir.Path("ZORVANL.ENU"), "../OTHER.ENU",
                                          "ZORVANL.DEU", "ZORVANL.EN",     "ZORVANL.ENU/"};
  for (const std::string& name : names) {
    EXPECT_FALSE(state.LoadLanguageFile(name)) << name;
    EXPECT_EQ(state.LoadedLanguageFile, name);
    EXPECT_FALSE(state.LanguageFileExists(name)) << name;
    // Nothing is appended to a file of such a name either.
    EXPECT_FALSE(state.AppendMissingKey(name, "Nowy", "X")) << name;
  }
  EXPECT_EQ(dir.Read("ZORVANL.ENU"), bytes);
  EXPECT_TRUE(state.LoadLanguageFile("zorvanl.enu"));  // any letter case
  EXPECT_EQ(state.TranslationTable.size(), 3u);
  EXPECT_EQ(state.TranslationTable[2].Trn, "File");
}

TEST(LoadLanguageFile, AFileWithoutTheKeyRecordStillTranslates) {
  test::TempDir dir;
  dir.Write("ZORVANL.XYZ", EncodeLanguageRecord(Rec("Plik", "File")));
  LanguageState state(dir.Dir(), "zorvan-test", 1045);
  ASSERT_TRUE(state.LoadLanguageFile("ZORVANL.XYZ"));
  std::string result;
  EXPECT_TRUE(state.TranslateControlText("Plik", result, "X"));
  EXPECT_EQ(result, "File");
}

// A file without it is only read: a translator's text form saved under a
// language file's name would lose its last lines to records appended over
// its broken tail.
TEST(LoadLanguageFile, AFileWithoutTheKeyRecordIsNeverAppendedTo) {
  test::TempDir dir;
  const std::string text = "KEY\t\tComments\nPolski\tFrançais\t\nPlik\tFichier\tMenu\n" + std::string(300, 'x');
  const std::string records = EncodeLanguageRecord(Rec("Plik", "File"));
  dir.Write("ZORVANL.FRA", text);
  dir.Write("ZORVANL.XYZ", records);
  LanguageState state(dir.Dir(), "zorvan-test", 1045);
  for (const char* name : {"ZORVANL.FRA", "ZORVANL.XYZ"}) {
    state.LoadLanguageFile(name);
    std::string result;
    EXPECT_FALSE(state.TranslateControlText("Nowy", result, "X")) << name;
    EXPECT_FALSE(state.AppendMissingKey(name, "Inny", "X")) << name;
  }
  EXPECT_EQ(dir.Read("ZORVANL.FRA"), text);
  EXPECT_EQ(dir.Read("ZORVANL.XYZ"), records);
  // A text shorter than one record is no exception; an empty file, a new
  // language, collects the keys as they are met.
  dir.Write("ZORVANL.SHO", "Plik\tFichier\n");
  dir.Write("ZORVANL.CSY", "");
  for (const char* name : {"ZORVANL.SHO", "ZORVANL.CSY"}) {
    state.LoadLanguageFile(name);
    std::string result;
    state.TranslateControlText("Nowy", result, "X");
  }
  EXPECT_EQ(dir.Read("ZORVANL.SHO"), "Plik\tFichier\n");
  // It begins as every language file does, its language's name left for
  // the translator, and is completed again at the next load.
  const auto added = Records(dir, "ZORVANL.CSY");
  ASSERT_EQ(added.size(), 3u);
  EXPECT_TRUE(IsLanguageHeader(added[0]));
  EXPECT_EQ(added[1].key, "Polski");
  EXPECT_TRUE(added[1].translation.empty());
  EXPECT_EQ(added[2].key, "Nowy");
  state.LoadLanguageFile("ZORVANL.CSY");
  std::string result;
  state.TranslateControlText("Drugi", result, "X");
  EXPECT_EQ(Records(dir, "ZORVANL.CSY").size(), 4u);
  // A file that got only its first record (the disk full at the second)
  // gets the language's name before the first key.
  dir.Write("ZORVANL.PAR", EncodeLanguageRecord({"KEY", {}, "Comments"}));
  state.LoadLanguageFile("ZORVANL.PAR");
  state.TranslateControlText("Nowy", result, "X");
  const auto mended = Records(dir, "ZORVANL.PAR");
  ASSERT_EQ(mended.size(), 3u);
  EXPECT_EQ(mended[1].key, "Polski");
  EXPECT_EQ(mended[2].key, "Nowy");
}

TEST(LanguageState, StartUp) {
  LanguageState state("/opt/zorvan", "zorvan-calc", 1045);
  EXPECT_EQ(state.ProgramDirectory(), "/opt/zorvan/");
  EXPECT_EQ(state.ProgramPrefix, "ZORVAN-CALC; ");
  EXPECT_EQ(state.HelpFileName, "/opt/zorvan/ZORVANFIXH.PLK");
  EXPECT_TRUE(state.LanguagePending);
  EXPECT_EQ(state.SystemLanguageExt, "PLK");
  EXPECT_EQ(state.StartupLanguageExt, "PLK");
  EXPECT_TRUE(state.LanguageFileToApply.empty());
  // Lookups outside a language application find nothing.
  EXPECT_TRUE(state.TranslationTable.empty());
  const LanguageState unknown("/opt/zorvan/", "zorvan-calc", 4);
  EXPECT_EQ(unknown.SystemLanguageExt, "000");
  EXPECT_EQ(unknown.SystemLanguageName, "");
  EXPECT_EQ(unknown.StartupLanguageExt, "");
}

// A system language without a file of its own starts in the installed one
// nearest to it: the same language of another country, else English; only
// where neither is installed is the system's own named (and reported
// missing).
TEST(LanguageState, StartsInTheInstalledLanguageNearestTheSystems) {
  test::TempDir dir;
  for (const char* name : {"ZORVANL.PLK", "ZORVANL.ENU", "zorvanl.deu"}) dir.Write(name, "");
  const std::pair<std::int32_t, const char*> cases[] = {
      {1045, "PLK"},  // Polish
      {2057, "ENU"},  // English (United Kingdom)
      {3079, "DEU"},  // German (Austria)
      {2055, "DEU"},  // German (Switzerland)
      {1036, "ENU"},  // French: no French file
  };
  for (const auto& [lcid, ext] : cases) EXPECT_EQ(LanguageState(dir.Dir(), "zorvanfix", lcid).StartupLanguageExt, ext) << lcid;
  dir.Write("ZORVANL.ENG", "");
  EXPECT_EQ(LanguageState(dir.Dir(), "zorvanfix", 2057).StartupLanguageExt, "ENG");
  test::TempDir empty;
  EXPECT_EQ(LanguageState(empty.Dir(), "zorvanfix", 2057).StartupLanguageExt, "ENG");
  // Without English, the first language of the list.
  test::TempDir no_english;
  for (const char* name : {"ZORVANL.PLK", "ZORVANL.DEU", "ZORVANL.BAK"}) no_english.Write(name, "");
  EXPECT_EQ(LanguageState(no_english.Dir(), "zorvanfix", 1036).StartupLanguageExt, "DEU");
}

TEST(LanguageState, LoadedLanguageTagFollowsTheFilesExtension) {
  LanguageState state("/opt/zorvan", "zorvanfix", 1045);
  const std::pair<const char*, const char*> cases[] = {
      {"ZORVANL.PLK", "pl-PL"}, {"zorvanl.enu", "en-US"}, {"ZORVANL.DEU", "de-DE"},
      {"ZORVANL.ENG", "en-GB"}, {"ZORVANL.XYZ", ""}, {"ZORVANL", ""}, {"", ""},
  };
  for (const auto& [file, tag] : cases) {
    state.LoadedLanguageFile = file;
    EXPECT_EQ(state.LoadedLanguageTag(), tag) << file;
  }
}

TEST(FindSystemLanguage, ByLocaleIdentifier) {
  struct Case {
    std::int32_t lcid;
    const char* ext;
    const char* name;
  };
  const Case cases[] = {
      {1045, "PLK", "Polish (Poland)"}, {-1045, "PLK", "Polish (Poland)"},  // compared as absolute values
      {1033, "ENU", "English (United States)"}, {2057, "ENG", "English (United Kingdom)"},
      {1031, "DEU", "German (Germany)"}, {0, "000", ""},
  };
  for (const auto& c : cases) {
    const SystemLanguage l = FindSystemLanguage(c.lcid);
    EXPECT_EQ(l.ext, c.ext) << c.lcid;
    EXPECT_EQ(l.name, c.name) << c.lcid;
  }
}

}  // namespace
}  // namespace zorvan
