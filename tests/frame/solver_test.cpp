// The frame solver against hand results: element matrices, band width,
// unloaded freedoms, member-force signs, the stress evaluation's ties and
// guards, and textbook frames in closed form.

#include "frame/solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frame/echo.h"

namespace zorvan::frame {
namespace {

constexpr double kRel = 1e-12;

void ExpectNear(double actual, double expected, const std::string& what, double rel = kRel) {
  EXPECT_NEAR(actual, expected, rel * std::max(1.0, std::fabs(expected))) << what;
}

// A store with nodes at the given points, one material (E, A, J) and
// elements between the given (signed) node pairs.
TFrameModel& Frame(const std::vector<std::pair<double, double>>& nodes,
                   const std::vector<std::pair<int, int>>& elements, double E = 1, double A = 1, double J = 1) {
  TFrameModel& m = FrameModel();
  InitFrameModel(m);
  m.NodeCount = static_cast<int>(nodes.size());
  for (std::size_t n = 0; n < nodes.size(); ++n) {
    m.X[n + 1] = nodes[n].first;
    m.Y[n + 1] = nodes[n].second;
  }
  m.ElementCount = static_cast<int>(elements.size());
  for (std::size_t e = 0; e < elements.size(); ++e) {
    m.ElemNode1[e + 1] = elements[e].first;
    m.ElemNode2[e + 1] = elements[e].second;
    m.ElemMaterial[e + 1] = 1;
  }
  m.MaterialCount = 1;
  m.E[1] = E, m.A[1] = A, m.J[1] = J;
  // The stress evaluation takes the pipe's area from material 3.
  m.E[3] = E, m.A[3] = A, m.J[3] = J;
  return m;
}

void HoldNode(TFrameModel& m, int n) { m.Fixed[3 * n - 2] = m.Fixed[3 * n - 1] = m.Fixed[3 * n] = 1; }

struct Entry {
  int r, t;
  double value;
};

TEST(ElementStiffness, GlobalMatricesOfUnitElements) {
  struct Case {
    const char* name;
    std::pair<double, double> from, to;
    std::vector<Entry> entries;
  } const cases[] = {
      {"along +X", {0, 0}, {1, 0},
       {{0, 0, 1}, {1, 1, 12}, {1, 2, 6}, {2, 2, 4}, {2, 5, 2}, {1, 4, -12}, {1, 5, 6}, {0, 3, -1}, {0, 1, 0}}},
      {"along +Y", {0, 0}, {0, 1}, {{0, 0, 12}, {1, 1, 1}, {0, 2, -6}, {0, 1, 0}, {2, 2, 4}, {2, 1, 0}}},
      {"along -Y", {0, 1}, {0, 0}, {{0, 2, 6}, {0, 0, 12}, {1, 1, 1}}},
  };
  for (const auto& c : cases) {
    TFrameModel& m = Frame({c.from, c.to}, {{1, 2}});
    const ElementMatrix k = ElementStiffness(m, 1, true);
    for (const Entry& e : c.entries) {
      ExpectNear(k.k[e.r][e.t], e.value, std::string(c.name) + " K" + std::to_string(e.r) + std::to_string(e.t));
      EXPECT_EQ(k.k[e.r][e.t], k.k[e.t][e.r]) << c.name << " symmetric";
    }
  }
}

// The hinge and bar variants in local axes, for E J = 2 and L = 2.
TEST(ElementStiffness, EndConditionsSelectTheBendingTerms) {
  struct Case {
    const char* name;
    int n1, n2;
    std::vector<Entry> entries;
  } const cases[] = {
      {"rigid-rigid", 1, 2, {{1, 1, 3}, {1, 2, 3}, {2, 2, 4}, {2, 5, 2}, {4, 5, -3}, {5, 5, 4}}},
      {"hinge at end 1", -1, 2, {{1, 1, 0.75}, {1, 2, 0}, {1, 5, 1.5}, {2, 2, 0}, {4, 5, -1.5}, {5, 5, 3}}},
      {"hinge at end 2", 1, -2, {{1, 1, 0.75}, {1, 2, 1.5}, {2, 2, 3}, {2, 4, -1.5}, {1, 5, 0}, {5, 5, 0}}},
      {"bar", -1, -2, {{1, 1, 0}, {2, 2, 0}, {5, 5, 0}, {0, 0, 0.5}, {0, 3, -0.5}}},
  };
  for (const auto& c : cases) {
    TFrameModel& m = Frame({{0, 0}, {2, 0}}, {{c.n1, c.n2}}, 1, 1, 2);
    const ElementMatrix k = ElementStiffness(m, 1, false);
    EXPECT_EQ(k.L, 2);
    for (const Entry& e : c.entries)
      ExpectNear(k.k[e.r][e.t], e.value, std::string(c.name) + " k" + std::to_string(e.r) + std::to_string(e.t));
  }
}

TEST(ElementStiffness, ZeroLengthElementIsAFault) {
  TFrameModel& m = Frame({{1, 1}, {1, 1}}, {{1, 2}});
  EXPECT_THROW(ElementStiffness(m, 1, true), FrameFault);
  HoldNode(m, 1);
  EXPECT_THROW(SolveFrame(m), FrameFault);
}

TEST(SolveFrame, BandWidthFromTheLargestNodeDistance) {
  TFrameModel& m = Frame({{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{1, 2}, {2, 4}});
  EXPECT_EQ(FrameBandWidth(m), 9);
  m.ElemNode1[2] = -4, m.ElemNode2[2] = 2;  // hinged end, reversed direction
  EXPECT_EQ(FrameBandWidth(m), 9);
  Frame({{0, 0}}, {});
  EXPECT_EQ(FrameBandWidth(FrameModel()), 3);
}

// A node no element reaches gets a unit stiffness: its displacement is its
// load.
TEST(SolveFrame, UnloadedAndUnreachedFreedoms) {
  TFrameModel& m = Frame({{0, 0}, {1, 0}, {5, 5}}, {{1, 2}});
  HoldNode(m, 1);
  m.Load[8] = 5;  // Y of node 3
  SolveFrame(m);
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(m.Displacement[i], i == 8 ? 5.0 : 0.0) << i;
}

TEST(SolveFrame, CantileverTipLoadInClosedForm) {
  const double E = 2.1e8, A = 3e-3, J = 4e-6, L = 3, F = 7;
  TFrameModel& m = Frame({{0, 0}, {L, 0}}, {{1, 2}}, E, A, J);
  HoldNode(m, 1);
  m.Load[5] = F;
  SolveFrame(m);
  ExpectNear(m.Displacement[5], F * L * L * L / (3 * E * J), "tip deflection");
  ExpectNear(m.Displacement[6], F * L * L / (2 * E * J), "tip rotation");
  EXPECT_EQ(m.Displacement[4], 0);
  // Member forces: no axial force, shear -F, moment F L at the root.
  ExpectNear(m.N[1], 0, "N", 1e-9);
  ExpectNear(m.T[1], -F, "T");
  ExpectNear(m.M1[1], F * L, "M1");
  ExpectNear(m.M2[1], 0, "M2", 1e-9);
}

TEST(SolveFrame, AxialTipLoadIsTension) {
  const double E = 2.1e8, A = 3e-3, J = 4e-6, L = 3, P = 11;
  TFrameModel& m = Frame({{0, 0}, {L, 0}}, {{1, 2}}, E, A, J);
  HoldNode(m, 1);
  m.Load[4] = P;
  SolveFrame(m);
  ExpectNear(m.Displacement[4], P * L / (E * A), "elongation");
  ExpectNear(m.N[1], P, "N");
  EXPECT_EQ(m.T[1], 0);
  EXPECT_EQ(m.M1[1], 0);
  EXPECT_EQ(m.M2[1], 0);
}

// A beam held at both ends with a load P at midspan: deflection P L^3 /
// (192 E J), end and middle moments P L / 8.
TEST(SolveFrame, FixedFixedBeamInClosedForm) {
  const double E = 2e8, A = 5e-3, J = 8e-6, L = 6, P = -12;
  TFrameModel& m = Frame({{0, 0}, {L / 2, 0}, {L, 0}}, {{1, 2}, {2, 3}}, E, A, J);
  HoldNode(m, 1);
  HoldNode(m, 3);
  m.Load[5] = P;
  SolveFrame(m);
  ExpectNear(m.Displacement[5], P * L * L * L / (192 * E * J), "midspan deflection");
  ExpectNear(m.Displacement[6], 0, "midspan rotation", 1e-9);
  ExpectNear(std::fabs(m.M1[1]), std::fabs(P) * L / 8, "end moment");
  ExpectNear(std::fabs(m.M2[1]), std::fabs(P) * L / 8, "midspan moment");
  ExpectNear(std::fabs(m.M2[2]), std::fabs(P) * L / 8, "other end moment");
  ExpectNear(std::fabs(m.T[1]), std::fabs(P) / 2, "shear");
}

// A beam pinned at both ends, rigidly joined to node 1 and hinged at node 2,
// with a moment at node 1: its rotational stiffness there is 3 E J / L and
// no moment passes the hinge.
TEST(SolveFrame, HingedEndCarriesNoMoment) {
  const double E = 1e5, A = 1, J = 1e-3, L = 2, M = 4;
  // Node 1 pinned (X, Y held), node 2 pinned; element rigid at 1, hinged at 2.
  TFrameModel& m = Frame({{0, 0}, {L, 0}}, {{1, -2}}, E, A, J);
  m.Fixed[1] = m.Fixed[2] = m.Fixed[4] = m.Fixed[5] = 1;
  m.Load[3] = M;
  SolveFrame(m);
  // Rotational stiffness of a rigid-hinged beam at its rigid end: 3 E J / L.
  ExpectNear(m.Displacement[3], M * L / (3 * E * J), "end rotation");
  ExpectNear(m.M2[1], 0, "hinged end moment", 1e-9);
  ExpectNear(m.M1[1], -M, "rigid end moment");
  // The hinged node's rotation has no stiffness and no load.
  EXPECT_EQ(m.Displacement[6], 0);
}

// An L-shaped frame held at both far ends with a horizontal load at its
// corner: the corner's three freedoms from the textbook end stiffnesses
// of a vertical column below it and a horizontal beam beside it.
TEST(SolveFrame, LFrameCornerLoadAgainstTheCornerStiffness) {
  const double E = 2.1e8, A = 4e-3, J = 9e-6, h = 4, b = 6, P = 15;
  TFrameModel& m = Frame({{0, 0}, {0, h}, {b, h}}, {{1, 2}, {2, 3}}, E, A, J);
  HoldNode(m, 1);
  HoldNode(m, 3);
  m.Load[4] = P;
  SolveFrame(m);
  const long double EJ = E * J;
  const long double kxx = 12 * EJ / (h * h * h) + E * A / b;
  const long double kyy = E * A / h + 12 * EJ / (b * b * b);
  const long double kxt = 6 * EJ / (h * h), kyt = 6 * EJ / (b * b), ktt = 4 * EJ / h + 4 * EJ / b;
  // [kxx 0 kxt; 0 kyy kyt; kxt kyt ktt] (u v t) = (P 0 0), by Cramer's rule.
  const long double det = kxx * (kyy * ktt - kyt * kyt) - kxt * (kyy * kxt);
  const long double u = P * (kyy * ktt - kyt * kyt) / det;
  const long double v = P * (kxt * kyt) / det;
  const long double t = P * (-kyy * kxt) / det;
  ExpectNear(m.Displacement[4], static_cast<double>(u), "corner X", 1e-10);
  ExpectNear(m.Displacement[5], static_cast<double>(v), "corner Y", 1e-10);
  ExpectNear(m.Displacement[6], static_cast<double>(t), "corner rotation", 1e-10);
}

TEST(SolveFrame, ZeroPivotAndOverflowAreFaultsNotNumbers) {
  // K = [1 1 0; 1 1 0; 0 0 1]: the second pivot is exactly zero.
  TFrameModel& m = Frame({{0, 0}}, {});
  m.BandWidth = 3;
  BandAddRaw(m, 1, 1, 1);
  BandAddRaw(m, 1, 2, 1);
  BandAddRaw(m, 2, 1, 1);
  BandAddRaw(m, 3, 1, 1);
  EXPECT_THROW(FactoriseBand(m), FrameFault);

  // An axial stiffness beyond the largest double.
  TFrameModel& huge = Frame({{0, 0}, {1e-300, 0}}, {{1, 2}}, 1e300, 1, 1);
  HoldNode(huge, 1);
  huge.Load[4] = 1;
  EXPECT_THROW(SolveFrame(huge, [](double) {}), FrameFault);
}

TEST(SolveFrame, LargeDiagonalIsReportedAndTheSolutionGoesOn) {
  std::vector<double> reported;
  TFrameModel& m = Frame({{0, 0}, {1, 0}}, {{1, 2}}, 1e40, 1, 1);
  HoldNode(m, 1);
  m.Load[4] = 1e40;
  SolveFrame(m, [&](double largest) { reported.push_back(largest); });
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_DOUBLE_EQ(reported[0], 1.2e41);  // 12 E J / L^3
  ExpectNear(m.Displacement[4], 1, "solved");
}

// The residual against a hand value: the cantilever's solution moved by
// delta along the axis at its tip leaves the axial stiffness times delta
// unbalanced there, and nothing at the other freedoms.
TEST(Residual, OfAMovedSolutionIsTheForceItLeavesUnbalanced) {
  const double E = 2.1e8, A = 3e-3, J = 4e-6, L = 3, F = 7, delta = 1e-9;
  TFrameModel& m = Frame({{0, 0}, {L, 0}}, {{1, 2}}, E, A, J);
  HoldNode(m, 1);
  m.Load[5] = F;
  SolveFrame(m);
  EXPECT_LT(RelativeResidual(m), 1e-15);
  m.Displacement[4] += delta;
  ExpectNear(RelativeResidual(m), E * A / L * delta / F, "moved along the axis", 1e-6);
  EXPECT_THROW(CheckResidual(m), FrameFault);
  // A held freedom's displacement is its load, whatever the band holds there:
  // it leaves no residual.
  m.Displacement[4] -= delta;
  m.Fixed[4] = 1;
  m.Displacement[4] = m.Load[4] = 3;
  EXPECT_LT(RelativeResidual(m), 1e-15);
}

// With no load the solution must be zero: then the residual is 0, and any
// movement is infinitely wrong.
TEST(Residual, WithoutLoadOnlyTheZeroSolutionPasses) {
  TFrameModel& m = Frame({{0, 0}, {1, 0}, {2, 0}}, {{1, 2}, {2, 3}});
  HoldNode(m, 1);
  HoldNode(m, 3);
  SolveFrame(m);
  EXPECT_EQ(RelativeResidual(m), 0);
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(m.Displacement[i], 0) << i;
  m.Displacement[5] = 1e-300;
  EXPECT_EQ(RelativeResidual(m), HUGE_VAL);
  EXPECT_THROW(CheckResidual(m), FrameFault);
}

// A factorisation that went wrong (here one multiplier changed by a tenth)
// gives displacements the check refuses, with the residual and the limit in
// its text; the untouched factorisation of the same system passes.
TEST(Residual, WrongFactorisationIsCaught) {
  const double E = 2e8, A = 5e-3, J = 8e-6, L = 6;
  TFrameModel& m = Frame({{0, 0}, {L / 3, 1}, {L, 0}}, {{1, 2}, {2, 3}}, E, A, J);
  HoldNode(m, 1);
  HoldNode(m, 3);
  m.Load[4] = 5, m.Load[5] = -12, m.Load[6] = 2;
  SolveFrame(m);
  const TFrameModel solved = m;
  for (const double change : {1.0, 1.1}) {
    m = solved;
    m.Band = m.Assembled;
    m.Displacement = m.Load;
    FactoriseBand(m);
    BandSet(m, 4, 2, BandGet(m, 4, 2) * change);  // the multiplier of K(4, 5)
    SubstituteBand(m);
    if (change == 1.0) {
      EXPECT_NO_THROW(CheckResidual(m));
      continue;
    }
    try {
      CheckResidual(m);
      ADD_FAILURE() << "a wrong solution passed, residual " << RelativeResidual(m);
    } catch (const FrameFault& fault) {
      const std::string text = fault.what();
      EXPECT_EQ(text.rfind("residual ", 0), 0u) << text;
      EXPECT_EQ(text.substr(text.find(" above ")), " above 1e-09") << text;
    }
  }
}

TEST(MaxPipeStress, LargestEndTiesAndGuards) {
  TFrameModel& m = Frame({{0, 0}, {1, 0}, {2, 0}}, {{1, 2}, {2, 3}}, 1, 2, 1);
  const double W = 0.5, Ft = 3;
  // sigmaN = ||N| - |Ft|| / A; bending |M / W|.
  m.N[1] = -7, m.M1[1] = 1, m.M2[1] = -1;  // 2 + 2 at both ends: a tie
  m.N[2] = 3, m.M1[2] = -2, m.M2[2] = 0;   // 0 + 4: equal again
  PipeStress s = MaxPipeStress(m, W, Ft);
  EXPECT_DOUBLE_EQ(s.sigma, 4);
  EXPECT_EQ(s.reference, -1);  // end 1 of element 1 came first
  m.M2[2] = 2.5;               // 0 + 5 at end 2 of element 2
  s = MaxPipeStress(m, W, Ft);
  EXPECT_DOUBLE_EQ(s.sigma, 5);
  EXPECT_EQ(s.reference, 2);

  // Axial forces equal to the restrained force and no moments: nothing.
  for (int e = 1; e <= 2; ++e) m.N[e] = -Ft, m.M1[e] = m.M2[e] = 0;
  s = MaxPipeStress(m, W, Ft);
  EXPECT_EQ(s.sigma, 0);
  EXPECT_EQ(s.reference, 0);

  m.M1[1] = 9;
  s = MaxPipeStress(m, 0, Ft);  // no section modulus: no evaluation
  EXPECT_EQ(s.sigma, 0);
  m.A[3] = 1e-18;
  s = MaxPipeStress(m, W, Ft);
  EXPECT_EQ(s.sigma, 0);
}

}  // namespace
}  // namespace zorvan::frame
