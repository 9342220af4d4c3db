// The main window's shell over the whole program, started on copies of the
// shipped catalogue and language files, with a scripted desktop.

#include "shell/shell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include "program.h"
#include "support/fixture.h"
#include "platform/byte_source.h"
#include "project/rtf.h"
#include "project/text_document.h"

namespace zorvan {
namespace {

namespace fs = std::filesystem;
using Log = std::vector<std::string>;

constexpr const char* kCloseQuestion = "ask Zapytanie | Zakończyć pracę programu?";
constexpr const char* kOpenQuestion = "ask Zapytanie | Czy usunąć poprzednie dane?";

using test::FileLines;
using test::InDirectory;

struct Program : test::ShellProgram {
  // Started, Polish applied by the first idle step, and a material, a pipe
  // that has bellows compensators and a compensator chosen by the user.
  void StartReady() {
    Start();
    app->language.LanguageFileToApply = "ZORVANL.PLK";
    shell->ApplicationEventsIdle();
    main->ComboBoxMaterial->UserSelect(0);
    for (int pipe = static_cast<int>(main->ComboBoxRura->Count()) - 1; pipe >= 0; --pipe) {
      main->ComboBoxRura->UserSelect(pipe);
      if (main->ComboBoxMieszek->Count() > 0) break;
    }
    main->ComboBoxMieszek->UserSelect(0);
    ASSERT_EQ(main->LabelErr->Caption(), "");
    ui.log.clear();
  }

  // The language `file` applied at the next idle step, as the language
  // dialog's OK has it applied.
  void ApplyAtIdle(const char* file) {
    app->language.LanguageFileToApply = file;
    app->language.LanguagePending = true;
    shell->ApplicationEventsIdle();
  }

  // Writes a project file with the present inputs, as the program saves it.
  void SaveAs(const std::string& name) { ASSERT_TRUE(SaveProjectFile(*app, dir.Path(name))); }
};

// ----- Open -----

TEST(Open, EveryFlow) {
  struct Case {
    const char* name;
    bool yes;
    std::optional<std::string> chosen;  // relative to the program directory
    bool loaded;
    std::optional<std::string> message;  // "message " + this, the name being the chosen one
  };
  const Case cases[] = {
      {"no", false, std::nullopt, false, std::nullopt},
      {"yes then cancel", true, std::nullopt, false, std::nullopt},
      {"yes then a missing file", true, "brak.ZRV", false, "Błąd odczytu pliku: "},
      {"yes then a foreign file", true, "obcy.ZRV", false, "Błąd odczytu pliku: "},
      {"yes then success", true, "proj.ZRV", true, std::nullopt},
      // The second filter entry: the ".ZRV" of the same base name is read,
      // and the project keeps the name chosen.
      {"another extension reads the .ZRV", true, "proj.txt", true, std::nullopt},
      {"another extension without a .ZRV", true, "inny.txt", false, "Błąd odczytu pliku: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Program p;
    p.StartReady();
    p.main->EditWykonal->SetText("z pliku");
    p.SaveAs("proj.ZRV");
    p.dir.Write("obcy.ZRV", "not a project");
    p.dir.Write("inny.txt", "not a project either");
    p.main->EditWykonal->SetText("przed otwarciem");

    p.ui.answers = {c.yes};
    if (c.yes) p.ui.open_names = {c.chosen ? std::optional(p.dir.Path(*c.chosen)) : std::nullopt};
    p.main->ToolButtonOtworz->Execute();

    Log expected = {kOpenQuestion};
    if (c.yes) expected.push_back("open dialog");
    if (c.message) expected.push_back("message " + *c.message + p.dir.Path(*c.chosen));
    EXPECT_EQ(p.ui.log, expected);
    if (c.yes) EXPECT_EQ(p.ui.last_filters, shell::ProjectFileFilters());
    EXPECT_EQ(p.main->EditWykonal->Text(), c.loaded ? "z pliku" : "przed otwarciem");
    EXPECT_EQ(p.main->NAZWA_PLIKU_Z_DANYMI, c.loaded ? p.dir.Path(*c.chosen) : "BezNazwy.Zrv");
  }
  EXPECT_EQ(shell::ProjectFileFilters(),
            (std::vector<shell::FileFilter>{{"*.ZRV", "*.ZRV"}, {"*.*", "*.*"}}));
}

// ----- Save and Save as -----

TEST(Save, ANewProjectAsksForANameAndLaterSavesWriteSilently) {
  Program p;
  p.StartReady();
  // A name typed without an extension: the file gets ".ZRV", the project
  // keeps the name as typed.
  const std::string typed = p.dir.Path("projekt");
  p.ui.save_names = {typed};
  p.main->EditWykonal->SetText("pierwszy");
  EXPECT_TRUE(p.shell->KeyShortCut("Ctrl+S"));
  EXPECT_EQ(p.ui.log, (Log{"save dialog"}));
  EXPECT_EQ(p.ui.last_filters, shell::ProjectFileFilters());
  EXPECT_EQ(p.main->NAZWA_PLIKU_Z_DANYMI, typed);
  EXPECT_EQ(FileLines(p.dir.Path("projekt.ZRV"))[2], "pierwszy");

  p.main->EditWykonal->SetText("drugi");
  p.main->MenuZapisz->Execute();
  EXPECT_EQ(p.ui.log, (Log{"save dialog"}));  // no second dialog
  EXPECT_EQ(FileLines(p.dir.Path("projekt.ZRV"))[2], "drugi");
  EXPECT_EQ(FileLines(p.dir.Path("projekt.BAK"))[2], "pierwszy");
  EXPECT_FALSE(fs::exists(p.dir.Path("projekt")));
}

TEST(Save, AfterSaveAsSaveWritesTheSameNameSilently) {
  Program p;
  p.StartReady();
  const std::string name = p.dir.Path("plan.zrv");
  p.ui.save_names = {name};
  p.main->MenuZapiszJako->Execute();
  EXPECT_EQ(p.main->NAZWA_PLIKU_Z_DANYMI, name);
  p.main->EditLokalizacja->SetText("odcinek C");
  p.main->ToolButtonZapisz->Execute();
  EXPECT_EQ(p.ui.log, (Log{"save dialog"}));
  EXPECT_EQ(FileLines(p.dir.Path("plan.ZRV"))[5], "odcinek C");
}

// The save dialog asks about the file the save replaces, which is not
// always the name chosen: an existing project of another spelling, or the
// project beside a name of another type.
TEST(Save, TheSaveDialogKnowsWhichFileTheSaveReplaces) {
  Program p;
  p.StartReady();
  const std::string existing = p.dir.Path("PLAN.zrv");
  std::ofstream(existing) << "stary\n";
  const std::string typed = p.dir.Path("plan.txt");
  p.ui.save_names = {typed};
  p.main->EditWykonal->SetText("nowy");
  p.main->MenuZapiszJako->Execute();
  ASSERT_TRUE(p.ui.saved_file);
  EXPECT_EQ(p.ui.saved_file(typed), existing);
  EXPECT_EQ(FileLines(existing)[2], "nowy");
  EXPECT_EQ(p.ui.saved_file(p.dir.Path("plan.ZRV")), existing);
  EXPECT_EQ(p.ui.saved_file(p.dir.Path("inny")), p.dir.Path("inny.ZRV"));
}

TEST(Save, FailuresNameTheFileAndKeepTheProjectName) {
  Program p;
  p.StartReady();
  const std::string nowhere = p.dir.Path("brak/katalogu/proj.ZRV");
  // Save as: cancelled, then failing.
  p.ui.save_names = {std::nullopt, nowhere};
  p.main->MenuZapiszJako->Execute();
  p.main->MenuZapiszJako->Execute();
  EXPECT_EQ(p.ui.log, (Log{"save dialog", "save dialog", "message Błąd zapisu pliku: " + nowhere}));
  EXPECT_EQ(p.main->NAZWA_PLIKU_Z_DANYMI, "BezNazwy.Zrv");

  // A name that is all type would be the hidden ".ZRV" of its folder.
  const std::string hidden = p.dir.Path(".ukryty");
  p.ui.save_names = {hidden};
  p.ui.log.clear();
  p.main->MenuZapiszJako->Execute();
  EXPECT_EQ(p.ui.log, (Log{"save dialog", "message Błąd zapisu pliku: " + hidden}));
  EXPECT_FALSE(fs::exists(p.dir.Path(".ZRV")));
  EXPECT_EQ(p.main->NAZWA_PLIKU_Z_DANYMI, "BezNazwy.Zrv");

  // Save to a project name whose folder has gone since.
  fs::create_directory(p.dir.Path("znikam"));
  const std::string gone = p.dir.Path("znikam/proj.ZRV");
  p.ui.save_names = {gone};
  p.main->MenuZapiszJako->Execute();
  ASSERT_EQ(p.main->NAZWA_PLIKU_Z_DANYMI, gone);
  fs::remove_all(p.dir.Path("znikam"));
  p.ui.log.clear();
  p.main->ActionZapisz->Execute();
  EXPECT_EQ(p.ui.log, (Log{"message Błąd zapisu pliku: " + gone}));
  EXPECT_EQ(p.main->NAZWA_PLIKU_Z_DANYMI, gone);
}

// ----- Closing -----

TEST(Close, EveryRouteAsksTheOneQuestionAndNoKeepsTheWindow) {
  struct Route {
    const char* name;
    std::function<void(Program&)> close;
  };
  const Route routes[] = {
      {"action", [](Program& p) { p.main->ActionKoniec->Execute(); }},
      {"menu item", [](Program& p) { p.main->MenuKoniec->Execute(); }},
      {"Alt+F4", [](Program& p) { EXPECT_TRUE(p.shell->KeyShortCut("Alt+F4")); }},
      {"close button", [](Program& p) { p.shell->CloseRequested(*p.main); }},
  };
  for (const Route& route : routes)
    for (const bool yes : {false, true}) {
      SCOPED_TRACE(std::string(route.name) + (yes ? " yes" : " no"));
      Program p;
      p.StartReady();
      p.main->Show();
      p.ui.answers = {yes};
      route.close(p);
      Log expected = {kCloseQuestion};
      if (yes) expected.push_back("close FormKompensacja");
      EXPECT_EQ(p.ui.log, expected);
      EXPECT_EQ(p.main->Visible(), !yes);
    }
}

TEST(Close, OtherWindowsCloseWithoutAQuestion) {
  Program p;
  p.StartReady();
  p.shell->KeyShortCut("F1");
  EXPECT_TRUE(p.shell->CloseRequested(*p.app->FormPOMOC));
  EXPECT_EQ(p.ui.log, (Log{"modeless FormPOMOC", "close FormPOMOC"}));
  EXPECT_FALSE(p.app->FormPOMOC->Visible());
}

// ----- The idle step -----

TEST(Idle, AfterStartUpAppliesTheLanguageAndSelectsTheSavedTexts) {
  Program p;
  // A state file with a chosen material, pipe and compensator.
  p.StartReady();
  p.main->ComboBoxMaterial->UserSelect(1);
  p.main->ComboBoxRura->UserSelect(0);
  for (int pipe = 0; p.main->ComboBoxMieszek->Count() < 2; ++pipe) p.main->ComboBoxRura->UserSelect(pipe);
  // Not the pipe's last compensator, which the pipe's change computes with.
  p.main->ComboBoxMieszek->UserSelect(0);
  p.main->PageControl->UserSelect(4);
  const std::vector<std::string> by_hand = test::TableValues(*p.main->ValueListEditorM);
  const std::vector<std::string> saved = ProjectLines(*p.app);
  p.SaveAs("ZORVAN.ZRV");

  InDirectory here(p.dir.Dir());
  p.ui.now = 1'234'567'890;
  p.Start(true);
  EXPECT_EQ(p.main->DateTimePicker->DateTime(), 1'234'567'890);
  // Before the first idle moment the lists hold the saved texts only.
  EXPECT_EQ(p.main->ComboBoxMaterial->Count(), 1u);
  EXPECT_TRUE(p.app->language.LanguagePending);
  p.shell->ApplicationEventsIdle();
  EXPECT_FALSE(p.app->language.LanguagePending);
  EXPECT_GT(p.main->ComboBoxMaterial->Count(), 1u);
  EXPECT_EQ(p.main->ComboBoxMaterial->Text(), saved[6]);
  EXPECT_EQ(p.main->ComboBoxRura->Text(), saved[7]);
  EXPECT_EQ(p.main->ComboBoxMieszek->Text(), saved[24]);
  EXPECT_EQ(p.main->LabelErr->Caption(), "");
  EXPECT_NE(p.main->ValueListEditorM->Value(5), "");
  EXPECT_EQ(test::TableValues(*p.main->ValueListEditorM), by_hand);
  EXPECT_EQ(p.ui.log, Log{});

  // Idle again: nothing is due, nothing changes.
  int changes = 0;
  const forms::Subscription s = p.main->Subscribe([&changes](const forms::Notification&) { ++changes; });
  p.shell->ApplicationEventsIdle();
  EXPECT_EQ(changes, 0);

  // The end of the program writes the state file.
  p.main->EditWykonal->SetText("na koniec");
  p.ui.answers = {true};
  ASSERT_TRUE(p.shell->CloseMainWindow());
  p.shell->Shutdown();
  EXPECT_EQ(FileLines(p.dir.Path("ZORVAN.ZRV"))[2], "na koniec");
}

// A state file that cannot be written at the end (here a folder holds its
// name; in practice a program folder installed for all users) is reported,
// not left for the user to find the inputs gone at the next start. Without
// the state file nothing is written and nothing is said.
TEST(Idle, AStateFileThatCannotBeWrittenIsReportedAtTheEnd) {
  for (const bool state_file : {true, false}) {
    SCOPED_TRACE(state_file ? "with the state file" : "without");
    Program p;
    fs::create_directory(p.dir.Path("ZORVAN.ZRV"));
    InDirectory here(p.dir.Dir());
    p.Start(state_file);
    p.app->language.LanguageFileToApply = "ZORVANL.PLK";
    p.shell->ApplicationEventsIdle();
    p.ui.answers = {true};
    ASSERT_TRUE(p.shell->CloseMainWindow());
    p.ui.log.clear();
    p.shell->Shutdown();
    const std::string path = (fs::current_path() / "ZORVAN.ZRV").string();
    EXPECT_EQ(p.ui.log, state_file ? Log{"message Błąd zapisu pliku: " + path} : Log{});
    // Ended by the system (a logout), the program shows nothing to wait on.
    p.ui.log.clear();
    p.shell->Shutdown(false);
    EXPECT_EQ(p.ui.log, Log{});
  }
}

// The first start with the shipped state file, which saves no list texts:
// the lists keep the first material, its last pipe and that pipe's last
// compensator, and every tab computes.
TEST(Idle, FirstStartWithTheShippedStateFileComputesEveryTab) {
  Program p;
  fs::copy_file(ZORVAN_SHIPPED_STATE, p.dir.Path("ZORVAN.ZRV"));
  InDirectory here(p.dir.Dir());
  p.Start(true);
  p.shell->ApplicationEventsIdle();
  EXPECT_EQ(p.main->ComboBoxMaterial->ItemIndex(), 0);
  EXPECT_EQ(p.main->ComboBoxRura->ItemIndex(), static_cast<int>(p.main->ComboBoxRura->Count()) - 1);
  EXPECT_EQ(p.main->ComboBoxMieszek->ItemIndex(), static_cast<int>(p.main->ComboBoxMieszek->Count()) - 1);
  EXPECT_GT(p.main->ComboBoxMieszek->Count(), 0u);
  for (int tab = kTabL; tab <= kTabDoubleZ; ++tab) {
    p.main->Recalculate(tab);
    EXPECT_EQ(p.main->LabelErr->Caption(), "") << "tab " << tab;
  }
}

TEST(Idle, LanguageDialogOkAppliesAtTheNextIdleAndKeepsThePicksMadeSinceTheFileWasRead) {
  Program p;
  p.StartReady();
  p.main->ComboBoxMaterial->UserSelect(1);
  p.SaveAs("proj.ZRV");
  const std::vector<std::string> saved = ProjectLines(*p.app);
  p.ui.answers = {true};
  p.ui.open_names = {p.dir.Path("proj.ZRV")};
  p.main->ActionOtworz->Execute();
  // The user chooses other items after the file was read.
  p.main->ComboBoxMaterial->UserSelect(0);
  ASSERT_NE(p.main->ComboBoxMaterial->Text(), saved[6]);
  p.main->ComboBoxRura->UserSelect(1);
  const std::vector<std::string> picked = {p.main->ComboBoxMaterial->Text(), p.main->ComboBoxRura->Text(),
                                           p.main->ComboBoxMieszek->Text()};
  const std::vector<std::string> picked_results = test::TableValues(*p.main->ValueListEditorM);

  p.shell->KeyShortCut("F1");  // the help window is open
  p.ui.log.clear();
  p.ui.on_modal = [&p](forms::Form& window) {
    ASSERT_EQ(&window, p.app->FormWyborJezyka.get());
    // The dialog was shown: its list holds the shipped languages.
    EXPECT_EQ(p.app->FormWyborJezyka->ComboBoxJezyk->Count(), 3u);
    p.app->FormWyborJezyka->BitBtnOK->Execute();
  };
  p.main->MenuZmianaWersjiJezykowej->Execute();
  EXPECT_EQ(p.ui.log, (Log{"close FormPOMOC", "modal FormWyborJezyka", "close FormWyborJezyka"}));
  EXPECT_FALSE(p.app->FormPOMOC->Visible());
  EXPECT_FALSE(p.app->FormWyborJezyka->Visible());
  // Nothing is applied until the next idle moment.
  EXPECT_TRUE(p.app->language.LanguagePending);
  EXPECT_EQ(p.main->ComboBoxMaterial->Text(), p.main->ComboBoxMaterial->Items()[0]);
  p.shell->ApplicationEventsIdle();
  EXPECT_FALSE(p.app->language.LanguagePending);
  // The lists were rebuilt; they hold the user's picks, not the file's
  // texts, and the results are the picks' own.
  EXPECT_EQ((std::vector<std::string>{p.main->ComboBoxMaterial->Text(), p.main->ComboBoxRura->Text(),
                                      p.main->ComboBoxMieszek->Text()}),
            picked);
  EXPECT_EQ(test::TableValues(*p.main->ValueListEditorM), picked_results);
  EXPECT_EQ(p.ui.log, (Log{"close FormPOMOC", "modal FormWyborJezyka", "close FormWyborJezyka"}));

  // In another language the same catalogue items are named anew: the picks
  // are kept by their places, and so are the numbers.
  const std::vector<int> places = {p.main->ComboBoxMaterial->ItemIndex(), p.main->ComboBoxRura->ItemIndex(),
                                   p.main->ComboBoxMieszek->ItemIndex()};
  p.ApplyAtIdle("ZORVANL.ENU");
  EXPECT_NE(p.main->ComboBoxRura->Text(), picked[1]);
  EXPECT_EQ((std::vector<int>{p.main->ComboBoxMaterial->ItemIndex(), p.main->ComboBoxRura->ItemIndex(),
                              p.main->ComboBoxMieszek->ItemIndex()}),
            places);
  EXPECT_EQ(test::TableValues(*p.main->ValueListEditorM), picked_results);
}

// Whichever list the user changed after a project of another material than
// the first was read, all three lists come back as they were after another
// language is applied, with their numbers: no pipe is taken from the first
// material's list that the rebuilt lists hold on the way.
TEST(Idle, PicksOfAnyListSurviveAnotherLanguageTogether) {
  enum class Changed { Pipe, Compensator };
  for (const Changed changed : {Changed::Pipe, Changed::Compensator}) {
    SCOPED_TRACE(changed == Changed::Pipe ? "pipe" : "compensator");
    Program p;
    p.StartReady();
    p.main->PageControl->UserSelect(kTabBellows);
    // A material other than the first, and a pipe with more than one
    // bellows compensator.
    p.main->ComboBoxMaterial->UserSelect(1);
    for (int pipe = static_cast<int>(p.main->ComboBoxRura->Count()) - 1;
         pipe >= 0 && p.main->ComboBoxMieszek->Count() < 2; --pipe)
      p.main->ComboBoxRura->UserSelect(pipe);
    ASSERT_GE(p.main->ComboBoxMieszek->Count(), 2u);
    ASSERT_GE(p.main->ComboBoxRura->ItemIndex(), 1);
    p.SaveAs("proj.ZRV");
    ASSERT_TRUE(LoadProjectFile(*p.app, p.dir.Path("proj.ZRV"), false));
    if (changed == Changed::Pipe)
      p.main->ComboBoxRura->UserSelect(p.main->ComboBoxRura->ItemIndex() - 1);
    else
      p.main->ComboBoxMieszek->UserSelect(0);
    const std::vector<int> places = {p.main->ComboBoxMaterial->ItemIndex(), p.main->ComboBoxRura->ItemIndex(),
                                     p.main->ComboBoxMieszek->ItemIndex()};
    const std::vector<std::string> results = test::TableValues(*p.main->ValueListEditorM);

    p.ApplyAtIdle("ZORVANL.ENU");
    EXPECT_EQ((std::vector<int>{p.main->ComboBoxMaterial->ItemIndex(), p.main->ComboBoxRura->ItemIndex(),
                                p.main->ComboBoxMieszek->ItemIndex()}),
              places);
    EXPECT_EQ(test::TableValues(*p.main->ValueListEditorM), results);
    EXPECT_EQ(p.main->LabelErr->Caption(), "");
  }
}

// List texts read in Polish match nothing once English is applied: the
// lists keep the items read by their places, which every language shares,
// rather than being left without a selection and the results gone. The
// table then shows what the lists hold, as a fresh calculation does, not
// the numbers of the first material that the rebuilt lists computed with on
// the way.
TEST(Idle, ListTextsOfAnotherLanguageKeepTheirItemsAndTheirResults) {
  Program p;
  p.StartReady();
  p.main->PageControl->UserSelect(kTabNoCompensation);
  // A pipe without bellows compensators: its compensator text is saved
  // blank, which keeps the list's choice.
  // Not the first material, which the rebuilt lists compute with.
  for (int material = static_cast<int>(p.main->ComboBoxMaterial->Count()) - 1;
       material > 0 && p.main->ComboBoxMieszek->Count() > 0; --material) {
    p.main->ComboBoxMaterial->UserSelect(material);
    for (int pipe = 0; pipe < static_cast<int>(p.main->ComboBoxRura->Count()); ++pipe) {
      p.main->ComboBoxRura->UserSelect(pipe);
      if (p.main->ComboBoxMieszek->Count() == 0) break;
    }
  }
  ASSERT_EQ(p.main->ComboBoxMieszek->Count(), 0u) << "no pipe without compensators";
  ASSERT_EQ(p.main->LabelErr->Caption(), "");
  p.SaveAs("cu.ZRV");
  ASSERT_TRUE(LoadProjectFile(*p.app, p.dir.Path("cu.ZRV"), false));
  const std::vector<int> places = {p.main->ComboBoxMaterial->ItemIndex(), p.main->ComboBoxRura->ItemIndex()};
  ASSERT_GT(places[0], 0);

  p.ApplyAtIdle("ZORVANL.ENU");
  EXPECT_EQ((std::vector<int>{p.main->ComboBoxMaterial->ItemIndex(), p.main->ComboBoxRura->ItemIndex()}), places);
  EXPECT_NE(p.main->ComboBoxMaterial->Text(), p.app->Saved.MaterialText);
  EXPECT_EQ(p.main->LabelErr->Caption(), "");
  const auto shown = [&p] {
    std::vector<std::string> values = test::TableValues(*p.main->ValueListEditorB);
    values.insert(values.begin(), p.main->LabelErr->Caption());
    return values;
  };
  const std::vector<std::string> after_idle = shown();
  p.main->Recalculate(kTabNoCompensation);
  EXPECT_EQ(after_idle, shown());
}

// A state file saved in English, read at a start in Polish (the automatic
// language, or a language named on the command line): the lists are empty
// when it is read, and its texts name no Polish item. The items it names
// are found in English and kept in Polish, with their results.
TEST(Idle, AStartInAnotherLanguageKeepsTheItemsTheStateFileNames) {
  Program p;
  InDirectory here(p.dir.Dir());
  p.Start(true);
  p.app->language.LanguageFileToApply = "ZORVANL.PLK";
  p.shell->ApplicationEventsIdle();
  p.main->ComboBoxMaterial->UserSelect(1);
  p.main->ComboBoxRura->UserSelect(3);
  const std::vector<int> places = {p.main->ComboBoxMaterial->ItemIndex(), p.main->ComboBoxRura->ItemIndex(),
                                   p.main->ComboBoxMieszek->ItemIndex()};
  const std::vector<std::string> polish = {p.main->ComboBoxMaterial->Text(), p.main->ComboBoxRura->Text()};
  const std::vector<std::string> results = test::TableValues(*p.main->ValueListEditorB);
  p.ApplyAtIdle("ZORVANL.ENU");
  ASSERT_NE(p.main->ComboBoxMaterial->Text(), polish[0]);
  ASSERT_TRUE(p.shell->SaveState());
  ASSERT_EQ(FileLines(p.dir.Path("ZORVAN.ZRV"))[4], "ZORVANL.ENU");

  p.Start(true);
  EXPECT_EQ(p.app->language.LanguageFileToApply, "ZORVANL.PLK");  // the automatic language
  p.shell->ApplicationEventsIdle();
  EXPECT_EQ((std::vector<int>{p.main->ComboBoxMaterial->ItemIndex(), p.main->ComboBoxRura->ItemIndex(),
                              p.main->ComboBoxMieszek->ItemIndex()}),
            places);
  EXPECT_EQ((std::vector<std::string>{p.main->ComboBoxMaterial->Text(), p.main->ComboBoxRura->Text()}), polish);
  EXPECT_EQ(test::TableValues(*p.main->ValueListEditorB), results);
  EXPECT_EQ(p.app->language.LoadedLanguageFile, "ZORVANL.PLK");
}

// Whatever the user did, the result table, the error label and the
// warnings show what a calculation of the inputs on screen gives: after each
// of thousands of random steps (typing, picks, tabs, keys, Open, Save, a
// language change) the active tab is computed afresh and nothing may change.
TEST(Idle, TheResultsShownAreThoseOfTheInputsShown) {
  Program p;
  p.StartReady();
  InDirectory here(p.dir.Dir());
  TFormKompensacja& f = *p.main;
  const std::vector<forms::Edit*> edits = {
      f.EditTemperaturaMontazu, f.EditTemperaturaTechnologiczna, f.EditLL1, f.EditLls, f.EditLL2, f.EditLlp,
      f.EditLkat, f.EditUL, f.EditUB, f.EditUH, f.EditUls, f.EditZL, f.EditZH, f.EditZls, f.EditCisnienie,
      f.EditML, f.Edit2ZL1, f.Edit2ZL2, f.Edit2ZB, f.Edit2ZH, f.Edit2Zls};
  const std::vector<std::string> texts = {"", "0", "1", "2,5", "4", "10", "50", "120", "-5", "x", "1e309", "300"};
  const char* const keys[] = {"Ctrl+L", "Ctrl+U", "Ctrl+Z", "Ctrl+B", "Ctrl+M"};
  const char* const languages[] = {"ZORVANL.PLK", "ZORVANL.ENU", "ZORVANL.DEU"};
  const auto shown = [&f] {
    std::vector<std::string> state{f.LabelErr->Caption()};
    for (forms::Image* w : {f.Image_5, f.Image_7, f.Image_81, f.Image_82}) state.push_back(w->Visible() ? "!" : ".");
    for (std::string& value : test::TableValues(*f.ResultTable(f.PageControl->ActivePageIndex())))
      state.push_back(std::move(value));
    return state;
  };
  std::mt19937 random(20261216);
  const auto pick = [&random](std::size_t n) { return static_cast<int>(random() % n); };
  std::string last_step;
  for (int step = 0; step < 3000; ++step) {
    switch (pick(9)) {
      case 0:
      case 1:
      case 2: {
        forms::Edit* e = edits[static_cast<std::size_t>(pick(edits.size()))];
        e->SetText(texts[static_cast<std::size_t>(pick(texts.size()))]);
        last_step = "type into " + e->Name();
        break;
      }
      case 3: {
        forms::ComboBox* list = std::array{f.ComboBoxMaterial, f.ComboBoxRura, f.ComboBoxMieszek}[pick(3)];
        if (list->Count() > 0) list->UserSelect(pick(list->Count()));
        last_step = "pick in " + list->Name();
        break;
      }
      case 4:
        f.PageControl->UserSelect(pick(6));
        last_step = "tab";
        break;
      case 5:
        last_step = keys[pick(std::size(keys))];
        p.shell->KeyShortCut(last_step);
        break;
      case 6:
        last_step = "save";
        p.SaveAs("p" + std::to_string(pick(3)) + ".ZRV");
        break;
      case 7: {
        const std::string name = p.dir.Path("p" + std::to_string(pick(3)) + ".ZRV");
        last_step = "open";
        if (!fs::exists(name)) break;
        p.ui.answers = {true};
        p.ui.open_names = {name};
        f.ActionOtworz->Execute();
        break;
      }
      case 8:
        last_step = languages[pick(std::size(languages))];
        p.app->language.LanguageFileToApply = last_step;
        p.app->language.LanguagePending = true;
        p.shell->ApplicationEventsIdle();
        break;
    }
    p.ui.answers.clear();
    p.ui.log.clear();
    const std::vector<std::string> before = shown();
    f.Recalculate(kActiveTab);
    ASSERT_EQ(before, shown()) << "step " << step << ": " << last_step;
  }
}

TEST(Idle, AnotherLanguageTranslatesMessagesAndTheMenuBar) {
  Program p;
  p.StartReady();
  p.ui.on_modal = [&p](forms::Form&) {
    TFormWyborJezyka& dialog = *p.app->FormWyborJezyka;
    dialog.CheckBoxJezykSystemuOperacyjnego->UserClick();
    const auto& items = dialog.ComboBoxJezyk->Items();
    dialog.ComboBoxJezyk->UserSelect(
        static_cast<int>(std::find(items.begin(), items.end(), "English") - items.begin()));
    dialog.BitBtnOK->Execute();
  };
  p.main->ActionUstawienieWersjiJezykowej->Execute();
  p.shell->ApplicationEventsIdle();
  EXPECT_EQ(p.app->translator.StatusMenuText, "  File   Configuration   Skin   Help");
  // The menu bar's regions follow the English words: w2 = 7 * 24.
  EXPECT_EQ(p.shell->StatusBarMenuMouseDown(shell::MouseButton::Left, 168, 0, 0).which,
            shell::MenuBarMenu::Koszulka);
  EXPECT_EQ(p.shell->StatusBarMenuMouseDown(shell::MouseButton::Left, 167, 0, 0).which,
            shell::MenuBarMenu::Konfiguracja);
  EXPECT_EQ(p.shell->MenuBarDrawing().text, "  File   Configuration   Skin   Help");
  // Messages and questions in English.
  p.ui.log.clear();
  const std::string nowhere = p.dir.Path("brak/x.ZRV");
  p.ui.save_names = {nowhere};
  p.ui.answers = {false};
  p.main->ActionZapisz->Execute();
  p.main->ActionKoniec->Execute();
  ASSERT_EQ(p.ui.log.size(), 3u);
  EXPECT_EQ(p.ui.log[1], "message " + p.app->FormRoboczy->BladZapisuPliku->Caption() + ": " + nowhere);
  EXPECT_EQ(p.ui.log[1].rfind("message Error writing the file: ", 0), 0u) << p.ui.log[1];
  EXPECT_EQ(p.ui.log[2], "ask " + p.app->FormRoboczy->LabelZapytanie->Caption() + " | " +
                             p.app->FormRoboczy->LabelCzyZakonczyc->Caption());
  EXPECT_NE(p.ui.log[2], kCloseQuestion);
}

TEST(Idle, AMissingLanguageFileIsReportedAndTheCloseQuestionFollows) {
  struct Case {
    const char* file;
    bool yes;
  };
  // No language named at all, and one that has no file.
  for (const Case& c : {Case{"", false}, Case{"ZORVANL.XYZ", false}, Case{"ZORVANL.XYZ", true}}) {
    SCOPED_TRACE(std::string(c.file) + (c.yes ? " yes" : " no"));
    Program p;
    p.Start();
    p.main->Show();
    p.app->language.LanguageFileToApply = c.file;
    p.ui.answers = {c.yes};
    p.shell->ApplicationEventsIdle();
    Log expected = {std::string("message File not exist:\r") + c.file, kCloseQuestion};
    if (c.yes) expected.push_back("close FormKompensacja");
    EXPECT_EQ(p.ui.log, expected);
    EXPECT_EQ(p.main->Visible(), !c.yes);
    EXPECT_FALSE(p.app->language.LanguagePending);
    // Nothing was translated: the program goes on in its design texts.
    EXPECT_EQ(p.app->translator.StatusMenuText, ControlTranslator::kDesignMenuText);
  }
}

// Lists without a selection (a project in English opened in Polish), then
// a language asked for whose file is missing: the program stays in Polish,
// not in the English its texts were written in. Polish chosen again finds
// the project's items.
TEST(Idle, AMissingLanguageFileLeavesTheLanguageInEffectWhenTheListsAreEmpty) {
  Program p;
  p.StartReady();
  const std::vector<int> places = {p.main->ComboBoxMaterial->ItemIndex(), p.main->ComboBoxRura->ItemIndex(),
                                   p.main->ComboBoxMieszek->ItemIndex()};
  p.ApplyAtIdle("ZORVANL.ENU");
  p.SaveAs("en.ZRV");
  p.ApplyAtIdle("ZORVANL.PLK");
  const std::string polish = p.app->FormRoboczy->LabelCzyZakonczyc->Caption();
  ASSERT_TRUE(LoadProjectFile(*p.app, p.dir.Path("en.ZRV"), false));
  ASSERT_EQ(p.main->ComboBoxMaterial->ItemIndex(), -1);
  p.main->Show();
  p.ui.log.clear();
  p.ui.answers = {false};
  p.ApplyAtIdle("ZORVANL.XYZ");
  EXPECT_EQ(p.ui.log, (Log{"message File not exist:\rZORVANL.XYZ", kCloseQuestion}));
  EXPECT_EQ(p.app->FormRoboczy->LabelCzyZakonczyc->Caption(), polish);
  EXPECT_EQ(p.main->ComboBoxMaterial->ItemIndex(), -1);
  p.ApplyAtIdle("ZORVANL.PLK");
  EXPECT_EQ((std::vector<int>{p.main->ComboBoxMaterial->ItemIndex(), p.main->ComboBoxRura->ItemIndex(),
                              p.main->ComboBoxMieszek->ItemIndex()}),
            places);
  EXPECT_EQ(p.main->LabelErr->Caption(), "");
}

// A project naming no compensator, in the language in force: its list
// stays without a selection through a language change, where the pipe's
// handler, run to rebuild the lists, would choose the last one.
TEST(Idle, ACompensatorTheProjectDoesNotNameStaysUnchosenInAnotherLanguage) {
  Program p;
  p.StartReady();
  p.SaveAs("k.ZRV");
  std::vector<std::string> lines = FileLines(p.dir.Path("k.ZRV"));
  lines.at(24).clear();
  p.dir.Write("k2.ZRV", project::WriteRtfDocument(lines));
  ASSERT_TRUE(LoadProjectFile(*p.app, p.dir.Path("k2.ZRV"), false));
  ASSERT_GT(p.main->ComboBoxMieszek->Count(), 0u);
  ASSERT_EQ(p.main->ComboBoxMieszek->ItemIndex(), -1);
  p.ApplyAtIdle("ZORVANL.ENU");
  EXPECT_GT(p.main->ComboBoxMieszek->Count(), 0u);
  EXPECT_EQ(p.main->ComboBoxMieszek->ItemIndex(), -1);
  EXPECT_GE(p.main->ComboBoxRura->ItemIndex(), 0);
  p.main->Recalculate(kTabBellows);
  EXPECT_NE(p.main->LabelErr->Caption(), "");
}

// A material of the catalogue with no sizes, chosen: a language applied
// keeps it, with its empty pipe list and the missing pipe reported, instead
// of going back to the first material's last pipe and computing it.
TEST(Idle, AChosenMaterialWithoutSizesSurvivesALanguage) {
  Program p;
  p.dir.Write("ZORVANFIXDAT.TXT",
              "RURY\nStal\n0.012\n210000\n120\n60.3 2.9 DN50\n88.9 3.2 DN80\n"
              "RURY\nMiedz\n0.017\n110000\n60\n"
              "KOMPENSATORY\nK\n10 10 DN50\n20 20 DN80\n");
  p.Start();
  p.ApplyAtIdle("ZORVANL.PLK");
  ASSERT_EQ(p.main->ComboBoxMaterial->Count(), 2u);
  p.main->PageControl->UserSelect(kTabBellows);
  ASSERT_EQ(p.main->LabelErr->Caption(), "");
  p.main->ComboBoxMaterial->UserSelect(1);
  ASSERT_EQ(p.main->ComboBoxRura->Count(), 0u);
  const std::string refused = p.main->LabelErr->Caption();
  ASSERT_NE(refused, "");
  p.ApplyAtIdle("ZORVANL.ENU");
  EXPECT_EQ(p.main->ComboBoxMaterial->ItemIndex(), 1);
  EXPECT_EQ(p.main->ComboBoxRura->Count(), 0u);
  EXPECT_NE(p.main->LabelErr->Caption(), "");
  EXPECT_EQ(test::TableValues(*p.main->ValueListEditorM), std::vector<std::string>(8));
}

// A project naming its material but no pipe: the material stays chosen
// through a language change, the pipe stays unchosen and uncomputed.
TEST(Idle, AMaterialNamedWithoutAPipeSurvivesALanguage) {
  Program p;
  p.StartReady();
  p.main->ComboBoxMaterial->UserSelect(2);
  p.SaveAs("k.ZRV");
  std::vector<std::string> lines = FileLines(p.dir.Path("k.ZRV"));
  lines.at(7).clear();
  p.dir.Write("k7.ZRV", project::WriteRtfDocument(lines));
  ASSERT_TRUE(LoadProjectFile(*p.app, p.dir.Path("k7.ZRV"), false));
  ASSERT_EQ(p.main->ComboBoxMaterial->ItemIndex(), 2);
  ASSERT_EQ(p.main->ComboBoxRura->ItemIndex(), -1);
  p.ApplyAtIdle("ZORVANL.ENU");
  EXPECT_EQ(p.main->ComboBoxMaterial->ItemIndex(), 2);
  EXPECT_EQ(p.main->ComboBoxRura->ItemIndex(), -1);
  p.main->Recalculate(kTabNoCompensation);
  EXPECT_NE(p.main->LabelErr->Caption(), "");
}

// A hint shown before the first language application is not taken for the
// bottom bar's design text: no key is added to the language file, and the
// bar shows its design text again.
// A small catalogue: one material (or two), DN15 with two bellows.
std::string SmallCatalogue(bool second_material) {
  std::string text =
      "RURY\nStal A\n0.012\n210000\n120\n21.3 2.6 DN15\n26.9 2.6 DN20\n33.7 2.6 DN25\n";
  if (second_material) text += "RURY\nStal B\n0.012\n200000\n100\n21.3 2.0 DN15\n42.4 2.0 DN32\n";
  return text + "KOMPENSATORY\nGrupa X\n5.6 31 DN15 ruch 30 mm\n6.6 41 DN15 ruch 40 mm\n13.0 53 DN25 ruch 30 mm\n";
}

// The bellows tab of the small catalogue's DN15 with its first bellows:
// 3 bar on 5.6 cm2 is 168 N, 31 N/mm over 0.012 mm/(m K) x 50 m x 90 K =
// 54 mm is 1674 N; the anchor takes 1842 N.
void ChooseSmallBellows(Program& p) {
  p.main->PageControl->UserSelect(kTabBellows);
  p.main->EditTemperaturaMontazu->SetText("10");
  p.main->EditTemperaturaTechnologiczna->SetText("100");
  p.main->EditCisnienie->SetText("3");
  p.main->EditML->SetText("50");
  p.main->ComboBoxMaterial->UserSelect(0);
  p.main->ComboBoxRura->UserSelect(0);
  p.main->ComboBoxMieszek->UserSelect(0);
}

// A start on the small catalogue with its state file, the bellows chosen.
void StartOnSmallBellows(Program& p, bool second_material) {
  p.dir.Write("ZORVANFIXDAT.TXT", SmallCatalogue(second_material));
  p.Start(true);
  p.ApplyAtIdle("ZORVANL.PLK");
  ChooseSmallBellows(p);
}

// The places chosen in the material, pipe and compensator lists.
std::vector<int> Picks(const Program& p) {
  return {p.main->ComboBoxMaterial->ItemIndex(), p.main->ComboBoxRura->ItemIndex(),
          p.main->ComboBoxMieszek->ItemIndex()};
}

bool ShowsForce(const std::vector<std::string>& values, const std::string& force) {
  return std::find(values.begin(), values.end(), force) != values.end();
}

// Catalogue lines left out at the start are told once, at the first idle
// step, in the language it applies: here a material after a misspelt
// header, whose size would otherwise be the last bellows of the group above
// and the one chosen for DN50. The bellows the file has stays the choice:
// 3 bar on 10 cm2 is 300 N, 10 N/mm over 0.012 mm/(m K) x 50 m x 90 K =
// 54 mm is 540 N; the anchor takes 840 N.
TEST(Idle, TheFirstIdleStepTellsTheCatalogueLinesLeftOut) {
  Program p;
  p.dir.Write("ZORVANFIXDAT.TXT",
              "RURY\nStal\n0.012\n210000\n120\n60.3 2.9 DN50\n"
              "KOMPENSATORY\nK\n10 10 DN50\nRURA\nStal B\n0.012\n200000\n100\n60.3 2.0 DN50\n");
  p.Start();
  EXPECT_EQ(p.ui.log, Log{});
  p.app->language.LanguageFileToApply = "ZORVANL.ENU";
  p.shell->ApplicationEventsIdle();
  EXPECT_EQ(p.ui.log, Log{"message Faulty catalogue lines left out: ZORVANFIXDAT.TXT (10, 11, 12, 13, 14, 15)"});
  p.ui.log.clear();
  p.ApplyAtIdle("ZORVANL.PLK");
  EXPECT_EQ(p.ui.log, Log{});
  ChooseSmallBellows(p);
  EXPECT_EQ(p.main->ComboBoxMieszek->Count(), 1u);
  EXPECT_EQ(p.main->LabelErr->Caption(), "");
  EXPECT_TRUE(ShowsForce(test::TableValues(*p.main->ValueListEditorM), "840"));

  // The shipped catalogue has nothing to tell.
  Program shipped;
  shipped.Start();
  shipped.app->language.LanguageFileToApply = "ZORVANL.PLK";
  shipped.shell->ApplicationEventsIdle();
  EXPECT_EQ(shipped.ui.log, Log{});
}

// The items chosen come back at the next start, whatever the number of
// materials: a catalogue of one material has as many as the one item a list
// takes from the state file while it is still empty.
TEST(Idle, ARestartKeepsThePicksOfAnyCatalogue) {
  for (const bool second_material : {false, true}) {
    SCOPED_TRACE(second_material ? "two materials" : "one material");
    Program p;
    InDirectory here(p.dir.Dir());
    StartOnSmallBellows(p, second_material);
    ASSERT_EQ(p.main->LabelErr->Caption(), "");
    ASSERT_TRUE(ShowsForce(test::TableValues(*p.main->ValueListEditorM), "1 842"));
    ASSERT_TRUE(p.shell->SaveState());

    p.Start(true);
    p.ApplyAtIdle("ZORVANL.PLK");
    EXPECT_EQ(Picks(p), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(p.main->LabelErr->Caption(), "");
    EXPECT_TRUE(ShowsForce(test::TableValues(*p.main->ValueListEditorM), "1 842"));
  }
}

// A state file naming a material the catalogue does not hold selects none,
// also where the catalogue's one material fills the list, and gives the
// name back at the close.
TEST(Idle, AStateFileNamingAMaterialNotInTheCatalogueSelectsNone) {
  Program p;
  InDirectory here(p.dir.Dir());
  StartOnSmallBellows(p, false);
  ASSERT_TRUE(p.shell->SaveState());
  std::vector<std::string> lines = FileLines(p.dir.Path("ZORVAN.ZRV"));
  lines.at(6) = "Stal Z";
  p.dir.Write("ZORVAN.ZRV", project::WriteRtfDocument(lines));

  p.Start(true);
  p.ApplyAtIdle("ZORVANL.PLK");
  EXPECT_EQ(p.main->ComboBoxMaterial->ItemIndex(), -1);
  EXPECT_NE(p.main->LabelErr->Caption(), "");
  ASSERT_TRUE(p.shell->SaveState());
  EXPECT_EQ(FileLines(p.dir.Path("ZORVAN.ZRV")).at(6), "Stal Z");
}

// A project written in Polish, opened in English: the items whose names
// the language translates match no text read. Choosing the language again
// finds them in Polish, whichever list it is, and the project then saves
// them all.
TEST(Idle, ChoosingTheLanguageAgainFindsEveryItemOfAProjectOfAnotherLanguage) {
  const std::string materials =
      "RURY\nP235GH\n0.012\n210000\n120\n21.3 2.6 DN15\n21.3 3.2 DN15 {pipe}\n26.9 2.6 DN20\n"
      "RURY\nP265GH\n0.012\n210000\n140\n21.3 2.6 DN15\n33.7 2.6 DN25\n";
  const std::string compensators =
      "KOMPENSATORY\n{group} PN10\n5.6 31 DN15 {stroke} 30 mm\n13.0 53 DN25 {stroke} 30 mm\n"
      "KOMPENSATORY\n{group} PN16\n6.6 41 DN15 {stroke} 30 mm\n";
  struct Case {
    const char* what;
    const char* pipe;
    const char* group;
    const char* stroke;
  } const cases[] = {
      {"the pipe and the compensator", "@grubościenna@", "@Kompensator osiowy@", "@ruch@"},
      {"only the pipe", "@grubościenna@", "Osiowy", "skok"},
      {"only the compensator", "grube", "@Kompensator osiowy@", "@ruch@"},
  };
  const auto filled = [](std::string text, const Case& c) {
    for (const auto& [key, value] :
         {std::pair{"{pipe}", c.pipe}, std::pair{"{group}", c.group}, std::pair{"{stroke}", c.stroke}})
      for (std::size_t at; (at = text.find(key)) != std::string::npos;) text.replace(at, std::strlen(key), value);
    return text;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Program p;
    p.dir.Write("ZORVANFIXDAT.TXT", filled(materials + compensators, c));
    p.Start();
    p.ApplyAtIdle("ZORVANL.PLK");
    ChooseSmallBellows(p);
    p.main->ComboBoxRura->UserSelect(1);
    p.main->ComboBoxMieszek->UserSelect(0);
    ASSERT_EQ(p.main->LabelErr->Caption(), "");
    const std::vector<std::string> polish = test::TableValues(*p.main->ValueListEditorM);
    ASSERT_TRUE(ShowsForce(polish, "1 842"));
    p.SaveAs("pl.ZRV");

    p.ApplyAtIdle("ZORVANL.ENU");
    ASSERT_TRUE(LoadProjectFile(*p.app, p.dir.Path("pl.ZRV"), false));
    p.ApplyAtIdle("ZORVANL.ENU");
    EXPECT_EQ(Picks(p), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(p.main->LabelErr->Caption(), "");
    EXPECT_EQ(test::TableValues(*p.main->ValueListEditorM), polish);
    p.SaveAs("en.ZRV");
    const std::vector<std::string> lines = FileLines(p.dir.Path("en.ZRV"));
    EXPECT_EQ(lines.at(7), p.main->ComboBoxRura->Text());
    EXPECT_EQ(lines.at(24), p.main->ComboBoxMieszek->Text());
  }
}

// A colleague's project in English, opened in a Polish window whose
// language follows the system: the user picks the items again, and the
// next start is in Polish with those picks. The project's own language and
// automatic choice are no settings of the user's.
TEST(Idle, AProjectOfAnotherLanguageOpenedLeavesTheUsersLanguageForTheNextStart) {
  Program p;
  InDirectory here(p.dir.Dir());
  p.Start(true);
  p.ApplyAtIdle("ZORVANL.ENU");
  p.app->FormWyborJezyka->CheckBoxJezykSystemuOperacyjnego->SetChecked(false);
  p.main->ComboBoxMaterial->UserSelect(2);
  p.SaveAs("en.ZRV");
  ASSERT_EQ(FileLines(p.dir.Path("en.ZRV")).at(3), "NO_AUTO");

  p.app->FormWyborJezyka->CheckBoxJezykSystemuOperacyjnego->SetChecked(true);
  p.ApplyAtIdle("ZORVANL.PLK");
  ASSERT_TRUE(LoadProjectFile(*p.app, p.dir.Path("en.ZRV"), false));
  p.main->ComboBoxMaterial->UserSelect(1);
  p.main->ComboBoxRura->UserSelect(5);
  const std::vector<int> picks = Picks(p);
  const std::vector<std::string> results = test::TableValues(*p.main->ValueListEditorB);
  ASSERT_TRUE(p.shell->SaveState());
  const std::vector<std::string> lines = FileLines(p.dir.Path("ZORVAN.ZRV"));
  EXPECT_EQ(lines.at(3), "YESAUTO");
  EXPECT_EQ(lines.at(4), "ZORVANL.PLK");

  p.Start(true);
  p.shell->ApplicationEventsIdle();
  EXPECT_EQ(p.app->language.LoadedLanguageFile, "ZORVANL.PLK");
  EXPECT_EQ(Picks(p), picks);
  EXPECT_EQ(test::TableValues(*p.main->ValueListEditorB), results);
}

// The list items write their numbers with the system's decimal separator:
// a state file written on a system that writes a comma ("0,016", "60,3"),
// read on one that writes a point, names the same items.
TEST(Idle, ListTextsWrittenWithTheOtherDecimalSeparatorNameTheirItems) {
  Program p;
  InDirectory here(p.dir.Dir());
  p.separator = ',';
  p.Start(true);
  p.ApplyAtIdle("ZORVANL.PLK");
  p.main->PageControl->UserSelect(kTabBellows);
  p.main->ComboBoxMaterial->UserSelect(2);
  p.main->ComboBoxRura->UserSelect(5);
  p.main->ComboBoxMieszek->UserSelect(1);
  ASSERT_EQ(p.main->LabelErr->Caption(), "");
  ASSERT_NE(p.main->ComboBoxMaterial->Text().find("0,016"), std::string::npos);
  const std::vector<int> picks = Picks(p);
  std::vector<std::string> results = test::TableValues(*p.main->ValueListEditorM);
  for (std::string& value : results) std::replace(value.begin(), value.end(), ',', '.');
  ASSERT_TRUE(p.shell->SaveState());

  p.separator = '.';
  p.Start(true);
  p.shell->ApplicationEventsIdle();
  EXPECT_EQ(Picks(p), picks);
  EXPECT_EQ(p.main->LabelErr->Caption(), "");
  EXPECT_EQ(test::TableValues(*p.main->ValueListEditorM), results);
}

// A language file that is there and cannot be read (here: more records than
// a language file holds) translates nothing. The program still computes,
// with the catalogue's own names, and says which file it could not read;
// before, it stayed with empty lists and without a word.
TEST(Idle, ALanguageFileThatCannotBeReadIsToldAndTheListsAreFilled) {
  Program p;
  p.dir.Write("ZORVANL.DEU", std::string((kMaxLanguageRecords + 1) * kLanguageRecordSize, ' '));
  p.Start();
  p.ApplyAtIdle("ZORVANL.DEU");
  EXPECT_EQ(p.ui.log, Log{"message Błąd odczytu pliku: ZORVANL.DEU"});
  EXPECT_EQ(p.main->ComboBoxMaterial->Count(), p.app->catalogue.Materials.size());
  EXPECT_GE(p.main->ComboBoxRura->ItemIndex(), 0);
  EXPECT_EQ(p.main->LabelErr->Caption(), "");
  EXPECT_FALSE(p.app->language.LanguagePending);
}

// Nor does such a file stay the language of the next start, and a start on
// it stays in the design language, though finding a state file's English
// texts puts English into effect for a moment.
TEST(Idle, ALanguageFileThatCannotBeReadIsNotTheNextStartsLanguage) {
  Program p;
  InDirectory here(p.dir.Dir());
  p.Start(true);
  p.ApplyAtIdle("ZORVANL.ENU");
  p.main->ComboBoxMaterial->UserSelect(1);
  ASSERT_TRUE(p.shell->SaveState());
  p.dir.Write("ZORVANL.DEU", std::string((kMaxLanguageRecords + 1) * kLanguageRecordSize, ' '));

  // Chosen in the language dialog: the window stays English, and so does
  // the next start.
  p.ApplyAtIdle("ZORVANL.DEU");
  EXPECT_EQ(p.ui.log, Log{"message Error reading the file: ZORVANL.DEU"});
  EXPECT_EQ(p.app->language.LanguageFileForNextStart(), "ZORVANL.ENU");

  // Asked for at a start on the English state file: Polish, as designed.
  p.ui.log.clear();
  p.Start(true);
  p.ApplyAtIdle("ZORVANL.DEU");
  EXPECT_EQ(p.ui.log, Log{"message Błąd odczytu pliku: ZORVANL.DEU"});
  EXPECT_EQ(p.main->PageControl->Pages()[0]->Caption(), "Kompensacja L");
  EXPECT_EQ(p.app->language.LanguageFileForNextStart(), "ZORVANL.ENU");
}

// The error label's caption is the calculation's message, no text of the
// design: a start on inputs the calculation refuses adds no key to the
// language file, and the message comes back in the language applied.
TEST(Idle, AnErrorShownBeforeTheFirstLanguageAddsNoKey) {
  Program p;
  p.Start();
  p.main->EditTemperaturaTechnologiczna->SetText("500");
  const std::string polish = p.main->LabelErr->Caption();
  ASSERT_NE(polish, "");
  const std::string before = p.dir.Read("ZORVANL.ENU");
  p.ApplyAtIdle("ZORVANL.ENU");
  const std::string after = p.dir.Read("ZORVANL.ENU");
  EXPECT_TRUE(after == before) << (after.size() - before.size()) / kLanguageRecordSize << " records added";
  EXPECT_NE(p.main->LabelErr->Caption(), "");
  EXPECT_NE(p.main->LabelErr->Caption(), polish);
}

TEST(Idle, AHintBeforeTheFirstLanguageAddsNoKey) {
  Program p;
  p.Start();
  const std::string before = p.dir.Read("ZORVANL.PLK");
  p.shell->MouseOver(p.main, p.main->Image_5);
  ASSERT_EQ(p.main->StatusBar->Caption(), " " + p.main->Image_5->Hint());
  p.app->language.LanguageFileToApply = "ZORVANL.PLK";
  p.shell->ApplicationEventsIdle();
  const std::string after = p.dir.Read("ZORVANL.PLK");
  EXPECT_TRUE(after == before) << (after.size() - before.size()) / kLanguageRecordSize << " records added";
  EXPECT_EQ(p.main->StatusBar->Caption(), "ZORVAN TERMOWAL");
}

// ----- The language dialog's buttons -----

TEST(LanguageDialog, CancelRestoresTheBoxAndShiftCtrlShowsTheWorkingWindow) {
  Program p;
  p.StartReady();
  TFormWyborJezyka& dialog = *p.app->FormWyborJezyka;
  p.ui.on_modal = [&](forms::Form&) {
    dialog.CheckBoxJezykSystemuOperacyjnego->UserClick();
    p.shell->Panel2MouseDown(false, true);
    p.shell->Panel2MouseDown(true, false);
    EXPECT_FALSE(p.app->FormRoboczy->Visible());
    p.shell->Panel2MouseDown(true, true);
    dialog.BitBtn1Anuluj->Execute();
  };
  p.main->ActionUstawienieWersjiJezykowej->Execute();
  EXPECT_EQ(p.ui.log, (Log{"modal FormWyborJezyka", "modeless FormRoboczy", "close FormWyborJezyka"}));
  EXPECT_TRUE(p.app->FormRoboczy->Visible());
  EXPECT_TRUE(dialog.CheckBoxJezykSystemuOperacyjnego->Checked());
  EXPECT_FALSE(p.app->language.LanguagePending);
}

// ----- Tab actions, clear buttons and the other commands -----

TEST(Commands, TabActionsSwitchFocusAndRecalculateTheirTab) {
  struct Expect {
    const char* key;
    int tab;
    std::function<const forms::Component*(const TFormKompensacja&)> focus;
  };
  const Expect expected[] = {
      {"Ctrl+L", 0, [](const TFormKompensacja& f) { return f.EditLlp; }},
      {"Ctrl+U", 1, [](const TFormKompensacja& f) { return f.EditUB; }},
      {"Ctrl+Z", 2, [](const TFormKompensacja& f) { return f.EditZH; }},
      {"Ctrl+B", 3, [](const TFormKompensacja& f) { return f.PageControl; }},
      {"Ctrl+M", 4, [](const TFormKompensacja& f) { return f.ComboBoxMieszek; }},
  };
  Program p;
  p.StartReady();
  for (const Expect& e : expected) {
    SCOPED_TRACE(e.key);
    p.main->PageControl->SetActivePageIndex(5);
    forms::ValueListEditor& table = *p.main->ResultTable(e.tab);
    for (int row = 1; row <= table.RowCount(); ++row) table.SetValue(row, "");
    ASSERT_TRUE(p.shell->KeyShortCut(e.key));
    EXPECT_EQ(p.main->PageControl->ActivePageIndex(), e.tab);
    EXPECT_EQ(p.main->ActiveControl(), e.focus(*p.main));
    EXPECT_EQ(p.main->LabelErr->Caption(), "");
    // The table shows what the recalculation of that tab gives.
    const std::vector<std::string> shown = test::TableValues(table);
    EXPECT_NE(shown[4], "");
    p.main->Recalculate(e.tab);
    EXPECT_EQ(shown, test::TableValues(table));
  }
  EXPECT_EQ(p.ui.log, Log{});
}

TEST(Commands, NoKeyReachesTheDoubleZTab) {
  Program p;
  p.StartReady();
  p.main->PageControl->SetActivePageIndex(0);
  for (const auto& owned : p.main->Components()) {
    const auto* action = dynamic_cast<const forms::Command*>(owned.get());
    if (action == nullptr || action->GetKind() != forms::Kind::Action || action->ShortCut().empty()) continue;
    p.ui.answers = {false};  // Open and close: No
    p.ui.save_names = {std::nullopt};
    p.ui.print_results = {shell::UiServices::PrintResult::Cancelled};
    p.shell->KeyShortCut(action->ShortCut());
    EXPECT_NE(p.main->PageControl->ActivePageIndex(), 5) << action->ShortCut();
  }
  EXPECT_FALSE(p.shell->KeyShortCut("Ctrl+2"));
  EXPECT_FALSE(p.shell->KeyShortCut(""));
}

TEST(Commands, ClearButtonsEmptyTheirFieldAndRecalculateNothing) {
  struct Case {
    forms::Command* TFormKompensacja::*button;
    std::function<bool(const TFormKompensacja&)> empty;
    const char* component;
  };
  const Case cases[] = {
      {&TFormKompensacja::SpeedButtonCzyscObiekt,
       [](const TFormKompensacja& f) { return f.RichEditObiekt->Lines().empty(); }, "RichEditObiekt"},
      {&TFormKompensacja::SpeedButtonCzyscWykonal,
       [](const TFormKompensacja& f) { return f.EditWykonal->Text().empty(); }, "EditWykonal"},
      {&TFormKompensacja::SpeedButtonCzyscLokalizacja,
       [](const TFormKompensacja& f) { return f.EditLokalizacja->Text().empty(); }, "EditLokalizacja"},
  };
  Program p;
  p.StartReady();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component);
    std::vector<std::string> changed;
    const forms::Subscription s = p.main->Subscribe(
        [&changed](const forms::Notification& n) { changed.push_back(n.component ? n.component->Name() : "form"); });
    (p.main->*c.button)->Execute();
    EXPECT_TRUE(c.empty(*p.main));
    // Only the field itself changed: a recalculation would have touched the
    // result tables and the indicators.
    EXPECT_EQ(changed, std::vector<std::string>{c.component});
  }
}

TEST(Commands, HelpAboutPrintAndSkins) {
  Program p;
  p.StartReady();
  // Help: shown without blocking, the focus on its text.
  EXPECT_TRUE(p.shell->KeyShortCut("F1"));
  EXPECT_TRUE(p.app->FormPOMOC->Visible());
  EXPECT_EQ(p.app->FormPOMOC->ActiveControl(), p.app->FormPOMOC->RichEdit1);
  p.app->FormPOMOC->BitBtnZamknijPomoc->Execute();
  EXPECT_FALSE(p.app->FormPOMOC->Visible());
  // About: modal, closed by its button.
  p.ui.on_modal = [&p](forms::Form&) {
    EXPECT_TRUE(p.app->AutorOkno->Visible());
    p.app->AutorOkno->BitBtnOK->Execute();
  };
  p.main->MenuOProgramie->Execute();
  EXPECT_FALSE(p.app->AutorOkno->Visible());
  // Print, from the key and the tool button.
  p.ui.print_results = {shell::UiServices::PrintResult::Printed, shell::UiServices::PrintResult::Cancelled};
  EXPECT_TRUE(p.shell->KeyShortCut("Ctrl+P"));
  p.main->ToolButtonDrukuj->Execute();
  EXPECT_EQ(p.ui.log, (Log{"modeless FormPOMOC", "close FormPOMOC", "modal AutorOkno", "close AutorOkno",
                           "print Zorvanfix", "print Zorvanfix"}));
  // Each skin item puts its skin on.
  EXPECT_EQ(p.shell->ActiveSkin(), "Windows");
  const std::pair<forms::Command* TFormKompensacja::*, const char*> skins[] = {
      {&TFormKompensacja::Diamond, "Diamond"},
      {&TFormKompensacja::Obsidian, "Obsidian"},
      {&TFormKompensacja::Glossy, "Glossy"},
      {&TFormKompensacja::Metropolis, "Metropolis UI Blue"},
      {&TFormKompensacja::Windows, "Windows"}};
  for (const auto& [item, style] : skins) {
    (p.main->*item)->Execute();
    EXPECT_EQ(p.shell->ActiveSkin(), style);
    EXPECT_EQ(p.ui.styles_asked.back(), style);
  }
}

// ----- The menu bar and the bottom bar -----

// ----- The printed report -----

TEST(Print, EveryFlow) {
  using R = shell::UiServices::PrintResult;
  struct Case {
    const char* name;
    bool invalid;                 // the active tab's inputs are invalid
    std::optional<R> dialog;      // what the dialog and printer do; nothing: no dialog
    std::optional<std::string> message;
  };
  const Case cases[] = {
      {"printed", false, R::Printed, std::nullopt},
      {"cancelled", false, R::Cancelled, std::nullopt},
      {"failed while printing", false, R::Failed, "Błąd wydruku!"},
      {"invalid data: no dialog", true, std::nullopt, "Nieprawidłowe dane dla kompensatora typu U!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Program p;
    p.StartReady();
    p.main->PageControl->SetActivePageIndex(kTabU);
    // Typed while the U tab was not in front: only printing recalculates.
    p.main->EditUL->SetText(c.invalid ? "-5" : "64");
    p.main->ClearResults(kTabU);
    if (c.dialog) p.ui.print_results = {*c.dialog};
    EXPECT_TRUE(p.shell->KeyShortCut("Ctrl+P"));
    Log expected;
    if (c.dialog) expected.push_back("print Zorvanfix");
    if (c.message) expected.push_back("message " + *c.message);
    EXPECT_EQ(p.ui.log, expected);
    if (!c.dialog) continue;
    ASSERT_EQ(p.ui.printed.size(), 1u);
    // The page of the active tab, with its fresh results: L = 64 m.
    const report::Page& page = p.ui.printed[0];
    bool title = false, length = false;
    for (const report::Item& item : page.items)
      if (const auto* t = std::get_if<report::Text>(&item)) {
        title |= t->y == 33 && t->text == "OBCIĄŻENIE PUNKTÓW STAŁYCH - Kompensator \"U\"";
        length |= t->y == 151 && t->text == "L = 64000mm";
      }
    EXPECT_TRUE(title);
    EXPECT_TRUE(length);
    EXPECT_FALSE(p.main->ValueListEditorU->Value(kStressUtilisation).empty());
    EXPECT_EQ(p.ui.printed_makers[0], (report::MakerTexts{"ZORVAN TERMOWAL", "ul. Przykładowa 1, 00-001 Warszawa",
                                                          "zorvan.example", "biuro@zorvan.example"}));
  }
}

TEST(Print, MessagesFollowTheLanguage) {
  Program p;
  p.StartReady();
  p.ApplyAtIdle("ZORVANL.ENU");
  p.ui.log.clear();
  p.main->PageControl->SetActivePageIndex(kTabL);
  p.main->EditLL1->SetText("");
  p.main->MenuDrukuj->Execute();
  p.main->EditLL1->SetText("30");
  p.ui.print_results = {shell::UiServices::PrintResult::Failed};
  p.main->MenuDrukuj->Execute();
  const TFormRoboczy& m = *p.app->FormRoboczy;
  EXPECT_NE(m.Label_Blad_L->Caption(), "Nieprawidłowe dane dla kompensatora typu L!");
  EXPECT_NE(m.Label_Blad_Drukarki->Caption(), "Błąd wydruku!");
  EXPECT_EQ(p.ui.log, (Log{"message " + m.Label_Blad_L->Caption(), "print Zorvanfix",
                           "message " + m.Label_Blad_Drukarki->Caption()}));
}

TEST(MenuBar, PressOpensTheMenuUnderTheWordWithAnyButton) {
  Program p;
  p.StartReady();
  // Polish, 7 pixels per character: w1 = 56, w2 = 161, w3 = 238.
  struct Case {
    shell::MouseButton button;
    int x;
    shell::MenuBarMenu which;
    int w;
  };
  using M = shell::MenuBarMenu;
  using B = shell::MouseButton;
  const Case cases[] = {
      {B::Left, 56, M::Plik, 0},
      {B::Right, 56, M::Plik, 0},
      {B::Right, 57, M::Konfiguracja, 56},
      {B::Middle, 161, M::Koszulka, 161},
      {B::Right, 239, M::Pomoc, 238},
  };
  const TFormKompensacja& f = *p.main;
  const forms::Component* menus[] = {f.PopupMenuPlik, f.PopupMenuKonfiguracja, f.PopupMenuKoszulka, f.PopupMenuPomoc};
  for (const Case& c : cases) {
    const shell::MenuPopup popup = p.shell->StatusBarMenuMouseDown(c.button, c.x, 100, 200);
    EXPECT_EQ(popup.which, c.which) << c.x;
    EXPECT_EQ(popup.menu, menus[static_cast<int>(c.which)]) << c.x;
    EXPECT_EQ(popup.x, 100 + 5 + c.w) << c.x;
    EXPECT_EQ(popup.y, 200 + 53) << c.x;
  }
  // Measured in the bar's font: the window's face, 10 points, regular.
  ASSERT_FALSE(p.ui.measured_fonts.empty());
  for (const shell::Font& font : p.ui.measured_fonts) EXPECT_EQ(font, (shell::Font{"Tahoma", 10, false}));
  // From the keyboard: F10 opens the first menu, Left and Right the menu
  // beside the open one, round the ends, each where its word is pressed.
  struct Key {
    const char* key;
    std::optional<M> open;
    std::optional<M> opens;
    int w;
  };
  for (const Key& k : {Key{"F10", std::nullopt, M::Plik, 0}, Key{"Right", M::Plik, M::Konfiguracja, 56},
                       Key{"Right", M::Koszulka, M::Pomoc, 238}, Key{"Right", M::Pomoc, M::Plik, 0},
                       Key{"Left", M::Plik, M::Pomoc, 238}, Key{"Left", M::Pomoc, M::Koszulka, 161},
                       Key{"F10", M::Plik, std::nullopt, 0}, Key{"Left", std::nullopt, std::nullopt, 0},
                       Key{"F9", std::nullopt, std::nullopt, 0}}) {
    const std::optional<shell::MenuPopup> popup = p.shell->StatusBarMenuKey(k.key, k.open, 100, 200);
    ASSERT_EQ(popup.has_value(), k.opens.has_value()) << k.key;
    if (!popup) continue;
    EXPECT_EQ(popup->which, *k.opens) << k.key;
    EXPECT_EQ(popup->menu, menus[static_cast<int>(*k.opens)]) << k.key;
    EXPECT_EQ(popup->x, 100 + 5 + k.w) << k.key;
    EXPECT_EQ(popup->y, 200 + 53) << k.key;
  }
  const shell::BarDrawing bar = p.shell->MenuBarDrawing();
  EXPECT_EQ(bar.text, ControlTranslator::kDesignMenuText);
  EXPECT_EQ(bar.brush, forms::Colour::Rgb(0, 74, 147));
  EXPECT_EQ(bar.font_colour, forms::Colour::White);
  EXPECT_EQ(bar.font, (shell::Font{"Tahoma", 10, false}));
}

TEST(Hints, TheBottomBarShowsTheHintThatAppliesInBoldForTheMaker) {
  Program p;
  p.StartReady();
  const TFormKompensacja& f = *p.main;
  const std::string contact = p.shell->Settings().ContactLine;
  struct Case {
    const char* name;
    const forms::Form* window;
    const forms::Component* component;
    std::string hint;
    bool bold;
  };
  const Case cases[] = {
      {"its own hint", &f, f.Image_5, "Przekroczone naprężenia w przewodzie.", false},
      {"the tab's hint for an edit without one", &f, f.EditLL1, "Geometria kompensatora L.", false},
      {"the main window's: the contact line", &f, f.LabelObiekt, contact, true},
      {"the main window's own area", &f, nullptr, contact, true},
      {"another window's component with the maker's domain", p.app->AutorOkno.get(),
       p.app->AutorOkno->ProgramIcon, "Wyślij e-mail do ZORVAN TERMOWAL (biuro@zorvan.example).", true},
      {"another window's own hint", p.app->FormWyborJezyka.get(), p.app->FormWyborJezyka->LabelWersjaJezykowa,
       "Ustawienie wersji językowej programu.", false},
      {"no window", nullptr, nullptr, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p.shell->MouseOver(c.window, c.component);
    EXPECT_EQ(f.StatusBar->Caption(), " " + c.hint);
    EXPECT_EQ(f.StatusBar->Bold(), c.bold);
    const shell::BarDrawing bar = p.shell->StatusBarDrawing();
    EXPECT_EQ(bar.text, " " + c.hint);
    EXPECT_EQ(bar.font.bold, c.bold);
    EXPECT_EQ(bar.brush, forms::Colour::Rgb(0, 138, 203));
    EXPECT_EQ(bar.font_colour, forms::Colour::White);
  }
  EXPECT_NE(contact.find(p.shell->Settings().WebDomain), std::string::npos);
  p.shell->StatusBarClick();
  EXPECT_EQ(p.ui.log, (Log{"url https://www.zorvan.example/"}));
}

// A steel whose modulus makes stiffness diagonals above 1e38: the number
// is shown alone in a box, with the window's decimal separator, and the
// calculation goes on to its results.
TEST(LargeDiagonal, ShownInABoxAndTheCalculationGoesOn) {
  Program p;
  {
    std::ofstream catalogue(p.dir.Path("ZORVANFIXDAT.TXT"), std::ios::trunc);
    catalogue << "RURY\n@Stal@ P235GH\n0.012\n1e40\n120\n114.3 3.6 DN100\n"
                 "KOMPENSATORY\n@Kompensator@ testowy\n100 100 DN100\n";
  }
  p.Start();
  p.main->DecimalSeparator = ',';
  p.ui.log.clear();
  p.app->language.LanguageFileToApply = "ZORVANL.PLK";
  p.shell->ApplicationEventsIdle();
  p.main->ComboBoxMaterial->UserSelect(0);
  p.main->ComboBoxRura->UserSelect(0);
  p.ui.log.clear();
  p.main->ActionKompensacjaL->Execute();
  ASSERT_FALSE(p.ui.log.empty()) << p.main->LabelErr->Caption();
  const std::string& box = p.ui.log.front();
  ASSERT_EQ(box.rfind("message ", 0), 0u) << box;
  // General format: digits, the window's separator, an exponent above 38.
  const std::string number = box.substr(8);
  EXPECT_EQ(number.find('.'), std::string::npos) << number;
  const std::size_t e = number.find('E');
  ASSERT_NE(e, std::string::npos) << number;
  EXPECT_GT(std::stoi(number.substr(e + 1)), 38) << number;
  EXPECT_EQ(p.main->LabelErr->Caption(), "");
  EXPECT_NE(p.main->ValueListEditorL->Value(1), "");
  EXPECT_NE(p.main->ValueListEditorL->Value(1), "0");
  // A shell that has ended shows nothing more.
  p.shell.reset();
  p.ui.log.clear();
  p.main->EditLL1->SetText("25");
  EXPECT_TRUE(p.ui.log.empty());
}

}  // namespace
}  // namespace zorvan
