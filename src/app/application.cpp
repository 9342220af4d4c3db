/*
 * Builds the headless program in a fixed order. The language state comes first, from the program
 * directory, the executable's name and the locale. Then the version information is read, the
 * catalogue is loaded, and the five windows are created and wired to each other and to the
 * catalogue. When the state file is asked for, it is read last. Project bundles the windows so the
 * project-file functions can read and write them. SaveStateFile and FillListsUntranslated act only
 * on what the constructor built, so they must follow it.
 */
#include "app/application.h"

#include "platform/files.h"
#include "platform/locales.h"
#include "platform/regional.h"
#include "platform/version_info.h"

namespace zorvan {

// The member initialisers run in declaration order, so language is built before the translator
// that is given it. An empty program directory falls back to the executable's directory, and a
// missing lcid falls back to the platform default.
Application::Application(const StartupOptions& options)
    : language(options.program_directory.empty() ? platform::ExecutableDirectory() : options.program_directory,
               platform::ExecutableName(), options.lcid.value_or(platform::DefaultLcid())),
      translator(language),
      Arguments(options.arguments),
      state_file_(options.state_file) {
  // The first start-up step: the program's version information.
  platform::ReadVersionInfo();
  // A catalogue path given in the options is used as it stands. Otherwise the file is looked up in
  // the program directory, ignoring case.
  const std::string path = options.catalogue_path
                               ? *options.catalogue_path
                               : platform::ResolveNoCase(ProgramDirectory(), Catalogue::kFileName);
  // A failed load does not stop start-up: the windows are still created, and CatalogueLoaded
  // reports the outcome.
  catalogue_loaded_ = catalogue.LoadCatalogueFile(path);

  FormKompensacja = std::make_unique<TFormKompensacja>(catalogue);
  // The separator, date pattern, echo and reporter are all set before FormCreate, which runs after
  // them.
  FormKompensacja->DecimalSeparator =
      options.decimal_separator.value_or(platform::DecimalSeparatorFromEnvironment());
  FormKompensacja->ShortDatePattern =
      options.short_date_pattern.value_or(platform::ShortDatePatternFromEnvironment());
  FormKompensacja->EchoMode = options.echo;
  FormKompensacja->LargeDiagonalReporter = options.large_diagonal_reporter;
  FormKompensacja->FormCreate();
  FormKompensacja->SetVisible(true);
  AutorOkno = std::make_unique<TAutorOkno>();
  AutorOkno->FormCreate();
  FormPOMOC = std::make_unique<TFormPOMOC>();
  FormWyborJezyka = std::make_unique<TFormWyborJezyka>(language);
  FormRoboczy = std::make_unique<TFormRoboczy>();
  // The working window is shared by raw pointer; the Application's unique_ptr keeps it alive as
  // long as the windows that point at it.
  FormKompensacja->FormRoboczy = FormRoboczy.get();
  FormWyborJezyka->WorkingWindow = FormRoboczy.get();
  // The lambda captures this, so it stays valid only while this Application lives.
  FormKompensacja->CatalogueLookup = [this](std::string_view fragment, std::string_view context) {
    std::string result;
    language.TranslateCatalogueText(fragment, result, context);
    return result;
  };
  // at_startup is true here. When the state file cannot be loaded, the language is chosen from the
  // command line or the locale instead.
  if (state_file_) {
    // The working window's creation: the state file's inputs, then the
    // temperature difference shown again.
    if (!LoadProjectFile(*this, std::string(kStateFileName), true)) ChooseLanguageWithoutStateFile(Project());
    FormRoboczy->REDat->SetLines({});
    FormKompensacja->OkreslenieRoznicyTemperatury();
  }
}

// Without a state file there is nothing to write, which counts as success.
bool Application::SaveStateFile() { return !state_file_ || SaveProjectFile(*this, std::string(kStateFileName)); }

ProjectWindows Application::Project() {
  return {*FormKompensacja, *FormWyborJezyka, *FormRoboczy, language, Arguments, Saved};
}

// The label is emptied first, so the temperature difference is shown again from blank before the
// lists are filled.
void Application::FillListsUntranslated() {
  FormKompensacja->LabelWyliczonaRoznicaTemperatur->SetCaption("");
  FormKompensacja->OkreslenieRoznicyTemperatury();
  FormKompensacja->FillCatalogueLists();
  lists_filled_ = true;
}

}  // namespace zorvan
