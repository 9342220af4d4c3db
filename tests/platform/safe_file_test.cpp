// Replacing a file through a temporary file and a backup link.

#include "platform/safe_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace zorvan::platform {
namespace {

namespace fs = std::filesystem;

std::size_t Entries(const std::string& dir) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

TEST(ReplaceFile, WritesKeepsTheBackupAndThePermissions) {
  test::TempDir dir;
  const std::string path = dir.Path("a.ZRV"), backup = dir.Path("a.BAK");
  ASSERT_TRUE(ReplaceFile(path, "one", backup));
  EXPECT_EQ(dir.Read("a.ZRV"), "one");
  EXPECT_FALSE(fs::exists(backup));  // nothing to keep yet
  ::chmod(path.c_str(), 0640);
  ASSERT_TRUE(ReplaceFile(path, "two", backup));
  ASSERT_TRUE(ReplaceFile(path, std::string(), backup));
  EXPECT_EQ(dir.Read("a.ZRV"), "");
  EXPECT_EQ(dir.Read("a.BAK"), "two");
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  // The backup is a file of its own: the next save does not change it.
  ASSERT_TRUE(ReplaceFile(path, "three", {}));
  EXPECT_EQ(dir.Read("a.BAK"), "two");
  EXPECT_EQ(Entries(dir.Dir()), 2u);
}

TEST(ReplaceFile, RefusesWhatIsNotAFileAndLeavesNoTemporary) {
  test::TempDir dir;
  fs::create_directory(dir.Path("folder"));
  std::string error;
  EXPECT_FALSE(ReplaceFile(dir.Path("folder"), "x", dir.Path("folder.BAK"), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(fs::is_directory(dir.Path("folder")));
  EXPECT_FALSE(ReplaceFile(dir.Path("missing/a.ZRV"), "x", {}, &error));
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
  EXPECT_EQ(Entries(dir.Dir()), 1u);
}

}  // namespace
}  // namespace zorvan::platform
