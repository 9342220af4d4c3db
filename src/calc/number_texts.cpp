/*
 * Turns result values into row texts; Finite and Store throw CalcFault so that a recalculation
 * ends rather than showing a non-finite or overflowing number.
 */
#include "calc/number_texts.h"

#include <cmath>
#include <limits>

#include "calc/form_kompensacja.h"
#include "text/numbers.h"

namespace zorvan {

double Finite(double x) {
  if (!std::isfinite(x)) throw CalcFault{"non-finite result"};
  return x;
}

double Store(long double x) {
  // A finite long double beyond the double range would become infinity when cast, so it is refused
  // here.
  if (!std::isfinite(x) || std::fabs(x) > std::numeric_limits<double>::max())
    throw CalcFault{"overflow"};
  return static_cast<double>(x);
}

std::string GroupDigits(std::string plain) {
  // A minus sign is part of the number, not a digit of its first group:
  // "-783 765", never "- 783 765".
  const std::ptrdiff_t first_digit = !plain.empty() && plain.front() == '-' ? 1 : 0;
  // Inserting from the right keeps earlier positions valid: "-783765" (size 7) gets a blank at 4,
  // then the loop stops at 1, giving "-783 765".
  for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(plain.size()) - 3; i > first_digit; i -= 3)
    plain.insert(static_cast<std::size_t>(i), 1, ' ');
  return plain;
}

std::string StressText(double sigma, char separator) {
  const double a = Finite(sigma) * 1e-6;
  if (a <= 99) return text::FormatFixed(a, 3, separator);
  return GroupDigits(text::FormatFixed(a, 0, separator));
}

std::string DisplacementText(double x, char separator) {
  return text::FormatFixed(Finite(x) * 1000, 0, separator);
}

std::string ForceText(double x, char separator) {
  return GroupDigits(text::FormatFixed(Finite(x), 0, separator));
}

std::string WholeText(double x, char separator) { return text::FormatFixed(Finite(x), 0, separator); }

}  // namespace zorvan
