#include "frame/solver.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <utility>

#include "frame/echo.h"
#include "text/numbers.h"

namespace zorvan::frame {

namespace {

std::size_t At(int index) { return static_cast<std::size_t>(index); }

int NodeOf(int signed_node) {
  const int n = std::abs(signed_node);
  if (n < 1 || n > kMaxNodes) throw FrameFault("element end outside the node table");
  return n;
}

int Freedoms(const TFrameModel& model) { return 3 * model.NodeCount; }

void RequireFinite(double value, const char* what) {
  if (!std::isfinite(value)) throw FrameFault(what);
}

}  // namespace

ElementMatrix ElementStiffness(const TFrameModel& model, int e, bool global) {
  if (e < 1 || e > kMaxElements) throw FrameFault("element outside the element table");
  const int n1 = model.ElemNode1[At(e)];
  const int n2 = model.ElemNode2[At(e)];
  const int p = NodeOf(n1);
  const int q = NodeOf(n2);
  const int m = model.ElemMaterial[At(e)];
  if (m < 1 || m > kMaxMaterials) throw FrameFault("element material outside the material table");

  ElementMatrix out;
  const double dx = model.X[At(p)] - model.X[At(q)];
  const double dy = model.Y[At(p)] - model.Y[At(q)];
  const double L = std::sqrt(dx * dx + dy * dy);
  // A zero-length element has no direction and infinite stiffness.
  if (!(L > 0) || !std::isfinite(L)) throw FrameFault("zero-length element");
  out.L = L;
  out.c = model.X[At(q)] / L - model.X[At(p)] / L;
  out.s = model.Y[At(q)] / L - model.Y[At(p)] / L;
  const double a = model.A[At(m)] * model.E[At(m)] / L;
  const double EJ = model.E[At(m)] * model.J[At(m)];

  // Bending terms by the end conditions: rigid at both ends, a hinge at one
  // end (no moment passes there), or a bar that carries axial force only.
  double k11 = 0, k12 = 0, k14 = 0, k15 = 0, k22 = 0, k24 = 0, k25 = 0, k44 = 0, k45 = 0, k55 = 0;
  const double L2 = L * L, L3 = L2 * L;
  if (n1 > 0 && n2 > 0) {
    k11 = 12 * EJ / L3, k12 = 6 * EJ / L2, k14 = -12 * EJ / L3, k15 = 6 * EJ / L2;
    k22 = 4 * EJ / L, k24 = -6 * EJ / L2, k25 = 2 * EJ / L;
    k44 = 12 * EJ / L3, k45 = -6 * EJ / L2, k55 = 4 * EJ / L;
  } else if (n1 < 0 && n2 > 0) {
    k11 = 3 * EJ / L3, k14 = -3 * EJ / L3, k15 = 3 * EJ / L2;
    k44 = 3 * EJ / L3, k45 = -3 * EJ / L2, k55 = 3 * EJ / L;
  } else if (n1 > 0 && n2 < 0) {
    k11 = 3 * EJ / L3, k12 = 3 * EJ / L2, k14 = -3 * EJ / L3;
    k22 = 3 * EJ / L, k24 = -3 * EJ / L2;
    k44 = 3 * EJ / L3;
  }

  auto& K = out.k;
  if (!global) {
    K[0][0] = a, K[0][3] = -a, K[3][3] = a;
    K[1][1] = k11, K[1][2] = k12, K[1][4] = k14, K[1][5] = k15;
    K[2][2] = k22, K[2][4] = k24, K[2][5] = k25;
    K[4][4] = k44, K[4][5] = k45, K[5][5] = k55;
  } else {
    // T' k T written out, T turning global X, Y into axial, transverse.
    const double c = out.c, s = out.s;
    K[0][0] = a * c * c + k11 * s * s;
    K[0][1] = (a - k11) * s * c;
    K[0][2] = -k12 * s;
    K[0][3] = -a * c * c + k14 * s * s;
    K[0][4] = (-a - k14) * s * c;
    K[0][5] = -k15 * s;
    K[1][1] = a * s * s + k11 * c * c;
    K[1][2] = k12 * c;
    K[1][3] = K[0][4];
    K[1][4] = k14 * c * c - a * s * s;
    K[1][5] = k15 * c;
    K[2][2] = k22;
    K[2][3] = -k24 * s;
    K[2][4] = k24 * c;
    K[2][5] = k25;
    K[3][3] = a * c * c + k44 * s * s;
    K[3][4] = (a - k44) * s * c;
    K[3][5] = -k45 * s;
    K[4][4] = a * s * s + k44 * c * c;
    K[4][5] = k45 * c;
    K[5][5] = k55;
  }
  for (int r = 0; r < 6; ++r)
    for (int t = 0; t < r; ++t) K[At(r)][At(t)] = K[At(t)][At(r)];
  return out;
}

void AssembleElement(TFrameModel& model, const ElementMatrix& matrix, int node1, int node2) {
  const int p = NodeOf(node1), q = NodeOf(node2);
  const int g[6] = {3 * p - 2, 3 * p - 1, 3 * p, 3 * q - 2, 3 * q - 1, 3 * q};
  for (int r = 0; r < 6; ++r)
    for (int t = 0; t < 6; ++t)
      if (g[t] >= g[r]) BandAddRaw(model, g[r], g[t] - g[r] + 1, matrix.k[At(r)][At(t)]);
}

int FrameBandWidth(const TFrameModel& model) {
  int D = 0;
  for (int e = 1; e <= model.ElementCount; ++e)
    D = std::max(D, std::abs(NodeOf(model.ElemNode2[At(e)]) - NodeOf(model.ElemNode1[At(e)])));
  return 3 * D + 3;
}

void FactoriseBand(TFrameModel& model, const DiagonalReporter& report) {
  const int n = Freedoms(model);
  const int B = model.BandWidth;

  // A freedom without stiffness (a node no element reaches, the rotation of
  // a node hinged on every side) gets a unit one: its displacement equals
  // its load.
  double largest = 0;
  for (int i = 1; i <= n; ++i) {
    if (BandGetRaw(model, i, 1) == 0) BandSet(model, i, 1, 1.0);
    const double diagonal = BandGet(model, i, 1);
    if (diagonal > largest) largest = diagonal;
  }
  if (largest > 1e38) {
    if (report) report(largest);
    else std::cerr << text::FloatToStr(largest, '.') << '\n';
  }

  // Row i as it stands before its multipliers replace it: the inner loop
  // reads only entries l >= d, which the multiplier of an earlier d never
  // touches, so one read per entry gives the same arithmetic.
  std::array<double, kMaxFreedoms + 4> row{};
  if (B + 1 > static_cast<int>(row.size())) throw FrameFault("band wider than the model");
  for (int i = 1; i <= n - 1; ++i) {
    const int m = std::min(B, n - i + 1);
    const double P = BandGet(model, i, 1);
    if (P == 0) throw FrameFault("zero pivot");
    for (int l = 2; l <= m; ++l) row[At(l)] = BandGet(model, i, l);
    for (int d = 2; d <= m; ++d) {
      const double f = row[At(d)] / P;
      for (int l = d; l <= m; ++l) BandAdd(model, i + d - 1, l - d + 1, -row[At(l)] * f);
      BandSet(model, i, d, f);
    }
  }
}

namespace {

// Forward reduction and back substitution with the factorised band, in place
// on R.
void Substitute(const TFrameModel& model, Indexed<kMaxFreedoms, double>& R) {
  const int n = Freedoms(model);
  const int B = model.BandWidth;
  auto pivot = [&](int i) {
    const double P = BandGet(model, i, 1);
    if (P == 0) throw FrameFault("zero pivot");
    return P;
  };
  for (int i = 1; i <= n - 1; ++i) {
    const double v = R[At(i)];
    R[At(i)] = v / pivot(i);
    const int m = std::min(B, n - i + 1);
    for (int d = 2; d <= m; ++d) R[At(i + d - 1)] -= BandGet(model, i, d) * v;
  }
  if (n >= 1) R[At(n)] /= pivot(n);
  for (int r = n - 1; r >= 1; --r) {
    const int m = std::min(B, n - r + 1);
    for (int d = 2; d <= m; ++d) R[At(r)] -= BandGet(model, r, d) * R[At(r + d - 1)];
  }
  for (int i = 1; i <= n; ++i) RequireFinite(R[At(i)], "displacement is not finite");
}

// Load - K u at freedom i, formed in extended precision, with K the band as
// assembled and the supports applied as AssembledStiffness applies them (a
// held freedom is a unit row and column, a freedom without stiffness has a
// unit diagonal). The terms are taken in column order and summed in a
// register; a held column adds nothing and is passed over.
long double ResidualAt(const TFrameModel& model, int i) {
  const auto& u = model.Displacement;
  if (model.Fixed[At(i)] == 1) return model.Load[At(i)] - static_cast<long double>(u[At(i)]);
  const int n = Freedoms(model);
  const int B = model.BandWidth;
  const auto& K = model.Assembled;
  long double r = model.Load[At(i)];
  // Left of the diagonal, K(j, i) is held in row j at offset i - j + 1.
  for (int j = std::max(1, i - B + 1); j < i; ++j)
    if (model.Fixed[At(j)] == 0)
      r -= static_cast<long double>(K.Get(band_detail::Index(model, j, i - j + 1))) * u[At(j)];
  const std::size_t row = band_detail::Index(model, i, 1);
  const double diagonal = K.Get(row);
  r -= static_cast<long double>(diagonal == 0 ? 1.0 : diagonal) * u[At(i)];
  for (int j = i + 1; j <= std::min(n, i + B - 1); ++j)
    if (model.Fixed[At(j)] == 0) r -= static_cast<long double>(K.Get(row + At(j - i))) * u[At(j)];
  return r;
}

// One step of iterative refinement: the residual is solved with the
// factorised band and added to the displacements. A slender pipe makes the
// axial stiffness of a short run some 1e10 times the bending stiffness of a
// long one (DN15: 1.5 m against 36 m), and the elimination then loses up to
// eight digits; the refinement wins them back.
void Refine(TFrameModel& model) {
  const int n = Freedoms(model);
  for (int i = 1; i <= n; ++i) model.Work[At(i)] = static_cast<double>(ResidualAt(model, i));
  Substitute(model, model.Work);
  for (int i = 1; i <= n; ++i) model.Displacement[At(i)] += model.Work[At(i)];
}

}  // namespace

double AssembledStiffness(const TFrameModel& model, int i, int j) {
  const int row = std::min(i, j), d = std::abs(i - j) + 1;
  if (d > model.BandWidth) return 0.0;
  switch (band_detail::Classify(model, row, d)) {
    case band_detail::Position::FixedDiagonal: return 1.0;
    case band_detail::Position::FixedZero: return 0.0;
    case band_detail::Position::Stored: break;
  }
  const double k = model.Assembled.Get(band_detail::Index(model, row, d));
  return (d == 1 && k == 0) ? 1.0 : k;
}

void SubstituteBand(TFrameModel& model) { Substitute(model, model.Displacement); }

double RelativeResidual(const TFrameModel& model) {
  long double residual = 0, load = 0;
  for (int i = 1; i <= Freedoms(model); ++i) {
    if (model.Fixed[At(i)] == 1) continue;  // a unit row: its residual is 0
    const long double r = ResidualAt(model, i);
    const long double f = model.Load[At(i)];
    residual += r * r;
    load += f * f;
  }
  if (load == 0) return residual == 0 ? 0.0 : HUGE_VAL;
  return static_cast<double>(std::sqrt(residual / load));
}

// The limit of the residual, kResidualLimit = 1e-9.
//
// A solution exact but for the rounding of its doubles leaves a residual of
// about eps || |K| |D| || (eps = 1.1e-16), and |K| |D| can be far larger than
// F: the largest diagonal terms are the axial stiffnesses E A / l of the
// shortest stretches (l down to 0.01 m, where the checks stop it), and they
// meet displacements of the order of a long run's thermal elongation. The
// generators' diagonal terms differ by up to 3.3e10 (a centimetre of thin
// pipe in tension against a long run in bending), so the band's condition is
// at least that, and eps times it, 4e-6, is all that a bound from the
// condition alone would promise. The thermal loads excite far less. Over
// every pipe of the shipped catalogue at the default and at extreme
// geometries, and 800 000 random valid geometries of the four frame tabs
// (stretches from 0.01 to 99 m, temperature differences 0 to 333 K),
// || |K| |D| || / ||F|| stays below 1.7e5 and the relative residual below
// 8.3e-12 (eps times 1.7e5 is 2e-11), with or without the refinement. The
// limit leaves a margin of over a hundred above the largest residual measured
// and of fifty above that estimate, while a factorisation gone wrong leaves
// residuals of the order of the loads themselves (0.3 and 1.5 when the tests
// double one diagonal term). A frame near a mechanism does not trip it: the
// elimination of a symmetric positive definite band is backward stable, and
// such a frame's residual stays at the rounding level with its large, correct
// displacement.
void CheckResidual(const TFrameModel& model) {
  const double residual = RelativeResidual(model);
  if (residual <= kResidualLimit) return;
  char text[64];
  std::snprintf(text, sizeof text, "residual %.2g above %.0e", residual, kResidualLimit);
  throw FrameFault(text);
}

void SolveFrame(TFrameModel& model, const DiagonalReporter& report) {
  if (model.NodeCount < 0 || model.NodeCount > kMaxNodes || model.ElementCount < 0 ||
      model.ElementCount > kMaxElements)
    throw FrameFault("model beyond the store's capacity");
  model.BandWidth = FrameBandWidth(model);
  if (3L * model.NodeCount * model.BandWidth > kBandCapacity)
    throw FrameFault("band beyond the store's capacity");
  for (int e = 1; e <= model.ElementCount; ++e)
    AssembleElement(model, ElementStiffness(model, e, true), model.ElemNode1[At(e)],
                    model.ElemNode2[At(e)]);
  model.Assembled = model.Band;
  const int n = Freedoms(model);
  for (int i = 1; i <= n; ++i) model.Displacement[At(i)] = model.Load[At(i)];
  FactoriseBand(model, report);
  SubstituteBand(model);
  Refine(model);
  CheckResidual(model);
  MemberForces(model);
}

void MemberForces(TFrameModel& model) {
  const auto& u = model.Displacement;
  for (int e = 1; e <= model.ElementCount; ++e) {
    const ElementMatrix local = ElementStiffness(model, e, false);
    const auto& k = local.k;
    const double c = local.c, s = local.s;
    const int p = NodeOf(model.ElemNode1[At(e)]);
    const int q = NodeOf(model.ElemNode2[At(e)]);
    // The end forces are small differences of large terms; they are formed
    // in extended precision and stored as doubles.
    using X = long double;
    const X uxp = u[At(3 * p - 2)], uyp = u[At(3 * p - 1)], tp = u[At(3 * p)];
    const X uxq = u[At(3 * q - 2)], uyq = u[At(3 * q - 1)], tq = u[At(3 * q)];
    // Transverse displacements in local axes, with reversed sign.
    const X wp = uxp * s - uyp * c;
    const X wq = uxq * s - uyq * c;
    model.N[At(e)] = static_cast<double>(k[0][0] * ((uxq - uxp) * c + (uyq - uyp) * s));
    model.T[At(e)] = static_cast<double>(k[1][4] * wp - k[2][4] * tp + k[4][4] * wq - k[4][5] * tq);
    model.M1[At(e)] = static_cast<double>(k[1][2] * wp - k[2][2] * tp + k[2][4] * wq - k[2][5] * tq);
    model.M2[At(e)] = static_cast<double>(k[1][5] * wp - k[2][5] * tp + k[4][5] * wq - k[5][5] * tq);
    for (double v : {model.N[At(e)], model.T[At(e)], model.M1[At(e)], model.M2[At(e)]})
      RequireFinite(v, "member force is not finite");
  }
}

PipeStress MaxPipeStress(const TFrameModel& model, double W, double Ft, bool echo) {
  PipeStress result;
  // Every generated model carries the pipe's section in material 3 and on.
  const double Aref = model.A[3];
  if (Aref < 1e-17 || W < 1e-22) return result;
  StressEcho stress_echo;
  for (int e = 1; e <= model.ElementCount; ++e) {
    const double g = std::fabs(std::fabs(model.N[At(e)]) - std::fabs(Ft));
    const double sigmaN = std::fabs(g / Aref);
    const std::pair<double, int> ends[2] = {{model.M1[At(e)], -e}, {model.M2[At(e)], e}};
    for (const auto& [moment, reference] : ends) {
      const double bending = std::fabs(moment / W);
      const double sigma = sigmaN + bending;
      RequireFinite(sigma, "stress is not finite");
      if (echo) stress_echo.End(e, sigmaN, bending);
      // Strictly greater: a tie keeps the first end found.
      if (sigma > result.sigma) {
        result.sigma = sigma;
        result.reference = reference;
      }
    }
  }
  if (echo) stress_echo.Finish(result.reference, result.sigma);
  return result;
}

}  // namespace zorvan::frame
