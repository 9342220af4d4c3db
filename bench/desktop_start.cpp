// desktop_start [--bare]: starts the desktop program to its first idle step
// (or, with --bare, a bare Qt window) and prints the time it took and the
// process's peak resident memory, for comparing the two in fresh processes.

#include <QElapsedTimer>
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

}  // namespace

int main(int argc, char** argv) {
  const bool bare = argc > 1 && std::strcmp(argv[1], "--bare") == 0;
  zorvan::bench::UseOffscreenUnlessSet();
  QElapsedTimer clock;
  clock.start();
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
  std::cout << " start_ms " << clock.nsecsElapsed() / 1e6 << " peak_kb " << PeakResidentKb() << '\n';
  return 0;
}
