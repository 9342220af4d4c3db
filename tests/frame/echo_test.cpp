// The diagnostic echo files: their number fields, byte-exact files of the
// default L and double-Z frames (expected files computed independently, see
// data/echo/make_expected.py), and write failures that end the calculation.

#include "frame/echo.h"
#include "frame/solver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/fixture.h"

namespace zorvan::frame {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string WorkedExample() { return Slurp(fs::path(ZORVAN_TEST_DATA) / "worked_example.txt"); }

// A calculation window over the worked example with echo mode on.
struct EchoCalc : test::Calc {
  EchoCalc() : Calc(WorkedExample()) { form.EchoMode = true; }
};

// Runs each test in a fresh working directory.
class Echo : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = fs::current_path();
    dir_ = fs::path(::testing::TempDir()) / ("echo_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(dir_);
  }
  fs::path dir_, previous_;
};

TEST(EchoFields, NumberFormats) {
  struct Case {
    std::string actual, expected;
  } const cases[] = {
      {EchoFixed(22.5167, 12, 3), "      22.517"},
      {EchoFixed(-38.04216, 12, 4), "    -38.0422"},
      {EchoFixed(-0.0000001, 10, 6), "  0.000000"},  // rounds to zero: no sign
      {EchoFixed(210000000, 12, 0), "   210000000"},
      {EchoFixed(1234567890123.5, 12, 0), "1234567890124"},  // widens the field
      {EchoInteger(-3, 4), "  -3"},
      {EchoInteger(17), "17"},
      {EchoScientific(1.5), " 1.50000000000000E+0000"},
      {EchoScientific(-1.91983676371632e-6), "-1.91983676371632E-0006"},
      {EchoScientific(0), " 0.00000000000000E+0000"},
      {EchoScientific(6.02e123), " 6.02000000000000E+0123"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(EchoFields, OnlyTheSingleParameterEchoSwitchesItOn) {
  struct Case {
    std::vector<std::string> parameters;
    bool on;
  } const cases[] = {
      {{"ECHO"}, true}, {{"echo"}, true}, {{"Echo"}, true}, {{}, false},
      {{"ECHO", "ECHO"}, false}, {{"ENU"}, false}, {{"ECHO "}, false}, {{"--echo"}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(EchoRequested(c.parameters), c.on) << ::testing::PrintToString(c.parameters);
}

TEST_F(Echo, DefaultFramesMatchTheExpectedFilesByteForByte) {
  EchoCalc calc;
  for (const auto& [tab, folder] : {std::pair{0, "L"}, std::pair{5, "2Z"}}) {
    ASSERT_EQ(calc.Compute(tab), "");
    for (const char* name : {"DaneMes.WXD", "WYNIKI.TXT", "Naprezenia.TXT"})
      EXPECT_EQ(Slurp(name), Slurp(fs::path(ZORVAN_TEST_DATA) / "echo" / folder / name)) << folder << "/" << name;
  }
}

TEST_F(Echo, EveryFrameCalculationReplacesAllThreeFiles) {
  EchoCalc calc;
  ASSERT_EQ(calc.Compute(0), "");
  ASSERT_EQ(calc.Compute(1), "");
  EXPECT_EQ(Slurp("DaneMes.WXD").rfind("WeloxDane Wygenerowany kompensator U\r\n", 0), 0u);
  EXPECT_NE(Slurp("WYNIKI.TXT").find("\r\n   8 "), std::string::npos);         // eight nodes
  EXPECT_NE(Slurp("Naprezenia.TXT").find("\r\n   7"), std::string::npos);      // seven elements
  EXPECT_EQ(Slurp("Naprezenia.TXT").find("\r\n   8"), std::string::npos);
  // The closed-form tabs write nothing.
  fs::remove("WYNIKI.TXT");
  ASSERT_EQ(calc.Compute(3), "");
  EXPECT_FALSE(fs::exists("WYNIKI.TXT"));
}

// Echo mode belongs to the window: a second window in the same process,
// without it, writes nothing, and does not stop the first one.
TEST_F(Echo, ModeIsTheWindowsOwn) {
  EchoCalc echoing;
  test::Calc quiet(WorkedExample());
  ASSERT_EQ(quiet.Compute(0), "");
  for (const char* name : {"DaneMes.WXD", "WYNIKI.TXT", "Naprezenia.TXT"}) EXPECT_FALSE(fs::exists(name)) << name;
  ASSERT_EQ(echoing.Compute(0), "");
  ASSERT_EQ(quiet.Compute(1), "");
  EXPECT_EQ(Slurp("DaneMes.WXD").rfind("WeloxDane Wygenerowany kompensator L\r\n", 0), 0u);
  ASSERT_EQ(echoing.Compute(1), "");
  EXPECT_EQ(Slurp("DaneMes.WXD").rfind("WeloxDane Wygenerowany kompensator U\r\n", 0), 0u);
}

TEST_F(Echo, NoTemperatureDifferenceLeavesTheLoadSectionEmpty) {
  EchoCalc calc;
  calc.Set("EditTemperaturaTechnologiczna", "10");
  ASSERT_EQ(calc.Compute(0), "");
  const std::string input = Slurp("DaneMes.WXD");
  const std::string title = "punktowe  obci\xB9\xBF" "enia w\xEAz\xB3\xF3w -> 1ss 2ss 3ss lista\r\n";
  ASSERT_GE(input.size(), title.size());
  EXPECT_EQ(input.substr(input.size() - title.size()), title);
  EXPECT_TRUE(calc.Row(0, 7).empty());
  EXPECT_TRUE(calc.Row(0, 8).empty());
}

TEST_F(Echo, StressGuardWritesNoStressFile) {
  TFrameModel& m = FrameModel();
  InitFrameModel(m);
  m.ElementCount = 1;
  m.A[3] = 1;
  m.M1[1] = 5;
  EXPECT_EQ(MaxPipeStress(m, 0, 1, true).sigma, 0);  // no section modulus
  EXPECT_FALSE(fs::exists("Naprezenia.TXT"));
  EXPECT_GT(MaxPipeStress(m, 1, 1, true).sigma, 0);
  EXPECT_TRUE(fs::exists("Naprezenia.TXT"));
}

// A file that cannot be written ends the calculation with "FEM": a failed
// input echo before the solution leaves only the total length; a failed
// results echo after it as well. An echo file is written only as a regular
// file whose permission bits allow writing, never through a symbolic link,
// whoever runs the program: a link, a read-only file and a directory of the
// name are left as they are.
TEST_F(Echo, WriteFailureEndsTheCalculation) {
  enum Kind { Directory, Link, ReadOnly };
  for (const Kind kind : {Directory, Link, ReadOnly}) {
    for (const char* blocked : {"DaneMes.WXD", "WYNIKI.TXT", "Naprezenia.TXT"}) {
      const std::string where = std::string(blocked) + (kind == Directory ? " directory" : kind == Link ? " link" : " read-only");
      for (const char* written : {"DaneMes.WXD", "WYNIKI.TXT", "Naprezenia.TXT"}) fs::remove(written);
      if (kind == Directory) fs::create_directory(blocked);
      if (kind == Link) {
        std::ofstream("target") << "kept";
        fs::create_symlink("target", blocked);
      }
      if (kind == ReadOnly) {
        std::ofstream(blocked) << "kept";
        fs::permissions(blocked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
      }
      EchoCalc calc;
      EXPECT_EQ(calc.Compute(0), "FEM") << where;
      EXPECT_NE(calc.form.LastFaultReason.find(blocked), std::string::npos) << where << ": " << calc.form.LastFaultReason;
      EXPECT_EQ(calc.Row(0, 6), "50.0") << where;
      for (int row : {1, 2, 3, 4, 5, 7, 8}) EXPECT_EQ(calc.Row(0, row), "") << where << " row " << row;
      if (kind == Link) EXPECT_EQ(Slurp("target"), "kept") << where;
      if (kind == ReadOnly) EXPECT_EQ(Slurp(blocked), "kept") << where;
      fs::remove_all(blocked);
      fs::remove("target");
    }
  }
}

}  // namespace
}  // namespace zorvan::frame
