// The language file format: key form, the 259-byte record, bounded reading,
// appending after the last whole record, titles and the names that are
// accepted as language files.

#include "localisation/language_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "records.h"
#include "support/temp_dir.h"
#include "text/utf16.h"

namespace zorvan {
namespace {

using test::Rec;

TEST(LanguageKey, PolishLettersHaveTheirWindows1250Codes) {
  // Each Polish letter becomes the single byte the expected string lists for it, so a key has one
  // byte per character.
  EXPECT_EQ(ToLanguageKey("ĄąĆćĘęŁłŃńÓóŚśŹźŻż"),
            "\xA5\xB9\xC6\xE6\xCA\xEA\xA3\xB3\xD1\xF1\xD3\xF3\x8C\x9C\x8F\x9F\xAF\xBF");
  // The literal is split after the escape because a hex escape takes every following hex digit, so
  // \xB9d would be read as one escape.
  EXPECT_EQ(ToLanguageKey("Błąd"), "B\xB3\xB9" "d");
  // A character Windows-1250 lacks becomes "?".
  EXPECT_EQ(ToLanguageKey("Naprężenie σ"), "Napr\xEA\xBF" "enie ?");
}

TEST(LanguageKey, OnlyTheFirst64CharactersCount) {
  const std::string seventy_l(70, 'a');
  // Seventy characters are cut to the first 64.
  EXPECT_EQ(ToLanguageKey(seventy_l), std::string(64, 'a'));
  // Counted in characters, not UTF-8 bytes.
  std::string polish;
  for (int i = 0; i < 70; ++i) polish += "ł";
  // Each ł is two UTF-8 bytes. Counting bytes would keep 32 letters; counting characters keeps 64
  // one-byte codes.
  EXPECT_EQ(ToLanguageKey(polish), std::string(64, '\xB3'));
}

// The record of the illustration: key Plik, translation File, comment.
TEST(LanguageRecordFormat, BytesAtTheirOffsets) {
  // The layout the expected bytes show: byte 0 is zero and byte 1 holds the key length. The key
  // sits at 2..65, the translation's high bytes at 66..129 and its low bytes at 130..193. The
  // comment length is at 194 and the comment at 195..258.
  const std::string bytes = EncodeLanguageRecord(Rec("Plik", "File", "ZORVAN-CALC; X"));
  ASSERT_EQ(bytes.size(), 259u);
  // Starting from zeros makes every unused byte part of the check, so all padding must be zero.
  std::string expected(259, '\0');
  expected[1] = 4;
  expected.replace(2, 4, "Plik");
  expected.replace(130, 4, "File");  // high bytes at 66..69 stay 0
  // "ZORVAN-CALC; X" is 14 characters; no byte holds a translation length.
  expected[194] = 14;
  expected.replace(195, 14, "ZORVAN-CALC; X");
  EXPECT_EQ(bytes, expected);
}

TEST(LanguageRecordFormat, TranslationsAsTheFileHoldsThem) {
  struct Case {
    const char* name;
    std::u16string translation;
    std::u16string read_back;
  };
  const std::u16string sixty_four(64, u'x');
  // A translation is stored as at most 64 units. On reading it ends at 64 units or at the first
  // unit whose low byte is zero. That is why U+0100 ends it, while U+0141 and U+03C3 survive with
  // their high bytes.
  const Case cases[] = {
      {"64 units whole", sixty_four, sixty_four},
      {"beyond 64 cut", sixty_four + u"yz", sixty_four},
      {"U+0100 ends it", u"ab\u0100cd", u"ab"},
      {"high byte kept", u"\u0141\u03C3", u"\u0141\u03C3"},
      {"empty", u"", u""},
  };
  for (const auto& c : cases) {
    LanguageRecord r{"k", c.translation, ""};
    // Encoding then decoding must give the listed read-back value.
    EXPECT_EQ(DecodeLanguageRecord(EncodeLanguageRecord(r)).translation, c.read_back) << c.name;
  }
}

TEST(LanguageRecordFormat, LengthFieldsOver64CountAs64) {
  std::string bytes = EncodeLanguageRecord(Rec("abc", "", "c"));
  // Both length bytes exceed the 64-byte fields; decoding caps each at 64, so key and comment come
  // back as their full fields.
  bytes[1] = static_cast<char>(200);
  bytes[194] = static_cast<char>(255);
  const LanguageRecord r = DecodeLanguageRecord(bytes);
  EXPECT_EQ(r.key.size(), 64u);
  EXPECT_EQ(r.comment.size(), 64u);
}

TEST(LanguageRecordFormat, ProblemsThatWouldBeCut) {
  // RecordProblem reports what encoding would lose: a key or comment over 64 bytes, a translation
  // over 64 units, or a unit with a zero low byte such as U+0200, which would end the translation
  // early.
  EXPECT_FALSE(RecordProblem(Rec("Plik", "File", "c")));
  EXPECT_TRUE(RecordProblem({std::string(65, 'k'), u"", ""}));
  EXPECT_TRUE(RecordProblem({"k", std::u16string(65, u'x'), ""}));
  EXPECT_TRUE(RecordProblem({"k", u"a\u0200", ""}));
  EXPECT_TRUE(RecordProblem({"k", u"", std::string(65, 'c')}));
}

TEST(LanguageFileReading, OnlyWholeRecordsCount) {
  const std::string two = EncodeLanguageRecord(Rec("a", "A")) + EncodeLanguageRecord(Rec("b", "B"));
  // A tail of 0, 1 or 258 bytes is ignored and reading still succeeds; 258 is one byte short of a
  // record.
  for (std::size_t tail : {0u, 1u, 258u}) {
    const std::string bytes = two + std::string(tail, 'x');
    MemorySource source(bytes);
    std::vector<LanguageRecord> records;
    EXPECT_TRUE(ReadLanguageRecords(source, records)) << tail;
    ASSERT_EQ(records.size(), 2u) << tail;
    EXPECT_EQ(records[1].key, "b");
  }
}

TEST(LanguageFileReading, StopsAtTheRecordLimitAndSaysWhere) {
  // One more record than the limit, all zero bytes.
  const std::string bytes((kMaxLanguageRecords + 1) * kLanguageRecordSize, '\0');
  MemorySource source(bytes);
  std::vector<LanguageRecord> records;
  std::string error;
  // Reading fails, keeps exactly the records up to the limit, and the error text says where it
  // stopped.
  EXPECT_FALSE(ReadLanguageRecords(source, records, &error));
  EXPECT_EQ(records.size(), kMaxLanguageRecords);
  EXPECT_NE(error.find("record 65537"), std::string::npos) << error;
}

TEST(LanguageFileAppending, GoesAfterTheLastWholeRecordSoABrokenTailStaysReadable) {
  test::TempDir dir;
  // The header, the title and one entry make three records, followed here by six broken bytes.
  const std::string good = test::LanguageFileBytes("English", {Rec("Plik", "File")});
  const std::string path = dir.Write("ZORVANL.ENU", good + "broken");
  // The append starts where the last whole record ends. The broken tail is replaced, and the file
  // ends up exactly one record longer than the good part.
  ASSERT_TRUE(AppendLanguageRecord(path, Rec("Nowy", "")));
  const std::string after = dir.Read("ZORVANL.ENU");
  EXPECT_EQ(after.size(), good.size() + kLanguageRecordSize);
  EXPECT_EQ(after.substr(0, good.size()), good);
  std::vector<LanguageRecord> records;
  ASSERT_TRUE(ReadLanguageFile(path, records));
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[3].key, "Nowy");
  EXPECT_TRUE(records[3].translation.empty());
}

// A missing key is appended only to a regular file whose permission bits
// allow writing, never through a symbolic link, also when root runs the
// program.
TEST(LanguageFileAppending, NeitherThroughALinkNorIntoAReadOnlyFile) {
  test::TempDir dir;
  const std::string good = test::LanguageFileBytes("English", {Rec("Plik", "File")});
  dir.Write("elsewhere", good);
  // The link points at a file outside the language file names; the read-only file gets mode 0444
  // below.
  std::filesystem::create_symlink(dir.Path("elsewhere"), dir.Path("ZORVANL.LNK"));
  dir.Write("ZORVANL.RO", good);
  ::chmod(dir.Path("ZORVANL.RO").c_str(), 0444);
  for (const char* name : {"ZORVANL.LNK", "ZORVANL.RO"}) {
    // Each append fails and leaves the file, and for the link its target, byte for byte as before.
    EXPECT_FALSE(AppendLanguageRecord(dir.Path(name), Rec("Nowy", ""))) << name;
    EXPECT_EQ(dir.Read(name), good) << name;
  }
  EXPECT_EQ(dir.Read("elsewhere"), good);
  // Read through the link, the file still translates.
  std::vector<LanguageRecord> records;
  // Reading through the link is allowed and yields the three records.
  EXPECT_TRUE(ReadLanguageFile(dir.Path("ZORVANL.LNK"), records));
  EXPECT_EQ(records.size(), 3u);
}

TEST(LanguageFileNames, OnlyBareLanguageFileNames) {
  struct Case {
    const char* name;
    bool accepted;
  };
  // Accepted names are ZORVANL. in any letter case followed by exactly three ASCII letters or
  // digits. Rejected are other lengths, other characters, any directory part, another base name
  // and the empty string.
  const Case cases[] = {
      {"ZORVANL.ENU", true},    {"zorvanl.enu", true},     {"ZORVANL.123", true},
      {"ZorvanL.Pl1", true},    {"ZORVANL.EN", false},     {"ZORVANL.ENUX", false},
      {"ZORVANL.E/U", false},   {"ZORVANL...", false},     {"../ZORVANL.ENU", false},
      {"/tmp/ZORVANL.ENU", false}, {"ZORVANX.ENU", false}, {"ZORVANFIXDAT.TXT", false},
      {"", false},              {"ZORVANL.E U", false},    {"ZORVANL.ĄĘŁ", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsLanguageFileName(c.name), c.accepted) << c.name;
}

TEST(LanguageFileNames, FoundInTheDirectoryWhateverTheCase) {
  test::TempDir dir;
  // An empty file written in lower case, and a directory that bears a language file's name.
  dir.Write("zorvanl.enu", "");
  std::filesystem::create_directory(dir.Path("ZORVANL.DIR"));
  // Asserted first so the dereference below never touches an empty result; the lookup ignores
  // letter case and returns the path as spelled on disk.
  ASSERT_TRUE(LanguageFilePath(dir.Dir(), "ZORVANL.ENU"));
  EXPECT_EQ(*LanguageFilePath(dir.Dir(), "ZORVANL.ENU"), dir.Path("zorvanl.enu"));
  EXPECT_FALSE(LanguageFilePath(dir.Dir(), "ZORVANL.DEU"));  // missing
  EXPECT_FALSE(LanguageFilePath(dir.Dir(), "ZORVANL.DIR"));  // not a regular file
  // Only a bare name is looked up; a full path gives nothing.
  EXPECT_FALSE(LanguageFilePath(dir.Dir(), dir.Path("zorvanl.enu")));  // a path
}

TEST(LanguageFileTitle, OnlyFilesWithTheKeyRecordHaveOne) {
  test::TempDir dir;
  struct Case {
    const char* name;
    std::string bytes;
    const char* title;
  };
  // The header record every titled file starts with: key KEY, empty translation, comment Comments.
  const std::string key = EncodeLanguageRecord(Rec("KEY", "", "Comments"));
  // The title is the second record's translation. It is taken only when the first record's key is
  // KEY and its comment is Comments, after trimming blanks and compared case-sensitively. A short,
  // broken or empty file gives an empty title.
  const Case cases[] = {
      {"valid", test::LanguageFileBytes("English", {}), "English"},
      {"blanks around KEY and Comments",
       EncodeLanguageRecord(Rec(" KEY ", "", "Comments  ")) + EncodeLanguageRecord(Rec("x", "Deutsch")), "Deutsch"},
      {"empty title", test::LanguageFileBytes("", {}), ""},
      {"one record only", key, ""},
      {"second record broken", key + std::string(100, 'x'), ""},
      {"other first key", EncodeLanguageRecord(Rec("Key", "", "Comments")) + EncodeLanguageRecord(Rec("x", "T")), ""},
      {"other first comment", EncodeLanguageRecord(Rec("KEY", "", "Comment")) + EncodeLanguageRecord(Rec("x", "T")),
       ""},
      {"empty file", "", ""},
  };
  for (const auto& c : cases) {
    // Each case overwrites the same file.
    const std::string path = dir.Write("ZORVANL.TST", c.bytes);
    EXPECT_EQ(ReadLanguageTitle(path), c.title) << c.name;
  }
  // A missing file also gives an empty title.
  EXPECT_EQ(ReadLanguageTitle(dir.Path("ZORVANL.NOT")), "");
}

}  // namespace
}  // namespace zorvan
