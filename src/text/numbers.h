#pragma once
// The program's one number parser and its number-to-text conversions.
//
// Every number the program reads (typed inputs, list items, the catalogue)
// goes through ParseNumber; every number it shows goes through FloatToStr or
// FormatFixed, with the decimal separator of the configuration that shows it
// (the main window holds it; platform/regional.h finds the user's).

#include <string>
#include <string_view>

namespace zorvan::text {

// Reads a decimal number: blanks and control characters are trimmed from both
// ends and every "," counts as "."; then the whole text must be an optional
// sign, digits, optionally "." and digits, optionally "E"/"e" with an optional
// sign and at least one digit. Either the integer or the fraction digits may
// be missing ("5.", ".5", and a lone "." which reads as 0).
//
// Returns 0 on success with the value in `value`, otherwise the 1-based
// position (in the trimmed text) of the first character that does not fit, or
// one past its end when the text stops too early; `value` is then 0. A number
// too large for a double is not a number; one too small reads as 0.
int ParseNumber(std::string_view text, double& value);

// General format: 15 significant digits, trailing zeros and a trailing
// separator dropped, fixed notation unless the decimal exponent is above 15
// or the value is below 1E-4 in magnitude, then "d.dddE[-]x". Non-finite
// values give "NAN", "INF" and "-INF". `separator` is the decimal separator.
std::string FloatToStr(double value, char separator);

// Fixed point with `decimals` decimals and `separator` as the decimal
// separator, no grouping, "-" for values that do not round to zero.
std::string FormatFixed(double value, int decimals, char separator);
// The same with "." as the decimal point whatever the regional settings
// (files whose format fixes it).
std::string FormatFixedPoint(double value, int decimals);
// Scientific notation "d.ddde+xx" (at least two exponent digits, "inf" and
// "nan" for values that are not finite) with `decimals` decimals and "." as
// the decimal point whatever the regional settings.
std::string FormatScientificPoint(double value, int decimals);

// Upper-case hexadecimal digits of `value`, at least `digits` of them
// ("%0*X"): locale identifiers ("00000415"), character codes ("03C3").
std::string HexText(unsigned value, int digits);

}  // namespace zorvan::text
