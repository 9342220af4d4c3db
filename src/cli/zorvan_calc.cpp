#include "cli/zorvan_calc.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>

#include "app/application.h"
#include "platform/regional.h"
#include "project/konfig_zrv.h"
#include "project/text_document.h"
#include "report/page.h"
#include "shell/shell.h"
#include "text/chars.h"
#include "text/numbers.h"

namespace zorvan::cli {
namespace {

// The language file of the windows' design language, whose texts the lists
// hold when no language was applied.
constexpr const char* kDesignLanguageFile = "ZORVANL.PLK";

const char* const kUsage =
    "usage: zorvan-calc [--catalogue FILE] [--lang ZORVANL.XXX] [--echo] [--tab N|all] [--pick LIST=INDEX]... "
    "[--set NAME=TEXT]... [--list] [--save FILE] [--report FILE.pdf] [PROJECT]\n"
    "       zorvan-calc --help";

const char* const kHelp =
    "Computes pipeline compensation tabs without the window, as the program does on every change of an\n"
    "input, and prints each tab's result table.\n"
    "\n"
    "  --catalogue FILE    read FILE instead of the catalogue ZORVANFIXDAT.TXT beside the program\n"
    "  --lang ZORVANL.XXX  first apply this language file of the program's directory\n"
    "  --echo              write the diagnostic files of every frame calculation into the working folder\n"
    "  --tab N|all         compute tab N (0 L, 1 U, 2 Z, 3 no compensation, 4 bellows, 5 double Z) or\n"
    "                      all six; by default the active tab (the project's, else the bellows)\n"
    "  --pick LIST=INDEX   choose item INDEX (from 0) of ComboBoxMaterial, ComboBoxRura or\n"
    "                      ComboBoxMieszek, as a user would\n"
    "  --set NAME=TEXT     type TEXT into the input NAME (EditTemperaturaMontazu, EditML, ...);\n"
    "                      RichEditObiekt takes the description's lines separated by newlines,\n"
    "                      DateTimePicker a date YYYY-MM-DD\n"
    "  --list              print the inputs --set takes with their texts and the items --pick can\n"
    "                      choose with their indices, as they are after PROJECT, the picks and the\n"
    "                      sets; tabs are then computed only when --tab is given\n"
    "  --save FILE         then save the inputs as a project file (extension .ZRV, the previous file\n"
    "                      kept as .BAK)\n"
    "  --report FILE.pdf   write the printed report of the tab computed (--tab N, else the active\n"
    "                      tab) as a PDF file (zorvan-report; zorvan-calc has no PDF printer)\n"
    "  PROJECT             first load this project file, as the Open command does\n"
    "  --help              print this help\n"
    "\n"
    "Picks and sets apply in the order given. Each computed tab prints its caption in brackets, its\n"
    "eight rows as caption, tab, value, the error message if the calculation stopped at a check, and\n"
    "the warnings raised.\n"
    "\n"
    "Exit status: 0 when no computed tab stopped at a check, 1 when one did, 2 for a usage error, a\n"
    "catalogue, language or project file that cannot be read, a save that failed, or results that\n"
    "could not be written to standard output (a full disk, a closed pipe). With --report:\n"
    "1 when the tab has no valid result (its message on standard error), 2 when the report cannot be\n"
    "made or written (\"Błąd wydruku!\" and the reason); in both cases nothing is written, and a file\n"
    "already under the name is left as it was.\n";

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
  std::optional<std::string> report;
  bool list = false;
  bool help = false;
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
      else if (n && *n >= kTabL && *n <= kTabDoubleZ) o.tab = *n;
      else throw UsageError{"--tab takes 0 to 5 or all, not \"" + v + "\""};
    } else if (a == "--pick" || a == "--set") {
      const std::string& v = value();
      const std::size_t eq = v.find('=');
      if (eq == std::string::npos || eq == 0) throw UsageError{a + " takes NAME=VALUE, not \"" + v + "\""};
      o.steps.push_back({a == "--pick", v.substr(0, eq), v.substr(eq + 1)});
    } else if (a == "--save") {
      o.save = value();
      // A name without a base ("", "folder/") would save a hidden ".ZRV".
      const std::string base = ChangeFileExt(*o.save, "");
      if (base.empty() || base.back() == '/') throw UsageError{"--save needs a file name, not \"" + *o.save + "\""};
    } else if (a == "--report") {
      o.report = value();
      if (o.report->empty() || o.report->back() == '/')
        throw UsageError{"--report needs a file name, not \"" + *o.report + "\""};
    } else if (a == "--list") {
      o.list = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a.size() > 1 && a.front() == '-') {
      throw UsageError{"unknown argument \"" + a + "\""};
    } else if (!o.project) {
      o.project = a;
    } else {
      throw UsageError{"one project file only, not also \"" + a + "\""};
    }
  }
  if (o.report && o.tab && *o.tab < 0) throw UsageError{"--report prints one tab, not all"};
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
  } else if (step.name == "RichEditObiekt") {
    form.RichEditObiekt->SetLines(project::SplitLines(step.value));
  } else if (step.name == "DateTimePicker") {
    std::int64_t seconds = 0;
    if (!platform::LocalNoonOfDate(step.value, seconds))
      throw UsageError{"--set: DateTimePicker takes a date YYYY-MM-DD, not \"" + step.value + "\""};
    form.DateTimePicker->SetDateTime(seconds);
  } else {
    auto* edit = form.FindAs<forms::Edit>(step.name);
    if (!edit) throw UsageError{"--set: no edit \"" + step.name + "\""};
    edit->SetText(step.value);
  }
}

// Prints the inputs --set takes, with their texts, and the items of the lists
// --pick chooses from, with their indices and the one selected.
void PrintList(const TFormKompensacja& form, std::ostream& out) {
  out << "[inputs]\n";
  for (const auto& component : form.Components())
    if (const auto* edit = dynamic_cast<const forms::Edit*>(component.get()))
      out << edit->Name() << '\t' << edit->Text() << '\n';
  for (const forms::ComboBox* list : {form.ComboBoxMaterial, form.ComboBoxRura, form.ComboBoxMieszek}) {
    out << '[' << list->Name() << "]\n";
    for (std::size_t i = 0; i < list->Count(); ++i) out << i << '\t' << text::TrimRight(list->Items()[i]) << '\n';
    out << "selected\t";
    if (list->ItemIndex() < 0) out << "none\n";
    else out << list->ItemIndex() << '\n';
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
            const std::string& program_directory, const ReportWriter& report_writer) {
  try {
    const Options options = Parse(args);
    if (options.help) {
      out << kUsage << "\n\n" << kHelp;
      return 0;
    }
    if (options.report && !report_writer)
      throw UsageError{"--report makes a PDF file, which zorvan-report does with the same arguments"};
    StartupOptions startup;
    startup.program_directory = program_directory;
    startup.catalogue_path = options.catalogue;
    startup.echo = options.echo;
    // The desktop program shows this warning in a box; here it is a line on
    // the error stream, and the calculation goes on.
    // The number is written with the window's decimal separator, known once
    // the window exists; the recalculation made while it is created solves
    // no frame (the lists are still empty).
    const TFormKompensacja* window = nullptr;
    startup.large_diagonal_reporter = [&err, &window](double largest) {
      err << "zorvan-calc: largest stiffness diagonal "
          << text::FloatToStr(largest, window != nullptr ? window->DecimalSeparator : '.') << '\n';
    };
    Application app(startup);
    window = app.FormKompensacja.get();
    // A catalogue that cannot be read, or one with lines refused, is no
    // ground for numbers given without anybody to tell: the window tells
    // the lines it left out at its start, here the calculation is refused.
    if (!app.CatalogueLoaded()) {
      err << "zorvan-calc: cannot read the catalogue \""
          << (options.catalogue ? *options.catalogue : app.ProgramDirectory() + Catalogue::kFileName)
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
    // applied; the file named is the one read or written (the ".ZRV" of the
    // name given), and the reason follows when there is one.
    std::string reason;
    auto file_error = [&](const forms::Label* message, const std::string& name) {
      err << message->Caption() << ": " << name << (reason.empty() ? "" : ": ") << reason << '\n';
      return 2;
    };
    if (options.project) {
      if (!LoadProjectFile(app, *options.project, false, &reason))
        return file_error(app.FormRoboczy->BladOdczytuPliku, ProjectFileToRead(*options.project));
      // Read as the window's Open reads it, which leaves the user's
      // language settings alone; the calculator has none of its own, so a
      // project saved again keeps the file's: its automatic choice, and the
      // language of its texts unless --lang put another into effect.
      app.FormWyborJezyka->CheckBoxJezykSystemuOperacyjnego->SetChecked(app.Saved.AutomaticLanguage);
    }
    for (const Step& step : options.steps) Apply(form, step);
    if (options.list) PrintList(form, out);

    std::vector<int> tabs;
    if (!options.tab) {
      if (!options.list || options.report) tabs.push_back(form.PageControl->ActivePageIndex());
    } else if (*options.tab < 0) tabs = {kTabL, kTabU, kTabZ, kTabNoCompensation, kTabBellows, kTabDoubleZ};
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
    if (options.save && options.project && !options.lang) {
      // The language line names the language of the list texts saved.
      // Without --lang the lists hold the catalogue's own names, those of
      // the design language: a list text saved as it was read is in the
      // file's language, one picked here in the design language. Where
      // they mix, the material's decides: the lists below it are built
      // from it, and a start that finds it keeps it.
      const std::string material = ProjectLines(app)[6];
      const bool as_read = material == app.Saved.MaterialText ||
                           (IsBlankListText(material) && IsBlankListText(app.Saved.MaterialText));
      app.language.NameLoadedLanguageFile(as_read ? app.Saved.LanguageFile : kDesignLanguageFile);
    }
    if (options.save && !SaveProjectFile(app, *options.save, &reason))
      return file_error(app.FormRoboczy->BladZapisuPliku, ProjectFileFor(*options.save));
    if (options.report) {
      // The tab just computed, as the print command recalculates first.
      const report::Report page = report::BuildReport(form, *app.FormRoboczy, tabs.front());
      if (page.outcome == report::Outcome::InvalidData) {
        err << page.message << '\n';
        return 1;
      }
      std::string error = page.reason;
      if (page.outcome == report::Outcome::Failed ||
          !report_writer(*options.report, page.page, shell::ReportMakerTexts(shell::MakerSettings{}), error)) {
        err << app.FormRoboczy->Label_Blad_Drukarki->Caption() << ": " << *options.report << ": " << error << '\n';
        return 2;
      }
    }
    return stopped ? 1 : 0;
  } catch (const UsageError& e) {
    err << "zorvan-calc: " << e.message << '\n' << kUsage << '\n';
    return 2;
  }
}

int FinishOutput(int status, std::ostream& out, std::ostream& err, const char* program) {
  errno = 0;
  out.flush();
  if (out) return status;
  const int error = errno;
  err << program << ": cannot write the results: " << (error != 0 ? std::strerror(error) : "write error") << '\n';
  return 2;
}

}  // namespace zorvan::cli
