// The readable form of language files: a faithful round trip, and every
// problem reported with its line instead of being cut.

#include "localisation/language_text.h"

#include <gtest/gtest.h>

#include "records.h"

namespace zorvan {
namespace {

using test::Rec;

// Records go to text and back with no problem reported and every field equal. The fields include
// leading and repeated blanks, tabs, backslashes, line feeds and carriage returns, which the text
// has to carry without splitting a field or a line.
TEST(LanguageText, RoundTripKeepsEveryRecordExactly) {
  const std::vector<LanguageRecord> records = {
      Rec("KEY", "", "Comments"),
      Rec("  Plik   Pomoc", "  File   Help", "ZORVAN-CALC; StatusBarMenu"),
      Rec("Łódź\tźródło", "tab\there\\back", "c"),
      Rec("#hash", "line\nfeed\rreturn", ""),
      {"\x81\x01", u"\U0001F601 \xD801 x", "\x98"},  // undefined bytes, a pair and a lone surrogate
      {"fffd", u"\uFFFD\uFFFF", ""},  // the replacement character is a character too
      Rec("", "", ""),
  };
  std::vector<std::string> problems;
  const std::string text = LanguageRecordsToText(records);
  const auto back = LanguageRecordsFromText(text, problems);
  // Only the first problem is streamed, and the guard keeps problems[0] from being read on an
  // empty vector.
  EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems[0]);
  // ASSERT rather than EXPECT, so the loop below never indexes past the end of back.
  ASSERT_EQ(back.size(), records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    EXPECT_EQ(back[i].key, records[i].key) << i;
    EXPECT_EQ(back[i].translation, records[i].translation) << i;
    EXPECT_EQ(back[i].comment, records[i].comment) << i;
  }
  // 13 characters: "KEY" (3), a tab, the empty translation, a tab, then "Comments" (8) make 3 + 1
  // + 0 + 1 + 8.
  EXPECT_EQ(text.substr(0, 13), "KEY\t\tComments");
}

TEST(LanguageText, ProblemsAreReportedWithTheirLine) {
  struct Case {
    std::string line;
    const char* problem;
  };
  // 65 is one over the limit of 64 that the messages name. The key and comment are counted in
  // characters, the translation in UTF-16 units.
  const std::string key65(65, 'k');
  const Case cases[] = {
      {key65 + "\tx", "line 2: the key has 65 characters, more than 64"},
      {"k\t" + std::string(65, 'x'), "line 2: the translation has 65 UTF-16 units, more than 64"},
      {"k\tx\t" + std::string(65, 'c'), "line 2: the comment has 65 characters, more than 64"},
      {"σ\tsigma", "line 2: key: \"σ\" (U+03C3) has no Windows-1250 code"},
      {"k\tx\t日本", "line 2: comment: \"日\" (U+65E5) has no Windows-1250 code"},
      {"k\tĀ", "line 2: the translation's character 1 (U+0100) has a low byte of 0 and would end it"},
      {"k", "line 2: needs key, tab, translation and optionally tab, comment; has 1 field(s)"},
      {"k\tx\tc\td", "line 2: needs key, tab, translation and optionally tab, comment; has 4 field(s)"},
      {"k\\q\tx", "line 2: key: unknown escape \\q"},
      {"k\t\\u12", "line 2: translation: \\u needs four hexadecimal digits"},
      {"k\tx\\", "line 2: translation: a backslash at the end of a field"},
  };
  for (const auto& c : cases) {
    // A fresh vector for each case, so exactly one message is expected per bad line.
    std::vector<std::string> problems;
    const auto records = LanguageRecordsFromText("# comment\n" + c.line + "\nok\tfine\n", problems);
    ASSERT_EQ(problems.size(), 1u) << c.line;
    EXPECT_EQ(problems[0], c.problem);
    ASSERT_EQ(records.size(), 1u) << c.line;  // the good line still counts
  }
}

TEST(LanguageText, WindowsLineEndsAndBlankLinesAreSkipped) {
  std::vector<std::string> problems;
  // The "\r" before each "\n" is dropped, the blank lines give neither record nor problem, and the
  // last line needs no line end. records[1] equal to "B" shows that no stray "\r" stays in a
  // field.
  const auto records = LanguageRecordsFromText("a\tA\r\n\r\n\nb\tB", problems);
  EXPECT_TRUE(problems.empty());
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].translation, u"B");
}

}  // namespace
}  // namespace zorvan
