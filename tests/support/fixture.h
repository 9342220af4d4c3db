#pragma once
// A calculation window over a catalogue given as text, started as the
// program starts: window created, lists filled from the untranslated names.

#include <string>
#include <string_view>
#include <vector>

#include "calc/form_kompensacja.h"
#include "catalogue/catalogue.h"
#include "localisation/form_roboczy.h"

namespace zorvan::test {

// The worked example's material, pipe and compensator: steel with E 210000,
// at 0.012, allowable 120; pipe 114.3 x 3.6; bellows with Ap 100, Fx 100.
inline constexpr std::string_view kWorkedExample =
    "RURY\n"
    "@Stal@ P235GH\n"
    "0.012\n"
    "210000\n"
    "120\n"
    "114.3 3.6 DN100\n"
    "KOMPENSATORY\n"
    "@Kompensator@ testowy\n"
    "100 100 DN100\n";

// A result table's values, rows 1 to its last, as the window shows them.
inline std::vector<std::string> TableValues(const forms::ValueListEditor& table) {
  std::vector<std::string> values;
  for (int row = 1; row <= table.RowCount(); ++row) values.push_back(table.Value(row));
  return values;
}

struct Calc {
  explicit Calc(std::string_view catalogue_text, char separator = '.') : form(catalogue) {
    form.DecimalSeparator = separator;
    MemorySource source(catalogue_text);
    catalogue.LoadCatalogue(source);
    form.FormCreate();
    form.FormRoboczy = &roboczy;
    form.OkreslenieRoznicyTemperatury();
    form.FillCatalogueLists();
  }
  // Sets the text of a named edit, as typing does.
  void Set(std::string_view edit, std::string text) {
    form.FindAs<forms::Edit>(edit)->SetText(std::move(text));
  }
  // Computes a tab and returns the error label's text.
  std::string Compute(int tab) {
    form.Recalculate(tab);
    return form.LabelErr->Caption();
  }
  const std::string& Row(int tab, int row) const { return form.ResultTable(tab)->Value(row); }
  // The names of the warning images switched on, separated by blanks.
  std::string Warnings() const {
    std::string w;
    for (auto* image : {form.Image_5, form.Image_7, form.Image_81, form.Image_82})
      if (image->Visible()) w += (w.empty() ? "" : " ") + image->Name();
    return w;
  }

  Catalogue catalogue;
  TFormKompensacja form;
  TFormRoboczy roboczy;
};

}  // namespace zorvan::test
