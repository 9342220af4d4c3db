// The frame tabs' models checked against a second, independent solution.
//
// Element matrices: every element's matrix, in local and global axes, must
// equal the textbook one (Hermite-cubic beam, hinges by static condensation,
// rotation as the matrix product T' k T) formed in extended precision.
//
// Solution: the same element matrices, as the doubles the band solver
// assembles, are assembled into a dense matrix in extended precision, the
// supports applied by dropping the held freedoms, and the system solved by
// a full-pivoting LU; the end forces are k T u of each element. The band
// solver's displacements and member end forces must agree to a relative
// 1e-9 of each quantity's largest value. (The frames of slender pipes are
// so ill-conditioned that a change in the last digit of one stiffness moves
// the displacements by 1e-8: the reference must solve the very same
// doubles.)

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "frame/frame_model.h"
#include "frame/solver.h"
#include "support/fixture.h"

namespace zorvan::frame {
namespace {

using Real = long double;
using Matrix6 = Eigen::Matrix<Real, 6, 6>;
using Vector = Eigen::Matrix<Real, Eigen::Dynamic, 1>;
using Dense = Eigen::Matrix<Real, Eigen::Dynamic, Eigen::Dynamic>;

struct DenseResult {
  Vector u;
  std::vector<double> N, T, M1, M2;
};

Matrix6 LocalMatrix(Real E, Real A, Real J, Real L, int n1, int n2) {
  Matrix6 k = Matrix6::Zero();
  const Real a = E * A / L, EJ = E * J;
  k(0, 0) = k(3, 3) = a;
  k(0, 3) = k(3, 0) = -a;
  if (n1 < 0 && n2 < 0) return k;  // a bar
  // Beam with rigid ends: the Hermite-cubic stiffness.
  Eigen::Matrix<Real, 4, 4> b;
  b << 12, 6 * L, -12, 6 * L,
       6 * L, 4 * L * L, -6 * L, 2 * L * L,
       -12, -6 * L, 12, -6 * L,
       6 * L, 2 * L * L, -6 * L, 4 * L * L;
  b *= EJ / (L * L * L);
  // A hinge releases that end's rotation: condense it out.
  const int released = n1 < 0 ? 1 : n2 < 0 ? 3 : -1;
  if (released >= 0) {
    const Eigen::Matrix<Real, 4, 1> col = b.col(released);
    b -= col * col.transpose() / b(released, released);
  }
  const int at[4] = {1, 2, 4, 5};
  for (int r = 0; r < 4; ++r)
    for (int t = 0; t < 4; ++t) k(at[r], at[t]) = b(r, t);
  return k;
}

Matrix6 Rotation(Real c, Real s) {
  Matrix6 R = Matrix6::Zero();
  for (int end = 0; end < 2; ++end) R.block<3, 3>(3 * end, 3 * end) << c, s, 0, -s, c, 0, 0, 0, 1;
  return R;
}

Matrix6 Of(const ElementMatrix& k) {
  Matrix6 out;
  for (int r = 0; r < 6; ++r)
    for (int t = 0; t < 6; ++t) out(r, t) = k.k[r][t];
  return out;
}

// The largest entry difference relative to the largest entry.
Real MatrixDeviation(const Matrix6& a, const Matrix6& b) {
  return (a - b).cwiseAbs().maxCoeff() / std::max(b.cwiseAbs().maxCoeff(), Real{1e-300});
}

DenseResult DenseSolve(const TFrameModel& m) {
  const int n = 3 * m.NodeCount;
  Dense K = Dense::Zero(n, n);
  std::vector<Matrix6> locals, rotations;
  std::vector<std::array<int, 6>> dofs;
  for (int e = 1; e <= m.ElementCount; ++e) {
    const int p = std::abs(m.ElemNode1[e]), q = std::abs(m.ElemNode2[e]);
    const int mat = m.ElemMaterial[e];
    const Real dx = Real{m.X[q]} - m.X[p], dy = Real{m.Y[q]} - m.Y[p];
    const Real L = std::sqrt(dx * dx + dy * dy);
    const Matrix6 R = Rotation(dx / L, dy / L);
    const Matrix6 k = LocalMatrix(m.E[mat], m.A[mat], m.J[mat], L, m.ElemNode1[e], m.ElemNode2[e]);
    const Matrix6 local = Of(ElementStiffness(m, e, false));
    const Matrix6 global = Of(ElementStiffness(m, e, true));
    EXPECT_LT(MatrixDeviation(local, k), 1e-13) << "element " << e << " in local axes";
    EXPECT_LT(MatrixDeviation(global, R.transpose() * k * R), 1e-13) << "element " << e << " in global axes";
    const std::array<int, 6> g = {3 * p - 3, 3 * p - 2, 3 * p - 1, 3 * q - 3, 3 * q - 2, 3 * q - 1};
    for (int r = 0; r < 6; ++r)
      for (int t = 0; t < 6; ++t) K(g[r], g[t]) += global(r, t);
    locals.push_back(local);
    rotations.push_back(R);
    dofs.push_back(g);
  }
  std::vector<int> free;
  for (int i = 0; i < n; ++i)
    if (m.Fixed[i + 1] == 0) free.push_back(i);
  const int f = static_cast<int>(free.size());
  Dense Kff(f, f);
  Vector Ff(f);
  for (int r = 0; r < f; ++r) {
    Ff(r) = m.Load[free[r] + 1];
    for (int t = 0; t < f; ++t) Kff(r, t) = K(free[r], free[t]);
  }
  const Vector uf = Kff.fullPivLu().solve(Ff);
  DenseResult out;
  out.u = Vector::Zero(n);
  for (int r = 0; r < f; ++r) out.u(free[r]) = uf(r);
  for (std::size_t e = 0; e < locals.size(); ++e) {
    Eigen::Matrix<Real, 6, 1> ue;
    for (int r = 0; r < 6; ++r) ue(r) = out.u(dofs[e][r]);
    const Eigen::Matrix<Real, 6, 1> fl = locals[e] * (rotations[e] * ue);
    // Axial force at end 2 is the tension; shear and moments are reported
    // with the local end forces' signs reversed.
    out.N.push_back(static_cast<double>(fl(3)));
    out.T.push_back(static_cast<double>(-fl(4)));
    out.M1.push_back(static_cast<double>(-fl(2)));
    out.M2.push_back(static_cast<double>(-fl(5)));
  }
  return out;
}

double Largest(const std::vector<double>& v) {
  double m = 0;
  for (double x : v) m = std::max(m, std::fabs(x));
  return m;
}

// Worst deviation of each quantity, relative to its largest magnitude.
double Deviation(const std::vector<double>& band, const std::vector<double>& dense) {
  const double scale = std::max(Largest(dense), 1e-300);
  double worst = 0;
  for (std::size_t i = 0; i < band.size(); ++i) worst = std::max(worst, std::fabs(band[i] - dense[i]) / scale);
  return worst;
}

void ExpectAgreement(const TFrameModel& m, const std::string& where, double tolerance = 1e-9) {
  const DenseResult d = DenseSolve(m);
  std::vector<double> translation[2], rotation[2];
  for (int node = 1; node <= m.NodeCount; ++node) {
    for (int c = 0; c < 2; ++c) {
      translation[0].push_back(m.Displacement[3 * node - 2 + c]);
      translation[1].push_back(static_cast<double>(d.u(3 * node - 3 + c)));
    }
    rotation[0].push_back(m.Displacement[3 * node]);
    rotation[1].push_back(static_cast<double>(d.u(3 * node - 1)));
  }
  auto band = [&](const auto& array) { return std::vector<double>(array.begin() + 1, array.begin() + 1 + m.ElementCount); };
  EXPECT_LT(Deviation(translation[0], translation[1]), tolerance) << where << " translations";
  EXPECT_LT(Deviation(rotation[0], rotation[1]), tolerance) << where << " rotations";
  EXPECT_LT(Deviation(band(m.N), d.N), tolerance) << where << " N";
  EXPECT_LT(Deviation(band(m.T), d.T), tolerance) << where << " T";
  EXPECT_LT(Deviation(band(m.M1), d.M1), tolerance) << where << " M1";
  EXPECT_LT(Deviation(band(m.M2), d.M2), tolerance) << where << " M2";
}

// Small, middle and large pipes of one steel.
constexpr std::string_view kPipes =
    "RURY\n@Stal@ P235GH\n0.012\n210000\n120\n"
    "21.3 2.0 DN15\n114.3 3.6 DN100\n323.9 7.1 DN300\n610 12.5 DN600\n"
    "KOMPENSATORY\n@Kompensator@ testowy\n100 100 DN100\n";

struct TabInputs {
  int tab;
  std::vector<const char*> edits;
};

const TabInputs kTabs[] = {
    {0, {"EditLkat", "EditLL1", "EditLls", "EditLL2", "EditLlp"}},
    {1, {"EditUls", "EditUH", "EditUB", "EditUL"}},
    {2, {"EditZls", "EditZH", "EditZL"}},
    {5, {"Edit2Zls", "Edit2ZH", "Edit2ZB", "Edit2ZL1", "Edit2ZL2"}},
};

// Draws geometries that pass every check of the tab: lengths and
// clearances are chosen from what the checks allow, the spans made long
// enough for the loop and its held points and at most `span`.
std::vector<std::string> Geometry(int tab, std::mt19937& rng, double bore, double span) {
  auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  auto txt = [](double v) { return std::to_string(v); };
  const double ls = uniform(std::max(0.3, 1.5 * bore), span / 5);
  const double h = uniform(std::max(0.3, 3 * bore), span / 4);
  const double b = uniform(std::max(0.3, 3 * bore), span / 5);
  switch (tab) {
    case 0: {
      const double l1 = uniform(ls + 0.2, span), l2 = uniform(0.5, span);
      return {txt(uniform(0, 60)), txt(l1), txt(ls), txt(l2), txt(uniform(std::max(0.2, 1.5 * bore), l2 - 0.2))};
    }
    case 1: return {txt(ls), txt(h), txt(b), txt(uniform(2 * ls + b + 0.5, span))};
    case 2: return {txt(ls), txt(h), txt(uniform(2 * ls + 0.5, span))};
    default:
      return {txt(ls), txt(h), txt(b), txt(uniform(b / 2 + ls + 0.5, span / 2)), txt(uniform(b / 2 + ls + 0.5, span / 2))};
  }
}

// The frames are checked at the design defaults and at random geometries
// whose spans stay within 1500 radii of gyration of the pipe (8 m for DN15,
// 60 m for DN100 and larger), up to 99 m.
TEST(DenseCheck, FrameTabsAgreeWithADenseSolution) {
  test::Calc calc(kPipes);
  std::mt19937 rng(20261215);
  const int pipes = static_cast<int>(calc.form.ComboBoxRura->Items().size());
  ASSERT_EQ(pipes, 4);
  for (const TabInputs& t : kTabs) {
    for (int pipe = 0; pipe < pipes; ++pipe) {
      calc.form.ComboBoxRura->UserSelect(pipe);
      const double bore = calc.form.di;
      const double radius = std::sqrt(calc.form._Dz * calc.form._Dz + bore * bore * 1e6) / 4 / 1000;
      for (int trial = 0; trial <= 25; ++trial) {
        // Trial 0 is the design defaults.
        if (trial > 0) {
          const auto values = Geometry(t.tab, rng, bore, std::min(99.0, 1500 * radius));
          for (std::size_t i = 0; i < values.size(); ++i) calc.Set(t.edits[i], values[i]);
        }
        const std::string where = "tab " + std::to_string(t.tab) + " pipe " + std::to_string(pipe) + " trial " +
                                  std::to_string(trial);
        ASSERT_EQ(calc.Compute(t.tab), "") << where;
        ExpectAgreement(FrameModel(), where);
      }
      // Back to the design defaults for the next pipe.
      test::Calc fresh(kPipes);
      for (const char* edit : t.edits) calc.Set(edit, fresh.form.FindAs<forms::Edit>(edit)->Text());
    }
  }
}

// Beyond that the frames of thin pipes become nearly singular: a 36 m run of
// DN15 pipe bends at 3e-7 kN/m against an axial stiffness of 2e4 kN/m, and
// the rounding of the doubles alone moves the near-mechanism by some 1e-10 m
// (1e-8 of the largest displacement). Even the extended-precision reference
// is no better there, so the two solutions are compared to 1e-6, still a
// thousand times finer than the whole millimetres shown.
TEST(DenseCheck, SlenderFramesAgreeToTheirConditioning) {
  test::Calc calc(kPipes);
  std::mt19937 rng(99);
  for (const TabInputs& t : kTabs) {
    calc.form.ComboBoxRura->UserSelect(0);  // DN15
    for (int trial = 0; trial < 40; ++trial) {
      const auto values = Geometry(t.tab, rng, calc.form.di, 99);
      for (std::size_t i = 0; i < values.size(); ++i) calc.Set(t.edits[i], values[i]);
      const std::string where = "tab " + std::to_string(t.tab) + " trial " + std::to_string(trial);
      ASSERT_EQ(calc.Compute(t.tab), "") << where;
      ExpectAgreement(FrameModel(), where, 1e-6);
    }
  }
}

}  // namespace
}  // namespace zorvan::frame
