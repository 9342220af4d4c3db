#pragma once
// The whole program under its shell, started on copies of the shipped
// catalogue and language files, with a scripted desktop.

#include <memory>

#include "app/application.h"
#include "fake_ui.h"
#include "shell/shell.h"
#include "support/shipped_copy.h"

namespace zorvan::test {

struct ShellProgram : ShippedCopy {
  // A start of the program with the settings `ui` holds; with `state_file`
  // it reads the state file of its directory.
  void Start(bool state_file = false) {
    shell.reset();
    StartupOptions options;
    options.program_directory = dir.Dir();
    options.decimal_separator = '.';
    options.lcid = 1045;
    options.state_file = state_file;
    app = std::make_unique<Application>(options);
    shell = std::make_unique<shell::Shell>(*app, ui);
    main = app->FormKompensacja.get();
  }

  FakeUi ui;
  std::unique_ptr<Application> app;
  std::unique_ptr<shell::Shell> shell;
  TFormKompensacja* main = nullptr;
};

}  // namespace zorvan::test
