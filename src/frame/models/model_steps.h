#pragma once
// Steps shared by the L, U, Z and double-Z frame tabs: reading a geometry
// input with its checks, the pipe section and restrained thermal force, the
// frame's sections, and the result rows every frame tab writes the same way.

#include <string>

#include "calc/form_kompensacja.h"
#include "calc/input_checks.h"
#include "frame/frame_model.h"

namespace zorvan::models {

// Whether the length `value` is shorter than the length `limit`, both in
// metres, where either is worked out from typed lengths (3 Dwew from the
// pipe, lp + 0.1, the run L / 2 - ls). "Below" is plain "<", so a length
// typed as its limit passes; but 3 x 0.5816 comes out a hair above 1.7448,
// and 8.2 / 2 - 4 a hair below 0.1. A nanometre absorbs that rounding (a
// few units in the last place of lengths up to 99 m) and no length an
// engineer can mean.
inline bool ShorterThan(double value, double limit) { return value < limit - 1e-9; }

// ReadInput, then the clearance against the pipe's bore: a value below
// factor * di shows caption + "<" + factor + "*" + the caption of the message
// label "Dwew" (inner diameter).
bool ReadAgainstBore(TFormKompensacja& f, const forms::Edit* edit, const std::string& caption, double& field,
                     const Range& range, double factor, const char* factor_text);

// Section of the pipe: _A [m2], _J [m4] and the section modulus W [m3],
// with their checks. Returns false after showing a message.
bool PipeSection(TFormKompensacja& f, double& W);

// The axial force of the fully restrained pipe, _Ft [kN], with its check.
bool RestrainedForce(TFormKompensacja& f);

// Writes the total pipe length into row 6.
void TotalLength(TFormKompensacja& f, forms::ValueListEditor* table, double length);

// The pipe as a chain of NodeCount - 1 elements, element e joining nodes e
// and e + 1 with material e (both ends rigid), every material carrying the
// pipe's section; the end nodes are the fixed points (held in X, Y and
// rotation), and the second and the last but one node are held against
// rotation.
void PipeRun(TFormKompensacja& f, frame::TFrameModel& model);

// Holds the freedoms of node n: X, Y and rotation as flags 1/0.
void Hold(frame::TFrameModel& model, int n, bool x, bool y, bool rotation);

// Node n at (x, y) with load (fx, fy).
void Node(frame::TFrameModel& model, int n, double x, double y, double fx = 0, double fy = 0);

// Echo of the generated model, solution, echo of the results, with the
// window's echo mode and large-diagonal reporter.
void Solve(const TFormKompensacja& f, frame::TFrameModel& model, const char* echo_header,
           bool held_points = false);

// Rows 4, 8 and 5 from the largest pipe stress.
void StressRows(TFormKompensacja& f, const frame::TFrameModel& model, forms::ValueListEditor* table, double W);

// Rows 2 and 3 of the tabs that report one fixed point: its force from
// N[1] and the X movement of node 3; then the effectiveness row from N[1].
void OneAnchorRows(TFormKompensacja& f, const frame::TFrameModel& model, forms::ValueListEditor* table);

// Sets _sila and, when it is not negligible, writes row 7 as
// 100 - (_Ft - N) * 100 / _sila for the fixed point's axial force N.
void EffectivenessRow(TFormKompensacja& f, forms::ValueListEditor* table, double N);

}  // namespace zorvan::models
