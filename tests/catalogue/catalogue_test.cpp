#include "catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <numeric>
#include <random>

#include "text/chars.h"

namespace zorvan {
namespace {

Catalogue Load(std::string_view text, bool* ok = nullptr) {
  Catalogue c;
  MemorySource source(text);
  const bool result = c.LoadCatalogue(source);
  if (ok) *ok = result;
  return c;
}

std::string Trans(const Str128& name, const Str128& mask,
                  const FragmentLookup& lookup = nullptr) {
  std::string trans = "unchanged";
  TranslateCatalogueName(name, mask, trans, lookup, "ctx;");
  return trans;
}

TEST(Catalogue, ReadsTheDocumentedExample) {
  bool ok = false;
  const Catalogue c = Load(
      "; catalogue of the calculator\n"
      "RURY\n"
      "@Stal czarna@ P235GH\n"
      "0,012\n"
      "210000 ; E in MPa\n"
      "120\n"
      "21.3   2.6   DN15\n"
      "33.7 3.2 DN 25 @bez szwu@\n"
      "kompensatory\n"
      "@Kompensator osiowy@\n"
      "12.5 35 DN50\n",
      &ok);
  EXPECT_TRUE(ok);
  ASSERT_EQ(c.Materials.size(), 1u);
  const TRura& m = c.Materials[0];
  EXPECT_EQ(m.nazwa, "Stal czarna P235GH:");
  EXPECT_EQ(m.miejsce, std::string(11, '1') + std::string(8, '0'));
  EXPECT_DOUBLE_EQ(m.t, 0.012);
  EXPECT_DOUBLE_EQ(m.e, 210000);
  EXPECT_DOUBLE_EQ(m.g, 120);
  ASSERT_EQ(m.ilosc, 2);
  EXPECT_DOUBLE_EQ(m.tab[0].Dzew, 21.3);
  EXPECT_DOUBLE_EQ(m.tab[0].Gscianki, 2.6);
  EXPECT_EQ(m.tab[0].opis, "DN15");
  EXPECT_DOUBLE_EQ(m.tab[0].DN, 15);
  EXPECT_EQ(m.tab[1].opis, "DN 25 bez szwu");
  EXPECT_EQ(m.tab[1].miejsce, std::string(6, '0') + std::string(8, '1'));
  EXPECT_DOUBLE_EQ(m.tab[1].DN, 25);
  ASSERT_EQ(c.CompensatorGroups.size(), 1u);
  const TKompensator& g = c.CompensatorGroups[0];
  EXPECT_EQ(g.nazwa, "Kompensator osiowy:");
  EXPECT_EQ(g.miejsce, std::string(18, '1') + "0");
  ASSERT_EQ(g.ilosc, 1);
  EXPECT_DOUBLE_EQ(g.tab[0].Ap, 12.5);
  EXPECT_DOUBLE_EQ(g.tab[0].Fx, 35);
  EXPECT_DOUBLE_EQ(g.tab[0].DN, 50);
}

TEST(Catalogue, EmptyOrCommentOnlyFilesGiveNoRecordsAndSucceed) {
  for (std::string_view text : {"", "; only\n\n   ; comments\n\t\n", "\n\n\n"}) {
    bool ok = false;
    const Catalogue c = Load(text, &ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(c.Materials.empty());
    EXPECT_TRUE(c.CompensatorGroups.empty());
  }
}

TEST(Catalogue, LinePreparation) {
  const Catalogue c = Load(
      "Rury\n"
      "Stal: czarna\n"   // a colon in a name is stored as a semicolon
      "0,5\n"            // decimal comma
      "100\n"
      "1\n"
      "  10 1 DN10\topis ; comment\n"   // tab inside the description becomes a blank
      "   ; 20 2 DN20 skipped\n"
      "\r\n");
  ASSERT_EQ(c.Materials.size(), 1u);
  EXPECT_EQ(c.Materials[0].nazwa, "Stal; czarna:");
  EXPECT_DOUBLE_EQ(c.Materials[0].t, 0.5);
  ASSERT_EQ(c.Materials[0].ilosc, 1);
  EXPECT_EQ(c.Materials[0].tab[0].opis, "DN10 opis");
}

TEST(Catalogue, HeadersInAnyCaseAndMarkedHeaderIsData) {
  const Catalogue c = Load(
      "kompensatory\n@Grupa@\n1 2 DN15\n@RURY@ 3 DN20\n"
      "Kompensatory\nRURY\n");  // a header as the name is a name
  ASSERT_EQ(c.CompensatorGroups.size(), 2u);
  // The marked "RURY" is an entry line, whose "RURY" is no number: a
  // variant without an area, refused.
  EXPECT_EQ(c.CompensatorGroups[0].ilosc, 1);
  EXPECT_EQ(c.RefusedLines, std::vector<std::size_t>{4});
  EXPECT_EQ(c.CompensatorGroups[1].nazwa, "RURY:");
  EXPECT_EQ(Trans(c.CompensatorGroups[1].nazwa, c.CompensatorGroups[1].miejsce), "RURY:");
  EXPECT_TRUE(c.Materials.empty());
}

TEST(Catalogue, MaterialPropertyLimits) {
  struct Case {
    const char *t, *e, *g;
    bool usable;
  };
  const Case cases[] = {
      {"0.012", "210000", "0.4", false}, {"0.012", "210000", "0.5", true},
      {"0.012", "10", "120", true},      {"0.012", "9.99", "120", false},
      {"1e-11", "210000", "120", false},  // compared in extended precision
      {"2e-11", "210000", "120", true},  {"abc", "210000", "120", false},
      {"0.012", "", "120", false},
  };
  for (const auto& k : cases) {
    const std::string text = std::string("RURY\nM\n") + k.t + "\n" + (*k.e ? k.e : ";") + "\n" + k.g +
                             "\n10 1 DN10\n";
    const Catalogue c = Load(text);
    ASSERT_EQ(c.Materials.size(), 1u) << text;
    EXPECT_EQ(c.Materials[0].ilosc, k.usable ? 1 : 0) << k.t << ' ' << k.e << ' ' << k.g;
    // The property line at fault is told. Where e is missing, the lines
    // move up: g is read from the size's line (6).
    const std::size_t bad_line = *k.e == '\0'                        ? 6
                                 : std::string_view(k.e) == "210000" &&
                                           std::string_view(k.t) == "0.012" ? 5
                                 : std::string_view(k.t) == "0.012" ? 4
                                                                     : 3;
    EXPECT_EQ(c.RefusedLines, k.usable ? std::vector<std::size_t>{} : std::vector<std::size_t>{bad_line})
        << k.t << ' ' << k.e << ' ' << k.g;
  }
  // A bad property drops the sizes below it: it is told first, and the
  // lines in file order, also where a size of its own is refused as well or
  // where the property missing takes the next section's header.
  bool ok = true;
  const Catalogue unit = Load("RURY\nStal B\n0.012\n200 000\n120\n21.3 2.6 DN15\n26.9 0 DN20\n", &ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(unit.RefusedLines, (std::vector<std::size_t>{4, 7}));
  EXPECT_EQ(unit.LoadError.rfind("line 4 refused: a material's property", 0), 0u) << unit.LoadError;
  const Catalogue no_g = Load("RURY\nStal A\n0.012\n210000\nRURY\nStal B\n0.012\n210000\n120\n21.3 2.6 DN15\n");
  EXPECT_EQ(no_g.RefusedLines, (std::vector<std::size_t>{5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(no_g.LoadError.rfind("line 5 refused: a material's property", 0), 0u) << no_g.LoadError;
  // Two files saved with byte-order marks and joined: the mark before the
  // second file's header is no character of it.
  const Catalogue joined = Load("\xEF\xBB\xBFRURY\nM\n0.012\n210000\n120\n10 1 DN10\n"
                                "\xEF\xBB\xBFKOMPENSATORY\nK\n5.6 31 DN10\n");
  EXPECT_TRUE(joined.RefusedLines.empty());
  EXPECT_EQ(joined.CompensatorGroups.size(), 1u);
}

TEST(Catalogue, EntryLines) {
  struct Case {
    const char* line;
    double first, second;
    const char* opis;
    double dn;
  };
  const Case cases[] = {
      {"21.3 2.6 DN15", 21.3, 2.6, "DN15", 15},
      {"21.3 2.6", 21.3, 0, "", 0},            // the second number needs text after it
      {"21.3", 0, 0, "", 0},
      {"DN15 21.3 2.6", 0, 0, "", 0},          // starts with its description
      {"21.3 x DN15", 21.3, 0, "", 0},         // an invalid second number ends the line
      {"1 2 DN", 1, 2, "DN", 0},
      {"1 2 dn 80 more words", 1, 2, "dn 80 more words", 80},
      {"1 2 Dn50x", 1, 2, "Dn50x", 0},
      {"1 2 opis", 1, 2, "opis", 0},
      {"1e2 2.5e0 DN100", 100, 2.5, "DN100", 100},
  };
  for (const auto& k : cases) {
    const std::string text(k.line);
    const CatalogueEntry e = ParseCatalogueEntry(text, std::string(text.size(), '0'));
    EXPECT_DOUBLE_EQ(e.first, k.first) << k.line;
    EXPECT_DOUBLE_EQ(e.second, k.second) << k.line;
    EXPECT_EQ(e.opis, k.opis) << k.line;
    EXPECT_DOUBLE_EQ(e.DN, k.dn) << k.line;
  }
  EXPECT_EQ(ParseCatalogueEntry("1 2 DN15", "0").opis, "");  // mask of another length
}

// A size whose wall is no pipe wall (a diameter or wall of 0 or less, a wall
// thicker than half the diameter) would compute negative or empty sections:
// the reader leaves it out, names its line and reports the load as failed.
TEST(Catalogue, PipeSizesWithoutAPipeWallAreRefusedWithTheirLine) {
  struct Case {
    const char* line;
    bool kept;
  };
  const Case cases[] = {
      {"114.3 3.6 DN100", true},
      {"100 50 DN100", true},    // a solid bar: the wall is half the diameter
      {"100 50.01 DN100", false},
      {"100 120 DN100", false},  // would give a negative wall area
      {"100 0 DN100", false},
      {"100 -1 DN100", false},
      {"0 1 DN100", false},
      {"-100 5 DN100", false},
      {"114.3 3.6", false},      // no description: the wall is never read and stays 0
  };
  for (const Case& k : cases) {
    bool ok = true;
    const Catalogue c = Load(std::string("RURY\nStal\n0.012\n210000\n120\n21.3 2.6 DN15\n") + k.line +
                                 "\n33.7 3.2 DN25\nKOMPENSATORY\nK\n10 100 DN100\n",
                             &ok);
    ASSERT_EQ(c.Materials.size(), 1u) << k.line;
    const TRura& m = c.Materials[0];
    EXPECT_EQ(ok, k.kept) << k.line;
    ASSERT_EQ(m.ilosc, k.kept ? 3 : 2) << k.line;
    EXPECT_DOUBLE_EQ(m.tab[1].DN, k.kept ? 100 : 25) << k.line;
    if (k.kept) {
      EXPECT_EQ(c.LoadError, "") << k.line;
    } else {
      EXPECT_EQ(c.LoadError.rfind("pipe size at line 7 refused: ", 0), 0u) << c.LoadError;
    }
    EXPECT_EQ(c.CompensatorGroups.at(0).ilosc, 1) << k.line;
  }
  // Every refused line counts; the first is named.
  const Catalogue two = Load("RURY\nStal\n0.012\n210000\n120\n\n0 0 DN1\n1 1 DN2\n2 1 DN3\n");
  EXPECT_EQ(two.Materials[0].ilosc, 1);
  EXPECT_EQ(two.LoadError,
            "pipe size at line 7 refused: outside diameter 0, wall 0 (both must be above 0 and the wall at "
            "most half the diameter); 1 more refused");
  EXPECT_EQ(two.RefusedLines, (std::vector<std::size_t>{7, 8}));
}

// A line among a section's entries that is no entry (it does not begin
// with two numbers) is refused, and so is the rest of its section: after a
// misspelt or missing section header, a material's or a group's name,
// properties and sizes would otherwise be read into the section above, its
// sizes as its last sizes or bellows, which the lists choose first. An
// entry line with a fault after its two numbers stays as the reading
// leaves it.
TEST(Catalogue, ALineThatIsNoEntryEndsItsSection) {
  struct Case {
    const char* line;
    bool kept;
  } const cases[] = {
      {"12.5 35 DN50", true},  {"0 35 DN50", true},    {"12.5 35", true},
      {"12.5 35 x", true},     {"12.5 x DN50", false}, {"12.5", false},
      {"DN50 12.5 35", false}, {"Stal B", false},      {"@RURY@ 3 DN20", false},
      {"25 bar @Kompensator osiowy@", false},
  };
  for (const Case& k : cases) {
    bool ok = true;
    const Catalogue c = Load(std::string("KOMPENSATORY\nK\n5.6 31 DN15\n") + k.line + "\n13 53 DN25\n", &ok);
    ASSERT_EQ(c.CompensatorGroups.size(), 1u) << k.line;
    EXPECT_EQ(ok, k.kept) << k.line;
    EXPECT_EQ(c.CompensatorGroups[0].ilosc, k.kept ? 3 : 1) << k.line;
    const std::vector<std::size_t> refused = k.kept ? std::vector<std::size_t>{} : std::vector<std::size_t>{4, 5};
    EXPECT_EQ(c.RefusedLines, refused) << k.line;
    if (!k.kept) EXPECT_EQ(c.LoadError.rfind("line 4 refused: it is no entry", 0), 0u) << c.LoadError;
  }
  // "RURA" for "RURY", or no header at all, after a group and after a
  // material; a group without its header whose name begins with a number:
  // nothing of the stray section is kept, and the next section is read as
  // its own.
  const std::string misspelt = "RURA\n@Stal duplex@ 1.4462\n0,013\n200000\n200\n114,3 3,05 DN100\n610 6,35 DN600\n";
  const std::string missing = misspelt.substr(misspelt.find('\n') + 1);
  const std::string group = "25 bar @Kompensator osiowy@\n143.6 345 DN100\n3388.1 3620 DN600\n";
  const std::string numbered = "1.4541 @Kompensator osiowy@ PN16\n143.6 345 DN100\n";
  const std::string next = "KOMPENSATORY\nL\n141.2 500 DN100\n";
  for (const std::string& stray : {misspelt, missing, group, numbered}) {
    SCOPED_TRACE(stray);
    const std::size_t lines = static_cast<std::size_t>(std::count(stray.begin(), stray.end(), '\n'));
    std::vector<std::size_t> refused(lines);
    std::iota(refused.begin(), refused.end(), std::size_t{4});
    const Catalogue after_group = Load("KOMPENSATORY\nK\n5.6 31 DN15\n" + stray + next);
    EXPECT_EQ(after_group.RefusedLines, refused);
    ASSERT_EQ(after_group.CompensatorGroups.size(), 2u);
    EXPECT_EQ(after_group.CompensatorGroups[0].ilosc, 1);
    EXPECT_EQ(after_group.CompensatorGroups[1].ilosc, 1);
    EXPECT_TRUE(after_group.Materials.empty());

    std::iota(refused.begin(), refused.end(), std::size_t{7});
    const Catalogue after_material = Load("RURY\nStal A\n0.012\n210000\n120\n60.3 2.9 DN50\n" + stray + next);
    EXPECT_EQ(after_material.RefusedLines, refused);
    ASSERT_EQ(after_material.Materials.size(), 1u);
    EXPECT_EQ(after_material.Materials[0].ilosc, 1);
    EXPECT_EQ(after_material.CompensatorGroups.at(0).ilosc, 1);
  }
}

// Texts count characters, in a Windows-1250 file and in a UTF-8 one alike.
TEST(Catalogue, TextsAreCutAt128CharactersWithTheirMasks) {
  std::string polish;
  for (int i = 0; i < 200; ++i) polish += "ą";
  for (const std::string& name : {std::string(200, 'x'), std::string(200, '\xB9'), polish}) {
    const Catalogue c = Load("KOMPENSATORY\n@" + name + "@\n1 2 DN15 " + name + " @" + name + "@\n");
    ASSERT_EQ(c.CompensatorGroups.size(), 1u);
    const TKompensator& g = c.CompensatorGroups[0];
    EXPECT_EQ(text::CharCount(g.nazwa), 128u);
    EXPECT_EQ(g.miejsce, std::string(128, '1'));
    ASSERT_EQ(g.ilosc, 1);
    EXPECT_EQ(text::CharCount(g.tab[0].opis), 128u);
    EXPECT_EQ(g.tab[0].miejsce, std::string(128, '0'));
    EXPECT_EQ(text::CopyChars(g.nazwa, 128, 1), name == polish || name[0] != 'x' ? "ą" : "x");
  }
}

// A catalogue saved as UTF-8 (with a byte-order mark, or holding multi-byte
// characters) reads as UTF-8; anything else as Windows-1250, as before.
TEST(Catalogue, Utf8FilesReadAsUtf8AndOthersAsWindows1250) {
  const std::string body = "RURY\n@Stal węglowa@ P235GH\n0.012\n210000\n120\n21.3 2.6 DN15 @bez szwu@ ąę\n";
  const std::string cp1250 = "RURY\n@Stal w\xEAglowa@ P235GH\n0.012\n210000\n120\n21.3 2.6 DN15 @bez szwu@ \xB9\xEA\n";
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + body},
      {"UTF-8 without one", body},
      {"Windows-1250", cp1250},
      {"Windows-1250 after a byte-order mark comment", "; \xEF\xBB\xBF\n" + cp1250},
      // Invalid as UTF-8 as a whole: the valid sequence of a UTF-8 "ś" in a
      // comment reads as two Windows-1250 characters and harms nothing.
      {"Windows-1250 with a UTF-8 look-alike", "; \xC5\x9B\n" + cp1250},
  };
  const auto lookup = [](std::string_view fragment, std::string_view) -> std::string {
    return fragment == "Stal węglowa" ? "Carbon steel" : "";
  };
  for (const Case& k : cases) {
    Catalogue c = Load(k.bytes);
    ASSERT_EQ(c.Materials.size(), 1u) << k.what;
    c.TranslateAll(nullptr);
    const TRura& m = c.Materials[0];
    EXPECT_EQ(m.trans, "Stal węglowa P235GH:") << k.what;
    EXPECT_EQ(m.miejsce, std::string(12, '1') + std::string(8, '0')) << k.what;
    ASSERT_EQ(m.ilosc, 1) << k.what;
    EXPECT_EQ(m.tab[0].trans, "DN15 bez szwu ąę") << k.what;
    EXPECT_EQ(m.tab[0].miejsce, std::string(5, '0') + std::string(8, '1') + "000") << k.what;
    c.TranslateAll(lookup);
    EXPECT_EQ(c.Materials[0].trans, "Carbon steel P235GH:") << k.what;
  }
  // A byte-order mark says UTF-8 also where a line pasted from a
  // Windows-1250 file is none: that line is read as Windows-1250, the
  // others as UTF-8, and the first section is kept.
  const Catalogue mixed = Load("\xEF\xBB\xBFRURY\nStal w\xC4\x99glowa\n0.012\n210000\n120\n21.3 2.6 DN15 \xB9\n"
                               "RURY\nMied\x9F\n0.017\n110000\n60\n");
  ASSERT_EQ(mixed.Materials.size(), 2u);
  EXPECT_EQ(mixed.Materials[0].nazwa, "Stal węglowa:");
  EXPECT_EQ(mixed.Materials[0].tab.at(0).opis, "DN15 ą");
  EXPECT_EQ(mixed.Materials[1].nazwa, "Miedź:");
  const Catalogue ascii = Load("\xEF\xBB\xBFRURY\nM\n0.012\n210000\n120\n");
  ASSERT_EQ(ascii.Materials.size(), 1u);
  EXPECT_EQ(ascii.Materials[0].nazwa, "M:");
}

TEST(Catalogue, TranslateCatalogueName) {
  const auto lookup = [](std::string_view fragment, std::string_view context) -> std::string {
    EXPECT_EQ(context, "ctx;");
    if (fragment == "Kompensator") return "Compensator";
    if (fragment == "bez szwu") return "seamless";
    return "";
  };
  // Group name "@Kompensator@ typ A": eleven 1s and seven 0s with the colon.
  const Catalogue c = Load("KOMPENSATORY\n@Kompensator@ typ A\n");
  EXPECT_EQ(c.CompensatorGroups[0].miejsce, std::string(11, '1') + std::string(7, '0'));
  EXPECT_EQ(Trans(c.CompensatorGroups[0].nazwa, c.CompensatorGroups[0].miejsce), "Kompensator typ A:");
  EXPECT_EQ(Trans(c.CompensatorGroups[0].nazwa, c.CompensatorGroups[0].miejsce, lookup),
            "Compensator typ A:");
  // Two runs are translated, a third stays.
  EXPECT_EQ(Trans("Kompensator x bez szwu y Kompensator", std::string(11, '1') + "000" +
                                                          std::string(8, '1') + "000" +
                                                          std::string(11, '1'),
                  lookup),
            "Compensator x seamless y Kompensator");
  EXPECT_EQ(Trans("abc", "01"), "unchanged");  // mask of another length
  // Characters are counted, not bytes.
  EXPECT_EQ(Trans("Miedź:", "111110", lookup), "Miedź:");
  EXPECT_EQ(Trans("Miedź Kompensator", "000000" + std::string(11, '1'), lookup), "Miedź Compensator");
}

TEST(Catalogue, TranslationIsTheSameHoweverOftenApplied) {
  Catalogue c = Load("RURY\n@Stal@ X\n0.012\n210000\n120\n10 1 DN10 @bez szwu@\n");
  const auto lookup = [](std::string_view f, std::string_view) -> std::string {
    return f == "Stal" ? "Steel" : "";
  };
  c.TranslateAll(lookup);
  const std::string once = c.Materials[0].trans + c.Materials[0].tab[0].trans;
  c.TranslateAll(lookup);
  EXPECT_EQ(c.Materials[0].trans + c.Materials[0].tab[0].trans, once);
  EXPECT_EQ(once, "Steel X:DN10 bez szwu");
}

// Data before the first header (a misspelt first header, a note without its
// ";") is left out and told as refused lines; entries and sections beyond
// the design's limits are left out.
TEST(Catalogue, DataBeforeTheFirstHeaderAndSurplusAreSkipped) {
  std::string text = "stray line\n; a note\n1 2 3\nKOMPENSATORY\nG\n";
  for (int i = 0; i < 600; ++i) text += "1 2 DN15\n";
  bool ok = true;
  const Catalogue c = Load(text, &ok);
  ASSERT_EQ(c.CompensatorGroups.size(), 1u);
  EXPECT_EQ(c.CompensatorGroups[0].ilosc, 510);
  EXPECT_FALSE(ok);
  EXPECT_EQ(c.RefusedLines, (std::vector<std::size_t>{1, 3}));
  const Catalogue misspelt = Load("RUTY\nStal\n0.012\n210000\n120\n60.3 2.9 DN50\nKOMPENSATORY\nG\n1 2 DN50\n");
  EXPECT_EQ(misspelt.RefusedLines, (std::vector<std::size_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(misspelt.Materials.empty());
  EXPECT_EQ(misspelt.CompensatorGroups.at(0).ilosc, 1);

  std::string many;
  for (int i = 0; i < 600; ++i) many += "KOMPENSATORY\nG\n1 2 DN15\nRURY\nM\n0.012\n210000\n120\n";
  const Catalogue d = Load(many);
  EXPECT_EQ(d.CompensatorGroups.size(), 512u);
  EXPECT_EQ(d.Materials.size(), 512u);
}

TEST(Catalogue, FiveHundredTwelveSkippedLinesEndTheFile) {
  auto with_gap = [](int gap) {
    std::string text = "KOMPENSATORY\nA\n";
    for (int i = 0; i < gap; ++i) text += (i % 2) ? "\n" : "; comment\n";
    return Load(text + "KOMPENSATORY\nB\n").CompensatorGroups.size();
  };
  EXPECT_EQ(with_gap(511), 2u);
  EXPECT_EQ(with_gap(512), 1u);
}

TEST(Catalogue, HostileInputsEndCleanly) {
  std::mt19937 rng(12345);
  std::string binary(1 << 20, '\0');
  for (char& ch : binary) ch = static_cast<char>(rng());
  const std::string long_line = "KOMPENSATORY\n" + std::string(100000, 'A') + "\n1 2 DN15 " +
                                std::string(100000, '@') + "\n";
  std::string nuls = "RURY\nSt";
  nuls += '\0';
  nuls += "al\n0.012\n21";
  nuls += '\0';
  nuls += "00\n120\n10 1 DN10";
  nuls += '\0';
  nuls += '\n';
  const std::string cr_only = "RURY\rM\r0.012\r210000\r120\r10 1 DN10\r";
  // Random bytes are no catalogue: their lines before any header are
  // refused; a NUL in a property makes it no number, and the material's
  // size is left out and told. The others read.
  using Case = std::pair<const std::string*, bool>;
  for (const auto& [text, readable] : {Case{&binary, false}, Case{&long_line, true}, Case{&nuls, false},
                                       Case{&cr_only, true}}) {
    bool ok = false;
    const Catalogue c = Load(*text, &ok);
    EXPECT_EQ(ok, readable);
    for (const auto& m : c.Materials) EXPECT_LE(text::CharCount(m.nazwa), 128u);
  }
  const Catalogue crs = Load(cr_only);
  ASSERT_EQ(crs.Materials.size(), 1u);
  EXPECT_EQ(crs.Materials[0].ilosc, 1);
  const Catalogue with_nuls = Load(nuls);
  ASSERT_EQ(with_nuls.Materials.size(), 1u);
  EXPECT_EQ(with_nuls.Materials[0].nazwa, std::string("St\0al:", 6));
  EXPECT_EQ(with_nuls.Materials[0].ilosc, 0);  // a NUL inside "21?00" makes it no number
}

TEST(Catalogue, EnormousFileIsReadWithBoundedTables) {
  // 8 MiB of entry lines: only 510 are kept, the rest is read and dropped.
  std::string text = "KOMPENSATORY\nG\n";
  while (text.size() < (8u << 20)) text += "1 2 DN15 @opis@ kompensatora osiowego\n";
  text += "RURY\nM\n0.012\n210000\n120\n10 1 DN10\n";
  bool ok = false;
  const Catalogue c = Load(text, &ok);
  EXPECT_TRUE(ok);
  ASSERT_EQ(c.CompensatorGroups.size(), 1u);
  EXPECT_EQ(c.CompensatorGroups[0].ilosc, 510);
  ASSERT_EQ(c.Materials.size(), 1u);  // the section after the long one is still read
}

// A source that fails part-way, as a read error on disk does.
class FailingSource final : public ByteSource {
 public:
  FailingSource(std::string data, std::size_t fail_at) : data_(std::move(data)), fail_at_(fail_at) {}
  std::size_t Read(char* buf, std::size_t n) override {
    if (pos_ >= fail_at_) {
      failed_ = true;
      return 0;
    }
    const std::size_t k = std::min({n, fail_at_ - pos_, data_.size() - pos_, std::size_t{5}});
    std::copy_n(data_.data() + pos_, k, buf);
    pos_ += k;
    return k;
  }
  bool Failed() const noexcept override { return failed_; }

 private:
  std::string data_;
  std::size_t fail_at_, pos_ = 0;
  bool failed_ = false;
};

TEST(Catalogue, ReadErrorKeepsStoredSectionsAndDropsTheOneBeingRead) {
  const std::string text = "KOMPENSATORY\nA\n1 2 DN15\nKOMPENSATORY\nB\n1 2 DN15\n1 2 DN20\n";
  Catalogue c;
  FailingSource source(text, text.find("1 2 DN20"));
  EXPECT_FALSE(c.LoadCatalogue(source));
  ASSERT_EQ(c.CompensatorGroups.size(), 1u);
  EXPECT_EQ(c.CompensatorGroups[0].nazwa, "A:");
  EXPECT_EQ(c.LoadError, "read error at line 7");
}

// A source that never ends, as a device or a pipe.
class EndlessSource final : public ByteSource {
 public:
  std::size_t Read(char* buf, std::size_t n) override {
    // Comment lines of 1000 bytes with a significant line now and then, so
    // that the 512-skipped-lines end never comes.
    for (std::size_t i = 0; i < n; ++i, ++pos_) {
      const std::size_t col = pos_ % 1000;
      buf[i] = col == 999 ? '\n' : col == 0 && pos_ % 100000 ? ';' : 'x';
    }
    return n;
  }
  bool Failed() const noexcept override { return false; }

 private:
  std::size_t pos_ = 0;
};

TEST(Catalogue, EndlessSourceStopsAtTheSizeLimit) {
  Catalogue c;
  EndlessSource source;
  EXPECT_FALSE(c.LoadCatalogue(source));
  EXPECT_EQ(c.LoadError.rfind("larger than 64 MiB", 0), 0u) << c.LoadError;
}

TEST(Catalogue, Files) {
  Catalogue c;
  EXPECT_FALSE(c.LoadCatalogueFile("/nonexistent/ZORVANFIXDAT.TXT"));
  EXPECT_TRUE(c.Materials.empty());
  EXPECT_FALSE(c.LoadCatalogueFile("/"));  // a directory cannot be read
  EXPECT_TRUE(c.LoadCatalogueFile(ZORVAN_SHIPPED_CATALOGUE));
}

TEST(Catalogue, ShippedCatalogueIsComplete) {
  Catalogue c;
  ASSERT_TRUE(c.LoadCatalogueFile(ZORVAN_SHIPPED_CATALOGUE));
  ASSERT_GE(c.Materials.size(), 5u);
  ASSERT_GE(c.CompensatorGroups.size(), 2u);
  c.TranslateAll(nullptr);
  // Every steel size DN15 to DN600 has a bellows in every pressure class.
  for (const auto& m : c.Materials) {
    EXPECT_GT(m.ilosc, 0) << m.trans;
    for (int i = 0; i < m.ilosc; ++i) {
      EXPECT_GT(m.tab[i].Dzew, 2 * m.tab[i].Gscianki) << m.trans << m.tab[i].trans;
      if (m.trans.rfind("Stal", 0) != 0) continue;
      for (const auto& g : c.CompensatorGroups) {
        bool found = false;
        for (const auto& v : g.tab) found |= v.DN == m.tab[i].DN;
        EXPECT_TRUE(found) << g.trans << " lacks DN" << m.tab[i].DN;
      }
    }
  }
  EXPECT_EQ(c.Materials[0].trans, "Stal węglowa P235GH:");
}

// A whole source in memory, bounded: exactly the limit is read, one byte
// more is refused and leaves nothing behind.
TEST(ByteSource, ReadAllStopsAtItsLimit) {
  const std::string data(200000, 'x');
  std::string out = "old";
  for (const auto& [limit, status] : std::vector<std::pair<std::size_t, ReadAllStatus>>{
           {200000, ReadAllStatus::Ok}, {1000000, ReadAllStatus::Ok}, {199999, ReadAllStatus::TooLarge},
           {0, ReadAllStatus::TooLarge}}) {
    MemorySource source(data);
    EXPECT_EQ(ReadAll(source, limit, out), status) << limit;
    EXPECT_EQ(out.size(), status == ReadAllStatus::Ok ? data.size() : 0u) << limit;
  }
  MemorySource empty("");
  EXPECT_EQ(ReadAll(empty, 0, out), ReadAllStatus::Ok);
  FileSource directory("/");
  EXPECT_EQ(ReadAll(directory, 100, out), ReadAllStatus::Failed);
}

}  // namespace
}  // namespace zorvan
