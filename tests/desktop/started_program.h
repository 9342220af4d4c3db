#pragma once
// The desktop program as the desktop tests start it: in a fresh directory
// holding copies of the shipped catalogue and language files, in Polish,
// its window shown and its first idle step done.

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QUrl>
#include <memory>

#include "app/application.h"
#include "desktop/desktop.h"

namespace zorvan::test {

// Writes `bytes` as the whole of the file `path`; false when it cannot.
inline bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The whole of the file `path`; empty when it cannot be read.
inline QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// While it lives, accepts every message box that shows, keeping its text.
class MessageBoxAnswerer {
 public:
  explicit MessageBoxAnswerer(int every_ms = 10) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        texts << box->text();
        box->accept();
      }
    });
    timer_.start(every_ms);
  }
  QStringList texts;

 private:
  QTimer timer_;
};

// Receives the addresses the program opens (set it as the handler of a
// scheme with QDesktopServices::setUrlHandler, slot "Open"), in place of the
// user's browser or mail program.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> opened;

 public slots:
  void Open(const QUrl& url) { opened << url; }
};

// Copies the shipped catalogue and language files into `dir`; false when
// the directory or a copy cannot be made.
inline bool CopyShippedFiles(const QTemporaryDir& dir) {
  if (!dir.isValid()) return false;
  // The catalogue as shipped, not one a user edited in the build.
  if (!QFile::copy(ZORVAN_SHIPPED_CATALOGUE, dir.filePath("ZORVANFIXDAT.TXT"))) return false;
  for (const char* name : {"ZORVANL.PLK", "ZORVANL.ENU", "ZORVANL.DEU"})
    if (!QFile::copy(QString(ZORVAN_BIN_DIR) + "/" + name, dir.filePath(name))) return false;
  return true;
}

// The start-up options of the program in `dir`: Polish (1045), `separator`
// for decimals, the state file of the directory read and written when
// `state_file` is set.
inline StartupOptions ProgramOptions(const QTemporaryDir& dir, char separator = '.', bool state_file = false) {
  StartupOptions options;
  options.program_directory = dir.path().toStdString() + "/";
  options.decimal_separator = separator;
  options.lcid = 1045;
  options.state_file = state_file;
  return options;
}

// Starts the program with `options` in place of the one held in `app` and
// `desktop`; false when its window did not show.
inline bool StartProgram(const StartupOptions& options, std::unique_ptr<Application>& app,
                         std::unique_ptr<desktop::Desktop>& desktop) {
  desktop.reset();
  app.reset();
  app = std::make_unique<Application>(options);
  desktop = std::make_unique<desktop::Desktop>(*app);
  app->language.LanguageFileToApply = "ZORVANL.PLK";
  desktop->MainWindow().show();
  if (!QTest::qWaitForWindowExposed(&desktop->MainWindow())) return false;
  desktop->GetShell().ApplicationEventsIdle();
  return true;
}

}  // namespace zorvan::test
