#include "platform/byte_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/files.h"

namespace zorvan {

std::size_t MemorySource::Read(char* buf, std::size_t n) {
  const std::size_t k = std::min(n, data_.size());
  std::memcpy(buf, data_.data(), k);
  data_.remove_prefix(k);
  return k;
}

FileSource::FileSource(const std::string& path) {
  struct stat st {};
  platform::OpenStatus status;
  const int fd = platform::OpenRegularFile(path, O_RDONLY, st, status);
  if (status == platform::OpenStatus::NotRegular) error_ = "not a regular file";
  else if (fd < 0 || (file_ = ::fdopen(fd, "rb")) == nullptr) error_ = std::strerror(errno);
  if (!file_) {
    if (fd >= 0) ::close(fd);
    failed_ = true;
  }
}

FileSource::~FileSource() {
  if (file_) std::fclose(file_);
}

std::size_t FileSource::Read(char* buf, std::size_t n) {
  if (!file_ || failed_) return 0;
  const std::size_t k = std::fread(buf, 1, n, file_);
  if (k < n && std::ferror(file_)) {
    failed_ = true;
    error_ = std::strerror(errno);
  }
  return k;
}

ReadAllStatus ReadPrefix(ByteSource& source, std::size_t max_bytes, std::string& out) {
  out.clear();
  char buf[65536];
  for (;;) {
    // One byte beyond the limit tells a source that ends there from a
    // longer one.
    const std::size_t want = std::min(sizeof buf, max_bytes - out.size() + 1);
    const std::size_t k = source.Read(buf, want);
    if (k == 0) return source.Failed() ? ReadAllStatus::Failed : ReadAllStatus::Ok;
    if (out.size() + k > max_bytes) {
      out.append(buf, max_bytes - out.size());
      return ReadAllStatus::TooLarge;
    }
    out.append(buf, k);
  }
}

ReadAllStatus ReadAll(ByteSource& source, std::size_t max_bytes, std::string& out) {
  const ReadAllStatus status = ReadPrefix(source, max_bytes, out);
  if (status == ReadAllStatus::TooLarge) out.clear();
  return status;
}

namespace {
// The first LF or CR in [begin, end), or end.
const char* LineEnd(const char* begin, const char* end) {
  const auto n = static_cast<std::size_t>(end - begin);
  const char* lf = static_cast<const char*>(std::memchr(begin, '\n', n));
  const char* limit = lf ? lf : end;
  const char* cr = static_cast<const char*>(std::memchr(begin, '\r', static_cast<std::size_t>(limit - begin)));
  return cr ? cr : limit;
}
}  // namespace

int LineReader::Get() {
  if (pos_ == len_) {
    if (end_) return -1;
    if (total_ >= max_total_) {
      char probe;
      too_large_ = source_.Read(&probe, 1) > 0;
      end_ = true;
      return -1;
    }
    len_ = source_.Read(buf_, std::min(sizeof buf_, max_total_ - total_));
    total_ += len_;
    pos_ = 0;
    if (len_ == 0) {
      end_ = true;
      return -1;
    }
  }
  return static_cast<unsigned char>(buf_[pos_++]);
}

bool LineReader::Next(std::string& line) {
  line.clear();
  int c = Get();
  if (c < 0) return false;
  ++lines_;
  --pos_;  // scan from the byte just read
  for (;;) {
    // The rest of the buffer up to the next line end goes in one piece.
    const char* begin = buf_ + pos_;
    const char* end = buf_ + len_;
    const char* stop = LineEnd(begin, end);
    const std::size_t room = max_line_ - std::min(max_line_, line.size());
    line.append(begin, std::min(room, static_cast<std::size_t>(stop - begin)));
    pos_ = static_cast<std::size_t>(stop - buf_);
    if (stop != end) break;
    if (Get() < 0) return true;  // the last line has no line end
    --pos_;
  }
  if (Get() == '\r') {
    const int d = Get();
    if (d >= 0 && d != '\n') --pos_;  // lone CR: the byte after it starts the next line
  }
  return true;
}

}  // namespace zorvan
