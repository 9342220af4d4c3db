// zorvan-report: the headless calculator with a PDF printer. It takes
// zorvan-calc's arguments, and --report FILE.pdf writes the printed report
// of the tab as a PDF file, without a display.

#include <QGuiApplication>
#include <csignal>
#include <exception>
#include <iostream>

#include "cli/zorvan_calc.h"
#include "platform/safe_file.h"
#include "print/report_painter.h"

int main(int argc, char** argv) {
  zorvan::platform::FailWritesBeyondTheSizeLimit();
  // A reader gone from the output pipe (| head) fails the write instead of
  // ending the program before its --save and --report are done.
  std::signal(SIGPIPE, SIG_IGN);
  // The page needs fonts, not a screen: without a platform named by the
  // user, Qt's offscreen one, so that the program runs where there is no
  // display (a build machine, a script on a server).
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt would take its own options (-platform, -style...) out of the
  // arguments; ours are read from the untouched copy.
  const std::vector<std::string> args(argv + 1, argv + argc);
  int qt_argc = 1;
  QGuiApplication application(qt_argc, argv);
  try {
    const int status = zorvan::cli::RunCalc(args, std::cout, std::cerr, {}, zorvan::print::SavePdf);
    return zorvan::cli::FinishOutput(status, std::cout, std::cerr, "zorvan-report");
  } catch (const std::exception& e) {
    std::cerr << "zorvan-report: " << e.what() << '\n';
    return 2;
  }
}
