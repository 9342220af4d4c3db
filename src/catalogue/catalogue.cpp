#include "catalogue/catalogue.h"

#include <algorithm>
#include <cmath>

#include "text/chars.h"
#include "text/cp1250.h"
#include "text/numbers.h"

namespace zorvan {
namespace {

// Turns physical lines into significant lines: comments and blank lines are
// skipped, tabs become blanks, "," becomes "." and ":" becomes ";", and the
// "@" marks become the mask.
class CatalogueLineReader {
 public:
  explicit CatalogueLineReader(ByteSource& source)
      : lines_(source, Catalogue::kMaxLine, Catalogue::kMaxFile) {}
  bool Failed() const noexcept { return lines_.Failed() || lines_.TooLarge(); }
  // What stopped the reading, or empty.
  std::string Error() const {
    const std::string at = " at line " + std::to_string(lines_.LineNumber() + 1);
    if (lines_.Failed()) return "read error" + at;
    if (lines_.TooLarge())
      return "larger than " + std::to_string(Catalogue::kMaxFile >> 20) + " MiB, stopped" + at;
    return {};
  }

  CatalogueLine Next() {
    CatalogueLine out;
    std::string raw;
    std::string_view significant;
    for (std::size_t skipped = 0;; ++skipped) {
      if (skipped == Catalogue::kMaxSkippedLines || !lines_.Next(raw)) {
        out.end = true;
        return out;
      }
      std::string_view line = text::TrimLeft(raw);
      if (!line.empty() && line.front() == ';') continue;
      line = text::TrimRight(line.substr(0, line.find(';')));
      if (!line.empty()) {
        significant = line;
        break;
      }
    }
    std::string prepared(significant);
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
    for (char c : trimmed) {
      if (c == '@') {
        marking = !marking;
        continue;
      }
      out.text += c;
      out.mask += marking ? '1' : '0';
    }
    return out;
  }

 private:
  LineReader lines_;
};

void CutText(std::string& text, std::string& mask) {
  if (text.size() > Catalogue::kMaxText) text.resize(Catalogue::kMaxText);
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
  miejsce = (line.header ? std::string(line.text.size(), '0') : line.mask) + "0";
  CutText(nazwa, miejsce);
}

void TrimBoth(std::string& text, std::string& mask) {
  std::size_t b = 0, e = text.size();
  while (b < e && text[b] == ' ') ++b;
  while (e > b && text[e - 1] == ' ') --e;
  text = text.substr(b, e - b);
  mask = mask.substr(b, e - b);
}

// Cuts the token before the first blank and the blanks after it off the front.
bool TakeToken(std::string& text, std::string& mask, std::string& token) {
  const std::size_t space = text.find(' ');
  if (space == std::string::npos) return false;
  token = text.substr(0, space);
  std::size_t next = space;
  while (next < text.size() && text[next] == ' ') ++next;
  text.erase(0, next);
  mask.erase(0, next);
  return true;
}

}  // namespace

CatalogueEntry ParseCatalogueEntry(std::string text, std::string mask) {
  CatalogueEntry e;
  if (text.size() != mask.size()) return e;
  TrimBoth(text, mask);
  std::string token;
  if (!TakeToken(text, mask, token) || !TokenNumber(token, e.first)) {
    e.first = 0;
    return e;
  }
  TrimBoth(text, mask);
  if (!TakeToken(text, mask, token) || !TokenNumber(token, e.second)) {
    e.second = 0;
    return e;
  }
  TrimBoth(text, mask);
  CutText(text, mask);
  e.opis = text;
  e.miejsce = mask;
  if (e.opis.size() >= 3 && (e.opis[0] == 'D' || e.opis[0] == 'd') &&
      (e.opis[1] == 'N' || e.opis[1] == 'n')) {
    std::string rest(text::Trim(std::string_view(e.opis).substr(2)));
    rest += ' ';
    if (!TokenNumber(std::string_view(rest).substr(0, rest.find(' ')), e.DN)) e.DN = 0;
  }
  return e;
}

namespace {
// Compensator variants and pipe sizes share one layout: two numbers, the
// description with its mask, the translation and the DN.
template <class Entry>
void ParseEntries(std::vector<CatalogueLine>& lines, std::vector<Entry>& out) {
  for (auto& l : lines) {
    CatalogueEntry e = ParseCatalogueEntry(std::move(l.text), std::move(l.mask));
    out.push_back({e.first, e.second, std::move(e.opis), std::move(e.miejsce), {}, e.DN});
  }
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
  CatalogueLineReader reader(source);
  CatalogueLine line = reader.Next();

  // Reads the entry lines of a section, up to the next header or the end.
  std::vector<CatalogueLine> entries;
  auto read_entries = [&] {
    entries.clear();
    for (line = reader.Next(); !line.end && !line.header; line = reader.Next())
      if (entries.size() < kMaxEntries) entries.push_back(std::move(line));
  };

  while (!line.end) {
    if (!line.header) {  // data before the first header: skipped
      line = reader.Next();
      continue;
    }
    if (line.text == "KOMPENSATORY") {
      TKompensator group;
      TakeName(reader.Next(), group.nazwa, group.miejsce);
      read_entries();
      if (reader.Failed()) break;
      ParseEntries(entries, group.tab);
      group.ilosc = static_cast<int>(group.tab.size());
      if (CompensatorGroups.size() < kMaxSections) CompensatorGroups.push_back(std::move(group));
    } else {
      TRura material;
      TakeName(reader.Next(), material.nazwa, material.miejsce);
      material.t = PropertyNumber(reader.Next());
      material.e = PropertyNumber(reader.Next());
      material.g = PropertyNumber(reader.Next());
      read_entries();
      if (reader.Failed()) break;
      ParseEntries(entries, material.tab);
      material.ilosc = static_cast<int>(material.tab.size());
      // The expansion limit is compared in extended precision, so a t whose
      // double is the one nearest to 1e-11 still counts as too small.
      if (static_cast<long double>(material.t) < 1e-11L || material.e < 10 || material.g < 0.5)
        material.ilosc = 0;
      if (Materials.size() < kMaxSections) Materials.push_back(std::move(material));
    }
  }
  LoadError = reader.Error();
  return LoadError.empty();
}

void Catalogue::ReleaseCatalogue() {
  CompensatorGroups.clear();
  Materials.clear();
}

void TranslateCatalogueName(const Str128& name, const Str128& mask, std::string& trans,
                            const FragmentLookup& lookup, std::string_view context) {
  if (name.size() != mask.size()) return;
  std::string out;
  std::size_t pos = 0;
  for (int run = 0; run < 2; ++run) {
    const std::size_t begin = mask.find('1', pos);
    if (begin == std::string::npos) break;
    std::size_t end = mask.find_first_not_of('1', begin);
    if (end == std::string::npos) end = mask.size();
    out += text::Cp1250ToUtf8(std::string_view(name).substr(pos, begin - pos));
    const std::string fragment = text::Cp1250ToUtf8(std::string_view(name).substr(begin, end - begin));
    std::string translated = lookup ? lookup(fragment, context) : std::string();
    out += translated.empty() ? fragment : translated;
    pos = end;
  }
  out += text::Cp1250ToUtf8(std::string_view(name).substr(pos));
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
