// The four frame tabs (L, U, Z, double Z) as whole calculations: every pipe
// of the shipped catalogue at the default geometry, random valid geometries
// that must always give finite numbers, and what the rows and the frame
// model must show by the arrangement's own geometry and symmetry.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <numbers>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "frame/frame_model.h"
#include "frame/solver.h"
#include "support/fixture.h"
#include "text/numbers.h"

namespace zorvan {
namespace {

constexpr int kFrameTabs[] = {0, 1, 2, 5};

std::string ShippedCatalogue() {
  std::ifstream in(ZORVAN_SHIPPED_CATALOGUE, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Rows the tab writes when the temperature difference is not 0. U and Z
// leave row 1 alone; a difference of 0 leaves rows 7 and 8 empty.
std::set<int> WrittenRows(int tab, bool heated) {
  std::set<int> rows = {1, 2, 3, 4, 5, 6, 7, 8};
  if (tab == 1 || tab == 2) rows.erase(1);
  if (!heated) rows.erase(7), rows.erase(8);
  return rows;
}

// The numbers of a result row read back as a user would: digit groups
// dropped; the double-Z displacement row holds two, separated by " ; ".
// Empty when a number does not read or is not finite.
std::vector<double> RowNumbers(const std::string& row) {
  std::vector<double> numbers;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = row.find(" ; ", start);
    std::string part = row.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::erase(part, ' ');
    double value = 0;
    if (part.empty() || text::ParseNumber(part, value) != 0 || !std::isfinite(value)) return {};
    numbers.push_back(value);
    if (end == std::string::npos) return numbers;
    start = end + 3;
  }
}

// A calculation that stopped for no reason, or wrote a row that is missing,
// unreadable or not finite, or wrote one it must leave alone; empty when
// the tab computed whole.
std::string Fault(test::Calc& c, int tab, bool heated) {
  const std::string error = c.Compute(tab);
  if (!error.empty()) return "error " + error;
  const std::set<int> written = WrittenRows(tab, heated);
  for (int row = 1; row <= 8; ++row) {
    const std::string& text = c.Row(tab, row);
    if (!written.contains(row)) {
      if (!text.empty()) return "row " + std::to_string(row) + " written: " + text;
      continue;
    }
    const std::size_t expected = tab == 5 && row == 3 ? 2 : 1;
    if (RowNumbers(text).size() != expected) return "row " + std::to_string(row) + " reads \"" + text + "\"";
  }
  return {};
}

// Every pipe of a catalogue, selected as the user picks them.
template <class Each>
void ForEveryPipe(test::Calc& c, Each each) {
  const auto& materials = c.catalogue.Materials;
  for (std::size_t m = 0; m < materials.size(); ++m) {
    c.form.ComboBoxMaterial->UserSelect(static_cast<int>(m));
    for (int p = 0; p < materials[m].ilosc; ++p) {
      c.form.ComboBoxRura->UserSelect(p);
      each(materials[m].trans + " " + materials[m].tab[static_cast<std::size_t>(p)].trans);
    }
  }
}

// The eight rows of each frame tab on the worked example at the design
// defaults, against rows computed from an exact rational solution of the
// same frames by data/echo/make_expected.py.
// The tab's eight rows against those the independent solution wrote into
// tests/data/echo/FOLDER/FILE (make_expected.py).
void ExpectRowsOf(test::Calc& c, int tab, const std::string& folder, const std::string& file) {
  SCOPED_TRACE(folder + "/" + file);
  ASSERT_EQ(c.Compute(tab), "");
  std::ifstream rows(std::string(ZORVAN_TEST_DATA) + "/echo/" + folder + "/" + file);
  ASSERT_TRUE(rows);
  int row = 0;
  for (std::string expected; std::getline(rows, expected);) {
    ++row;
    EXPECT_EQ(c.Row(tab, row), expected) << "row " << row;
  }
  EXPECT_EQ(row, 8);
}

TEST(FrameModels, DefaultRowsMatchAnIndependentExactSolution) {
  test::Calc c(test::kWorkedExample);
  for (const auto& [tab, folder] : {std::pair{0, "L"}, std::pair{1, "U"}, std::pair{2, "Z"}, std::pair{5, "2Z"}})
    ExpectRowsOf(c, tab, folder, "rows.txt");
}

// Frames that are not symmetric (tests/data/echo/make_expected.py builds the
// same ones), so that a row taken from the wrong anchor, the wrong end or the
// wrong leg shows.
TEST(FrameModels, AsymmetricRowsMatchAnIndependentExactSolution) {
  test::Calc c(test::kWorkedExample);
  TFormKompensacja& f = c.form;
  struct Case {
    int tab;
    const char* folder;
    std::vector<std::pair<forms::Edit*, const char*>> inputs;
  };
  const Case cases[] = {
      {kTabL, "L", {{f.EditLkat, "40"}, {f.EditLL1, "50"}, {f.EditLls, "3"}, {f.EditLL2, "8"}, {f.EditLlp, "2"}}},
      {kTabDoubleZ,
       "2Z",
       {{f.Edit2Zls, "3"}, {f.Edit2ZH, "5"}, {f.Edit2ZB, "3"}, {f.Edit2ZL1, "20"}, {f.Edit2ZL2, "60"}}},
  };
  for (const Case& k : cases) {
    for (const auto& [edit, text] : k.inputs) edit->SetText(text);
    ExpectRowsOf(c, k.tab, k.folder, "rows_asymmetric.txt");
  }
  // A double Z whose fixed points carry very different forces, drawn both
  // ways round: the effectiveness is the more heavily loaded one's.
  for (const auto& [l1, l2, file] : {std::tuple{"0.6", "99", "rows_lopsided.txt"},
                                     std::tuple{"99", "0.6", "rows_mirrored.txt"}}) {
    for (const auto& [edit, text] : std::vector<std::pair<forms::Edit*, const char*>>{
             {f.Edit2Zls, "0.2"}, {f.Edit2ZH, "0.4"}, {f.Edit2ZB, "0.4"}, {f.Edit2ZL1, l1}, {f.Edit2ZL2, l2}})
      edit->SetText(text);
    ExpectRowsOf(c, kTabDoubleZ, "2Z", file);
  }
}

TEST(FrameModels, DefaultsComputeOnEveryPipe) {
  // Total pipe length: L1 + L2, 2 H + L, L + H, L1 + L2 + 2 H.
  const std::pair<int, const char*> lengths[] = {{0, "50.0"}, {1, "58.0"}, {2, "54.0"}, {5, "108.0"}};
  test::Calc worked(test::kWorkedExample);
  for (auto [tab, length] : lengths) {
    EXPECT_EQ(Fault(worked, tab, true), "") << "tab " << tab;
    EXPECT_EQ(worked.Row(tab, 6), length) << "tab " << tab;
  }
  const std::string shipped = ShippedCatalogue();
  ASSERT_FALSE(shipped.empty());
  test::Calc c(shipped);
  int pipes = 0;
  ForEveryPipe(c, [&](const std::string& pipe) {
    ++pipes;
    for (auto [tab, length] : lengths) {
      EXPECT_EQ(Fault(c, tab, true), "") << "tab " << tab << " " << pipe;
      EXPECT_EQ(c.Row(tab, 6), length) << "tab " << tab << " " << pipe;
    }
  });
  EXPECT_GT(pipes, 50);
}

// Random geometries drawn inside the region every check accepts, with a
// margin of a micrometre so that no draw sits on a limit, on random pipes of
// the shipped catalogue and random temperatures.
class RandomGeometry {
 public:
  explicit RandomGeometry(std::mt19937& rng) : rng_(rng) {}

  // Inputs of a tab as edit name and text, for a pipe of bore di [m].
  std::vector<std::pair<const char*, std::string>> Draw(int tab, double di) {
    const double ls_min = std::max(0.01, 1.5 * di) + kMargin;  // rotation-held point from the bend
    const double wide_min = std::max(0.1, 3 * di) + kMargin;     // loop height and width
    switch (tab) {
      case 0: {
        const double beta = Uniform(0, 60);
        // The stretch ls along arm 1 must itself reach 0.1 m, and the arm's
        // height cos(beta) L1 as well.
        const double ls_lo = std::max(0.1, 1.5 * di) + kMargin;
        const double h_lo = 0.1 / std::cos(beta * std::numbers::pi / 180) + kMargin;
        const double l1 = LogUniform(std::max(h_lo, ls_lo + 0.01 + kMargin), 99);
        const double ls = LogUniform(ls_lo, l1 - 0.01 - kMargin);
        const double l2 = LogUniform(ls_min + 0.1 + kMargin, 99);
        const double lp = LogUniform(ls_min, l2 - 0.1 - kMargin);
        return {{"EditLkat", Text(beta)}, {"EditLL1", Text(l1)}, {"EditLls", Text(ls)},
                {"EditLL2", Text(l2)},    {"EditLlp", Text(lp)}};
      }
      case 1: {
        // Each straight run from its fixed point to the rotation-held point
        // keeps 0.1 m: L >= B + 2 ls + 0.2.
        const double l = LogUniform(wide_min + 2 * ls_min + 0.2 + kMargin, 99);
        const double b = LogUniform(wide_min, std::min(99.0, l - 2 * ls_min - 0.2 - kMargin));
        const double ls = LogUniform(ls_min, (l - b - 0.2) / 2 - kMargin);
        return {{"EditUls", Text(ls)}, {"EditUH", Text(LogUniform(wide_min, 99))}, {"EditUB", Text(b)},
                {"EditUL", Text(l)}};
      }
      case 2: {
        const double l = LogUniform(2 * ls_min + 0.2 + kMargin, 99);
        const double ls = LogUniform(ls_min, l / 2 - 0.1 - kMargin);
        return {{"EditZls", Text(ls)}, {"EditZH", Text(LogUniform(wide_min, 99))}, {"EditZL", Text(l)}};
      }
      default: {
        // The first span keeps 0.1 m before the rotation-held point; the
        // second only the 0.01 m the relation asks for.
        const double l1 = LogUniform(wide_min / 2 + ls_min + 0.1 + kMargin, 99);
        const double b = LogUniform(wide_min, std::min(99.0, 2 * (l1 - ls_min - 0.1 - kMargin)));
        const double ls = LogUniform(ls_min, l1 - b / 2 - 0.1 - kMargin);
        const double l2 = LogUniform(std::max(0.1, b / 2 + ls + 0.01) + kMargin, 99);
        return {{"Edit2Zls", Text(ls)}, {"Edit2ZH", Text(LogUniform(wide_min, 99))}, {"Edit2ZB", Text(b)},
                {"Edit2ZL1", Text(l1)}, {"Edit2ZL2", Text(l2)}};
      }
    }
  }

  // Installation and operating temperature whose difference is 0 to 333 K.
  std::pair<int, int> Temperatures() {
    const int difference = std::uniform_int_distribution<int>(0, 333)(rng_);
    const int installation = std::uniform_int_distribution<int>(-40, std::min(80, 300 - difference))(rng_);
    return {installation, installation + difference};
  }

  int Index(std::size_t count) { return std::uniform_int_distribution<int>(0, static_cast<int>(count) - 1)(rng_); }

 private:
  static constexpr double kMargin = 1e-6;

  double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
  // Lengths spread evenly over their orders of magnitude, so that short
  // stretches beside long ones are drawn as often as similar ones.
  double LogUniform(double lo, double hi) {
    return lo >= hi ? lo : std::exp(Uniform(std::log(lo), std::log(hi)));
  }
  // Seventeen digits read back as the very double drawn.
  static std::string Text(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
  }

  std::mt19937& rng_;
};

// Both fixed points of a symmetric arrangement carry axial forces of equal
// size; an empty text when they do.
std::string Asymmetry(int first, int last) {
  const auto& model = frame::FrameModel();
  const double a = model.N[static_cast<std::size_t>(first)], b = model.N[static_cast<std::size_t>(last)];
  if (std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b))) return {};
  char buf[96];
  std::snprintf(buf, sizeof buf, "N[%d] %.17g, N[%d] %.17g", first, a, last, b);
  return buf;
}

// Typing recalculates at once. A draw types up to seven inputs and wants
// its frame tab computed once, after all of them: the text goes in with the
// change event held back.
void TypeQuietly(TFormKompensacja& form, const char* edit, const std::string& text) {
  auto* box = form.FindAs<forms::Edit>(edit);
  auto handler = std::exchange(box->OnChange, nullptr);
  box->SetText(text);
  box->OnChange = std::move(handler);
}

class RandomGeometries : public ::testing::TestWithParam<int> {};

TEST_P(RandomGeometries, AlwaysGiveFiniteRows) {
  const int tab = GetParam();
  const std::string shipped = ShippedCatalogue();
  ASSERT_FALSE(shipped.empty());
  test::Calc c(shipped);
  const auto& materials = c.catalogue.Materials;
  std::mt19937 rng(20261215 + static_cast<unsigned>(tab));
  RandomGeometry draw(rng);
  constexpr int kDraws = 10000;
  int failures = 0;
  for (int i = 0; i < kDraws && failures < 5; ++i) {
    // The materials take turns in blocks (choosing one rebuilds the pipe
    // list); the pipe is drawn from the material's list.
    const auto m = static_cast<std::size_t>(i) * materials.size() / kDraws;
    if (c.form.ComboBoxMaterial->ItemIndex() != static_cast<int>(m))
      c.form.ComboBoxMaterial->UserSelect(static_cast<int>(m));
    const int p = draw.Index(static_cast<std::size_t>(materials[m].ilosc));
    c.form.ComboBoxRura->SetItemIndex(p);
    const TOpisRury& pipe = materials[m].tab[static_cast<std::size_t>(p)];
    const auto [installation, operating] = draw.Temperatures();
    TypeQuietly(c.form, "EditTemperaturaMontazu", std::to_string(installation));
    TypeQuietly(c.form, "EditTemperaturaTechnologiczna", std::to_string(operating));
    c.form.OkreslenieRoznicyTemperatury();
    std::string inputs = pipe.trans + ", " + std::to_string(installation) + " -> " + std::to_string(operating);
    for (const auto& [edit, value] : draw.Draw(tab, (pipe.Dzew - 2 * pipe.Gscianki) / 1000)) {
      TypeQuietly(c.form, edit, value);
      inputs += std::string(", ") + edit + " " + value;
    }
    std::string fault = Fault(c, tab, operating != installation);
    // The U loop is symmetric about its middle and the Z offset about its
    // centre: the two fixed points' axial forces agree.
    if (fault.empty() && tab == 1) fault = Asymmetry(1, 7);
    if (fault.empty() && tab == 2) fault = Asymmetry(1, 5);
    if (!fault.empty()) {
      ++failures;
      ADD_FAILURE() << "draw " << i << ": " << fault << "\n  " << inputs;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(FrameTabs, RandomGeometries, ::testing::ValuesIn(kFrameTabs),
                         [](const auto& info) { return "Tab" + std::to_string(info.param); });

// Beta 0 makes arm 1 vertical: the corner takes -Ft from each arm. Ft is the
// restrained force of the worked example's pipe, 114.3 x 3.6 mm, heated by
// 90 K: E at dT pi (Dz - di)(Dz + di) / 4.
TEST(FrameModels, VerticalArmLoadsTheCornerWithMinusFtBothWays) {
  test::Calc c(test::kWorkedExample);
  c.Set("EditLkat", "0");
  ASSERT_EQ(c.Compute(0), "");
  const double ft = 210000 * 0.012 * 90 * std::numbers::pi * 7.2 * 221.4 / 4 / 1e6;  // kN
  EXPECT_NEAR(c.form._Ft, ft, 1e-12 * ft);
  EXPECT_EQ(c.form._Fh, -c.form._Ft);
  EXPECT_EQ(c.form._Fv, -c.form._Ft);
  EXPECT_EQ(c.form._H, 30);
}

// A rejected angle leaves the last accepted one, with its sine and cosine,
// in place.
TEST(FrameModels, RejectedAngleKeepsTheLastAcceptedOne) {
  test::Calc c(test::kWorkedExample);
  c.Set("EditLkat", "30");
  ASSERT_EQ(c.Compute(0), "");
  for (const char* beta : {"60.5", "-1", "x", ""}) {
    c.Set("EditLkat", beta);
    EXPECT_NE(c.Compute(0), "") << beta;
    EXPECT_EQ(c.form._kat, 30) << beta;
    EXPECT_EQ(c.form.sinus, std::sin(30 * std::numbers::pi / 180)) << beta;
  }
}

// Mirror images: an L with beta 0 and equal arms, and a double Z with equal
// spans, are symmetric about their middle line, so both fixed points carry
// the same force and the double Z's legs move by the same amount.
TEST(FrameModels, SymmetricArrangementsLoadBothFixedPointsAlike) {
  test::Calc c(test::kWorkedExample);
  for (const char* length : {"0.6", "7", "42"}) {
    c.Set("EditLkat", "0");
    c.Set("EditLL1", length);
    c.Set("EditLL2", length);
    c.Set("EditLls", "0.25");
    c.Set("EditLlp", "0.25");
    ASSERT_EQ(c.Compute(0), "") << length;
    EXPECT_EQ(Asymmetry(1, 4), "") << "L " << length;
    EXPECT_EQ(c.Row(0, 1), c.Row(0, 2)) << "L " << length;

    c.Set("Edit2ZL1", length);
    c.Set("Edit2ZL2", length);
    c.Set("Edit2Zls", "0.2");
    c.Set("Edit2ZB", "0.4");
    ASSERT_EQ(c.Compute(5), "") << length;
    EXPECT_EQ(Asymmetry(1, 8), "") << "2Z " << length;
    EXPECT_EQ(c.Row(5, 1), c.Row(5, 2)) << "2Z " << length;
    const std::vector<double> x = RowNumbers(c.Row(5, 3));
    ASSERT_EQ(x.size(), 2u) << c.Row(5, 3);
    EXPECT_EQ(x[0], x[1]) << c.Row(5, 3);
  }
}

// The double Z's effectiveness is that of its more heavily loaded fixed
// point, whichever span is drawn first: 100 - F * 100 / F0, F the larger of
// rows 1 and 2 and F0 the force of the fully restrained pipe.
TEST(FrameModels, DoubleZEffectivenessIsTheLoadedFixedPointsEitherWayRound) {
  test::Calc c(test::kWorkedExample);
  ASSERT_EQ(c.Compute(kTabNoCompensation), "");
  const std::vector<double> restrained = RowNumbers(c.Row(kTabNoCompensation, 2));
  ASSERT_EQ(restrained.size(), 1u);
  c.Set("Edit2Zls", "0.2");
  c.Set("Edit2ZH", "0.4");
  c.Set("Edit2ZB", "0.4");
  std::string first_way;
  for (const auto& [l1, l2] : {std::pair{"0.6", "99"}, std::pair{"99", "0.6"}}) {
    SCOPED_TRACE(std::string("L1 ") + l1 + ", L2 " + l2);
    c.Set("Edit2ZL1", l1);
    c.Set("Edit2ZL2", l2);
    ASSERT_EQ(c.Compute(kTabDoubleZ), "");
    const std::vector<double> f1 = RowNumbers(c.Row(kTabDoubleZ, 1)), f2 = RowNumbers(c.Row(kTabDoubleZ, 2));
    ASSERT_EQ(f1.size() + f2.size(), 2u);
    ASSERT_GT(std::max(f1[0], f2[0]), 2 * std::min(f1[0], f2[0]));
    char expected[16];
    std::snprintf(expected, sizeof expected, "%.0f", 100 - std::max(f1[0], f2[0]) * 100 / restrained[0]);
    EXPECT_EQ(c.Row(kTabDoubleZ, 7), expected);
    if (first_way.empty())
      first_way = c.Row(kTabDoubleZ, 7);
    else
      EXPECT_EQ(c.Row(kTabDoubleZ, 7), first_way);
  }
}

TEST(FrameModels, DoubleZDisplacementRowShowsBothLegs) {
  test::Calc c(test::kWorkedExample);
  c.Set("Edit2ZL2", "20");
  ASSERT_EQ(c.Compute(5), "");
  // Whole millimetres, each with its digit groups, joined by " ; ".
  const std::regex two_numbers(R"(-?\d{1,3}( \d{3})* ; -?\d{1,3}( \d{3})*)");
  EXPECT_TRUE(std::regex_match(c.Row(5, 3), two_numbers)) << c.Row(5, 3);
}

TEST(FrameModels, NoTemperatureDifferenceLeavesEffectivenessAndReductionEmpty) {
  test::Calc c(test::kWorkedExample);
  c.Set("EditTemperaturaMontazu", "20");
  c.Set("EditTemperaturaTechnologiczna", "20");
  for (const int tab : kFrameTabs) {
    EXPECT_EQ(Fault(c, tab, false), "") << "tab " << tab;
    EXPECT_EQ(c.Row(tab, 7), "") << "tab " << tab;
    EXPECT_EQ(c.Row(tab, 8), "") << "tab " << tab;
    EXPECT_EQ(c.Warnings(), "") << "tab " << tab;
  }
}

// The second span of the double Z reaches only the second fixed point:
// nodes 1 to 8 follow from L1, B, H and ls, laid out here by hand for
// L1 50, B 2, H 4, ls 4.
TEST(FrameModels, SecondDoubleZSpanMovesOnlyTheLastNode) {
  test::Calc c(test::kWorkedExample);
  const std::pair<double, double> nodes[] = {{0, 0}, {45, 0}, {49, 0}, {49, 4}, {50, 4},
                                             {51, 4}, {51, 0}, {55, 0}};
  for (const char* l2 : {"50", "5.5", "99", "17.25"}) {
    c.Set("Edit2ZL2", l2);
    ASSERT_EQ(c.Compute(5), "") << l2;
    const frame::TFrameModel& model = frame::FrameModel();
    ASSERT_EQ(model.NodeCount, 9);
    for (std::size_t n = 1; n <= 8; ++n) {
      EXPECT_EQ(model.X[n], nodes[n - 1].first) << "node " << n << ", L2 " << l2;
      EXPECT_EQ(model.Y[n], nodes[n - 1].second) << "node " << n << ", L2 " << l2;
    }
    EXPECT_DOUBLE_EQ(model.X[9], 50 + std::stod(l2)) << l2;
    EXPECT_EQ(model.Y[9], 0) << l2;
  }
}

// A steel whose modulus makes stiffness diagonals above 1e38: the solver
// reports them to the window's own reporter and goes on.
constexpr std::string_view kHugeModulus =
    "RURY\n@Stal@ P235GH\n0.012\n1e40\n120\n114.3 3.6 DN100\n"
    "KOMPENSATORY\n@Kompensator@ testowy\n100 100 DN100\n";

TEST(FrameModels, LargeDiagonalGoesToTheWindowsOwnReporter) {
  std::vector<double> first, second;
  test::Calc a(kHugeModulus), b(kHugeModulus);
  a.form.LargeDiagonalReporter = [&](double largest) { first.push_back(largest); };
  b.form.LargeDiagonalReporter = [&](double largest) { second.push_back(largest); };
  ASSERT_EQ(a.Compute(0), "");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_TRUE(second.empty());
  ASSERT_EQ(b.Compute(1), "");
  EXPECT_EQ(first.size(), 1u);
  EXPECT_EQ(second.size(), 1u);
}

// A solution that does not satisfy its equations ends the calculation with
// "FEM", and the window keeps the reason. The reporter of the large diagonal
// runs inside the factorisation, before the elimination: there the test
// doubles one diagonal term of the band, as a faulty elimination might, and
// the refinement cannot repair that.
TEST(FrameModels, WrongSolutionEndsWithFemAndItsReason) {
  test::Calc c(kHugeModulus);
  bool tamper = true;
  c.form.LargeDiagonalReporter = [&](double) {
    frame::TFrameModel& model = frame::FrameModel();
    if (tamper) frame::BandSet(model, 7, 1, 2 * frame::BandGet(model, 7, 1));  // X of the corner
  };
  for (const int tab : {0, 5}) {
    EXPECT_EQ(c.Compute(tab), "FEM") << tab;
    const std::string& reason = c.form.LastFaultReason;
    EXPECT_EQ(reason.rfind("residual ", 0), 0u) << reason;
    EXPECT_NE(reason.find(" above 1e-09"), std::string::npos) << reason;
    // Only the total length was written before the solution.
    for (int row = 1; row <= 8; ++row)
      EXPECT_EQ(c.Row(tab, row).empty(), row != 6) << "tab " << tab << " row " << row;
  }
  tamper = false;
  EXPECT_EQ(c.Compute(0), "");
  EXPECT_EQ(c.form.LastFaultReason, "");
}

}  // namespace
}  // namespace zorvan
