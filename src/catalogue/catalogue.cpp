#include "catalogue/catalogue.h"

#include <algorithm>
#include <cmath>

#include "text/chars.h"
#include "text/cp1250.h"
#include "text/numbers.h"

namespace zorvan {
namespace {

using text::kUtf8ByteOrderMark;

// Whether the catalogue's bytes are UTF-8 rather than Windows-1250: a file
// that begins with a byte-order mark says so, one without one is UTF-8 by
// its content.
bool IsUtf8Catalogue(std::string_view bytes) {
  if (bytes.starts_with(kUtf8ByteOrderMark)) return true;
  return text::IsMultiByteUtf8(bytes);
}

// What stopped the reading of the file before its end.
enum class Stop { None, ReadError, TooLarge };

// Turns physical lines into significant lines: comments and blank lines are
// skipped, the text is decoded to UTF-8, tabs become blanks, "," becomes "."
// and ":" becomes ";", and the "@" marks become the mask (one mark for each
// character).
class CatalogueLineReader {
 public:
  // `bytes`: the file as read, without a UTF-8 byte-order mark; `stop`: why
  // the reading ended before the file's end, if it did.
  CatalogueLineReader(std::string_view bytes, bool utf8, Stop stop)
      : memory_(bytes), lines_(memory_, Catalogue::kMaxLine, Catalogue::kMaxFile), utf8_(utf8), stop_(stop) {}
  // True once the lines read so far reach the point where the reading of the
  // file stopped.
  bool Failed() const noexcept { return exhausted_ && stop_ != Stop::None; }
  // What stopped the reading, or empty.
  std::string Error() const {
    const std::string at = " at line " + std::to_string(lines_.LineNumber() + 1);
    if (stop_ == Stop::ReadError) return "read error" + at;
    if (stop_ == Stop::TooLarge)
      return "larger than " + std::to_string(Catalogue::kMaxFile >> 20) + " MiB, stopped" + at;
    return {};
  }

  CatalogueLine Next() {
    CatalogueLine out;
    std::string raw;
    std::string_view significant;
    for (std::size_t skipped = 0;; ++skipped) {
      if (skipped == Catalogue::kMaxSkippedLines) {
        out.end = true;
        return out;
      }
      if (!lines_.Next(raw)) {
        exhausted_ = true;
        out.end = true;
        return out;
      }
      out.line = lines_.LineNumber();
      std::string_view line = raw;
      // A UTF-8 file's mark at the start of a line: two files saved with
      // marks and joined. It is no character of the line.
      if (utf8_ && line.starts_with(kUtf8ByteOrderMark)) line.remove_prefix(kUtf8ByteOrderMark.size());
      line = text::TrimLeft(line);
      if (!line.empty() && line.front() == ';') continue;
      line = text::TrimRight(line.substr(0, line.find(';')));
      if (!line.empty()) {
        significant = line;
        break;
      }
    }
    // A line pasted from a Windows-1250 file into a UTF-8 one keeps its
    // letters, and the lines around it theirs.
    std::string prepared = utf8_ && text::IsValidUtf8(significant) ? std::string(significant)
                                                                    : text::Cp1250ToUtf8(significant);
    for (char& c : prepared) {
      if (c == '\t') c = ' ';
      else if (c == ',') c = '.';
      else if (c == ':') c = ';';
    }
    const std::string_view trimmed = text::Trim(prepared);
    const std::string upper = text::AsciiUpper(trimmed);
    if (upper == "KOMPENSATORY" || upper == "RURY") {
      out.text = upper;
      out.header = true;
      return out;
    }
    bool marking = false;
    for (std::size_t i = 0; i < trimmed.size();) {
      if (trimmed[i] == '@') {
        marking = !marking;
        ++i;
        continue;
      }
      const std::size_t end = text::CharEnd(trimmed, i);
      out.text.append(trimmed.substr(i, end - i));
      out.mask += marking ? '1' : '0';
      i = end;
    }
    return out;
  }

 private:
  MemorySource memory_;
  LineReader lines_;
  bool utf8_;
  Stop stop_;
  bool exhausted_ = false;
};

void CutText(std::string& text, std::string& mask) {
  if (text::CharCount(text) > Catalogue::kMaxText)
    text = text::CopyChars(text, 1, static_cast<std::ptrdiff_t>(Catalogue::kMaxText));
  if (mask.size() > Catalogue::kMaxText) mask.resize(Catalogue::kMaxText);
}

// A number that fills its whole token, or nothing.
bool TokenNumber(std::string_view token, double& value) {
  return text::ParseNumber(token, value) == 0 && !token.empty();
}

double PropertyNumber(const CatalogueLine& line) {
  double v = 0;
  return TokenNumber(line.text, v) ? v : 0;
}

// A section name: a header word in that place is a name like any other.
void TakeName(const CatalogueLine& line, Str128& nazwa, Str128& miejsce) {
  nazwa = line.text + ":";
  miejsce = (line.header ? std::string(text::CharCount(line.text), '0') : line.mask) + "0";
  CutText(nazwa, miejsce);
}

// The text and its mask are edited together, character for character; a
// blank is one byte, so blanks cut from the ends are as many mask places.
void TrimBoth(std::string& text, std::string& mask) {
  std::size_t b = 0, e = text.size();
  while (b < e && text[b] == ' ') ++b;
  while (e > b && text[e - 1] == ' ') --e;
  const std::size_t trailing = text.size() - e;
  text = text.substr(b, e - b);
  mask = mask.substr(b, mask.size() - b - trailing);
}

// Cuts the token before the first blank and the blanks after it off the front.
bool TakeToken(std::string& text, std::string& mask, std::string& token) {
  const std::size_t space = text.find(' ');
  if (space == std::string::npos) return false;
  token = text.substr(0, space);
  std::size_t next = space;
  while (next < text.size() && text[next] == ' ') ++next;
  mask.erase(0, text::CharCount(std::string_view(text).substr(0, next)));
  text.erase(0, next);
  return true;
}

}  // namespace

CatalogueEntry ParseCatalogueEntry(std::string text, std::string mask) {
  CatalogueEntry e;
  if (text::CharCount(text) != mask.size()) return e;
  TrimBoth(text, mask);
  std::string token;
  if (!TakeToken(text, mask, token) || !TokenNumber(token, e.first)) {
    e.first = 0;
    return e;
  }
  TrimBoth(text, mask);
  if (!TakeToken(text, mask, token)) {
    double unkept = 0;
    e.entry_shaped = TokenNumber(text, unkept);
    return e;
  }
  if (!TokenNumber(token, e.second)) {
    e.second = 0;
    return e;
  }
  e.entry_shaped = true;
  TrimBoth(text, mask);
  CutText(text, mask);
  e.opis = text;
  e.miejsce = mask;
  if (text::CharCount(e.opis) >= 3 && (e.opis[0] == 'D' || e.opis[0] == 'd') &&
      (e.opis[1] == 'N' || e.opis[1] == 'n')) {
    std::string rest(text::Trim(std::string_view(e.opis).substr(2)));
    rest += ' ';
    if (!TokenNumber(std::string_view(rest).substr(0, rest.find(' ')), e.DN)) e.DN = 0;
  }
  return e;
}

namespace {
// Compensator variants and pipe sizes share one layout: two numbers, the
// description with its mask, the translation and the DN. An entry that
// `refused` turns down (given the entry and its line) is left out.
template <class Entry, class Refuse>
void ParseEntries(std::vector<CatalogueLine>& lines, std::vector<Entry>& out, Refuse refused) {
  for (auto& l : lines) {
    CatalogueEntry e = ParseCatalogueEntry(std::move(l.text), std::move(l.mask));
    if (refused(e, l.line)) continue;
    out.push_back({e.first, e.second, std::move(e.opis), std::move(e.miejsce), {}, e.DN});
  }
}

// Whether a pipe size has a wall: a positive outside diameter and a positive
// wall of at most half of it (a solid bar). Any other size makes the inner
// diameter negative or the section empty, and so negative or zero forces.
bool HasPipeWall(const CatalogueEntry& size) {
  return size.first > 0 && size.second > 0 && 2 * size.second <= size.first;
}
}  // namespace

bool Catalogue::LoadCatalogueFile(const std::string& path) {
  CatalogueFilePath = path;
  FileSource file(path);
  if (!file.IsOpen()) {
    ReleaseCatalogue();
    LoadError = file.Error();
    return false;
  }
  return LoadCatalogue(file);
}

bool Catalogue::LoadCatalogue(ByteSource& source) {
  ReleaseCatalogue();
  LoadError.clear();
  // The whole file (within the size limit) comes first: whether it is UTF-8
  // is known only once every byte has been seen.
  std::string bytes;
  const ReadAllStatus status = ReadPrefix(source, kMaxFile, bytes);
  const Stop stop = status == ReadAllStatus::Failed     ? Stop::ReadError
                    : status == ReadAllStatus::TooLarge ? Stop::TooLarge
                                                        : Stop::None;
  std::string_view content = bytes;
  const bool utf8 = IsUtf8Catalogue(content);
  if (utf8 && content.starts_with(kUtf8ByteOrderMark)) content.remove_prefix(kUtf8ByteOrderMark.size());
  CatalogueLineReader reader(content, utf8, stop);
  CatalogueLine line = reader.Next();

  // The lines refused: the first in the file described, and how many. A
  // material's property lines are judged after its sizes, so lines do not
  // come in file order.
  std::string refused;
  std::size_t refused_count = 0;
  std::size_t first_refused = 0;
  auto refuse = [&](std::size_t at, const std::string& why) {
    if (refused_count++ == 0 || at < first_refused) {
      first_refused = at;
      refused = why;
    }
    if (RefusedLines.size() < kMaxRefusedLines) RefusedLines.push_back(at);
  };
  // A line among a section's entries that does not begin with two numbers
  // is no entry: most often a section header is missing or misspelt above
  // it, and the lines after it, a material's or a group's name, properties
  // and sizes, belong to another section. Kept, the sizes would be sizes or
  // bellows of the section above, its last ones, which the lists choose
  // first. So that line and the rest of its section are left out.
  bool section_broken = false;
  auto refuse_rest = [&](const CatalogueEntry& entry, std::size_t at) {
    if (!section_broken && entry.entry_shaped) return false;
    if (!section_broken)
      refuse(at, "line " + std::to_string(at) +
                     " refused: it is no entry, which begins with two numbers (a section header missing or "
                     "misspelt above it?); the lines after it in its section are left out with it");
    else
      refuse(at, {});
    section_broken = true;
    return true;
  };
  auto refuse_size = [&](const CatalogueEntry& size, std::size_t at) {
    if (refuse_rest(size, at)) return true;
    if (HasPipeWall(size)) return false;
    refuse(at, "pipe size at line " + std::to_string(at) + " refused: outside diameter " +
                   text::FloatToStr(size.first, '.') + ", wall " + text::FloatToStr(size.second, '.') +
                   " (both must be above 0 and the wall at most half the diameter)");
    return true;
  };

  // Reads the entry lines of a section, up to the next header or the end.
  std::vector<CatalogueLine> entries;
  auto read_entries = [&] {
    entries.clear();
    for (line = reader.Next(); !line.end && !line.header; line = reader.Next())
      if (entries.size() < kMaxEntries) entries.push_back(std::move(line));
  };

  while (!line.end) {
    // Data before the first header (the first header misspelt, or a note
    // without its ";"): left out, and told as every line left out is.
    if (!line.header) {
      refuse(line.line, "line " + std::to_string(line.line) +
                            " refused: it stands before the first section header (RURY or KOMPENSATORY)");
      line = reader.Next();
      continue;
    }
    if (line.text == "KOMPENSATORY") {
      TKompensator group;
      TakeName(reader.Next(), group.nazwa, group.miejsce);
      read_entries();
      if (reader.Failed()) break;
      // A variant's numbers not above 0, or two numbers without a
      // description (the second is then not kept), stay as read: the
      // calculation names them.
      section_broken = false;
      ParseEntries(entries, group.tab, refuse_rest);
      group.ilosc = static_cast<int>(group.tab.size());
      if (CompensatorGroups.size() < kMaxSections) CompensatorGroups.push_back(std::move(group));
    } else {
      TRura material;
      TakeName(reader.Next(), material.nazwa, material.miejsce);
      const CatalogueLine t = reader.Next(), e = reader.Next(), g = reader.Next();
      material.t = PropertyNumber(t);
      material.e = PropertyNumber(e);
      material.g = PropertyNumber(g);
      read_entries();
      if (reader.Failed()) break;
      section_broken = false;
      ParseEntries(entries, material.tab, refuse_size);
      material.ilosc = static_cast<int>(material.tab.size());
      // The expansion limit is compared in extended precision, so a t whose
      // double is the one nearest to 1e-11 still counts as too small.
      const bool t_bad = static_cast<long double>(material.t) < 1e-11L, e_bad = material.e < 10,
                 g_bad = material.g < 0.5;
      // The material stays, without its sizes; the property lines that
      // took them (a unit written after a number, "200 000", a line
      // missing above, so that a size is read as a property) are told, as
      // the lines of the sizes would be.
      for (const auto& [bad, property] : {std::pair{t_bad, &t}, std::pair{e_bad, &e}, std::pair{g_bad, &g}})
        if (bad && !property->end)
          refuse(property->line, "line " + std::to_string(property->line) +
                                     " refused: a material's property that is no number within its limits "
                                     "(t from 1e-11, e from 10, g from 0.5); the material's sizes are left out");
      if (t_bad || e_bad || g_bad) material.ilosc = 0;
      if (Materials.size() < kMaxSections) Materials.push_back(std::move(material));
    }
  }
  std::sort(RefusedLines.begin(), RefusedLines.end());
  if (refused_count > 1) refused += "; " + std::to_string(refused_count - 1) + " more refused";
  LoadError = reader.Error();
  // Where the reading stopped comes first: it says more of what is missing.
  if (!refused.empty()) LoadError = LoadError.empty() ? refused : LoadError + "; " + refused;
  return LoadError.empty();
}

void Catalogue::ReleaseCatalogue() {
  CompensatorGroups.clear();
  Materials.clear();
  RefusedLines.clear();
}

void TranslateCatalogueName(const Str128& name, const Str128& mask, std::string& trans,
                            const FragmentLookup& lookup, std::string_view context) {
  // The mask has a place for each character: at[i] is the byte offset of
  // character i, at[count] the end of the name.
  std::vector<std::size_t> at;
  for (std::size_t i = 0; i < name.size(); i = text::CharEnd(name, i)) at.push_back(i);
  if (at.size() != mask.size()) return;
  at.push_back(name.size());
  auto chars = [&](std::size_t from, std::size_t to) {
    return std::string_view(name).substr(at[from], at[to] - at[from]);
  };
  std::string out;
  std::size_t pos = 0;
  for (int run = 0; run < 2; ++run) {
    const std::size_t begin = mask.find('1', pos);
    if (begin == std::string::npos) break;
    std::size_t end = mask.find_first_not_of('1', begin);
    if (end == std::string::npos) end = mask.size();
    out += chars(pos, begin);
    const std::string fragment(chars(begin, end));
    std::string translated = lookup ? lookup(fragment, context) : std::string();
    out += translated.empty() ? fragment : translated;
    pos = end;
  }
  out += chars(pos, mask.size());
  trans = std::move(out);
}

void Catalogue::TranslateAll(const FragmentLookup& lookup) {
  const std::string context = CatalogueFilePath + ";";
  for (auto& g : CompensatorGroups) {
    TranslateCatalogueName(g.nazwa, g.miejsce, g.trans, lookup, context);
    for (int i = 0; i < g.ilosc; ++i)
      TranslateCatalogueName(g.tab[i].opis, g.tab[i].miejsce, g.tab[i].trans, lookup, context);
  }
  for (auto& m : Materials) {
    TranslateCatalogueName(m.nazwa, m.miejsce, m.trans, lookup, context);
    for (int i = 0; i < m.ilosc; ++i)
      TranslateCatalogueName(m.tab[i].opis, m.tab[i].miejsce, m.tab[i].trans, lookup, context);
  }
}

}  // namespace zorvan
