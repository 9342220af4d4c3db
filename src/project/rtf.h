#pragma once
// Rich Text Format: the form of project files and of the manual.
//
// The writer produces a small standard document whose plain text is the given
// lines, one paragraph each. The reader takes what word processors and the
// Windows rich-edit control write and gives back the plain text as lines.
// It is strict about the syntax and bounded in every dimension: a document
// it cannot read with certainty is refused, with the offset and the reason,
// so that the caller can fall back to reading the bytes as plain text.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan::project {

// The most lines a document may have: a reader refuses (RTF) or drops
// (plain text) more, so that a file of line ends costs bounded memory.
inline constexpr std::size_t kMaxDocumentLines = std::size_t{1} << 18;

// A document whose plain text is `lines` (UTF-8), one paragraph each, in
// Windows-1250 with the Tahoma font in the East European character set.
// ReadRtfDocument gives the lines back as they were, but with malformed
// UTF-8, U+FFFE and U+FFFF as U+FFFD, as long as there are no more than
// kMaxDocumentLines. Line i is set in bold when bold[i] is true (the headings
// of the manual); `bold` may be shorter than `lines`, and bold changes only
// the look, never the text read back.
std::string WriteRtfDocument(const std::vector<std::string>& lines, const std::vector<bool>& bold = {});

struct RtfError {
  std::size_t offset = 0;  // byte offset where reading stopped
  std::string message;
};

// Reads an RTF document into its plain-text lines (UTF-8). Paragraph and
// line breaks end a line; a break at the very end of the text does not start
// another line. False, with `lines` emptied and `error` set when given, for
// anything that is not a whole, well-formed document within the bounds.
//
// Bytes of the text (raw or \'hh) are in the code page of the current font's
// \fcharsetN (238: Windows-1250, 0: Windows-1252), else in the document's
// \ansicpgN (\ansi alone: 1252); only 1250 and 1252 are read, other code
// pages only for ASCII. \uN is read with its \ucN fallback skipped; a lone
// surrogate becomes U+FFFD. Characters given as escapes are kept, control
// characters too (\'0d is a CR in the line, not a line end). Blanks and NUL
// bytes may follow the closing brace; the document must start with {\rtf.
// Limits: groups nested 200 deep, control words of 32 letters, parameters of
// 10 digits within 32 bits, 4096 fonts, kMaxDocumentLines lines.
// With `bold`, also whether each line's text is all bold (\b), one flag per
// line; an empty line is not bold.
bool ReadRtfDocument(std::string_view bytes, std::vector<std::string>& lines,
                     RtfError* error = nullptr, std::vector<bool>* bold = nullptr);

}  // namespace zorvan::project
