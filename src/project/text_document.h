#pragma once
// A text document as the rich-edit control loads one: Rich Text Format when
// the bytes are a readable RTF document, plain text otherwise. Plain text is
// UTF-16 (either byte order) or UTF-8 when it starts with the matching
// byte-order mark, UTF-8 without one when it is valid UTF-8 holding a
// multi-byte character (as editors on Linux write it), and Windows-1250
// otherwise; lines end at CR LF, LF or CR.
// Project files and the manual are read through here, from a file, from
// memory or from a fuzzer alike.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/byte_source.h"

namespace zorvan::project {

// The largest document read; larger sources are refused.
inline constexpr std::size_t kMaxDocumentBytes = std::size_t{16} << 20;

// Lines of UTF-8 text, split at CR LF, LF or a lone CR. A line end at the
// very end does not start another line; lines past kMaxDocumentLines are
// dropped.
std::vector<std::string> SplitLines(std::string_view utf8);

// Lines of plain text (UTF-8) decoded as described above. A line end at the
// very end does not start another line. Malformed UTF-8 or UTF-16 becomes
// U+FFFD, an odd last byte of UTF-16 is dropped, NUL characters are kept
// like any other character, and lines past kMaxDocumentLines are dropped.
std::vector<std::string> ReadPlainTextLines(std::string_view bytes);

// Lines of the document in `bytes`: its RTF text, or its plain text when it
// is not a readable RTF document. With `bold`, also which lines an RTF
// document sets all in bold (none of a plain text), one flag per line.
std::vector<std::string> ReadDocumentLines(std::string_view bytes, std::vector<bool>* bold = nullptr);

// Reads the whole source (at most kMaxDocumentBytes) and its lines. False,
// with `error` set when given, when the source fails or is too large. With
// `bold`, also which lines an RTF document sets all in bold (none of a plain
// text), one flag per line.
bool ReadDocument(ByteSource& source, std::vector<std::string>& lines, std::string* error = nullptr,
                  std::vector<bool>* bold = nullptr);

}  // namespace zorvan::project
