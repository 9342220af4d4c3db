#pragma once
// Program start-up and the five windows.
//
// The headless half of start-up: the program directory, the catalogue, the
// regional settings, and the windows created in their fixed order (main
// window, about box, help window, language dialog, working window). The
// desktop program and the headless calculator both start through here.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/form_kompensacja.h"
#include "catalogue/catalogue.h"
#include "localisation/form_roboczy.h"
#include "localisation/form_wybor_jezyka.h"
#include "localisation/language.h"
#include "localisation/translate_form.h"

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
  // Echo every frame calculation into the diagnostic files of the working
  // directory (the desktop program's single parameter ECHO).
  bool echo = false;
  // The locale whose language counts as the system's; the user's locale
  // (LC_ALL, LC_MESSAGES, LANG) when not given.
  std::optional<std::int32_t> lcid;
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

  const std::string& ProgramDirectory() const noexcept { return language.ProgramDirectory(); }
  // Whether the catalogue was read whole (a missing file is not).
  bool CatalogueLoaded() const noexcept { return catalogue_loaded_; }

  // Declared before the windows: they keep references to it.
  LanguageState language;
  ControlTranslator translator;
  Catalogue catalogue;
  std::unique_ptr<TFormKompensacja> FormKompensacja;
  std::unique_ptr<TAutorOkno> AutorOkno;
  std::unique_ptr<TFormPOMOC> FormPOMOC;
  std::unique_ptr<TFormWyborJezyka> FormWyborJezyka;
  std::unique_ptr<TFormRoboczy> FormRoboczy;

 private:
  bool catalogue_loaded_ = false;
};

}  // namespace zorvan
