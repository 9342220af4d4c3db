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
    // The catalogue as shipped, not one a user edited in the build.
    std::filesystem::copy_file(ZORVAN_SHIPPED_CATALOGUE, dir.Path("ZORVANFIXDAT.TXT"));
    for (const char* name : {"ZORVANL.PLK", "ZORVANL.ENU", "ZORVANL.DEU"})
      std::filesystem::copy_file(std::string(ZORVAN_BIN_DIR) + "/" + name, dir.Path(name));
  }
  TempDir dir;
};

}  // namespace zorvan::test
