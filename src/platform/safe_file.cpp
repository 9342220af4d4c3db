#include "platform/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <chrono>
#include <cstring>

#include "platform/byte_source.h"
#include "platform/files.h"

namespace zorvan::platform {

void FailWritesBeyondTheSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

namespace {

// The error text: what failed, and the system's reason.
bool Fail(std::string* error, const std::string& what, int reason = errno) {
  if (error) *error = what + ": " + std::strerror(reason);
  return false;
}

// The error text when the system gave no reason.
bool Refuse(std::string* error, const std::string& what) {
  if (error) *error = what;
  return false;
}

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Creates a new file beside `path` that no one else has opened, with the
// permissions a new file gets (the umask applies). Its name is short and
// our own, not derived from the target's: a target name near the folder's
// limit of 255 bytes must still have room for its temporary file.
int CreateTemporary(const std::string& path, std::string& temp_path) {
  const std::string dir = DirectoryOf(path);
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    const auto tick = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    temp_path = dir + "/.zorvan-" + std::to_string(::getpid()) + "-" +
                std::to_string((tick ^ (++counter * 2654435761u)) % 1000000) + ".tmp";
    const int fd = ::open(temp_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool WriteAll(int fd, std::string_view content, off_t offset = -1) {
  while (!content.empty()) {
    const ssize_t n = offset < 0 ? ::write(fd, content.data(), content.size())
                                 : ::pwrite(fd, content.data(), content.size(), offset);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = EIO;
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(n));
    if (offset >= 0) offset += n;
  }
  return true;
}

// Keeps the content now under `path` as `backup_path`: a second link where
// the file system has links, else a copy (replaced in one step as well).
// False, with `error` set, when the backup name cannot be given the previous
// content: the caller must not replace the file then, or the previous
// content would be lost.
bool MakeBackup(const std::string& path, const std::string& backup_path, std::string* error,
                const ReplaceStepHook& step) {
  if (::unlink(backup_path.c_str()) != 0 && errno != ENOENT)
    return Fail(error, "cannot replace the backup " + backup_path);
  if (step) step(ReplaceStep::OldBackupRemoved);
  if (::link(path.c_str(), backup_path.c_str()) != 0) {
    const int link_error = errno;
    FileSource source(path);
    std::string previous;
    if (!source.IsOpen() || ReadAll(source, std::size_t{256} << 20, previous) != ReadAllStatus::Ok)
      return Fail(error, "cannot keep the previous content as " + backup_path, link_error);
    // The copy is a save of its own, without the caller's steps.
    std::string copy_error;
    if (!ReplaceFile(backup_path, previous, {}, &copy_error)) {
      if (error) *error = "cannot keep the previous content as " + backup_path + ": " + copy_error;
      return false;
    }
  }
  if (step) step(ReplaceStep::BackupMade);
  return true;
}

void SyncDirectory(const std::string& path) {
  const int fd = ::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Opens `path` for writing in place: never through a symbolic link
// (O_NOFOLLOW), only a regular file (a pipe is refused without waiting for a
// reader), and only one whose permission bits let someone write, since root
// passes every access check. The size of the file comes back in `size`. -1,
// with `error` set, when refused.
int OpenInPlace(const std::string& path, bool create, off_t& size, std::string* error) {
  struct stat st {};
  OpenStatus status;
  const int fd = OpenRegularFile(path, O_WRONLY | O_NOFOLLOW | (create ? O_CREAT : 0), st, status);
  if (status == OpenStatus::NotRegular) {
    Refuse(error, "not a regular file");
    return -1;
  }
  if (fd < 0) {
    errno == ELOOP ? Refuse(error, "a symbolic link, not written through") : Fail(error, "cannot open");
    return -1;
  }
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    ::close(fd);
    Refuse(error, "read-only (no write permission)");
    return -1;
  }
  size = st.st_size;
  return fd;
}

// Closes a file written in place; false, with `error` set, when the write
// (`written`) or the close failed.
bool FinishInPlace(int fd, bool written, std::string* error) {
  const int write_error = errno;
  if (!written) {
    ::close(fd);
    return Fail(error, "cannot write", write_error);
  }
  if (::close(fd) != 0) return Fail(error, "cannot write");
  return true;
}

}  // namespace

bool ReplaceFile(const std::string& path, std::string_view content, const std::string& backup_path,
                 std::string* error, const ReplaceStepHook& on_step) {
  struct stat old {};
  const bool exists = ::stat(path.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) return Fail(error, "not a regular file", EISDIR);
  if (exists && !S_ISREG(old.st_mode)) return Refuse(error, "not a regular file");
  // A file its permissions keep from being written is not replaced either,
  // though the folder would allow it: marked read-only (root passes every
  // access check, so the bits are read), or another user's.
  if (exists && ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
                 (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES)))
    return Refuse(error, "read-only (no write permission)");
  std::string temp;
  const int fd = CreateTemporary(path, temp);
  if (fd < 0) return Fail(error, "cannot create a file in " + DirectoryOf(path));
  if (on_step) on_step(ReplaceStep::TempCreated);
  // Gives up after `what` failed with the reason in errno; with `what`
  // empty, `error` says what failed already.
  auto give_up = [&](const std::string& what, bool close_it = true) {
    const int reason = errno;
    if (close_it) ::close(fd);
    ::unlink(temp.c_str());
    return what.empty() ? false : Fail(error, what, reason);
  };
  // The new file keeps the permissions of the one it replaces.
  if (exists) ::fchmod(fd, old.st_mode & 07777);
  if (!WriteAll(fd, content)) return give_up("cannot write");
  if (on_step) on_step(ReplaceStep::TempWritten);
  if (::fsync(fd) != 0) return give_up("cannot flush to the disk");
  if (::close(fd) != 0) return give_up("cannot close", false);
  if (on_step) on_step(ReplaceStep::TempSynced);
  if (exists && !backup_path.empty() && backup_path != path && !MakeBackup(path, backup_path, error, on_step))
    return give_up({}, false);
  if (::rename(temp.c_str(), path.c_str()) != 0) return give_up("cannot replace", false);
  if (on_step) on_step(ReplaceStep::Renamed);
  SyncDirectory(path);
  return true;
}

bool OverwriteFile(const std::string& path, std::string_view content, std::string* error) {
  off_t size = 0;
  const int fd = OpenInPlace(path, true, size, error);
  if (fd < 0) return false;
  return FinishInPlace(fd, ::ftruncate(fd, 0) == 0 && WriteAll(fd, content), error);
}

bool AppendRecord(const std::string& path, std::string_view record, std::size_t record_size,
                  std::string* error) {
  off_t size = 0;
  const int fd = OpenInPlace(path, false, size, error);
  if (fd < 0) return false;
  const off_t whole = record_size == 0 ? size : size - size % static_cast<off_t>(record_size);
  return FinishInPlace(fd, WriteAll(fd, record, whole), error);
}

}  // namespace zorvan::platform
