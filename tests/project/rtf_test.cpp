#include "project/rtf.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "project/text_document.h"
#include "text/cp1250.h"

namespace zorvan::project {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

Lines SplitAtLf(std::string_view text) {
  Lines lines;
  std::size_t start = 0;
  for (std::size_t lf; (lf = text.find('\n', start)) != std::string_view::npos; start = lf + 1)
    lines.emplace_back(text.substr(start, lf - start));
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

fs::path DataFile(const std::string& name) { return fs::path(ZORVAN_TEST_DATA) / "rtf" / name; }

// A private folder under the system's temporary folder, removed at the end.
struct TempDir {
  fs::path path = fs::temp_directory_path() /
                  ("zorvan-rtf-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  TempDir() {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

bool OnPath(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// Bytes of a literal, NUL bytes included.
template <std::size_t N>
std::string Bytes(const char (&literal)[N]) {
  return std::string(literal, N - 1);
}

Lines Read(std::string_view rtf) {
  Lines lines;
  RtfError error;
  EXPECT_TRUE(ReadRtfDocument(rtf, lines, &error)) << error.offset << ": " << error.message;
  return lines;
}

// A project file: 31 lines, Polish letters and the characters that need
// escaping in RTF or lie outside Windows-1250.
Lines ProjectLines() {
  Lines lines = {
      "ZORVAN TERMOWAL KOMPENSACJA",
      "Zażółć gęślą jaźń",
      "ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ",
      "Kompensator \"U\", 'L' i {Z} w C:\\Projekty\\sieć",
      "Znak ˙ to bajt 0xFF w Windows-1250",
      "Koszt 1 234,50 € za metr",
      "Grecki σ, cyrylica Ж, chiński 中",
      "",
      "130 °C; 1,6 MPa; ΔL = 52 mm",
      "Greek sigma σ, Cyrillic Zhe Ж",
  };
  for (int i = static_cast<int>(lines.size()); i < 31; ++i)
    lines.push_back(i % 3 == 0   ? ""
                    : i % 3 == 1 ? "Wiersz " + std::to_string(i) + ": łuk, ścianka"
                                 : "Row " + std::to_string(i) + ": DN 200, L = 12.5 m");
  return lines;
}

// ---------------------------------------------------------------- writer

TEST(RtfWriter, SmallDocumentExactly) {
  const std::string expected =
      "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fnil\\fcharset238 Tahoma;}}\r\n"
      "\\uc1\\pard\\f0\\fs16 \\'a3uk 2\\tab 3\\par\r\n"
      "\\par\r\n"
      "\\\\\\{\\}\\'01\\u963?\\u-10179?\\u-8704?\\par\r\n"
      "}";
  EXPECT_EQ(WriteRtfDocument({"Łuk 2\t3", "", "\\{}\x01σ\U0001F600"}), expected);
}

// Headings are set in bold and then back to regular; bold changes nothing
// of the text read back, and a list of flags shorter than the lines leaves
// the rest regular.
TEST(RtfWriter, HeadingsInBold) {
  const Lines lines = {"1. Łuk", "tekst", "2 Rura", "3 koniec"};
  const std::string rtf = WriteRtfDocument(lines, {true, false, true});
  const std::string expected =
      "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fnil\\fcharset238 Tahoma;}}\r\n"
      "\\uc1\\pard\\f0\\fs16 \\b 1. \\'a3uk\\b0\\par\r\n"
      "tekst\\par\r\n"
      "\\b 2 Rura\\b0\\par\r\n"
      "3 koniec\\par\r\n"
      "}";
  EXPECT_EQ(rtf, expected);
  EXPECT_EQ(Read(rtf), lines);
  EXPECT_EQ(WriteRtfDocument(lines, {}), WriteRtfDocument(lines));
}

// Which lines are all bold, as a reader of headings needs it: \b and \b0,
// \plain, groups keeping their own weight; a line with regular text in it
// and an empty line are not bold.
TEST(RtfReader, BoldLines) {
  const std::vector<std::pair<const char*, std::vector<bool>>> cases = {
      {R"({\rtf1 \b Heading\b0\par text\par})", {true, false}},
      {R"({\rtf1 {\b Heading}\par \b half\b0  regular\par})", {true, false}},
      {R"({\rtf1 \b one\line two\plain  three\par})", {true, false}},
      {R"({\rtf1 \b1 a\par\par \b0 b\par})", {true, false, false}},
      {R"({\rtf1 \b \u963?\u-10179?\u-8704?\par})", {true}},
  };
  for (const auto& [rtf, expected] : cases) {
    Lines lines;
    std::vector<bool> bold;
    ASSERT_TRUE(ReadRtfDocument(rtf, lines, nullptr, &bold)) << rtf;
    EXPECT_EQ(bold, expected) << rtf;
    EXPECT_EQ(bold.size(), lines.size()) << rtf;
  }
  // What the writer sets bold comes back bold.
  const Lines lines = {"1. Łuk", "tekst", "", "2 Rura"};
  const std::vector<bool> headings = {true, false, false, true};
  Lines again;
  std::vector<bool> bold;
  ASSERT_TRUE(ReadRtfDocument(WriteRtfDocument(lines, headings), again, nullptr, &bold));
  EXPECT_EQ(again, lines);
  EXPECT_EQ(bold, headings);
  // A document that cannot be read leaves no flags behind.
  bold = {true};
  EXPECT_FALSE(ReadRtfDocument("{\\rtf1 \\b x", again, nullptr, &bold));
  EXPECT_TRUE(bold.empty());
}

TEST(RtfWriter, PhysicalLinesStayShort) {
  const std::string rtf = WriteRtfDocument({std::string(1000, 'x') + std::string(300, '\t') + "ąę"});
  for (const std::string& physical : SplitAtLf(rtf)) EXPECT_LE(physical.size(), 210u);
  EXPECT_EQ(Read(rtf), Lines{std::string(1000, 'x') + std::string(300, '\t') + "ąę"});
}

TEST(RtfRoundTrip, LinesComeBackUnchanged) {
  const std::vector<std::pair<const char*, Lines>> cases = {
      {"no lines", {}},
      {"one empty line", {""}},
      {"empty lines around", {"", "a", "", ""}},
      {"project file", ProjectLines()},
      {"digits after control words", {"\t12", "1\t-2", "ą1"}},
      {"control characters", {std::string("a\0b", 3), "\x01\x1f\x7f", "c\rd\ne"}},
      {"outside Windows-1250", {"σ Ж 中 😀 \xF0\x90\x80\x80 \xEF\xBF\xBD", "\xC2\x81\xC2\x90"}},
      {"escapes only", {"\\", "{", "}", "\\{\\}\\\\"}},
  };
  for (const auto& [name, lines] : cases) EXPECT_EQ(Read(WriteRtfDocument(lines)), lines) << name;
}

// What has no character is written as U+FFFD, so that the document stays
// readable.
TEST(RtfRoundTrip, NonCharactersAndMalformedUtf8BecomeReplacementCharacters) {
  EXPECT_EQ(Read(WriteRtfDocument({"a\xEF\xBF\xBE\xEF\xBF\xBF\xC3(\xED\xA0\x80"})),
            Lines{"a\uFFFD\uFFFD\uFFFD(\uFFFD"});  // an encoded surrogate is one malformed sequence
}

// ---------------------------------------------------------------- reader

TEST(RtfReader, TextFeatures) {
  const std::vector<std::pair<std::string, Lines>> cases = {
      {R"({\rtf1})", {}},
      {R"({\rtf1 a\par})", {"a"}},
      {R"({\rtf1 a\par\par})", {"a", ""}},
      {R"({\rtf1 a\line b})", {"a", "b"}},
      {"{\\rtf1 a\\\r\nb\\\nc}", {"a", "b", "c"}},
      {"{\\rtf1 a\r\nb\rc\n}", {"abc"}},
      {R"({\rtf1 \b bold\b0  and  two})", {"bold and  two"}},
      {R"({\rtf1 a\tab b\tab\tab c})", {"a\tb\t\tc"}},
      // As LibreOffice reads them: a section or page break ends a paragraph
      // but makes no empty one after a paragraph mark.
      {R"({\rtf1 a\par\sect b\sect c\page d\par\page\par})", {"a", "b", "c", "d", ""}},
      {R"({\rtf1 \emdash\endash\lquote\rquote\ldblquote\rdblquote\bullet})", {"—–‘’“”•"}},
      {R"({\rtf1 a\~b\-c\_d\|\:e})", {"a\u00A0bc\u2011de"}},
      {R"({\rtf1 \\\{\}})", {"\\{}"}},
      {R"({\rtf1 x{\*\unknown hidden {nested}}y})", {"xy"}},
      {R"({\rtf1{\info{\title T}{\author A}}{\colortbl;\red0;}{\stylesheet{\s0 Normal;}}t})", {"t"}},
      {R"({\rtf1 {\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}} end})", {"link end"}},
      {R"({\rtf1 {\header h}{\footnote f}{\pict 0a0b}{\*\generator g}b})", {"b"}},
      {Bytes("{\\rtf1 a\\bin2 {}b{\\*\\data\\bin4 }{\\\0}c\\bin d}"), {"abcd"}},
      {R"({\rtf1 \'41\'4A\'4a})", {"AJJ"}},
  };
  for (const auto& [rtf, lines] : cases) EXPECT_EQ(Read(rtf), lines) << rtf;
}

TEST(RtfReader, UnicodeAndFallbacks) {
  const std::vector<std::pair<std::string, Lines>> cases = {
      {R"({\rtf1 \u322?x})", {"łx"}},
      {R"({\rtf1 \u322\'b3x})", {"łx"}},
      {R"({\rtf1 \u322\par x})", {"łx"}},                       // a control word is a fallback too
      {R"({\rtf1 \uc2\u322??x\u-3??})", {"łx\uFFFD"}},
      {R"({\rtf1 \uc0\u322\u261 x})", {"łąx"}},
      {R"({\rtf1 {\uc3\u322}x})", {"łx"}},                       // skipping stops at the group end
      {R"({\rtf1 {\uc0}\u322?})", {"ł"}},                        // \uc belongs to its group
      {R"({\rtf1 \u-10179?\u-8704?})", {"😀"}},
      {R"({\rtf1 \u-10179?x})", {"\uFFFDx"}},                    // high surrogate alone
      {R"({\rtf1 \u-8704?})", {"\uFFFD"}},                       // low surrogate alone
      {R"({\rtf1 \u-10179?\u-10179?\u-8704?})", {"\uFFFD😀"}},
      {R"({\rtf1 \u-10179?})", {"\uFFFD"}},
      {R"({\rtf1 \u65533?\u-32768?})", {"\uFFFD\u8000"}},
  };
  for (const auto& [rtf, lines] : cases) EXPECT_EQ(Read(rtf), lines) << rtf;
}

TEST(RtfReader, CodePagesOfDocumentAndFonts) {
  const std::string fonts = R"({\fonttbl{\f0\fnil\fcharset238 Tahoma;}{\f1\fnil\fcharset0 Arial;}{\f2\fcharset1 X;}{\f3\fcharset99 Y;}})";
  const std::vector<std::pair<std::string, Lines>> cases = {
      {R"({\rtf1 \'b3})", {"³"}},                                // no code page given: 1252
      {R"({\rtf1\ansi \'b3})", {"³"}},
      {R"({\rtf1\ansi\ansicpg1250 \'b3)" "\xb3}", {"łł"}},
      {R"({\rtf1\ansicpg1250\ansi \'b3})", {"ł"}},               // an explicit code page wins
      {R"({\rtf1\ansi\ansicpg1252 \'81\'8d\'8f\'90\'9d\'80\'9f})", {"\u0081\u008D\u008F\u0090\u009D€Ÿ"}},
      {R"({\rtf1\ansi\ansicpg1252\deff0)" + fonts + R"(\'b3\f1\'b3\f2\'b3\f3\'b3\plain\'b3})", {"ł³³³ł"}},
      {R"({\rtf1\ansi\ansicpg1250\deff1)" + fonts + R"(\'b3{\f0\'b3}\'b3\f2\'b3\f7\'b3})", {"³ł³łł"}},
      {R"({\rtf1\ansi\ansicpg1251 ascii only})", {"ascii only"}},
      {R"({\rtf1\ansi\ansicpg1251 \u1046\'c6})", {"Ж"}},         // a skipped fallback is never decoded
  };
  for (const auto& [rtf, lines] : cases) EXPECT_EQ(Read(rtf), lines) << rtf;
}

TEST(RtfReader, TrailingBlanksAndNulAfterTheDocument) {
  EXPECT_EQ(Read(Bytes("{\\rtf1 a\\par}\r\n \t\0\0")), Lines{"a"});
}

// Every case must be refused, at the offset given, and still come through
// the plain-text fallback of ReadDocumentLines.
TEST(RtfReader, RefusesHostileAndBrokenDocuments) {
  struct Case {
    const char* name;
    std::string bytes;
    std::size_t offset;
  };
  const std::string deep = std::string(100000, '{');
  const std::string blob = [] {
    std::string b;
    for (unsigned x = 12345; b.size() < 4096;) {
      x = x * 1103515245u + 12345u;
      b += static_cast<char>(x >> 24);
    }
    return b;
  }();
  std::string many_fonts = "{\\rtf1{\\fonttbl";
  for (int i = 0; i <= 4096; ++i) many_fonts += "\\f" + std::to_string(i);
  many_fonts += "}}";
  const std::vector<Case> cases = {
      {"empty input", "", 0},
      {"no {\\rtf", "hello", 0},
      {"not \\rtf but \\rtfx", "{\\rtfx}", 0},
      {"byte-order mark first", "\xEF\xBB\xBF{\\rtf1 a}", 0},
      {"random bytes", blob, 0},
      {"100000 nested groups", "{\\rtf1" + deep, 6 + 199},
      {"unterminated group", "{\\rtf1 {\\b a}", 13},
      {"extra }", "{\\rtf1 a}}", 9},
      {"text after the end", "{\\rtf1 a} b", 10},
      {"\\bin negative", "{\\rtf1 \\bin-1 x}", 7},
      {"\\bin huge", "{\\rtf1 \\bin99999999999 x}", 7},
      {"\\bin past the end", "{\\rtf1 \\bin9 abc}", 7},
      {"\\u-1", "{\\rtf1 \\u-1 x}", 7},
      {"\\u-2", "{\\rtf1 \\u-2 x}", 7},
      {"\\u99999999", "{\\rtf1 \\u99999999 x}", 7},
      {"\\u without number", "{\\rtf1 \\u x}", 7},
      {"\\uc too large", "{\\rtf1 \\uc11 x}", 7},
      {"40-letter control word", "{\\rtf1 \\" + std::string(40, 'a') + " x}", 7},
      {"20-digit parameter", "{\\rtf1 \\fs12345678901234567890 x}", 7},
      {"parameter over int32", "{\\rtf1 \\fs2147483648 x}", 7},
      {"minus without digits", "{\\rtf1 \\fs- x}", 7},
      {"NUL in text", Bytes("{\\rtf1 a\0b}"), 8},
      {"NUL after backslash", Bytes("{\\rtf1 a\\\0}"), 9},
      {"\\' at the end", "{\\rtf1 \\'", 7},
      {"\\' with one digit", "{\\rtf1 \\'a}", 7},
      {"\\'zz", "{\\rtf1 \\'zz}", 7},
      {"lone backslash at the end", "{\\rtf1 \\", 7},
      {"Cyrillic code page byte", "{\\rtf1\\ansi\\ansicpg1251 \\'c6}", 24},
      {"Cyrillic font byte", "{\\rtf1{\\fonttbl{\\f0\\fcharset204 X;}}\\f0 \xc6}", 40},
      {"too many fonts", many_fonts, many_fonts.rfind("\\f")},
      {"too many lines", "{\\rtf1 " + std::string(kMaxDocumentLines + 1, '\n') + [] {
         std::string pars;
         for (std::size_t i = 0; i <= kMaxDocumentLines; ++i) pars += "\\par";
         return pars;
       }() + "}", 7 + kMaxDocumentLines + 1 + 4 * kMaxDocumentLines},
  };
  for (const Case& c : cases) {
    Lines lines = {"stale"};
    RtfError error;
    EXPECT_FALSE(ReadRtfDocument(c.bytes, lines, &error)) << c.name;
    EXPECT_TRUE(lines.empty()) << c.name;
    EXPECT_EQ(error.offset, c.offset) << c.name << ": " << error.message;
    EXPECT_FALSE(error.message.empty()) << c.name;
    EXPECT_FALSE(ReadRtfDocument(c.bytes, lines)) << c.name << " (without an error record)";
    EXPECT_EQ(ReadDocumentLines(c.bytes), ReadPlainTextLines(c.bytes)) << c.name;
  }
}

// ---------------------------------------------------------------- fixtures

TEST(RtfFixtures, WrittenByLibreOffice) {
  EXPECT_EQ(Read(ReadFile(DataFile("libreoffice_31.rtf"))), SplitAtLf(ReadFile(DataFile("libreoffice_31.txt"))));
}

// Documents in the form the Windows rich-edit control writes. On a Western
// system the document's code page is 1252 while the font still carries the
// East European charset, and the letters must come out Polish all the same.
TEST(RtfFixtures, RichEditControl) {
  const Lines polish = {"Łuk kompensacyjny „U”", "Temperatura: 130°C", "Zażółć gęślą jaźń",
                        "ĄĆĘŁŃÓŚŹŻ\tąćęłńóśźż", "", "Koniec"};
  const std::vector<std::pair<std::string, Lines>> cases = {
      {"richedit_cp1250.rtf", polish},
      {"richedit_cp1252_ee_font.rtf", polish},
      {"richedit_unicode.rtf", {"Grecki σ, cyrylica Ж, żółw", "chiński 中 i emotka 😀", "zero: łąŁ"}},
  };
  for (const auto& [name, lines] : cases) EXPECT_EQ(Read(ReadFile(DataFile(name))), lines) << name;
}

// ---------------------------------------------------------------- other readers

// The named entities unrtf uses for the characters of ProjectLines().
std::string DecodeHtmlText(std::string_view html) {
  static const std::map<std::string, std::string, std::less<>> kNamed = {
      {"quot", "\""}, {"amp", "&"}, {"lt", "<"},     {"gt", ">"},      {"nbsp", "\u00A0"},
      {"oacute", "ó"}, {"Oacute", "Ó"}, {"euro", "€"}, {"sigma", "σ"}, {"deg", "°"}, {"Delta", "Δ"}};
  std::string out;
  for (std::size_t i = 0; i < html.size();) {
    if (html[i] == '<') {
      const std::size_t end = html.find('>', i);
      const std::string_view tag = html.substr(i, end - i + 1);
      if (tag == "<br>") out += '\n';
      i = end + 1;
    } else if (html[i] == '&') {
      const std::size_t end = html.find(';', i);
      const std::string name(html.substr(i + 1, end - i - 1));
      if (name[0] == '#') {
        text::AppendUtf8(out, static_cast<char32_t>(std::stoul(name.substr(1))));
      } else {
        const auto it = kNamed.find(name);
        EXPECT_NE(it, kNamed.end()) << "entity &" << name << ";";
        if (it != kNamed.end()) out += it->second;
      }
      i = end + 1;
    } else if (html[i] == '\n') {
      ++i;  // HTML source line ends are no text
    } else {
      out += html[i++];
    }
  }
  return out;
}

bool IsAscii(const std::string& s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

bool FitsCp1250(const std::string& s) {
  std::size_t missing = 0;
  text::Utf8ToCp1250(s, &missing);
  return missing == 0;
}

// unrtf renders our document in two ways, neither whole, so each is checked
// where it is right:
// - its text output writes each character's code point cut to one byte and
//   shows the "?" fallback of \uN, so ASCII lines come out exactly and a
//   character outside Windows-1250 as "?";
// - its HTML output decodes Windows-1250 properly (as entities) but drops
//   the rest of a word after a \uN, so lines without such characters come
//   out exactly.
TEST(RtfOtherReaders, UnrtfReadsOurDocument) {
  if (!OnPath("unrtf")) GTEST_SKIP() << "unrtf is not installed";
  TempDir dir;
  const Lines lines = ProjectLines();
  WriteFile(dir.path / "project.rtf", WriteRtfDocument(lines));
  const std::string rtf = (dir.path / "project.rtf").string();
  ASSERT_EQ(std::system(("unrtf --text '" + rtf + "' > '" + rtf + ".txt' 2>/dev/null").c_str()), 0);
  ASSERT_EQ(std::system(("unrtf --html '" + rtf + "' > '" + rtf + ".html' 2>/dev/null").c_str()), 0);

  // Text: a header of "###" lines, an empty line and a rule, then one line
  // per paragraph.
  Lines text = SplitAtLf(ReadFile(rtf + ".txt"));
  std::erase_if(text, [](const std::string& l) { return l.starts_with("###"); });
  ASSERT_GE(text.size(), 2u);
  EXPECT_EQ(text[0], "");
  EXPECT_EQ(text[1], "-----------------");
  text.erase(text.begin(), text.begin() + 2);
  ASSERT_EQ(text.size(), lines.size());
  EXPECT_EQ(text[9], "Greek sigma ?, Cyrillic Zhe ?");

  const std::string html = ReadFile(rtf + ".html");
  const std::size_t body = html.find("<body>");
  const std::size_t body_end = html.find("</body>");
  ASSERT_NE(body, std::string::npos);
  ASSERT_NE(body_end, std::string::npos);
  const Lines html_lines = SplitAtLf(DecodeHtmlText(std::string_view(html).substr(body, body_end - body)));
  ASSERT_EQ(html_lines.size(), lines.size());

  int ascii = 0, cp1250 = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (IsAscii(lines[i])) {
      EXPECT_EQ(text[i], lines[i]) << "text, line " << i + 1;
      ++ascii;
    }
    if (FitsCp1250(lines[i])) {
      EXPECT_EQ(html_lines[i], lines[i]) << "HTML, line " << i + 1;
      cp1250 += IsAscii(lines[i]) ? 0 : 1;
    }
  }
  EXPECT_GE(ascii, 10);
  EXPECT_GE(cp1250, 10);
}

// LibreOffice reads our document, the fixtures and small documents of the
// reader's features to the same lines as we do. (Where it reads otherwise,
// the reader follows the RTF rules: it gives "?" for a lone surrogate,
// private-use characters for the undefined bytes of Windows-1252, a soft
// hyphen for \-, ignores \deffN for text without \fN, and skips \uN
// fallbacks past the end of a group.) One
// conversion run takes all files: starting it costs seconds.
TEST(RtfOtherReaders, LibreOfficeReadsLikeWeDo) {
  if (!OnPath("soffice")) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
  TempDir dir;
  Lines lines = ProjectLines();
  lines[29] = "\tTabulator i emotka 😀";
  WriteFile(dir.path / "project.rtf", WriteRtfDocument(lines));
  std::vector<std::pair<std::string, Lines>> files = {{"project", lines}};
  std::string command = "soffice -env:UserInstallation=file://" + (dir.path / "profile").string() +
                        " --headless --convert-to 'txt:Text (encoded):UTF8' --outdir '" +
                        (dir.path / "out").string() + "' '" + (dir.path / "project.rtf").string() + "'";
  for (const char* name : {"libreoffice_31", "richedit_cp1250", "richedit_cp1252_ee_font", "richedit_unicode"}) {
    command += " '" + DataFile(std::string(name) + ".rtf").string() + "'";
    files.push_back({name, Read(ReadFile(DataFile(std::string(name) + ".rtf")))});
  }
  const std::string features[] = {
      "{\\rtf1 a\\line b\\\r\nc\\\nd}",
      "{\\rtf1 a\r\nb\rc\n}",
      R"({\rtf1 a\par\sect b\sect c\page d\par\page\par})",
      R"({\rtf1 \emdash\endash\lquote\rquote\ldblquote\rdblquote\bullet\~\_})",
      R"({\rtf1 x{\*\unknown hidden {nested}}y{\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}}})",
      R"({\rtf1 {\header h}{\*\generator g}{\info{\title T}}{\colortbl;\red0;}{\stylesheet{\s0 N;}}b\par})",
      R"({\rtf1 \u322?x\u322\'b3x\uc2\u322??x{\uc0\u261}\u261?})",
      R"({\rtf1 \'b3\ansicpg1250\'b3\u1046?\u-10179?\u-8704?})",
      R"({\rtf1\ansi\ansicpg1251 \u1046\'c6})",
  };
  for (std::size_t i = 0; i < std::size(features); ++i) {
    const std::string name = "feature" + std::to_string(i);
    WriteFile(dir.path / (name + ".rtf"), features[i]);
    command += " '" + (dir.path / (name + ".rtf")).string() + "'";
    files.push_back({name, Read(features[i])});
  }
  ASSERT_EQ(std::system((command + " >/dev/null 2>&1").c_str()), 0);
  for (const auto& [name, expected] : files) {
    std::string text = ReadFile(dir.path / "out" / (name + ".txt"));
    ASSERT_TRUE(text.starts_with("\xEF\xBB\xBF")) << name;
    EXPECT_EQ(SplitAtLf(std::string_view(text).substr(3)), expected) << name;
  }
}

}  // namespace
}  // namespace zorvan::project
