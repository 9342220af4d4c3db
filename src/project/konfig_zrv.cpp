#include "project/konfig_zrv.h"

#include <charconv>
#include <exception>
#include <filesystem>

#include <stdexcept>

#include "platform/byte_source.h"
#include "platform/files.h"
#include "platform/safe_file.h"
#include "project/rtf.h"
#include "project/text_document.h"
#include "text/chars.h"

namespace zorvan {
namespace {

// Separates the lines of the object description within line 1 (U+02D9).
constexpr std::string_view kDescriptionSeparator = "\xCB\x99";
constexpr std::size_t kDescriptionLines = 4;

// The edits of lines 11 to 23 and of lines 25 to 30, by name.
constexpr std::string_view kGeometryEdits[] = {"EditLL2", "EditLlp", "EditLkat", "EditLL1", "EditLls",
                                               "EditUL",  "EditUB",  "EditUH",   "EditUls", "EditZL",
                                               "EditZH",  "EditZls", "EditML"};
constexpr std::string_view kPressureAndDoubleZEdits[] = {"EditCisnienie", "Edit2ZL1", "Edit2ZL2",
                                                         "Edit2ZB",       "Edit2ZH",  "Edit2Zls"};

// A component of the main window that the format needs; its absence is a
// fault of the program, not of the file.
template <class T>
T& Need(const forms::Form& form, std::string_view name) {
  T* c = form.FindAs<T>(name);
  if (c == nullptr) throw std::logic_error("project file: no component " + std::string(name));
  return *c;
}

// The item an empty list gets for a blank text read.
constexpr std::string_view kBlankListItem = "-";

std::size_t ExtensionStart(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  const std::size_t slash = name.rfind('/');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return name.size();
  return dot;
}

// The path of `name` as the original platform finds it: the last component
// is matched without regard to case in its folder.
std::string ResolvePath(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  if (slash == std::string::npos) return platform::ResolveNoCase("", name);
  return platform::ResolveNoCase(name.substr(0, slash + 1), std::string_view(name).substr(slash + 1));
}

// The file of the project `file_name` names, as the user chose it, with
// `extension` (".ZRV" or ".BAK"): the name with its extension replaced,
// found without regard to case; but when the name as given is an existing
// project file (".ZRV" in any case), that file and a backup of its own
// spelling. The user chose that spelling, and in a folder that tells case
// apart another spelling is another project, with its own backup.
std::string ProjectPath(const std::string& file_name, std::string_view extension) {
  std::error_code ec;
  if (text::AsciiUpper(ExtractFileExt(file_name)) == ".ZRV" && std::filesystem::exists(file_name, ec))
    return extension == ".ZRV" ? file_name : ChangeFileExt(file_name, extension);
  return ResolvePath(ChangeFileExt(file_name, extension));
}

// Line 10: the text as a whole decimal integer, 0 when it is none.
int TabIndexOf(std::string_view text) {
  text = text::Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return 0;
  return value < 0 ? 0 : value > 5 ? 5 : value;
}

// The description lines held by line 1: at most four cuts at the separator;
// what follows a fourth one is dropped.
std::vector<std::string> DescriptionLines(std::string_view line) {
  std::vector<std::string> lines;
  for (;;) {
    if (lines.size() == kDescriptionLines) return lines;
    const std::size_t cut = line.find(kDescriptionSeparator);
    if (cut == std::string_view::npos) break;
    lines.emplace_back(line.substr(0, cut));
    line.remove_prefix(cut + kDescriptionSeparator.size());
  }
  lines.emplace_back(line);
  return lines;
}

}  // namespace

std::string ChangeFileExt(std::string_view name, std::string_view extension) {
  std::string result(name.substr(0, ExtensionStart(name)));
  result += extension;
  return result;
}

std::string ExtractFileExt(std::string_view name) { return std::string(name.substr(ExtensionStart(name))); }

std::vector<std::string> ProjectLines(const ProjectWindows& w) {
  const forms::Form& f = w.main;
  auto text = [&f](std::string_view name) { return Need<forms::Edit>(f, name).Text(); };
  // The item standing for a blank text is saved blank again, which keeps
  // the list's own choice when read: saved as "-", it matched no item of
  // the filled lists, which were then left without a selection. A list left
  // without a selection by a text that named none of its items (written in
  // another language, or with another catalogue) saves that text again:
  // the user chose nothing in its place, and a project opened and saved
  // must not lose its pipe for a program that can read it. An empty list
  // is no such case: a pipe with no bellows of its DN empties the
  // compensator list, and the compensator read before stays unsaved.
  auto item = [&f](std::string_view name, const std::string& read) {
    const forms::ComboBox& list = Need<forms::ComboBox>(f, name);
    const std::string shown = list.Count() > 0 && list.ItemIndex() < 0 ? read : list.Text();
    return IsBlankListText(shown) ? std::string() : shown;
  };
  std::vector<std::string> lines;
  lines.reserve(kProjectLines);
  lines.emplace_back(kProjectHeader);
  const std::vector<std::string>& description = Need<forms::RichEdit>(f, "RichEditObiekt").Lines();
  std::string first;
  for (std::size_t i = 0; i < description.size() && i < kDescriptionLines; ++i) {
    if (i > 0) first += kDescriptionSeparator;
    first += description[i];
  }
  lines.push_back(std::move(first));
  lines.push_back(text("EditWykonal"));
  lines.emplace_back(w.language_dialog.CheckBoxJezykSystemuOperacyjnego->Checked() ? "YESAUTO" : "NO_AUTO");
  lines.push_back(w.language.LanguageFileForNextStart());
  lines.push_back(text("EditLokalizacja"));
  lines.push_back(item("ComboBoxMaterial", w.saved.MaterialText));
  lines.push_back(item("ComboBoxRura", w.saved.PipeText));
  lines.push_back(text("EditTemperaturaMontazu"));
  lines.push_back(text("EditTemperaturaTechnologiczna"));
  lines.push_back(std::to_string(Need<forms::PageControl>(f, "PageControl").ActivePageIndex()));
  for (std::string_view name : kGeometryEdits) lines.push_back(text(name));
  lines.push_back(item("ComboBoxMieszek", w.saved.CompensatorText));
  for (std::string_view name : kPressureAndDoubleZEdits) lines.push_back(text(name));
  return lines;
}

bool SaveProjectFile(const ProjectWindows& w, const std::string& file_name, std::string* error,
                     const platform::ReplaceStepHook& on_step) {
  // A name that is all type (".ukryty") would be saved as a hidden ".ZRV",
  // the same file for every such name.
  if (const std::string base = ChangeFileExt(file_name, ""); base.empty() || base.back() == '/') {
    if (error) *error = "no file name before the type";
    return false;
  }
  forms::RichEdit& buffer = *w.working.REWeWy;
  buffer.SetLines({});
  try {
    buffer.SetLines(ProjectLines(w));
    const std::string document = project::WriteRtfDocument(buffer.Lines());
    // What is saved must open again: the reader takes documents of at most
    // kMaxDocumentBytes, and the texts of the inputs have no bound of their
    // own.
    if (document.size() > project::kMaxDocumentBytes) {
      if (error)
        *error = "the project would be larger than " + std::to_string(project::kMaxDocumentBytes >> 20) +
                 " MiB, more than can be opened";
      return false;
    }
    const std::string path = ProjectFileFor(file_name);
    const std::string backup = ProjectPath(file_name, ".BAK");
    return platform::ReplaceFile(path, document, backup, error, on_step);
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return false;
  }
}

std::string ProjectFileFor(const std::string& file_name) { return ProjectPath(file_name, ".ZRV"); }

// The file read for `file_name`: a backup (".BAK") as chosen, when the user
// opens it to go back to it; else the project file the name stands for, as
// for any other name (a report "proj.pdf" chosen beside it opens the
// project). Reading the ".ZRV" beside a chosen backup showed the newer
// version as the older one, and the next save then replaced the backup,
// the only copy of the older.
std::string ProjectFileToRead(const std::string& file_name) {
  // The backup is found as every file is, without regard to case: "proj.bak"
  // typed for PROJ.BAK must not open the newer project instead.
  if (text::AsciiUpper(ExtractFileExt(file_name)) == ".BAK") {
    std::error_code ec;
    if (const std::string backup = ResolvePath(file_name); std::filesystem::is_regular_file(backup, ec))
      return backup;
  }
  return ProjectPath(file_name, ".ZRV");
}

namespace {

// The language a start applies: the file named, or with the automatic
// choice the installed language nearest the system's.
void StartupLanguage(LanguageState& language, bool automatic, const std::string& named) {
  language.LanguageFileToApply = named;
  language.HelpFileName = "ZORVANFIXH" + ExtractFileExt(named);
  if (automatic) {
    language.LanguageFileToApply = "ZORVANL." + language.StartupLanguageExt;
    language.HelpFileName = "ZORVANFIXH." + language.StartupLanguageExt;
  }
}

// A three-letter first command-line argument names the language.
void ArgumentLanguage(LanguageState& language, const std::vector<std::string>& arguments) {
  if (arguments.empty()) return;
  const std::string first = text::AsciiUpper(text::Trim(arguments.front()));
  if (text::CharCount(first) == 3) {
    language.LanguageFileToApply = "ZORVANL." + first;
    language.HelpFileName = "ZORVANFIXH." + first;
  }
}

}  // namespace

void ChooseLanguageWithoutStateFile(const ProjectWindows& w) {
  StartupLanguage(w.language, w.language_dialog.CheckBoxJezykSystemuOperacyjnego->Checked(), "");
  ArgumentLanguage(w.language, w.arguments);
}

bool LoadProjectFile(const ProjectWindows& w, const std::string& file_name, bool at_startup,
                     std::string* error) {
  forms::RichEdit& buffer = *w.working.REWeWy;
  buffer.SetLines({});
  {
    FileSource source(ProjectFileToRead(file_name));
    std::vector<std::string> lines;
    std::string reason;
    if (!source.IsOpen() || !project::ReadDocument(source, lines, &reason)) {
      if (error) *error = source.Error().empty() ? reason : source.Error();
      return false;
    }
    if (lines.empty() || lines[0] != kProjectHeader) {
      if (error) *error = "not a project file";
      return false;
    }
    buffer.SetLines(std::move(lines));
  }
  const std::vector<std::string>& lines = buffer.Lines();
  auto line = [&lines](std::size_t i) { return i < lines.size() ? lines[i] : std::string(); };
  const forms::Form& f = w.main;
  auto edit = [&f](std::string_view name) -> forms::Edit& { return Need<forms::Edit>(f, name); };
  auto combo = [&f](std::string_view name) -> forms::ComboBox& { return Need<forms::ComboBox>(f, name); };
  // A list's change handler, as a user's choice runs it.
  auto changed = [](forms::ComboBox& c) {
    if (c.OnChange) c.OnChange();
  };
  LanguageState& language = w.language;
  SavedSelections& saved = w.saved;
  try {
    Need<forms::RichEdit>(f, "RichEditObiekt").SetLines(DescriptionLines(line(1)));
    edit("EditWykonal").SetText(line(2));
    // The file's language settings are the user's own only in the state
    // file. A project opened (a colleague's, written in another language)
    // leaves them as they are: taken over, its language would be written
    // into the next state file as the language of list texts that are the
    // window's, and the next start would look for them in vain; its choice
    // of the automatic language would become the user's too. Its language
    // is kept as that of its texts (saved.LanguageFile below).
    const bool automatic = text::Trim(line(3)) == "YESAUTO";
    if (at_startup) {
      w.language_dialog.CheckBoxJezykSystemuOperacyjnego->SetChecked(automatic);
      language.NameLoadedLanguageFile(line(4));
      StartupLanguage(language, automatic, line(4));
    } else {
      language.LanguageFileToApply.clear();
    }
    ArgumentLanguage(language, w.arguments);
    edit("EditLokalizacja").SetText(line(5));
    saved.LanguageFile = line(4);
    saved.AutomaticLanguage = automatic;
    // Only a state file that names no list at all (the one shipped, or one
    // written before the lists were filled) leaves the lists their own
    // choice; one that names a material and leaves the compensator blank
    // was written with no compensator chosen, and keeps none.
    saved.BlankKeepsChoice =
        at_startup && IsBlankListText(line(6)) && IsBlankListText(line(7)) && IsBlankListText(line(24));
    saved.MaterialText = line(6);
    SelectSavedText(combo("ComboBoxMaterial"), saved.MaterialText, saved.BlankKeepsChoice);
    changed(combo("ComboBoxMaterial"));
    saved.PipeText = line(7);
    SelectSavedText(combo("ComboBoxRura"), saved.PipeText, saved.BlankKeepsChoice);
    changed(combo("ComboBoxRura"));
    edit("EditTemperaturaMontazu").SetText(line(8));
    edit("EditTemperaturaTechnologiczna").SetText(line(9));
    Need<forms::PageControl>(f, "PageControl").SetActivePageIndex(TabIndexOf(line(10)));
    std::size_t next = 11;
    for (std::string_view name : kGeometryEdits) edit(name).SetText(line(next++));
    saved.CompensatorText = line(24);
    SelectSavedCompensator(combo("ComboBoxMieszek"), combo("ComboBoxRura"), saved.CompensatorText,
                           saved.BlankKeepsChoice);
    next = 25;
    for (std::string_view name : kPressureAndDoubleZEdits) edit(name).SetText(line(next++));
    // The handlers above computed on the tab that was showing, and only for
    // the texts that changed; the tab read is set without its handler, and
    // the compensator read after the pipe's handler computed with its last
    // item. So the tab read is computed once more, with everything read.
    forms::PageControl& pages = Need<forms::PageControl>(f, "PageControl");
    if (pages.OnChange) pages.OnChange();
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return false;
  }
  buffer.SetLines({});
  return true;
}

bool IsBlankListText(std::string_view text) {
  const std::string_view read = text::Trim(text);
  return read.empty() || read == kBlankListItem;
}

void SelectSavedText(forms::ComboBox& combo, const std::string& text, bool blank_keeps_choice) {
  const bool blank = IsBlankListText(text);
  if (blank && combo.Count() > 0 && blank_keeps_choice) return;
  // A project naming no item selects none: the choice a list has by then
  // (after the material's handler, the last pipe of the material) is no
  // choice of the project's, and the tab says so instead of computing it.
  SelectComboItemByText(combo, blank ? std::string() : text);
}

void SelectSavedCompensator(forms::ComboBox& compensators, const forms::ComboBox& pipes, const std::string& text,
                            bool blank_keeps_choice) {
  if (compensators.Count() == 0 && pipes.ItemIndex() >= 0 && pipes.Text() != kBlankListItem) return;
  SelectSavedText(compensators, text, blank_keeps_choice);
}

namespace {

// A list text with every decimal comma (a comma between two digits) written
// as a point.
std::string WithDecimalPoints(std::string_view text) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  std::string out(text);
  for (std::size_t i = 1; i + 1 < out.size(); ++i)
    if (out[i] == ',' && digit(out[i - 1]) && digit(out[i + 1])) out[i] = '.';
  return out;
}

}  // namespace

void SelectComboItemByText(forms::ComboBox& combo, const std::string& text) {
  if (combo.Count() == 0) {
    combo.Add(text::Trim(text).empty() ? std::string(kBlankListItem) : text);
    combo.SetItemIndex(0);
    return;
  }
  const std::vector<std::string>& items = combo.Items();
  for (std::size_t i = 0; i < items.size(); ++i)
    if (text::EqualNoCase(items[i], text)) {
      combo.SetItemIndex(static_cast<int>(i));
      return;
    }
  // The items' numbers are written with the system's decimal separator: a
  // project written on a system that writes a comma names its items by
  // "0,012" and "60,3", read on one that writes a point. Such a text names
  // the one item it matches with either separator; where two would match,
  // it names none.
  const std::string wanted = WithDecimalPoints(text);
  int found = -1;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (text::EqualNoCase(WithDecimalPoints(items[i]), wanted)) {
      if (found >= 0) {
        found = -1;
        break;
      }
      found = static_cast<int>(i);
    }
  combo.SetItemIndex(found);
}

}  // namespace zorvan
