#pragma once
// Reading a number of a tab (a typed input or a number of a list item) with
// the checks and messages every tab shares.

#include <limits>
#include <string>
#include <string_view>

#include "calc/form_kompensacja.h"

namespace zorvan {

// The accepted range of a number and the suffixes of its messages.
struct Range {
  double min;
  std::string_view below;  // shown after the caption when the value is below min
  double max;
  std::string_view above;  // shown after the caption when the value is above max
  // When set, min itself is refused as well: the value must be above it.
  bool above_min = false;
};
inline constexpr Range kMetres{0.1, "<0.1m", 99, ">99m"};
inline constexpr Range kShortMetres{0.01, "<0.01m", 99, ">99m"};
// Above zero, with no upper limit.
inline constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// Reads `text`, trimmed, into `field`. On an empty text shows caption + " ?",
// on a text that is not a number caption + " ??", outside the range caption +
// below or caption + above, and returns false.
bool ReadNumber(TFormKompensacja& f, std::string_view text, const std::string& caption, double& field,
                const Range& range);

// ReadNumber of the text of `edit`.
bool ReadInput(TFormKompensacja& f, const forms::Edit* edit, const std::string& caption, double& field,
               const Range& range);

}  // namespace zorvan
