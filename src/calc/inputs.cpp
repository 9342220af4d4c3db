// Common inputs: the catalogue lists with their material -> pipe ->
// compensator chain, and the design temperature difference.

#include <cmath>

#include "calc/form_kompensacja.h"
#include "calc/list_items.h"
#include "catalogue/catalogue.h"
#include "text/chars.h"
#include "text/numbers.h"

namespace zorvan {

void TFormKompensacja::FillCatalogueLists() {
  Catalogue& cat = catalogue();
  cat.TranslateAll(CatalogueLookup);
  // Each list is filled whole at once: one change for a view.
  std::vector<std::string> items;
  for (const auto& g : cat.CompensatorGroups)
    for (int i = 0; i < g.ilosc; ++i) items.push_back(CompensatorItem(g, g.tab[i], DecimalSeparator));
  ComboBoxMieszek->SetItems(std::move(items));
  items.clear();
  for (const auto& m : cat.Materials) items.push_back(MaterialItem(m, DecimalSeparator));
  ComboBoxMaterial->SetItems(std::move(items));
  if (ComboBoxMaterial->Count() > 0) ComboBoxMaterial->SetItemIndex(0);
  ComboBoxMaterialChange();
  if (ComboBoxRura->Count() > 0) ComboBoxRura->SetItemIndex(static_cast<int>(ComboBoxRura->Count()) - 1);
  ComboBoxRuraChange();
}

void TFormKompensacja::ComboBoxMaterialChange() {
  const auto& materials = catalogue().Materials;
  if (ComboBoxMaterial->Count() != materials.size()) return;
  const int selected = ComboBoxMaterial->ItemIndex();
  // No material (a project naming none, or one of another language), or one
  // with no sizes: the pipes and compensators of the material shown before
  // would stay offered, and the compensator chosen for its pipe be saved.
  if (selected < 0) {
    ComboBoxRura->Clear();
    ComboBoxMieszek->Clear();
    Recalculate(kActiveTab);
    return;
  }
  const TRura& m = materials[static_cast<std::size_t>(selected)];
  std::vector<std::string> items;
  for (int i = 0; i < m.ilosc; ++i) items.push_back(PipeItem(m, m.tab[i], DecimalSeparator));
  if (items.empty()) ComboBoxMieszek->Clear();
  ComboBoxRura->SetItems(std::move(items));
  ComboBoxRura->SetItemIndex(static_cast<int>(ComboBoxRura->Count()) - 1);
  ComboBoxRuraChange();
  Recalculate(kActiveTab);
}

const TOpisRury* TFormKompensacja::SelectedPipeSize(const TRura*& material) const {
  const auto& materials = catalogue().Materials;
  const int m = ComboBoxMaterial->ItemIndex(), p = ComboBoxRura->ItemIndex();
  if (ComboBoxMaterial->Count() != materials.size() || m < 0 || p < 0) return nullptr;
  const TRura& selected = materials[static_cast<std::size_t>(m)];
  if (ComboBoxRura->Count() != static_cast<std::size_t>(selected.ilosc)) return nullptr;
  const TOpisRury& size = selected.tab[static_cast<std::size_t>(p)];
  if (ComboBoxRura->Text() != PipeItem(selected, size, DecimalSeparator)) return nullptr;
  material = &selected;
  return &size;
}

const TOpisKompensatora* TFormKompensacja::SelectedVariant(const TKompensator*& group) const {
  const int selected = ComboBoxMieszek->ItemIndex();
  const TKompensator* found_group = nullptr;
  const TOpisKompensatora* found = nullptr;
  std::size_t place = 0;
  for (const auto& g : catalogue().CompensatorGroups)
    for (int i = 0; i < g.ilosc; ++i)
      if (g.tab[i].DN == DN_ && static_cast<int>(place++) == selected) {
        found_group = &g;
        found = &g.tab[i];
      }
  if (!found || place != ComboBoxMieszek->Count() ||
      ComboBoxMieszek->Text() != CompensatorItem(*found_group, *found, DecimalSeparator))
    return nullptr;
  group = found_group;
  return found;
}

void TFormKompensacja::ComboBoxRuraChange() {
  const std::string item = ComboBoxRura->Text();
  const TRura* material = nullptr;
  if (item.find(':') == std::string::npos && !SelectedPipeSize(material)) return;
  const std::string dn_text(text::Trim(text::DropChars(item, 83)));
  if (dn_text.empty() || text::ParseNumber(dn_text, DN_) != 0) {
    ComboBoxMieszek->Clear();
    Recalculate(kActiveTab);
    return;
  }
  std::vector<std::string> items;
  for (const auto& g : catalogue().CompensatorGroups)
    for (int i = 0; i < g.ilosc; ++i)
      if (g.tab[i].DN == DN_) items.push_back(CompensatorItem(g, g.tab[i], DecimalSeparator));
  ComboBoxMieszek->SetItems(std::move(items));
  ComboBoxMieszek->SetItemIndex(static_cast<int>(ComboBoxMieszek->Count()) - 1);
  Recalculate(kActiveTab);
}

namespace {

// Reads a whole-degree temperature: blanks, signs and digits are collected
// from the start (blanks dropped) up to the first other character, and the
// collected text must be an optional sign followed by digits. A decimal part
// or a unit after the number is thereby ignored.
//
// A number that goes on in exponent form ("1,5e2", "8e1") is no whole
// degree with something harmless after it: read up to the letter it would
// be 1 or 8, and the forces a hundred times too small, with nothing red.
// It is refused, as it is not a temperature this input takes.
bool ReadTemperature(const std::string& text, long& value) {
  std::string collected;
  std::size_t stop = text.size();
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    if (c == ' ') continue;
    if (c == '+' || c == '-' || (c >= '0' && c <= '9')) {
      collected += c;
    } else {
      stop = k;
      break;
    }
  }
  std::size_t rest = stop;
  if (rest < text.size() && (text[rest] == '.' || text[rest] == ',')) ++rest;
  while (rest < text.size() && text[rest] >= '0' && text[rest] <= '9') ++rest;
  if (rest < text.size() && (text[rest] == 'e' || text[rest] == 'E')) {
    std::size_t digit = rest + 1;
    if (digit < text.size() && (text[digit] == '+' || text[digit] == '-')) ++digit;
    if (digit < text.size() && text[digit] >= '0' && text[digit] <= '9') return false;
  }
  std::size_t i = 0;
  const bool negative = !collected.empty() && collected[0] == '-';
  if (!collected.empty() && (collected[0] == '+' || collected[0] == '-')) ++i;
  if (i == collected.size()) return false;
  long v = 0;
  for (; i < collected.size(); ++i) {
    const char c = collected[i];
    if (c < '0' || c > '9') return false;
    if (v > 100000000) return false;  // far outside every valid range
    v = v * 10 + (c - '0');
  }
  value = negative ? -v : v;
  return true;
}

// The checked temperature of an input, or the invalid marker; colours the
// input red when it is not valid.
double CheckedTemperature(forms::Edit* edit, long low, long high) {
  long t = 0;
  if (!ReadTemperature(edit->Text(), t)) {
    edit->SetFontColour(forms::FontColour::Red);
    return TFormKompensacja::kInvalidTemperature;
  }
  edit->SetFontColour(forms::FontColour::WindowText);
  if (t < low || t > high) {
    edit->SetFontColour(forms::FontColour::Red);
    return TFormKompensacja::kInvalidTemperature;
  }
  return static_cast<double>(t);
}

}  // namespace

void TFormKompensacja::OkreslenieRoznicyTemperatury() {
  const double installation = CheckedTemperature(EditTemperaturaMontazu, -40, 80);
  const double operating = CheckedTemperature(EditTemperaturaTechnologiczna, -70, 300);
  if (installation >= -99999 && operating >= -99999) {
    ObliczeniowaRoznicaTemperatur = operating - installation;
    LabelWyliczonaRoznicaTemperatur->SetCaption(text::FloatToStr(ObliczeniowaRoznicaTemperatur, DecimalSeparator) +
                                                LabelJednostkaTemperatury->Caption());
  } else {
    LabelWyliczonaRoznicaTemperatur->SetCaption(" ?" + LabelJednostkaTemperatury->Caption());
    ObliczeniowaRoznicaTemperatur = kInvalidTemperature;
  }
}

void TFormKompensacja::EditTemperaturaMontazuChange() {
  OkreslenieRoznicyTemperatury();
  Recalculate(kActiveTab);
}

void TFormKompensacja::EditTemperaturaTechnologicznaChange() {
  OkreslenieRoznicyTemperatury();
  Recalculate(kActiveTab);
}

}  // namespace zorvan
