/*
 * Tests finding a file in a directory without regard to case, the program's own directory, and how
 * an Application starts from a program directory that may or may not hold the catalogue text. Each
 * test works in a fresh directory that exists only while it runs.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/application.h"

namespace zorvan::platform {
namespace {

namespace fs = std::filesystem;

// The name joins the process id and the current test's name, so parallel runs and separate tests
// never share a directory. remove_all first clears anything left by an earlier run, and the
// destructor removes it again.
struct TempDir {
  TempDir() {
    path = fs::path(::testing::TempDir()) / ("zorvan-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
  // The trailing '/' lets callers append a file name directly, as in t.Dir() + "zorvanFixDat.txt".
  std::string Dir() const { return path.string() + "/"; }
  fs::path path;
};

// Trace: with only "zorvanFixDat.txt" present, the upper-case request finds it. Once
// "ZORVANFIXDAT.TXT" also exists, the exact spelling is returned. With no match, or no such
// directory, the result is the directory plus the name unchanged.
TEST(Files, NamesMatchWithoutRegardToCase) {
  TempDir t;
  std::ofstream(t.path / "zorvanFixDat.txt") << "x";
  EXPECT_EQ(ResolveNoCase(t.Dir(), "ZORVANFIXDAT.TXT"), t.Dir() + "zorvanFixDat.txt");
  std::ofstream(t.path / "ZORVANFIXDAT.TXT") << "x";
  EXPECT_EQ(ResolveNoCase(t.Dir(), "ZORVANFIXDAT.TXT"), t.Dir() + "ZORVANFIXDAT.TXT");  // exact wins
  EXPECT_EQ(ResolveNoCase(t.Dir(), "MISSING.TXT"), t.Dir() + "MISSING.TXT");
  EXPECT_EQ(ResolveNoCase("/nonexistent/dir/", "A"), "/nonexistent/dir/A");
}

TEST(Files, ExecutableDirectoryEndsWithASeparator) {
  const std::string dir = ExecutableDirectory();
  ASSERT_FALSE(dir.empty());
  EXPECT_EQ(dir.back(), '/');
  EXPECT_TRUE(fs::exists(dir));
}

// The separator is fixed to '.', the same as the decimals in the catalogue text these tests write.
StartupOptions Startup(const std::string& program_directory) {
  StartupOptions options;
  options.program_directory = program_directory;
  options.decimal_separator = '.';
  return options;
}

// The file on disk is all lower case. Its single pipe line "114.3 3.6 DN100" yields one
// ComboBoxRura item, and only after FillListsUntranslated fills the lists.
TEST(StartUp, CatalogueIsFoundInTheProgramDirectoryWhateverItsCase) {
  TempDir t;
  std::ofstream(t.path / "zorvanfixdat.txt") << "RURY\nStal\n0.012\n210000\n120\n114.3 3.6 DN100\n";
  Application app(Startup(t.Dir()));
  EXPECT_TRUE(app.CatalogueLoaded());
  app.FillListsUntranslated();
  EXPECT_EQ(app.FormKompensacja->ComboBoxRura->Count(), 1u);
}

TEST(StartUp, MissingCatalogueLeavesTheListsEmpty) {
  TempDir t;
  Application app(Startup(t.Dir()));
  EXPECT_FALSE(app.CatalogueLoaded());
  app.FillListsUntranslated();
  auto& form = *app.FormKompensacja;
  EXPECT_EQ(form.ComboBoxMaterial->Count(), 0u);
  // Tabs 0 to 5: with no catalogue, every tab's recalculation puts the same message into LabelErr.
  for (int tab = 0; tab <= 5; ++tab) {
    form.Recalculate(tab);
    EXPECT_EQ(form.LabelErr->Caption(), "Rodzaj przewodu") << tab;
  }
  // The five windows exist, the main one shown, the working one hidden.
  EXPECT_TRUE(form.Visible());
  EXPECT_FALSE(app.FormRoboczy->Visible());
  // The expected captions are the Polish design texts, compared byte for byte, including the
  // double space in the second one.
  EXPECT_EQ(app.FormRoboczy->BladZapisuPliku->Caption(), "Błąd zapisu pliku");
  EXPECT_EQ(app.FormRoboczy->Label_Blad_M->Caption(), "Nieprawidłowe dane dla kompensatora  mieszkowego!");
}

}  // namespace
}  // namespace zorvan::platform
