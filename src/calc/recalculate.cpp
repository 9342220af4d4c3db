// The recalculation driver: the single entry point of every calculation.

#include <cfenv>
#include <cmath>
#include <exception>

#include "calc/form_kompensacja.h"
#include "calc/list_items.h"
#include "catalogue/catalogue.h"
#include "text/chars.h"
#include "text/numbers.h"

namespace zorvan {

int TFormKompensacja::TabToCompute(int TabIndex) const {
  return (TabIndex >= kTabL && TabIndex <= kTabDoubleZ) ? TabIndex : PageControl->ActivePageIndex();
}

void TFormKompensacja::ShowCalcError(const std::string& text) {
  std::string shown;
  for (char c : text)
    if (c != '=' && c != ':') shown += c;
  LabelErr->SetCaption(shown);
  LabelErr->SetVisible(true);
  TimerMigacz->SetEnabled(true);
}

void TFormKompensacja::Recalculate(int TabIndex) {
  LastFaultReason.clear();
  for (int t = kTabL; t <= kTabDoubleZ; ++t) ResultTable(t)->SetCurrentCell(1, 1);
  WarningsOff();
  const int tab = TabToCompute(TabIndex);
  ClearResults(tab);

  if (ObliczeniowaRoznicaTemperatur < -99999 || std::isnan(ObliczeniowaRoznicaTemperatur)) {
    ShowCalcError(LabelRoznicaTemperatur->Caption() + " " + LabelWyliczonaRoznicaTemperatur->Caption());
    return;
  }
  _wydluzenie = 0;
  _sila = 0;

  // From here on a run-time fault ends the calculation with "FEM"; rows
  // written before it stay.
  std::feclearexcept(FE_ALL_EXCEPT);
  try {
    const std::string& rodzaj = LabelRodzajPrzewodu->Caption();
    const std::string item = ComboBoxRura->Text();
    // A pipe item that is the selected material's own belongs to that
    // material, whatever its name: names are not unique in a catalogue, and
    // a translation may put a colon into one. A material whose name is too
    // long for column 1 has lost its ":" to the cut; its item is known by
    // its place in the lists, and its names are the catalogue's.
    const TRura* found = nullptr;
    const TOpisRury* size = SelectedPipeSize(found);
    if (!SplitItem(item, _NazwaMaterialu, _Rura)) {
      if (!size) return ShowCalcError(rodzaj);
      _NazwaMaterialu = NameBeforeColon(found->trans);
      _Rura = std::string(text::Trim(size->trans));
    }
    // Column 2 with its blank neighbours, and the tail of column 2's filling
    // with the first 11 characters of column 3.
    const std::string dz = ItemWindow(item, 45, 21);
    if (dz.empty()) return ShowCalcError(rodzaj + " ?");
    if (text::ParseNumber(dz, _Dz) != 0) return ShowCalcError(rodzaj + " ??");
    const std::string gr = ItemWindow(item, 57, 20);
    if (gr.empty()) return ShowCalcError(rodzaj + " ???");
    if (text::ParseNumber(gr, _Gr) != 0) return ShowCalcError(rodzaj + " ????");
    di = (_Dz - 2 * _Gr) / 1000;

    // Otherwise (an item a project file put into a list still empty) the
    // material is the one the pipe item names. An exact name match wins, so
    // that a material whose name begins like another one's ("Stal" after
    // "Stal nierdzewna") keeps its own properties; a prefix match remains for
    // a translated name that itself holds a colon.
    _E = 0;
    _at = 0;
    const std::string exact = _NazwaMaterialu + ":";
    if (!found)
      for (const auto& m : catalogue().Materials)
        if (m.trans == exact) {
          found = &m;
          break;
        }
    if (!found)
      for (const auto& m : catalogue().Materials)
        if (m.trans.compare(0, _NazwaMaterialu.size(), _NazwaMaterialu) == 0) {
          found = &m;
          break;
        }
    // Without a material there is no modulus and no expansion: forces of
    // zero would read as a pipe that needs no anchor. A project naming a
    // material the catalogue does not hold (another catalogue, no
    // catalogue at all) stops here.
    if (!found) return ShowCalcError(LabelMaterialPrzewodu->Caption() + " ?");
    _E = found->e;
    _at = found->t;
    _gw = found->g;

    _temp = ObliczeniowaRoznicaTemperatur;
    if (_temp < 0) return ShowCalcError(LabelRoznicaTemperatur->Caption() + "<0");
    if (_temp > 333) return ShowCalcError(LabelRoznicaTemperatur->Caption() + ">333°C");

    switch (tab) {
      case kTabL: ObliczeniaKompensacjaL(); break;
      case kTabU: ObliczeniaKompensacjaU(); break;
      case kTabZ: ObliczeniaKompensacjaZ(); break;
      case kTabNoCompensation: ObliczeniaBrakKompensacji(); break;
      case kTabBellows: ObliczeniaKompensatorMieszkowy(); break;
      case kTabDoubleZ: ObliczeniaKompensacja2Z(); break;
    }
  } catch (const CalcFault& fault) {
    LastFaultReason = fault.what ? fault.what : "";
    ShowCalcError("FEM");
  } catch (const std::exception& fault) {
    LastFaultReason = fault.what();
    ShowCalcError("FEM");
  }
}

}  // namespace zorvan
