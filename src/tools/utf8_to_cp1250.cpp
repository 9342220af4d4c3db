// Build tool: converts a UTF-8 source file of shipped data to the program's
// Windows-1250 form. Fails on a character Windows-1250 cannot hold, so that
// nothing is silently lost in the shipped files.

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "text/cp1250.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: utf8-to-cp1250 INPUT OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "utf8-to-cp1250: cannot read " << argv[1] << '\n';
    return 1;
  }
  const std::string utf8((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::size_t missing = 0;
  const std::string bytes = zorvan::text::Utf8ToCp1250(utf8, &missing);
  if (missing) {
    std::cerr << "utf8-to-cp1250: " << argv[1] << ": " << missing
              << " character(s) have no Windows-1250 code\n";
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::cerr << "utf8-to-cp1250: cannot write " << argv[2] << '\n';
    return 1;
  }
  return 0;
}
