/*
 * Builds the print page for one calculation tab of the compensation form. BuildReport first checks
 * the results table: an empty utilisation row gives an invalid-data report with only the tab's
 * message. It then works out the warning marks of every row, where one unreadable value fails the
 * whole report. Only after that does it lay out the page through PageBuilder, which appends items
 * to the Page in call order: pictures, title, description, dates and names, the tab's drawing,
 * input data, geometry, material, pipe, bellows and finally the result rows with their marks.
 */
#include "report/page.h"

#include <algorithm>
#include <array>

#include "calc/form_kompensacja.h"
#include "localisation/form_roboczy.h"
#include "platform/regional.h"
#include "text/chars.h"
#include "text/numbers.h"

namespace zorvan::report {
namespace {

using namespace layout;

// What differs between the tabs: the title, the invalid-data message and
// the drawing.
struct TabDesign {
  // Member pointer into TFormRoboczy, read as m.*title, so one table row can name the tab's label
  // without holding a form.
  forms::Label* TFormRoboczy::*title;
  forms::Label* TFormRoboczy::*invalid;
  Picture drawing;
};

// BuildReport indexes this directly by tab, so row i serves tab i and tab must lie within these
// six rows.
const TabDesign kTabs[] = {
    {&TFormRoboczy::LabelTytulWydrukuL, &TFormRoboczy::Label_Blad_L, Picture::DrawingL},
    {&TFormRoboczy::LabelTytulWydrukuU, &TFormRoboczy::Label_Blad_U, Picture::DrawingU},
    {&TFormRoboczy::LabelTytulWydrukuZ, &TFormRoboczy::Label_Blad_Z, Picture::DrawingZ},
    {&TFormRoboczy::LabelTytulWydrukuB, &TFormRoboczy::Label_Blad_B, Picture::DrawingB},
    {&TFormRoboczy::LabelTytulWydrukuM, &TFormRoboczy::Label_Blad_M, Picture::DrawingM},
    {&TFormRoboczy::LabelTytulWydruku2Z, &TFormRoboczy::Label_Blad_2Z, Picture::Drawing2Z},
};

// A fixed-point number of at least `width` characters, blanks on the left.
std::string Fixed(double value, int decimals, char separator, std::size_t width = 1) {
  std::string s = text::FormatFixed(value, decimals, separator);
  text::PadLeft(s, width);
  return s;
}

// A length held in metres, printed in whole millimetres after its name.
std::string Millimetres(const char* name, double metres, char separator) {
  // For example, 0.5 metres prints as "L = 500mm" with no padding.
  return std::string(name) + " = " + Fixed(metres * 1000, 0, separator) + "mm";
}

// Holds a reference to the page, which must outlive the builder; items keep the order in which
// they are added.
class PageBuilder {
 public:
  explicit PageBuilder(Page& page) : page_(page) {}
  void Text(double x, double y, std::string text, bool bold = false) {
    page_.items.emplace_back(report::Text{x, y, std::move(text), bold});
  }
  // The rule is drawn 4 units below the caption's y, across kRuleLeft to kRuleRight.
  void Heading(double y, const forms::Label* label, int rule_pixels) {
    Text(kLeft, y, label->Caption());
    page_.items.emplace_back(Rule{kRuleLeft, kRuleRight, y + 4, rule_pixels});
  }
  void Picture(report::Picture picture, double x, double y, double width, double height, bool from_right = false,
               bool from_bottom = false) {
    page_.items.emplace_back(Image{picture, x, y, width, height, from_right, from_bottom});
  }

 private:
  Page& page_;
};

// The geometry lines of a tab at y 151, 155 and 159, left and right; empty
// where nothing is printed.
using GeometryLines = std::array<std::string, 6>;

// Entry i goes to the left column when i is even and to the right when odd, at y 151 + 4 * (i /
// 2); for the double-Z tab, ls at index 5 lands right at y 159. A tab not listed gives six empty
// strings, so nothing is printed.
GeometryLines Geometry(const TFormKompensacja& f, int tab) {
  const char s = f.DecimalSeparator;
  const std::string L = Millimetres("L", f._L, s), L1 = Millimetres("L1", f._L1, s),
                    L2 = Millimetres("L2", f._L2, s), ls = Millimetres("ls", f._Ls, s),
                    lp = Millimetres("lp", f._Lp, s), B = Millimetres("B", f._B, s), H = Millimetres("H", f._H, s);
  switch (tab) {
    // The angle line uses the form's own beta caption, then the angle in whole degrees.
    case kTabL: return {L1, ls, L2, lp, f.LabelBeta->Caption() + " " + Fixed(f._kat, 0, s) + "°", ""};
    case kTabU: return {L, ls, B, H, "", ""};
    case kTabZ: return {L, ls, H, "", "", ""};
    case kTabBellows: return {L, "", "", "", "", ""};
    case kTabDoubleZ: return {L1, L2, B, H, "", ls};
    default: return {};
  }
}

}  // namespace

// The names follow the Picture enumerators in order; any value past the table gives "ImagePrn?"
// instead of reading out of bounds.
std::string_view PictureName(Picture picture) {
  static constexpr std::string_view kNames[] = {"ImagePrnLogo", "ImagePrnOpis", "ImagePrnLogotypy", "ImagePrnWWW",
                                                "ImagePrnL",    "ImagePrnU",    "ImagePrnZ",        "ImagePrnB",
                                                "ImagePrnM",    "ImagePrn2Z"};
  const auto index = static_cast<std::size_t>(picture);
  return index < std::size(kNames) ? kNames[index] : std::string_view("ImagePrn?");
}

// Only the three warning rows are parsed; every other row succeeds with an empty mark. False means
// the value of a warning row is not a number. For the reduction row a rise in stress takes
// precedence over a low reduction.
bool WarningMark(int row, std::string_view value, const RaisedWarnings& raised, std::string& mark) {
  mark.clear();
  if (row != kStressUtilisation && row != kCompensationEffectiveness && row != kStressReduction) return true;
  double v = 0;
  // Only the success of the parse counts: the mark comes from the raised flags, not from the
  // number.
  if (text::ParseNumber(value, v) != 0) return false;
  if (row == kStressUtilisation && raised.over_stress) mark = ">99%  !!!";
  else if (row == kCompensationEffectiveness && raised.poor_compensation) mark = "<10%  !!!";
  else if (row == kStressReduction && raised.stress_rise) mark = "<00%  !!!";
  else if (row == kStressReduction && raised.low_reduction) mark = "<10%  !!!";
  return true;
}

Report BuildReport(const TFormKompensacja& f, const TFormRoboczy& m, int tab) {
  Report report;
  const TabDesign& design = kTabs[tab];
  const forms::ValueListEditor& table = *f.ResultTable(tab);
  // An empty utilisation row is taken as no valid calculation; such a report carries the tab's
  // invalid-data message and no page.
  if (table.Value(kStressUtilisation).empty()) {
    report.outcome = Outcome::InvalidData;
    report.message = (m.*design.invalid)->Caption();
    return report;
  }
  // The marks are the warnings the window shows for the same calculation:
  // those test the unrounded values, which the row texts no longer hold
  // (a utilisation of 99.4 % is over the limit and prints as 99, a
  // reduction of -0.1 % raises the stress and prints as 0). They are
  // worked out first: a value that cannot be read fails the whole page
  // before anything of it is drawn, so that no half page leaves the
  // printer.
  const RaisedWarnings raised{f.Timer_5->Enabled(), f.Timer_7->Enabled(), f.Timer_81->Enabled(),
                              f.Timer_82->Enabled()};
  // One more than the row count so rows can be indexed from 1 as the table numbers them; slot 0
  // stays empty.
  std::vector<std::string> marks(static_cast<std::size_t>(table.RowCount()) + 1);
  // Empty rows are skipped here as in the printing loop below, so an empty row can never fail the
  // report.
  for (int row = 1; row <= table.RowCount(); ++row)
    if (!table.Value(row).empty() &&
        !WarningMark(row, table.Value(row), raised, marks[static_cast<std::size_t>(row)])) {
      report.outcome = Outcome::Failed;
      report.message = m.Label_Blad_Drukarki->Caption();
      report.reason = "the value \"" + table.Value(row) + "\" of the row \"" + table.Key(row) + "\" is not a number";
      return report;
    }

  Page& page = report.page;
  page.font_face = m.LabelFontTahoma->Caption();
  PageBuilder out(page);
  const char s = f.DecimalSeparator;

  out.Picture(Picture::Logo, 32, 11.8, 37.37, 10.4);
  out.Picture(Picture::Opis, 85.2, 12.2, 53, 14.6, true);
  out.Picture(Picture::Logotypy, 22, 11.8, 14.2, 49, true);
  out.Picture(Picture::WWW, 37, 13.8, 26, 1.24, true, true);

  out.Text(kLeft, kTitleY, (m.*design.title)->Caption(), true);

  out.Text(kLeft, kDescriptionY, f.LabelObiekt->Caption());
  const std::vector<std::string>& lines = f.RichEditObiekt->Lines();
  // Lines past the limit are not printed. If any of them holds text, the last shown line ends with
  // " …"; trailing empty lines alone add no ellipsis.
  const std::size_t shown = std::min(lines.size(), kDescriptionMostLines);
  const bool text_follows = std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(shown), lines.end(),
                                        [](const std::string& l) { return !l.empty(); });
  for (std::size_t i = 0; i < shown; ++i) {
    // The last line that fits says that more of the description follows.
    const bool more = i + 1 == shown && text_follows;
    out.Text(kDescription, kDescriptionY + kDescriptionStep * static_cast<double>(i), lines[i] + (more ? " …" : ""));
  }
  out.Text(kLeft, 54, m.LabelData->Caption());
  out.Text(kDescription, 54, platform::FormatDate(f.DateTimePicker->DateTime(), f.ShortDatePattern));
  out.Text(kLeft, 58, f.LabelLokalizacja->Caption());
  out.Text(kDescription, 58, f.EditLokalizacja->Text());
  out.Text(kLeft, 62, f.LabelWykonal->Caption());
  out.Text(kDescription, 62, f.EditWykonal->Text());

  out.Picture(design.drawing, 35, 67, 100, 63);

  out.Heading(135, m.LabelTytulDanych, kThickRule);
  out.Text(kLeft, 140, "dT =" + Fixed(f._temp, 0, s, 5) + "°C");
  // The no-compensation tab has no geometry section, leaving the space from 146 to 159 blank.
  if (tab != kTabNoCompensation) {
    out.Heading(146, m.LabelGeometria, kThinRule);
    const GeometryLines geometry = Geometry(f, tab);
    for (std::size_t i = 0; i < geometry.size(); ++i)
      if (!geometry[i].empty()) out.Text(i % 2 == 0 ? kLeft : kDataRight, 151 + 4 * static_cast<double>(i / 2), geometry[i]);
  }
  out.Heading(165, m.LabelMaterial, kThinRule);
  out.Text(kLeft, 170, f._NazwaMaterialu);
  out.Text(kLeft, 174, "At = " + Fixed(f._at, 4, s, 5) + "mm/(m°C)");
  out.Text(kDataRight, 174, "E = " + Fixed(f._E, 0, s) + "MPa");
  out.Heading(180, m.LabelRura, kThinRule);
  out.Text(kLeft, 185, f._Rura);
  out.Text(kLeft, 189, "d = " + Fixed(f._Dz, 1, s) + "mm");
  out.Text(kDataRight, 189, "Gr = " + Fixed(f._Gr, 1, s) + "mm");
  // Only the bellows tab prints this section, from y 195 to 212, before the results heading at
  // kResultsY.
  if (tab == kTabBellows) {
    out.Heading(195, m.LabelKompensator, kThinRule);
    out.Text(kLeft, 200, f._GrupaKompensatorow + ": " + f._NazwaKompensatora);
    out.Text(kLeft, 204, "Ap = " + Fixed(f._Ap, 0, s) + "cm2");
    out.Text(kDataRight, 204, "Fx = " + Fixed(f._Fx, 0, s) + "N/mm");
    out.Text(kLeft, 208, "P =" + Fixed(f._cis, 2, s, 5) + "bar");
    out.Text(kLeft, 212, "DN " + Fixed(f.DN_, 0, s));
  }
  out.Heading(kResultsY, m.LabelTytulWynikow, kThickRule);

  // Counts printed rows only, so empty rows leave no gap: the first printed row sits at kResultsY
  // + kResultStep, the next one step below it.
  int printed = 0;
  for (int row = 1; row <= table.RowCount(); ++row) {
    if (table.Value(row).empty()) continue;
    const double y = kResultsY + kResultStep * ++printed;
    out.Text(kLeft, y, table.Key(row));
    out.Text(kDataRight, y, table.Value(row));
    // The mark worked out before layout goes in a third column on the same line as its row.
    if (!marks[static_cast<std::size_t>(row)].empty()) out.Text(kMark, y, marks[static_cast<std::size_t>(row)]);
  }
  return report;
}

}  // namespace zorvan::report
