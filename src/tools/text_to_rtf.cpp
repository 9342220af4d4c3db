// Build tool: writes a text document (plain text or RTF, as the program
// reads documents) as the program's RTF project form, so that the shipped
// state file and the manuals are kept as readable text in the sources.
//
// With --headings, a line that starts with "# " is a heading: it is written
// in bold without those two characters. Without it every line is written as
// it is.

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/byte_source.h"
#include "platform/safe_file.h"
#include "project/rtf.h"
#include "project/text_document.h"

int main(int argc, char** argv) {
  const bool headings = argc == 4 && std::string_view(argv[1]) == "--headings";
  if (argc != 3 && !headings) {
    std::cerr << "usage: text-to-rtf [--headings] INPUT OUTPUT\n";
    return 2;
  }
  const char* input = argv[argc - 2];
  const char* output = argv[argc - 1];
  zorvan::FileSource source(input);
  std::vector<std::string> lines;
  std::string error;
  if (!source.IsOpen() || !zorvan::project::ReadDocument(source, lines, &error)) {
    std::cerr << "text-to-rtf: cannot read " << input << (error.empty() ? "" : ": " + error) << '\n';
    return 1;
  }
  std::vector<bool> bold(lines.size(), false);
  if (headings) {
    constexpr std::string_view kMark = "# ";
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].starts_with(kMark)) {
        lines[i].erase(0, kMark.size());
        bold[i] = true;
      }
    }
  }
  if (!zorvan::platform::ReplaceFile(output, zorvan::project::WriteRtfDocument(lines, bold), {}, &error)) {
    std::cerr << "text-to-rtf: cannot write " << output << ": " << error << '\n';
    return 1;
  }
  return 0;
}
