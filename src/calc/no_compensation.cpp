// Tab 3: a straight pipe held by two fixed points with nothing to take up its
// expansion. The expansion is fully prevented, so the wall carries the full
// thermal stress and each fixed point the full axial force, whatever the
// length.

#include <numbers>

#include "calc/form_kompensacja.h"
#include "calc/number_texts.h"
#include "calc/section.h"

namespace zorvan {

void TFormKompensacja::ObliczeniaBrakKompensacji() {
  // Products are formed in extended precision and stored as doubles.
  using X = long double;
  // Stress of the restrained pipe [N/m2]: E*1e6 N/m2 times the strain at*1e-3*temp.
  const double sigma = Store(X{_E} * _at * _temp * 1000);
  SetRow(ValueListEditorB, 4, StressText(sigma));
  if (_gw > 0.01)
    SetRow(ValueListEditorB, 5, PercentText(kStressUtilisation, Store(X{sigma} * 1e-4L / _gw)));
  // Wall area [mm2] -> [m2] times the stress gives the force [N].
  _sila = Store(DiameterSquaresDifference(_Dz, _Gr) * std::numbers::pi_v<long double> * sigma /
                4 / 1e6L);
  SetRow(ValueListEditorB, 2, ForceText(_sila));
  ValueListEditorB->SetCurrentCell(1, 3);
}

}  // namespace zorvan
