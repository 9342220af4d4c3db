#pragma once
// Diagnostic echo of the frame calculations: the generated model
// ("DaneMes.WXD"), displacements and member forces ("WYNIKI.TXT") and the
// stress of every element end ("Naprezenia.TXT"), written into the working
// directory in Windows-1250 with CR LF line ends, replaced by every frame
// calculation while echo mode is on. Echo mode is a setting of the program
// that runs the calculations (its main window's EchoMode), not of this layer.
//
// Every open, write and close is checked; a failure raises FrameFault.

#include <string>
#include <string_view>
#include <vector>

#include "frame/frame_model.h"

namespace zorvan::frame {

// Echo mode is on when the program has exactly one parameter and it reads
// "ECHO" in any letter case.
bool EchoRequested(const std::vector<std::string>& parameters);

// The number fields of the echo files, "." as decimal point, right-aligned
// in `width` (a longer number widens the field).
std::string EchoFixed(double value, int width, int decimals);
std::string EchoInteger(long value, int width = 0);
// 23 characters: blank or "-", d.dddddddddddddd, "E", sign, four digits.
std::string EchoScientific(double value);

// The model as generated, before the solution. `header` is the first line;
// `held_points` adds the list of nodes held in X and Y with the rotation
// free (the double-Z model's middle point).
void WriteFrameInput(const TFrameModel& model, std::string_view header, bool held_points);
// Displacements and member end forces, right after the solution.
void WriteFrameResults(const TFrameModel& model);

// Lines of the stress echo, collected while the stress is evaluated and
// written in one piece by Finish.
class StressEcho {
 public:
  void End(int element, double axial, double bending);  // values in kN/m2
  void Finish(int reference, double largest);

 private:
  std::string text_;
};

// Writes `content` (already Windows-1250) to `name` in the working directory,
// replacing the file's content; only a regular file whose permission bits
// allow writing, never through a symbolic link.
void WriteEchoFile(const char* name, const std::string& content);

}  // namespace zorvan::frame
