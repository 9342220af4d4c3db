// Properties every frame solution must have, on the four tabs' default
// models: the solution satisfies equilibrium at every free freedom, and a
// rotated or mirrored frame gives the rotated or mirrored results.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "frame/frame_model.h"
#include "frame/solver.h"
#include "support/fixture.h"

namespace zorvan::frame {
namespace {

std::string WorkedExample() {
  std::ifstream in(std::string(ZORVAN_TEST_DATA) + "/worked_example.txt", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The default model of each frame tab, as generated and solved.
std::vector<TFrameModel> DefaultModels() {
  test::Calc calc(WorkedExample());
  std::vector<TFrameModel> models;
  for (int tab : {0, 1, 2, 5}) {
    EXPECT_EQ(calc.Compute(tab), "") << tab;
    models.push_back(FrameModel());
  }
  return models;
}

// The model's input only, ready to be solved again.
TFrameModel Unsolved(const TFrameModel& solved) {
  TFrameModel m = solved;
  m.BandWidth = 0;
  m.Band.Clear();
  m.Assembled.Clear();
  m.Displacement = {};
  m.N = m.T = m.M1 = m.M2 = {};
  return m;
}

double Largest(const auto& values, int from, int to, int step = 1) {
  double m = 0;
  for (int i = from; i <= to; i += step) m = std::max(m, std::fabs(values[static_cast<std::size_t>(i)]));
  return m;
}

// Sum of the element end forces K_e u_e at every freedom, against the load
// there: the equilibrium error relative to the largest load, at the free
// freedoms (at the held ones the difference is the support reaction).
TEST(FrameProperties, SolutionsSatisfyEquilibrium) {
  for (const TFrameModel& m : DefaultModels()) {
    const int n = 3 * m.NodeCount;
    std::vector<double> internal(static_cast<std::size_t>(n) + 1, 0.0);
    for (int e = 1; e <= m.ElementCount; ++e) {
      const ElementMatrix k = ElementStiffness(m, e, true);
      const int p = m.ElemNode1[e], q = m.ElemNode2[e];
      const int g[6] = {3 * p - 2, 3 * p - 1, 3 * p, 3 * q - 2, 3 * q - 1, 3 * q};
      for (int r = 0; r < 6; ++r)
        for (int t = 0; t < 6; ++t) internal[g[r]] += k.k[r][t] * m.Displacement[g[t]];
    }
    const double scale = Largest(m.Load, 1, n);
    ASSERT_GT(scale, 0);
    for (int i = 1; i <= n; ++i) {
      if (m.Fixed[i]) continue;
      EXPECT_LT(std::fabs(internal[i] - m.Load[i]) / scale, 1e-12) << m.NodeCount << " nodes, freedom " << i;
    }
  }
}

TEST(FrameProperties, RotatedFrameGivesRotatedResults) {
  for (const TFrameModel& original : DefaultModels()) {
    for (double degrees : {30.0, 90.0, 200.0}) {
      const double a = degrees * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
      TFrameModel r = Unsolved(original);
      for (int n = 1; n <= r.NodeCount; ++n) {
        r.X[n] = c * original.X[n] - s * original.Y[n];
        r.Y[n] = s * original.X[n] + c * original.Y[n];
        const double fx = original.Load[3 * n - 2], fy = original.Load[3 * n - 1];
        r.Load[3 * n - 2] = c * fx - s * fy;
        r.Load[3 * n - 1] = s * fx + c * fy;
      }
      // Every support holds X and Y together or neither, so the supports
      // turn with the frame.
      SolveFrame(r);
      const std::string where = std::to_string(r.NodeCount) + " nodes at " + std::to_string(degrees) + " deg";
      const double move = Largest(original.Displacement, 1, 3 * r.NodeCount);
      for (int n = 1; n <= r.NodeCount; ++n) {
        const double ux = original.Displacement[3 * n - 2], uy = original.Displacement[3 * n - 1];
        EXPECT_NEAR(r.Displacement[3 * n - 2], c * ux - s * uy, 1e-9 * move) << where << " node " << n;
        EXPECT_NEAR(r.Displacement[3 * n - 1], s * ux + c * uy, 1e-9 * move) << where << " node " << n;
        EXPECT_NEAR(r.Displacement[3 * n], original.Displacement[3 * n], 1e-9 * move) << where << " node " << n;
      }
      const double force = std::max(Largest(original.N, 1, r.ElementCount), Largest(original.M1, 1, r.ElementCount));
      for (int e = 1; e <= r.ElementCount; ++e) {
        EXPECT_NEAR(r.N[e], original.N[e], 1e-9 * force) << where << " element " << e;
        EXPECT_NEAR(r.T[e], original.T[e], 1e-9 * force) << where << " element " << e;
        EXPECT_NEAR(r.M1[e], original.M1[e], 1e-9 * force) << where << " element " << e;
        EXPECT_NEAR(r.M2[e], original.M2[e], 1e-9 * force) << where << " element " << e;
      }
    }
  }
}

// Mirrored in the Y axis: X movements and rotations change sign, the axial
// forces stay, and shear and moments change sign with the sense of rotation.
TEST(FrameProperties, MirroredFrameGivesMirroredResults) {
  for (const TFrameModel& original : DefaultModels()) {
    TFrameModel r = Unsolved(original);
    for (int n = 1; n <= r.NodeCount; ++n) {
      r.X[n] = -original.X[n];
      r.Load[3 * n - 2] = -original.Load[3 * n - 2];
      r.Load[3 * n] = -original.Load[3 * n];
    }
    SolveFrame(r);
    const double move = Largest(original.Displacement, 1, 3 * r.NodeCount);
    for (int n = 1; n <= r.NodeCount; ++n) {
      EXPECT_NEAR(r.Displacement[3 * n - 2], -original.Displacement[3 * n - 2], 1e-9 * move);
      EXPECT_NEAR(r.Displacement[3 * n - 1], original.Displacement[3 * n - 1], 1e-9 * move);
      EXPECT_NEAR(r.Displacement[3 * n], -original.Displacement[3 * n], 1e-9 * move);
    }
    const double force = std::max(Largest(original.N, 1, r.ElementCount), Largest(original.M1, 1, r.ElementCount));
    for (int e = 1; e <= r.ElementCount; ++e) {
      EXPECT_NEAR(r.N[e], original.N[e], 1e-9 * force);
      EXPECT_NEAR(r.T[e], -original.T[e], 1e-9 * force);
      EXPECT_NEAR(r.M1[e], -original.M1[e], 1e-9 * force);
      EXPECT_NEAR(r.M2[e], -original.M2[e], 1e-9 * force);
    }
  }
}

}  // namespace
}  // namespace zorvan::frame
