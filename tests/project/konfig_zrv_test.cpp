// Project files and the state file, through the windows of the running
// program: what a save writes, what a load sets, and what a failed save
// leaves behind.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <memory>

#include "app/application.h"
#include "platform/byte_source.h"
#include "platform/safe_file.h"
#include "project/konfig_zrv.h"
#include "project/rtf.h"
#include "project/text_document.h"
#include "support/fifo.h"
#include "support/fixture.h"
#include "support/shipped_copy.h"

namespace zorvan {
namespace {

namespace fs = std::filesystem;

// The program started on copies of the shipped files, its lists filled as
// the first language application fills them.
struct Program : test::ShippedCopy {
  std::unique_ptr<Application> Start(std::vector<std::string> arguments = {}) const {
    StartupOptions options;
    options.program_directory = dir.Dir();
    options.decimal_separator = ',';
    options.lcid = 1045;
    options.arguments = std::move(arguments);
    auto app = std::make_unique<Application>(options);
    app->FillListsUntranslated();
    return app;
  }
};

// The lines of a project file as any reader of the document sees them.
std::vector<std::string> FileLines(const std::string& path) {
  FileSource source(path);
  std::vector<std::string> lines;
  EXPECT_TRUE(source.IsOpen() && project::ReadDocument(source, lines)) << path;
  return lines;
}

// Every input of the window set to a text of its own, with the characters a
// file format is likely to trip over.
void FillEveryInput(Application& app, int tab, std::vector<std::string> description) {
  TFormKompensacja& f = *app.FormKompensacja;
  f.RichEditObiekt->SetLines(std::move(description));
  f.EditWykonal->SetText("inż. Łukasz \"Żółć\" {Gęś} C:\\projekty\\");
  f.EditLokalizacja->SetText("Kraków – węzeł \\par {ciepłowniczy} ˙");
  app.FormWyborJezyka->CheckBoxJezykSystemuOperacyjnego->SetChecked(false);
  app.language.LoadedLanguageFile = "ZORVANL.DEU";
  f.ComboBoxMaterial->UserSelect(1);
  f.ComboBoxRura->UserSelect(2);
  f.ComboBoxMieszek->UserSelect(1);
  f.EditTemperaturaMontazu->SetText("-5,5");
  f.EditTemperaturaTechnologiczna->SetText("130.25");
  f.PageControl->UserSelect(tab);
  int n = 0;
  for (auto* e : {f.EditLL2, f.EditLlp, f.EditLkat, f.EditLL1, f.EditLls, f.EditUL, f.EditUB, f.EditUH,
                  f.EditUls, f.EditZL, f.EditZH, f.EditZls, f.EditML, f.EditCisnienie, f.Edit2ZL1,
                  f.Edit2ZL2, f.Edit2ZB, f.Edit2ZH, f.Edit2Zls})
    e->SetText(std::to_string(++n) + ",5");
}

TEST(ProjectFile, SaveThenLoadGivesBackEveryLineOnEveryTab) {
  const std::vector<std::string> six = {"Ciepłownia \"Południe\"", "{magistrala} \\ DN 300", "",
                                        "odcinek 4", "piąta", "szósta"};
  struct Case {
    int tab;
    std::size_t description_lines;
  };
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 4}, Case{3, 6}, Case{4, 4}, Case{5, 1}}) {
    SCOPED_TRACE("tab " + std::to_string(c.tab) + ", description of " +
                 std::to_string(c.description_lines) + " lines");
    Program program;
    const auto saving = program.Start();
    FillEveryInput(*saving, c.tab, {six.begin(), six.begin() + static_cast<long>(c.description_lines)});
    const std::vector<std::string> saved = ProjectLines(*saving);
    ASSERT_EQ(saved.size(), 31u);
    const std::string path = program.dir.Path("projekt.ZRV");
    ASSERT_TRUE(SaveProjectFile(*saving, path));
    EXPECT_EQ(FileLines(path), saved);

    const auto loading = program.Start();
    // The language settings (lines 3 and 4) are the user's own, which a
    // project opened leaves as they are; at a start they are the file's.
    std::vector<std::string> opened = saved;
    opened[3] = ProjectLines(*loading)[3];
    opened[4] = ProjectLines(*loading)[4];
    ASSERT_NE(opened, saved);
    ASSERT_TRUE(LoadProjectFile(*loading, path, false));
    EXPECT_EQ(ProjectLines(*loading), opened);
    ASSERT_TRUE(LoadProjectFile(*loading, path, true));
    EXPECT_EQ(ProjectLines(*loading), saved);
    EXPECT_EQ(loading->FormKompensacja->PageControl->ActivePageIndex(), c.tab);
    // A description of more than four lines keeps its first four; an empty
    // one comes back as one empty line.
    std::vector<std::string> expected(six.begin(), six.begin() + static_cast<long>(std::min<std::size_t>(c.description_lines, 4)));
    if (expected.empty()) expected.emplace_back();
    EXPECT_EQ(loading->FormKompensacja->RichEditObiekt->Lines(), expected);
    EXPECT_EQ(loading->Saved.MaterialText, saved[6]);
    EXPECT_EQ(loading->Saved.PipeText, saved[7]);
    EXPECT_EQ(loading->Saved.CompensatorText, saved[24]);
    EXPECT_TRUE(loading->FormRoboczy->REWeWy->Lines().empty());
    // The calculation state follows the loaded inputs as it follows typing.
    for (int tab = 0; tab < 6; ++tab) {
      saving->FormKompensacja->Recalculate(tab);
      loading->FormKompensacja->Recalculate(tab);
      for (int row = 1; row <= 8; ++row)
        EXPECT_EQ(loading->FormKompensacja->ResultTable(tab)->Value(row),
                  saving->FormKompensacja->ResultTable(tab)->Value(row));
    }
  }
}

// Writes a project file whose lines are the default ones with some replaced.
std::string WriteProject(const Program& program, Application& app,
                         const std::vector<std::pair<std::size_t, std::string>>& changes,
                         const std::string& name = "p.ZRV") {
  std::vector<std::string> lines = ProjectLines(app);
  for (const auto& [index, text] : changes) lines[index] = text;
  return program.dir.Write(name, project::WriteRtfDocument(lines));
}

TEST(ProjectFile, AutomaticLanguageIsYESAUTOAfterTrimmingAndCaseSensitive) {
  Program program;
  const auto app = program.Start();
  auto& box = *app->FormWyborJezyka->CheckBoxJezykSystemuOperacyjnego;
  for (const auto& [text, checked] : std::vector<std::pair<std::string, bool>>{
           {"YESAUTO", true}, {"  YESAUTO\t", true}, {"yesauto", false}, {"NO_AUTO", false},
           {"", false}, {"YES AUTO", false}}) {
    box.SetChecked(!checked);
    ASSERT_TRUE(LoadProjectFile(*app, WriteProject(program, *app, {{3, text}}), true));
    EXPECT_EQ(box.Checked(), checked) << '"' << text << '"';
    // A project opened leaves the user's choice as it is.
    ASSERT_TRUE(LoadProjectFile(*app, WriteProject(program, *app, {{3, checked ? "NO_AUTO" : "YESAUTO"}}), false));
    EXPECT_EQ(box.Checked(), checked) << '"' << text << '"';
  }
}

TEST(ProjectFile, TabIndexIsClampedAndNonNumbersAreZero) {
  Program program;
  const auto app = program.Start();
  for (const auto& [text, tab] : std::vector<std::pair<std::string, int>>{
           {"9", 5}, {"-1", 0}, {"x", 0}, {" 3 ", 3}, {"", 0}, {"2.0", 0}, {"99999999999", 0}, {"4", 4}}) {
    app->FormKompensacja->PageControl->SetActivePageIndex(1);
    ASSERT_TRUE(LoadProjectFile(*app, WriteProject(program, *app, {{10, text}}), false));
    EXPECT_EQ(app->FormKompensacja->PageControl->ActivePageIndex(), tab) << '"' << text << '"';
  }
}

TEST(ProjectFile, DescriptionIsCutAtMostFourTimes) {
  Program program;
  const auto app = program.Start();
  const std::string sep = "˙";
  for (const auto& [line, lines] : std::vector<std::pair<std::string, std::vector<std::string>>>{
           {"", {""}},
           {"jedna", {"jedna"}},
           {sep, {"", ""}},
           {"a" + sep + "b" + sep + "c" + sep + "d", {"a", "b", "c", "d"}},
           {"a" + sep + "b" + sep + "c" + sep + "d" + sep + "e" + sep + "f", {"a", "b", "c", "d"}},
           {"a" + sep + "b" + sep + "c" + sep + "d" + sep, {"a", "b", "c", "d"}}}) {
    ASSERT_TRUE(LoadProjectFile(*app, WriteProject(program, *app, {{1, line}}), false));
    EXPECT_EQ(app->FormKompensacja->RichEditObiekt->Lines(), lines) << line;
  }
}

TEST(ProjectFile, ExtensionIsReplacedByZRVAndTheNameMatchedWithoutCase) {
  Program program;
  const auto app = program.Start();
  app->FormKompensacja->EditWykonal->SetText("pierwszy");
  const std::string dir = program.dir.Dir();
  fs::create_directory(dir + "wersja.1");
  struct Case {
    std::string given, written;
  };
  for (const Case& c : {Case{"a.txt", "a.ZRV"}, Case{"b", "b.ZRV"}, Case{"c.zrv", "c.ZRV"},
                        Case{"wersja.1/d", "wersja.1/d.ZRV"}, Case{"e.tar.gz", "e.tar.ZRV"}}) {
    ASSERT_TRUE(SaveProjectFile(*app, dir + c.given)) << c.given;
    EXPECT_TRUE(fs::exists(dir + c.written)) << c.given;
    EXPECT_EQ(FileLines(dir + c.written)[2], "pierwszy");
    EXPECT_TRUE(LoadProjectFile(*app, dir + c.given, false)) << c.given;
  }
  EXPECT_FALSE(fs::exists(dir + "a.txt"));
  // An existing file whose name differs only in case is the same project, as
  // on the original platform; its backup too.
  program.dir.Write("Mixed.Zrv", project::WriteRtfDocument(ProjectLines(*app)));
  program.dir.Write("MIXED.bak", "old backup");
  app->FormKompensacja->EditWykonal->SetText("drugi");
  ASSERT_TRUE(SaveProjectFile(*app, dir + "mixed.txt"));
  EXPECT_FALSE(fs::exists(dir + "mixed.ZRV"));
  EXPECT_EQ(FileLines(dir + "Mixed.Zrv")[2], "drugi");
  EXPECT_EQ(FileLines(dir + "MIXED.bak")[2], "pierwszy");
  ASSERT_TRUE(LoadProjectFile(*app, dir + "MIXED.ZRV", false));

  // Two spellings of one name, in a folder that tells case apart, are two
  // projects: the one chosen is opened and saved, the other left alone.
  const auto write_by = [&](const std::string& name, const std::string& author) {
    app->FormKompensacja->EditWykonal->SetText(author);
    program.dir.Write(name, project::WriteRtfDocument(ProjectLines(*app)));
  };
  write_by("Dwa.zrv", "mały");
  write_by("DWA.ZRV", "DUŻY");
  write_by("DWA.BAK", "DUŻY wcześniej");
  for (const auto& [name, author] : {std::pair{"Dwa.zrv", "mały"}, std::pair{"DWA.ZRV", "DUŻY"}}) {
    ASSERT_TRUE(LoadProjectFile(*app, dir + name, false)) << name;
    EXPECT_EQ(app->FormKompensacja->EditWykonal->Text(), author) << name;
    app->FormKompensacja->EditWykonal->SetText(std::string(author) + " zapisany");
    ASSERT_TRUE(SaveProjectFile(*app, dir + name)) << name;
    if (name == std::string("Dwa.zrv")) {
      // Its backup has its spelling; the other project's stays as it was.
      EXPECT_EQ(FileLines(dir + "Dwa.BAK")[2], "mały");
      EXPECT_EQ(FileLines(dir + "DWA.BAK")[2], "DUŻY wcześniej");
    }
  }
  EXPECT_EQ(FileLines(dir + "Dwa.zrv")[2], "mały zapisany");
  EXPECT_EQ(FileLines(dir + "DWA.ZRV")[2], "DUŻY zapisany");
  EXPECT_EQ(FileLines(dir + "DWA.BAK")[2], "DUŻY");
}

TEST(ProjectFile, SecondSaveKeepsTheFirstAsBAK) {
  Program program;
  const auto app = program.Start();
  const std::string path = program.dir.Path("proj.ZRV");
  app->FormKompensacja->EditWykonal->SetText("pierwszy");
  ASSERT_TRUE(SaveProjectFile(*app, path));
  const std::string first = program.dir.Read("proj.ZRV");
  EXPECT_FALSE(fs::exists(program.dir.Path("proj.BAK")));
  app->FormKompensacja->EditWykonal->SetText("drugi");
  ASSERT_TRUE(SaveProjectFile(*app, path));
  EXPECT_EQ(program.dir.Read("proj.BAK"), first);
  app->FormKompensacja->EditWykonal->SetText("trzeci");
  ASSERT_TRUE(SaveProjectFile(*app, path));
  EXPECT_EQ(FileLines(program.dir.Path("proj.BAK"))[2], "drugi");
  EXPECT_EQ(FileLines(path)[2], "trzeci");
  // The backup opened is the backup read, not the project beside it; saved
  // under that name, it is the project again and the newer one its backup:
  // neither version is lost.
  ASSERT_TRUE(LoadProjectFile(*app, program.dir.Path("proj.BAK"), false));
  EXPECT_EQ(app->FormKompensacja->EditWykonal->Text(), "drugi");
  // Typed in another case, the backup is still the one read.
  app->FormKompensacja->EditWykonal->SetText("");
  ASSERT_TRUE(LoadProjectFile(*app, program.dir.Path("proj.bak"), false));
  EXPECT_EQ(app->FormKompensacja->EditWykonal->Text(), "drugi");
  ASSERT_TRUE(SaveProjectFile(*app, program.dir.Path("proj.BAK")));
  EXPECT_EQ(FileLines(path)[2], "drugi");
  EXPECT_EQ(FileLines(program.dir.Path("proj.BAK"))[2], "trzeci");
  // Any other file chosen beside the project (its report) opens the project.
  program.dir.Write("proj.pdf", "%PDF-1.4");
  ASSERT_TRUE(LoadProjectFile(*app, program.dir.Path("proj.pdf"), false));
  EXPECT_EQ(app->FormKompensacja->EditWykonal->Text(), "drugi");
  fs::remove(program.dir.Path("proj.pdf"));
  // Only the project and its backup are left in the folder.
  std::size_t files = 0;
  for (const auto& entry : fs::directory_iterator(program.dir.Dir()))
    files += entry.path().filename().string().rfind("proj", 0) == 0 || entry.path().extension() == ".tmp";
  EXPECT_EQ(files, 2u);
}

// Names up to the longest a folder takes are saved, saved again over their
// backup, and opened.
TEST(ProjectFile, LongNamesAreSavedAndOpened) {
  Program program;
  const auto app = program.Start();
  for (const std::size_t length : {236u, 243u, 251u}) {
    const std::string stem(length - 4, 'p');
    const std::string path = program.dir.Path(stem + ".ZRV");
    std::string error;
    app->FormKompensacja->EditWykonal->SetText("pierwszy");
    ASSERT_TRUE(SaveProjectFile(*app, path, &error)) << length << ": " << error;
    app->FormKompensacja->EditWykonal->SetText("drugi");
    ASSERT_TRUE(SaveProjectFile(*app, path, &error)) << length << ": " << error;
    EXPECT_EQ(FileLines(program.dir.Path(stem + ".BAK"))[2], "pierwszy") << length;
    app->FormKompensacja->EditWykonal->SetText("");
    ASSERT_TRUE(LoadProjectFile(*app, path, false, &error)) << length << ": " << error;
    EXPECT_EQ(app->FormKompensacja->EditWykonal->Text(), "drugi") << length;
  }
}

TEST(ProjectFile, PlainTextWithByteOrderMarkAndShortFilesLoad) {
  Program program;
  const auto saving = program.Start();
  FillEveryInput(*saving, 4, {"Obiekt ąę", "druga"});
  const std::vector<std::string> lines = ProjectLines(*saving);
  std::string utf8 = "\xEF\xBB\xBF";
  for (const std::string& line : lines) utf8 += line + "\r\n";
  const auto loading = program.Start();
  ASSERT_TRUE(LoadProjectFile(*loading, program.dir.Write("utf8.ZRV", utf8), true));
  EXPECT_EQ(ProjectLines(*loading), lines);

  // A file of the header and three lines: the rest reads as empty text.
  const std::string rtf = project::WriteRtfDocument({lines[0], lines[1], lines[2], lines[3]});
  ASSERT_TRUE(LoadProjectFile(*loading, program.dir.Write("short.ZRV", rtf), false));
  EXPECT_EQ(loading->FormKompensacja->EditWykonal->Text(), lines[2]);
  EXPECT_EQ(loading->FormKompensacja->EditLokalizacja->Text(), "");
  EXPECT_EQ(loading->FormKompensacja->Edit2Zls->Text(), "");
  EXPECT_EQ(loading->FormKompensacja->PageControl->ActivePageIndex(), 0);
  // A list line that is missing names no item, as an empty one: the
  // previous file's material does not stay selected.
  EXPECT_EQ(loading->FormKompensacja->ComboBoxMaterial->ItemIndex(), -1);
}

TEST(ProjectFile, ForeignOrMissingFileChangesNothing) {
  Program program;
  const auto app = program.Start();
  FillEveryInput(*app, 2, {"x"});
  const std::vector<std::string> before = ProjectLines(*app);
  std::vector<std::string> lines = before;
  lines[0] = "The program \"ZORVANFIX.EXE\" data file. Don't edit this file";
  const std::vector<std::pair<std::string, std::string>> files = {
      {"wrong-header.ZRV", project::WriteRtfDocument(lines)},
      {"lower-case.ZRV", project::WriteRtfDocument({"the program \"zorvanfix.exe\" data file. don't edit this file!"})},
      {"empty.ZRV", ""},
      {"broken-rtf.ZRV", "{\\rtf1\\ansi " + std::string(kProjectHeader) + "\\par"},
      {"binary.ZRV", std::string("\x00\x01\xFF\xFE\x00", 5)}};
  for (const auto& [name, content] : files) {
    EXPECT_FALSE(LoadProjectFile(*app, program.dir.Write(name, content), true)) << name;
    EXPECT_EQ(ProjectLines(*app), before) << name;
  }
  // What cannot be read says why; a pipe is refused at once.
  const test::Fifo fifo(program.dir.Path("pipe.ZRV"));
  fs::create_directory(program.dir.Path("folder.ZRV"));
  for (const auto& [name, reason] : std::vector<std::pair<std::string, std::string>>{
           {"none.ZRV", "No such file or directory"},
           {"folder", "not a regular file"},
           {"pipe", "not a regular file"},
           {"wrong-header.ZRV", "not a project file"}}) {
    std::string error;
    EXPECT_FALSE(LoadProjectFile(*app, program.dir.Path(name), false, &error)) << name;
    EXPECT_EQ(error, reason) << name;
  }
  EXPECT_EQ(ProjectLines(*app), before);
}

TEST(ProjectFile, LanguageOfTheFileAtStartUpAndOfTheCommandLineAlways) {
  Program program;
  struct Case {
    std::vector<std::string> arguments;
    bool at_startup;
    std::string auto_line, language_line;
    std::string apply, help;
  };
  for (const Case& c : std::vector<Case>{
           {{}, true, "NO_AUTO", "ZORVANL.DEU", "ZORVANL.DEU", "ZORVANFIXH.DEU"},
           {{}, true, "NO_AUTO", "", "", "ZORVANFIXH"},
           {{}, true, "YESAUTO", "ZORVANL.DEU", "ZORVANL.PLK", "ZORVANFIXH.PLK"},
           {{}, false, "NO_AUTO", "ZORVANL.DEU", "", "unchanged"},
           {{" enu "}, true, "YESAUTO", "ZORVANL.DEU", "ZORVANL.ENU", "ZORVANFIXH.ENU"},
           {{"enu"}, false, "NO_AUTO", "ZORVANL.DEU", "ZORVANL.ENU", "ZORVANFIXH.ENU"},
           {{"ECHO"}, true, "NO_AUTO", "ZORVANL.DEU", "ZORVANL.DEU", "ZORVANFIXH.DEU"},
           {{"en"}, false, "NO_AUTO", "ZORVANL.DEU", "", "unchanged"}}) {
    const auto app = program.Start(c.arguments);
    app->language.HelpFileName = "unchanged";
    app->language.LanguageFileToApply = "before";
    const std::string loaded = app->language.LoadedLanguageFile;
    ASSERT_TRUE(LoadProjectFile(*app, WriteProject(program, *app, {{3, c.auto_line}, {4, c.language_line}}),
                                c.at_startup));
    EXPECT_EQ(app->language.LanguageFileToApply, c.apply) << c.auto_line << ' ' << c.language_line;
    EXPECT_EQ(app->language.HelpFileName, c.help) << c.auto_line << ' ' << c.language_line;
    // A project opened is no language loaded.
    EXPECT_EQ(app->language.LoadedLanguageFile, c.at_startup ? c.language_line : loaded);
  }
}

// The language a start's argument names is kept for the next start, as the
// state file's own; a mistyped one, which has no file, is not: the state
// file keeps the language it named, so that the next start is not stopped
// by the missing file too.
TEST(ProjectFile, AMistypedLanguageArgumentIsNotKeptForTheNextStart) {
  Program program;
  for (const auto& [argument, kept] : {std::pair{"xyz", "ZORVANL.DEU"}, std::pair{"enu", "ZORVANL.ENU"}}) {
    const auto app = program.Start({argument});
    ASSERT_TRUE(LoadProjectFile(*app, WriteProject(program, *app, {{3, "NO_AUTO"}, {4, "ZORVANL.DEU"}}), true));
    app->ApplyLanguage();
    EXPECT_EQ(ProjectLines(*app)[4], kept) << argument;
  }
  // A project naming a language not installed here, opened after a change
  // of language: the language in use is kept.
  const auto app = program.Start();
  app->language.LanguageFileToApply = "ZORVANL.ENU";
  app->ApplyLanguage();
  ASSERT_TRUE(LoadProjectFile(*app, WriteProject(program, *app, {{3, "NO_AUTO"}, {4, "ZORVANL.FRA"}}), false));
  EXPECT_EQ(ProjectLines(*app)[4], "ZORVANL.ENU");
}

// Lists that were empty when a blank text was read (no catalogue, or the
// state file written before the lists were filled) hold "-"; saved, that
// stands for the blank text again. Read back at the start, a blank text
// keeps the lists' own choice (the state file shipped names no items); in a
// project opened it selects nothing, whatever was chosen before the Open:
// the material's handler would otherwise leave the material's last pipe
// selected and the tab computing a pipe the project never named.
TEST(ProjectFile, TheItemOfABlankTextIsSavedBlank) {
  Program program;
  const auto empty = program.Start();
  for (forms::ComboBox* list : {empty->FormKompensacja->ComboBoxMaterial, empty->FormKompensacja->ComboBoxRura,
                                empty->FormKompensacja->ComboBoxMieszek}) {
    list->Clear();
    SelectComboItemByText(*list, "");
    ASSERT_EQ(list->Text(), "-");
  }
  const std::vector<std::string> lines = ProjectLines(*empty);
  EXPECT_EQ(lines[6], "");
  EXPECT_EQ(lines[7], "");
  EXPECT_EQ(lines[24], "");
  std::vector<std::string> dashes = lines;  // as files written before hold them
  dashes[6] = dashes[7] = dashes[24] = "-";
  const std::vector<std::string> files = {program.dir.Write("puste.ZRV", project::WriteRtfDocument(lines)),
                                          program.dir.Write("stary.ZRV", project::WriteRtfDocument(dashes))};
  for (const std::string& file : files) {
    const auto starting = program.Start();
    TFormKompensacja& main = *starting->FormKompensacja;
    const int material = main.ComboBoxMaterial->ItemIndex();
    const int pipe = main.ComboBoxRura->ItemIndex();
    ASSERT_GE(pipe, 0);
    ASSERT_TRUE(LoadProjectFile(*starting, file, true)) << file;
    EXPECT_EQ(main.ComboBoxMaterial->ItemIndex(), material) << file;
    EXPECT_EQ(main.ComboBoxRura->ItemIndex(), pipe) << file;

    const auto opening = program.Start();
    TFormKompensacja& open = *opening->FormKompensacja;
    open.ComboBoxMaterial->SetItemIndex(2);
    open.ComboBoxMaterialChange();
    open.ComboBoxRura->SetItemIndex(0);
    open.ComboBoxRuraChange();
    ASSERT_EQ(open.LabelErr->Caption(), "");
    ASSERT_TRUE(LoadProjectFile(*opening, file, false)) << file;
    EXPECT_EQ(open.ComboBoxMaterial->ItemIndex(), -1) << file;
    // Nor a pipe or a compensator of the material shown before.
    const TRura* pipe_material = nullptr;
    const TKompensator* group = nullptr;
    EXPECT_EQ(open.SelectedPipeSize(pipe_material), nullptr) << file;
    EXPECT_EQ(open.SelectedVariant(group), nullptr) << file;
    for (const forms::ComboBox* list : {open.ComboBoxRura, open.ComboBoxMieszek})
      EXPECT_TRUE(list->Text().empty() || list->Text() == "-") << file << " " << list->Text();
    EXPECT_NE(open.LabelErr->Caption(), "") << file;
  }
}

TEST(SelectComboItemByText, MatchesWholeTextsWithoutCase) {
  Program program;
  const auto app = program.Start();
  forms::ComboBox& list = *app->FormWyborJezyka->ComboBoxJezyk;
  // An empty list gets the text as its one item.
  SelectComboItemByText(list, "Stal");
  EXPECT_EQ(list.Items(), std::vector<std::string>{"Stal"});
  EXPECT_EQ(list.ItemIndex(), 0);
  list.Clear();
  SelectComboItemByText(list, "  ");
  EXPECT_EQ(list.Items(), std::vector<std::string>{"-"});
  list.Clear();
  for (const char* item : {"Stal P235GH", "ŁÓDŹ ĄĘ Ÿ Σ Ж", "Miedź"}) list.Add(item);
  for (const auto& [text, index] : std::vector<std::pair<std::string, int>>{
           {"stal p235gh", 0}, {"łódź ąę ÿ σ ж", 1}, {"MIEDŹ", 2}, {"Miedz", -1}, {"Stal", -1}, {"", -1}}) {
    list.SetItemIndex(1);
    bool changed = false;
    list.OnChange = [&changed] { changed = true; };
    SelectComboItemByText(list, text);
    EXPECT_EQ(list.ItemIndex(), index) << text;
    EXPECT_FALSE(changed);
  }
}

TEST(SelectComboItemByText, TakesEitherDecimalSeparatorWhereOneItemMatches) {
  Program program;
  const auto app = program.Start();
  forms::ComboBox& list = *app->FormWyborJezyka->ComboBoxJezyk;
  list.Clear();
  for (const char* item : {"A: DN50     60.3     2.9", "B 1.4301:   0.016", "C: 1,5 1.5", "C: 1.5 1,5"}) list.Add(item);
  for (const auto& [text, index] : std::vector<std::pair<std::string, int>>{
           {"a: dn50     60,3     2,9", 0},
           {"B 1,4301:   0,016", 1},
           {"C: 1.5 1,5", 3},   // the text itself outranks the other separator
           {"C: 1,5 1,5", -1},  // two items match: neither is named
           {"A: DN50     60;3     2,9", -1},
           {"A: DN50     60,3     2,9,", -1},
           {"A: DN50     60, 3     2,9", -1}}) {
    list.SetItemIndex(1);
    SelectComboItemByText(list, text);
    EXPECT_EQ(list.ItemIndex(), index) << text;
  }
}

// A project written in English, opened where the lists hold Polish names,
// selects nothing; saved again there, it keeps the English texts (the user
// chose nothing in their place), so the pipe is not lost for a program in
// English, which opens it with the items first chosen.
TEST(ProjectFile, ListTextsThatNameNoItemAreSavedAsRead) {
  Program program;
  const auto english = program.Start();
  english->language.LanguageFileToApply = "ZORVANL.ENU";
  english->ApplyLanguage();
  TFormKompensacja& chosen = *english->FormKompensacja;
  chosen.ComboBoxMaterial->UserSelect(1);
  chosen.ComboBoxRura->UserSelect(2);
  chosen.ComboBoxMieszek->UserSelect(1);
  const std::string written = program.dir.Path("en.ZRV");
  ASSERT_TRUE(SaveProjectFile(*english, written));
  const std::vector<std::string> as_written = FileLines(written);

  const auto polish = program.Start();
  ASSERT_TRUE(LoadProjectFile(*polish, written, false));
  ASSERT_EQ(polish->FormKompensacja->ComboBoxMaterial->ItemIndex(), -1);
  const TRura* material = nullptr;
  ASSERT_EQ(polish->FormKompensacja->SelectedPipeSize(material), nullptr);
  ASSERT_EQ(polish->FormKompensacja->ComboBoxMieszek->ItemIndex(), -1);
  const std::string resaved = program.dir.Path("znowu.ZRV");
  ASSERT_TRUE(SaveProjectFile(*polish, resaved));
  const std::vector<std::string> lines = FileLines(resaved);
  for (const std::size_t line : {6u, 7u, 24u}) EXPECT_EQ(lines.at(line), as_written.at(line)) << line;

  ASSERT_TRUE(LoadProjectFile(*english, resaved, false));
  EXPECT_EQ(chosen.ComboBoxMaterial->ItemIndex(), 1);
  EXPECT_EQ(chosen.ComboBoxRura->ItemIndex(), 2);
  EXPECT_EQ(chosen.ComboBoxMieszek->ItemIndex(), 1);
  EXPECT_EQ(chosen.LabelErr->Caption(), "");
}

// A pipe with no bellows of its DN empties the compensator list. Neither
// the compensator chosen before nor one a file names (with another
// catalogue, or written by hand) comes back as the list's item on reading:
// the bellows tab would compute a compensator that does not fit the pipe.
TEST(ProjectFile, APipeWithoutBellowsGetsNoCompensatorFromTheFile) {
  Program program;
  const auto app = program.Start();
  TFormKompensacja& f = *app->FormKompensacja;
  ASSERT_GT(f.ComboBoxMieszek->Count(), 0u);
  const std::string bellows = f.ComboBoxMieszek->Text();
  const std::string with_bellows = program.dir.Path("z_kompensatorem.ZRV");
  ASSERT_TRUE(SaveProjectFile(*app, with_bellows));
  ASSERT_TRUE(LoadProjectFile(*app, with_bellows, false));
  bool found = false;
  for (int material = 0; !found && material < static_cast<int>(f.ComboBoxMaterial->Count()); ++material) {
    f.ComboBoxMaterial->UserSelect(material);
    for (int pipe = 0; !found && pipe < static_cast<int>(f.ComboBoxRura->Count()); ++pipe) {
      f.ComboBoxRura->UserSelect(pipe);
      found = f.ComboBoxMieszek->Count() == 0;
    }
  }
  ASSERT_TRUE(found) << "no pipe without bellows in the catalogue";
  f.PageControl->UserSelect(kTabBellows);
  const std::string error = f.LabelErr->Caption();
  ASSERT_NE(error, "");
  const std::string resaved = program.dir.Path("bez_kompensatora.ZRV");
  ASSERT_TRUE(SaveProjectFile(*app, resaved));
  EXPECT_EQ(FileLines(resaved).at(24), "");
  std::vector<std::string> by_hand = FileLines(resaved);
  by_hand.at(24) = bellows;
  for (const std::string& file : {resaved, program.dir.Write("recznie.ZRV", project::WriteRtfDocument(by_hand))}) {
    const auto reading = program.Start();
    ASSERT_TRUE(LoadProjectFile(*reading, file, false)) << file;
    EXPECT_EQ(reading->FormKompensacja->ComboBoxMieszek->Count(), 0u) << file;
    EXPECT_EQ(reading->FormKompensacja->LabelErr->Caption(), error) << file;
    EXPECT_EQ(test::TableValues(*reading->FormKompensacja->ValueListEditorM), test::TableValues(*f.ValueListEditorM))
        << file;
  }
}

// A state file naming a material and a pipe but no compensator (written
// after a project with no compensator was opened) keeps none at the next
// start: only a state file naming no list at all, as the one shipped,
// leaves the lists their own choice.
TEST(ProjectFile, AStateFileNamingSomeListsKeepsNoChoiceForTheOthers) {
  Program program;
  const auto writing = program.Start();
  std::vector<std::string> lines = ProjectLines(*writing);
  ASSERT_NE(lines.at(6), "");
  ASSERT_NE(lines.at(7), "");
  lines.at(24) = "";
  const std::string state = program.dir.Write("ZORVAN.ZRV", project::WriteRtfDocument(lines));
  const auto app = program.Start();
  TFormKompensacja& f = *app->FormKompensacja;
  ASSERT_TRUE(LoadProjectFile(*app, state, true));
  EXPECT_GE(f.ComboBoxRura->ItemIndex(), 0);
  ASSERT_GT(f.ComboBoxMieszek->Count(), 0u);
  EXPECT_EQ(f.ComboBoxMieszek->ItemIndex(), -1);
  f.Recalculate(kTabBellows);
  EXPECT_NE(f.LabelErr->Caption(), "");
  // Saved again, it still names none.
  EXPECT_EQ(ProjectLines(*app).at(24), "");
}

// A saved list text selects its item again; an empty one keeps the list's
// own choice where the file is the state file read at the start (written
// before the lists were ever filled, or the one shipped) and selects nothing
// in a project; one that matches nothing selects nothing. An empty list
// still gets the text as its one provisional item.
TEST(SelectSavedText, EmptyTextKeepsTheListsChoiceOnlyWhereAsked) {
  Program program;
  const auto app = program.Start();
  forms::ComboBox& list = *app->FormWyborJezyka->ComboBoxJezyk;
  for (const char* item : {"Stal P235GH", "Miedź"}) list.Add(item);
  struct Case {
    std::string text;
    bool blank_keeps_choice;
    int index;
  };
  for (const Case& c : std::vector<Case>{{"", true, 1},
                                         {"  ", true, 1},
                                         {"-", true, 1},
                                         {"", false, -1},
                                         {"-", false, -1},
                                         {"stal p235gh", true, 0},
                                         {"stal p235gh", false, 0},
                                         {"Miedz", true, -1}}) {
    list.SetItemIndex(1);
    bool changed = false;
    list.OnChange = [&changed] { changed = true; };
    SelectSavedText(list, c.text, c.blank_keeps_choice);
    EXPECT_EQ(list.ItemIndex(), c.index) << '"' << c.text << "\" " << c.blank_keeps_choice;
    EXPECT_FALSE(changed);
  }
  for (const bool keeps : {true, false}) {
    list.Clear();
    SelectSavedText(list, "", keeps);
    EXPECT_EQ(list.Items(), std::vector<std::string>{"-"});
    EXPECT_EQ(list.ItemIndex(), 0);
  }
}

// The shipped state file, whose list lines are empty, keeps the first
// material, its last pipe and that pipe's last compensator, and every tab
// computes.
TEST(ProjectFile, EmptyListLinesKeepTheListsChoice) {
  Program program;
  const auto fresh = program.Start();
  const TFormKompensacja& expected = *fresh->FormKompensacja;
  const auto app = program.Start();
  app->FormKompensacja->ComboBoxMaterial->UserSelect(2);
  app->FormKompensacja->ComboBoxMaterial->UserSelect(0);
  const std::string state = program.dir.Path("ZORVAN.ZRV");
  fs::copy_file(ZORVAN_SHIPPED_STATE, state);
  ASSERT_TRUE(LoadProjectFile(*app, state, true));
  const TFormKompensacja& f = *app->FormKompensacja;
  EXPECT_EQ(f.ComboBoxMaterial->ItemIndex(), 0);
  EXPECT_EQ(f.ComboBoxRura->Text(), expected.ComboBoxRura->Text());
  EXPECT_EQ(f.ComboBoxMieszek->Text(), expected.ComboBoxMieszek->Text());
  EXPECT_NE(f.ComboBoxMieszek->ItemIndex(), -1);
  for (int tab = kTabL; tab <= kTabDoubleZ; ++tab) {
    app->FormKompensacja->Recalculate(tab);
    EXPECT_EQ(f.LabelErr->Caption(), "") << "tab " << tab;
  }
  // A text that no longer matches an item leaves its list without a
  // selection.
  ASSERT_TRUE(LoadProjectFile(*app, WriteProject(program, *app, {{7, "Stal: brak"}}), false));
  EXPECT_EQ(f.ComboBoxRura->ItemIndex(), -1);
}

using test::TableValues;
std::vector<std::string> BellowsResults(const TFormKompensacja& f) { return TableValues(*f.ValueListEditorM); }

// A project opened while another tab shows, after the inputs changed: the
// tab read shows the results of the inputs read, not the numbers it had.
TEST(ProjectFile, OpenedTabShowsTheResultsOfWhatWasRead) {
  Program program;
  const auto app = program.Start();
  TFormKompensacja& f = *app->FormKompensacja;
  f.PageControl->UserSelect(kTabL);
  const std::vector<std::string> as_saved = TableValues(*f.ValueListEditorL);
  const std::string path = program.dir.Path("L.ZRV");
  ASSERT_TRUE(SaveProjectFile(*app, path));
  f.EditTemperaturaTechnologiczna->SetText("200");
  ASSERT_NE(TableValues(*f.ValueListEditorL), as_saved);
  f.PageControl->UserSelect(kTabU);

  ASSERT_TRUE(LoadProjectFile(*app, path, false));
  EXPECT_EQ(f.PageControl->ActivePageIndex(), kTabL);
  EXPECT_EQ(TableValues(*f.ValueListEditorL), as_saved);
}

// Reading the pipe refills the compensator list and computes with its last
// item. A project that chose another compensator shows that one's results,
// as if it had been picked by hand; one whose compensator is no longer in
// the catalogue computes with none, not with the last item.
TEST(ProjectFile, OpenedCompensatorIsTheOneComputedWith) {
  Program program;
  const auto saving = program.Start();
  TFormKompensacja& s = *saving->FormKompensacja;
  s.PageControl->UserSelect(kTabBellows);
  for (int pipe = 0; s.ComboBoxMieszek->Count() < 2 && pipe < static_cast<int>(s.ComboBoxRura->Count()); ++pipe)
    s.ComboBoxRura->UserSelect(pipe);
  ASSERT_GE(s.ComboBoxMieszek->Count(), 2u) << "no pipe with two compensators in the catalogue";
  const std::vector<std::string> with_last = BellowsResults(s);
  s.ComboBoxMieszek->UserSelect(0);
  const std::vector<std::string> by_hand = BellowsResults(s);
  ASSERT_NE(by_hand, with_last);
  const std::string path = program.dir.Path("mieszek.ZRV");
  ASSERT_TRUE(SaveProjectFile(*saving, path));

  const auto opening = program.Start();
  const TFormKompensacja& f = *opening->FormKompensacja;
  ASSERT_TRUE(LoadProjectFile(*opening, path, false));
  EXPECT_EQ(f.ComboBoxMieszek->ItemIndex(), 0);
  EXPECT_EQ(BellowsResults(f), by_hand);

  ASSERT_TRUE(LoadProjectFile(*opening, WriteProject(program, *opening, {{24, "Kompensator: brak"}}), false));
  EXPECT_EQ(f.ComboBoxMieszek->ItemIndex(), -1);
  EXPECT_NE(BellowsResults(f), with_last);
  EXPECT_NE(BellowsResults(f), by_hand);
}

// --- The state file ---

struct InDirectory {
  explicit InDirectory(const std::string& dir) : previous(fs::current_path()) { fs::current_path(dir); }
  ~InDirectory() { fs::current_path(previous); }
  fs::path previous;
};

TEST(StateFile, StartUpReadsItAndShutdownWritesItWithBackup) {
  Program program;
  const auto first = program.Start();
  FillEveryInput(*first, 5, {"stan"});
  program.dir.Write("zorvan.zrv", project::WriteRtfDocument(ProjectLines(*first)));
  InDirectory here(program.dir.Dir());
  StartupOptions options;
  options.program_directory = program.dir.Dir();
  options.lcid = 1045;
  options.state_file = true;
  Application app(options);
  // The lists are still empty: the saved texts become provisional items.
  EXPECT_EQ(app.FormKompensacja->ComboBoxMaterial->Items(), std::vector<std::string>{ProjectLines(*first)[6]});
  EXPECT_EQ(app.FormKompensacja->EditWykonal->Text(), first->FormKompensacja->EditWykonal->Text());
  EXPECT_EQ(app.FormKompensacja->PageControl->ActivePageIndex(), 5);
  EXPECT_EQ(app.language.LanguageFileToApply, "ZORVANL.DEU");
  app.FormKompensacja->EditWykonal->SetText("po zmianie");
  ASSERT_TRUE(app.SaveStateFile());
  EXPECT_EQ(FileLines(program.dir.Path("zorvan.zrv"))[2], "po zmianie");
  EXPECT_EQ(FileLines(program.dir.Path("ZORVAN.BAK"))[2], first->FormKompensacja->EditWykonal->Text());
}

TEST(StateFile, ShippedOneStartsWithTheSystemLanguageAndTheDesignInputs) {
  Program program;
  fs::copy_file(ZORVAN_SHIPPED_STATE, program.dir.Path("ZORVAN.ZRV"));
  const auto design = program.Start();
  InDirectory here(program.dir.Dir());
  StartupOptions options;
  options.program_directory = program.dir.Dir();
  options.decimal_separator = ',';
  options.lcid = 1031;  // German
  options.state_file = true;
  Application app(options);
  const std::vector<std::string> lines = FileLines("ZORVAN.ZRV");
  ASSERT_EQ(lines.size(), 31u);
  EXPECT_EQ(lines[3], "YESAUTO");
  EXPECT_EQ(app.language.LanguageFileToApply, "ZORVANL.DEU");
  EXPECT_EQ(app.language.HelpFileName, "ZORVANFIXH.DEU");
  const std::vector<std::string> defaults = ProjectLines(*design);
  for (std::size_t i : {0, 1, 2, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 25, 26, 27, 28, 29, 30})
    EXPECT_EQ(lines[i], defaults[i]) << "line " << i;
}

// A start without a state file (a first start, or one removed to start
// afresh) takes the language the automatic box gives, or the one the
// first argument names, instead of reporting a language file without a name
// missing and closing.
TEST(StateFile, WithoutOneTheStartTakesTheAutomaticLanguage) {
  struct Case {
    std::int32_t lcid;
    std::vector<std::string> arguments;
    const char* language;
  };
  for (const Case& c : {Case{1031, {}, "DEU"}, Case{2057, {}, "ENU"}, Case{1045, {"deu"}, "DEU"}}) {
    SCOPED_TRACE(c.lcid);
    Program program;
    ASSERT_FALSE(fs::exists(program.dir.Path("ZORVAN.ZRV")));
    InDirectory here(program.dir.Dir());
    StartupOptions options;
    options.program_directory = program.dir.Dir();
    options.lcid = c.lcid;
    options.arguments = c.arguments;
    options.state_file = true;
    Application app(options);
    EXPECT_EQ(app.language.LanguageFileToApply, std::string("ZORVANL.") + c.language);
    EXPECT_EQ(app.language.HelpFileName, std::string("ZORVANFIXH.") + c.language);
  }
}

// --- A save that fails ---

// Runs `save` in a child process and returns its exit status (or the signal
// number + 128).
template <class F>
int InChild(F save) {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(save());
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The previous project is readable: under its own name, or else as the
// backup; and the project name never holds a partial file.
void ExpectReadable(const Program& program, const std::string& previous_author, const std::string& new_author) {
  const auto app = program.Start();
  const std::string path = program.dir.Path("proj.ZRV");
  ASSERT_TRUE(LoadProjectFile(*app, path, false)) << "the project name holds no whole project";
  const std::string author = app->FormKompensacja->EditWykonal->Text();
  ASSERT_TRUE(author == previous_author || author == new_author) << author;
  // (Opening always reads the ".ZRV" name; the backup is checked as a
  // document.)
  if (author == new_author) {
    EXPECT_EQ(FileLines(program.dir.Path("proj.BAK"))[2], previous_author);
  }
}

TEST(ProjectFileFaults, KilledAtEveryStepOfASave) {
  using platform::ReplaceStep;
  for (const ReplaceStep step : {ReplaceStep::TempCreated, ReplaceStep::TempWritten, ReplaceStep::TempSynced,
                                 ReplaceStep::OldBackupRemoved, ReplaceStep::BackupMade, ReplaceStep::Renamed}) {
    SCOPED_TRACE(static_cast<int>(step));
    for (const bool with_backup : {false, true}) {
      Program program;
      const auto app = program.Start();
      const std::string path = program.dir.Path("proj.ZRV");
      if (with_backup) {
        app->FormKompensacja->EditWykonal->SetText("najstarszy");
        ASSERT_TRUE(SaveProjectFile(*app, path));
      }
      app->FormKompensacja->EditWykonal->SetText("poprzedni");
      ASSERT_TRUE(SaveProjectFile(*app, path));
      app->FormKompensacja->EditWykonal->SetText("nowy");
      const int status = InChild([&] {
        SaveProjectFile(*app, path, nullptr, [step](ReplaceStep s) {
          if (s == step) ::kill(::getpid(), SIGKILL);
        });
        return 0;
      });
      EXPECT_EQ(status, 128 + SIGKILL);
      ExpectReadable(program, "poprzedni", "nowy");
    }
  }
}

// Saves the project "proj.ZRV" with the author "poprzedni" and returns its
// bytes; the author is then set to "nowy" for the save that is to fail.
std::string SavePrevious(const Program& program, Application& app) {
  app.FormKompensacja->EditWykonal->SetText("poprzedni");
  EXPECT_TRUE(SaveProjectFile(app, program.dir.Path("proj.ZRV")));
  app.FormKompensacja->EditWykonal->SetText("nowy");
  return program.dir.Read("proj.ZRV");
}

// After a failed save: the project holds what it held, no temporary file is
// left, and no backup was made, or the one there stays.
void ExpectUntouched(const Program& program, const std::string& previous) {
  EXPECT_EQ(program.dir.Read("proj.ZRV"), previous);
  ExpectReadable(program, "poprzedni", "");
  for (const auto& entry : fs::directory_iterator(program.dir.Dir()))
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

TEST(ProjectFileFaults, WriteFailingPartWayKeepsThePreviousFile) {
  Program program;
  const auto app = program.Start();
  const std::string previous = SavePrevious(program, *app);
  app->FormKompensacja->RichEditObiekt->SetLines({std::string(100000, 'n')});
  // The file size limit makes the disk "full" after 4 KiB: the write stops
  // part-way with an error, as on a full file system.
  const int status = InChild([&] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    return SaveProjectFile(*app, program.dir.Path("proj.ZRV")) ? 1 : 0;
  });
  EXPECT_EQ(status, 0) << "the save reported success";
  ExpectUntouched(program, previous);
}

// A backup name that cannot take the previous content (a folder of that
// name) stops the save: the previous content stays under the project's name.
TEST(ProjectFileFaults, BackupThatCannotBeMadeKeepsThePreviousFile) {
  Program program;
  const auto app = program.Start();
  const std::string previous = SavePrevious(program, *app);
  fs::create_directory(program.dir.Path("proj.BAK"));
  std::string error;
  EXPECT_FALSE(SaveProjectFile(*app, program.dir.Path("proj.ZRV"), &error));
  EXPECT_NE(error.find("Is a directory"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_directory(program.dir.Path("proj.BAK")));
  ExpectUntouched(program, previous);
}

// Whatever is saved opens again: a project larger than the reader takes
// (kMaxDocumentBytes; reading a document of exactly that size is checked
// with the reader) is refused before the file is touched.
TEST(ProjectFileFaults, ProjectTooLargeToOpenAgainIsNotSaved) {
  Program program;
  const auto app = program.Start();
  const std::string previous = SavePrevious(program, *app);
  app->FormKompensacja->RichEditObiekt->SetLines({std::string(project::kMaxDocumentBytes, 'x')});
  std::string error;
  EXPECT_FALSE(SaveProjectFile(*app, program.dir.Path("proj.ZRV"), &error));
  EXPECT_NE(error.find("16 MiB"), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(program.dir.Path("proj.BAK")));
  ExpectUntouched(program, previous);
}

TEST(ProjectFileFaults, ReadOnlyFolderKeepsThePreviousFile) {
  Program program;
  const auto app = program.Start();
  const std::string folder = program.dir.Path("ro");
  fs::create_directory(folder);
  const std::string path = folder + "/proj.ZRV";
  app->FormKompensacja->EditWykonal->SetText("poprzedni");
  ASSERT_TRUE(SaveProjectFile(*app, path));
  const std::string previous = program.dir.Read("ro/proj.ZRV");
  ::chmod(folder.c_str(), 0555);
  app->FormKompensacja->EditWykonal->SetText("nowy");
  // Root may write into any folder; the save runs as an ordinary user then.
  const int status = InChild([&] {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 3;
    return SaveProjectFile(*app, path) ? 1 : 0;
  });
  ::chmod(folder.c_str(), 0755);
  EXPECT_EQ(status, 0) << "the save reported success";
  EXPECT_EQ(program.dir.Read("ro/proj.ZRV"), previous);
  EXPECT_FALSE(fs::exists(folder + "/proj.BAK"));
}

}  // namespace
}  // namespace zorvan
