// Tab 2: the Z offset. The pipe runs along +X at height H from the first
// fixed point, turns down at half the span into a vertical leg and runs on
// at height 0 to the second fixed point, L from the first. On each run the
// point ls from the leg is held against rotation; the two bends carry the
// thermal pushes.

#include "calc/form_kompensacja.h"
#include "calc/number_texts.h"
#include "frame/models/model_steps.h"

namespace zorvan {

void TFormKompensacja::ObliczeniaKompensacjaZ() {
  using namespace models;
  auto& f = *this;
  forms::ValueListEditor* table = ValueListEditorZ;

  const std::string& ls = LabelZls->Caption();
  if (!ReadAgainstBore(f, EditZls, ls, _Ls, kShortMetres, 1.5, "1.5")) return;
  const std::string& h = LabelZH->Caption();
  if (!ReadAgainstBore(f, EditZH, h, _H, kMetres, 3, "3")) return;
  const std::string& l = LabelZL->Caption();
  if (!ReadInput(f, EditZL, l, _L, kMetres)) return;
  if (_L < 2 * _Ls + 0.1) return ShowCalcError(l + ">2*" + ls + "+0.1");
  const double m = _L / 2 - _Ls;  // fixed point to the rotation-held point
  if (ShorterThan(m, 0.1)) return ShowCalcError("aa<0.1");

  double W = 0;
  if (!PipeSection(f, W)) return;
  TotalLength(f, table, _L + _H);
  if (!RestrainedForce(f)) return;

  frame::TFrameModel& model = frame::FrameModel();
  frame::InitFrameModel(model);
  model.NodeCount = 6;
  Node(model, 1, 0, _H);
  Node(model, 2, m, _H);
  Node(model, 3, _L / 2, _H, _Ft, _Ft);
  Node(model, 4, _L / 2, 0, -_Ft, -_Ft);
  Node(model, 5, _L - m, 0);
  Node(model, 6, _L, 0);
  PipeRun(f, model);
  Solve(f, model, "WeloxDane Wygenerowany kompensator Z");

  StressRows(f, model, table, W);
  OneAnchorRows(f, model, table);
  frame::ReleaseFrameModel(model);
}

}  // namespace zorvan
