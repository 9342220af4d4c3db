// Tab 5: the double Z. A U-shaped loop whose upper run is held in X and Y at
// its middle (rotation free), which makes two Z offsets back to back. L1 is
// the span from the first fixed point to that middle point, L2 from it to
// the second fixed point. On each run at height 0 the point ls from the loop
// leg is held against rotation; the four corners carry the thermal pushes.

#include <cmath>
#include <tuple>

#include "calc/form_kompensacja.h"
#include "calc/number_texts.h"
#include "frame/models/model_steps.h"

namespace zorvan {

void TFormKompensacja::ObliczeniaKompensacja2Z() {
  using namespace models;
  auto& f = *this;
  forms::ValueListEditor* table = ValueListEditor2Z;

  const std::string& ls = label2Zls->Caption();
  if (!ReadAgainstBore(f, Edit2Zls, ls, _Ls, kShortMetres, 1.5, "1.5")) return;
  const std::string& h = label2ZH->Caption();
  if (!ReadAgainstBore(f, Edit2ZH, h, _H, kMetres, 3, "3")) return;
  const std::string& b = label2ZB->Caption();
  if (!ReadAgainstBore(f, Edit2ZB, b, _B, kMetres, 3, "3")) return;
  // Each span must exceed half the loop plus ls; the margin tested is
  // 0.01 m, although the message names 0.1.
  for (auto [label, edit, field] : {std::tuple{label2ZL1, Edit2ZL1, &_L1}, std::tuple{label2ZL2, Edit2ZL2, &_L2}}) {
    const std::string& span = label->Caption();
    if (!ReadInput(f, edit, span, *field, kMetres)) return;
    if (!(*field > _B / 2 + _Ls + 0.01)) return ShowCalcError(span + "<=" + b + "/2+" + ls + "+0.1");
  }
  const double u = _L1 - _B / 2;  // X of the first loop leg
  const double v = u - _Ls;       // X of the first rotation-held point
  if (ShorterThan(u, 0.1)) return ShowCalcError("aa1<0.1");
  if (ShorterThan(v, 0.1)) return ShowCalcError("bb1<0.1");

  double W = 0;
  if (!PipeSection(f, W)) return;
  TotalLength(f, table, _L1 + _L2 + 2 * _H);
  if (!RestrainedForce(f)) return;

  frame::TFrameModel& model = frame::FrameModel();
  frame::InitFrameModel(model);
  model.NodeCount = 9;
  Node(model, 1, 0, 0);
  Node(model, 2, v, 0);
  Node(model, 3, u, 0, _Ft, -_Ft);
  Node(model, 4, u, _H, -_Ft, _Ft);
  Node(model, 5, u + _B / 2, _H);
  Node(model, 6, u + _B, _H, _Ft, _Ft);
  Node(model, 7, u + _B, 0, -_Ft, -_Ft);
  Node(model, 8, u + _B + _Ls, 0);
  Node(model, 9, _L1 + _L2, 0);
  Hold(model, 5, true, true, false);
  PipeRun(f, model);
  Solve(f, model, "WeloxDane Wygenerowany kompensator 2Z", true);

  StressRows(f, model, table, W);
  SetRow(table, 1, ForceText((_Ft - model.N[1]) * 1000));
  SetRow(table, 2, ForceText((_Ft - model.N[8]) * 1000));
  SetRow(table, 3, DisplacementText(model.Displacement[7]) + " ; " + DisplacementText(-model.Displacement[19]));
  table->SetCurrentCell(1, 3);
  // The effectiveness of the more heavily loaded fixed point, as on the L
  // tab: with the first one's alone, the same frame drawn the other way
  // round showed another figure, and a long first span hid the loaded
  // second fixed point (and the warning of a poor compensation) behind a
  // lightly loaded first one.
  EffectivenessRow(f, table, std::fabs(model.N[8]) <= std::fabs(model.N[1]) ? model.N[8] : model.N[1]);
  frame::ReleaseFrameModel(model);
}

}  // namespace zorvan
