// desktop_start [--bare]: starts the desktop program to its first idle step
// (or, with --bare, a bare Qt window) and prints the time it took and the
// process's peak resident memory, for comparing the two in fresh processes.
// The processor time is printed beside the elapsed time: on a shared machine
// it is the steadier of the two.

#include <QElapsedTimer>
#include <sys/resource.h>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "desktop_setup.h"

namespace {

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

}  // namespace

int main(int argc, char** argv) {
  const bool bare = argc > 1 && std::strcmp(argv[1], "--bare") == 0;
  zorvan::bench::UseOffscreenUnlessSet();
  QElapsedTimer clock;
  clock.start();
  const double processor_at_start = ProcessorMs();
  QApplication qt(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  try {
    if (bare) {
      zorvan::bench::BareWindow window;
      std::cout << "bare";
    } else {
      zorvan::bench::ProgramDirectory dir;
      zorvan::bench::StartedDesktop program(dir);
      std::cout << "desktop";
    }
  } catch (const std::exception& e) {
    std::cerr << "desktop_start: " << e.what() << '\n';
    return 2;
  }
  std::cout << " start_ms " << clock.nsecsElapsed() / 1e6 << " cpu_ms " << ProcessorMs() - processor_at_start
            << " peak_kb " << PeakResidentKb() << '\n';
  return 0;
}
