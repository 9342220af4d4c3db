// The folders of src/ depend one way. Each folder has a rank; a file may
// include headers of its own folder and of folders of lower rank only, so no
// lower folder can reach a higher one and no two folders can lean on each
// other. A folder that is not in the table fails the test until it is given
// its place.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Lowest first. Folders of equal rank may not include each other.
const std::map<std::string, int> kRank = {
    {"text", 0},      {"platform", 1}, {"forms", 2}, {"catalogue", 3}, {"localisation", 4},
    {"project", 5},   {"frame", 6},    {"calc", 7},  {"frame/models", 8}, {"app", 9},
    {"report", 10},   {"shell", 11},   {"cli", 12},  {"tools", 12},   {"print", 13},
    {"desktop", 14},
};

// The folder of a path relative to src/ ("frame/models/l_model.cpp" ->
// "frame/models"), or of an included header.
std::string FolderOf(const std::string& relative) {
  const auto slash = relative.rfind('/');
  return slash == std::string::npos ? std::string() : relative.substr(0, slash);
}

TEST(Layering, NoFolderIncludesAHigherOrAPeerFolder) {
  const fs::path src = fs::path(ZORVAN_SOURCE_DIR) / "src";
  const std::regex include(R"re(^\s*#\s*include\s+"([^"]+)")re");
  std::vector<std::string> faults;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const fs::path& p = entry.path();
    if (!entry.is_regular_file() || (p.extension() != ".h" && p.extension() != ".cpp")) continue;
    ++files;
    const std::string relative = fs::relative(p, src).generic_string();
    const std::string folder = FolderOf(relative);
    const auto own = kRank.find(folder);
    if (own == kRank.end()) {
      faults.push_back(relative + ": folder \"" + folder + "\" has no rank");
      continue;
    }
    std::ifstream in(p);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      std::smatch m;
      if (!std::regex_search(line, m, include)) continue;
      const std::string target = FolderOf(m[1].str());
      if (target == folder) continue;
      const auto other = kRank.find(target);
      const std::string where = relative + ":" + std::to_string(number) + " includes " + m[1].str();
      if (other == kRank.end()) faults.push_back(where + " (folder without rank)");
      else if (other->second >= own->second) faults.push_back(where + " (not below " + folder + ")");
    }
  }
  EXPECT_GT(files, 50);
  for (const std::string& f : faults) ADD_FAILURE() << f;
}

// The core library is built from the core folders only: the programs (the
// headless calculator, the tools) sit on top of it.
TEST(Layering, TheCoreLibraryHoldsNoProgram) {
  std::ifstream in(fs::path(ZORVAN_SOURCE_DIR) / "src" / "CMakeLists.txt");
  ASSERT_TRUE(in) << "src/CMakeLists.txt";
  std::string line;
  bool in_core = false, seen = false;
  while (std::getline(in, line)) {
    if (line.find("add_library(zorvan_core") != std::string::npos) in_core = seen = true;
    else if (in_core && line.find(')') != std::string::npos) in_core = false;
    else if (in_core) {
      EXPECT_EQ(line.find("cli/"), std::string::npos) << line;
      EXPECT_EQ(line.find("tools/"), std::string::npos) << line;
    }
  }
  EXPECT_TRUE(seen);
}

}  // namespace
