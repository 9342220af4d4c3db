#pragma once
// Translation of whole windows.
//
// The Polish texts designed into the windows are the keys of every language
// file. So that a second or third language can be applied after a first,
// the first translation pass records every design text it meets, in order,
// and every later pass puts them back before translating, so translation
// always starts from the Polish design text. Every pass must therefore meet
// the same windows, components and properties in the same order: the
// windows own fixed component sets and the language application always
// translates the same five windows in the same order.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/form.h"
#include "localisation/language.h"

namespace zorvan {

// The design texts in recording order, with a read position.
class DesignTextList {
 public:
  void PushDesignText(std::string text) { texts_.push_back(std::move(text)); }
  // The text at the read position, which then moves on; empty once past the
  // newest text.
  std::string NextDesignText();
  // Moves the read position to the oldest text.
  void Rewind() noexcept { position_ = 0; }
  std::size_t Size() const noexcept { return texts_.size(); }

 private:
  std::vector<std::string> texts_;
  std::size_t position_ = 0;
};

class ControlTranslator {
 public:
  // The menu bar's text before any translation.
  static constexpr const char* kDesignMenuText = "  Plik   Konfiguracja   Koszulka   Pomoc";

  explicit ControlTranslator(LanguageState& language) : language_(language) {}

  // Translates a window in place through LanguageState::TranslateControlText:
  // the components in design order, each by its kind (properties in this
  // order):
  //   label, tab sheet, menu item, check box, button, panel: caption, hint
  //   status bar: its panel text (no hint); StatusMenuText becomes that text
  //   string grid: hint, then the heading cell (row 0) of every column
  //   tool button: caption, hint; nothing when the caption holds "ToolButton"
  //     (an unnamed button)
  //   value list editor: the key cell of every data row, both column titles,
  //     the hint (the values are never touched)
  //   rich edit: hint
  // and nothing of any other kind; then the window's caption and hint.
  // While RecordingDesignTexts is set each property's value is recorded
  // first; otherwise the property is first set back to the next recorded
  // text. A translation replaces the property; no translation leaves the
  // design text.
  void TranslateForm(forms::Form& form);

  DesignTextList DesignTexts;
  bool RecordingDesignTexts = true;
  // The menu bar's text as last translated; the menu bar's hit-test measures
  // its words.
  std::string StatusMenuText = kDesignMenuText;

 private:
  // One property: record or restore, then translate.
  void Handle(const std::string& value, const std::function<void(std::string)>& set,
              std::string_view context);
  LanguageState& language_;
};

}  // namespace zorvan
