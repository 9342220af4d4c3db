#pragma once
// The whole program under its shell, started on copies of the shipped
// catalogue and language files, with a scripted desktop.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "fake_ui.h"
#include "platform/byte_source.h"
#include "project/text_document.h"
#include "shell/shell.h"
#include "support/shipped_copy.h"

namespace zorvan::test {

// The working directory `dir` while it lives (the state file is the
// working directory's).
struct InDirectory {
  explicit InDirectory(const std::string& dir) : previous(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  ~InDirectory() { std::filesystem::current_path(previous); }
  std::filesystem::path previous;
};

// The lines of a project file as any reader of the document sees them.
inline std::vector<std::string> FileLines(const std::string& path) {
  FileSource source(path);
  std::vector<std::string> lines;
  EXPECT_TRUE(source.IsOpen() && project::ReadDocument(source, lines)) << path;
  return lines;
}

struct ShellProgram : ShippedCopy {
  // A start of the program with the settings `ui` holds; with `state_file`
  // it reads the state file of its directory.
  void Start(bool state_file = false) {
    shell.reset();
    StartupOptions options;
    options.program_directory = dir.Dir();
    options.decimal_separator = separator;
    options.lcid = 1045;
    options.state_file = state_file;
    app = std::make_unique<Application>(options);
    shell = std::make_unique<shell::Shell>(*app, ui);
    main = app->FormKompensacja.get();
  }

  // The system's decimal separator at the next start.
  char separator = '.';
  FakeUi ui;
  std::unique_ptr<Application> app;
  std::unique_ptr<shell::Shell> shell;
  TFormKompensacja* main = nullptr;
};

}  // namespace zorvan::test
