#include "app/application.h"

#include "frame/echo.h"
#include "platform/files.h"
#include "platform/regional.h"

namespace zorvan {

Application::Application(const StartupOptions& options) {
  platform::SetDecimalSeparator(options.decimal_separator.value_or(platform::DecimalSeparatorFromEnvironment()));
  program_directory_ =
      options.program_directory.empty() ? platform::ExecutableDirectory() : options.program_directory;
  if (program_directory_.back() != '/') program_directory_ += '/';
  const std::string path = options.catalogue_path
                               ? *options.catalogue_path
                               : platform::ResolveNoCase(program_directory_, Catalogue::kFileName);
  catalogue_loaded_ = catalogue.LoadCatalogueFile(path);
  frame::SetEchoMode(options.echo);

  FormKompensacja = std::make_unique<TFormKompensacja>(catalogue);
  FormKompensacja->FormCreate();
  FormKompensacja->SetVisible(true);
  AutorOkno = std::make_unique<TAutorOkno>();
  FormPOMOC = std::make_unique<TFormPOMOC>();
  FormWyborJezyka = std::make_unique<TFormWyborJezyka>();
  FormRoboczy = std::make_unique<TFormRoboczy>();
  FormKompensacja->FormRoboczy = FormRoboczy.get();
}

void Application::FillListsUntranslated() {
  FormKompensacja->LabelWyliczonaRoznicaTemperatur->SetCaption("");
  FormKompensacja->OkreslenieRoznicyTemperatury();
  FormKompensacja->FillCatalogueLists();
}

}  // namespace zorvan
