// The printed report as a PDF file, made as zorvan-report makes it, and read
// back with poppler-utils' pdftotext: where each text lies on the page in
// millimetres, which values it shows, and that no text runs into the next
// column, in every language shipped.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "calc/form_kompensacja.h"
#include "cli/zorvan_calc.h"
#include "print/report_painter.h"
#include "support/shipped_copy.h"

namespace zorvan {
namespace {

namespace fs = std::filesystem;

constexpr double kPointsPerMm = 72 / 25.4;
constexpr double kTolerance = 0.5;  // mm

struct Word {
  double x0, y0, x1;  // mm from the top-left corner
  std::string text;
};

// The words of the first page as pdftotext -bbox gives them, in its order.
std::vector<Word> ReadWords(const std::string& pdf) {
  const std::string command = "pdftotext -bbox '" + pdf + "' - 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  EXPECT_NE(pipe, nullptr);
  std::string html;
  char buffer[4096];
  for (std::size_t n; pipe && (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) html.append(buffer, n);
  const int status = pipe ? pclose(pipe) : -1;
  EXPECT_EQ(status, 0) << "pdftotext (poppler-utils) must be installed: " << html;
  static const std::regex word(
      R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="[0-9.]+">([^<]*)</word>)re");
  std::vector<Word> words;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it) {
    std::string text = (*it)[4];
    for (const auto& [entity, plain] : {std::pair{"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}})
      for (std::size_t p; (p = text.find(entity)) != std::string::npos;) text.replace(p, std::strlen(entity), plain);
    words.push_back({std::stod((*it)[1]) / kPointsPerMm, std::stod((*it)[2]) / kPointsPerMm,
                     std::stod((*it)[3]) / kPointsPerMm, text});
  }
  return words;
}

// The words whose top lies at y (within the tolerance) and that start at
// or right of `from` and left of `to`, joined by blanks.
std::string TextIn(const std::vector<Word>& words, double y, double from, double to) {
  std::string out;
  for (const Word& w : words)
    if (std::abs(w.y0 - y) < kTolerance && w.x0 > from - kTolerance && w.x0 < to - kTolerance)
      out += (out.empty() ? "" : " ") + w.text;
  return out;
}

// The first word of a line starting at x, y: within the tolerance.
::testing::AssertionResult StartsAt(const std::vector<Word>& words, const std::string& text, double x, double y) {
  for (const Word& w : words)
    if (w.text == text && std::abs(w.x0 - x) <= kTolerance && std::abs(w.y0 - y) <= kTolerance)
      return ::testing::AssertionSuccess();
  std::ostringstream near;
  for (const Word& w : words)
    if (w.text == text) near << " (" << w.x0 << ", " << w.y0 << ")";
  return ::testing::AssertionFailure() << "\"" << text << "\" not at (" << x << ", " << y << "):" << near.str();
}

struct Outcome {
  int status;
  std::string out, err;
};

// zorvan-report in process, on copies of the shipped files (a language
// applied appends the keys it lacks to its file).
Outcome Report(const test::ShippedCopy& program, const std::vector<std::string>& args, const char* locale = "C") {
  setenv("LC_ALL", locale, 1);
  std::ostringstream out, err;
  const int status = cli::RunCalc(args, out, err, program.dir.Dir(), print::SavePdf);
  return {status, out.str(), err.str()};
}

// The rows of the tab that the calculator printed: caption, value.
std::vector<std::pair<std::string, std::string>> Rows(const std::string& out) {
  std::vector<std::pair<std::string, std::string>> rows;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    const std::size_t tab = line.find('\t');
    if (line.empty() || line[0] == '[' || tab == std::string::npos) continue;
    if (line.compare(0, tab, "error") == 0 || line.compare(0, tab, "warnings") == 0) continue;
    rows.emplace_back(line.substr(0, tab), line.substr(tab + 1));
  }
  return rows;
}

const std::vector<std::string> kInputs = {
    "--pick", "ComboBoxMaterial=0", "--pick", "ComboBoxRura=5", "--pick", "ComboBoxMieszek=0",
    "--set",  "DateTimePicker=2026-03-05", "--set", "RichEditObiekt=Ciepłownia\nmagistrala 2\r\nodcinek"};

TEST(ReportPdf, TextsLieWhereTheLayoutPutsThemAndShowTheWindowsValues) {
  struct Language {
    const char* file;
    const char* locale;
    const char* title_word;  // the title's first word
  };
  const Language languages[] = {{"ZORVANL.PLK", "pl_PL.UTF-8", "OBCIĄŻENIE"},
                                {"ZORVANL.ENU", "en_US.UTF-8", nullptr},
                                {"ZORVANL.DEU", "de_DE.UTF-8", nullptr}};
  const test::ShippedCopy program;
  const test::TempDir& dir = program.dir;
  for (const Language& language : languages) {
    for (int tab = 0; tab <= 5; ++tab) {
      SCOPED_TRACE(std::string(language.file) + " tab " + std::to_string(tab));
      const std::string pdf = dir.Path(std::string(language.file) + std::to_string(tab) + ".pdf");
      std::vector<std::string> args = {"--lang", language.file, "--tab", std::to_string(tab), "--report", pdf};
      args.insert(args.end(), kInputs.begin(), kInputs.end());
      const Outcome run = Report(program, args, language.locale);
      ASSERT_EQ(run.status, 0) << run.err;
      const std::vector<Word> words = ReadWords(pdf);
      ASSERT_FALSE(words.empty());

      // The title (bold) at 32, 33 and the date in the user's format.
      if (language.title_word) EXPECT_TRUE(StartsAt(words, language.title_word, 32, 33));
      EXPECT_NEAR(words.front().x0, 32, kTolerance);
      EXPECT_NEAR(words.front().y0, 33, kTolerance);
      EXPECT_EQ(TextIn(words, 54, 54, 110), std::string(language.locale).starts_with("en") ? "3/5/2026" : "05.03.2026");

      // The description's lines 3.7 mm apart.
      EXPECT_EQ(TextIn(words, 38, 54, 210), "Ciepłownia");
      EXPECT_EQ(TextIn(words, 41.7, 54, 210), "magistrala 2");
      EXPECT_EQ(TextIn(words, 45.4, 54, 210), "odcinek");

      // The headings at their heights; the geometry heading not on tab 3.
      for (double y : {135.0, 165.0, 180.0, 223.0}) EXPECT_NE(TextIn(words, y, 32, 40), "") << y;
      EXPECT_EQ(TextIn(words, 146, 32, 110) != "", tab != kTabNoCompensation);
      EXPECT_EQ(TextIn(words, 195, 32, 110) != "", tab == kTabBellows);

      // The result rows: the calculator's captions and values, one every
      // 4 mm from 227 mm, the rows without a value left out.
      std::vector<std::pair<std::string, std::string>> rows;
      for (const auto& row : Rows(run.out))
        if (!row.second.empty()) rows.push_back(row);
      ASSERT_GE(rows.size(), 3u);
      for (std::size_t k = 0; k < rows.size(); ++k) {
        const double y = 227 + 4 * static_cast<double>(k);
        EXPECT_EQ(TextIn(words, y, 32, 75), rows[k].first) << y;
        EXPECT_EQ(TextIn(words, y, 75, 94), rows[k].second) << y;
      }
      EXPECT_EQ(TextIn(words, 227 + 4 * static_cast<double>(rows.size()), 0, 210), "");
      const std::string first = rows.front().first.substr(0, rows.front().first.find(' '));
      EXPECT_TRUE(StartsAt(words, first, 32, 227));
      const std::string last = rows.back().first.substr(0, rows.back().first.find(' '));
      EXPECT_TRUE(StartsAt(words, last, 32, 223 + 4 * static_cast<double>(rows.size())));

      // The stress utilisation of tab 3 (its third row with a value) is
      // above 99 %: its mark at 94 mm; no other row has one.
      for (std::size_t k = 0; k < rows.size(); ++k) {
        const double y = 227 + 4 * static_cast<double>(k);
        const std::string mark = TextIn(words, y, 94, 210);
        if (tab == kTabNoCompensation && k == 2) {
          EXPECT_EQ(rows[k].second, "189");
          EXPECT_EQ(mark, ">99% !!!");
          EXPECT_TRUE(StartsAt(words, ">99%", 94, y));
        } else {
          EXPECT_EQ(mark, "") << rows[k].first;
        }
      }

      // No text runs into the next column: the names end before the values
      // begin (54 mm in the description, 75 mm in the data and results)
      // and the values before the marks.
      for (const Word& w : words) {
        if (w.y0 < 36) continue;  // the header and the title span the page
        const double next = w.x0 < 54 - kTolerance && w.y0 < 66 ? 54 : w.x0 < 75 - kTolerance ? 75
                            : w.x0 < 94 - kTolerance && w.y0 > 225                             ? 94
                                                                                               : 1000;
        const double y = w.y0;
        const bool has_next = std::any_of(words.begin(), words.end(), [&](const Word& o) {
          return std::abs(o.y0 - y) < kTolerance && std::abs(o.x0 - next) < kTolerance;
        });
        if (has_next) EXPECT_LT(w.x1, next - 0.5) << "\"" << w.text << "\" runs into the column at " << next;
      }
    }
  }
}

TEST(ReportPdf, NoFileWhenTheTabIsInvalidOrThePageCannotBeWritten) {
  const test::ShippedCopy program;
  const test::TempDir& dir = program.dir;
  // Invalid inputs: the tab's message, status 1, no file.
  const std::string pdf = dir.Path("raport.pdf");
  std::vector<std::string> args = {"--tab", "0", "--set", "EditLL1=-3", "--report", pdf};
  args.insert(args.end(), kInputs.begin(), kInputs.end());
  Outcome run = Report(program, args);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "Nieprawidłowe dane dla kompensatora typu L!\n");
  EXPECT_FALSE(fs::exists(pdf));

  // A folder that does not exist: the print error and the reason, status 2.
  const std::string missing = dir.Path("brak/raport.pdf");
  run = Report(program, {"--tab", "3", "--report", missing, "--pick", "ComboBoxMaterial=0", "--pick", "ComboBoxRura=0"});
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.err.starts_with("Błąd wydruku!: " + missing + ": ")) << run.err;
  EXPECT_FALSE(fs::exists(missing));

  // A symbolic link under the name is never written through; the file it
  // points to keeps its content.
  dir.Write("inny.txt", "nie ruszać");
  fs::create_symlink(dir.Path("inny.txt"), dir.Path("link.pdf"));
  run = Report(program, {"--tab", "3", "--report", dir.Path("link.pdf"), "--pick", "ComboBoxMaterial=0", "--pick",
                "ComboBoxRura=0"});
  if (run.status == 0) {
    EXPECT_FALSE(fs::is_symlink(dir.Path("link.pdf")));
  } else {
    EXPECT_EQ(run.status, 2);
  }
  std::ifstream other(dir.Path("inny.txt"));
  std::string content((std::istreambuf_iterator<char>(other)), {});
  EXPECT_EQ(content, "nie ruszać");

  // A good run replaces an older file whole.
  dir.Write("stary.pdf", "old");
  run = Report(program, {"--tab", "3", "--report", dir.Path("stary.pdf"), "--pick", "ComboBoxMaterial=0", "--pick",
                "ComboBoxRura=0"});
  EXPECT_EQ(run.status, 0) << run.err;
  std::ifstream in(dir.Path("stary.pdf"), std::ios::binary);
  std::string head(5, '\0');
  in.read(head.data(), 5);
  EXPECT_EQ(head, "%PDF-");
}

// A white page of A4 at `dpi` with `page` painted on it.
QImage Painted(const report::Page& page, int dpi, bool* painted = nullptr, std::string* error = nullptr) {
  QImage image(static_cast<int>(std::lround(210 / 25.4 * dpi)), static_cast<int>(std::lround(297 / 25.4 * dpi)),
               QImage::Format_RGB32);
  image.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
  image.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
  image.fill(Qt::white);
  QPainter painter(&image);
  std::string why;
  const bool ok = print::PaintPage(painter, page, {}, why);
  if (painted) *painted = ok;
  if (error) *error = why;
  return image;
}

// The rows of column x that are not white, as [first, last] runs.
std::vector<std::pair<int, int>> InkRuns(const QImage& image, int x, int from, int to) {
  std::vector<std::pair<int, int>> runs;
  for (int y = from; y < to; ++y)
    if (image.pixel(x, y) != qRgb(255, 255, 255)) {
      if (!runs.empty() && runs.back().second == y - 1) runs.back().second = y;
      else runs.emplace_back(y, y);
    }
  return runs;
}

TEST(ReportPaint, RulesArePrinterPixelsAndPlacesFollowTheResolution) {
  report::Page page;
  page.font_face = "Tahoma";
  page.items = {report::Rule{30, 110, 139, 5}, report::Rule{30, 110, 150, 2},
                report::Image{report::Picture::Logotypy, 22, 11.8, 14.2, 49, true, false}};
  for (int dpi : {600, 300}) {
    SCOPED_TRACE(dpi);
    const QImage image = Painted(page, dpi);
    const auto px = [dpi](double mm) { return static_cast<int>(std::lround(mm * dpi / 25.4)); };
    // Both rules in a column at 70 mm: 5 and 2 device pixels from their tops.
    const std::vector<std::pair<int, int>> rules = {{px(139), px(139) + 4}, {px(150), px(150) + 1}};
    EXPECT_EQ(InkRuns(image, px(70), px(130), px(160)), rules);
    // Nothing left of 30 mm or right of 110 mm.
    EXPECT_TRUE(InkRuns(image, px(30) - 2, px(130), px(160)).empty());
    EXPECT_TRUE(InkRuns(image, px(110) + 2, px(130), px(160)).empty());
    // The strip of logotypes, anchored to the right edge: its blue ground
    // fills from W - 22 mm to W - 7.8 mm.
    const int strip_left = image.width() - px(22), strip_top = px(11.8) + 2;
    EXPECT_NE(image.pixel(strip_left + 2, strip_top), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(strip_left - 3, strip_top), qRgb(255, 255, 255));
    EXPECT_NE(image.pixel(strip_left + px(14.2) - 3, strip_top), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(strip_left + px(14.2) + 3, strip_top), qRgb(255, 255, 255));
  }
}

TEST(ReportPaint, AFailureDrawsNoMore) {
  report::Page page;
  page.font_face = "Tahoma";
  page.items = {report::Rule{30, 110, 139, 5},
                report::Image{static_cast<report::Picture>(99), 35, 67, 100, 63, false, false},
                report::Rule{30, 110, 150, 2}};
  bool painted = true;
  std::string error;
  const QImage image = Painted(page, 300, &painted, &error);
  EXPECT_FALSE(painted);
  EXPECT_NE(error.find("cannot be drawn"), std::string::npos) << error;
  const auto px = [](double mm) { return static_cast<int>(std::lround(mm * 300 / 25.4)); };
  const std::vector<std::pair<int, int>> first_only = {{px(139), px(139) + 4}};
  EXPECT_EQ(InkRuns(image, px(70), px(130), px(160)), first_only);
}

// The whole report lies on the paper whatever sheet and margins the print
// dialog gave: on an upright A4 it is drawn at its millimetres, on a sheet
// turned sideways or with wide margins smaller, no part of it off the
// printable area and nothing anchored to the edges drawn over the rest.
TEST(ReportPaint, TheWholePageLiesOnAnyPrintableArea) {
  // The bellows tab's page, the longest, as zorvan-report makes it.
  const test::ShippedCopy program;
  report::Page page;
  std::vector<std::string> args = {"--tab", "4", "--report", program.dir.Path("x.pdf")};
  args.insert(args.end(), kInputs.begin(), kInputs.end());
  std::ostringstream out, err;
  ASSERT_EQ(cli::RunCalc(args, out, err, program.dir.Dir(),
                         [&page](const std::string&, const report::Page& made, const report::MakerTexts&,
                                 std::string&) {
                           page = made;
                           return true;
                         }),
            0)
      << err.str();
  // The bottom of the lowest text, the last result line: its top and the
  // cell height of 10 points.
  double last_top = 0;
  for (const report::Item& item : page.items)
    if (const auto* text = std::get_if<report::Text>(&item)) last_top = std::max(last_top, text->y);
  const double last_bottom_mm = last_top + 25.4 * page.cell_height_inch;
  struct Case {
    const char* sheet;
    double width_mm, height_mm;
    bool drawn_smaller;
    // Drawn at a tenth of its size or less, a page can be read by nobody:
    // the print fails instead of giving a blank sheet or a speck.
    bool readable = true;
  };
  const Case cases[] = {
      {"A4 upright, 4 mm margins", 202, 289, false},
      {"Letter upright, 3.53 mm margins", 208.8, 272.3, false},
      {"A4 sideways", 289, 202, true},
      {"A4 upright, 30 mm margins", 150, 237, true},
      {"A4 with 100 mm side margins", 10, 289, true, false},
      {"A4 with 105 mm side margins", 0.2, 289, true, false},
  };
  const int dpi = 150;
  const auto px = [](double mm) { return static_cast<int>(std::lround(mm * dpi / 25.4)); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sheet);
    QImage image(px(c.width_mm), px(c.height_mm), QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
    image.fill(Qt::white);
    QPainter painter(&image);
    std::string error;
    if (!c.readable) {
      EXPECT_FALSE(print::PaintPage(painter, page, {}, error));
      EXPECT_NE(error.find("too small"), std::string::npos) << error;
      continue;
    }
    ASSERT_TRUE(print::PaintPage(painter, page, {}, error)) << error;
    painter.end();
    // The lowest ink, the last result line's, lies above the bottom edge
    // with room to spare; on an upright sheet at its own height.
    int lowest = -1;
    for (int y = image.height() - 1; y >= 0 && lowest < 0; --y)
      for (int x = 0; x < px(100); ++x)
        if (image.pixel(x, y) != qRgb(255, 255, 255)) {
          lowest = y;
          break;
        }
    ASSERT_GE(lowest, 0);
    EXPECT_LT(lowest, image.height() - px(0.5));
    const double scale =
        print::FitScale(page, px(25.4 * page.cell_height_inch), dpi, dpi, image.width(), image.height());
    EXPECT_EQ(scale < 1, c.drawn_smaller) << scale;
    if (!c.drawn_smaller) EXPECT_NEAR(lowest, px(last_bottom_mm), px(1.5));
  }
}

TEST(ReportPdf, TheFontIsTheNamedFaceOrTheChosenSubstitute) {
  EXPECT_EQ(print::ReportFace("no such face at all").toStdString(), print::kFallbackFace);
  EXPECT_EQ(print::ReportFace("liberation sans").toStdString(), "Liberation Sans");
}

TEST(ReportPdf, HeaderPicturesCarryTheMakersTexts) {
  const report::MakerTexts maker{"Firma <&> Test", "ul. Długa 5", "firma.example", "a@firma.example"};
  const std::string opis = print::PictureSvg(report::Picture::Opis, maker).toStdString();
  EXPECT_NE(opis.find("Firma &lt;&amp;&gt; Test"), std::string::npos);
  EXPECT_NE(opis.find("ul. Długa 5"), std::string::npos);
  EXPECT_NE(opis.find("a@firma.example"), std::string::npos);
  EXPECT_NE(print::PictureSvg(report::Picture::WWW, maker).toStdString().find("www.firma.example"),
            std::string::npos);
  for (int p = 0; p <= static_cast<int>(report::Picture::Drawing2Z); ++p)
    EXPECT_FALSE(print::PictureSvg(static_cast<report::Picture>(p), maker).isEmpty()) << p;
}

}  // namespace
}  // namespace zorvan

int main(int argc, char** argv) {
  // Fonts without a screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qt_argc = 1;
  QGuiApplication application(qt_argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
