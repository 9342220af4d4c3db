#pragma once
// A program directory holding copies of the shipped catalogue and language
// files from the build, so that whatever a test appends or changes stays in
// the test.

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace zorvan::test {

struct ShippedCopy {
  ShippedCopy() {
    for (const char* name : {"ZORVANFIXDAT.TXT", "ZORVANL.PLK", "ZORVANL.ENU", "ZORVANL.DEU"})
      std::filesystem::copy_file(std::string(ZORVAN_BIN_DIR) + "/" + name, dir.Path(name));
  }
  TempDir dir;
};

}  // namespace zorvan::test
