#pragma once
// Makes a file unwritable for the test process, even when the tests run as
// root (who may write files without write permission): the file is made
// immutable as well, where the file system allows it. The file is made
// writable again at the end of the scope.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace zorvan::test {

class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(std::string path) : path_(std::move(path)) {
    ::chmod(path_.c_str(), 0444);
    if (Writable()) SetImmutable(true);
    ok_ = !Writable();
  }
  ~ReadOnlyFile() {
    SetImmutable(false);
    ::chmod(path_.c_str(), 0644);
  }
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
  // Whether the file could be made unwritable here.
  bool Ok() const noexcept { return ok_; }

 private:
  bool Writable() const {
    std::FILE* f = std::fopen(path_.c_str(), "r+b");
    if (!f) return false;
    std::fclose(f);
    return true;
  }
  void SetImmutable(bool on) {
    const int fd = ::open(path_.c_str(), O_RDONLY);
    if (fd < 0) return;
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    ::close(fd);
  }
  std::string path_;
  bool ok_ = false;
};

}  // namespace zorvan::test
