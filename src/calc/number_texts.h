#pragma once
// The number texts through which every tab model writes a result row.
//
// All use the regional decimal separator. A value that is not finite is never
// shown: the text functions raise CalcFault instead, and the recalculation
// shows "FEM".

#include <string>

namespace zorvan {

// Inserts a blank before every third character counted from the right, as
// long as another character precedes it (the minus sign counts).
std::string GroupDigits(std::string plain);

// Stress in N/m2 as MPa: three decimals up to 99 MPa, above that a whole
// number with digit groups.
std::string StressText(double sigma);

// Displacement in m as whole millimetres.
std::string DisplacementText(double x);

// Whole number with digit groups.
std::string ForceText(double x);

// Whole number, no grouping (the percentage rows; the indicators are the
// window's, see TFormKompensacja::PercentText).
std::string WholeText(double x);

// Raises CalcFault when x is not finite; returns x.
double Finite(double x);

// Stores an extended-precision intermediate as a double, raising CalcFault
// when it does not fit (an overflow) or is not a number.
double Store(long double x);

}  // namespace zorvan
