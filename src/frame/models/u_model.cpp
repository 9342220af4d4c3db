// Tab 1: the U loop. A straight pipe of length L between two fixed points
// leaves the line in its middle in a rectangular loop of width B and height
// H; on each straight run the point ls from the loop is held against
// rotation. The four loop corners carry the thermal pushes of their runs.

#include "calc/form_kompensacja.h"
#include "calc/number_texts.h"
#include "frame/models/model_steps.h"

namespace zorvan {

void TFormKompensacja::ObliczeniaKompensacjaU() {
  using namespace models;
  auto& f = *this;
  forms::ValueListEditor* table = ValueListEditorU;

  const std::string& ls = LabelUls->Caption();
  if (!ReadAgainstBore(f, EditUls, ls, _Ls, kShortMetres, 1.5, "1.5")) return;
  const std::string& h = LabelUH->Caption();
  if (!ReadAgainstBore(f, EditUH, h, _H, kMetres, 3, "3")) return;
  const std::string& b = LabelUB->Caption();
  if (!ReadAgainstBore(f, EditUB, b, _B, kMetres, 3, "3")) return;
  const std::string& l = LabelUL->Caption();
  if (!ReadInput(f, EditUL, l, _L, kMetres)) return;
  // The margin tested is 0.01 m, although the message names 0.1.
  if (!(_L > 2 * _Ls + _B + 0.01)) return ShowCalcError(l + "<=" + b + "+2*" + ls + "+0.1");
  const double a = (_L - _B) / 2;  // fixed point to loop leg
  const double run = a - _Ls;      // fixed point to the rotation-held point
  if (ShorterThan(a, 0.1)) return ShowCalcError("aa<0.1");
  if (ShorterThan(run, 0.1)) return ShowCalcError("bb<0.1");

  double W = 0;
  if (!PipeSection(f, W)) return;
  TotalLength(f, table, 2 * _H + _L);
  if (!RestrainedForce(f)) return;

  frame::TFrameModel& model = frame::FrameModel();
  frame::InitFrameModel(model);
  model.NodeCount = 8;
  Node(model, 1, 0, 0);
  Node(model, 2, run, 0);
  Node(model, 3, a, 0, _Ft, -_Ft);
  Node(model, 4, a, _H, -_Ft, _Ft);
  Node(model, 5, a + _B, _H, _Ft, _Ft);
  Node(model, 6, a + _B, 0, -_Ft, -_Ft);
  Node(model, 7, a + _B + _Ls, 0);
  Node(model, 8, _L, 0);
  PipeRun(f, model);
  Solve(f, model, "WeloxDane Wygenerowany kompensator U");

  StressRows(f, model, table, W);
  OneAnchorRows(f, model, table);
  frame::ReleaseFrameModel(model);
}

}  // namespace zorvan
