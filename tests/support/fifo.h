#pragma once
// A named pipe where a test expects a file, for readers and writers that
// must refuse it at once. Should one wait on it instead (a reader opening or
// reading a pipe waits for a writer), a writer comes after a few seconds and
// leaves again, so that the waiting call sees an empty file and the test
// fails on what came back instead of hanging until the time-out.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace zorvan::test {

class Fifo {
 public:
  explicit Fifo(std::string path) : path_(std::move(path)) {
    ::mkfifo(path_.c_str(), 0644);
    guard_ = std::thread([this] { Release(); });
  }
  ~Fifo() {
    done_ = true;
    guard_.join();
    ::unlink(path_.c_str());
  }
  Fifo(const Fifo&) = delete;
  Fifo& operator=(const Fifo&) = delete;
  const std::string& Path() const noexcept { return path_; }

 private:
  void Release() {
    using namespace std::chrono_literals;
    const auto give_up = std::chrono::steady_clock::now() + 5s;
    while (!done_ && std::chrono::steady_clock::now() < give_up) std::this_thread::sleep_for(20ms);
    while (!done_) {
      // Opens only while a reader holds the pipe; closing it ends the read.
      const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
      std::this_thread::sleep_for(20ms);
    }
  }
  std::string path_;
  std::atomic<bool> done_{false};
  std::thread guard_;
};

}  // namespace zorvan::test
