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
    // Only a pipe of the catalogue is computed: the selected material's own
    // item, as the catalogue gives it. A text a project file put into a
    // list (a list still empty, a material with no sizes, the lists of
    // another material left showing) would otherwise be computed from its
    // own numbers, with the material its name happens to name: a wall
    // changed by hand, or carbon steel's modulus under an empty material
    // list. A pipe item belongs to the selected material whatever its name:
    // names are not unique in a catalogue, and a translation may put a
    // colon into one. A material whose name is too long for column 1 has
    // lost its ":" to the cut; its item is known by its place in the lists,
    // and its names are the catalogue's.
    const TRura* found = nullptr;
    const TOpisRury* size = SelectedPipeSize(found);
    if (!size) return ShowCalcError(rodzaj);
    if (!SplitItem(item, _NazwaMaterialu, _Rura)) {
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
