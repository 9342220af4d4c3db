/*
 * Writes the frame model as fixed-width text files: the input echo in CP1250, the results table,
 * and the stress lines that StressEcho gathers. Each row is built from right-aligned fields and
 * ended with CR LF. Model arrays are read from index 1. Node n's three degrees of freedom sit at
 * 3n-2, 3n-1 and 3n. Any failed write throws FrameFault.
 */
#include "frame/echo.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/safe_file.h"
#include "text/chars.h"
#include "text/cp1250.h"
#include "text/numbers.h"

namespace zorvan::frame {

namespace {

constexpr const char* kCrLf = "\r\n";

// A width of zero or less is treated as 0, so the text comes back unpadded.
std::string RightAligned(std::string text, int width) {
  text::PadLeft(text, static_cast<std::size_t>(width > 0 ? width : 0));
  return text;
}

std::size_t At(int index) { return static_cast<std::size_t>(index); }

}  // namespace

// True only for exactly one parameter that reads ECHO in any ASCII case.
bool EchoRequested(const std::vector<std::string>& parameters) {
  return parameters.size() == 1 && text::AsciiUpper(parameters[0]) == "ECHO";
}

std::string EchoFixed(double value, int width, int decimals) {
  return RightAligned(text::FormatFixedPoint(value, decimals), width);
}

std::string EchoInteger(long value, int width) { return RightAligned(std::to_string(value), width); }

// The sign gets its own column (space or minus), and the exponent is widened to four digits, so
// E+03 becomes E+0003. A string with no E (a non-finite value) is only right-aligned to 23
// columns.
std::string EchoScientific(double value) {
  std::string mantissa = text::AsciiUpper(text::FormatScientificPoint(std::fabs(value), 14));
  const std::size_t e = mantissa.find('E');
  if (e == std::string::npos) return RightAligned(mantissa, 23);  // not finite
  const int exponent = std::atoi(mantissa.c_str() + e + 1);
  char exp_text[16];
  std::snprintf(exp_text, sizeof exp_text, "E%c%04d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return std::string(value < 0 ? "-" : " ") + mantissa.substr(0, e) + exp_text;
}

// Replaces the file's whole contents. On failure it throws FrameFault carrying the file name and
// the platform's error text.
void WriteEchoFile(const char* name, const std::string& content) {
  std::string error;
  if (!platform::OverwriteFile(name, content, &error)) throw FrameFault(std::string(name) + ": " + error);
}

void WriteFrameInput(const TFrameModel& model, std::string_view header, bool held_points) {
  std::string out;
  auto line = [&out](std::string_view text) {
    out += text;
    out += kCrLf;
  };
  line(header);
  line("współrzędne węzłów  -> nr ws1 ws2");
  for (int n = 1; n <= model.NodeCount; ++n)
    line(EchoInteger(n, 5) + EchoFixed(model.X[At(n)], 12, 3) + EchoFixed(model.Y[At(n)], 12, 3));

  line("materiał  E A J");
  // Every material of a generated model carries the pipe's section.
  std::string section = EchoFixed(model.E[1], 12, 0) + " " + EchoFixed(model.A[1], 16, 7) + " " +
                        EchoScientific(model.J[1]) + " ";
  // Only material slot 1 is read, and every element number follows it, so the file declares one
  // material for all elements.
  for (int e = 1; e <= model.ElementCount; ++e) section += EchoInteger(e) + " ";
  line(section);

  line("elementy -> nrElem w1 w2");
  for (int e = 1; e <= model.ElementCount; ++e)
    line(EchoInteger(e, 5) + EchoInteger(model.ElemNode1[At(e)], 5) + EchoInteger(model.ElemNode2[At(e)], 5));

  line("brzegowe warunki -> 1ss 2ss 3ss lista");
  // Lists the nodes whose three fixity flags match the pattern exactly. For node 2 that means
  // flags 4, 5 and 6. A node matching no pattern appears on no line.
  auto supports = [&](const char* flags, unsigned char x, unsigned char y, unsigned char r) {
    std::string text = flags;
    for (int n = 1; n <= model.NodeCount; ++n)
      if (model.Fixed[At(3 * n - 2)] == x && model.Fixed[At(3 * n - 1)] == y && model.Fixed[At(3 * n)] == r)
        text += EchoInteger(n, 4);
    line(text);
  };
  supports("1 1 1 ", 1, 1, 1);
  supports("0 0 1 ", 0, 0, 1);
  // The pin line (1 1 0) is written only when held_points is set.
  if (held_points) supports("1 1 0 ", 1, 1, 0);

  line("punktowe  obciążenia węzłów -> 1ss 2ss 3ss lista");
  for (int n = 1; n <= model.NodeCount; ++n) {
    const double fx = model.Load[At(3 * n - 2)], fy = model.Load[At(3 * n - 1)], m = model.Load[At(3 * n)];
    // Unloaded nodes are left out, so only nodes with some force or moment get a line.
    if (fx == 0 && fy == 0 && m == 0) continue;
    line(EchoFixed(fx, 12, 4) + EchoFixed(fy, 12, 4) + EchoFixed(m, 12, 4) + EchoInteger(n, 4));
  }
  // The Polish headings are UTF-8 in memory and are converted to CP1250 just before writing.
  WriteEchoFile("DaneMes.WXD", text::Utf8ToCp1250(out));
}

void WriteFrameResults(const TFrameModel& model) {
  std::string out;
  out += RightAligned("W.", 4) + " " + RightAligned("PRZEM1[m]", 10) + " " + RightAligned("PRZEM2[m]", 10) +
         " " + RightAligned("OBR.[rad]", 10) + kCrLf;
  const auto& u = model.Displacement;
  for (int n = 1; n <= model.NodeCount; ++n)
    out += EchoInteger(n, 4) + " " + EchoFixed(u[At(3 * n - 2)], 10, 6) + " " + EchoFixed(u[At(3 * n - 1)], 10, 6) +
           " " + EchoFixed(u[At(3 * n)], 10, 6) + kCrLf;
  out += RightAligned("EL.", 4) + " " + RightAligned("N [kN]", 12) + " " + RightAligned("T [kN]", 12) +
         RightAligned("W1", 4) + " " + RightAligned("M1[kNm]", 12) + RightAligned("W2", 4) + " " +
         RightAligned("M2[kNm]", 12) + kCrLf;
  for (int e = 1; e <= model.ElementCount; ++e)
    out += EchoInteger(e, 4) + " " + EchoFixed(model.N[At(e)], 12, 3) + " " + EchoFixed(model.T[At(e)], 12, 3) +
           EchoInteger(model.ElemNode1[At(e)], 4) + " " + EchoFixed(model.M1[At(e)], 12, 3) +
           EchoInteger(model.ElemNode2[At(e)], 4) + " " + EchoFixed(model.M2[At(e)], 12, 3) + kCrLf;
  // The headings here are plain ASCII, so the text is written without conversion.
  WriteEchoFile("WYNIKI.TXT", out);
}

// Each value is divided by 1000 before printing. For example, axial 12000 and bending 3000 print
// as 12.000 + 3.000 = 15.000.
void StressEcho::End(int element, double axial, double bending) {
  text_ += EchoInteger(element, 4) + EchoFixed(axial / 1000, 12, 3) + " + " + EchoFixed(bending / 1000, 12, 3) +
           " = " + EchoFixed((axial + bending) / 1000, 12, 3) + kCrLf;
}

// Writes everything that the End calls gathered, so it must come last. The blank line separates
// the extreme value from the rows.
void StressEcho::Finish(int reference, double largest) {
  text_ += kCrLf;
  text_ += EchoInteger(reference, 4) + EchoFixed(largest / 1000, 12, 3) + "MPa" + kCrLf;
  WriteEchoFile("Naprezenia.TXT", text_);
}

}  // namespace zorvan::frame
