#pragma once
// The catalogue of pipe materials, pipe sizes and bellows compensators.
//
// Read once at start-up from "ZORVANFIXDAT.TXT" beside the program: text in
// "RURY" (material) and "KOMPENSATORY" (compensator group) sections, 8-bit
// Windows-1250 as the program has always written it, or UTF-8 as editors on
// other systems save it (a file that is valid UTF-8 and begins with a
// byte-order mark or holds a multi-byte character; any other file is
// Windows-1250). Names and descriptions are held as read, decoded to UTF-8
// and cut to 128 characters, with a translation mask beside them (one "1"
// for every character of an "@"-marked fragment, "0" for every other);
// `trans` holds the name as shown in the current language and is rewritten
// by every language application.
//
// A pipe size whose wall is no pipe wall (an outside diameter or wall of 0 or
// less, or a wall thicker than half the diameter) is refused: it is left out
// of its material, and the load reports the line (the sections are read on).
//
// The reader is bounded: at most 512 groups and 512 materials are stored, at
// most 510 entry lines a section, a line is read up to 64 KiB, the file up to
// 64 MiB, and 512 blank or comment lines in a row end the file. Surplus lines
// are skipped; reading always ends.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/byte_source.h"

namespace zorvan {

// A catalogue text: UTF-8, at most kMaxText characters.
using Str128 = std::string;

struct TOpisKompensatora {
  double Ap = 0;  // effective area [cm2]
  double Fx = 0;  // axial spring rate [N/mm]
  Str128 opis;
  Str128 miejsce;
  std::string trans;
  double DN = 0;
};

struct TOpisRury {
  double Dzew = 0;      // outside diameter [mm]
  double Gscianki = 0;  // wall thickness [mm]
  Str128 opis;
  Str128 miejsce;
  std::string trans;
  double DN = 0;
};

struct TKompensator {
  Str128 nazwa;  // group name followed by ":"
  Str128 miejsce;
  std::string trans;
  int ilosc = 0;
  std::vector<TOpisKompensatora> tab;  // tab[i - 1] is variant i
};

struct TRura {
  Str128 nazwa;  // material name followed by ":"
  Str128 miejsce;
  std::string trans;
  double e = 0;  // modulus of elasticity [MPa]
  double t = 0;  // thermal expansion [mm/(m K)]
  double g = 0;  // allowable stress [MPa]
  int ilosc = 0;  // usable pipe sizes; 0 when the properties are invalid
  std::vector<TOpisRury> tab;
};

// Looks a marked fragment (UTF-8) up in the current language; returns the
// translation or an empty text when there is none.
using FragmentLookup = std::function<std::string(std::string_view fragment, std::string_view context)>;

class Catalogue {
 public:
  static constexpr std::size_t kMaxSections = 512;
  static constexpr std::size_t kMaxEntries = 510;
  static constexpr std::size_t kMaxSkippedLines = 512;
  static constexpr std::size_t kMaxText = 128;
  static constexpr std::size_t kMaxLine = 65536;
  static constexpr std::size_t kMaxFile = 64u << 20;
  static constexpr std::size_t kMaxRefusedLines = 512;
  static constexpr const char* kFileName = "ZORVANFIXDAT.TXT";

  std::vector<TKompensator> CompensatorGroups;
  std::vector<TRura> Materials;
  // Where the catalogue was read from; the context of its translations.
  std::string CatalogueFilePath;
  // Why the last load returned false, with the line where it stopped or the
  // first line it refused.
  std::string LoadError;
  // The lines the last load left out, in file order (the first
  // kMaxRefusedLines of them): lines before the first section header, pipe
  // sizes without a wall, and every line of a section from its first line
  // that is no entry on.
  std::vector<std::size_t> RefusedLines;

  // Empties both tables, then reads the catalogue. True when the whole source
  // was read without an input/output error and no entry was refused;
  // after an error (or at the size limit) the sections stored before it
  // stay, the one being read is dropped, and LoadError says what happened.
  bool LoadCatalogue(ByteSource& source);
  // Reads the file at `path` (false when it cannot be opened or read).
  bool LoadCatalogueFile(const std::string& path);
  void ReleaseCatalogue();

  // Sets every `trans` from its name and mask through `lookup`.
  void TranslateAll(const FragmentLookup& lookup);
};

// Sets `trans` from a catalogue text and its mask: the first two runs of
// marked characters are looked up and replaced by a non-empty translation.
// A mask whose length is not the text's number of characters leaves `trans`
// as it was.
void TranslateCatalogueName(const Str128& name, const Str128& mask, std::string& trans,
                            const FragmentLookup& lookup, std::string_view context);

// One prepared catalogue line: ReadCatalogueLine's result.
struct CatalogueLine {
  std::string text;  // UTF-8
  std::string mask;  // "0"/"1" per character; empty for a header
  bool header = false;
  bool end = false;  // end of the file (or 512 skipped lines in a row)
  std::size_t line = 0;  // its physical line in the file, from 1
};

// Parses an entry line into its two numbers, description with mask, and DN.
struct CatalogueEntry {
  double first = 0, second = 0;
  // Whether the line begins with two numbers: an entry line, even where the
  // second is not kept for want of a description after it. One that does
  // not (a name, also one that begins with a number, or a lone number such
  // as a material's property) is no entry.
  bool entry_shaped = false;
  Str128 opis, miejsce;
  double DN = 0;
};
CatalogueEntry ParseCatalogueEntry(std::string text, std::string mask);

}  // namespace zorvan
