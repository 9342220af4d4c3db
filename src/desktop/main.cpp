// zorvanfix: the desktop program. The windows, the calculation and every
// decision come from the Application and its shell; this is only their view.

#include <QApplication>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>

#include "app/application.h"
#include "desktop/desktop.h"
#include "desktop/pictures.h"
#include "frame/echo.h"
#include "platform/files.h"
#include "platform/safe_file.h"

int main(int argc, char** argv) {
  zorvan::platform::FailWritesBeyondTheSizeLimit();
  QApplication qt(argc, argv);
  // Qt sets the C library's locale from the user's environment; numbers
  // keep the "C" form there, as Qt advises, so that no C-library
  // formatting in the program writes the user's decimal point behind the
  // program's own regional settings.
  std::setlocale(LC_NUMERIC, "C");
  // The settings store of the user (skins) is named after the maker.
  QCoreApplication::setOrganizationName("Zorvan");
  QCoreApplication::setApplicationName("Kompensacja");
  // The windows' picture in the task bar and the window switcher is the
  // menu entry's, by which name a desktop also matches them to the entry.
  QApplication::setWindowIcon(zorvan::desktop::SvgIcon(":/icons/zorvanfix.svg"));
  QGuiApplication::setDesktopFileName("zorvanfix");
  // The main window's end is the shell's decision, not the last window's.
  QApplication::setQuitOnLastWindowClosed(false);
  // Qt's own buttons (Yes, No, Cancel, the file dialogs) in the user's
  // language until the program's own language is applied; from then on in
  // the program's language.
  zorvan::desktop::InstallQtTranslations(QLocale::system());
  // The program works in its own directory, as its desktop entry starts it:
  // the state file beside it carries the inputs from one run to the next
  // wherever it was started from. The directory by its bytes, as the
  // program finds its files there: a name that is no valid UTF-8 is not
  // Qt's to decode.
  const std::string program_directory = zorvan::platform::ExecutableDirectory();
  if (chdir(program_directory.c_str()) != 0)
    std::cerr << "zorvanfix: cannot work in " << program_directory << ": " << std::strerror(errno) << '\n';
  try {
    zorvan::StartupOptions options;
    options.arguments.assign(argv + 1, argv + argc);
    options.echo = zorvan::frame::EchoRequested(options.arguments);
    options.state_file = true;
    zorvan::Application app(options);
    zorvan::desktop::Desktop desktop(app);
    return desktop.Run();
  } catch (const std::exception& e) {
    std::cerr << "zorvanfix: " << e.what() << '\n';
    return 2;
  }
}
