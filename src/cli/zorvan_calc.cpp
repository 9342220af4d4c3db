#include "cli/zorvan_calc.h"

#include <charconv>
#include <optional>

#include "app/application.h"
#include "project/konfig_zrv.h"

namespace zorvan::cli {
namespace {

const char* const kUsage =
    "usage: zorvan-calc [--catalogue FILE] [--lang ZORVANL.XXX] [--echo] [--tab N|all] [--pick LIST=INDEX]... "
    "[--set NAME=TEXT]... [--save FILE] [PROJECT]";

struct Step {
  bool pick;  // --pick, else --set
  std::string name, value;
};

struct Options {
  std::optional<std::string> catalogue;
  std::optional<std::string> lang;
  std::optional<int> tab;  // -1: all
  std::vector<Step> steps;
  bool echo = false;
  std::optional<std::string> project;
  std::optional<std::string> save;
};

struct UsageError {
  std::string message;
};

std::optional<int> WholeNumber(const std::string& s) {
  int v = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

Options Parse(const std::vector<std::string>& args) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw UsageError{a + " needs a value"};
      return args[++i];
    };
    if (a == "--catalogue") {
      o.catalogue = value();
    } else if (a == "--echo") {
      o.echo = true;
    } else if (a == "--lang") {
      o.lang = value();
    } else if (a == "--tab") {
      const std::string& v = value();
      const auto n = WholeNumber(v);
      if (v == "all") o.tab = -1;
      else if (n && *n >= 0 && *n <= 5) o.tab = *n;
      else throw UsageError{"--tab takes 0 to 5 or all, not \"" + v + "\""};
    } else if (a == "--pick" || a == "--set") {
      const std::string& v = value();
      const std::size_t eq = v.find('=');
      if (eq == std::string::npos || eq == 0) throw UsageError{a + " takes NAME=VALUE, not \"" + v + "\""};
      o.steps.push_back({a == "--pick", v.substr(0, eq), v.substr(eq + 1)});
    } else if (a == "--save") {
      o.save = value();
    } else if (a.size() > 1 && a.front() == '-') {
      throw UsageError{"unknown argument \"" + a + "\""};
    } else if (!o.project) {
      o.project = a;
    } else {
      throw UsageError{"one project file only, not also \"" + a + "\""};
    }
  }
  return o;
}

void Apply(TFormKompensacja& form, const Step& step) {
  if (step.pick) {
    auto* list = form.FindAs<forms::ComboBox>(step.name);
    if (!list || (step.name != "ComboBoxMaterial" && step.name != "ComboBoxRura" &&
                  step.name != "ComboBoxMieszek"))
      throw UsageError{"--pick: no list \"" + step.name +
                       "\" (ComboBoxMaterial, ComboBoxRura or ComboBoxMieszek)"};
    const auto index = WholeNumber(step.value);
    if (!index || *index < 0 || static_cast<std::size_t>(*index) >= list->Count())
      throw UsageError{"--pick: " + step.name + " has no item \"" + step.value + "\" (it has " +
                       std::to_string(list->Count()) + ")"};
    list->UserSelect(*index);
  } else {
    auto* edit = form.FindAs<forms::Edit>(step.name);
    if (!edit) throw UsageError{"--set: no edit \"" + step.name + "\""};
    edit->SetText(step.value);
  }
}

// Prints one computed tab; true when its calculation stopped at a check.
bool PrintTab(TFormKompensacja& form, int tab, std::ostream& out) {
  out << '[' << form.PageControl->Pages()[static_cast<std::size_t>(tab)]->Caption() << "]\n";
  const forms::ValueListEditor* table = form.ResultTable(tab);
  for (int row = 1; row <= table->RowCount(); ++row)
    out << table->Key(row) << '\t' << table->Value(row) << '\n';
  const std::string& error = form.LabelErr->Caption();
  if (!error.empty()) out << "error\t" << error << '\n';
  std::string warnings;
  for (const forms::Image* image : {form.Image_5, form.Image_7, form.Image_81, form.Image_82})
    if (image->Visible()) warnings += (warnings.empty() ? "" : " ") + image->Name();
  if (!warnings.empty()) out << "warnings\t" << warnings << '\n';
  return !error.empty();
}

}  // namespace

int RunCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            const std::string& program_directory) {
  try {
    const Options options = Parse(args);
    StartupOptions startup;
    startup.program_directory = program_directory;
    startup.catalogue_path = options.catalogue;
    startup.echo = options.echo;
    // The desktop program shows this warning in a box; here it is a line on
    // the error stream, and the calculation goes on.
    startup.large_diagonal_reporter = [&err](const std::string& largest) {
      err << "zorvan-calc: largest stiffness diagonal " << largest << '\n';
    };
    Application app(startup);
    if (options.catalogue && !app.CatalogueLoaded()) {
      err << "zorvan-calc: cannot read the catalogue \"" << *options.catalogue
          << "\": " << app.catalogue.LoadError << '\n';
      return 2;
    }
    if (options.lang) {
      // As the first idle moment of the program: the language application
      // fills the lists with the translated names.
      app.language.LanguageFileToApply = *options.lang;
      app.ApplyLanguage();
      if (app.language.LanguagePending) {
        err << "zorvan-calc: " << app.language.LoadError
            << " (a language file is named ZORVANL. and three letters or digits, and lies in the "
               "program's directory "
            << app.ProgramDirectory() << ")\n";
        return 2;
      }
    } else {
      app.FillListsUntranslated();
    }
    TFormKompensacja& form = *app.FormKompensacja;
    // The message texts are the working window's captions, in the language
    // applied.
    auto file_error = [&](const forms::Label* message, const std::string& name) {
      err << message->Caption() << ": " << name << '\n';
      return 2;
    };
    if (options.project && !LoadProjectFile(app, *options.project, false))
      return file_error(app.FormRoboczy->BladOdczytuPliku, *options.project);
    for (const Step& step : options.steps) Apply(form, step);

    std::vector<int> tabs;
    if (!options.tab) tabs.push_back(form.PageControl->ActivePageIndex());
    else if (*options.tab < 0) tabs = {0, 1, 2, 3, 4, 5};
    else tabs.push_back(*options.tab);
    bool stopped = false;
    for (int tab : tabs) {
      form.Recalculate(tab);
      stopped |= PrintTab(form, tab, out);
      // The window shows only "FEM"; the reason is for whoever runs this.
      if (!form.LastFaultReason.empty())
        err << "zorvan-calc: " << form.PageControl->Pages()[static_cast<std::size_t>(tab)]->Caption()
            << ": FEM: " << form.LastFaultReason << '\n';
    }
    out.flush();
    if (options.save && !SaveProjectFile(app, *options.save))
      return file_error(app.FormRoboczy->BladZapisuPliku, *options.save);
    return stopped ? 1 : 0;
  } catch (const UsageError& e) {
    err << "zorvan-calc: " << e.message << '\n' << kUsage << '\n';
    return 2;
  }
}

}  // namespace zorvan::cli
