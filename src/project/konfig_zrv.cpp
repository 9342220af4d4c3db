#include "project/konfig_zrv.h"

#include <charconv>
#include <exception>

#include "app/application.h"
#include "catalogue/byte_source.h"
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

// The geometry edits of lines 11 to 23 and the edits of lines 25 to 30.
std::vector<forms::Edit*> GeometryEdits(const TFormKompensacja& f) {
  return {f.EditLL2, f.EditLlp, f.EditLkat, f.EditLL1, f.EditLls, f.EditUL, f.EditUB,
          f.EditUH,  f.EditUls, f.EditZL,   f.EditZH,  f.EditZls, f.EditML};
}
std::vector<forms::Edit*> PressureAndDoubleZEdits(const TFormKompensacja& f) {
  return {f.EditCisnienie, f.Edit2ZL1, f.Edit2ZL2, f.Edit2ZB, f.Edit2ZH, f.Edit2Zls};
}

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

std::vector<std::string> ProjectLines(const Application& app) {
  const TFormKompensacja& f = *app.FormKompensacja;
  std::vector<std::string> lines;
  lines.reserve(kProjectLines);
  lines.emplace_back(kProjectHeader);
  const std::vector<std::string>& description = f.RichEditObiekt->Lines();
  std::string first;
  for (std::size_t i = 0; i < description.size() && i < kDescriptionLines; ++i) {
    if (i > 0) first += kDescriptionSeparator;
    first += description[i];
  }
  lines.push_back(std::move(first));
  lines.push_back(f.EditWykonal->Text());
  lines.emplace_back(app.FormWyborJezyka->CheckBoxJezykSystemuOperacyjnego->Checked() ? "YESAUTO" : "NO_AUTO");
  lines.push_back(app.language.LoadedLanguageFile);
  lines.push_back(f.EditLokalizacja->Text());
  lines.push_back(f.ComboBoxMaterial->Text());
  lines.push_back(f.ComboBoxRura->Text());
  lines.push_back(f.EditTemperaturaMontazu->Text());
  lines.push_back(f.EditTemperaturaTechnologiczna->Text());
  lines.push_back(std::to_string(f.PageControl->ActivePageIndex()));
  for (const forms::Edit* e : GeometryEdits(f)) lines.push_back(e->Text());
  lines.push_back(f.ComboBoxMieszek->Text());
  for (const forms::Edit* e : PressureAndDoubleZEdits(f)) lines.push_back(e->Text());
  return lines;
}

bool SaveProjectFile(Application& app, const std::string& file_name) {
  forms::RichEdit& buffer = *app.FormRoboczy->REWeWy;
  buffer.SetLines({});
  try {
    buffer.SetLines(ProjectLines(app));
    const std::string path = ResolvePath(ChangeFileExt(file_name, ".ZRV"));
    const std::string backup = ResolvePath(ChangeFileExt(file_name, ".BAK"));
    return platform::ReplaceFile(path, project::WriteRtfDocument(buffer.Lines()), backup);
  } catch (const std::exception&) {
    return false;
  }
}

bool LoadProjectFile(Application& app, const std::string& file_name, bool at_startup) {
  forms::RichEdit& buffer = *app.FormRoboczy->REWeWy;
  buffer.SetLines({});
  {
    FileSource source(ResolvePath(ChangeFileExt(file_name, ".ZRV")));
    std::vector<std::string> lines;
    if (!source.IsOpen() || !project::ReadDocument(source, lines)) return false;
    if (lines.empty() || lines[0] != kProjectHeader) return false;
    buffer.SetLines(std::move(lines));
  }
  const std::vector<std::string>& lines = buffer.Lines();
  auto line = [&lines](std::size_t i) { return i < lines.size() ? lines[i] : std::string(); };
  TFormKompensacja& f = *app.FormKompensacja;
  LanguageState& language = app.language;
  try {
    f.RichEditObiekt->SetLines(DescriptionLines(line(1)));
    f.EditWykonal->SetText(line(2));
    const bool automatic = text::Trim(line(3)) == "YESAUTO";
    app.FormWyborJezyka->CheckBoxJezykSystemuOperacyjnego->SetChecked(automatic);
    language.LoadedLanguageFile = line(4);
    if (at_startup) {
      language.LanguageFileToApply = line(4);
      language.HelpFileName = "ZORVANFIXH" + ExtractFileExt(line(4));
      if (automatic) {
        language.LanguageFileToApply = "ZORVANL." + language.StartupLanguageExt;
        language.HelpFileName = "ZORVANFIXH." + language.StartupLanguageExt;
      }
    } else {
      language.LanguageFileToApply.clear();
    }
    if (!app.Arguments.empty()) {
      const std::string first = text::AsciiUpper(text::Trim(app.Arguments.front()));
      if (text::CharCount(first) == 3) {
        language.LanguageFileToApply = "ZORVANL." + first;
        language.HelpFileName = "ZORVANFIXH." + first;
      }
    }
    f.EditLokalizacja->SetText(line(5));
    app.SavedMaterialText = line(6);
    SelectComboItemByText(*f.ComboBoxMaterial, app.SavedMaterialText);
    f.ComboBoxMaterialChange();
    app.SavedPipeText = line(7);
    SelectComboItemByText(*f.ComboBoxRura, app.SavedPipeText);
    f.ComboBoxRuraChange();
    f.EditTemperaturaMontazu->SetText(line(8));
    f.EditTemperaturaTechnologiczna->SetText(line(9));
    f.PageControl->SetActivePageIndex(TabIndexOf(line(10)));
    std::size_t next = 11;
    for (forms::Edit* e : GeometryEdits(f)) e->SetText(line(next++));
    app.SavedCompensatorText = line(24);
    SelectComboItemByText(*f.ComboBoxMieszek, app.SavedCompensatorText);
    next = 25;
    for (forms::Edit* e : PressureAndDoubleZEdits(f)) e->SetText(line(next++));
  } catch (const std::exception&) {
    return false;
  }
  buffer.SetLines({});
  return true;
}

void SelectComboItemByText(forms::ComboBox& combo, const std::string& text) {
  if (combo.Count() == 0) {
    combo.Add(text::Trim(text).empty() ? "-" : text);
    combo.SetItemIndex(0);
    return;
  }
  const std::vector<std::string>& items = combo.Items();
  for (std::size_t i = 0; i < items.size(); ++i)
    if (text::EqualNoCase(items[i], text)) {
      combo.SetItemIndex(static_cast<int>(i));
      return;
    }
  combo.SetItemIndex(-1);
}

}  // namespace zorvan
