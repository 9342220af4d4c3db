/*
 * Translates a window's component texts in place through LanguageState, one property at a time.
 * TranslateForm picks each component's properties by its kind and passes every one to Handle,
 * which either records the value in DesignTexts or first restores the next recorded text, then
 * looks up the translation. Restoring consumes DesignTexts in order, so a replay pass must meet
 * the same properties in the same order as the recording pass.
 */
#include "localisation/translate_form.h"

namespace zorvan {

using namespace forms;

std::string DesignTextList::NextDesignText() {
  if (position_ >= texts_.size()) return {};
  return texts_[position_++];
}

void ControlTranslator::Handle(const std::string& value, const std::function<void(std::string)>& set,
                               std::string_view context) {
  std::string text = value;
  if (RecordingDesignTexts) {
    DesignTexts.PushDesignText(text);
  } else {
    // When replaying, the property goes back to its design text before the lookup, so a missing
    // translation leaves the design text rather than the previous language's text.
    text = DesignTexts.NextDesignText();
    set(text);
  }
  std::string result;
  language_.TranslateControlText(text, result, context);
  // An empty result counts as no translation.
  if (!result.empty()) set(std::move(result));
}

void ControlTranslator::TranslateForm(Form& form) {
  for (const auto& owned : form.Components()) {
    Component* c = owned.get();
    const std::string& name = c->Name();
    // Hints are looked up under the component name plus "(Hint)", e.g. "Label1(Hint)", which keeps
    // them apart from the caption's context.
    const std::string hint_context = name + "(Hint)";
    auto caption = [&] { Handle(c->Caption(), [c](std::string t) { c->SetCaption(std::move(t)); }, name); };
    auto hint = [&] { Handle(c->Hint(), [c](std::string t) { c->SetHint(std::move(t)); }, hint_context); };
    switch (c->GetKind()) {
      case Kind::Label:
      case Kind::TabSheet:
      case Kind::MenuItem:
      case Kind::CheckBox:
      case Kind::Button:
      case Kind::Panel:
        caption();
        hint();
        break;
      case Kind::StatusBar:
        caption();
        StatusMenuText = c->Caption();
        break;
      case Kind::StringGrid: {
        auto* grid = static_cast<StringGrid*>(c);
        hint();
        if (grid->RowCount() > 0)
          for (int col = 0; col < grid->ColCount(); ++col)
            Handle(grid->Cell(col, 0), [grid, col](std::string t) { grid->SetCell(col, 0, std::move(t)); },
                   name + ": " + std::to_string(col));
        break;
      }
      case Kind::ToolButton:
        if (c->Caption().find("ToolButton") == std::string::npos) {
          caption();
          hint();
        }
        break;
      case Kind::ValueListEditor: {
        auto* grid = static_cast<ValueListEditor*>(c);
        // The key cells are read from row 1 through RowCount; the column titles come through
        // Title.
        for (int row = 1; row <= grid->RowCount(); ++row)
          Handle(grid->Key(row), [grid, row](std::string t) { grid->SetKey(row, std::move(t)); }, name);
        for (int col = 0; col < 2; ++col)
          Handle(grid->Title(col), [grid, col](std::string t) { grid->SetTitle(col, std::move(t)); }, name);
        hint();
        break;
      }
      case Kind::RichEdit:
        hint();
        break;
      default:
        break;
    }
  }
  Handle(form.Caption(), [&form](std::string t) { form.SetCaption(std::move(t)); }, form.Name());
  Handle(form.Hint(), [&form](std::string t) { form.SetHint(std::move(t)); }, form.Name());
}

}  // namespace zorvan
