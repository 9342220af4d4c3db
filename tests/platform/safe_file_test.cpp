// Replacing a file through a temporary file and a backup link, writing in
// place only into regular files, and reading only regular files.

#include "platform/safe_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "platform/byte_source.h"
#include "support/fifo.h"
#include "support/read_only.h"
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
  // A project marked read-only stays as it is, and so does its backup.
  dir.Write("stały.ZRV", "oddany projekt");
  ::chmod(dir.Path("stały.ZRV").c_str(), 0444);
  EXPECT_FALSE(ReplaceFile(dir.Path("stały.ZRV"), "x", dir.Path("stały.BAK"), &error));
  EXPECT_NE(error.find("read-only"), std::string::npos) << error;
  EXPECT_EQ(dir.Read("stały.ZRV"), "oddany projekt");
  EXPECT_EQ(Entries(dir.Dir()), 2u);
}

// The previous content must survive somewhere: when the backup name cannot
// take it, the file is not replaced.
TEST(ReplaceFile, BackupThatCannotBeReplacedStopsTheSave) {
  test::TempDir dir;
  const std::string path = dir.Path("a.ZRV"), backup = dir.Path("a.BAK");
  ASSERT_TRUE(ReplaceFile(path, "previous", backup));
  fs::create_directory(backup);
  dir.Write("a.BAK/inside", "x");
  std::string error;
  EXPECT_FALSE(ReplaceFile(path, "new", backup, &error));
  EXPECT_NE(error.find("a.BAK: Is a directory"), std::string::npos) << error;
  EXPECT_EQ(dir.Read("a.ZRV"), "previous");
  EXPECT_EQ(dir.Read("a.BAK/inside"), "x");
  EXPECT_EQ(Entries(dir.Dir()), 2u);
  fs::remove_all(backup);

  // An immutable backup, which not even root may remove.
  dir.Write("a.BAK", "older");
  test::ReadOnlyFile immutable(backup);
  if (::geteuid() == 0 && immutable.Ok()) {
    EXPECT_FALSE(ReplaceFile(path, "new", backup, &error));
    EXPECT_NE(error.find("a.BAK"), std::string::npos) << error;
    EXPECT_EQ(dir.Read("a.ZRV"), "previous");
    EXPECT_EQ(dir.Read("a.BAK"), "older");
    EXPECT_EQ(Entries(dir.Dir()), 2u);
  }
}

// Any name the folder takes (255 bytes) can be saved, its backup kept.
TEST(ReplaceFile, NamesUpToTheLongestTheFolderTakes) {
  test::TempDir dir;
  for (const std::size_t length : {236u, 240u, 251u, 255u}) {
    const std::string stem(length - 4, 'n');
    const std::string path = dir.Path(stem + ".ZRV"), backup = dir.Path(stem + ".BAK");
    std::string error;
    ASSERT_TRUE(ReplaceFile(path, "one", backup, &error)) << length << ": " << error;
    ASSERT_TRUE(ReplaceFile(path, "two", backup, &error)) << length << ": " << error;
    EXPECT_EQ(dir.Read(stem + ".ZRV"), "two") << length;
    EXPECT_EQ(dir.Read(stem + ".BAK"), "one") << length;
    fs::remove(path);
    fs::remove(backup);
  }
  EXPECT_EQ(Entries(dir.Dir()), 0u);
}

// The steps are watched by the one save that asks for them: saves with and
// without a watcher, one after the other, see nothing of each other.
TEST(ReplaceFile, StepsSeenOnlyByTheSaveThatWatches) {
  test::TempDir dir;
  const std::string path = dir.Path("a.ZRV"), backup = dir.Path("a.BAK");
  std::vector<ReplaceStep> first, second;
  ASSERT_TRUE(ReplaceFile(path, "one", backup, nullptr, [&](ReplaceStep s) { first.push_back(s); }));
  ASSERT_TRUE(ReplaceFile(path, "two", backup));
  ASSERT_TRUE(ReplaceFile(path, "three", backup, nullptr, [&](ReplaceStep s) { second.push_back(s); }));
  using enum ReplaceStep;
  EXPECT_EQ(first, (std::vector{TempCreated, TempWritten, TempSynced, Renamed}));
  EXPECT_EQ(second, (std::vector{TempCreated, TempWritten, TempSynced, OldBackupRemoved, BackupMade, Renamed}));
  EXPECT_EQ(dir.Read("a.BAK"), "two");
}

// Files written in place are written only as regular files, never through a
// symbolic link, and not when their permission bits forbid writing, even
// for root. Each write is refused and leaves everything as it was.
TEST(WriteInPlace, OnlyRegularWritableFilesNeverThroughALink) {
  test::TempDir dir;
  const std::string record(10, 'r');
  dir.Write("target", "0123456789");
  fs::create_symlink(dir.Path("target"), dir.Path("link"));
  fs::create_symlink(dir.Path("nowhere"), dir.Path("dangling"));
  dir.Write("read-only", "0123456789");
  ::chmod(dir.Path("read-only").c_str(), 0444);
  fs::create_directory(dir.Path("folder"));
  const test::Fifo fifo(dir.Path("fifo"));
  struct Case {
    const char* name;
    const char* reason;
  };
  for (const Case& c : {Case{"link", "symbolic link"}, Case{"dangling", "symbolic link"},
                        Case{"read-only", "read-only"}, Case{"folder", "Is a directory"},
                        Case{"fifo", "No such device or address"}}) {
    std::string error;
    EXPECT_FALSE(OverwriteFile(dir.Path(c.name), "new", &error)) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    EXPECT_FALSE(AppendRecord(dir.Path(c.name), record, 10, &error)) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
  EXPECT_EQ(dir.Read("target"), "0123456789");
  EXPECT_EQ(dir.Read("read-only"), "0123456789");
  EXPECT_FALSE(fs::exists(dir.Path("nowhere")));
  // A pipe with a reader is refused as well, nothing written into it.
  const int reader = ::open(fifo.Path().c_str(), O_RDONLY | O_NONBLOCK);
  std::string error;
  EXPECT_FALSE(OverwriteFile(fifo.Path(), "new", &error));
  EXPECT_EQ(error, "not a regular file");
  char byte;
  EXPECT_EQ(::read(reader, &byte, 1), 0);
  ::close(reader);

  // Regular files: replaced whole, created when missing; a record goes after
  // the last whole one.
  ASSERT_TRUE(OverwriteFile(dir.Path("target"), "new"));
  EXPECT_EQ(dir.Read("target"), "new");
  ASSERT_TRUE(OverwriteFile(dir.Path("created"), "made"));
  EXPECT_EQ(dir.Read("created"), "made");
  dir.Write("records", "0123456789abc");
  ASSERT_TRUE(AppendRecord(dir.Path("records"), record, 10));
  EXPECT_EQ(dir.Read("records"), "0123456789" + record);
  EXPECT_FALSE(AppendRecord(dir.Path("missing"), record, 10));
  EXPECT_FALSE(fs::exists(dir.Path("missing")));
}

// Reading refuses anything but a regular file at once: a pipe would wait for
// a writer, a device may never end.
TEST(FileSource, OnlyRegularFilesAndSaysWhy) {
  test::TempDir dir;
  const test::Fifo fifo(dir.Path("fifo"));
  fs::create_directory(dir.Path("folder"));
  for (const std::string& path : {fifo.Path(), dir.Path("folder"), std::string("/dev/zero")}) {
    FileSource source(path);
    EXPECT_FALSE(source.IsOpen()) << path;
    EXPECT_EQ(source.Error(), "not a regular file") << path;
    std::string out;
    EXPECT_EQ(ReadAll(source, 100, out), ReadAllStatus::Failed) << path;
  }
  FileSource missing(dir.Path("missing"));
  EXPECT_EQ(missing.Error(), "No such file or directory");
  FileSource file(dir.Write("file", "text"));
  std::string out;
  ASSERT_TRUE(file.IsOpen());
  EXPECT_EQ(ReadAll(file, 100, out), ReadAllStatus::Ok);
  EXPECT_EQ(out, "text");
  EXPECT_EQ(file.Error(), "");
}

}  // namespace
}  // namespace zorvan::platform
