/*
 * Byte sources and a line reader over them: MemorySource hands out a held view, FileSource reads
 * an opened file, and LineReader buffers either one and splits it into lines ended by LF, CR or
 * CRLF.
 */
#include "catalogue/byte_source.h"

#include <algorithm>
#include <cstring>

namespace zorvan {

std::size_t MemorySource::Read(char* buf, std::size_t n) {
  const std::size_t k = std::min(n, data_.size());
  std::memcpy(buf, data_.data(), k);
  data_.remove_prefix(k);
  return k;
}

FileSource::FileSource(const std::string& path) : file_(std::fopen(path.c_str(), "rb")) {}

FileSource::~FileSource() {
  if (file_) std::fclose(file_);
}

std::size_t FileSource::Read(char* buf, std::size_t n) {
  if (!file_ || failed_) return 0;
  const std::size_t k = std::fread(buf, 1, n, file_);
  if (k < n && std::ferror(file_)) failed_ = true;
  return k;
}

int LineReader::Get() {
  if (pos_ == len_) {
    if (end_) return -1;
    len_ = source_.Read(buf_, sizeof buf_);
    pos_ = 0;
    if (len_ == 0) {
      end_ = true;
      return -1;
    }
  }
  // The byte is widened through unsigned char, so 0xFF comes back as 255 and never collides with
  // the -1 end mark.
  return static_cast<unsigned char>(buf_[pos_++]);
}

bool LineReader::Next(std::string& line) {
  line.clear();
  int c = Get();
  if (c < 0) return false;
  for (; c >= 0; c = Get()) {
    if (c == '\n') return true;
    if (c == '\r') {
      const int d = Get();
      if (d >= 0 && d != '\n') --pos_;  // lone CR: the byte after it starts the next line
      return true;
    }
    // Bytes beyond max_line_ are dropped, but the line still ends only at its terminator.
    if (line.size() < max_line_) line += static_cast<char>(c);
  }
  return true;
}

}  // namespace zorvan
