/*
 * Reads a tab's numeric input: ReadInput passes an edit's text to ReadNumber, which trims, parses
 * and range-checks it, and on the first failed step shows the caption plus a suffix through
 * ShowCalcError and returns false.
 */
#include "calc/input_checks.h"

#include "text/chars.h"
#include "text/numbers.h"

namespace zorvan {

bool ReadNumber(TFormKompensacja& f, std::string_view text, const std::string& caption, double& field,
                const Range& range) {
  const std::string_view value = text::Trim(text);
  if (value.empty()) return f.ShowCalcError(caption + " ?"), false;
  if (text::ParseNumber(value, field) != 0) return f.ShowCalcError(caption + " ??"), false;
  // With above_min set, a value equal to min is refused as well.
  const bool below = range.above_min ? !(field > range.min) : field < range.min;
  if (below) return f.ShowCalcError(caption + std::string(range.below)), false;
  if (field > range.max) return f.ShowCalcError(caption + std::string(range.above)), false;
  return true;
}

bool ReadInput(TFormKompensacja& f, const forms::Edit* edit, const std::string& caption, double& field,
               const Range& range) {
  return ReadNumber(f, edit->Text(), caption, field, range);
}

}  // namespace zorvan
