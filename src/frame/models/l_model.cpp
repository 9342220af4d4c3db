// Tab 0: the L bend. Arm 2 runs along +X from the corner to the second fixed
// point; arm 1 comes down to the corner from the first fixed point, leaning
// by beta from the Y axis. A point on each arm (ls and lp from the corner) is
// held against rotation. The corner carries the thermal push of both arms.

#include <cmath>
#include <numbers>

#include "calc/form_kompensacja.h"
#include "calc/number_texts.h"
#include "frame/models/model_steps.h"

namespace zorvan {

void TFormKompensacja::ObliczeniaKompensacjaL() {
  using namespace models;
  auto& f = *this;
  forms::ValueListEditor* table = ValueListEditorL;

  // The angle is kept only once accepted: the report draws the bend from
  // _kat, which must stay the angle that sinus and cosinus were made from.
  double beta = 0;
  if (!ReadInput(f, EditLkat, "β", beta, {0, " < 0°", 60, " > 60°"})) return;
  _kat = beta;
  sinus = std::sin(_kat * std::numbers::pi / 180);
  cosinus = std::cos(_kat * std::numbers::pi / 180);

  const std::string& l1 = LabelL1->Caption();
  if (!ReadInput(f, EditLL1, l1, _L1, kMetres)) return;
  _H = cosinus * _L1;
  if (ShorterThan(_H, 0.1)) return ShowCalcError(LabelUH->Caption() + "<0.1m");
  const double xk = sinus * _L1;

  const std::string& ls = LabelLs->Caption();
  if (!ReadAgainstBore(f, EditLls, ls, _Ls, kShortMetres, 1.5, "1.5")) return;
  // The margin tested is 0.01 m, although the message names 0.1.
  if (!(_L1 > _Ls + 0.01)) return ShowCalcError(ls + "+0.1>=" + l1);
  hh = cosinus * _Ls;
  const double xs = sinus * _Ls;
  const double arm = std::sqrt(hh * hh + xs * xs);
  if (ShorterThan(arm, 0.1)) return ShowCalcError(ls + "<0.1");
  if (!(std::sqrt(_H * _H + xk * xk) > arm + 0.01)) return ShowCalcError(ls + "+0.1>L1");

  const std::string& l2 = LabelL2->Caption();
  if (!ReadInput(f, EditLL2, l2, _L2, {0.1, "<0.1", 99, ">99"})) return;
  const std::string& lp = LabelLp->Caption();
  if (!ReadAgainstBore(f, EditLlp, lp, _Lp, kShortMetres, 1.5, "1.5")) return;
  if (ShorterThan(_L2, _Lp + 0.1)) return ShowCalcError(lp + "+0.1>" + l2);

  double W = 0;
  if (!PipeSection(f, W)) return;
  TotalLength(f, table, _L1 + _L2);
  if (!RestrainedForce(f)) return;
  // The corner takes the push of arm 1 along its axis, Ft (sin, -cos), and
  // that of arm 2, Ft (-1, 0).
  _Fh = -_Ft + sinus * _Ft;
  _Fv = -cosinus * _Ft;

  frame::TFrameModel& model = frame::FrameModel();
  frame::InitFrameModel(model);
  model.NodeCount = 5;
  Node(model, 1, 0, _H);
  Node(model, 2, xk - xs, hh);
  Node(model, 3, xk, 0, _Fh, _Fv);
  Node(model, 4, xk + _Lp, 0);
  Node(model, 5, xk + _L2, 0);
  PipeRun(f, model);
  Solve(f, model, "WeloxDane Wygenerowany kompensator L");

  StressRows(f, model, table, W);
  const double N1 = model.N[1], N4 = model.N[4];
  SetRow(table, 1, ForceText((_Ft - N1) * 1000));
  SetRow(table, 2, ForceText((_Ft - N4) * 1000));
  SetRow(table, 3, DisplacementText(-model.Displacement[7]));
  table->SetCurrentCell(1, 3);
  EffectivenessRow(f, table, std::fabs(N4) <= std::fabs(N1) ? N4 : N1);
  frame::ReleaseFrameModel(model);
}

}  // namespace zorvan
