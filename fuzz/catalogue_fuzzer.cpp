// libFuzzer target: any bytes as the catalogue, then the whole start-up and
// a calculation of every tab on what could be read. Nothing may crash, read
// outside a buffer or hit undefined behaviour.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calc/form_kompensacja.h"
#include "catalogue/catalogue.h"
#include "localisation/form_roboczy.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorvan::Catalogue catalogue;
  zorvan::MemorySource source(std::string_view(reinterpret_cast<const char*>(data), size));
  catalogue.LoadCatalogue(source);
  zorvan::TFormKompensacja form(catalogue);
  // Absurd moduli make huge stiffnesses; their warning is not of interest here.
  form.LargeDiagonalReporter = [](double) {};
  form.FormCreate();
  zorvan::TFormRoboczy roboczy;
  form.FormRoboczy = &roboczy;
  form.FillCatalogueLists();
  for (int tab = 0; tab <= 5; ++tab) form.Recalculate(tab);
  // Every tab for every pipe (and the compensators of its DN).
  for (int m = 0; m < static_cast<int>(form.ComboBoxMaterial->Count()) && m < 8; ++m) {
    form.ComboBoxMaterial->UserSelect(m);
    for (int p = 0; p < static_cast<int>(form.ComboBoxRura->Count()) && p < 8; ++p) {
      form.ComboBoxRura->UserSelect(p);
      for (int tab = 0; tab <= 5; ++tab) form.Recalculate(tab);
    }
  }
  return 0;
}
