// The headless calculator: its output format, options and exit status, in
// process and as the installed program.

#include "cli/zorvan_calc.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/run_calc.h"
#include "platform/byte_source.h"
#include "project/rtf.h"
#include "project/text_document.h"
#include "support/fifo.h"
#include "support/shipped_copy.h"
#include "support/temp_dir.h"

namespace zorvan::cli {
namespace {

const std::string kWorked = std::string(ZORVAN_TEST_DATA) + "/worked_example.txt";

TEST(ZorvanCalc, WorkedExamplesOnTheirTabs) {
  const Outcome r = Calc({"--catalogue", kWorked, "--tab", "3"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "[Brak kompensacji]\n"
            "-\t\n"
            "Siła F [N]\t283 951\n"
            "-\t\n"
            "Naprężenie σ [MPa]\t227\n"
            "Wykorzystanie naprężeń [%]\t189\n"
            "-\t\n"
            "-\t\n"
            "-\t\n"
            "warnings\tImage_5\n");
  const Outcome m = Calc({"--catalogue", kWorked});  // the active tab: bellows
  EXPECT_EQ(m.status, 0);
  EXPECT_EQ(m.out,
            "[Kompensator mieszkowy]\n"
            "-\t\n"
            "Siła F [N]\t8 400\n"
            "Przemieszczenie x [mm]\t27\n"
            "Naprężenie σ [MPa]\t7\n"
            "Wykorzystanie naprężeń [%]\t6\n"
            "-\t\n"
            "Skuteczność kompensacji [%]\t97\n"
            "Redukcja naprężeń [%]\t97\n");
}

TEST(ZorvanCalc, AllTabsInIndexOrder) {
  const Outcome r = Calc({"--catalogue", kWorked, "--tab", "all"});
  EXPECT_EQ(r.status, 0);
  std::vector<std::string> headers;
  std::istringstream lines(r.out);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line[0] == '[') headers.push_back(line);
  EXPECT_EQ(headers, (std::vector<std::string>{"[Kompensacja L]", "[Kompensacja U]", "[Kompensacja Z]",
                                               "[Brak kompensacji]", "[Kompensator mieszkowy]",
                                               "[Kompensacja 2Z]"}));
}

TEST(ZorvanCalc, SetsAndPicksApplyInOrderAsTheUserWould) {
  const Outcome r = Calc({"--catalogue", kWorked, "--set", "EditML=200", "--tab", "4"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("error\tL>99m\n"), std::string::npos) << r.out;
  // A later --set mends it; the pressure's change is calculated too.
  const Outcome ok = Calc({"--catalogue", kWorked, "--set", "EditML=200", "--set", "EditML=50", "--set",
                       "EditCisnienie=0", "--tab", "4"});
  EXPECT_EQ(ok.status, 0);
  EXPECT_NE(ok.out.find("Siła F [N]\t5 400\n"), std::string::npos) << ok.out;
  const Outcome temp = Calc({"--catalogue", kWorked, "--set", "EditTemperaturaMontazu=-34", "--set",
                         "EditTemperaturaTechnologiczna=300", "--tab", "3"});
  EXPECT_EQ(temp.status, 1);
  EXPECT_NE(temp.out.find("error\tRóżnica temperatur>333°C\n"), std::string::npos) << temp.out;
  const Outcome pick = Calc({"--catalogue", kWorked, "--pick", "ComboBoxMieszek=0", "--pick",
                         "ComboBoxMaterial=0", "--pick", "ComboBoxRura=0", "--tab", "4"});
  EXPECT_EQ(pick.status, 0) << pick.err;
}

TEST(ZorvanCalc, HelpNamesEveryOption) {
  const Outcome r = Calc({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out.rfind("usage: zorvan-calc ", 0), 0u) << r.out;
  for (const char* option : {"--catalogue", "--lang", "--echo", "--tab", "--pick", "--set", "--list", "--save",
                             "PROJECT", "--help", "Exit status"})
    EXPECT_NE(r.out.find(option), std::string::npos) << option;
}

// --list shows, after the project, picks and sets, every input --set takes
// with its text and every item --pick can choose with its index; without
// --tab nothing is computed.
TEST(ZorvanCalc, ListShowsTheInputsAndTheListItemsAfterThePicksAndSets) {
  const Outcome r = Calc({"--catalogue", kWorked, "--set", "EditML=35", "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  for (const char* line :
       {"[inputs]\nEditWykonal\tJan Kowalski\n", "\nEditTemperaturaMontazu\t10\n", "\nEditML\t35\n",
        "\nEdit2Zls\t4\n",
        "\n[ComboBoxMaterial]\n0\tStal P235GH:                                 0.012               210000"
        "             120\nselected\t0\n",
        "\n[ComboBoxRura]\n0\tStal P235GH: DN100                           114.3               3.6"
        "                100\nselected\t0\n",
        "\n[ComboBoxMieszek]\n0\tKompensator testowy: DN100                   100                 100"
        "                100\nselected\t0\n"})
    EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
  EXPECT_EQ(r.out.find("[Kompensator mieszkowy]"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("EditCisnienie\t3\n"), r.out.rfind("EditCisnienie\t")) << r.out;

  // Every input listed is one --set takes, every index one --pick takes; an
  // empty list selects nothing.
  std::istringstream lines(r.out);
  std::string section;
  for (std::string line; std::getline(lines, line);) {
    if (line.front() == '[') {
      section = line.substr(1, line.size() - 2);
      continue;
    }
    const std::string name = line.substr(0, line.find('\t'));
    if (name == "selected") continue;
    const std::vector<std::string> step =
        section == "inputs" ? std::vector<std::string>{"--set", name + "=1"}
                            : std::vector<std::string>{"--pick", section + "=" + name};
    EXPECT_NE(Calc({"--catalogue", kWorked, step[0], step[1], "--tab", "3"}).status, 2) << line;
  }
  const Outcome empty = Calc({"--catalogue", TempFile("empty.txt", ""), "--list", "--tab", "3"});
  EXPECT_EQ(empty.status, 1);
  EXPECT_NE(empty.out.find("[ComboBoxRura]\nselected\tnone\n[ComboBoxMieszek]\nselected\tnone\n[Brak kompensacji]\n"),
            std::string::npos)
      << empty.out;
}

// Every check that a catalogue item, a user's pick or typing can reach,
// through the command line, with its exact message.
TEST(ZorvanCalc, ChecksReachableFromTheCommandLine) {
  const auto catalogue = TempFile;
  const std::string steel = "RURY\nStal\n0.012\n210000\n120\n";
  const std::string pipe = steel + "114.3 3.6 DN100\nKOMPENSATORY\nK\n";
  struct Case {
    std::string catalogue;
    std::vector<std::string> args;
    const char* error;  // nullptr: no error line
  };
  const Case cases[] = {
      {kWorked, {"--set", "EditTemperaturaMontazu=81", "--tab", "3"}, "Różnica temperatur  ?°C"},
      {kWorked, {"--set", "EditTemperaturaTechnologiczna=", "--tab", "3"}, "Różnica temperatur  ?°C"},
      {kWorked, {"--set", "EditTemperaturaMontazu=80", "--set", "EditTemperaturaTechnologiczna=70", "--tab", "3"},
       "Różnica temperatur<0"},
      {kWorked, {"--set", "EditTemperaturaMontazu=-34", "--set", "EditTemperaturaTechnologiczna=300", "--tab", "3"},
       "Różnica temperatur>333°C"},
      {kWorked, {"--set", "EditTemperaturaMontazu=-33", "--set", "EditTemperaturaTechnologiczna=300", "--tab", "3"},
       nullptr},
      {catalogue("empty.txt", ""), {"--tab", "3"}, "Rodzaj przewodu"},
      {catalogue("spill.txt", steel + "1234567.8912 3.6 DN100\n"), {"--tab", "3"}, "Rodzaj przewodu ????"},
      {catalogue("no_bellows.txt", steel + "114.3 3.6 DN100\n"), {"--tab", "4"}, "Typ kompensatora ???"},
      {catalogue("no_dn.txt", steel + "114.3 3.6 bez DN\nKOMPENSATORY\nK\n1 1 DN100\n"), {"--tab", "4"},
       "Typ kompensatora ???"},
      {catalogue("ap0.txt", pipe + "0 100 DN100\n"), {"--tab", "4"}, "Ap [cm2] <0"},
      {catalogue("fx0.txt", pipe + "100 0 DN100\n"), {"--tab", "4"}, "Fx [N/mm]<0"},
      {catalogue("apspill.txt", pipe + "1.2345678912 100 DN100\n"), {"--tab", "4"}, "Fx [N/mm] ??"},
      {kWorked, {"--set", "EditCisnienie=", "--tab", "4"}, "Ciśnienie ?"},
      {kWorked, {"--set", "EditCisnienie=3bar", "--tab", "4"}, "Ciśnienie ??"},
      {kWorked, {"--set", "EditCisnienie=-0.1", "--tab", "4"}, "Ciśnienie<0"},
      {kWorked, {"--set", "EditCisnienie=99,5", "--tab", "4"}, "Ciśnienie>99bar"},
      {kWorked, {"--set", "EditCisnienie=99", "--tab", "4"}, nullptr},
      {kWorked, {"--set", "EditML=", "--tab", "4"}, "L ?"},
      {kWorked, {"--set", "EditML=1.5.2", "--tab", "4"}, "L ??"},
      {kWorked, {"--set", "EditML=0.09", "--tab", "4"}, "L<0.1m"},
      {kWorked, {"--set", "EditML=99.01", "--tab", "4"}, "L>99m"},
      {kWorked, {"--set", "EditML=0,1", "--tab", "4"}, nullptr},
  };
  for (const auto& k : cases) {
    std::vector<std::string> args = {"--catalogue", k.catalogue};
    args.insert(args.end(), k.args.begin(), k.args.end());
    const Outcome r = Calc(args);
    const std::string where = k.catalogue + " " + k.args[0] + " " + k.args[1];
    if (k.error) {
      EXPECT_EQ(r.status, 1) << where;
      EXPECT_NE(r.out.find(std::string("\nerror\t") + k.error + "\n"), std::string::npos) << where << "\n" << r.out;
    } else {
      EXPECT_EQ(r.status, 0) << where << "\n" << r.out;
    }
  }
}

// A size with a wall thicker than the pipe would show a negative force on
// the no-compensation tab; the catalogue refuses it and says where.
TEST(ZorvanCalc, CatalogueWithARefusedPipeSizeIsNamedAndStops) {
  const std::string file = TempFile("wall.txt", "RURY\nStal\n0.012\n210000\n120\n100 120 DN100\n");
  const Outcome r = Calc({"--catalogue", file, "--tab", "3"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "zorvan-calc: cannot read the catalogue \"" + file +
                       "\": pipe size at line 6 refused: outside diameter 100, wall 120 (both must be above 0 "
                       "and the wall at most half the diameter)\n");
}

// A tab that ends with "FEM" names the reason on the error stream; the
// output shows only "FEM", as the window does, and a tab that computes adds
// nothing there.
TEST(ZorvanCalc, FemNamesItsReasonOnTheErrorStream) {
  // A solid bar of 1e300 mm: its wall area overflows a double.
  const std::string file =
      TempFile("overflow.txt", "RURY\nStal\n0.012\n210000\n120\n1e300 5e299 DN100\nKOMPENSATORY\nK\n100 100 DN100\n");
  const Outcome r = Calc({"--catalogue", file, "--tab", "all"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("[Brak kompensacji]\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("error\tFEM\n"), std::string::npos) << r.out;
  EXPECT_NE(r.err.find("zorvan-calc: Brak kompensacji: FEM: overflow\n"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("zorvan-calc: Kompensator mieszkowy: FEM: overflow\n"), std::string::npos) << r.err;
  const Outcome ok = Calc({"--catalogue", kWorked, "--tab", "all"});
  EXPECT_EQ(ok.err, "");
}

// --echo and the warning about huge stiffnesses are settings of one run: a
// later run in the same process without --echo writes no file, and a run's
// warning goes to that run's error stream only.
TEST(ZorvanCalc, EchoAndLargeDiagonalWarningBelongToTheirRun) {
  // The echo files go to the working directory: a fresh one for this test.
  struct WorkingDirectory {
    test::TempDir dir;
    const std::filesystem::path previous = std::filesystem::current_path();
    WorkingDirectory() { std::filesystem::current_path(dir.Dir()); }
    ~WorkingDirectory() { std::filesystem::current_path(previous); }
  } working;
  const std::string huge =
      TempFile("huge.txt", "RURY\nStal\n0.012\n1e40\n120\n114.3 3.6 DN100\nKOMPENSATORY\nK\n100 100 DN100\n");
  const Outcome echoed = Calc({"--catalogue", huge, "--echo", "--tab", "0"});
  EXPECT_EQ(echoed.status, 0) << echoed.out;
  const std::string warning = "zorvan-calc: largest stiffness diagonal ";
  ASSERT_EQ(echoed.err.rfind(warning, 0), 0u) << echoed.err;
  EXPECT_GT(std::stod(echoed.err.substr(warning.size())), 1e38) << echoed.err;
  EXPECT_EQ(echoed.err.find('\n'), echoed.err.size() - 1) << echoed.err;  // one line
  EXPECT_TRUE(std::filesystem::exists("DaneMes.WXD"));
  std::filesystem::remove("DaneMes.WXD");
  const Outcome quiet = Calc({"--catalogue", kWorked, "--tab", "0"});
  EXPECT_EQ(quiet.status, 0) << quiet.out;
  EXPECT_EQ(quiet.err, "");
  EXPECT_FALSE(std::filesystem::exists("DaneMes.WXD"));
}

TEST(ZorvanCalc, UsageErrorsAreStatus2WithOneLine) {
  const std::vector<std::vector<std::string>> bad = {
      {"--tab", "6"},
      {"--tab"},
      {"--tab", "x"},
      {"--frobnicate"},
      {"--set", "EditML"},
      {"--set", "NoSuchEdit=1"},
      {"--set", "LabelML=1"},  // a label is no edit
      {"--pick", "ComboBoxRura=x"},
      {"--pick", "ComboBoxRura=99"},
      {"--pick", "EditML=0"},
      {"--set", "DateTimePicker=2026-02-30"},
      {"--set", "DateTimePicker=15.12.2026"},
      // The PDF printer is zorvan-report's; this program has no Qt.
      {"--report", "raport.pdf"},
      {"--tab", "all", "--report", "raport.pdf"},
      {"--catalogue", "/nonexistent/catalogue.txt"},
      {"--catalogue", "/"},
  };
  for (auto args : bad) {
    if (args[0] != "--catalogue") args.insert(args.begin(), {"--catalogue", kWorked});
    const Outcome r = Calc(args);
    EXPECT_EQ(r.status, 2) << args.back();
    EXPECT_NE(r.err.find("zorvan-calc: "), std::string::npos) << args.back();
    EXPECT_EQ(r.out, "") << args.back();
  }
}

TEST(ZorvanCalc, BadCataloguesNeverCrash) {
  const auto write = TempFile;
  std::string binary;
  for (int i = 0; i < 200000; ++i) binary += static_cast<char>((i * 7919) % 256);
  std::string sections;
  for (int i = 0; i < 600; ++i) sections += "KOMPENSATORY\nG\n1 2 DN15\nRURY\nM\n0.012\n210000\n120\n10 1 DN15\n";
  const std::string files[] = {
      write("empty.txt", ""),
      write("binary.txt", binary),
      write("long.txt", "RURY\n" + std::string(100000, 'x') + "\n0.012\n210000\n120\n10 1 DN15\n"),
      write("nul.txt", std::string("RURY\n\0\0\0\n0.012\n\0\n", 17)),
      write("sections.txt", sections),
  };
  for (const auto& file : files) {
    const Outcome r = Calc({"--catalogue", file, "--tab", "all"});
    // Random bytes are no catalogue: their lines stand before any section
    // header, and the calculation is refused with the reason.
    if (file == files[1]) {
      EXPECT_EQ(r.status, 2) << r.err;
      EXPECT_NE(r.err.find("cannot read the catalogue"), std::string::npos) << r.err;
      continue;
    }
    EXPECT_NE(r.status, 2) << file << r.err;
    EXPECT_NE(r.out.find("[Kompensacja 2Z]"), std::string::npos) << file;
  }
  // Nothing readable: every tab answers with the pipe label's caption.
  const Outcome empty = Calc({"--catalogue", files[0], "--tab", "3"});
  EXPECT_EQ(empty.status, 1);
  EXPECT_NE(empty.out.find("error\tRodzaj przewodu\n"), std::string::npos);
}

TEST(ZorvanCalc, LanguageFileTranslatesCaptionsRowsAndMessages) {
  test::ShippedCopy program;
  struct Case {
    const char* file;
    std::vector<std::string> expected;
    std::vector<std::string> absent;
  };
  const Case cases[] = {
      {"ZORVANL.ENU",
       {"[L compensation]\n", "[Bellows compensator]\n", "Stress σ [MPa]\t", "Force F [N]\t", "error\tPressure ??\n"},
       {"Siła", "Naprężenie", "Ciśnienie"}},
      {"zorvanl.deu",  // any letter case
       {"[L-Kompensation]\n", "[Balgkompensator]\n", "Spannung σ [MPa]\t", "error\tDruck ??\n"},
       {"Siła", "Naprężenie", "Ciśnienie"}},
      {"ZORVANL.PLK", {"[Kompensacja L]\n", "Naprężenie σ [MPa]\t", "error\tCiśnienie ??\n"}, {"Stress"}},
  };
  for (const auto& c : cases) {
    const Outcome r = Calc({"--lang", c.file, "--set", "EditCisnienie=3bar", "--tab", "all"}, program.dir.Dir());
    EXPECT_EQ(r.status, 1) << c.file << r.err;
    for (const auto& text : c.expected) EXPECT_NE(r.out.find(text), std::string::npos) << c.file << ": " << text << "\n" << r.out;
    for (const auto& text : c.absent) EXPECT_EQ(r.out.find(text), std::string::npos) << c.file << ": " << text;
  }
}

TEST(ZorvanCalc, OnlyBareLanguageFileNamesOfTheProgramDirectory) {
  test::ShippedCopy program;
  program.dir.Write("ZORVAN.ZRV", "");
  for (const std::string& name : {std::string("../ZORVANL.ENU"), program.dir.Path("ZORVANL.ENU"),
                                  std::string("ZORVANL.XYZ"), std::string("ZORVAN.ZRV"), std::string("")}) {
    const Outcome r = Calc({"--lang", name, "--tab", "3"}, program.dir.Dir());
    EXPECT_EQ(r.status, 2) << name;
    EXPECT_EQ(r.out, "") << name;
    EXPECT_NE(r.err.find("zorvan-calc: "), std::string::npos) << name;
  }
}

// Runs a shell command and returns what it printed with its exit status
// (-1 when it did not end normally).
struct ShellRun {
  int status = -1;
  std::string out;
};
ShellRun RunShell(const std::string& command) {
  ShellRun run;
  FILE* pipe = popen(command.c_str(), "r");
  EXPECT_NE(pipe, nullptr) << command;
  if (!pipe) return run;
  char buf[4096];
  for (std::size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) run.out.append(buf, n);
  const int status = pclose(pipe);
  if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
  return run;
}

// Runs the installed zorvan-calc in the given locale with the arguments and
// returns what it printed; expects it to end normally with status 0.
std::string RunShippedProgram(const std::string& locale, const std::string& args) {
  const std::string program = std::string(ZORVAN_BIN_DIR) + "/zorvan-calc";
  const ShellRun run = RunShell("LC_ALL=" + locale + " '" + program + "' " + args + " 2>&1");
  EXPECT_EQ(run.status, 0) << run.out;
  return run.out;
}

// A save beyond the process's file-size limit (ulimit -f stands for a full
// disk here) is a failed write: the program says so and keeps the previous
// project, where the limit's signal would end it with nothing said.
TEST(ZorvanCalc, SaveBeyondTheFileSizeLimitIsAFailedWrite) {
  const std::string project = TempFile("p.ZRV", "poprzedni projekt\n");
  const std::string program = std::string(ZORVAN_BIN_DIR) + "/zorvan-calc";
  const std::string command = "ulimit -f 1; exec '" + program + "' --set RichEditObiekt=" + std::string(3000, 'x') +
                              " --save '" + project + "' 2>&1";
  const ShellRun run = RunShell(command);
  const std::string& out = run.out;
  EXPECT_EQ(run.status, 2) << out;
  EXPECT_NE(out.find("Błąd zapisu pliku"), std::string::npos) << out;
  std::ifstream kept(project, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "poprzedni projekt\n");
}

// Results that cannot be written (a full disk under the redirected output)
// are a failure, whatever the calculation gave: a script must not take an
// empty results file for success.
TEST(ZorvanCalc, ResultsThatCannotBeWrittenAreStatus2) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  const std::string program = std::string(ZORVAN_BIN_DIR) + "/zorvan-calc";
  for (const char* args : {"--tab all", "--help", "--list"}) {
    const std::string command = "exec '" + program + "' " + args + " 2>&1 >/dev/full";
    const ShellRun run = RunShell(command);
    EXPECT_EQ(run.status, 2) << args << ": " << run.out;
    EXPECT_NE(run.out.find("zorvan-calc: cannot write the results: "), std::string::npos) << args << ": " << run.out;
  }
}

// A reader gone from the output pipe (| head) does not end the program
// before its save: the save is made, and the lost results are status 2.
TEST(ZorvanCalc, AClosedOutputPipeStillSavesAndIsStatus2) {
  test::TempDir dir;
  const std::string program = std::string(ZORVAN_BIN_DIR) + "/zorvan-calc";
  const std::string saved = dir.Path("zapis");
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  ::close(ends[0]);  // no reader at all: every write to the pipe fails
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::dup2(ends[1], STDOUT_FILENO);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDERR_FILENO);
    ::execl(program.c_str(), program.c_str(), "--tab", "all", "--save", saved.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(ends[1]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_TRUE(std::filesystem::exists(saved + ".ZRV"));
}

// The program itself, started from its directory beside the shipped catalogue.
TEST(ZorvanCalc, ShippedProgramRunsOnTheShippedCatalogue) {
  const std::string out = RunShippedProgram("pl_PL.UTF-8", "--tab all");
  EXPECT_NE(out.find("[Kompensator mieszkowy]"), std::string::npos) << out;
  EXPECT_EQ(out.find("error\t"), std::string::npos) << out;
  // The largest steel pipe with its largest bellows: decimal commas where a
  // value has decimals, Polish letters intact.
  EXPECT_NE(out.find("Naprężenie σ [MPa]\t"), std::string::npos);
  const Outcome usage = Calc({"--bogus"});
  EXPECT_EQ(usage.status, 2);
}

// The shipped state file read as a project: its list lines are empty, and
// a project that names no material, pipe or compensator selects none (as the
// window's Open does), so every tab asks for the pipe instead of computing
// the one the lists happened to hold.
TEST(ZorvanCalc, AProjectNamingNoPipeComputesNone) {
  test::ShippedCopy program;
  std::filesystem::copy_file(ZORVAN_SHIPPED_STATE, program.dir.Path("ZORVAN.ZRV"));
  const Outcome r = Calc({program.dir.Path("ZORVAN.ZRV"), "--tab", "all"}, program.dir.Dir());
  EXPECT_EQ(r.status, 1) << r.out << r.err;
  std::size_t errors = 0;
  for (std::size_t at = r.out.find("error\tRodzaj przewodu\n"); at != std::string::npos;
       at = r.out.find("error\tRodzaj przewodu\n", at + 1))
    ++errors;
  EXPECT_EQ(errors, 6u) << r.out;
  // Named again, the same inputs compute.
  const Outcome picked = Calc({program.dir.Path("ZORVAN.ZRV"), "--pick", "ComboBoxMaterial=0", "--tab", "all"},
                              program.dir.Dir());
  EXPECT_EQ(picked.status, 0) << picked.out << picked.err;
  EXPECT_EQ(picked.out.find("error\t"), std::string::npos) << picked.out;
}

// The program itself with a shipped language: English throughout, and the
// shipped file holds every key, so it gains none.
TEST(ZorvanCalc, ShippedProgramSpeaksTheShippedLanguages) {
  for (const char* language : {"ENU", "DEU"}) {
    const std::string file = std::string(ZORVAN_BIN_DIR) + "/ZORVANL." + language;
    const auto size = std::filesystem::file_size(file);
    const std::string out = RunShippedProgram("C", std::string("--lang ZORVANL.") + language + " --tab all");
    EXPECT_NE(out.find(std::string(language) == "ENU" ? "[Bellows compensator]" : "[Balgkompensator]"),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("Siła"), std::string::npos) << out;
    EXPECT_EQ(std::filesystem::file_size(file), size) << language;
  }
}

// A project saved by one run is computed again by the next: the same rows,
// on the project's own tab, and saved again unchanged.
TEST(ZorvanCalc, ProjectsAreLoadedComputedAndSaved) {
  test::ShippedCopy program;
  const std::string first = program.dir.Path("rurociąg.txt"), saved = program.dir.Path("rurociąg.ZRV");
  const Outcome made = Calc({"--lang", "ZORVANL.ENU", "--pick", "ComboBoxMaterial=1", "--pick", "ComboBoxRura=3",
                             "--set", "EditUL=42,5", "--set", "EditTemperaturaTechnologiczna=150", "--tab", "1",
                             "--save", first},
                            program.dir.Dir());
  ASSERT_EQ(made.status, 0) << made.err;
  ASSERT_TRUE(std::filesystem::exists(saved));
  std::ifstream in(saved, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The tab of a project is the one active when it was saved: bellows by
  // default here, as --tab computes without switching tabs.
  const Outcome again = Calc({"--lang", "ZORVANL.ENU", saved, "--tab", "1", "--save", saved}, program.dir.Dir());
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out, made.out);
  std::ifstream in2(saved, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in2)), std::istreambuf_iterator<char>()), bytes);
  EXPECT_TRUE(std::filesystem::exists(program.dir.Path("rurociąg.BAK")));
  // The project's own (active) tab without --tab; a --set after the load
  // changes the loaded input.
  const Outcome active = Calc({"--lang", "ZORVANL.ENU", "--set", "EditML=20", saved}, program.dir.Dir());
  EXPECT_EQ(active.status, 0) << active.err;
  EXPECT_NE(active.out.find("[Bellows compensator]"), std::string::npos) << active.out;
}

// The calculator has no language settings of its own: a project read and
// saved again keeps its automatic choice and, unless --lang puts another
// into effect, its language.
TEST(ZorvanCalc, AProjectSavedAgainKeepsItsLanguageSettings) {
  test::ShippedCopy program;
  const std::string path = program.dir.Path("niemiecki.ZRV");
  const auto lines = [&path](const std::string& file = {}) {
    const std::string& name = file.empty() ? path : file;
    FileSource source(name);
    std::vector<std::string> read;
    EXPECT_TRUE(source.IsOpen() && project::ReadDocument(source, read)) << name;
    return read;
  };
  ASSERT_EQ(Calc({"--lang", "ZORVANL.DEU", "--pick", "ComboBoxMaterial=2", "--save", path}, program.dir.Dir()).status,
            0);
  std::vector<std::string> written = lines();
  ASSERT_EQ(written.at(4), "ZORVANL.DEU");
  written[3] = "NO_AUTO";
  program.dir.Write("niemiecki.ZRV", project::WriteRtfDocument(written));

  // Read in Polish, the German texts name no item: the tab stops (status 1),
  // and the project is saved all the same.
  ASSERT_EQ(Calc({path, "--set", "EditTemperaturaTechnologiczna=120", "--save", path}, program.dir.Dir()).status, 1);
  written = lines();
  EXPECT_EQ(written.at(3), "NO_AUTO");
  EXPECT_EQ(written.at(4), "ZORVANL.DEU");
  EXPECT_EQ(written.at(9), "120");
  // A material picked here is named in the design language, and so is the
  // file's language then.
  const std::string copy = program.dir.Path("wybrany.ZRV");
  ASSERT_EQ(Calc({path, "--pick", "ComboBoxMaterial=0", "--save", copy}, program.dir.Dir()).status, 0);
  const std::vector<std::string> picked = lines(copy);
  EXPECT_EQ(picked.at(3), "NO_AUTO");
  EXPECT_EQ(picked.at(4), "ZORVANL.PLK");
  EXPECT_EQ(picked.at(6).rfind("Stal węglowa P235GH:", 0), 0u) << picked.at(6);
  ASSERT_EQ(Calc({"--lang", "ZORVANL.ENU", path, "--save", path}, program.dir.Dir()).status, 1);
  written = lines();
  EXPECT_EQ(written.at(3), "NO_AUTO");
  EXPECT_EQ(written.at(4), "ZORVANL.ENU");
}

// The message text, the name as given, and the system's reason.
TEST(ZorvanCalc, UnreadableProjectOrFailedSaveIsStatus2WithTheMessage) {
  test::ShippedCopy program;
  const std::string foreign = program.dir.Write("obcy.ZRV", "{\\rtf1 not a project\\par}");
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const std::string missing_dir = program.dir.Path("brak/p.ZRV");
  // A folder where the project would be, and one where its backup would be.
  const std::string folder = program.dir.Path("katalog");
  std::filesystem::create_directory(folder + ".ZRV");
  const std::string saved = program.dir.Path("zapisany");
  ASSERT_EQ(Calc({"--save", saved}, program.dir.Dir()).status, 0);
  std::filesystem::create_directory(saved + ".BAK");
  // A pipe is refused at once, without waiting for a writer.
  const test::Fifo pipe(program.dir.Path("potok.ZRV"));
  const std::string text_copy = program.dir.Write("tekst.txt", "a project saved under another type\n");
  for (const Case& c : std::vector<Case>{
           {{foreign}, "Błąd odczytu pliku: " + foreign + ": not a project file\n"},
           {{program.dir.Path("brak.ZRV")},
            "Błąd odczytu pliku: " + program.dir.Path("brak.ZRV") + ": No such file or directory\n"},
           {{"--lang", "ZORVANL.ENU", foreign}, "Error reading the file: " + foreign + ": not a project file\n"},
           {{pipe.Path()}, "Błąd odczytu pliku: " + pipe.Path() + ": not a regular file\n"},
           {{"--save", missing_dir},
            "Błąd zapisu pliku: " + missing_dir + ": cannot create a file in " + program.dir.Path("brak") +
                ": No such file or directory\n"},
           {{"--save", folder}, "Błąd zapisu pliku: " + folder + ".ZRV: not a regular file: Is a directory\n"},
           {{"--save", saved},
            "Błąd zapisu pliku: " + saved + ".ZRV: cannot replace the backup " + saved + ".BAK: Is a directory\n"},
           // The file named is the one read: a project is read from the
           // ".ZRV" of the name given.
           {{text_copy}, "Błąd odczytu pliku: " + program.dir.Path("tekst.ZRV") + ": No such file or directory\n"}}) {
    const Outcome r = Calc(c.args, program.dir.Dir());
    EXPECT_EQ(r.status, 2) << c.args.back();
    EXPECT_EQ(r.err, c.err);
  }
  const Outcome two = Calc({foreign, foreign}, program.dir.Dir());
  EXPECT_EQ(two.status, 2);
  EXPECT_NE(two.err.find("zorvan-calc: one project file only"), std::string::npos) << two.err;
}

// A catalogue that is no regular file is refused at once, with the reason.
TEST(ZorvanCalc, CatalogueThatIsNoFileIsRefusedAtOnce) {
  test::TempDir dir;
  const test::Fifo pipe(dir.Path("pipe.txt"));
  for (const std::string& catalogue : {pipe.Path(), dir.Dir(), std::string("/dev/null")}) {
    const Outcome r = Calc({"--catalogue", catalogue});
    EXPECT_EQ(r.status, 2) << catalogue;
    EXPECT_EQ(r.err, "zorvan-calc: cannot read the catalogue \"" + catalogue + "\": not a regular file\n");
  }
}

// Without the catalogue beside the program there is no material to compute
// with: the run stops, as with a catalogue named on the command line.
TEST(ZorvanCalc, MissingCatalogueBesideTheProgramIsStatus2) {
  test::ShippedCopy program;
  std::filesystem::remove(program.dir.Path("ZORVANFIXDAT.TXT"));
  const Outcome r = Calc({"--tab", "all"}, program.dir.Dir());
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.rfind("zorvan-calc: cannot read the catalogue \"", 0), 0u) << r.err;
  EXPECT_NE(r.err.find("ZORVANFIXDAT.TXT\": "), std::string::npos) << r.err;
}

// A name without a base would be saved as a hidden ".ZRV".
TEST(ZorvanCalc, SaveNeedsANameWithABase) {
  test::TempDir dir;
  for (const std::string& name : {std::string(), dir.Dir(), dir.Path(".zrv"), std::string(".txt")}) {
    const Outcome r = Calc({"--catalogue", kWorked, "--save", name});
    EXPECT_EQ(r.status, 2) << '"' << name << '"';
    EXPECT_EQ(r.err, "zorvan-calc: --save needs a file name, not \"" + name +
                         "\"\nusage: zorvan-calc [--catalogue FILE] [--lang ZORVANL.XXX] [--echo] [--tab N|all] "
                         "[--pick LIST=INDEX]... [--set NAME=TEXT]... [--list] [--save FILE] "
                         "[--report FILE.pdf] [PROJECT]\n"
                         "       zorvan-calc --help\n");
    EXPECT_EQ(r.out, "");
  }
  EXPECT_FALSE(std::filesystem::exists(dir.Path(".ZRV")));
  EXPECT_FALSE(std::filesystem::exists(".ZRV"));
}

}  // namespace
}  // namespace zorvan::cli
