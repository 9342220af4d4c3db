#pragma once
// Linear static solution of the frame in the store: element stiffness,
// assembly into the band, Gauss elimination without pivoting on the band,
// substitution, then member end forces and the largest pipe stress.
//
// Faults are detected, not left to the floating-point unit: a zero-length
// element, a zero pivot, a result that is not finite or a solution that does
// not satisfy its equations raises FrameFault, whose text says which.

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

// Receives the diagonal above 1e38 that the warning shows (the number alone,
// which the reporter writes in general format with the decimal separator of
// its program's configuration). The desktop program shows it in a modal box;
// an empty reporter sends it to standard error in general format with ".".
// The solution goes on either way.
using DiagonalReporter = std::function<void(double largest)>;

// Factorises the assembled band in place: zero diagonals become 1, the
// largest diagonal is checked, then elimination without pivoting.
void FactoriseBand(TFrameModel& model, const DiagonalReporter& report = {});
// Forward reduction and back substitution on Displacement, in place.
void SubstituteBand(TFrameModel& model);

// K(i, j) of the matrix as assembled, as the solver sees it: supports
// applied, a freedom without stiffness given a unit one. Valid after
// SolveFrame (the factorisation overwrites the band, not this copy).
double AssembledStiffness(const TFrameModel& model, int i, int j);

// The relative residual ||F - K D|| / ||F|| of the solution in Displacement:
// Euclidean norms over the free freedoms, K as assembled (AssembledStiffness),
// formed in extended precision. With no load it is 0 when K D is 0 as well,
// and infinite otherwise.
double RelativeResidual(const TFrameModel& model);

// The largest relative residual a solution may leave; why this value, see
// solver.cpp.
inline constexpr double kResidualLimit = 1e-9;

// Raises FrameFault ("residual 3.2e-05 above 1e-09") when the relative
// residual of Displacement is above kResidualLimit or not a number.
void CheckResidual(const TFrameModel& model);

// Solves the filled store: band width, assembly, Displacement := Load,
// factorisation, substitution, one step of refinement, the residual check,
// member forces.
void SolveFrame(TFrameModel& model, const DiagonalReporter& report = {});

// End forces of every element from the displacements: N (tension positive),
// T, M1 and M2, each the local end force with its sign reversed.
void MemberForces(TFrameModel& model);

struct PipeStress {
  double sigma = 0;  // largest axial plus bending stress [kN/m2]
  int reference = 0; // -e at end 1 of element e, +e at end 2, 0 when none
};

// The largest |(|N| - |Ft|) / A| + |M / W| over all element ends, with the
// pipe's area taken from material 3. W in m3, Ft in kN. With `echo` the
// evaluation is written to the stress echo file.
PipeStress MaxPipeStress(const TFrameModel& model, double W, double Ft, bool echo = false);

}  // namespace zorvan::frame
