/*
 * Finds the running executable's directory and name from /proc/self/exe, resolves file names
 * without regard to ASCII case, and opens regular files without waiting on pipes or devices.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "text/chars.h"

namespace zorvan::platform {

namespace fs = std::filesystem;

std::string ExecutableDirectory() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return "./";
  std::string dir = exe.parent_path().string();
  // The parent path of "/usr/bin/app" is "/usr/bin", which gets a "/"; a root parent "/" already
  // ends with one.
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

std::string ExecutableName() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.filename().string();
}

std::string ResolveNoCase(const std::string& directory, std::string_view name) {
  const std::string exact = directory + std::string(name);
  std::error_code ec;
  if (fs::exists(exact, ec)) return exact;
  const std::string wanted = text::AsciiUpper(name);
  // Entries come in directory-listing order and the first case-insensitive match wins; an
  // iteration error ends the search and gives the exact path.
  for (fs::directory_iterator it(directory.empty() ? "." : directory, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (text::AsciiUpper(entry) == wanted) return directory + entry;
  }
  return exact;
}

int OpenRegularFile(const std::string& path, int flags, struct stat& st, OpenStatus& status) {
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) {
    status = OpenStatus::Failed;
    return -1;
  }
  int mode = -1;
  if (::fstat(fd, &st) != 0) {
    status = OpenStatus::Failed;
  } else if (!S_ISREG(st.st_mode)) {
    status = OpenStatus::NotRegular;
  } else if ((mode = ::fcntl(fd, F_GETFL)) == -1 || ::fcntl(fd, F_SETFL, mode & ~O_NONBLOCK) == -1) {
    status = OpenStatus::Failed;
  } else {
    status = OpenStatus::Ok;
    return fd;
  }
  // close may change errno, so the reason from the failed call is put back for the caller to
  // report.
  const int reason = errno;
  ::close(fd);
  errno = reason;
  return -1;
}

}  // namespace zorvan::platform
