// The manuals beside the program, as text-to-rtf made them from their
// sources and as the help window reads them.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/byte_source.h"
#include "project/rtf.h"
#include "project/text_document.h"

namespace zorvan::project {
namespace {

using Lines = std::vector<std::string>;

struct Manual {
  std::string file;    // in the program's directory
  std::string source;  // under data/manual/
  // Texts the manual must hold with every letter intact: the program's own
  // captions in that language, and each of the language's letters.
  std::vector<std::string> texts;
  std::string letters;
};

const std::vector<Manual>& Manuals() {
  static const std::vector<Manual> manuals = {
      {"ZORVANFIXH.PLK",
       "plk.txt",
       {"„Naprężenie σ [MPa]”", "„Skuteczność kompensacji [%]”", "„Całkowita długość rury [m]”",
        "„Kompensator mieszkowy”", "„ß=”", "„Zakończyć pracę programu?”", "cm²", "90° + β"},
       "ąćęłńóśźżĄĘŁÓŻ"},
      {"ZORVANFIXH.ENU",
       "enu.txt",
       {"“Stress σ [MPa]”", "“Compensation efficiency [%]”", "“Bellows compensator”", "“β=”",
        "“Close the program?”", "cm²", "90° + β", "“Przekroczone naprężenia w przewodzie.”"},
       "–·×"},
      {"ZORVANFIXH.DEU",
       "deu.txt",
       {"„Spannung σ [MPa]“", "„Gesamtrohrlänge [m]“", "„Balgkompensator“", "„β=“",
        "„Programm beenden?“", "cm²", "90° + β"},
       "äöüßÄÖÜ"},
  };
  return manuals;
}

std::string ShippedPath(const Manual& m) { return std::string(ZORVAN_BIN_DIR) + "/" + m.file; }

bool ReadWhole(const std::string& path, std::string& bytes) {
  FileSource source(path);
  bytes.clear();
  char buf[4096];
  for (std::size_t n; source.IsOpen() && (n = source.Read(buf, sizeof buf)) > 0;) bytes.append(buf, n);
  return source.IsOpen() && !source.Failed();
}

// The source's lines and which of them are headings ("# " marks them).
struct Source {
  Lines lines;
  std::vector<std::size_t> headings;
};

Source ReadSource(const Manual& m) {
  Source s;
  FileSource file(std::string(ZORVAN_TEST_DATA) + "/../../data/manual/" + m.source);
  EXPECT_TRUE(file.IsOpen()) << m.source;
  EXPECT_TRUE(ReadDocument(file, s.lines)) << m.source;
  for (std::size_t i = 0; i < s.lines.size(); ++i) {
    if (s.lines[i].starts_with("# ")) {
      s.lines[i].erase(0, 2);
      s.headings.push_back(i);
    }
  }
  return s;
}

// Indices of the paragraphs written in bold: the writer ends every paragraph
// with "\par" and a line end, and opens a bold one with "\b ".
std::vector<std::size_t> BoldParagraphs(std::string_view rtf) {
  constexpr std::string_view kTextStart = "\\fs16 ";
  constexpr std::string_view kParagraphEnd = "\\par\r\n";
  std::vector<std::size_t> bold;
  std::size_t pos = rtf.find(kTextStart);
  if (pos == std::string_view::npos) return bold;
  pos += kTextStart.size();
  for (std::size_t n = 0; pos < rtf.size(); ++n) {
    if (rtf.substr(pos).starts_with("\\b ")) bold.push_back(n);
    const std::size_t end = rtf.find(kParagraphEnd, pos);
    if (end == std::string_view::npos) break;
    pos = end + kParagraphEnd.size();
  }
  return bold;
}

// A shipped manual: its bytes, its lines as our RTF reader gives them (as
// RTF, not through the plain-text fallback) and the indices of its headings.
struct Shipped {
  std::string bytes;
  Lines lines;
  std::vector<std::size_t> headings;
};

::testing::AssertionResult ReadShipped(const Manual& m, Shipped& s) {
  if (!ReadWhole(ShippedPath(m), s.bytes))
    return ::testing::AssertionFailure() << m.file << " missing in " << ZORVAN_BIN_DIR;
  RtfError error;
  if (!ReadRtfDocument(s.bytes, s.lines, &error))
    return ::testing::AssertionFailure() << m.file << ": " << error.offset << ": " << error.message;
  s.headings = BoldParagraphs(s.bytes);
  return ::testing::AssertionSuccess();
}

// "4.1" of "4.1 Tabela wyników", "" of a heading without a number.
std::string SectionNumber(const std::string& heading) {
  return heading.substr(0, heading.find_first_not_of("0123456789."));
}

// Each manual is an RTF document that our reader takes as RTF (not through
// the plain-text fallback) and whose text is its source's, letter for
// letter: the characters of Windows-1250 as bytes, the rest (β, σ, ², −) as
// \u escapes. Its headings are exactly the source's "# " lines, in bold.
TEST(Manuals, ShippedBesideTheProgramWithTheirSourceText) {
  for (const Manual& m : Manuals()) {
    SCOPED_TRACE(m.file);
    Shipped shipped;
    ASSERT_TRUE(ReadShipped(m, shipped));
    FileSource file(ShippedPath(m));
    Lines lines;
    ASSERT_TRUE(ReadDocument(file, lines));
    EXPECT_EQ(lines, shipped.lines);

    const Source source = ReadSource(m);
    EXPECT_EQ(lines, source.lines);
    EXPECT_EQ(shipped.headings, source.headings);

    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    EXPECT_EQ(all.find("\uFFFD"), std::string::npos);
    for (const std::string& text : m.texts) EXPECT_NE(all.find(text), std::string::npos) << text;
    for (std::size_t i = 0; i < m.letters.size();) {
      std::size_t next = i + 1;
      while (next < m.letters.size() && (static_cast<unsigned char>(m.letters[next]) & 0xC0) == 0x80) ++next;
      EXPECT_NE(all.find(m.letters.substr(i, next - i)), std::string::npos) << m.letters.substr(i, next - i);
      i = next;
    }
  }
}

// The three languages have the same sections: the same number of headings,
// numbered alike, in the same order.
TEST(Manuals, SameSectionsInEveryLanguage) {
  std::vector<std::string> first_numbers;
  for (const Manual& m : Manuals()) {
    SCOPED_TRACE(m.file);
    Shipped shipped;
    ASSERT_TRUE(ReadShipped(m, shipped));
    std::vector<std::string> numbers;
    for (std::size_t i : shipped.headings) {
      ASSERT_LT(i, shipped.lines.size());
      numbers.push_back(SectionNumber(shipped.lines[i]));
    }
    EXPECT_GE(numbers.size(), 20u);
    if (first_numbers.empty())
      first_numbers = numbers;
    else
      EXPECT_EQ(numbers, first_numbers);
  }
}

// unrtf, an independent reader, reads every manual and sets each heading
// in bold, and no other text.
TEST(Manuals, UnrtfShowsTheHeadingsInBold) {
  if (std::system("command -v unrtf >/dev/null 2>&1") != 0) GTEST_SKIP() << "unrtf is not installed";
  for (const Manual& m : Manuals()) {
    SCOPED_TRACE(m.file);
    Shipped shipped;
    ASSERT_TRUE(ReadShipped(m, shipped));
    FILE* pipe = popen(("unrtf --html '" + ShippedPath(m) + "' 2>/dev/null").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string html;
    char buf[4096];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) html.append(buf, n);
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    std::vector<std::string> bold_texts;
    for (std::size_t pos = 0; (pos = html.find("<b>", pos)) != std::string::npos;) {
      const std::size_t end = html.find("</b>", pos);
      ASSERT_NE(end, std::string::npos);
      bold_texts.push_back(html.substr(pos + 3, end - pos - 3));
      pos = end;
    }
    ASSERT_EQ(bold_texts.size(), shipped.headings.size());
    // The section numbers are ASCII and come out as they are.
    for (std::size_t k = 0; k < bold_texts.size(); ++k)
      EXPECT_TRUE(bold_texts[k].starts_with(SectionNumber(shipped.lines[shipped.headings[k]]))) << bold_texts[k];
  }
}

}  // namespace
}  // namespace zorvan::project
