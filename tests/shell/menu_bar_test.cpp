// The menu bar's hit-test on its own: the regions between the measured gap
// midpoints, with a text measure of 7 pixels per character.

#include "shell/menu_bar.h"

#include <gtest/gtest.h>

#include "text/utf16.h"

namespace zorvan::shell {
namespace {

constexpr const char* kPolish = "  Plik   Konfiguracja   Koszulka   Pomoc";

int SevenPerChar(std::string_view text) { return 7 * static_cast<int>(text::Utf8ToUtf16(text).size()); }

TEST(MenuBar, GapMidpointsOfThePolishText) {
  EXPECT_EQ(GapMidpoint(kPolish, 1), 8);
  EXPECT_EQ(GapMidpoint(kPolish, 8), 23);
  EXPECT_EQ(GapMidpoint(kPolish, 23), 34);
}

TEST(MenuBar, HitTestRegions) {
  using M = MenuBarMenu;
  struct Case {
    const char* name;
    const char* text;
    int x;
    MenuBarHit hit;
  };
  // Polish: w1 = 7*8 = 56, w2 = 7*23 = 161, w3 = 7*34 = 238.
  // English "  File   Configuration   Skin   Help": c = 8, 24, 31, so
  // w = 56, 168, 217.
  const char* const english = "  File   Configuration   Skin   Help";
  // Two words: the later gaps collapse onto the last-but-one character
  // (c = 8, 12, 12): w = 56, 84, 84, so the skin region is the one pixel 84.
  const char* const two_words = "  File   Help";
  const Case cases[] = {
      {"left edge", kPolish, 0, {M::Plik, 0}},
      {"x equal to w1", kPolish, 56, {M::Plik, 0}},
      {"just right of w1", kPolish, 57, {M::Konfiguracja, 56}},
      {"just left of w2", kPolish, 160, {M::Konfiguracja, 56}},
      {"x equal to w2", kPolish, 161, {M::Koszulka, 161}},
      {"x equal to w3", kPolish, 238, {M::Koszulka, 161}},
      {"just right of w3", kPolish, 239, {M::Pomoc, 238}},
      {"far right", kPolish, 5000, {M::Pomoc, 238}},
      {"translated, x equal to w2", english, 168, {M::Koszulka, 168}},
      {"translated, x equal to w3", english, 217, {M::Koszulka, 168}},
      {"translated, just right of w3", english, 218, {M::Pomoc, 217}},
      {"translated, between w1 and w2", english, 100, {M::Konfiguracja, 56}},
      // Characters, not bytes, are measured: the same regions as Polish.
      {"letters beyond ASCII", "  Łódź   Żółwiątkowość   Gęśląjaźń   Pomoc", 57, {M::Konfiguracja, 56}},
      {"two words, second word", two_words, 83, {M::Konfiguracja, 56}},
      {"two words, x equal to w2 = w3", two_words, 84, {M::Koszulka, 84}},
      {"two words, just right of w3", two_words, 85, {M::Pomoc, 84}},
      {"one word, on it", "Plik", 21, {M::Plik, 0}},
      {"one word, right of it", "Plik", 22, {M::Pomoc, 21}},
      {"empty text, x 0", "", 0, {M::Plik, 0}},
      {"empty text, x 1", "", 1, {M::Pomoc, 0}},
      {"blanks only", "    ", 29, {M::Pomoc, 21}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HitTestMenuBar(c.text, c.x, SevenPerChar), c.hit) << c.name;
}

}  // namespace
}  // namespace zorvan::shell
