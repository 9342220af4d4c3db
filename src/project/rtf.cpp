#include "project/rtf.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>

#include "text/cp1250.h"
#include "text/utf16.h"

namespace zorvan::project {
namespace {

using text::AppendUtf8;

constexpr char kHexDigits[] = "0123456789abcdef";

void AppendHexByte(std::string& out, unsigned char b) {
  out += "\\'";
  out += kHexDigits[b >> 4];
  out += kHexDigits[b & 0x0F];
}

// A physical line of the written document is broken after this many bytes,
// between two characters; readers ignore CR and LF in the text.
constexpr std::size_t kWrapColumn = 200;

}  // namespace

std::string WriteRtfDocument(const std::vector<std::string>& lines, const std::vector<bool>& bold) {
  // The space after \fs16 ends the control word even when a line starts with
  // a digit, which would otherwise become part of its parameter.
  std::string out =
      "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fnil\\fcharset238 Tahoma;}}\r\n"
      "\\uc1\\pard\\f0\\fs16 ";
  std::size_t physical_start = out.rfind('\n') + 1;
  std::u16string units;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    // \b0 before the paragraph mark, so that the next paragraph starts
    // regular; the blank after \b ends the control word before a digit.
    const bool heading = n < bold.size() && bold[n];
    if (heading) out += "\\b ";
    for (std::size_t i = 0; i < line.size();) {
      if (out.size() - physical_start >= kWrapColumn) {
        out += "\r\n";
        physical_start = out.size();
      }
      char32_t cp = text::DecodeUtf8(line, i);
      // U+FFFE and U+FFFF are no characters; \u-2 and \u-1 make readers
      // (ours included) refuse the document.
      if (cp == 0xFFFE || cp == 0xFFFF) cp = text::kInvalidChar;
      if (cp == '\\' || cp == '{' || cp == '}') {
        out += '\\';
        out += static_cast<char>(cp);
      } else if (cp == '\t') {
        out += "\\tab ";
      } else if (cp < 0x20 || cp == 0x7F) {
        AppendHexByte(out, static_cast<unsigned char>(cp));
      } else if (cp < 0x80) {
        out += static_cast<char>(cp);
      } else if (const auto b = text::Cp1250FromCodePoint(cp)) {
        AppendHexByte(out, *b);
      } else {
        // \uN takes a signed 16-bit number; "?" is the one-byte fallback
        // that \uc1 tells older readers to show instead.
        units.clear();
        text::AppendUtf16(units, cp);
        for (char16_t u : units) {
          out += "\\u";
          out += std::to_string(u < 0x8000 ? int{u} : int{u} - 0x10000);
          out += '?';
        }
      }
    }
    if (heading) out += "\\b0";
    out += "\\par\r\n";
    physical_start = out.size();
  }
  out += '}';
  return out;
}

namespace {

constexpr std::size_t kMaxDepth = 200;
constexpr std::size_t kMaxWordLetters = 32;
constexpr std::size_t kMaxParamDigits = 10;
// \ucN: more fallback bytes than this per character is no real document.
constexpr int kMaxFallbackLength = 10;
// Documents use a few dozen fonts; the table must not grow with the file.
constexpr std::size_t kMaxFonts = 4096;

// Destinations whose content is not part of the plain text. They are
// skipped with everything nested in them; so is any destination marked
// with \*. Sorted, for the binary search.
constexpr std::array<std::string_view, 60> kSkippedDestinations = {
    "aftncn",     "aftnsep",      "aftnsepc",  "annotation", "atnauthor",
    "atnid",      "author",       "bkmkend",   "bkmkstart",  "colorschememapping",
    "colortbl",   "comment",      "datastore", "doccomm",    "docvar",
    "filetbl",    "fldinst",      "footer",    "footerf",    "footerl",
    "footerr",    "footnote",     "ftncn",     "ftnsep",     "ftnsepc",
    "generator",  "header",       "headerf",   "headerl",    "headerr",
    "info",       "keywords",     "latentstyles", "listoverridetable", "listtable",
    "listtext",   "nonesttables", "nonshppict", "object",    "operator",
    "pict",       "pn",           "pntext",    "pntxta",     "pntxtb",
    "private",    "revtbl",       "rsidtbl",   "shpinst",    "stylesheet",
    "subject",    "tc",           "template",  "themedata",  "title",
    "txe",        "userprops",    "xe",        "xmlnstbl",   "xmlopen",
};
static_assert(std::is_sorted(kSkippedDestinations.begin(), kSkippedDestinations.end()));

bool IsSkippedDestination(std::string_view word) {
  return std::binary_search(kSkippedDestinations.begin(), kSkippedDestinations.end(), word);
}

constexpr char32_t kBreak = 0xFFFFFFFF;
// A section or page break ends the paragraph it stands in, but after a
// paragraph mark (Word writes "\par\sect") it makes no empty one.
constexpr char32_t kEndParagraph = 0xFFFFFFFE;

// Control words that stand for a character of the text, or for a break.
struct CharacterWord {
  std::string_view word;
  char32_t cp;
};
constexpr CharacterWord kCharacterWords[] = {
    {"par", kBreak},      {"line", kBreak},      {"sect", kEndParagraph}, {"page", kEndParagraph},
    {"tab", '\t'},
    {"emdash", 0x2014},   {"endash", 0x2013},    {"emspace", 0x2003},   {"enspace", 0x2002},
    {"qmspace", 0x2005},  {"lquote", 0x2018},    {"rquote", 0x2019},    {"ldblquote", 0x201C},
    {"rdblquote", 0x201D}, {"bullet", 0x2022},   {"zwj", 0x200D},       {"zwnj", 0x200C},
    {"ltrmark", 0x200E},  {"rtlmark", 0x200F},
};

// The code page of a font's \fcharsetN; 0 for "the document's code page"
// (charset 1, the default charset, and charsets not listed).
int CharsetCodePage(std::int32_t charset) {
  switch (charset) {
    case 0: return 1252;
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    default: return 0;
  }
}

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// What the content of a group is.
enum class Destination : unsigned char { Text, FontTable, Skipped };

struct Group {
  Destination destination = Destination::Text;
  int fallback_length = 1;  // \ucN
  std::int32_t font = -1;   // \fN; -1 for the default font (\deffN)
  bool bold = false;        // \b, \b0
};

// One pass over the bytes with an explicit stack of groups: nesting costs
// memory in the stack (bounded by kMaxDepth), never recursion.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  bool Run(std::vector<std::string>& lines, RtfError* error, std::vector<bool>* bold);

 private:
  struct ControlWord {
    std::size_t offset;
    std::string_view word;
    bool has_param;
    std::int32_t param;
  };

  bool Fail(std::size_t offset, std::string message) {
    if (error_ == nullptr) return false;
    error_->offset = offset;
    error_->message = std::move(message);
    return false;
  }

  bool ReadControl();
  bool ReadControlWord(ControlWord& cw);
  bool Word(const ControlWord& cw);
  bool Byte(std::size_t offset, unsigned char b);
  bool Unicode(const ControlWord& cw);
  bool Finish();

  // True when the token just read is a fallback character of a \uN and is
  // to be dropped.
  bool SkipFallback() {
    if (fallback_left_ == 0) return false;
    --fallback_left_;
    return true;
  }
  bool InText() const { return groups_.back().destination == Destination::Text; }
  int CodePage() const;

  void FlushSurrogate() {
    if (high_surrogate_ != 0) AppendUtf8(line_, text::kInvalidChar);
    high_surrogate_ = 0;
  }
  // Notes whether the text going into the line is bold.
  void Weigh() { (groups_.back().bold ? line_has_bold_ : line_has_regular_) = true; }
  void Emit(char32_t cp) {
    FlushSurrogate();
    Weigh();
    AppendUtf8(line_, cp);
  }
  bool Break(std::size_t offset);

  std::string_view bytes_;
  std::size_t pos_ = 0;
  RtfError* error_ = nullptr;
  std::vector<Group> groups_;
  std::vector<std::string>* lines_ = nullptr;
  std::vector<bool>* bold_ = nullptr;  // whether each line is all bold, when asked
  std::string line_;
  bool line_has_bold_ = false;
  bool line_has_regular_ = false;
  char16_t high_surrogate_ = 0;
  int fallback_left_ = 0;
  int document_code_page_ = 1252;
  bool code_page_given_ = false;
  std::int32_t default_font_ = 0;
  std::int32_t defined_font_ = 0;        // the font being described in the font table
  std::map<std::int32_t, int> fonts_;    // font number -> code page (0: the document's)
};

int Reader::CodePage() const {
  const std::int32_t font = groups_.back().font >= 0 ? groups_.back().font : default_font_;
  const auto it = fonts_.find(font);
  return it != fonts_.end() && it->second != 0 ? it->second : document_code_page_;
}

bool Reader::Break(std::size_t offset) {
  FlushSurrogate();
  if (lines_->size() == kMaxDocumentLines)
    return Fail(offset, "more than " + std::to_string(kMaxDocumentLines) + " lines");
  lines_->push_back(std::move(line_));
  line_.clear();
  if (bold_ != nullptr) bold_->push_back(line_has_bold_ && !line_has_regular_);
  line_has_bold_ = line_has_regular_ = false;
  return true;
}

// A byte of the text, raw or as \'hh, in the current font's code page.
bool Reader::Byte(std::size_t offset, unsigned char b) {
  if (SkipFallback() || !InText()) return true;
  if (b < 0x80) {
    Emit(b);
    return true;
  }
  const int cp = CodePage();
  if (cp == 1250) {
    Emit(text::Cp1250Char(b));
  } else if (cp == 1252) {
    Emit(text::Cp1252Char(b));
  } else {
    return Fail(offset, "code page " + std::to_string(cp) + " not supported");
  }
  return true;
}

bool Reader::Unicode(const ControlWord& cw) {
  if (!cw.has_param) return Fail(cw.offset, "\\u without a number");
  if (cw.param < -32768 || cw.param > 65535) return Fail(cw.offset, "\\u number out of range");
  const auto unit = static_cast<char16_t>(cw.param < 0 ? cw.param + 65536 : cw.param);
  if (unit >= 0xFFFE) return Fail(cw.offset, "\\u of a non-character");
  // A \uN inside the fallback of another one is itself part of the fallback.
  if (SkipFallback()) return true;
  fallback_left_ = groups_.back().fallback_length;
  if (!InText()) return true;
  if (unit >= 0xD800 && unit < 0xDC00) {
    FlushSurrogate();
    high_surrogate_ = unit;
  } else if (unit >= 0xDC00 && unit < 0xE000) {
    if (high_surrogate_ != 0) {
      const char32_t cp = 0x10000 + ((char32_t{high_surrogate_} - 0xD800) << 10) + (unit - 0xDC00);
      high_surrogate_ = 0;
      Weigh();
      AppendUtf8(line_, cp);
    } else {
      Emit(text::kInvalidChar);
    }
  } else {
    Emit(unit);
  }
  return true;
}

bool Reader::ReadControlWord(ControlWord& cw) {
  const std::size_t start = pos_;
  while (pos_ < bytes_.size() && IsLower(bytes_[pos_])) {
    if (pos_ - start == kMaxWordLetters)
      return Fail(cw.offset, "control word longer than " + std::to_string(kMaxWordLetters) + " letters");
    ++pos_;
  }
  cw.word = bytes_.substr(start, pos_ - start);
  cw.has_param = false;
  cw.param = 0;
  bool negative = false;
  if (pos_ < bytes_.size() && bytes_[pos_] == '-') {
    negative = true;
    ++pos_;
    if (pos_ == bytes_.size() || !IsDigit(bytes_[pos_])) return Fail(cw.offset, "'-' without digits");
  }
  const std::size_t digits = pos_;
  std::int64_t value = 0;
  while (pos_ < bytes_.size() && IsDigit(bytes_[pos_])) {
    if (pos_ - digits == kMaxParamDigits)
      return Fail(cw.offset, "parameter longer than " + std::to_string(kMaxParamDigits) + " digits");
    value = value * 10 + (bytes_[pos_] - '0');
    ++pos_;
  }
  if (pos_ > digits) {
    if (negative) value = -value;
    if (value < INT32_MIN || value > INT32_MAX) return Fail(cw.offset, "parameter out of range");
    cw.has_param = true;
    cw.param = static_cast<std::int32_t>(value);
  }
  // A space ends the word and belongs to it.
  if (pos_ < bytes_.size() && bytes_[pos_] == ' ') ++pos_;
  return true;
}

bool Reader::Word(const ControlWord& cw) {
  Group& group = groups_.back();
  const std::string_view w = cw.word;
  // Checked and applied whatever the destination: a wrong number is a
  // broken document, and binary data must be stepped over anyway.
  if (w == "bin") {
    if (cw.param < 0) return Fail(cw.offset, "negative \\bin length");
    if (static_cast<std::size_t>(cw.param) > bytes_.size() - pos_)
      return Fail(cw.offset, "\\bin data past the end");
    pos_ += static_cast<std::size_t>(cw.param);
    SkipFallback();
    return true;
  }
  if (w == "u") return Unicode(cw);
  if (w == "uc") {
    if (!cw.has_param || cw.param < 0 || cw.param > kMaxFallbackLength)
      return Fail(cw.offset, "\\uc outside 0 to " + std::to_string(kMaxFallbackLength));
    group.fallback_length = cw.param;
  }
  if (SkipFallback()) return true;

  if (group.destination == Destination::Skipped) return true;
  if (group.destination == Destination::FontTable) {
    if (w == "f") {
      defined_font_ = cw.param;
      if (fonts_.size() == kMaxFonts && !fonts_.contains(defined_font_))
        return Fail(cw.offset, "more than " + std::to_string(kMaxFonts) + " fonts");
      fonts_.try_emplace(defined_font_, 0);
    } else if (w == "fcharset") {
      fonts_[defined_font_] = CharsetCodePage(cw.param);
    } else if (w == "cpg") {
      fonts_[defined_font_] = cw.param;
    } else if (IsSkippedDestination(w)) {
      group.destination = Destination::Skipped;
    }
    return true;
  }

  if (w == "fonttbl") {
    group.destination = Destination::FontTable;
  } else if (IsSkippedDestination(w)) {
    group.destination = Destination::Skipped;
  } else if (w == "f") {
    group.font = cw.param;
  } else if (w == "plain") {
    group.font = -1;
    group.bold = false;
  } else if (w == "b") {
    group.bold = !cw.has_param || cw.param != 0;
  } else if (w == "deff") {
    default_font_ = cw.param;
  } else if (w == "ansicpg") {
    document_code_page_ = cw.param;
    code_page_given_ = true;
  } else if (w == "ansi" || w == "mac" || w == "pc" || w == "pca") {
    // The character set of the document; an explicit \ansicpgN wins.
    if (!code_page_given_) document_code_page_ = w == "ansi" ? 1252 : w == "mac" ? 10000 : w == "pc" ? 437 : 850;
  } else {
    for (const CharacterWord& c : kCharacterWords) {
      if (c.word != w) continue;
      if (c.cp == kBreak) return Break(cw.offset);
      if (c.cp == kEndParagraph) return (line_.empty() && high_surrogate_ == 0) || Break(cw.offset);
      Emit(c.cp);
      break;
    }
  }
  return true;
}

// After a backslash.
bool Reader::ReadControl() {
  const std::size_t start = pos_++;
  if (pos_ == bytes_.size()) return Fail(start, "backslash at the end");
  const char c = bytes_[pos_];
  if (IsLower(c)) {
    ControlWord cw{start, {}, false, 0};
    return ReadControlWord(cw) && Word(cw);
  }
  ++pos_;
  switch (c) {
    case '\'': {
      if (bytes_.size() - pos_ < 2 || HexValue(bytes_[pos_]) < 0 || HexValue(bytes_[pos_ + 1]) < 0)
        return Fail(start, "\\' without two hex digits");
      const auto b = static_cast<unsigned char>(HexValue(bytes_[pos_]) * 16 + HexValue(bytes_[pos_ + 1]));
      pos_ += 2;
      return Byte(start, b);
    }
    case '\0':
      return Fail(pos_ - 1, "NUL byte");
    case '*':
      if (!SkipFallback()) groups_.back().destination = Destination::Skipped;
      return true;
    case '\\':
    case '{':
    case '}':
      return Byte(start, static_cast<unsigned char>(c));
    case '\r':
    case '\n':
      return SkipFallback() || !InText() || Break(start);
    case '~':
    case '_':
      if (!SkipFallback() && InText()) Emit(c == '~' ? 0x00A0 : 0x2011);
      return true;
    default:
      // \- (optional hyphen), \| and \: (formula and index marks) and the
      // symbols no reader defines: no text.
      SkipFallback();
      return true;
  }
}

bool Reader::Finish() {
  // The text's last line, unless a break ended the text.
  FlushSurrogate();
  if (!line_.empty() && !Break(pos_)) return false;
  // Blanks may follow the document, and NUL bytes: a buffer written out
  // whole, with the terminating NUL of its text.
  for (; pos_ < bytes_.size(); ++pos_) {
    const char c = bytes_[pos_];
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\0')
      return Fail(pos_, "data after the end of the document");
  }
  return true;
}

bool Reader::Run(std::vector<std::string>& lines, RtfError* error, std::vector<bool>* bold) {
  error_ = error;
  lines_ = &lines;
  lines.clear();
  bold_ = bold;
  if (bold != nullptr) bold->clear();
  constexpr std::string_view kStart = "{\\rtf";
  if (bytes_.substr(0, kStart.size()) != kStart ||
      (bytes_.size() > kStart.size() && IsLower(bytes_[kStart.size()])))
    return Fail(0, "no {\\rtf at the start");
  groups_.reserve(kMaxDepth);
  while (pos_ < bytes_.size()) {
    const char c = bytes_[pos_];
    switch (c) {
      case '{':
        if (groups_.size() == kMaxDepth)
          return Fail(pos_, "groups nested deeper than " + std::to_string(kMaxDepth));
        groups_.push_back(groups_.empty() ? Group{} : groups_.back());
        fallback_left_ = 0;
        ++pos_;
        break;
      case '}':
        groups_.pop_back();
        fallback_left_ = 0;
        ++pos_;
        if (groups_.empty()) return Finish();
        break;
      case '\\':
        if (!ReadControl()) return false;
        break;
      case '\r':
      case '\n':
        ++pos_;
        break;
      case '\0':
        return Fail(pos_, "NUL byte");
      default:
        if (!Byte(pos_, static_cast<unsigned char>(c))) return false;
        ++pos_;
        break;
    }
  }
  return Fail(pos_, "document ends inside " + std::to_string(groups_.size()) + " open group(s)");
}

}  // namespace

bool ReadRtfDocument(std::string_view bytes, std::vector<std::string>& lines, RtfError* error,
                     std::vector<bool>* bold) {
  Reader reader(bytes);
  if (reader.Run(lines, error, bold)) return true;
  lines.clear();
  if (bold != nullptr) bold->clear();
  return false;
}

}  // namespace zorvan::project
