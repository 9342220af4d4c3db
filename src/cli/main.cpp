#include <exception>
#include <iostream>

#include "cli/zorvan_calc.h"
#include "platform/safe_file.h"

int main(int argc, char** argv) {
  zorvan::platform::FailWritesBeyondTheSizeLimit();
  try {
    return zorvan::cli::RunCalc(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "zorvan-calc: " << e.what() << '\n';
    return 2;
  }
}
