#pragma once
// Linear static solution of the frame in the store: element stiffness,
// assembly into the band, Gauss elimination without pivoting on the band,
// substitution, then member end forces and the largest pipe stress.
//
// Faults are detected, not left to the floating-point unit: a zero-length
// element, a zero pivot or a result that is not finite raises FrameFault.

#include <array>
#include <functional>
#include <string>

#include "frame/frame_model.h"

namespace zorvan::frame {

// An element's 6x6 stiffness matrix with its geometry. Freedoms 0..2 are
// end 1 (axial or X, transverse or Y, rotation), 3..5 the same at end 2.
struct ElementMatrix {
  std::array<std::array<double, 6>, 6> k{};
  double L = 0;  // length [m]
  double c = 0;  // direction cosines from end 1 to end 2
  double s = 0;
};

// The matrix of element `e` in local axes, or in global axes (T' k T).
ElementMatrix ElementStiffness(const TFrameModel& model, int e, bool global);

// Adds an element's global matrix into the band (supports ignored).
void AssembleElement(TFrameModel& model, const ElementMatrix& matrix, int node1, int node2);

// Band width 3 * (largest node-number difference of an element) + 3.
int FrameBandWidth(const TFrameModel& model);

// Factorises the assembled band in place: zero diagonals become 1, the
// largest diagonal is checked, then elimination without pivoting.
void FactoriseBand(TFrameModel& model);
// Forward reduction and back substitution on Displacement, in place.
void SubstituteBand(TFrameModel& model);

// K(i, j) of the matrix as assembled, as the solver sees it: supports
// applied, a freedom without stiffness given a unit one. Valid after
// SolveFrame (the factorisation overwrites the band, not this copy).
double AssembledStiffness(const TFrameModel& model, int i, int j);

// Solves the filled store: band width, assembly, Displacement := Load,
// factorisation, substitution, member forces.
void SolveFrame(TFrameModel& model);

// End forces of every element from the displacements: N (tension positive),
// T, M1 and M2, each the local end force with its sign reversed.
void MemberForces(TFrameModel& model);

struct PipeStress {
  double sigma = 0;  // largest axial plus bending stress [kN/m2]
  int reference = 0; // -e at end 1 of element e, +e at end 2, 0 when none
};

// The largest |(|N| - |Ft|) / A| + |M / W| over all element ends, with the
// pipe's area taken from material 3. W in m3, Ft in kN. In echo mode the
// evaluation is written to the stress echo file.
PipeStress MaxPipeStress(const TFrameModel& model, double W, double Ft);

// Receives the diagonal above 1e38 that the warning shows (the number alone,
// in general format with the decimal separator of the program's
// configuration, which the reporter knows). The desktop program shows it in
// a modal box; by default it goes to standard error in general format with
// ".", as after setting an empty reporter. The solution goes on either way.
void SetLargeDiagonalReporter(std::function<void(double largest)> reporter);

}  // namespace zorvan::frame
