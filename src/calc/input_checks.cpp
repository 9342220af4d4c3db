#include "calc/input_checks.h"

#include "text/chars.h"
#include "text/numbers.h"

namespace zorvan {

bool ReadInput(TFormKompensacja& f, const forms::Edit* edit, const std::string& caption, double& field,
               const Range& range) {
  const std::string value(text::Trim(edit->Text()));
  if (value.empty()) return f.ShowCalcError(caption + " ?"), false;
  if (text::ParseNumber(value, field) != 0) return f.ShowCalcError(caption + " ??"), false;
  if (field < range.min) return f.ShowCalcError(caption + range.below), false;
  if (field > range.max) return f.ShowCalcError(caption + range.above), false;
  return true;
}

}  // namespace zorvan
