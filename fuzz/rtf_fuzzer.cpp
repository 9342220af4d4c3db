// libFuzzer target: any bytes as an RTF document and as a document of
// either kind. Nothing may crash, read outside a buffer or hit undefined
// behaviour, and the writer must hold what the readers give:
// - whatever the RTF reader accepts, WriteRtfDocument of its lines reads back
//   to the same lines, with some of them set in bold (headings) or none. The reader yields well-formed UTF-8 only (a lone
//   surrogate becomes U+FFFD, \u of U+FFFE or U+FFFF is refused), and the
//   writer has a form for every such character: tab as \tab, other controls
//   (NUL, CR and LF from \'00, \'0d, \'0a included) as \'hh, Windows-1250
//   characters as \'hh, the rest as \uN? units;
// - the lines of any plain text, which may hold U+FFFE and U+FFFF, come back
//   with those two as U+FFFD.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "project/rtf.h"
#include "project/text_document.h"
#include "text/cp1250.h"

namespace {

std::vector<std::string> ReadBack(const std::vector<std::string>& lines) {
  // Bold for the lines of odd length: which lines are headings follows the
  // input, and bold must change nothing of the text.
  std::vector<bool> bold;
  for (const std::string& line : lines) bold.push_back(line.size() % 2 == 1);
  std::vector<std::string> again;
  if (!zorvan::project::ReadRtfDocument(zorvan::project::WriteRtfDocument(lines), again)) __builtin_trap();
  std::vector<std::string> bold_again;
  std::vector<bool> bold_read;
  if (!zorvan::project::ReadRtfDocument(zorvan::project::WriteRtfDocument(lines, bold), bold_again, nullptr,
                                        &bold_read) ||
      bold_again != again || bold_read.size() != again.size())
    __builtin_trap();
  // A heading reads back bold; an empty one has nothing to be bold.
  for (std::size_t i = 0; i < again.size(); ++i)
    if (bold_read[i] != (i < bold.size() && bold[i] && !again[i].empty())) __builtin_trap();
  return again;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> lines;
  zorvan::project::RtfError error;
  if (zorvan::project::ReadRtfDocument(bytes, lines, &error)) {
    if (ReadBack(lines) != lines) __builtin_trap();
  } else if (error.offset > size || error.message.empty() || !lines.empty()) {
    __builtin_trap();
  }

  std::vector<std::string> plain = zorvan::project::ReadPlainTextLines(bytes);
  const std::vector<std::string> plain_back = ReadBack(plain);
  for (std::string& line : plain) {
    std::string clean;
    for (std::size_t i = 0; i < line.size();) {
      const char32_t cp = zorvan::text::DecodeUtf8(line, i);
      zorvan::text::AppendUtf8(clean, cp == 0xFFFE || cp == 0xFFFF ? zorvan::text::kInvalidChar : cp);
    }
    line = std::move(clean);
  }
  if (plain_back != plain) __builtin_trap();

  zorvan::MemorySource source(bytes);
  std::vector<std::string> document;
  if (!zorvan::project::ReadDocument(source, document) || document != zorvan::project::ReadDocumentLines(bytes))
    __builtin_trap();
  return 0;
}
