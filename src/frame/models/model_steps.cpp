/*
 * Shared steps of the frame tabs, called in order by each tab. ReadAgainstBore reads and checks
 * the geometry; PipeSection fills _A and _J, which PipeRun later copies into every material, so it
 * must run first. RestrainedForce sets _Ft, the load the tab puts on its corner nodes. After Node
 * places the points, PipeRun adds elements and supports, Solve echoes and solves, and StressRows,
 * OneAnchorRows and EffectivenessRow write the result rows.
 */
#include "frame/models/model_steps.h"

#include <numbers>

#include "calc/number_texts.h"
#include "calc/section.h"
#include "frame/echo.h"
#include "frame/solver.h"
#include "localisation/form_roboczy.h"
#include "text/chars.h"
#include "text/numbers.h"

namespace zorvan::models {

namespace {
using X = long double;
constexpr X kPi = std::numbers::pi_v<long double>;

std::size_t At(int index) { return static_cast<std::size_t>(index); }
}  // namespace

bool ReadAgainstBore(TFormKompensacja& f, const forms::Edit* edit, const std::string& caption, double& field,
                     const Range& range, double factor, const char* factor_text) {
  if (!ReadInput(f, edit, caption, field, range)) return false;
  // ShorterThan allows a nanometre of rounding, so with factor 1.5 and di 0.1 a typed 0.15 still
  // passes.
  if (ShorterThan(field, factor * f.di)) {
    if (!f.FormRoboczy) throw CalcFault{"no message window"};
    // The comma operator returns false once the message is shown.
    return f.ShowCalcError(caption + "<" + factor_text + "*" + f.FormRoboczy->LabelDwew->Caption()), false;
  }
  return true;
}

bool PipeSection(TFormKompensacja& f, double& W) {
  // Dz minus twice the wall gives the bore; dividing by 1e6 (A) and 1e12 (J) turns square and
  // fourth powers of millimetres into m2 and m4.
  const X dz = f._Dz, inner = X{f._Dz} - 2 * X{f._Gr};
  f._A = Store(kPi * DiameterSquaresDifference(f._Dz, f._Gr) / 4 / 1e6L);
  if (!(f._A > 0)) return f.ShowCalcError("A<0"), false;
  if (f._A > 1) return f.ShowCalcError("A>1m2"), false;
  f._J = Store(kPi * (dz * dz * dz * dz - inner * inner * inner * inner) / 64 / 1e6L / 1e6L);
  // J over the outer radius in metres: Dz 100 gives W = 20 J. W is set even when a later check
  // rejects J.
  W = f._Dz > 1e-8 ? Store(2000 * X{f._J} / f._Dz) : 0;
  if (!(f._J > 0)) return f.ShowCalcError("J<=0"), false;
  if (f._J > 1) return f.ShowCalcError("J>1m4"), false;
  return true;
}

bool RestrainedForce(TFormKompensacja& f) {
  f._Ft = Store(X{f._E} * f._at * f._temp * kPi * DiameterSquaresDifference(f._Dz, f._Gr) / 4 / 1e6L);
  if (f._Ft < 0) return f.ShowCalcError("Ft<0"), false;
  return true;
}

void TotalLength(TFormKompensacja& f, forms::ValueListEditor* table, double length) {
  f.SetRow(table, 6, text::FormatFixed(Finite(length), 1, f.DecimalSeparator));
}

void PipeRun(TFormKompensacja& f, frame::TFrameModel& model) {
  const int nodes = model.NodeCount;
  // Each element gets its own material.
  model.ElementCount = model.MaterialCount = nodes - 1;
  for (int e = 1; e < nodes; ++e) {
    model.ElemMaterial[At(e)] = e;
    model.ElemNode1[At(e)] = e;
    model.ElemNode2[At(e)] = e + 1;
    model.E[At(e)] = f._E * 1000;  // MPa -> kN/m2
    model.A[At(e)] = f._A;
    model.J[At(e)] = f._J;
  }
  // Hold writes all three flags of a node, so any later Hold of the same node replaces these.
  Hold(model, 1, true, true, true);
  Hold(model, 2, false, false, true);
  Hold(model, nodes - 1, false, false, true);
  Hold(model, nodes, true, true, true);
}

void Hold(frame::TFrameModel& model, int n, bool x, bool y, bool rotation) {
  // Node n owns freedoms 3n-2, 3n-1 and 3n; the flags store as 1 or 0.
  model.Fixed[At(3 * n - 2)] = x;
  model.Fixed[At(3 * n - 1)] = y;
  model.Fixed[At(3 * n)] = rotation;
}

void Node(frame::TFrameModel& model, int n, double x, double y, double fx, double fy) {
  model.X[At(n)] = x;
  model.Y[At(n)] = y;
  // The rotation load is never set, so it keeps the zero that InitFrameModel left.
  model.Load[At(3 * n - 2)] = fx;
  model.Load[At(3 * n - 1)] = fy;
}

void Solve(const TFormKompensacja& f, frame::TFrameModel& model, const char* echo_header, bool held_points) {
  if (f.EchoMode) frame::WriteFrameInput(model, echo_header, held_points);
  frame::SolveFrame(model, f.LargeDiagonalReporter);
  if (f.EchoMode) frame::WriteFrameResults(model);
}

void StressRows(TFormKompensacja& f, const frame::TFrameModel& model, forms::ValueListEditor* table, double W) {
  const double sigma = frame::MaxPipeStress(model, W, f._Ft, f.EchoMode).sigma;  // kN/m2
  f.SetRow(table, 4, f.StressText(Store(X{sigma} * 1000)));
  // The stress of the fully restrained pipe, E * at * temp, in kN/m2.
  const double sigma0 = Store(X{f._E} * f._at * f._temp);
  // Reduction example: sigma a quarter of sigma0 gives 75.
  if (sigma0 > 1e-22) f.SetRow(table, 8, f.PercentText(kStressReduction, Store((1 - X{sigma} / sigma0) * 100)));
  if (f._gw > 0.01) f.SetRow(table, 5, f.PercentText(kStressUtilisation, Store(X{sigma} * 0.1L / f._gw)));
}

void OneAnchorRows(TFormKompensacja& f, const frame::TFrameModel& model, forms::ValueListEditor* table) {
  f.SetRow(table, 2, f.ForceText((f._Ft - model.N[1]) * 1000));
  // Freedom 7 is 3·3-2.
  f.SetRow(table, 3, f.DisplacementText(model.Displacement[7]));  // X of node 3
  table->SetCurrentCell(1, 3);
  EffectivenessRow(f, table, model.N[1]);
}

void EffectivenessRow(TFormKompensacja& f, forms::ValueListEditor* table, double N) {
  // _sila is the fully restrained force: the very value _Ft the frame was
  // loaded with.
  f._sila = f._Ft;
  // Example: Ft 100 and N 20 give 100 - 80 = 20.
  if (f._sila > 1e-7)
    f.SetRow(table, 7, f.PercentText(kCompensationEffectiveness, Store(100 - (X{f._Ft} - N) * 100 / f._sila)));
}

}  // namespace zorvan::models
