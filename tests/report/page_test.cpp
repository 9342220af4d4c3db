// The printed report as a list of primitives, built from the windows of a
// started program (copies of the shipped catalogue and language files).

#include "report/page.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/application.h"
#include "support/shipped_copy.h"

namespace zorvan {
namespace {

using report::Image;
using report::Outcome;
using report::Picture;
using report::Rule;
using report::Text;

struct Program : test::ShippedCopy {
  explicit Program(const char* language = nullptr, char separator = ',') {
    StartupOptions options;
    options.program_directory = dir.Dir();
    options.decimal_separator = separator;
    options.short_date_pattern = "dd.MM.yyyy";
    options.lcid = 1045;
    app = std::make_unique<Application>(options);
    if (language) {
      app->language.LanguageFileToApply = language;
      app->ApplyLanguage();
    } else {
      app->FillListsUntranslated();
    }
    main = app->FormKompensacja.get();
    // A material, then the first pipe that has bellows compensators.
    main->ComboBoxMaterial->UserSelect(0);
    for (std::size_t pipe = 0; pipe < main->ComboBoxRura->Count(); ++pipe) {
      main->ComboBoxRura->UserSelect(static_cast<int>(pipe));
      if (main->ComboBoxMieszek->Count() > 0) break;
    }
    main->ComboBoxMieszek->UserSelect(0);
  }
  report::Report Build(int tab) {
    main->Recalculate(tab);
    return report::BuildReport(*main, *app->FormRoboczy, tab);
  }
  std::unique_ptr<Application> app;
  TFormKompensacja* main = nullptr;
};

// The text whose top-left corner is at (x, y) mm, if there is exactly one.
std::optional<Text> TextAt(const report::Page& page, double x, double y) {
  std::optional<Text> found;
  for (const report::Item& item : page.items)
    if (const auto* t = std::get_if<Text>(&item); t && std::abs(t->x - x) < 1e-9 && std::abs(t->y - y) < 1e-9) {
      EXPECT_FALSE(found) << "two texts at " << x << ", " << y;
      found = *t;
    }
  return found;
}
std::string TextOf(const report::Page& page, double x, double y) {
  const auto t = TextAt(page, x, y);
  return t ? t->text : "<none>";
}

std::vector<Text> Texts(const report::Page& page) {
  std::vector<Text> out;
  for (const report::Item& item : page.items)
    if (const auto* t = std::get_if<Text>(&item)) out.push_back(*t);
  return out;
}

template <class T>
std::vector<T> All(const report::Page& page) {
  std::vector<T> out;
  for (const report::Item& item : page.items)
    if (const auto* t = std::get_if<T>(&item)) out.push_back(*t);
  return out;
}

// ----- Every tab at the design inputs -----

TEST(ReportPage, EveryTabLaysOutItsBlocks) {
  struct Case {
    int tab;
    const char* title;
    Picture drawing;
    // Geometry lines at y 151, 155, 159, left then right ("" nothing).
    std::array<const char*, 6> geometry;
  };
  // The design inputs, in millimetres: L tab L1 30 m, ls 4 m, L2 20 m,
  // lp 5 m, 60°; U tab L 50 m, B 2 m, H 4 m, ls 4 m; Z tab L 50, H 4, ls 4;
  // bellows L 50 m; double Z L1 50, L2 50, B 2, H and ls as typed below.
  const Case cases[] = {
      {kTabL, "OBCIĄŻENIE PUNKTÓW STAŁYCH - Kompensator \"L\"", Picture::DrawingL,
       {"L1 = 30000mm", "ls = 4000mm", "L2 = 20000mm", "lp = 5000mm", "ß= 60°", ""}},
      {kTabU, "OBCIĄŻENIE PUNKTÓW STAŁYCH - Kompensator \"U\"", Picture::DrawingU,
       {"L = 50000mm", "ls = 4000mm", "B = 2000mm", "H = 4000mm", "", ""}},
      {kTabZ, "OBCIĄŻENIE PUNKTÓW STAŁYCH - Kompensator \"Z\"", Picture::DrawingZ,
       {"L = 50000mm", "ls = 4000mm", "H = 4000mm", "", "", ""}},
      {kTabNoCompensation, "OBCIĄŻENIE PUNKTÓW STAŁYCH - Brak kompensatora", Picture::DrawingB,
       {"", "", "", "", "", ""}},
      {kTabBellows, "OBCIĄŻENIE PUNKTÓW STAŁYCH - Kompensator mieszkowy", Picture::DrawingM,
       {"L = 50000mm", "", "", "", "", ""}},
      {kTabDoubleZ, "OBCIĄŻENIE PUNKTÓW STAŁYCH - Kompensator \"2Z\"", Picture::Drawing2Z,
       {"L1 = 50000mm", "L2 = 50000mm", "B = 2000mm", "H = 3500mm", "", "ls = 2500mm"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    Program p("ZORVANL.PLK");
    p.main->Edit2ZH->SetText("3,5");
    p.main->Edit2Zls->SetText("2.5");
    const report::Report r = p.Build(c.tab);
    ASSERT_EQ(r.outcome, Outcome::Ready) << r.message << r.reason;
    const report::Page& page = r.page;
    EXPECT_EQ(page.font_face, "Tahoma");
    EXPECT_EQ(page.document_name, "Zorvanfix");
    EXPECT_NEAR(page.cell_height_inch, 10.0 / 72, 1e-12);

    const std::vector<Image> pictures = All<Image>(page);
    const std::vector<Image> expected_pictures = {
        {Picture::Logo, 32, 11.8, 37.37, 10.4, false, false},
        {Picture::Opis, 85.2, 12.2, 53, 14.6, true, false},
        {Picture::Logotypy, 22, 11.8, 14.2, 49, true, false},
        {Picture::WWW, 37, 13.8, 26, 1.24, true, true},
        {c.drawing, 35, 67, 100, 63, false, false},
    };
    EXPECT_EQ(pictures, expected_pictures);

    const auto title = TextAt(page, 32, 33);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text, c.title);
    EXPECT_TRUE(title->bold);
    for (const Text& t : Texts(page)) {
      if (t.y != 33) {
        EXPECT_FALSE(t.bold) << t.text;
      }
    }

    EXPECT_EQ(TextOf(page, 32, 38), "Obiekt:");
    EXPECT_EQ(TextOf(page, 32, 54), "Data:");
    EXPECT_EQ(TextOf(page, 32, 58), "Nazwa:");
    EXPECT_EQ(TextOf(page, 32, 62), "Autor:");
    EXPECT_EQ(TextOf(page, 32, 135), "Dane:");
    EXPECT_EQ(TextOf(page, 32, 140), "dT =   90°C");
    EXPECT_EQ(TextOf(page, 32, 165), "Materiał:");
    EXPECT_EQ(TextOf(page, 32, 170), p.main->_NazwaMaterialu);
    EXPECT_EQ(TextOf(page, 32, 180), "Rura:");
    EXPECT_EQ(TextOf(page, 32, 185), p.main->_Rura);
    EXPECT_EQ(TextOf(page, 32, 223), "Wyniki:");

    const bool geometry = c.tab != kTabNoCompensation;
    EXPECT_EQ(TextOf(page, 32, 146), geometry ? "Geometria:" : "<none>");
    for (std::size_t i = 0; i < 6; ++i) {
      const double x = i % 2 == 0 ? 32 : 75, y = 151 + 4 * static_cast<double>(i / 2);
      EXPECT_EQ(TextOf(page, x, y), *c.geometry[i] ? c.geometry[i] : "<none>") << x << ", " << y;
    }
    const bool bellows = c.tab == kTabBellows;
    EXPECT_EQ(TextOf(page, 32, 195), bellows ? "Kompensator:" : "<none>");
    if (bellows) {
      EXPECT_EQ(TextOf(page, 32, 200), p.main->_GrupaKompensatorow + ": " + p.main->_NazwaKompensatora);
      EXPECT_EQ(TextOf(page, 32, 208), "P = 3,00bar");
    }

    // Rules: 5 pixels under the data and results headings, 2 under the others.
    std::vector<Rule> rules = {{30, 110, 139, 5}};
    if (geometry) rules.push_back({30, 110, 150, 2});
    rules.push_back({30, 110, 169, 2});
    rules.push_back({30, 110, 184, 2});
    if (bellows) rules.push_back({30, 110, 199, 2});
    rules.push_back({30, 110, 227, 5});
    EXPECT_EQ(All<Rule>(page), rules);

    // The result rows are the table's own texts, 4 mm apart from 227 mm.
    const forms::ValueListEditor& table = *p.main->ResultTable(c.tab);
    int k = 0;
    for (int row = 1; row <= table.RowCount(); ++row) {
      if (table.Value(row).empty()) continue;
      ++k;
      EXPECT_EQ(TextOf(page, 32, 223 + 4 * k), table.Key(row));
      EXPECT_EQ(TextOf(page, 75, 223 + 4 * k), table.Value(row));
    }
    EXPECT_GE(k, 3);
    EXPECT_EQ(TextOf(page, 32, 223 + 4 * (k + 1)), "<none>");
  }
}

TEST(ReportPage, DataLinesUseTheirFormatsAndTheWindowsSeparator) {
  for (const char separator : {',', '.'}) {
    SCOPED_TRACE(separator);
    Program p(nullptr, separator);
    const std::string sep(1, separator);
    p.main->EditTemperaturaMontazu->SetText("-15");
    p.main->EditTemperaturaTechnologiczna->SetText("115");
    p.main->EditCisnienie->SetText("16");
    const report::Report r = p.Build(kTabBellows);
    ASSERT_EQ(r.outcome, Outcome::Ready);
    EXPECT_EQ(TextOf(r.page, 32, 140), "dT =  130°C");
    EXPECT_EQ(TextOf(r.page, 32, 208), "P =16" + sep + "00bar");
    // Independently from the window's fields, the formats as written down:
    // four decimals, whole numbers, one decimal.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "At = %5.4fmm/(m°C)", p.main->_at);
    std::string at = buffer;
    if (separator == ',') at.replace(at.find('.'), 1, ",");
    EXPECT_EQ(TextOf(r.page, 32, 174), at);
    std::snprintf(buffer, sizeof buffer, "E = %1.0fMPa", p.main->_E);
    EXPECT_EQ(TextOf(r.page, 75, 174), buffer);
    std::snprintf(buffer, sizeof buffer, "d = %1.1fmm", p.main->_Dz);
    std::string d = buffer;
    if (separator == ',') d.replace(d.find('.'), 1, ",");
    EXPECT_EQ(TextOf(r.page, 32, 189), d);
    std::snprintf(buffer, sizeof buffer, "DN %1.0f", p.main->DN_);
    EXPECT_EQ(TextOf(r.page, 32, 212), buffer);
  }
}

// ----- Edge cases -----

TEST(ReportPage, EveryDescriptionLinePrints3point7mmApart) {
  Program p;
  const std::vector<std::string> lines = {"Ciepłownia", "magistrala 2", "odcinek A-B", "", "piąta", "szósta", "siódma"};
  p.main->RichEditObiekt->SetLines(lines);
  p.main->EditLokalizacja->SetText("Węzeł 7");
  p.main->EditWykonal->SetText("J. Kowalska");
  p.main->DateTimePicker->SetDateTime(1'700'000'000);  // 14 Nov 2023, 22:13 UTC
  const report::Report r = p.Build(kTabL);
  ASSERT_EQ(r.outcome, Outcome::Ready);
  std::vector<std::pair<double, std::string>> printed;
  for (const Text& t : Texts(r.page))
    if (t.x == 54) printed.emplace_back(t.y, t.text);
  ASSERT_EQ(printed.size(), 10u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_NEAR(printed[i].first, 38 + 3.7 * static_cast<double>(i), 1e-9);
    EXPECT_EQ(printed[i].second, lines[i]);
  }
  // The seventh line at 60.2 mm runs into the lines below, as designed.
  EXPECT_EQ(printed[7].first, 54);
  EXPECT_TRUE(printed[7].second == "14.11.2023" || printed[7].second == "15.11.2023") << printed[7].second;
  EXPECT_EQ(printed[8], std::make_pair(58.0, std::string("Węzeł 7")));
  EXPECT_EQ(printed[9], std::make_pair(62.0, std::string("J. Kowalska")));
}

// A description longer than the room beside the date, section and author
// lines ends above the drawing, its last line marked: further lines would be
// printed over the drawing, the data and the results.
TEST(ReportPage, ALongDescriptionEndsAboveTheDrawing) {
  Program p;
  std::vector<std::string> lines;
  for (int i = 1; i <= 30; ++i) lines.push_back("wiersz " + std::to_string(i));
  p.main->RichEditObiekt->SetLines(lines);
  const report::Report r = p.Build(kTabL);
  ASSERT_EQ(r.outcome, Outcome::Ready);
  std::vector<std::string> printed;
  double lowest = 0;
  for (const Text& t : Texts(r.page))
    if (t.text.rfind("wiersz ", 0) == 0) {
      printed.push_back(t.text);
      lowest = std::max(lowest, t.y);
    }
  ASSERT_EQ(printed.size(), 7u);
  EXPECT_EQ(printed[5], "wiersz 6");
  EXPECT_EQ(printed[6], "wiersz 7 …");
  // The drawing starts at 67 mm; a line is 10 points (3.53 mm) high.
  EXPECT_LE(lowest + 25.4 * 10 / 72, 67);
  // Only text that is left out is marked: empty lines after the seventh
  // (a last line ended with Enter) are none.
  lines.resize(7);
  for (const auto& [after, mark] : {std::pair<std::vector<std::string>, bool>{{""}, false},
                                    {{"", ""}, false},
                                    {{"", "ósmy"}, true}}) {
    std::vector<std::string> description = lines;
    description.insert(description.end(), after.begin(), after.end());
    p.main->RichEditObiekt->SetLines(description);
    const report::Report again = p.Build(kTabL);
    bool seventh_found = false;
    for (const Text& t : Texts(again.page))
      if (t.text.rfind("wiersz 7", 0) == 0) {
        seventh_found = true;
        EXPECT_EQ(t.text, mark ? "wiersz 7 …" : "wiersz 7") << after.size();
      }
    EXPECT_TRUE(seventh_found);
  }
}

TEST(ReportPage, EmptyRowsTakeNoSpace) {
  Program p;
  p.main->Recalculate(kTabL);
  forms::ValueListEditor& table = *p.main->ResultTable(kTabL);
  // Rows shown as "-" with no value, as the other tabs show them.
  const std::string row3 = table.Key(3), row4 = table.Key(4), row6 = table.Key(6);
  for (int row : {2, 7}) {
    table.SetKey(row, "-");
    table.SetValue(row, "");
  }
  const report::Report r = report::BuildReport(*p.main, *p.app->FormRoboczy, kTabL);
  ASSERT_EQ(r.outcome, Outcome::Ready);
  EXPECT_EQ(TextOf(r.page, 32, 227), table.Key(1));
  EXPECT_EQ(TextOf(r.page, 32, 231), row3);
  EXPECT_EQ(TextOf(r.page, 32, 235), row4);
  EXPECT_EQ(TextOf(r.page, 32, 239), table.Key(5));
  EXPECT_EQ(TextOf(r.page, 32, 243), row6);
  EXPECT_EQ(TextOf(r.page, 32, 247), table.Key(8));
  EXPECT_EQ(TextOf(r.page, 32, 251), "<none>");
}

TEST(ReportPage, WarningMarksFollowTheRaisedWarnings) {
  using report::RaisedWarnings;
  struct Case {
    int row;
    const char* value;
    RaisedWarnings raised;
    const char* mark;
  };
  const RaisedWarnings none, all{true, true, true, true}, low{false, false, true, false};
  const Case cases[] = {
      {5, "99", {true, false, false, false}, ">99%  !!!"},
      {5, "99", {false, true, true, true}, ""},
      {7, "10", {false, true, false, false}, "<10%  !!!"},
      {7, "10", none, ""},
      {8, "0", all, "<00%  !!!"},
      {8, "0", low, "<10%  !!!"},
      {8, "-3", none, ""},
      {6, "0", all, ""},
      {1, "150", all, ""},
  };
  for (const Case& c : cases) {
    std::string mark = "old";
    EXPECT_TRUE(report::WarningMark(c.row, c.value, c.raised, mark)) << c.row << " " << c.value;
    EXPECT_EQ(mark, c.mark) << c.row << " " << c.value;
  }
  std::string mark;
  EXPECT_FALSE(report::WarningMark(5, "FEM", all, mark));
  EXPECT_TRUE(report::WarningMark(2, "FEM", all, mark));  // a row without a mark is not read

  // A value a mark must read that is not a number fails the page.
  Program p;
  p.main->Recalculate(kTabL);
  p.main->ResultTable(kTabL)->SetValue(7, "x");
  const report::Report failed = report::BuildReport(*p.main, *p.app->FormRoboczy, kTabL);
  EXPECT_EQ(failed.outcome, Outcome::Failed);
  EXPECT_EQ(failed.message, "Błąd wydruku!");
  EXPECT_NE(failed.reason.find("\"x\""), std::string::npos) << failed.reason;
  EXPECT_TRUE(failed.page.items.empty());
}

// The page marks what the window warns of, also where the rounded row text
// sits on the other side of the limit. Bellows tab, carbon steel P235GH
// (alpha 0.012 mm/(m K), E 210 000 MPa, allowable 120 MPa), DN100 114.3 x 3.6
// (wall 1251.99 mm2), PN25 bellows (141.2 cm2, 500 N/mm), L 50 m, laid at
// 10 degrees. Uncompensated force E A alpha dT; bellows force p Ap + c x
// with x = alpha L dT.
TEST(ReportPage, MarksAreTheWindowsWarningsWhereTheRoundedTextLooksSafe) {
  struct Case {
    const char* operating;
    const char* pressure;
    const char* utilisation;    // row 5
    const char* effectiveness;  // row 7
    const char* reduction;      // row 8
    std::vector<std::pair<double, std::string>> marks;
  };
  const Case cases[] = {
      // dT 90, x 54: 8.66 * 14120 + 500 * 54 = 149 279 N, 119.23 MPa,
      // 99.36 % of 120: printed 99, over the limit.
      {"100", "86,6", "99", "47", "47", {{239, ">99%  !!!"}}},
      // dT 30, x 18: 85 389 N against 94 650 N uncompensated: 9.79 %,
      // printed 10, under the limit; 68.20 MPa, 56.8 %.
      {"40", "54,1", "57", "10", "10", {{243, "<10%  !!!"}, {247, "<10%  !!!"}}},
      // dT 10, x 6: 31 593 N against 31 550 N: -0.14 %, printed 0; the
      // bellows raises the stress; 25.23 MPa, 21.0 %.
      {"20", "20,25", "21", "0", "0", {{243, "<10%  !!!"}, {247, "<00%  !!!"}}},
  };
  Program p;
  p.main->ComboBoxRura->UserSelect(16);
  ASSERT_NE(p.main->ComboBoxRura->Text().find("DN100 "), std::string::npos) << p.main->ComboBoxRura->Text();
  p.main->ComboBoxMieszek->UserSelect(2);
  ASSERT_NE(p.main->ComboBoxMieszek->Text().find("PN25: DN100"), std::string::npos) << p.main->ComboBoxMieszek->Text();
  p.main->EditML->SetText("50");
  p.main->EditTemperaturaMontazu->SetText("10");
  for (const Case& c : cases) {
    p.main->EditTemperaturaTechnologiczna->SetText(c.operating);
    p.main->EditCisnienie->SetText(c.pressure);
    const report::Report r = p.Build(kTabBellows);
    ASSERT_EQ(r.outcome, Outcome::Ready) << c.operating;
    const forms::ValueListEditor& table = *p.main->ResultTable(kTabBellows);
    EXPECT_EQ(table.Value(5), c.utilisation) << c.operating;
    EXPECT_EQ(table.Value(7), c.effectiveness) << c.operating;
    EXPECT_EQ(table.Value(8), c.reduction) << c.operating;
    std::vector<std::pair<double, std::string>> marks;
    for (const Text& t : Texts(r.page))
      if (t.x == 94) marks.emplace_back(t.y, t.text);
    EXPECT_EQ(marks, c.marks) << c.operating;
  }
}

TEST(ReportPage, AnInvalidResultGivesTheTabsMessage) {
  struct Case {
    int tab;
    forms::Edit* TFormKompensacja::*edit;
    const char* message;
  };
  const Case cases[] = {
      {kTabL, &TFormKompensacja::EditLL1, "Nieprawidłowe dane dla kompensatora typu L!"},
      {kTabU, &TFormKompensacja::EditUB, "Nieprawidłowe dane dla kompensatora typu U!"},
      {kTabZ, &TFormKompensacja::EditZH, "Nieprawidłowe dane dla kompensatora typu Z!"},
      {kTabNoCompensation, &TFormKompensacja::EditTemperaturaMontazu, "Nieprawidłowe dane!"},
      {kTabBellows, &TFormKompensacja::EditML, "Nieprawidłowe dane dla kompensatora  mieszkowego!"},
      {kTabDoubleZ, &TFormKompensacja::Edit2ZB, "Nieprawidłowe dane dla kompensatora typu 2Z!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    Program p;
    (p.main->*c.edit)->SetText("");
    const report::Report r = p.Build(c.tab);
    EXPECT_EQ(r.outcome, Outcome::InvalidData);
    EXPECT_EQ(r.message, c.message);
    EXPECT_TRUE(r.page.items.empty());
  }
}

TEST(ReportPage, TextsFollowTheLanguage) {
  Program p("ZORVANL.ENU", '.');
  const report::Report english = p.Build(kTabZ);
  ASSERT_EQ(english.outcome, Outcome::Ready);
  const TFormRoboczy& m = *p.app->FormRoboczy;
  EXPECT_EQ(TextOf(english.page, 32, 33), m.LabelTytulWydrukuZ->Caption());
  EXPECT_EQ(TextOf(english.page, 32, 33).find("OBCIĄŻENIE"), std::string::npos);
  EXPECT_EQ(TextOf(english.page, 32, 135), m.LabelTytulDanych->Caption());
  EXPECT_NE(m.LabelTytulDanych->Caption(), "Dane:");
  EXPECT_EQ(TextOf(english.page, 32, 38), p.main->LabelObiekt->Caption());
  EXPECT_EQ(TextOf(english.page, 32, 227), p.main->ValueListEditorZ->Key(2));
  EXPECT_EQ(TextOf(english.page, 32, 227), "Force F [N]");

  // The face follows its label too, as a language file may set it.
  p.app->FormRoboczy->LabelFontTahoma->SetCaption("Liberation Sans");
  EXPECT_EQ(p.Build(kTabZ).page.font_face, "Liberation Sans");

  // And back to Polish.
  p.app->language.LanguageFileToApply = "ZORVANL.PLK";
  p.app->ApplyLanguage();
  EXPECT_EQ(TextOf(p.Build(kTabZ).page, 32, 33), "OBCIĄŻENIE PUNKTÓW STAŁYCH - Kompensator \"Z\"");
}

}  // namespace
}  // namespace zorvan
