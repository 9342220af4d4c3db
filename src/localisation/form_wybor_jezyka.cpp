/*
 * Runs the language dialog over a shared LanguageState. Showing it rebuilds the list from the
 * language files found, preselects the entry matching the system's or start-up language, and fills
 * the locale report. Each list change writes the chosen abbreviation into the state, and OK turns
 * that abbreviation into the language and help file names and marks a change as pending.
 * tabOpisow, kept in the same order as the list items, maps an item index back to its
 * abbreviation. gotowe stops list events from reading tabOpisow before it is built.
 */
#include "localisation/form_wybor_jezyka.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/locales.h"
#include "text/chars.h"
#include "text/numbers.h"

namespace zorvan {

using namespace forms;

TFormWyborJezyka::TFormWyborJezyka(LanguageState& language)
    : Form("FormWyborJezyka", "ZORVAN TERMOWAL WYBÓR JĘZYKA"), language_(language) {
  SetHint("Ustawienie wersji językowej programu.");
  Panel1 = Make<Plain>(Kind::Panel, "Panel1", nullptr);
  LabelWersjaJezykowa = Make<Label>("LabelWersjaJezykowa", Panel1, "Wersja językowa:");
  ComboBoxJezyk = Make<ComboBox>("ComboBoxJezyk", Panel1);
  ComboBoxJezyk->SetHint("Wybór jednego z dostępnych języków dostarczonych z programem.");
  CheckBoxJezykSystemuOperacyjnego =
      Make<CheckBox>("CheckBoxJezykSystemuOperacyjnego", Panel1, "Język zgodny z systemem operacyjnym",
                     "Automatyczny wybór języka.", true);
  LabelInfoJezykowe = Make<Label>("LabelInfoJezykowe", Panel1, "Informacje o językach systemu operacyjnego:");
  RichEditJezyki = Make<RichEdit>("RichEditJezyki", nullptr, std::vector<std::string>{});
  RichEditJezyki->SetHint("Informacje o językach zaczerpnięte z systemu operacyjnego.");
  Panel2 = Make<Plain>(Kind::Panel, "Panel2", nullptr);
  BitBtnOK = Make<Command>(Kind::Button, "BitBtnOK", Panel2, "OK", "Zatwierdzenie zmian.");
  BitBtn1Anuluj = Make<Command>(Kind::Button, "BitBtn1Anuluj", Panel2, "Anuluj", "Zrezygnuj ze zmian.");

  // The handlers are wired last, after every control they touch exists.
  ComboBoxJezyk->OnChange = [this] { ComboBoxJezykChange(); };
  CheckBoxJezykSystemuOperacyjnego->OnClick = [this] { CheckBoxJezykSystemuOperacyjnegoClick(); };
}

void TFormWyborJezyka::FormShow() {
  // StanBoxAuto is saved first so that Cancel can restore the box as it was at showing. Calling
  // the click handler then sets the list's enabled state to match the box, since no click has
  // happened yet.
  StanBoxAuto = CheckBoxJezykSystemuOperacyjnego->Checked();
  FillLanguageList();
  CheckBoxJezykSystemuOperacyjnegoClick();
  RichEditJezyki->SetLines(LanguageInfoLines());
  SetVisible(true);
}

namespace {

// The identifier text of a locale: "$" and eight hexadecimal digits.
std::string IdText(std::int32_t lcid) {
  // Example: identifier 1045 (hex 415) gives "$00000415".
  std::string id(1, '$');
  id += text::HexText(static_cast<unsigned>(lcid), 8);
  return id;
}

}  // namespace

void TFormWyborJezyka::FillLanguageList() {
  ComboBoxJezyk->Clear();
  ComboBoxJezyk->SetHint(language_.SystemLanguageExt + " " + language_.SystemLanguageName + " (WIN)");
  std::vector<std::string> entries;
  // Each language file gives one entry, its abbreviation, a blank and its title. A file whose
  // title reads empty, or whose abbreviation is BAK, is left out.
  for (const auto& [ext, path] : LanguageFiles(language_.ProgramDirectory())) {
    language_.SelectedLanguageExt = ext;
    const std::string title = ReadLanguageTitle(path);
    if (!title.empty() && ext != "BAK") entries.push_back(ext + " " + title);
  }
  // The system's language, or the installed one nearest to it (American
  // English for English (UK)), is offered first.
  int selected = entries.empty() ? -1 : 0;
  // The first entry in list order whose abbreviation equals the system's or the start-up
  // language's wins. Example: with entries "ENU …" and "PLK …" and start-up language PLK, selected
  // becomes 1 and LanguageFileToApply becomes "ZORVANL.PLK".
  for (std::size_t i = 0; i < entries.size(); ++i) {
    language_.SelectedLanguageExt = entries[i].substr(0, 3);
    if (language_.SelectedLanguageExt == language_.SystemLanguageExt ||
        language_.SelectedLanguageExt == language_.StartupLanguageExt) {
      selected = static_cast<int>(i);
      language_.LanguageFileToApply = "ZORVANL." + language_.SelectedLanguageExt;
      break;
    }
  }
  // tabOpisow keeps the full entries in the same order as the list items, so an item index is also
  // an index into it.
  tabOpisow = entries;
  std::vector<std::string> titles;
  for (const std::string& entry : entries) titles.push_back(text::DropChars(entry, 4));
  ComboBoxJezyk->SetItems(std::move(titles));
  // gotowe is set only once tabOpisow and the items are both in place, so any change event from
  // Clear or SetItems is ignored. The explicit call after SetItemIndex then stores the preselected
  // item's abbreviation over whatever the loops above left in SelectedLanguageExt.
  gotowe = true;
  ComboBoxJezyk->SetItemIndex(selected);
  ComboBoxJezykChange();
}

void TFormWyborJezyka::ComboBoxJezykChange() {
  // Only a valid index into a built list counts. An index of -1, or one beyond tabOpisow, leaves
  // SelectedLanguageExt unchanged; otherwise the entry's first three characters are its
  // abbreviation.
  const int i = ComboBoxJezyk->ItemIndex();
  if (gotowe && ComboBoxJezyk->Count() > 0 && i >= 0 && static_cast<std::size_t>(i) < tabOpisow.size())
    language_.SelectedLanguageExt = tabOpisow[static_cast<std::size_t>(i)].substr(0, 3);
}

void TFormWyborJezyka::CheckBoxJezykSystemuOperacyjnegoClick() {
  // With the automatic box checked, the list and its label are disabled, because the choice is
  // left to the system's language.
  const bool automatic = CheckBoxJezykSystemuOperacyjnego->Checked();
  LabelWersjaJezykowa->SetEnabled(!automatic);
  ComboBoxJezyk->SetEnabled(!automatic);
}

void TFormWyborJezyka::BitBtnOKClick() {
  // Nothing is loaded here: the names are only recorded, and the flag marks them for application
  // later. Example: "PLK" gives "ZORVANL.PLK" and "ZORVANFIXH.PLK". The help name has no
  // directory, and HelpFilePath accepts that form as well as a name under the program directory.
  language_.LanguagePending = true;
  language_.LanguageFileToApply = "ZORVANL." + language_.SelectedLanguageExt;
  language_.HelpFileName = "ZORVANFIXH." + language_.SelectedLanguageExt;
  SetVisible(false);
}

void TFormWyborJezyka::BitBtn1AnulujClick() {
  // Only the automatic box is put back to its state at showing.
  CheckBoxJezykSystemuOperacyjnego->SetChecked(StanBoxAuto);
  SetVisible(false);
}

void TFormWyborJezyka::AdjustLanguageInfoColours(const std::string& style) {
  RichEditJezyki->SetFontColour(style == "Glossy" ? Colour::Window : Colour::WindowText);
}

bool TFormWyborJezyka::Panel2MouseDown(bool shift, bool ctrl) {
  // The press is handled only when Shift and Ctrl are both held and WorkingWindow has been set;
  // otherwise the result is false.
  if (!shift || !ctrl || WorkingWindow == nullptr) return false;
  WorkingWindow->SetVisible(true);
  return true;
}

std::vector<std::string> TFormWyborJezyka::LanguageInfoLines() {
  // The identifier packs the primary language into its low 10 bits and the sublanguage into the
  // next 6. For example, 1045 gives 21 and 1.
  const std::int32_t lcid = platform::DefaultLcid();
  const auto locales = platform::SupportedLocales();
  auto flag = [](bool b) { return std::string(b ? "True" : "False"); };
  std::vector<std::string> lines = {
      "SysLocale.DefaultLCID: " + std::to_string(lcid),
      "  SysLocale.PriLangID: " + std::to_string(lcid & 0x3FF),
      "  SysLocale.SubLangID: " + std::to_string((lcid >> 10) & 0x3F),
      "    SysLocale.FarEast: " + flag(platform::IsFarEast(lcid)),
      " SysLocale.MiddleEast: " + flag(platform::IsMiddleEast(lcid)),
      "",
      "      Languages.Count: " + std::to_string(locales.size()),
  };
  // The current locale's own three lines are added only when the supported list knows its
  // identifier.
  if (const platform::LocaleInfo* l = platform::FindLocale(lcid)) {
    lines.push_back("        Languages.Ext: " + std::string(l->abbreviation));
    lines.push_back("       Languages.Name: " + std::string(l->name));
    lines.push_back("         Languages.ID: " + IdText(l->lcid));
  }
  lines.push_back("");
  lines.push_back("EXT  ID         LCID       NAME");
  // Each supported locale gets one line: its abbreviation, its "$" identifier, the same number in
  // decimal, and its name.
  for (const auto& l : locales)
    lines.push_back(std::string(l.abbreviation) + "  " + IdText(l.lcid) + "  " + std::to_string(l.lcid) + " " +
                    std::string(l.name));
  return lines;
}

}  // namespace zorvan
