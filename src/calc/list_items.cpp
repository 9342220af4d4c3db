/*
 * Writes and reads back the fixed-pitch items of the catalogue lists; every item builder goes
 * through ListItem, and the readers depend on the same column positions.
 */
#include "calc/list_items.h"

#include "text/chars.h"
#include "text/numbers.h"

namespace zorvan {

std::string FitColumn(std::string_view text, std::size_t width) {
  // The kept width-1 characters plus the mark make exactly width characters: a 50-character name
  // at width 43 becomes 42 characters and "¬".
  if (width >= 3 && text::CharCount(text) > width)
    return text::CopyChars(text, 1, static_cast<std::ptrdiff_t>(width) - 1) + "¬";
  return std::string(text);
}

std::string ListItem(std::string_view name, double first, double second, double third,
                     bool with_third, char separator) {
  std::string item = FitColumn(name, 43);
  // Padding to 43 and adding two blanks starts the first number at position 46; padding to 63 and
  // 82 does the same for 66 and 85.
  text::PadRight(item, 43);
  item += "  " + text::FloatToStr(first, separator);
  text::PadRight(item, 63);
  item += "  " + text::FloatToStr(second, separator);
  text::PadRight(item, 82);
  if (with_third) item += "  " + text::FloatToStr(third, separator);
  return item;
}

std::string ItemWindow(std::string_view item, int pos, int count) {
  return std::string(text::Trim(text::CopyChars(item, pos, count)));
}

bool SplitItem(std::string_view item, std::string& head, std::string& name) {
  const std::size_t colon = item.find(':');
  if (colon == std::string_view::npos) return false;
  head = std::string(item.substr(0, colon));
  const auto colon_pos = static_cast<int>(text::CharCount(head)) + 1;
  // The name runs from just after the colon up to position 45: a 10-character head puts the colon
  // at 11, so 34 characters are read from 12.
  name = ItemWindow(item, colon_pos + 1, 45 - colon_pos);
  return true;
}

std::string NameBeforeColon(std::string_view trans) {
  if (trans.ends_with(':')) trans.remove_suffix(1);
  return std::string(trans);
}

std::string MaterialItem(const TRura& m, char separator) {
  return ListItem(m.trans + " ", m.t, m.e, m.g, true, separator);
}

std::string PipeItem(const TRura& m, const TOpisRury& p, char separator) {
  return ListItem(m.trans + " " + p.trans, p.Dzew, p.Gscianki, p.DN, p.DN > 0, separator);
}

std::string CompensatorItem(const TKompensator& g, const TOpisKompensatora& v, char separator) {
  return ListItem(g.trans + " " + v.trans, v.Ap, v.Fx, v.DN, true, separator);
}

}  // namespace zorvan
