#pragma once
// The language dialog: the user chooses the interface language among the
// language files beside the program, or leaves it to the system's language,
// and sees what the system reports about its locales. OK only names the
// language and help files and marks a language application as due; the next
// idle moment applies it.

#include <string>
#include <vector>

#include "forms/form.h"
#include "localisation/language.h"

namespace zorvan {

class TFormWyborJezyka final : public forms::Form {
 public:
  explicit TFormWyborJezyka(LanguageState& language);

  // Showing the dialog: rebuilds the list from the language files present
  // now, pre-selects the system's language, enables the list unless the
  // automatic box is checked, and fills the locale information box.
  void FormShow();
  void FillLanguageList();
  void ComboBoxJezykChange();
  void CheckBoxJezykSystemuOperacyjnegoClick();
  void BitBtnOKClick();
  void BitBtn1AnulujClick();
  // A press on the button bar: with Shift and Ctrl held it shows the
  // working window and gives true.
  bool Panel2MouseDown(bool shift, bool ctrl);

  // The lines of the locale information box.
  static std::vector<std::string> LanguageInfoLines();
  // The information box's text colour for the skin `style` in force: the
  // window colour under "Glossy", the window text colour under any other.
  void AdjustLanguageInfoColours(const std::string& style);

  forms::Plain* Panel1;
  forms::Label* LabelWersjaJezykowa;
  forms::ComboBox* ComboBoxJezyk;
  forms::CheckBox* CheckBoxJezykSystemuOperacyjnego;
  forms::Label* LabelInfoJezykowe;
  forms::RichEdit* RichEditJezyki;
  forms::Plain* Panel2;
  forms::Command* BitBtnOK;
  forms::Command* BitBtn1Anuluj;

  // The list has been built (false until the first showing).
  bool gotowe = false;
  // For each listed language, in list order: abbreviation, a blank, title.
  std::vector<std::string> tabOpisow;
  // The automatic box's state when the dialog was last shown.
  bool StanBoxAuto = true;
  // The hidden working window, which Shift+Ctrl+click on the button bar
  // shows; it is created after this dialog.
  forms::Form* WorkingWindow = nullptr;

 private:
  LanguageState& language_;
};

}  // namespace zorvan
