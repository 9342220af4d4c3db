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
#include <vector>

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
// K(i, j) for i <= j <= i + BandWidth - 1 at (i - 1) * BandWidth + (j - i + 1),
// for indices 1..kBandCapacity. Only the part a model uses is held (and
// cleared between calculations); every other position reads zero.
class TBandMatrix {
 public:
  double Get(std::size_t index) const {
    if (index < 1 || index > kBandCapacity) OutsideTheStore();
    return index < values_.size() ? values_[index] : 0.0;
  }
  double& At(std::size_t index) {  // makes room up to index
    if (index >= values_.size()) Grow(index);
    return values_[index];
  }
  void Clear() noexcept { values_.clear(); }  // keeps the memory for the next model
  std::size_t Used() const noexcept { return values_.empty() ? 0 : values_.size() - 1; }

 private:
  [[noreturn]] static void OutsideTheStore();
  void Grow(std::size_t index);
  std::vector<double> values_;
};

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
// These run in the solver's inner loops, hence inline.
namespace band_detail {
enum class Position { FixedDiagonal, FixedZero, Stored };
[[noreturn]] void OutsideTheModel();
inline Position Classify(const TFrameModel& model, int i, int d) {
  const int j = i + d - 1;
  if (i < 1 || d < 1 || d > model.BandWidth || j > kMaxFreedoms) OutsideTheModel();
  if (model.Fixed[static_cast<std::size_t>(i)] == 1) return d == 1 ? Position::FixedDiagonal : Position::FixedZero;
  if (model.Fixed[static_cast<std::size_t>(j)] == 1) return Position::FixedZero;
  return Position::Stored;
}
inline std::size_t Index(const TFrameModel& model, int i, int d) {
  return static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(model.BandWidth) + static_cast<std::size_t>(d);
}
}  // namespace band_detail

inline double BandGet(const TFrameModel& model, int i, int d) {
  using band_detail::Position;
  switch (band_detail::Classify(model, i, d)) {
    case Position::FixedDiagonal: return 1.0;
    case Position::FixedZero: return 0.0;
    case Position::Stored: break;
  }
  return model.Band.Get(band_detail::Index(model, i, d));
}
inline void BandSet(TFrameModel& model, int i, int d, double value) {
  if (band_detail::Classify(model, i, d) == band_detail::Position::Stored)
    model.Band.At(band_detail::Index(model, i, d)) = value;
}
inline void BandAdd(TFrameModel& model, int i, int d, double value) {
  if (band_detail::Classify(model, i, d) == band_detail::Position::Stored)
    model.Band.At(band_detail::Index(model, i, d)) += value;
}
// The stored band as assembled, supports ignored.
void BandAddRaw(TFrameModel& model, int i, int d, double value);
double BandGetRaw(const TFrameModel& model, int i, int d);

}  // namespace zorvan::frame
