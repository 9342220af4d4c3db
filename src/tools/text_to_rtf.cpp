// Build tool: writes a text document (plain text or RTF, as the program
// reads documents) as the program's RTF project form, so that the shipped
// state file is kept as readable text in the sources.

#include <iostream>
#include <string>
#include <vector>

#include "platform/byte_source.h"
#include "platform/safe_file.h"
#include "project/rtf.h"
#include "project/text_document.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: text-to-rtf INPUT OUTPUT\n";
    return 2;
  }
  zorvan::FileSource source(argv[1]);
  std::vector<std::string> lines;
  std::string error;
  if (!source.IsOpen() || !zorvan::project::ReadDocument(source, lines, &error)) {
    std::cerr << "text-to-rtf: cannot read " << argv[1] << (error.empty() ? "" : ": " + error) << '\n';
    return 1;
  }
  if (!zorvan::platform::ReplaceFile(argv[2], zorvan::project::WriteRtfDocument(lines), {}, &error)) {
    std::cerr << "text-to-rtf: cannot write " << argv[2] << ": " << error << '\n';
    return 1;
  }
  return 0;
}
