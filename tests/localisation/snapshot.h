#pragma once
// Everything a translation pass can change in a window, as one text, so
// that two states of a window compare in one assertion.

#include <string>

#include "forms/form.h"

namespace zorvan::test {

inline std::string Snapshot(const forms::Form& form) {
  using namespace forms;
  std::string s = form.Name() + " caption=" + form.Caption() + " hint=" + form.Hint() + "\n";
  for (const auto& owned : form.Components()) {
    const Component* c = owned.get();
    s += c->Name() + " caption=" + c->Caption() + " hint=" + c->Hint();
    if (const auto* g = dynamic_cast<const ValueListEditor*>(c)) {
      s += " titles=" + g->Title(0) + "|" + g->Title(1);
      for (int r = 1; r <= g->RowCount(); ++r) s += " " + g->Key(r) + "=" + g->Value(r);
    }
    if (const auto* g = dynamic_cast<const StringGrid*>(c))
      for (int row = 0; row < g->RowCount(); ++row)
        for (int col = 0; col < g->ColCount(); ++col) s += " [" + g->Cell(col, row) + "]";
    if (const auto* l = dynamic_cast<const ComboBox*>(c)) {
      for (const auto& item : l->Items()) s += " item=" + item;
      s += " selected=" + std::to_string(l->ItemIndex());
    }
    if (const auto* e = dynamic_cast<const Edit*>(c)) s += " text=" + e->Text();
    s += "\n";
  }
  return s;
}

}  // namespace zorvan::test
