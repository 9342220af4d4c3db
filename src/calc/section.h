#pragma once
// The pipe wall's cross-section, shared by every tab model.

namespace zorvan {

// Dz^2 - (Dz - 2 Gr)^2 in mm^2, formed in extended precision: times pi/4 it
// is the wall area in mm^2.
inline long double DiameterSquaresDifference(double dz, double gr) {
  const long double inner = static_cast<long double>(dz) - 2 * static_cast<long double>(gr);
  return static_cast<long double>(dz) * dz - inner * inner;
}

}  // namespace zorvan
