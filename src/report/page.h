#pragma once
// The printed report of one tab as data: a list of drawing primitives in
// millimetres, in the order they are drawn, which a painter puts on a
// printer or into a PDF file.
//
// Every heading and message comes from a caption, so that a language file
// translates the page: the labels of the working window (the title, the
// headings, the font's face name) and the description fields and result
// table of the main window. Only the data lines use fixed formats, with the
// window's decimal separator.
//
// Positions are millimetres from the top-left corner of the printable area.
// A painter converts each coordinate on its own with the device's dots per
// inch and rounds it to the nearest pixel; a picture anchored to the right
// or bottom edge has its offset converted first and subtracted from the
// printable width or height in pixels, so that the header sits in the
// paper's corner on any printer.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zorvan {
class TFormKompensacja;
class TFormRoboczy;
}  // namespace zorvan

namespace zorvan::report {

// The ten pictures of the page, by the working window's image that holds
// each: four header pictures and one arrangement drawing per tab.
enum class Picture {
  Logo,       // ImagePrnLogo: the maker's logo
  Opis,       // ImagePrnOpis: the panel with the maker's name and address
  Logotypy,   // ImagePrnLogotypy: the tall strip of logotypes
  WWW,        // ImagePrnWWW: the maker's web address
  DrawingL,   // ImagePrnL ... ImagePrn2Z: tabs 0 to 5
  DrawingU,
  DrawingZ,
  DrawingB,
  DrawingM,
  Drawing2Z,
};

// The working window's image name of a picture ("ImagePrnLogo").
std::string_view PictureName(Picture picture);

// A line of text on a single line, left-aligned, its top at y.
struct Text {
  double x = 0, y = 0;
  std::string text;  // UTF-8
  bool bold = false;
  friend bool operator==(const Text&, const Text&) = default;
};

// A black bar from x `left` to `right`, its top at y, `pixels` device
// pixels high: thinner on a finer printer, as it was designed.
struct Rule {
  double left = 0, right = 0, y = 0;
  int pixels = 1;
  friend bool operator==(const Rule&, const Rule&) = default;
};

// A whole picture stretched into a rectangle. `x` counts from the right
// edge of the printable area when `from_right`, `y` from the bottom when
// `from_bottom` (the rectangle's left and top edges, as offsets).
struct Image {
  Picture picture = Picture::Logo;
  double x = 0, y = 0, width = 0, height = 0;
  bool from_right = false, from_bottom = false;
  friend bool operator==(const Image&, const Image&) = default;
};

using Item = std::variant<Text, Rule, Image>;

struct Page {
  // The face of every text, the caption of LabelFontTahoma.
  std::string font_face;
  // Every text's cell height (ascent plus descent) in inches.
  double cell_height_inch = 10.0 / 72.0;
  // The print job's name.
  std::string document_name = "Zorvanfix";
  std::vector<Item> items;
};

// The maker's texts that the header pictures show: the logo and the
// panel the name, the panel the postal address and the mail, the web
// picture the web domain.
struct MakerTexts {
  std::string name, address, web_domain, mail;
  friend bool operator==(const MakerTexts&, const MakerTexts&) = default;
};

// How building the page went.
enum class Outcome {
  Ready,        // `page` holds the whole page
  InvalidData,  // the tab has no valid result: `message` is its invalid-data text
  Failed,       // the page cannot be made: `message` is the print error text, `reason` why
};

struct Report {
  Outcome outcome = Outcome::Ready;
  std::string message;
  std::string reason;
  Page page;
};

// The report of `tab` (0 to 5) as the windows stand: the last calculation
// must be the tab's own (the caller recalculates it first), as its result
// table and its warnings are read. A tab whose stress-utilisation row is
// empty has no valid result. A result value that a warning mark must read
// and that is not a number fails the page.
Report BuildReport(const TFormKompensacja& form, const TFormRoboczy& messages, int tab);

// The warnings a calculation raised (the window's blinking pictures), which
// the report marks beside the percentage rows.
struct RaisedWarnings {
  bool over_stress = false;        // utilisation above the limit
  bool poor_compensation = false;  // effectiveness below the limit
  bool low_reduction = false;      // stress reduction below the limit
  bool stress_rise = false;        // stress reduction below zero
};

// The warning mark of result row `row` (1-based) whose value text is
// `value`: empty when the row has no mark or its warning was not raised.
// False when the row has a mark and its value, read in either decimal
// separator, is not a number.
bool WarningMark(int row, std::string_view value, const RaisedWarnings& raised, std::string& mark);

// The layout's fixed places, in millimetres.
namespace layout {
inline constexpr double kLeft = 32;           // headings and names
inline constexpr double kDescription = 54;    // the description's values
inline constexpr double kDataRight = 75;      // second data column, result values
inline constexpr double kMark = 94;           // warning marks
inline constexpr double kTitleY = 33;
inline constexpr double kDescriptionY = 38;
inline constexpr double kDescriptionStep = 3.7;
// The description's lines run into the date, section and author lines
// beside them, but end above the drawing at 67 mm: the seventh line's text
// ends at 63.9 mm. Lines beyond it would be printed over the drawing, the
// data and the results, where they would make the anchor forces unreadable.
inline constexpr std::size_t kDescriptionMostLines = 7;
inline constexpr double kResultsY = 223;
inline constexpr double kResultStep = 4;
inline constexpr double kRuleLeft = 30, kRuleRight = 110;
inline constexpr int kThickRule = 5, kThinRule = 2;
}  // namespace layout

}  // namespace zorvan::report
