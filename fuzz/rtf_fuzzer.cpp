// libFuzzer target: any bytes as an RTF document and as a document of
// either kind. Nothing may crash, read outside a buffer or hit undefined
// behaviour, and whatever the RTF reader accepts must survive the writer:
// WriteRtfDocument of the lines read must read back to the same lines.
//
// That holds for every line the reader can give: it yields well-formed
// UTF-8 only (a lone surrogate becomes U+FFFD, U+FFFE and U+FFFF are
// refused), and the writer has a form for every such character: tab as
// \tab, other controls (NUL, CR and LF from \'00, \'0d, \'0a included) as
// \'hh, Windows-1250 characters as \'hh, the rest as \uN? units.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "project/rtf.h"
#include "project/text_document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> lines;
  zorvan::project::RtfError error;
  if (zorvan::project::ReadRtfDocument(bytes, lines, &error)) {
    std::vector<std::string> again;
    if (!zorvan::project::ReadRtfDocument(zorvan::project::WriteRtfDocument(lines), again) || again != lines)
      __builtin_trap();
  } else if (error.offset > size || error.message.empty() || !lines.empty()) {
    __builtin_trap();
  }

  zorvan::MemorySource source(bytes);
  std::vector<std::string> document;
  if (!zorvan::project::ReadDocument(source, document) || document != zorvan::project::ReadDocumentLines(bytes))
    __builtin_trap();
  return 0;
}
