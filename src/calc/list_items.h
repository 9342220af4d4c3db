#pragma once
// The text of the items of the material, pipe and compensator lists.
//
// Every item is one fixed-pitch line of four columns starting at character
// positions 1, 46, 66 and 85; the calculation reads its numbers back from
// fixed positions of the selected item, so this layout is part of the
// calculation, not only of the display.

#include <string>
#include <string_view>

#include "catalogue/catalogue.h"

namespace zorvan {

// A text longer than `width` (width at least 3) becomes its first width-1
// characters followed by "¬"; otherwise it is unchanged.
std::string FitColumn(std::string_view text, std::size_t width);

// Builds an item from the column-1 name and up to three numbers (general
// number format with `separator` as the decimal separator); `with_third`
// false leaves column 4 out.
std::string ListItem(std::string_view name, double first, double second, double third,
                     bool with_third, char separator);

// Reading an item back.
// The trimmed characters at positions pos .. pos+count-1 of an item.
std::string ItemWindow(std::string_view item, int pos, int count);
// Splits an item at its first ":": the text before it into `head` and the
// trimmed text after it up to position 45 into `name`. False when the item
// has no ":" (no item selected).
bool SplitItem(std::string_view item, std::string& head, std::string& name);

// A material or group name as the split of a fitting item gives it: its
// translated name without the ":" that ends it.
std::string NameBeforeColon(std::string_view trans);

std::string MaterialItem(const TRura& material, char separator);
std::string PipeItem(const TRura& material, const TOpisRury& pipe, char separator);
std::string CompensatorItem(const TKompensator& group, const TOpisKompensatora& variant, char separator);

}  // namespace zorvan
