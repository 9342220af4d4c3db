#pragma once
// Program start-up and the five windows.
//
// The headless half of start-up: the program directory, the catalogue, the
// regional settings, and the windows created in their fixed order (main
// window, about box, help window, language dialog, working window). The
// desktop program and the headless calculator both start through here.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/form_kompensacja.h"
#include "catalogue/catalogue.h"
#include "localisation/form_roboczy.h"
#include "localisation/form_wybor_jezyka.h"
#include "localisation/language.h"
#include "localisation/translate_form.h"
#include "project/konfig_zrv.h"

namespace zorvan {

struct StartupOptions {
  // Directory of the program (with a trailing "/"); the executable's own
  // directory when empty.
  std::string program_directory;
  // A catalogue to read instead of the one beside the program.
  std::optional<std::string> catalogue_path;
  // The decimal separator to show numbers with; the user's regional settings
  // when not given.
  std::optional<char> decimal_separator;
  // The short date pattern (platform/regional.h) of the printed report's
  // date; the user's regional settings when not given.
  std::optional<std::string> short_date_pattern;
  // Echo every frame calculation into the diagnostic files of the working
  // directory (the desktop program's single parameter ECHO).
  bool echo = false;
  // Receives the warning about a stiffness diagonal above 1e38: the desktop
  // program shows it in a modal box; when empty it goes to standard error.
  // It is given the number; it writes it with the decimal separator in force.
  std::function<void(double largest)> large_diagonal_reporter;
  // The locale whose language counts as the system's; the user's locale
  // (LC_ALL, LC_MESSAGES, LANG) when not given.
  std::optional<std::int32_t> lcid;
  // The program's command-line arguments, without the program's name. A
  // first argument of three characters names the language to use.
  std::vector<std::string> arguments;
  // Read the state file of the current directory when the working window is
  // created (the desktop program); the headless calculator starts from the
  // design-time inputs.
  bool state_file = false;
};

class Application {
 public:
  explicit Application(const StartupOptions& options);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Fills the three catalogue lists as the first language application does
  // when it has no translation: the temperature difference is shown again and
  // the lists are built from the untranslated names.
  void FillListsUntranslated();

  // Puts the language named by LanguageFileToApply into effect: loads the
  // file, translates the five windows in their fixed order (main window,
  // about box, language dialog, help window, working window), translates the
  // catalogue's names and rebuilds the catalogue lists, which recalculates.
  // When the file cannot be loaded nothing changes but the emptied table.
  // The translation table lives only during this call.
  void ApplyLanguage();

  // Saves the inputs into the state file of the current directory, as the
  // working window does when it is destroyed at shutdown. Nothing is written
  // unless the program started with its state file; false only when it did
  // and the file could not be written.
  bool SaveStateFile();

  const std::string& ProgramDirectory() const noexcept { return language.ProgramDirectory(); }
  // Whether the catalogue was read whole (a missing file is not).
  bool CatalogueLoaded() const noexcept { return catalogue_loaded_; }
  // Whether the catalogue lists were filled, by a language applied or
  // untranslated: until then they hold at most the texts a file named.
  bool ListsFilled() const noexcept { return lists_filled_; }

  // Declared before the windows: they keep references to it.
  LanguageState language;
  ControlTranslator translator;
  Catalogue catalogue;
  std::unique_ptr<TFormKompensacja> FormKompensacja;
  std::unique_ptr<TAutorOkno> AutorOkno;
  std::unique_ptr<TFormPOMOC> FormPOMOC;
  std::unique_ptr<TFormWyborJezyka> FormWyborJezyka;
  std::unique_ptr<TFormRoboczy> FormRoboczy;

  // The command-line arguments (StartupOptions::arguments).
  std::vector<std::string> Arguments;
  // The list texts of the project or state file last read.
  SavedSelections Saved;

  // The windows and state a project file is read into and written from.
  ProjectWindows Project();

 private:
  bool catalogue_loaded_ = false;
  bool state_file_ = false;
  bool lists_filled_ = false;
};

// The project file operations on this program's windows.
inline std::vector<std::string> ProjectLines(Application& app) { return ProjectLines(app.Project()); }
inline bool SaveProjectFile(Application& app, const std::string& file_name, std::string* error = nullptr,
                            const platform::ReplaceStepHook& on_step = {}) {
  return SaveProjectFile(app.Project(), file_name, error, on_step);
}
inline bool LoadProjectFile(Application& app, const std::string& file_name, bool at_startup,
                            std::string* error = nullptr) {
  return LoadProjectFile(app.Project(), file_name, at_startup, error);
}

}  // namespace zorvan
