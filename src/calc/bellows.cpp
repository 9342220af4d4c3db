// Tab 4: a straight pipe between two fixed points with one axial bellows
// compensator. The bellows takes up the elongation, so the fixed points carry
// only its pressure thrust and its spring force.

#include <numbers>

#include "calc/form_kompensacja.h"
#include "calc/input_checks.h"
#include "calc/list_items.h"
#include "calc/number_texts.h"
#include "calc/section.h"
#include "text/chars.h"

namespace zorvan {

void TFormKompensacja::ObliczeniaKompensatorMieszkowy() {
  using X = long double;
  constexpr X kPi = std::numbers::pi_v<long double>;

  // The pressure's upper limit names its unit.
  const std::string above_pressure = ">99" + LabelJednostkaCisnienia->Caption();
  if (!ReadInput(*this, EditCisnienie, LabelCisnienie->Caption(), _cis, {0, "<0", 99, above_pressure})) return;

  const std::string item = ComboBoxMieszek->Text();
  // Only a compensator of the catalogue for the pipe's DN is computed, as
  // the catalogue gives it: the area and spring rate are read from the
  // item, and a text a file put into the list would give the forces of a
  // compensator that does not fit the pipe. A group whose name is too long
  // for column 1 has lost its ":" to the cut; its item is known by its
  // place in the list.
  const TKompensator* group = nullptr;
  const TOpisKompensatora* variant = SelectedVariant(group);
  if (!variant) return ShowCalcError(LabelTypKompensatora->Caption() + " ???");
  if (!SplitItem(item, _GrupaKompensatorow, _NazwaKompensatora)) {
    _GrupaKompensatorow = NameBeforeColon(group->trans);
    _NazwaKompensatora = std::string(text::Trim(variant->trans));
  }
  // Effective area and spring rate from the item; each must be above 0.
  if (!ReadNumber(*this, ItemWindow(item, 45, 13), LabelMAp->Caption(), _Ap, {0, " <0", kNoLimit, "", true}))
    return;
  // The same window as the pipe's wall thickness.
  if (!ReadNumber(*this, ItemWindow(item, 57, 20), LabelMFx->Caption(), _Fx, {0, "<0", kNoLimit, "", true}))
    return;

  if (!ReadInput(*this, EditML, LabelML->Caption(), _L, kMetres)) return;

  // Thermal elongation [m]; each end moves by half of it.
  _wydluzenie = Store(X{_L} * _temp * _at / 1000);
  SetRow(ValueListEditorM, 3, DisplacementText(_wydluzenie / 2));
  // Pressure thrust [N]: 1 bar acts as 10 N on each cm2 of effective area.
  const double fp = Store(X{_cis} * 10 * _Ap);
  // Spring force [N] of the bellows compressed by the whole elongation [mm].
  const double fs = Store(X{_Fx} * _wydluzenie * 1000);
  _sila = fp + fs;
  SetRow(ValueListEditorM, 2, ForceText(_sila));

  const X ring = DiameterSquaresDifference(_Dz, _Gr);
  const double area = Store(ring * kPi * 0.25L * 1e-6L);  // wall section [m2]
  if (area > 1e-10) {
    const double sigma = Store(X{_sila} * 1e-6L / area);  // [MPa]
    SetRow(ValueListEditorM, 4, ForceText(sigma));
    if (_gw > 0.01) SetRow(ValueListEditorM, 5, PercentText(kStressUtilisation, Store(X{sigma} * 100 / _gw)));
  }

  // Axial force of the fully restrained pipe [kN], from its stress E*at*temp
  // [kN/m2]; the field ends holding it, as on the frame tabs.
  const double sigma0 = Store(X{_E} * _at * _temp);
  _sila = Store(ring * kPi * sigma0 / 4 / 1e6L);
  if (_sila > 1e-7) {
    // Effectiveness: 100 * (1 - bellows force / restrained force).
    const double e = Store(100 - (X{fp} + fs) * 0.1L / _sila);
    SetRow(ValueListEditorM, 7, PercentText(kCompensationEffectiveness, e));
    SetRow(ValueListEditorM, 8, PercentText(kStressReduction, e));
  }
  ValueListEditorM->SetCurrentCell(1, 3);
}

}  // namespace zorvan
