// zorvan-langtool as the build and a translator use it.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "support/fifo.h"
#include "support/temp_dir.h"

namespace {

struct ToolRun {
  int status;
  std::string out;
};

// `shell` runs first in the tool's shell (limits for the tool).
ToolRun Langtool(const std::string& args, const std::string& shell = {}) {
  const std::string tool = std::string(ZORVAN_BIN_DIR) + "/zorvan-langtool";
  FILE* pipe = popen((shell + "'" + tool + "' " + args + " 2>&1").c_str(), "r");
  if (!pipe) return {-1, {}};
  std::string out;
  char buf[4096];
  for (std::size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The shipped files say exactly what their sources say: converting them back
// gives the source's records line for line.
TEST(Langtool, ShippedFilesConvertBackToTheirSources) {
  for (const char* language : {"plk", "enu", "deu"}) {
    std::string upper = language;
    for (char& c : upper) c = static_cast<char>(c - 'a' + 'A');
    const ToolRun r = Langtool("to-text " + std::string(ZORVAN_BIN_DIR) + "/ZORVANL." + upper);
    ASSERT_EQ(r.status, 0) << r.out;
    std::string source;
    std::istringstream lines(ReadFile(std::string(ZORVAN_TEST_DATA) + "/../../data/lang/" + language + ".txt"));
    for (std::string line; std::getline(lines, line);)
      if (!line.empty() && line[0] != '#') source += line + "\n";
    EXPECT_EQ(r.out, source) << language;
  }
}

TEST(Langtool, RefusesToCutAndWritesNothing) {
  zorvan::test::TempDir dir;
  const std::string text = dir.Write("bad.txt",
                                     "KEY\t\tComments\n"
                                     "Naprężenie σ [MPa]\tStress σ [MPa]\n" +
                                         std::string(70, 'k') + "\tlong key\n" + "k\t" + std::string(65, 'x') + "\n");
  const ToolRun r = Langtool("to-file '" + text + "' '" + dir.Path("ZORVANL.BAD") + "'");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("line 2: key: \"σ\" (U+03C3) has no Windows-1250 code"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("line 3: the key has 70 characters, more than 64"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("line 4: the translation has 65 UTF-16 units, more than 64"), std::string::npos) << r.out;
  EXPECT_FALSE(std::filesystem::exists(dir.Path("ZORVANL.BAD")));
}

TEST(Langtool, TextToFileAndBack) {
  zorvan::test::TempDir dir;
  const std::string source = "KEY\t\tComments\nPolski\tEnglish\t\nPlik\tFile\tMenu\n";
  dir.Write("in.txt", source);
  ASSERT_EQ(Langtool("to-file '" + dir.Path("in.txt") + "' '" + dir.Path("ZORVANL.ENU") + "'").status, 0);
  EXPECT_EQ(std::filesystem::file_size(dir.Path("ZORVANL.ENU")), 3u * 259u);
  ASSERT_EQ(Langtool("to-text '" + dir.Path("ZORVANL.ENU") + "' '" + dir.Path("out.txt") + "'").status, 0);
  EXPECT_EQ(dir.Read("out.txt"), "KEY\t\tComments\nPolski\tEnglish\t\nPlik\tFile\tMenu\n");
  EXPECT_EQ(Langtool("to-text '" + dir.Path("missing") + "'").status, 1);
  // A pipe is no language file: refused at once, without waiting for a writer.
  const zorvan::test::Fifo pipe(dir.Path("ZORVANL.FIF"));
  const ToolRun from_pipe = Langtool("to-text '" + pipe.Path() + "'");
  EXPECT_EQ(from_pipe.status, 1);
  EXPECT_NE(from_pipe.out.find("not a regular file"), std::string::npos) << from_pipe.out;
  EXPECT_EQ(Langtool("convert").status, 2);

  // The easy slips, the names swapped or the wrong command: a text is no
  // language file, and a language file is never written over with text.
  const std::string language_file = dir.Read("ZORVANL.ENU");
  for (const std::string& args : {"'" + dir.Path("out.txt") + "' '" + dir.Path("ZORVANL.ENU") + "'",
                                   "'" + dir.Path("ZORVANL.ENU") + "' '" + dir.Path("ZORVANL.ENU") + "'"}) {
    const ToolRun slip = Langtool("to-text " + args);
    EXPECT_EQ(slip.status, 1) << args;
    EXPECT_EQ(dir.Read("ZORVANL.ENU"), language_file) << args << ": " << slip.out;
  }
  // Nor is a text form written under a language file's name, new or not:
  // the program would read it as records and append to it.
  const ToolRun named = Langtool("to-text '" + dir.Path("ZORVANL.ENU") + "' '" + dir.Path("zorvanl.fra") + "'");
  EXPECT_EQ(named.status, 1);
  EXPECT_FALSE(std::filesystem::exists(dir.Path("zorvanl.fra"))) << named.out;
}

// A text becomes a language file only when the program will read it as one
// and the language dialog will list it: the KEY line first, the language's
// name second. A byte-order mark before it is the editor's, not the text's.
TEST(Langtool, ToFileWritesOnlyWhatReadsBackAsALanguageFile) {
  zorvan::test::TempDir dir;
  const std::string body = "Polski\tFrançais\t\nPlik\tFichier\tMenu\n";
  const struct {
    const char* what;
    std::string text;
    int status;
  } cases[] = {
      {"no KEY line", body, 1},
      {"no language name", "KEY\t\tComments\nPolski\t\t\nPlik\tFichier\tMenu\n", 1},
      {"only the KEY line", "KEY\t\tComments\n", 1},
      {"a byte-order mark", "\xEF\xBB\xBFKEY\t\tComments\n" + body, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dir.Write("in.txt", c.text);
    std::filesystem::remove(dir.Path("ZORVANL.FRA"));
    const ToolRun run = Langtool("to-file '" + dir.Path("in.txt") + "' '" + dir.Path("ZORVANL.FRA") + "'");
    EXPECT_EQ(run.status, c.status) << run.out;
    EXPECT_EQ(std::filesystem::exists(dir.Path("ZORVANL.FRA")), c.status == 0);
    if (c.status == 0) {
      ASSERT_EQ(Langtool("to-text '" + dir.Path("ZORVANL.FRA") + "' '" + dir.Path("out.txt") + "'").status, 0);
      EXPECT_EQ(dir.Read("out.txt"), "KEY\t\tComments\n" + body);
    }
  }
}

// A disk that fills up while an output is written leaves the previous file
// whole. The file size limit (4 KiB or less, whichever unit the shell's
// ulimit counts in) stands for the full disk; the tool ignores SIGXFSZ, so
// its write fails as on a full disk instead of ending the tool.
TEST(Langtool, FullDiskLeavesThePreviousOutputWhole) {
  zorvan::test::TempDir dir;
  std::string source = "KEY\t\tComments\n";
  for (int i = 0; i < 40; ++i)
    source += "Klucz numer " + std::to_string(i) + " " + std::string(40, 'k') + "\tKey " + std::string(50, 'e') +
              "\t\n";
  dir.Write("big.txt", source);
  dir.Write("ZORVANL.ENU", "previous language file");
  dir.Write("out.txt", "previous text");
  const std::string full_disk = "ulimit -f 4; ";
  ToolRun r = Langtool("to-file '" + dir.Path("big.txt") + "' '" + dir.Path("ZORVANL.ENU") + "'", full_disk);
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_NE(r.out.find("File too large"), std::string::npos) << r.out;
  EXPECT_EQ(dir.Read("ZORVANL.ENU"), "previous language file");
  ASSERT_EQ(Langtool("to-file '" + dir.Path("big.txt") + "' '" + dir.Path("ZORVANL.DEU") + "'").status, 0);
  r = Langtool("to-text '" + dir.Path("ZORVANL.DEU") + "' '" + dir.Path("out.txt") + "'", full_disk);
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_EQ(dir.Read("out.txt"), "previous text");
  for (const auto& entry : std::filesystem::directory_iterator(dir.Dir()))
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

}  // namespace
