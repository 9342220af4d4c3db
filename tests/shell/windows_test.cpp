// The secondary windows and the skins over the whole program, with a
// scripted desktop: the skin's logo and colours, the skin kept in the
// user's settings from one start to the next, the manual of the language in
// force in the help window, and the about box.

#include <gtest/gtest.h>

#include <memory>

#include "program.h"
#include "platform/version_info.h"
#include "project/rtf.h"
#include "shell/shell.h"

namespace zorvan {
namespace {

using Log = std::vector<std::string>;
using forms::Colour;
using test::FileLines;
using test::InDirectory;

struct Program : test::ShellProgram {
  std::string Stored() const {
    const auto it = ui.settings.find({"Konfiguracja", "Koszulka"});
    return it == ui.settings.end() ? "(none)" : it->second;
  }
  bool LightLogo() const { return main->ImageLogoNaJasnaKoszulke->Visible(); }
  bool DarkLogo() const { return main->ImageLogoNaCiemnaKoszulke->Visible(); }
};

// ----- Skins -----

TEST(Skins, EachNameGetsTheLogoAndColoursOfItsRow) {
  struct Case {
    const char* name;
    bool dark;
    Colour text;
    Colour ground;
    const char* active;
  };
  const Colour blue = Colour::Rgb(52, 107, 172);
  const Case cases[] = {
      {"Diamond", false, Colour::WindowText, Colour::White, "Diamond"},
      {"Obsidian", true, Colour::WindowText, Colour::White, "Obsidian"},
      {"Glossy", true, Colour::Window, blue, "Glossy"},
      {"Metropolis UI Blue", true, Colour::WindowText, Colour::White, "Metropolis UI Blue"},
      {"Windows", false, Colour::WindowText, Colour::White, "Windows"},
      // The look matches without regard to case; the row does not.
      {"dIAMOND", false, Colour::WindowText, Colour::White, "Diamond"},
      {"glossy", false, Colour::WindowText, Colour::White, "Glossy"},
  };
  Program p;
  p.Start();
  // Glossy first, so that every later row has to set its colours back.
  p.shell->ZmianaKoszulki("Glossy");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p.shell->ZmianaKoszulki(c.name);
    EXPECT_EQ(p.DarkLogo(), c.dark);
    EXPECT_EQ(p.LightLogo(), !c.dark);
    EXPECT_EQ(p.main->RichEditObiekt->GetFontColour(), c.text);
    EXPECT_EQ(p.main->DateTimePicker->GetFontColour(), c.text);
    EXPECT_EQ(p.main->DateTimePicker->GetColour(), c.ground);
    EXPECT_EQ(p.shell->ActiveSkin(), c.active);
    EXPECT_EQ(p.ui.styles_asked.back(), c.name);
  }
  EXPECT_EQ(p.ui.log, Log{});
}

TEST(Skins, TheSkinInForceAtTheEndComesBackAtTheNextStart) {
  Program p;
  p.Start();
  // First start: nothing stored, the plain look with the light logo.
  EXPECT_EQ(p.shell->ActiveSkin(), "Windows");
  EXPECT_TRUE(p.LightLogo());
  EXPECT_FALSE(p.DarkLogo());
  p.main->Glossy->Execute();
  EXPECT_EQ(p.Stored(), "(none)");  // stored at the end only
  p.shell->Shutdown();
  EXPECT_EQ(p.Stored(), "Glossy");
  p.ui.styles_asked.clear();
  p.Start();
  // The plain look of the window's creation, then the stored skin.
  EXPECT_EQ(p.ui.styles_asked, (Log{"Windows", "Glossy"}));
  EXPECT_EQ(p.shell->ActiveSkin(), "Glossy");
  EXPECT_TRUE(p.DarkLogo());
  EXPECT_EQ(p.main->DateTimePicker->GetColour(), Colour::Rgb(52, 107, 172));
  // Back to Diamond: the picker's text is readable again.
  p.main->Diamond->Execute();
  EXPECT_EQ(p.main->DateTimePicker->GetFontColour(), Colour::WindowText);
  EXPECT_EQ(p.main->DateTimePicker->GetColour(), Colour::White);
  p.shell->Shutdown();
  EXPECT_EQ(p.Stored(), "Diamond");
}

TEST(Skins, AStoredNameInAnotherCaseIsStoredAsTheLookNamesIt) {
  Program p;
  p.ui.settings[{"Konfiguracja", "Koszulka"}] = "DIAMOND";
  p.Start();
  EXPECT_EQ(p.shell->ActiveSkin(), "Diamond");
  EXPECT_TRUE(p.LightLogo());
  p.shell->Shutdown();
  EXPECT_EQ(p.Stored(), "Diamond");
}

TEST(Skins, AnUnknownStoredNameKeepsTheLookAndSaysSoOnce) {
  Program p;
  p.ui.settings[{"Konfiguracja", "Koszulka"}] = "Aurora";
  p.Start();
  // Told at the first idle step, in the language it applies, not in the
  // design texts the window is made with.
  EXPECT_EQ(p.ui.log, Log{});
  p.app->language.LanguageFileToApply = "ZORVANL.ENU";
  p.shell->ApplicationEventsIdle();
  EXPECT_EQ(p.ui.log, Log{"message Unknown skin, the look stays as it was: Aurora"});
  p.ui.log.clear();
  p.app->language.LanguageFileToApply = "ZORVANL.PLK";
  p.app->language.LanguagePending = true;
  p.shell->ApplicationEventsIdle();
  EXPECT_EQ(p.ui.log, Log{});
  EXPECT_EQ(p.shell->ActiveSkin(), "Windows");
  EXPECT_TRUE(p.LightLogo());
  EXPECT_FALSE(p.DarkLogo());
  // The same from the program's own call.
  p.main->Obsidian->Execute();
  p.ui.log.clear();
  p.shell->ZmianaKoszulki("");
  EXPECT_EQ(p.ui.log, Log{"message Nieznana koszulka, wygląd bez zmian: "});
  EXPECT_EQ(p.shell->ActiveSkin(), "Obsidian");
  p.shell->Shutdown();
  EXPECT_EQ(p.Stored(), "Obsidian");
}

TEST(Skins, AStoredValueThatCannotBeReadPutsNoSkinOn) {
  Program p;
  p.ui.setting_read = shell::SettingRead::Unreadable;
  p.Start();
  EXPECT_EQ(p.ui.styles_asked, Log{"Windows"});
  EXPECT_EQ(p.shell->ActiveSkin(), "Windows");
  EXPECT_FALSE(p.LightLogo());
  EXPECT_FALSE(p.DarkLogo());
  EXPECT_EQ(p.ui.log, Log{});
}

TEST(Skins, TheLanguageDialogsInformationFollowsTheSkin) {
  Program p;
  p.Start();
  TFormWyborJezyka& dialog = *p.app->FormWyborJezyka;
  p.ui.on_modal = [&dialog](forms::Form&) { dialog.BitBtn1Anuluj->Execute(); };
  for (const auto& [skin, colour] : {std::pair{"Glossy", Colour::Window}, std::pair{"Obsidian", Colour::WindowText},
                                     std::pair{"Glossy", Colour::Window}, std::pair{"Windows", Colour::WindowText}}) {
    p.shell->ZmianaKoszulki(skin);
    p.main->ActionUstawienieWersjiJezykowej->Execute();
    EXPECT_EQ(dialog.RichEditJezyki->GetFontColour(), colour) << skin;
  }
}

// Closing the language dialog by its close button is its Cancel: the
// automatic box the user changed goes back, nothing is applied.
TEST(LanguageDialog, ClosingItIsCancel) {
  Program p;
  p.Start();
  TFormWyborJezyka& dialog = *p.app->FormWyborJezyka;
  p.app->language.LanguagePending = false;
  p.ui.on_modal = [&p, &dialog](forms::Form&) {
    dialog.CheckBoxJezykSystemuOperacyjnego->UserClick();
    EXPECT_TRUE(p.shell->CloseRequested(dialog));
  };
  p.main->ActionUstawienieWersjiJezykowej->Execute();
  EXPECT_TRUE(dialog.CheckBoxJezykSystemuOperacyjnego->Checked());
  EXPECT_FALSE(dialog.Visible());
  EXPECT_FALSE(p.app->language.LanguagePending);
  EXPECT_EQ(p.ui.log, (Log{"modal FormWyborJezyka", "close FormWyborJezyka"}));
}

// The program ended while the language dialog is open (a logout ends every
// event loop, the dialog's too; an exit saves the state file from inside
// it): what the user did not confirm is not saved for the next start.
TEST(LanguageDialog, EndedWithTheProgramItIsCancel) {
  for (const bool loop_ended : {true, false}) {
    SCOPED_TRACE(loop_ended ? "the dialog's loop ended" : "saved from inside the dialog");
    Program p;
    InDirectory here(p.dir.Dir());
    p.Start(true);
    TFormWyborJezyka& dialog = *p.app->FormWyborJezyka;
    const bool automatic = dialog.CheckBoxJezykSystemuOperacyjnego->Checked();
    p.ui.on_modal = [&](forms::Form&) {
      dialog.CheckBoxJezykSystemuOperacyjnego->UserClick();
      if (!loop_ended) EXPECT_TRUE(p.shell->SaveState());
    };
    p.main->ActionUstawienieWersjiJezykowej->Execute();
    EXPECT_FALSE(dialog.Visible());
    if (loop_ended) p.shell->Shutdown(false);
    EXPECT_EQ(FileLines(p.dir.Path("ZORVAN.ZRV"))[3], automatic ? "YESAUTO" : "NO_AUTO");
  }
}

// ----- The help window -----

struct HelpProgram : Program {
  HelpProgram() {
    dir.Write("ZORVANFIXH.PLK", project::WriteRtfDocument({"Instrukcja", "Rozdział 1"}, {true, false}));
    dir.Write("ZORVANFIXH.ENU", "Manual\r\nChapter 1\r\n");
    Start();
    app->language.LanguageFileToApply = "ZORVANL.PLK";
    shell->ApplicationEventsIdle();
  }
  TFormPOMOC& Help() const { return *app->FormPOMOC; }
  const std::vector<std::string>& Shown() const { return Help().RichEdit1->Lines(); }
  // The language dialog with the automatic box off and `title` chosen, OK.
  void ChooseLanguage(const std::string& title) {
    TFormWyborJezyka& dialog = *app->FormWyborJezyka;
    ui.on_modal = [&dialog, title](forms::Form&) {
      dialog.CheckBoxJezykSystemuOperacyjnego->UserClick();
      const auto& items = dialog.ComboBoxJezyk->Items();
      for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == title) dialog.ComboBoxJezyk->UserSelect(static_cast<int>(i));
      dialog.BitBtnOK->Execute();
    };
    main->ActionUstawienieWersjiJezykowej->Execute();
    shell->ApplicationEventsIdle();
  }
};

TEST(Help, ShowsTheManualOfTheLanguageInForceReadEachTimeItOpens) {
  HelpProgram p;
  // F1: the Polish manual, read as rich text, the focus on the text.
  ASSERT_TRUE(p.shell->KeyShortCut("F1"));
  EXPECT_EQ(p.Shown(), (Log{"Instrukcja", "Rozdział 1"}));
  // Its heading in bold, as the document sets it.
  EXPECT_EQ(p.Help().RichEdit1->BoldLines(), (std::vector<bool>{true, false}));
  EXPECT_EQ(p.Help().ActiveControl(), p.Help().RichEdit1);
  // Shown again while open: not read again.
  p.dir.Write("ZORVANFIXH.PLK", project::WriteRtfDocument({"Nowa instrukcja"}));
  p.main->ToolButtonPomoc->Execute();
  EXPECT_EQ(p.Shown(), (Log{"Instrukcja", "Rozdział 1"}));
  // Closed and opened again: read again.
  p.Help().BitBtnZamknijPomoc->Execute();
  p.main->MenuPomoc->Execute();
  EXPECT_EQ(p.Shown(), Log{"Nowa instrukcja"});
  // The language dialog closes the help window; English brings the English
  // manual, a plain text, named without a folder.
  p.ChooseLanguage("English");
  EXPECT_FALSE(p.Help().Visible());
  EXPECT_EQ(p.app->language.HelpFileName, "ZORVANFIXH.ENU");
  p.main->ActionPomoc->Execute();
  EXPECT_EQ(p.Shown(), (Log{"Manual", "Chapter 1"}));
  EXPECT_EQ(p.Help().RichEdit1->BoldLines(), (std::vector<bool>{false, false}));
  // German has no manual here: the notice in German, with the name.
  p.Help().BitBtnZamknijPomoc->Execute();
  p.ChooseLanguage("Deutsch");
  p.main->ActionPomoc->Execute();
  EXPECT_EQ(p.Shown(), Log{"Keine Hilfedatei: ZORVANFIXH.DEU"});
}

TEST(Help, OnlyABareManualNameOfTheProgramsFolderIsRead) {
  HelpProgram p;
  std::filesystem::create_directory(p.dir.Path("sub"));
  p.dir.Write("sub/ZORVANFIXH.PLK", "elsewhere");
  struct Case {
    std::string name;
    std::string shown;
  };
  const Case cases[] = {
      {"ZORVANFIXH.ENU", "Manual"},
      {"zorvanfixh.enu", "Manual"},  // found without regard to case, as the language files
      {p.dir.Dir() + "ZORVANFIXH.PLK", "Instrukcja"},  // the start-up name
      {"sub/ZORVANFIXH.PLK", "Brak pliku pomocy: sub/ZORVANFIXH.PLK"},
      {p.dir.Path("sub/ZORVANFIXH.PLK"), "Brak pliku pomocy: " + p.dir.Path("sub/ZORVANFIXH.PLK")},
      {"../ZORVANFIXH.PLK", "Brak pliku pomocy: ../ZORVANFIXH.PLK"},
      {"ZORVANFIXH.P/K", "Brak pliku pomocy: ZORVANFIXH.P/K"},
      {"ZORVANFIXH.", "Brak pliku pomocy: ZORVANFIXH."},
      {"sub", "Brak pliku pomocy: sub"},
  };
  for (const Case& c : cases) {
    p.app->language.HelpFileName = c.name;
    p.shell->LoadManual();
    ASSERT_FALSE(p.Shown().empty()) << c.name;
    EXPECT_EQ(p.Shown().front(), c.shown) << c.name;
  }
}

TEST(Help, PrintsTheManualAsShownUnderTheJobName) {
  HelpProgram p;
  p.main->ActionPomoc->Execute();
  p.ui.log.clear();
  p.Help().BitBtnDrukujPomoc->Execute();
  EXPECT_EQ(p.ui.log, Log{"print document ZORVAN TERMOWAL"});
  EXPECT_EQ(p.ui.printed_lines, (Log{"Instrukcja", "Rozdział 1"}));
  EXPECT_EQ(p.ui.printed_bold, (std::vector<bool>{true, false}));

  // A print that fails is said, as a failed report is.
  p.ui.log.clear();
  p.ui.document_result = shell::UiServices::PrintResult::Failed;
  p.Help().BitBtnDrukujPomoc->Execute();
  EXPECT_EQ(p.ui.log, (Log{"print document ZORVAN TERMOWAL", "message Błąd wydruku!"}));
}

// ----- The about box -----

TEST(About, ShowsTheBuildsVersionAndWritesToTheMaker) {
  Program p;
  p.Start();
  EXPECT_EQ(p.app->AutorOkno->VersionVal->Caption(), ZORVAN_FILE_VERSION);
  EXPECT_EQ(platform::QueryVersionString("FileVersion"), ZORVAN_FILE_VERSION);
  EXPECT_EQ(platform::QueryVersionString("ProductVersion"), ZORVAN_PRODUCT_VERSION);
  EXPECT_EQ(platform::QueryVersionString("CompanyName"), "");
  EXPECT_EQ(platform::QueryVersionString("FileVersion", "other.exe"), "");
  p.shell->AboutBoxClick();
  EXPECT_EQ(p.ui.log, Log{"url mailto:biuro@zorvan.example"});
}

}  // namespace
}  // namespace zorvan
