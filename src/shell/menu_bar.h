#pragma once
// The main window's home-made menu bar: a status bar at the top whose one
// panel shows the four menu words ("  Plik   Konfiguracja   Koszulka
// Pomoc" in Polish). A press on it is placed by its horizontal position
// against the measured widths of the text up to the middle of each gap
// between the words, so the regions follow whatever words a language gives.

#include <functional>
#include <string>
#include <string_view>

namespace zorvan::shell {

// The four popup menus, in the order of their words.
enum class MenuBarMenu { Plik, Konfiguracja, Koszulka, Pomoc };

struct MenuBarHit {
  MenuBarMenu menu;
  // Where the menu's word region starts, in pixels from the bar's left edge:
  // 0 for the first menu, else the width of the text up to the gap before
  // the word.
  int offset;
  friend bool operator==(const MenuBarHit&, const MenuBarHit&) = default;
};

// The width in pixels of a text in the bar's font.
using TextWidthFunction = std::function<int(std::string_view)>;

// The middle of the gap after the word that starts at or after character
// position `from` of `text` (1-based; positions count UTF-16 units, as the
// platform's strings do, so a character beyond U+FFFF counts twice): the position halfway
// between the blank after the word and the last blank before the next word,
// rounded down. Where the text ends first, the positions stop at its last
// character; an empty text gives 0.
int GapMidpoint(std::string_view text, int from);

// The menu a press at `x` pixels from the bar's left edge opens, for the bar
// text `text` measured by `width`. With c1, c2, c3 the gap midpoints after
// the first three words and w1, w2, w3 the widths of the text's first c1, c2
// and c3 characters: x up to w1 is the first menu, x beyond w3 the last, x
// strictly between w1 and w2 the second, and anything else (w2 up to w3) the
// third. A text of fewer than four words has its gaps collapse towards its
// end, so its later regions shrink to nothing.
MenuBarHit HitTestMenuBar(std::string_view text, int x, const TextWidthFunction& width);

// The region of `menu`'s word, as HitTestMenuBar places a press on it: the
// menu and where its region starts.
MenuBarHit MenuBarWord(std::string_view text, MenuBarMenu menu, const TextWidthFunction& width);

}  // namespace zorvan::shell
