// The two closed-form tabs against the worked examples and hand-computed
// values.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "support/fixture.h"

namespace zorvan {
namespace {

using test::Calc;
using test::kWorkedExample;

std::string Catalogue(const char* t, const char* e, const char* g, const char* pipe,
                      const char* bellows = "100 100 DN100") {
  // The catalogue holds one material under "M" with three values and one pipe line (outer
  // diameter, wall, name). The compensator group "K" gets one bellows line, whose first number the
  // tests read back as _Ap and second as the spring rate _Fx.
  return std::string("RURY\nM\n") + t + "\n" + e + "\n" + g + "\n" + pipe + "\nKOMPENSATORY\nK\n" +
         bellows + "\n";
}

TEST(NoCompensation, WorkedExample) {
  Calc c(kWorkedExample);
  EXPECT_EQ(c.Compute(3), "");
  // sigma = 210000 * 0.012 * 90 = 226.8 MPa; area = pi/4 (114.3^2 - 107.1^2) = 1251.99 mm2.
  EXPECT_EQ(c.Row(3, 4), "227");
  EXPECT_EQ(c.Row(3, 5), "189");  // 226.8 / 120
  // Force 1251.99 mm² × 226.8 MPa = 283 951 N, shown whole with a space between thousands.
  EXPECT_EQ(c.Row(3, 2), "283 951");
  for (int row : {1, 3, 6, 7, 8}) EXPECT_EQ(c.Row(3, row), "") << row;
  // Utilisation 189 % is above the 99 % limit that the edge cases below pin down, so Image_5 is
  // warned.
  EXPECT_EQ(c.Warnings(), "Image_5");
  const double area = std::numbers::pi / 4 * (114.3 * 114.3 - 107.1 * 107.1);
  // On this tab _sila is in newtons; on the bellows tab it is in kilonewtons.
  EXPECT_NEAR(c.form._sila, area * 226.8, 1e-6);
  EXPECT_DOUBLE_EQ(c.form._wydluzenie, 0);
}

TEST(NoCompensation, EdgeCases) {
  struct Case {
    std::string catalogue;
    const char *installation, *operating;
    const char *force, *stress, *utilisation, *warnings;
  };
  // The cases show the stress row with three decimals for a whole-number stress (0, 99, and 50
  // further down) and rounded to a whole number otherwise.
  const Case cases[] = {
      // No temperature difference: nothing happens.
      {std::string(kWorkedExample), "10", "10", "0", "0.000", "0", ""},
      // 100000 * 0.01 * 99 = 99 MPa exactly: three decimals, 99 %, no warning.
      {Catalogue("0.01", "100000", "100", "114.3 3.6 DN100"), "0", "99", "123 947", "99.000", "99", ""},
      // 99.396 MPa: a whole number, shown 99 % but above 99: warned.
      {Catalogue("0.01004", "100000", "100", "114.3 3.6 DN100"), "0", "99", "124 443", "99", "99",
       "Image_5"},
      // Solid bar 100 mm: the full disc, pi/4 * 100^2 * 226.8 = 1 781 283 N.
      {Catalogue("0.012", "210000", "120", "100 50 DN100"), "10", "100", "1 781 283", "227", "189",
       "Image_5"},
  };
  for (const auto& k : cases) {
    Calc c(k.catalogue);
    c.Set("EditTemperaturaMontazu", k.installation);
    c.Set("EditTemperaturaTechnologiczna", k.operating);
    EXPECT_EQ(c.Compute(3), "") << k.catalogue;
    EXPECT_EQ(c.Row(3, 2), k.force) << k.catalogue;
    EXPECT_EQ(c.Row(3, 4), k.stress) << k.catalogue;
    EXPECT_EQ(c.Row(3, 5), k.utilisation) << k.catalogue;
    EXPECT_EQ(c.Warnings(), k.warnings) << k.catalogue;
  }
}

TEST(NoCompensation, DecimalCommaInTheRows) {
  // The separator given to Calc is the one the rows are shown with.
  Calc c(Catalogue("0.01", "100000", "100", "114.3 3.6 DN100"), ',');
  c.Set("EditTemperaturaMontazu", "0");
  c.Set("EditTemperaturaTechnologiczna", "50");
  c.Compute(3);
  EXPECT_EQ(c.Row(3, 4), "50,000");
}

TEST(Bellows, WorkedExample) {
  Calc c(kWorkedExample);
  EXPECT_EQ(c.Compute(4), "");
  // Elongation 50 * 90 * 0.012 / 1000 = 0.054 m; thrust 3000 N; spring 5400 N.
  EXPECT_EQ(c.Row(4, 3), "27");
  // Pressure thrust 3000 N plus spring 100 × 54 mm = 5400 N gives 8400 N.
  EXPECT_EQ(c.Row(4, 2), "8 400");
  EXPECT_EQ(c.Row(4, 4), "7");   // 8400 N / 1251.99 mm2 = 6.709 MPa
  EXPECT_EQ(c.Row(4, 5), "6");   // 6.709 / 120
  EXPECT_EQ(c.Row(4, 7), "97");  // 100 (1 - 8.4 / 283.95)
  EXPECT_EQ(c.Row(4, 8), "97");
  EXPECT_EQ(c.Row(4, 1), "");
  EXPECT_EQ(c.Row(4, 6), "");
  EXPECT_EQ(c.Warnings(), "");
  EXPECT_NEAR(c.form._sila, 283.95077, 1e-5);  // the restrained force in kN
  EXPECT_DOUBLE_EQ(c.form._wydluzenie, 0.054);
  EXPECT_DOUBLE_EQ(c.form._Ap, 100);
  EXPECT_DOUBLE_EQ(c.form._Fx, 100);
  EXPECT_EQ(c.form._GrupaKompensatorow, "Kompensator testowy");
  EXPECT_EQ(c.form._NazwaKompensatora, "DN100");
  // After the computation the bellows list stands on the worked example's compensator row.
  EXPECT_EQ(c.form.ValueListEditorM->CurrentRow(), 3);
}

TEST(Bellows, NoTemperatureDifferenceLeavesOnlyThePressureThrust) {
  Calc c(kWorkedExample);
  c.Set("EditTemperaturaTechnologiczna", "10");
  EXPECT_EQ(c.Compute(4), "");
  // With no elongation the spring adds nothing, and the effectiveness rows, which compare against
  // a restrained force, stay empty.
  EXPECT_EQ(c.Row(4, 3), "0");
  EXPECT_EQ(c.Row(4, 2), "3 000");
  EXPECT_EQ(c.Row(4, 7), "");
  EXPECT_EQ(c.Row(4, 8), "");
  EXPECT_EQ(c.Warnings(), "");
}

TEST(Bellows, ForceAboveTheRestrainedForceIsANegativeEffectiveness) {
  // E 10 MPa: the restrained force is 0.2254 kN, far below the bellows' 8.4 kN.
  Calc c(Catalogue("0.012", "10", "120", "114.3 3.6 DN100"));
  EXPECT_EQ(c.Compute(4), "");
  EXPECT_EQ(c.Warnings(), "Image_7 Image_81 Image_82");
  const double restrained = 1251.99 * 10 * 0.012 * 90 / 1e6;  // kN
  // The effectiveness row is rounded, so it is compared within 0.6.
  EXPECT_NEAR(std::stod(c.Row(4, 7)), 100 - 8400 * 0.1 / restrained, 0.6);
}

TEST(Bellows, LongSpringRateIsReadWhole) {
  Calc c(std::string(kWorkedExample) + "100 1250 DN100\n");
  EXPECT_EQ(c.Compute(4), "");
  EXPECT_DOUBLE_EQ(c.form._Fx, 1250);
  // The four-digit rate must not be cut: 3000 + 1250 × 54 = 70 500 N.
  EXPECT_EQ(c.Row(4, 2), "70 500");  // 3000 + 1250 * 54
}

}  // namespace
}  // namespace zorvan
