#pragma once
// Where a reader's bytes come from: a file or memory. Every file reader of the
// program reads through this one interface, so tests and fuzzers feed the
// same code from memory that the program feeds from disk.

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace zorvan {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Reads up to n bytes into buf; returns how many were read, 0 at the end or
  // after an error.
  virtual std::size_t Read(char* buf, std::size_t n) = 0;
  // True once a read has failed with an input/output error.
  virtual bool Failed() const noexcept = 0;
};

class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::string_view data) noexcept : data_(data) {}
  std::size_t Read(char* buf, std::size_t n) override;
  bool Failed() const noexcept override { return false; }

 private:
  std::string_view data_;
};

class FileSource final : public ByteSource {
 public:
  // Opens the file for reading; IsOpen tells whether that worked. Only a
  // regular file is opened: a directory, a pipe or a device is refused at
  // once, without waiting for a pipe's writer or a device's data. A source
  // that is not open reads nothing and counts as failed.
  explicit FileSource(const std::string& path);
  ~FileSource() override;
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;
  bool IsOpen() const noexcept { return file_ != nullptr; }
  std::size_t Read(char* buf, std::size_t n) override;
  bool Failed() const noexcept override { return failed_; }
  // Why the file could not be opened or read ("not a regular file", or the
  // system's reason); empty while all is well.
  const std::string& Error() const noexcept { return error_; }

 private:
  std::FILE* file_ = nullptr;
  bool failed_ = false;
  std::string error_;
};

// Reads the whole source into `out` (replacing what it held), but never more
// than `max_bytes`: a source that holds more is TooLarge, so that a device or
// a pipe without end cannot exhaust memory.
enum class ReadAllStatus { Ok, Failed, TooLarge };
ReadAllStatus ReadAll(ByteSource& source, std::size_t max_bytes, std::string& out);
// The same, but `out` keeps what was read before the end: the first
// `max_bytes` when the source is TooLarge, what came before the error when
// it Failed. For readers that use what they can read of a file.
ReadAllStatus ReadPrefix(ByteSource& source, std::size_t max_bytes, std::string& out);

// Splits a byte source into physical lines. A line ends at LF, CR LF or a lone
// CR. Only the first `max_line` bytes of a line are kept; the rest is read
// and dropped, so a line of any length costs bounded memory. At most
// `max_total` bytes are read, so that an endless source (a device, a pipe)
// ends too.
class LineReader {
 public:
  LineReader(ByteSource& source, std::size_t max_line, std::size_t max_total)
      : source_(source), max_line_(max_line), max_total_(max_total) {}
  // Next physical line without its line end; false at the end, after an
  // error or once max_total bytes have been read.
  bool Next(std::string& line);
  bool Failed() const noexcept { return source_.Failed(); }
  // True when reading stopped at max_total bytes before the source's end.
  bool TooLarge() const noexcept { return too_large_; }
  // Physical lines returned so far.
  std::size_t LineNumber() const noexcept { return lines_; }

 private:
  int Get();
  ByteSource& source_;
  std::size_t max_line_, max_total_;
  char buf_[65536];
  std::size_t pos_ = 0, len_ = 0, total_ = 0, lines_ = 0;
  bool end_ = false, too_large_ = false;
};

}  // namespace zorvan
