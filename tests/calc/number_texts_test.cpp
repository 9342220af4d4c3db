/*
 * Checks the number-to-text helpers: GroupDigits puts a blank between groups of three digits
 * counted from the right, and the stress, force and displacement texts scale, round and group a
 * value, refusing infinity and NaN with CalcFault.
 */
#include "calc/number_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calc/form_kompensacja.h"

namespace zorvan {
namespace {

TEST(NumberTexts, DigitGrouping) {
  EXPECT_EQ(GroupDigits("1234567"), "1 234 567");
  EXPECT_EQ(GroupDigits("-1234"), "-1 234");
  // The sign belongs to the number: no group blank ever follows it.
  EXPECT_EQ(GroupDigits("-123"), "-123");
  EXPECT_EQ(GroupDigits("-783765"), "-783 765");
  EXPECT_EQ(GroupDigits("-1234567"), "-1 234 567");
  EXPECT_EQ(GroupDigits("123"), "123");
  EXPECT_EQ(GroupDigits("123456"), "123 456");
  EXPECT_EQ(GroupDigits("0"), "0");
}

TEST(NumberTexts, StressDisplacementForce) {
  // Stress is shown in millions: 99000000 gives 99 with three decimals, while anything above 99 is
  // rounded to whole units, e.g. 226800000 → 226.8 → 227.
  EXPECT_EQ(StressText(99000000, ','), "99,000");
  EXPECT_EQ(StressText(99000001, ','), "99");
  EXPECT_EQ(StressText(1234567890, ','), "1 235");
  EXPECT_EQ(StressText(226800000, ','), "227");
  EXPECT_EQ(StressText(0, ','), "0,000");
  EXPECT_EQ(ForceText(283950.77, ','), "283 951");
  EXPECT_EQ(ForceText(-123.4, ','), "-123");
  EXPECT_EQ(ForceText(-783765.2, ','), "-783 765");
  EXPECT_EQ(ForceText(0.4, ','), "0");
  // Displacement is scaled by 1000 and rounded to whole units: 0.0226 → 22.6 → 23.
  EXPECT_EQ(DisplacementText(0.0226, ','), "23");
  EXPECT_EQ(DisplacementText(0.027, ','), "27");
  EXPECT_EQ(StressText(6709000, '.'), "6.709");
}

TEST(NumberTexts, NonFiniteValuesAreRefused) {
  for (double bad : {std::numeric_limits<double>::infinity(), std::nan("")}) {
    EXPECT_THROW(StressText(bad, '.'), CalcFault);
    EXPECT_THROW(ForceText(bad, '.'), CalcFault);
    EXPECT_THROW(DisplacementText(bad, '.'), CalcFault);
  }
}

}  // namespace
}  // namespace zorvan
