// Result tables, the percentage text and the warning indicators.

#include <cfenv>
#include <cmath>

#include "calc/form_kompensacja.h"
#include "calc/number_texts.h"

namespace zorvan {

namespace {
// The floating-point faults that end a calculation. Underflow and inexact
// results are ordinary.
constexpr int kFaults = FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID;

// The flags are sticky from Recalculate's feclearexcept on, so this reports any overflow, division
// by zero or invalid operation in the whole run so far. Overflow is named before division by zero,
// and FE_INVALID alone gives the third message. Recalculate catches the CalcFault and shows "FEM".
void CheckFpFaults() {
  const int raised = std::fetestexcept(kFaults);
  if (raised & FE_OVERFLOW) throw CalcFault{"floating-point overflow"};
  if (raised & FE_DIVBYZERO) throw CalcFault{"floating-point division by zero"};
  if (raised) throw CalcFault{"invalid floating-point operation"};
}
}  // namespace

// Any index outside the six tabs gives nullptr, which ClearResults checks.
forms::ValueListEditor* TFormKompensacja::ResultTable(int tab) const {
  switch (tab) {
    case kTabL: return ValueListEditorL;
    case kTabU: return ValueListEditorU;
    case kTabZ: return ValueListEditorZ;
    case kTabNoCompensation: return ValueListEditorB;
    case kTabBellows: return ValueListEditorM;
    case kTabDoubleZ: return ValueListEditor2Z;
    default: return nullptr;
  }
}

void TFormKompensacja::ClearResults(int tab) {
  forms::ValueListEditor* table = ResultTable(tab);
  if (!table) return;
  // Rows count from 1 through RowCount, the last one included.
  for (int row = 1; row <= table->RowCount(); ++row) table->SetValue(row, "");
}

// Faults are tested before the write, so a value computed through an overflow or invalid operation
// never reaches the table, while the rows written earlier stay.
void TFormKompensacja::SetRow(forms::ValueListEditor* table, int row, const std::string& text) {
  CheckFpFaults();
  table->SetValue(row, text);
}

// This also stops TimerMigacz, the blink that ShowCalcError starts. The error label stays visible,
// with an empty caption.
void TFormKompensacja::WarningsOff() {
  for (forms::Image* image : {Image_5, Image_7, Image_81, Image_82}) image->SetVisible(false);
  LabelErr->SetCaption("");
  LabelErr->SetVisible(true);
  for (forms::Timer* timer : {TimerMigacz, Timer_5, Timer_7, Timer_81, Timer_82})
    timer->SetEnabled(false);
}

void TFormKompensacja::ShowWarning(forms::Image* image, forms::Timer* timer) {
  image->SetVisible(true);
  timer->SetEnabled(true);
}

std::string TFormKompensacja::StressText(double sigma) const {
  return zorvan::StressText(sigma, DecimalSeparator);
}

std::string TFormKompensacja::DisplacementText(double x) const {
  return zorvan::DisplacementText(x, DecimalSeparator);
}

std::string TFormKompensacja::ForceText(double x) const { return zorvan::ForceText(x, DecimalSeparator); }

std::string TFormKompensacja::PercentText(PercentKind kind, double a) {
  CheckFpFaults();
  // The thresholds test the unrounded value; a value that is not a number
  // crosses every one of them.
  const bool nan = std::isnan(a);
  // NaN makes every comparison false, so it is tested on its own. A stress reduction can raise
  // both of its warnings at once.
  switch (kind) {
    case kStressUtilisation:
      if (a > kUtilisationLimit || nan) ShowWarning(Image_5, Timer_5);
      break;
    case kCompensationEffectiveness:
      if (a < kLowPercentLimit || nan) ShowWarning(Image_7, Timer_7);
      break;
    case kStressReduction:
      if (a < kLowPercentLimit || nan) ShowWarning(Image_81, Timer_81);
      if (a < kStressRiseLimit || nan) ShowWarning(Image_82, Timer_82);
      break;
    default:
      break;
  }
  return WholeText(a, DecimalSeparator);
}

}  // namespace zorvan
