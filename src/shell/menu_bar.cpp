#include "shell/menu_bar.h"

#include <array>

#include "text/utf16.h"

namespace zorvan::shell {

namespace {

// Positions count the text's UTF-16 units, as the bar's text measure does.
int GapMidpoint(std::u16string_view s, int from) {
  const int n = static_cast<int>(s.size());
  if (n == 0) return 0;
  // 1-based positions; a start before the text (a collapsed gap) starts at
  // its first character.
  auto blank = [s](int position) { return s[static_cast<std::size_t>(position - 1)] == u' '; };
  int i = from < 1 ? 1 : from > n ? n : from;
  while (i < n && blank(i)) ++i;
  int j = i;  // the first blank after the word
  while (j < n && !blank(j)) ++j;
  int k = j;  // the first character of the next word
  while (k < n && blank(k)) ++k;
  const int r = k - 1;
  return r > j ? (r + j) / 2 : r;
}

}  // namespace

int GapMidpoint(std::string_view text, int from) { return GapMidpoint(text::Utf8ToUtf16(text), from); }

namespace {

// The widths w1, w2, w3 of the text up to the gaps after its first three
// words.
std::array<int, 3> WordBounds(std::string_view text, const TextWidthFunction& width) {
  const std::u16string s = text::Utf8ToUtf16(text);
  const int c1 = GapMidpoint(s, 1);
  const int c2 = GapMidpoint(s, c1);
  const int c3 = GapMidpoint(s, c2);
  auto prefix_width = [&](int count) { return width(text::Utf16ToUtf8(std::u16string_view(s).substr(0, static_cast<std::size_t>(count)))); };
  return {prefix_width(c1), prefix_width(c2), prefix_width(c3)};
}

}  // namespace

MenuBarHit MenuBarWord(std::string_view text, MenuBarMenu menu, const TextWidthFunction& width) {
  if (menu == MenuBarMenu::Plik) return {menu, 0};
  return {menu, WordBounds(text, width)[static_cast<std::size_t>(menu) - 1]};
}

MenuBarHit HitTestMenuBar(std::string_view text, int x, const TextWidthFunction& width) {
  const auto [w1, w2, w3] = WordBounds(text, width);
  if (x <= w1) return {MenuBarMenu::Plik, 0};
  if (x > w3) return {MenuBarMenu::Pomoc, w3};
  if (x < w2) return {MenuBarMenu::Konfiguracja, w1};
  return {MenuBarMenu::Koszulka, w2};
}

}  // namespace zorvan::shell
