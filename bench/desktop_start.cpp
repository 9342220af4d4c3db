// desktop_start [--bare] [--from-exec]: starts the desktop program to its
// first idle step (or, with --bare, a bare Qt window) and prints the time it
// took and the process's peak resident memory, for comparing the two in
// fresh processes.
//
// The clock starts in main(), before the QApplication. With --from-exec the
// program starts itself again and the clock starts just before that start,
// so that loading the libraries, which the user waits for too, is counted.
// The processor time is printed beside the elapsed time: on a shared machine
// it is the steadier of the two. The page faults are printed too.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "desktop_setup.h"

extern char** environ;

namespace {

// Where the process that started this one hands over its clock and the
// program directory it made.
constexpr const char* kSpawnedAt = "ZORVAN_BENCH_SPAWNED_NS";
constexpr const char* kDirectory = "ZORVAN_BENCH_PROGRAM_DIR";

std::int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// VmHWM of /proc/self/status in kB, or -1 where there is none.
long PeakResidentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

// User and system processor time of the process so far, in ms.
double ProcessorMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Page faults of the process so far, each a page first touched. Where a
// fault is dear (a virtual machine can take ten microseconds for one), the
// pages a start touches weigh as much as the work it does.
long PageFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt + usage.ru_majflt;
}

// Starts this program again without --from-exec, its clock running from
// now, and waits for it.
int StartAgain(const char* program, bool bare) {
  std::optional<zorvan::bench::ProgramDirectory> dir;
  if (!bare) {
    dir.emplace();
    setenv(kDirectory, dir->Path().c_str(), 1);
  }
  char* child_argv[] = {const_cast<char*>(program), const_cast<char*>(bare ? "--bare" : nullptr), nullptr};
  setenv(kSpawnedAt, std::to_string(NowNs()).c_str(), 1);
  pid_t child = 0;
  if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, child_argv, environ) != 0) {
    std::cerr << "desktop_start: cannot start itself again\n";
    return 2;
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return 2;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool bare = false, from_exec = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--bare") == 0) bare = true;
    if (std::strcmp(argv[i], "--from-exec") == 0) from_exec = true;
  }
  zorvan::bench::UseOffscreenUnlessSet();
  const char* spawned_at = std::getenv(kSpawnedAt);
  try {
    if (from_exec && spawned_at == nullptr) return StartAgain(argv[0], bare);
    // The program directory is the machine's, not part of the start.
    std::optional<zorvan::bench::ProgramDirectory> dir;
    std::string directory;
    if (!bare) {
      if (const char* given = std::getenv(kDirectory); given != nullptr && spawned_at != nullptr) {
        directory = given;
      } else {
        dir.emplace();
        directory = dir->Path();
      }
    }
    const std::int64_t start = spawned_at != nullptr ? std::stoll(spawned_at) : NowNs();
    // From the start of the process when the clock runs from its start.
    const double processor_at_start = spawned_at != nullptr ? 0.0 : ProcessorMs();
    const long faults_at_start = spawned_at != nullptr ? 0 : PageFaults();
    QApplication qt(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // The clocks are read while the window still stands: closing it is no
    // part of the start.
    const auto report = [&](const char* what) {
      std::cout << what << (spawned_at != nullptr ? " from_exec" : " from_main") << " start_ms "
                << (NowNs() - start) / 1e6 << " cpu_ms " << ProcessorMs() - processor_at_start << " peak_kb "
                << PeakResidentKb() << " page_faults " << PageFaults() - faults_at_start << '\n';
    };
    if (bare) {
      zorvan::bench::BareWindow window;
      report("bare");
    } else {
      zorvan::bench::StartedDesktop program(directory);
      report("desktop");
    }
  } catch (const std::exception& e) {
    std::cerr << "desktop_start: " << e.what() << '\n';
    return 2;
  }
  return 0;
}
