#include <csignal>
#include <exception>
#include <iostream>

#include "cli/zorvan_calc.h"
#include "platform/safe_file.h"

int main(int argc, char** argv) {
  zorvan::platform::FailWritesBeyondTheSizeLimit();
  // A reader gone from the output pipe (| head) fails the write instead of
  // ending the program before its --save and --report are done.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    const int status = zorvan::cli::RunCalc(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
    return zorvan::cli::FinishOutput(status, std::cout, std::cerr, "zorvan-calc");
  } catch (const std::exception& e) {
    std::cerr << "zorvan-calc: " << e.what() << '\n';
    return 2;
  }
}
