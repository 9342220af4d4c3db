/*
 * Checks the fixed-column list items: MaterialItem and PipeItem put their values in columns
 * starting at characters 1, 46, 66 and 85, padded with blanks and written with the given decimal
 * separator, and FitColumn shortens a text to a width counted in characters.
 */
#include "calc/list_items.h"

#include <gtest/gtest.h>

#include "text/chars.h"

namespace zorvan {
namespace {

TEST(ListItems, ColumnsStartAt1_46_66_85) {
  TRura m;
  m.trans = "Stal:";
  m.t = 0.012;
  m.e = 210000;
  m.g = 120;
  const std::string item = MaterialItem(m, ',');
  EXPECT_EQ(text::CopyChars(item, 1, 45), "Stal:" + std::string(40, ' '));
  EXPECT_EQ(text::CopyChars(item, 46, 5), "0,012");
  EXPECT_EQ(text::CopyChars(item, 51, 15), std::string(15, ' '));
  EXPECT_EQ(text::CopyChars(item, 66, 6), "210000");
  EXPECT_EQ(text::CopyChars(item, 72, 13), std::string(13, ' '));
  EXPECT_EQ(text::DropChars(item, 84), "120");
}

TEST(ListItems, FitColumnCutsWithANotSign) {
  const std::string exact(43, 'a');
  EXPECT_EQ(FitColumn(exact, 43), exact);
  // 44 characters into a width of 43: the first 42 are kept and the not sign fills the last place,
  // so the result is exactly the width.
  EXPECT_EQ(FitColumn(std::string(44, 'a'), 43), std::string(42, 'a') + "¬");
  EXPECT_EQ(FitColumn("ąąąąą", 4), "ąąą¬");  // counts characters
  EXPECT_EQ(FitColumn("abcdef", 2), "abcdef");  // width below 3: unchanged
}

TEST(ListItems, PipeWithoutDnHasNoColumnFour) {
  TRura m;
  m.trans = "Stal:";
  TOpisRury p{21.3, 2.6, "", "", "rura", 0};
  const std::string item = PipeItem(m, p, '.');
  EXPECT_EQ(text::CharCount(item), 82u);
  EXPECT_EQ(text::CopyChars(item, 1, 10), "Stal: rura");
  p.DN = 15;
  EXPECT_EQ(text::DropChars(PipeItem(m, p, '.'), 84), "15");
}

TEST(ListItems, LongNumberPushesTheFollowingColumns) {
  TRura m;
  m.trans = "M:";
  TOpisRury p{0.1234567890123456789, 2, "", "", "x", 50};  // 17 characters as text
  const std::string item = PipeItem(m, p, '.');
  // The 17-character number takes characters 46 to 62, and the wall value still starts at 66.
  EXPECT_EQ(text::CopyChars(item, 46, 17), "0.123456789012346");
  EXPECT_EQ(text::CopyChars(item, 66, 1), "2");
}

}  // namespace
}  // namespace zorvan
