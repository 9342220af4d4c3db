#pragma once
// The number texts through which every tab model writes a result row.
//
// Each takes the decimal separator to show; the tab models reach them through
// the main window, which passes its own (TFormKompensacja::StressText and the
// others). A value that is not finite is never shown: the text functions
// raise CalcFault instead, and the recalculation shows "FEM".

#include <string>

namespace zorvan {

// Inserts a blank before every third digit counted from the right, as long as
// another digit precedes it; a leading minus sign stays with the number.
std::string GroupDigits(std::string plain);

// Stress in N/m2 as MPa: three decimals up to 99 MPa, above that a whole
// number with digit groups.
std::string StressText(double sigma, char separator);

// Displacement in m as whole millimetres.
std::string DisplacementText(double x, char separator);

// Whole number with digit groups.
std::string ForceText(double x, char separator);

// Whole number, no grouping (the percentage rows; the indicators are the
// window's, see TFormKompensacja::PercentText).
std::string WholeText(double x, char separator);

// Raises CalcFault when x is not finite; returns x.
double Finite(double x);

// Stores an extended-precision intermediate as a double, raising CalcFault
// when it does not fit (an overflow) or is not a number.
double Store(long double x);

}  // namespace zorvan
