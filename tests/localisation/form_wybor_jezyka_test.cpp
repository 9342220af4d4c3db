// The language dialog's logic: the list of languages, the pre-selection of
// the system's language, OK, Cancel and the locale information.

#include "localisation/form_wybor_jezyka.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "records.h"
#include "support/temp_dir.h"

namespace zorvan {
namespace {

// Fixture for one dialog. Members are initialised in declaration order, so dir exists before
// language reads dir.Dir(), and language exists before the dialog that takes it. The working
// window is declared last and is only referenced once the constructor body runs. The default
// locale identifier 1045 makes PLK the system's language.
struct Dialog {
  explicit Dialog(std::int32_t lcid = 1045) : language(dir.Dir(), "zorvan-test", lcid), dialog(language) {
    dialog.WorkingWindow = &working;
  }
  // Writes a language file whose title record holds the title and which has no other entries.
  void Language(const std::string& name, const std::string& title) {
    dir.Write(name, test::LanguageFileBytes(title, {}));
  }
  // Returns the items in the order the combo box shows them.
  std::vector<std::string> Shown() const { return dialog.ComboBoxJezyk->Items(); }
  test::TempDir dir;
  LanguageState language;
  TFormWyborJezyka dialog;
  forms::Form working{"FormRoboczy", "Okienko robocze"};
};

TEST(LanguageDialog, ListsValidFilesAndSelectsTheSystemLanguage) {
  Dialog d;
  d.Language("ZORVANL.PLK", "Polski");
  d.Language("ZORVANL.ENU", "English");
  d.Language("zorvanl.deu", "Deutsch");             // listed under DEU
  d.Language("ZORVANL.BAK", "Kopia");                // a backup: never listed
  d.Language("ZORVANL.NOT", "");                     // no title
  // Bytes that form no record at all are not listed.
  d.dir.Write("ZORVANL.BAD", "not a language file");
  d.Language("ZORVANL.TOOLONG", "Long");             // not a language file name
  d.dialog.FormShow();
  // Each listed language appears once: its title in the combo box, and its extension plus title in
  // tabOpisow, in the same order. The lower-case file's extension is shown in upper case.
  EXPECT_EQ(d.Shown(), (std::vector<std::string>{"Deutsch", "English", "Polski"}));
  EXPECT_EQ(d.dialog.tabOpisow, (std::vector<std::string>{"DEU Deutsch", "ENU English", "PLK Polski"}));
  // Index 2 is Polski, the PLK entry that matches locale 1045, and the hint adds the system
  // language's name.
  EXPECT_EQ(d.dialog.ComboBoxJezyk->ItemIndex(), 2);
  EXPECT_EQ(d.dialog.ComboBoxJezyk->Hint(), "PLK Polish (Poland) (WIN)");
  EXPECT_FALSE(d.dialog.ComboBoxJezyk->Enabled());  // the automatic box is checked
  EXPECT_FALSE(d.dialog.LabelWersjaJezykowa->Enabled());
  // OK records the chosen file for later application and names the help file after its extension,
  // ZORVANFIXH.PLK for ZORVANL.PLK, then hides the dialog.
  d.dialog.BitBtnOKClick();
  EXPECT_TRUE(d.language.LanguagePending);
  EXPECT_EQ(d.language.LanguageFileToApply, "ZORVANL.PLK");
  EXPECT_EQ(d.language.HelpFileName, "ZORVANFIXH.PLK");
  EXPECT_FALSE(d.dialog.Visible());
}

// No file is installed for 1041, so the first item is selected; ENU is listed before PLK, so that
// item is English, which OK then applies.
TEST(LanguageDialog, WithoutTheSystemLanguageTheFirstIsSelected) {
  Dialog d(1041);  // Japanese
  d.Language("ZORVANL.PLK", "Polski");
  d.Language("ZORVANL.ENU", "English");
  d.dialog.FormShow();
  EXPECT_EQ(d.dialog.ComboBoxJezyk->ItemIndex(), 0);
  d.dialog.BitBtnOKClick();
  EXPECT_EQ(d.language.LanguageFileToApply, "ZORVANL.ENU");
}

// English (UK) or German (Austria) without files of their own: the
// installed English or German is offered first.
TEST(LanguageDialog, AnotherCountrysLanguageOffersTheInstalledOne) {
  // Both locale identifiers name a language installed only for another country; each pass uses a
  // fresh directory and state, and a failure message carries the identifier.
  for (const auto& [lcid, title] : {std::pair{2057, "English"}, std::pair{3079, "Deutsch"}}) {
    test::TempDir dir;
    dir.Write("ZORVANL.PLK", test::LanguageFileBytes("Polski", {}));
    dir.Write("ZORVANL.ENU", test::LanguageFileBytes("English", {}));
    dir.Write("ZORVANL.DEU", test::LanguageFileBytes("Deutsch", {}));
    LanguageState language(dir.Dir(), "zorvan-test", lcid);
    TFormWyborJezyka dialog(language);
    dialog.FormShow();
    EXPECT_EQ(dialog.ComboBoxJezyk->Text(), title) << lcid;
  }
}

TEST(LanguageDialog, TheChosenLanguageWinsOverTheCheckBox) {
  Dialog d;
  d.Language("ZORVANL.PLK", "Polski");
  d.Language("ZORVANL.ENU", "English");
  d.dialog.FormShow();
  // The first click unchecks the box and enables the combo box. The second click checks it again
  // after English was picked, and OK still applies the pick, not the system's Polish.
  d.dialog.CheckBoxJezykSystemuOperacyjnego->UserClick();
  EXPECT_TRUE(d.dialog.ComboBoxJezyk->Enabled());
  d.dialog.ComboBoxJezyk->UserSelect(0);
  d.dialog.CheckBoxJezykSystemuOperacyjnego->UserClick();
  d.dialog.BitBtnOKClick();
  EXPECT_EQ(d.language.LanguageFileToApply, "ZORVANL.ENU");
  EXPECT_EQ(d.language.HelpFileName, "ZORVANFIXH.ENU");
}

TEST(LanguageDialog, CancelRestoresTheCheckBoxAndAppliesNothing) {
  Dialog d;
  d.Language("ZORVANL.ENU", "English");
  // Cleared first so that the check below shows Cancel left it unset.
  d.language.LanguagePending = false;
  d.dialog.FormShow();
  d.dialog.CheckBoxJezykSystemuOperacyjnego->UserClick();
  d.dialog.ComboBoxJezyk->UserSelect(0);
  // Cancel undoes both user actions: the box is checked again and the combo box is disabled.
  d.dialog.BitBtn1AnulujClick();
  EXPECT_TRUE(d.dialog.CheckBoxJezykSystemuOperacyjnego->Checked());
  EXPECT_FALSE(d.dialog.ComboBoxJezyk->Enabled());
  EXPECT_FALSE(d.language.LanguagePending);
  EXPECT_FALSE(d.dialog.Visible());
}

TEST(LanguageDialog, NoLanguageListedNamesTheLastFileExamined) {
  Dialog d;
  // Only a backup file is present, and a backup is never listed.
  d.Language("ZORVANL.BAK", "Kopia");
  d.dialog.FormShow();
  EXPECT_TRUE(d.Shown().empty());
  EXPECT_EQ(d.dialog.ComboBoxJezyk->ItemIndex(), -1);
  // With nothing selected, OK applies the last file name examined while the list was built, here
  // the backup.
  d.dialog.BitBtnOKClick();
  EXPECT_EQ(d.language.LanguageFileToApply, "ZORVANL.BAK");
}

TEST(LanguageDialog, ShiftCtrlClickOnTheButtonBarShowsTheWorkingWindow) {
  Dialog d;
  // Only the call with both modifier flags true shows the working window; either flag alone leaves
  // it hidden.
  d.dialog.Panel2MouseDown(false, true);
  d.dialog.Panel2MouseDown(true, false);
  EXPECT_FALSE(d.working.Visible());
  d.dialog.Panel2MouseDown(true, true);
  EXPECT_TRUE(d.working.Visible());
}

TEST(LanguageDialog, LocaleInformation) {
  // The locale is set only around the call and removed after it, so later tests see the default
  // environment.
  setenv("LC_ALL", "pl_PL.UTF-8", 1);
  const auto lines = TFormWyborJezyka::LanguageInfoLines();
  unsetenv("LC_ALL");
  ASSERT_GE(lines.size(), 13u);
  EXPECT_EQ(lines[0], "SysLocale.DefaultLCID: 1045");
  // 1045 is 0x415: the primary language is the low ten bits, 0x15 = 21, and the sub-language is
  // the bits above them, 1024 / 1024 = 1.
  EXPECT_EQ(lines[1], "  SysLocale.PriLangID: 21");
  EXPECT_EQ(lines[2], "  SysLocale.SubLangID: 1");
  EXPECT_EQ(lines[3], "    SysLocale.FarEast: False");
  EXPECT_EQ(lines[4], " SysLocale.MiddleEast: False");
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[7], "        Languages.Ext: PLK");
  EXPECT_EQ(lines[8], "       Languages.Name: Polish (Poland)");
  EXPECT_EQ(lines[9], "         Languages.ID: $00000415");
  EXPECT_EQ(lines[11], "EXT  ID         LCID       NAME");
  // Twelve lines precede the per-language rows, so the count equals the number of rows: the size
  // less twelve.
  EXPECT_EQ(lines[6], "      Languages.Count: " + std::to_string(lines.size() - 12));
  // The table holds a row for Polish giving the extension, hexadecimal ID, decimal LCID and name.
  const auto polish = std::find(lines.begin(), lines.end(), "PLK  $00000415  1045 Polish (Poland)");
  EXPECT_NE(polish, lines.end());
}

}  // namespace
}  // namespace zorvan
