// The language application over the whole program with the shipped language
// files and catalogue.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "app/application.h"
#include "records.h"
#include "snapshot.h"
#include "support/read_only.h"
#include "support/shipped_copy.h"

namespace zorvan {
namespace {

// The program started on copies of the shipped catalogue and language
// files, so that whatever a test appends stays in the test.
struct ProgramDir : test::ShippedCopy {
  std::unique_ptr<Application> Start() const {
    StartupOptions options;
    options.program_directory = dir.Dir();
    options.decimal_separator = '.';
    options.lcid = 1045;
    return std::make_unique<Application>(options);
  }
};

std::string AllWindows(const Application& app) {
  return test::Snapshot(*app.FormKompensacja) + test::Snapshot(*app.AutorOkno) + test::Snapshot(*app.FormWyborJezyka) +
         test::Snapshot(*app.FormPOMOC) + test::Snapshot(*app.FormRoboczy);
}

void Apply(Application& app, const std::string& file) {
  app.language.LanguageFileToApply = file;
  app.ApplyLanguage();
  ASSERT_FALSE(app.language.LanguagePending) << file << ": " << app.language.LoadError;
}

// Each file is applied to one program on top of every language before it, DEU also twice in a row,
// and to a freshly started program on its own. Equal window snapshots and equal status menu text
// show that no text from an earlier language survives a switch.
TEST(ApplyLanguage, EachLanguageAfterOthersShowsWhatItShowsAlone) {
  ProgramDir program;
  const auto switching = program.Start();
  for (const char* file : {"ZORVANL.ENU", "ZORVANL.DEU", "ZORVANL.PLK", "ZORVANL.DEU", "ZORVANL.DEU"}) {
    Apply(*switching, file);
    const auto alone = program.Start();
    Apply(*alone, file);
    EXPECT_EQ(AllWindows(*switching), AllWindows(*alone)) << file;
    EXPECT_EQ(switching->translator.StatusMenuText, alone->translator.StatusMenuText) << file;
  }
}

// FillListsUntranslated gives the design-time texts with no language file applied, so this program
// is the reference that the Polish file must reproduce.
TEST(ApplyLanguage, PolishGivesTheDesignTexts) {
  ProgramDir program;
  const auto design = program.Start();
  design->FillListsUntranslated();
  const auto polish = program.Start();
  Apply(*polish, "ZORVANL.PLK");
  // Only the help window's print button differs: its design text has a
  // typo that the Polish file mends.
  EXPECT_EQ(design->FormPOMOC->BitBtnDrukujPomoc->Caption(), "Dukuj");
  EXPECT_EQ(polish->FormPOMOC->BitBtnDrukujPomoc->Caption(), "Drukuj");
  // Once the one expected difference is set to the Polish text, the remaining windows can be
  // compared whole in a single equality.
  design->FormPOMOC->BitBtnDrukujPomoc->SetCaption("Drukuj");
  EXPECT_EQ(AllWindows(*polish), AllWindows(*design));
  EXPECT_EQ(polish->translator.StatusMenuText, ControlTranslator::kDesignMenuText);
}

TEST(ApplyLanguage, EnglishAndGermanReachEveryWindowAndTheCatalogue) {
  ProgramDir program;
  const auto app = program.Start();
  const std::string copyright = app->AutorOkno->CopyrightVal->Caption();
  Apply(*app, "ZORVANL.ENU");
  const TFormKompensacja& main = *app->FormKompensacja;
  EXPECT_EQ(main.Caption(), "ZORVAN TERMOWAL COMPENSATION");
  EXPECT_EQ(main.ValueListEditorB->Key(4), "Stress σ [MPa]");
  EXPECT_EQ(main.ValueListEditorB->Title(1), "Value");
  EXPECT_EQ(main.TabSheetKompensacjaL->Hint(), "Geometry of the L bend.");
  EXPECT_EQ(main.ComboBoxMaterial->Items()[0].substr(0, 20), "Carbon steel P235GH:");
  EXPECT_EQ(app->translator.StatusMenuText, "  File   Configuration   Skin   Help");
  EXPECT_EQ(app->FormRoboczy->BladZapisuPliku->Caption(), "Error writing the file");
  EXPECT_EQ(app->FormWyborJezyka->BitBtn1Anuluj->Caption(), "Cancel");
  EXPECT_EQ(app->FormPOMOC->Caption(), "ZORVAN TERMOWAL  USER MANUAL");
  Apply(*app, "ZORVANL.DEU");
  EXPECT_EQ(main.TabSheetKompensatorMieszkowy->Caption(), "Balgkompensator");
  EXPECT_EQ(app->AutorOkno->BitBtnOK->Caption(), "Schließen");
  EXPECT_EQ(main.LabelWyliczonaRoznicaTemperatur->Caption(), "90°C");
  // The author line never changes.
  EXPECT_EQ(app->AutorOkno->CopyrightVal->Caption(), copyright);
}

// Each shipped file is applied, the language window is shown, and the file is applied again. If
// the file's bytes stay the same, neither pass found a key missing from it to append.
TEST(ApplyLanguage, ShippedFilesHoldEveryKeyOfTheWindowsAndTheCatalogue) {
  ProgramDir program;
  for (const char* file : {"ZORVANL.PLK", "ZORVANL.ENU", "ZORVANL.DEU"}) {
    const std::string before = program.dir.Read(file);
    const auto app = program.Start();
    Apply(*app, file);
    app->FormWyborJezyka->FormShow();
    Apply(*app, file);
    EXPECT_EQ(program.dir.Read(file), before) << file << " gained keys";
    // Every key has a translation, and the title is the language's.
    std::vector<LanguageRecord> records;
    ASSERT_TRUE(ReadLanguageFile(program.dir.Path(file), records));
    // The loop starts at index 1, so the first record is not checked for an empty translation.
    // Failures name the record counting from one.
    for (std::size_t i = 1; i < records.size(); ++i)
      EXPECT_FALSE(records[i].translation.empty()) << file << " record " << i + 1;
  }
  EXPECT_EQ(ReadLanguageTitle(program.dir.Path("ZORVANL.PLK")), "Polski");
  EXPECT_EQ(ReadLanguageTitle(program.dir.Path("ZORVANL.ENU")), "English");
  EXPECT_EQ(ReadLanguageTitle(program.dir.Path("ZORVANL.DEU")), "Deutsch");
}

// A new language file with a few keys and a broken tail (an interrupted
// write): one application completes it with every key the program meets,
// each once, as whole records after the last whole one.
TEST(ApplyLanguage, AnIncompleteFileIsCompletedOnce) {
  ProgramDir program;
  // The file holds one whole record and then six stray bytes that do not make a record, like a
  // write that stopped part way.
  program.dir.Write("ZORVANL.FRA", test::LanguageFileBytes("Français", {test::Rec("Pomoc", "Aide")}) + "broken");
  const auto app = program.Start();
  Apply(*app, "ZORVANL.FRA");
  // The status menu keeps its design text because its key was not in the file while this
  // application was running.
  EXPECT_EQ(app->translator.StatusMenuText, ControlTranslator::kDesignMenuText);  // not in the file yet
  const std::string once = program.dir.Read("ZORVANL.FRA");
  // A length that is a whole number of records shows the stray tail was not left between the
  // appended records.
  EXPECT_EQ(once.size() % kLanguageRecordSize, 0u);
  std::vector<LanguageRecord> completed, shipped;
  ASSERT_TRUE(ReadLanguageFile(program.dir.Path("ZORVANL.FRA"), completed));
  ASSERT_TRUE(ReadLanguageFile(program.dir.Path("ZORVANL.ENU"), shipped));
  // The same keys as the complete shipped file, each once.
  std::set<std::string> keys, shipped_keys;
  // insert() returns false in .second for a key already seen, so any duplicate record fails here,
  // naming the key.
  for (const auto& r : completed) EXPECT_TRUE(keys.insert(r.key).second) << r.key;
  for (const auto& r : shipped) shipped_keys.insert(r.key);
  EXPECT_EQ(keys, shipped_keys);
  EXPECT_EQ(app->FormKompensacja->ToolButtonPomoc->Caption(), "Aide");
  // Applied again, nothing more is appended.
  const auto again = program.Start();
  Apply(*again, "ZORVANL.FRA");
  Apply(*again, "ZORVANL.FRA");
  EXPECT_EQ(program.dir.Read("ZORVANL.FRA"), once);
}

TEST(ApplyLanguage, AReadOnlyIncompleteFileStillTranslatesWhatItHas) {
  ProgramDir program;
  const std::string bytes = test::LanguageFileBytes("Français", {test::Rec("Pomoc", "Aide")});
  program.dir.Write("ZORVANL.FRA", bytes);
  test::ReadOnlyFile read_only(program.dir.Path("ZORVANL.FRA"));
  // Some environments cannot make a file unwritable. The test is skipped there rather than passing
  // without checking anything.
  if (!read_only.Ok()) GTEST_SKIP() << "cannot make a file unwritable here";
  const auto app = program.Start();
  Apply(*app, "ZORVANL.FRA");
  EXPECT_EQ(app->FormKompensacja->ToolButtonPomoc->Caption(), "Aide");
  // A key missing from the file keeps its design caption, and the material list is still filled,
  // even though the file cannot be completed.
  EXPECT_EQ(app->FormKompensacja->TabSheetKompensacjaL->Caption(), "Kompensacja L");
  EXPECT_GT(app->FormKompensacja->ComboBoxMaterial->Count(), 0u);
  EXPECT_EQ(program.dir.Read("ZORVANL.FRA"), bytes);
}

TEST(ApplyLanguage, AFileThatCannotBeLoadedChangesNothing) {
  ProgramDir program;
  const auto app = program.Start();
  const std::string at_start = AllWindows(*app);
  // An empty name, an unknown language file and a path leading out of the program directory each
  // fail to load. After each, the language stays pending, the table stays empty, no window text
  // changes and the material list stays empty.
  for (const char* file : {"", "ZORVANL.XYZ", "../ZORVANL.ENU"}) {
    app->language.LanguageFileToApply = file;
    app->ApplyLanguage();
    EXPECT_TRUE(app->language.LanguagePending) << file;
    EXPECT_TRUE(app->language.TranslationTable.empty());
    EXPECT_EQ(AllWindows(*app), at_start) << file;
    EXPECT_EQ(app->FormKompensacja->ComboBoxMaterial->Count(), 0u);
  }
  Apply(*app, "ZORVANL.ENU");
  const std::string english = AllWindows(*app);
  // A failed load after a successful one keeps the English texts and does not fall back to the
  // design texts.
  app->language.LanguageFileToApply = "ZORVANL.XYZ";
  app->ApplyLanguage();
  EXPECT_EQ(AllWindows(*app), english);
}

TEST(ApplyLanguage, FillsTheListsWithTheFirstMaterialAndItsLastPipe) {
  ProgramDir program;
  const auto app = program.Start();
  Apply(*app, "ZORVANL.ENU");
  const TFormKompensacja& main = *app->FormKompensacja;
  EXPECT_EQ(main.ComboBoxMaterial->Count(), app->catalogue.Materials.size());
  EXPECT_EQ(main.ComboBoxMaterial->ItemIndex(), 0);
  // The pipe list holds as many entries as the first material's ilosc, and its selection is the
  // last entry.
  EXPECT_EQ(main.ComboBoxRura->Count(), static_cast<std::size_t>(app->catalogue.Materials[0].ilosc));
  EXPECT_EQ(main.ComboBoxRura->ItemIndex(), static_cast<int>(main.ComboBoxRura->Count()) - 1);
  // The translation table is empty after a successful application too, as it is after a failed
  // one.
  EXPECT_TRUE(app->language.TranslationTable.empty());
}

}  // namespace
}  // namespace zorvan
