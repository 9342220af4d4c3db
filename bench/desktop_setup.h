#pragma once
// The two programs the desktop benchmarks start: the desktop program as its
// main() builds it, in a fresh program directory holding the shipped data,
// and a bare Qt window built the same way, as the yardstick.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QTemporaryDir>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/application.h"
#include "desktop/desktop.h"

namespace zorvan::bench {

// The offscreen platform unless the caller chose one: the benchmarks run
// where there is no display.
inline void UseOffscreenUnlessSet() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

// A program directory with the shipped catalogue, language files and state
// file, made the current directory as the program makes its own.
class ProgramDirectory {
 public:
  ProgramDirectory() {
    if (!dir_.isValid()) throw std::runtime_error("no temporary directory");
    for (const char* name : {"ZORVANL.PLK", "ZORVANL.ENU", "ZORVANL.DEU"})
      if (!QFile::copy(QString(ZORVAN_BIN_DIR) + "/" + name, dir_.filePath(name)))
        throw std::runtime_error(std::string("cannot copy ") + name);
    // The catalogue and the state file as shipped, not as a user or the
    // last run left them.
    if (!QFile::copy(ZORVAN_SHIPPED_CATALOGUE, dir_.filePath("ZORVANFIXDAT.TXT")) ||
        !QFile::copy(ZORVAN_SHIPPED_STATE, dir_.filePath("ZORVAN.ZRV")))
      throw std::runtime_error("cannot copy the catalogue or the state file");
    QDir::setCurrent(dir_.path());
  }
  std::string Path() const { return dir_.path().toStdString() + "/"; }

 private:
  QTemporaryDir dir_;
};

// The desktop program from its start to the first idle step done: the main
// window shown, the language applied and the catalogue lists filled (the
// lists hold items before that, built from the untranslated names).
class StartedDesktop {
 public:
  explicit StartedDesktop(const ProgramDirectory& dir) : StartedDesktop(dir.Path()) {}
  // In a program directory made by another process (the one that started
  // this one), already the current directory.
  explicit StartedDesktop(const std::string& program_directory) {
    StartupOptions options;
    options.program_directory = program_directory;
    options.state_file = true;
    app_ = std::make_unique<Application>(options);
    desktop_ = std::make_unique<desktop::Desktop>(*app_);
    desktop_->Start();
    const auto* materials = desktop_->MainWindow().findChild<QComboBox*>("ComboBoxMaterial");
    while (app_->language.LanguagePending || materials->count() == 0) QCoreApplication::processEvents();
  }
  Application& App() { return *app_; }
  desktop::Desktop& Desktop() { return *desktop_; }

 private:
  std::unique_ptr<Application> app_;
  std::unique_ptr<desktop::Desktop> desktop_;
};

// The yardstick: a main window with a label, shown, its events handled.
class BareWindow {
 public:
  BareWindow() {
    window_.setCentralWidget(new QLabel("ZORVAN TERMOWAL KOMPENSACJA"));
    window_.resize(1018, 613);
    window_.show();
    QCoreApplication::processEvents();
  }

 private:
  QMainWindow window_;
};

}  // namespace zorvan::bench
