/*
 * Converts language records to and from a tab-separated text, one record per line holding key,
 * translation and an optional comment. Writing escapes backslashes, tabs, line breaks, control
 * characters and surrogates, so each record stays on one line. A key that starts with "#" is also
 * escaped, so it is not read back as a comment line. Reading skips empty and "#" lines and
 * unescapes each field; key and comment go to Windows-1250 and the translation to UTF-16. A
 * rejected line adds a line-numbered reason and reading goes on; a line is kept only when
 * RecordProblem finds nothing, so EncodeLanguageRecord cuts nothing from the records returned.
 */
#include "localisation/language_text.h"

#include "text/cp1250.h"
#include "text/numbers.h"
#include "text/utf16.h"

namespace zorvan {
namespace {

std::string UnitEscape(char32_t u) { return "\\u" + text::HexText(u, 4); }

void AppendEscaped(std::string& out, char32_t cp) {
  switch (cp) {
    case '\\': out += "\\\\"; return;
    case '\t': out += "\\t"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    default: break;
  }
  if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || (cp >= 0xD800 && cp <= 0xDFFF)) out += UnitEscape(cp);
  else text::AppendUtf8(out, cp);
}

// An 8-bit key or comment as escaped UTF-8.
std::string Str64ToText(std::string_view bytes, bool is_key) {
  const std::string utf8 = text::Cp1250ToUtf8(bytes);
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t cp = text::DecodeUtf8(utf8, i);
    // Only a leading "#" is escaped: the reader skips lines starting with "#", so an unescaped key
    // "#1" would be lost.
    if (is_key && out.empty() && cp == '#') out += UnitEscape(cp);
    else AppendEscaped(out, cp);
  }
  return out;
}

std::string TranslationToText(std::u16string_view t) {
  std::string out;
  for (std::size_t i = 0; i < t.size();) AppendEscaped(out, text::DecodeUtf16(t, i));
  return out;
}

// A field's characters with the escapes resolved; false with a reason on a
// malformed escape.
bool Unescape(std::string_view field, std::u32string& out, std::string& why) {
  for (std::size_t i = 0; i < field.size();) {
    if (field[i] != '\\') {
      const std::size_t start = i;
      const char32_t cp = text::DecodeUtf8(field, i);
      // U+FFFD itself is a character like any other; anything else that
      // decodes to it is malformed.
      if (cp == text::kInvalidChar && field.substr(start, i - start) != "\xEF\xBF\xBD") {
        why = "malformed UTF-8";
        return false;
      }
      out += cp;
      continue;
    }
    if (i + 1 >= field.size()) {
      why = "a backslash at the end of a field";
      return false;
    }
    const char e = field[i + 1];
    i += 2;
    switch (e) {
      case '\\': out += U'\\'; break;
      case 't': out += U'\t'; break;
      case 'n': out += U'\n'; break;
      case 'r': out += U'\r'; break;
      case 'u': {
        unsigned v = 0;
        for (int k = 0; k < 4; ++k, ++i) {
          const char h = i < field.size() ? field[i] : '\0';
          const int d = (h >= '0' && h <= '9') ? h - '0'
                        : (h >= 'A' && h <= 'F') ? h - 'A' + 10
                        : (h >= 'a' && h <= 'f') ? h - 'a' + 10
                                                 : -1;
          if (d < 0) {
            why = "\\u needs four hexadecimal digits";
            return false;
          }
          v = v * 16 + static_cast<unsigned>(d);
        }
        out += static_cast<char32_t>(v);
        break;
      }
      default:
        why = std::string("unknown escape \\") + e;
        return false;
    }
  }
  return true;
}

// Characters to Windows-1250 bytes; false with a reason for the first one
// that has no code.
bool ToStr64(const std::u32string& chars, std::string& out, std::string& why) {
  for (char32_t cp : chars) {
    const auto b = text::Cp1250FromCodePoint(cp);
    if (!b) {
      std::string shown;
      text::AppendUtf8(shown, cp);
      why = "\"" + shown + "\" (U+" + text::HexText(cp, 4) + ") has no Windows-1250 code";
      return false;
    }
    out += static_cast<char>(*b);
  }
  return true;
}

// A "\uXXXX" escape may name a lone surrogate; it stays one unit.
std::u16string ToUnits(const std::u32string& chars) {
  std::u16string out;
  for (char32_t cp : chars) text::AppendUtf16(out, cp);
  return out;
}

}  // namespace

std::string LanguageRecordsToText(const std::vector<LanguageRecord>& records) {
  std::string out;
  for (const auto& r : records) {
    out += Str64ToText(r.key, true);
    out += '\t';
    out += TranslationToText(r.translation);
    out += '\t';
    out += Str64ToText(r.comment, false);
    out += '\n';
  }
  return out;
}

std::vector<LanguageRecord> LanguageRecordsFromText(std::string_view text,
                                                    std::vector<std::string>& problems) {
  std::vector<LanguageRecord> records;
  std::size_t line_number = 0;
  while (!text.empty()) {
    const std::size_t lf = text.find('\n');
    std::string_view line = text.substr(0, lf);
    // Drops the line and its newline; a last line without a newline takes the rest of the text,
    // which ends the loop.
    text.remove_prefix(lf == std::string_view::npos ? text.size() : lf + 1);
    ++line_number;
    // Lines ending in CRLF read the same as lines ending in LF.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    const std::string at = "line " + std::to_string(line_number) + ": ";

    std::vector<std::string_view> fields;
    // Empty fields count: "a\t\t" splits into "a", "" and "", three fields, so an empty
    // translation or comment is still accepted.
    for (std::size_t start = 0;;) {
      const std::size_t tab = line.find('\t', start);
      fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
      if (tab == std::string_view::npos) break;
      start = tab + 1;
    }
    // With two fields the comment stays empty.
    if (fields.size() < 2 || fields.size() > 3) {
      problems.push_back(at + "needs key, tab, translation and optionally tab, comment; has " +
                         std::to_string(fields.size()) + " field(s)");
      continue;
    }
    LanguageRecord r;
    std::u32string key, translation, comment;
    std::string why;
    if (!Unescape(fields[0], key, why) || !ToStr64(key, r.key, why)) {
      problems.push_back(at + "key: " + why);
      continue;
    }
    if (!Unescape(fields[1], translation, why)) {
      problems.push_back(at + "translation: " + why);
      continue;
    }
    // The translation needs no Windows-1250 code. A character above U+FFFF becomes two units, and
    // both count toward the limit of 64.
    r.translation = ToUnits(translation);
    if (fields.size() == 3 && (!Unescape(fields[2], comment, why) || !ToStr64(comment, r.comment, why))) {
      problems.push_back(at + "comment: " + why);
      continue;
    }
    // This catches fields that are too long and units whose low byte is 0, such as U+0100, which
    // would end the translation early in the file.
    if (const auto problem = RecordProblem(r)) {
      problems.push_back(at + *problem);
      continue;
    }
    records.push_back(std::move(r));
  }
  return records;
}

}  // namespace zorvan
