#pragma once
// Running the headless calculator in process, as the command line would, and
// writing the small catalogues the tests hand it.

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/zorvan_calc.h"

namespace zorvan::cli {

struct Outcome {
  int status;
  std::string out, err;
};

// `program_directory`: where the program's data lie; the executable's own
// directory when empty.
inline Outcome Calc(const std::vector<std::string>& args, const std::string& program_directory = {}) {
  setenv("LC_ALL", "C", 1);
  std::ostringstream out, err;
  const int status = RunCalc(args, out, err, program_directory);
  return {status, out.str(), err.str()};
}

// Writes a file into the temporary folder and returns its path. The name is
// the test's own, so that tests running at the same time in other processes
// never write the file another one is reading.
inline std::string TempFile(const std::string& name, const std::string& content) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string path =
      ::testing::TempDir() + "/" + test->test_suite_name() + "." + test->name() + "." + name;
  std::ofstream(path, std::ios::binary) << content;
  return path;
}

}  // namespace zorvan::cli
