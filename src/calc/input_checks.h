#pragma once
// Reading a typed input of a tab with the checks and messages every tab
// shares.

#include <string>

#include "calc/form_kompensacja.h"

namespace zorvan {

// The accepted range of a geometry input and the suffixes of its messages.
struct Range {
  double min;
  const char* below;
  double max;
  const char* above;
};
inline constexpr Range kMetres{0.1, "<0.1m", 99, ">99m"};
inline constexpr Range kShortMetres{0.01, "<0.01m", 99, ">99m"};

// Reads the trimmed text of `edit` into `field`. On an empty text shows
// caption + " ?", on a text that is not a number caption + " ??", below the
// range caption + below, above it caption + above, and returns false.
bool ReadInput(TFormKompensacja& f, const forms::Edit* edit, const std::string& caption, double& field,
               const Range& range);

}  // namespace zorvan
