/*
 * Tests how raw bytes become display lines. Line ends are split, and the text encoding is chosen
 * from a leading mark or from whether the bytes are valid UTF-8, with Windows-1250 as the
 * fallback. Input that reads as whole RTF is parsed as RTF, and anything else is shown as plain
 * text. The tests also cover reading through ByteSource objects, the byte and line limits, and
 * failures being reported through the error string.
 */
#include "project/text_document.h"

#include <gtest/gtest.h>

#include "project/rtf.h"

namespace zorvan::project {
namespace {

using Lines = std::vector<std::string>;

// Builds a string from a literal while keeping embedded NUL bytes, which the const char*
// constructor would stop at.
template <std::size_t N>
std::string Bytes(const char (&literal)[N]) {
  // N counts the literal's terminating NUL, so N - 1 drops only that one. For example,
  // Bytes("a\0b") has N 4 and gives 3 bytes.
  return std::string(literal, N - 1);
}

TEST(PlainText, LineEnds) {
  // CR LF is one line end, and a lone CR or a lone LF is one each.
  const std::vector<std::pair<std::string, Lines>> cases = {
      {"", {}},
      {"a", {"a"}},
      {"a\n", {"a"}},              // a final line end starts no line
      {"a\n\n", {"a", ""}},
      {"\n", {""}},
      {"\r\n\r\n", {"", ""}},
      {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
      {"a\n\rb", {"a", "", "b"}},  // LF CR is two line ends
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\r", {"a"}},
  };
  for (const auto& [bytes, lines] : cases) EXPECT_EQ(ReadPlainTextLines(bytes), lines) << bytes;
}

TEST(PlainText, Encodings) {
  // Windows-1250 is used as soon as any byte breaks UTF-8. That is why the valid UTF-8 pair in the
  // fourth case still comes out as two Windows-1250 characters.
  const std::vector<std::tuple<const char*, std::string, Lines>> cases = {
      {"Windows-1250 without a mark", "\xA3uk\r\n\xB3\xF3\xBF\xFF\x80", {"Łuk", "łóż˙€"}},
      {"UTF-8 mark", "\xEF\xBB\xBF\xC5\x81uk\n\xF0\x9F\x98\x80", {"Łuk", "😀"}},
      {"UTF-8 without a mark", "Instrukcja – zażółć\nŁódź", {"Instrukcja – zażółć", "Łódź"}},
      {"not UTF-8 throughout: Windows-1250", "\xC5\x81uk \xB3", {"Ĺ\u0081uk ł"}},
      {"UTF-8 malformed", "\xEF\xBB\xBF" "a\xC5\n\xFF" "b\xE2\x82", {"a\uFFFD", "\uFFFDb\uFFFD"}},
      {"UTF-16 LE", Bytes("\xFF\xFE\x41\x01u\0\r\0\n\0\xF3\0\x3D\xD8\x00\xDE"), {"Łu", "ó😀"}},
      {"UTF-16 BE", Bytes("\xFE\xFF\x01\x41\0u\0\r\0\n\0\xF3\xD8\x3D\xDE\x00"), {"Łu", "ó😀"}},
      {"UTF-16 odd last byte", Bytes("\xFF\xFEx\0y"), {"x"}},
      {"UTF-16 lone surrogates", Bytes("\xFF\xFE\x3D\xD8x\0\x00\xDE"), {"\uFFFDx\uFFFD"}},
      {"UTF-16 mark only", "\xFE\xFF", {}},
      {"NUL characters are kept", Bytes("a\0b\n\xFF\xFE"), {Bytes("a\0b"), "˙ţ"}},
  };
  for (const auto& [name, bytes, lines] : cases) EXPECT_EQ(ReadPlainTextLines(bytes), lines) << name;
}

TEST(PlainText, ThirtyOneLinesWithUtf8Mark) {
  std::string bytes = "\xEF\xBB\xBF";
  Lines expected;
  for (int i = 1; i <= 31; ++i) {
    // Every fifth line is empty (5, 10, … 30), so six empty lines must survive among the CR LF
    // ends.
    expected.push_back(i % 5 == 0 ? "" : "Wiersz " + std::to_string(i) + ": zażółć gęślą jaźń");
    bytes += expected.back() + "\r\n";
  }
  EXPECT_EQ(ReadPlainTextLines(bytes), expected);
}

TEST(PlainText, LinesPastTheLimitAreDropped) {
  // This input would give kMaxDocumentLines + 5 empty lines, and only the first kMaxDocumentLines
  // are kept.
  const Lines lines = ReadPlainTextLines(std::string(kMaxDocumentLines + 5, '\n'));
  EXPECT_EQ(lines.size(), kMaxDocumentLines);
}

TEST(Document, RtfWhenReadablePlainOtherwise) {
  // Only text that forms one complete group is RTF. An unclosed group, or bytes after the closing
  // brace, fall back to plain lines.
  const std::vector<std::pair<std::string, Lines>> cases = {
      {"{\\rtf1\\ansi\\ansicpg1250 \\'a3uk\\par}", {"Łuk"}},
      {"{\\rtf1 a\\par", {"{\\rtf1 a\\par"}},    // unterminated: shown as it is
      {"{\\rtf1 a}\n}", {"{\\rtf1 a}", "}"}},
      {"\xEF\xBB\xBF{\\rtf1 a}", {"{\\rtf1 a}"}},  // RTF is never UTF-8 with a mark
      {"plain \xB3", {"plain ł"}},
  };
  for (const auto& [bytes, lines] : cases) EXPECT_EQ(ReadDocumentLines(bytes), lines) << bytes;
}

// Gives a single 'x' and then reports failure, so a reader must check Failed() after reading stops
// instead of trusting the bytes it got.
class FailingSource final : public ByteSource {
 public:
  std::size_t Read(char* buf, std::size_t n) override {
    if (sent_) return 0;
    sent_ = true;
    return n == 0 ? 0 : (buf[0] = 'x', 1);
  }
  bool Failed() const noexcept override { return sent_; }

 private:
  bool sent_ = false;
};

TEST(Document, ReadFromSources) {
  Lines lines;
  std::string error;
  MemorySource rtf("{\\rtf1 a\\par b}");
  EXPECT_TRUE(ReadDocument(rtf, lines, &error));
  EXPECT_EQ(lines, (Lines{"a", "b"}));

  FileSource file(std::string(ZORVAN_TEST_DATA) + "/rtf/richedit_cp1252_ee_font.rtf");
  ASSERT_TRUE(file.IsOpen());
  EXPECT_TRUE(ReadDocument(file, lines));
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[2], "Zażółć gęślą jaźń");

  // One byte over kMaxDocumentBytes. The substring below is exactly the limit and is accepted.
  const std::string big(kMaxDocumentBytes + 1, 'a');
  MemorySource too_large(big);
  // A stale entry shows that a refused read clears the output.
  lines = {"stale"};
  EXPECT_FALSE(ReadDocument(too_large, lines, &error));
  EXPECT_TRUE(lines.empty());
  EXPECT_NE(error.find("larger"), std::string::npos) << error;

  FailingSource failing;
  EXPECT_FALSE(ReadDocument(failing, lines, &error));
  EXPECT_NE(error.find("failed"), std::string::npos) << error;

  MemorySource exact(std::string_view(big).substr(1));
  EXPECT_TRUE(ReadDocument(exact, lines));
  EXPECT_EQ(lines.size(), 1u);
}

}  // namespace
}  // namespace zorvan::project
