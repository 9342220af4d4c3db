#include "platform/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "platform/byte_source.h"

namespace zorvan::platform {
namespace {

ReplaceStepHook step_hook = nullptr;

void Step(ReplaceStep step) {
  if (step_hook) step_hook(step);
}

bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Creates a new file beside `path` that no one else has opened, with the
// permissions a new file gets (the umask applies).
int CreateTemporary(const std::string& path, std::string& temp_path) {
  const std::string dir = DirectoryOf(path);
  const std::size_t slash = path.rfind('/');
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const auto tick = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    temp_path = dir + "/." + base + "." + std::to_string(::getpid()) + "-" +
                std::to_string((tick ^ (++counter * 2654435761u)) % 1000000) + ".tmp";
    const int fd = ::open(temp_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t n = ::write(fd, content.data(), content.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = EIO;
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Keeps the content now under `path` as `backup_path`: a second link where
// the file system has links, else a copy (replaced in one step as well).
void MakeBackup(const std::string& path, const std::string& backup_path) {
  if (::unlink(backup_path.c_str()) != 0 && errno != ENOENT) return;
  Step(ReplaceStep::OldBackupRemoved);
  if (::link(path.c_str(), backup_path.c_str()) != 0) {
    FileSource source(path);
    std::string previous;
    if (!source.IsOpen() || ReadAll(source, std::size_t{256} << 20, previous) != ReadAllStatus::Ok) return;
    // The copy is a save of its own; its steps are not the caller's.
    const ReplaceStepHook hook = step_hook;
    step_hook = nullptr;
    const bool copied = ReplaceFile(backup_path, previous, {});
    step_hook = hook;
    if (!copied) return;
  }
  Step(ReplaceStep::BackupMade);
}

void SyncDirectory(const std::string& path) {
  const int fd = ::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void SetReplaceStepHook(ReplaceStepHook hook) noexcept { step_hook = hook; }

bool ReplaceFile(const std::string& path, std::string_view content, const std::string& backup_path,
                 std::string* error) {
  struct stat old {};
  const bool exists = ::stat(path.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) {
    errno = EISDIR;
    return Fail(error, "not a regular file");
  }
  std::string temp;
  const int fd = CreateTemporary(path, temp);
  if (fd < 0) return Fail(error, "cannot create a file in " + DirectoryOf(path));
  Step(ReplaceStep::TempCreated);
  auto give_up = [&](const std::string& what) {
    const int saved = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    errno = saved;
    return Fail(error, what);
  };
  // The new file keeps the permissions of the one it replaces.
  if (exists) ::fchmod(fd, old.st_mode & 07777);
  if (!WriteAll(fd, content)) return give_up("cannot write");
  Step(ReplaceStep::TempWritten);
  if (::fsync(fd) != 0) return give_up("cannot flush to the disk");
  if (::close(fd) != 0) {
    const int saved = errno;
    ::unlink(temp.c_str());
    errno = saved;
    return Fail(error, "cannot close");
  }
  Step(ReplaceStep::TempSynced);
  if (exists && !backup_path.empty() && backup_path != path) MakeBackup(path, backup_path);
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int saved = errno;
    ::unlink(temp.c_str());
    errno = saved;
    return Fail(error, "cannot replace");
  }
  Step(ReplaceStep::Renamed);
  SyncDirectory(path);
  return true;
}

}  // namespace zorvan::platform
