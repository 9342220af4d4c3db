#pragma once
// The plane-frame model store: the one frame that every frame calculation
// fills, solves and reads back.
//
// Plane frame of straight prismatic elements, three degrees of freedom per
// node: node n owns 3n-2 (X displacement), 3n-1 (Y displacement) and 3n
// (rotation). Units throughout: m, kN, kNm, kN/m2, m2, m4, rad.
//
// All arrays are indexed from 1, as the node, element and freedom numbers
// are; index 0 is never used. An element end node -n means the element is
// joined to node n through a hinge; the node itself is n everywhere else.

#include <array>
#include <cstddef>
#include <stdexcept>

namespace zorvan::frame {

inline constexpr int kMaxNodes = 255;
inline constexpr int kMaxElements = 255;
inline constexpr int kMaxMaterials = 255;
inline constexpr int kMaxFreedoms = 3 * kMaxNodes;
inline constexpr int kBandCapacity = 10024;

// A fault of the frame calculation: a degenerate model (zero-length element,
// zero pivot), a result that is not finite, a model beyond the store's
// capacity or a failed echo write. The recalculation shows "FEM".
struct FrameFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

template <int Count, typename T>
using Indexed = std::array<T, static_cast<std::size_t>(Count) + 1>;

// The band of the global stiffness matrix: the upper band stored row by row,
// K(i, j) for i <= j <= i + BandWidth - 1 at (i - 1) * BandWidth + (j - i + 1).
using TBandMatrix = Indexed<kBandCapacity, double>;

struct TFrameModel {
  int NodeCount = 0;
  int ElementCount = 0;
  int MaterialCount = 0;
  Indexed<kMaxNodes, double> X{}, Y{};
  Indexed<kMaxElements, int> ElemMaterial{}, ElemNode1{}, ElemNode2{};
  Indexed<kMaxFreedoms, unsigned char> Fixed{};  // 1 = held at zero
  Indexed<kMaxMaterials, double> E{}, A{}, J{};
  int BandWidth = 0;
  Indexed<kMaxFreedoms, double> Displacement{};
  Indexed<kMaxElements, double> N{}, M1{}, T{}, M2{};
  Indexed<kMaxFreedoms, double> Load{};
  // The solver works on the band held here, so it needs nothing but the store.
  TBandMatrix Band{};
  // Solver work space: the band as assembled (the factorisation overwrites
  // Band) and a right-hand side, for refining the solution.
  TBandMatrix Assembled{};
  Indexed<kMaxFreedoms, double> Work{};
};

// The process-wide store. Only one calculation exists at a time.
TFrameModel& FrameModel();

// Makes the store empty: every count, array and the band read zero.
void InitFrameModel(TFrameModel& model);
// Ends a calculation; nothing is read from the store afterwards.
void ReleaseFrameModel(TFrameModel& model);

// Band access with the supports applied on the fly: a fixed freedom reads as
// a row and column of zeros with 1 on the diagonal, and writes to its row or
// column are dropped. `d` is the offset in the row, 1 being the diagonal.
double BandGet(const TFrameModel& model, int i, int d);
void BandSet(TFrameModel& model, int i, int d, double value);
void BandAdd(TFrameModel& model, int i, int d, double value);
// The stored band as assembled, supports ignored.
void BandAddRaw(TFrameModel& model, int i, int d, double value);
double BandGetRaw(const TFrameModel& model, int i, int d);

}  // namespace zorvan::frame
