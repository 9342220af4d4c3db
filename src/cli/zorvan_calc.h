#pragma once
// The headless calculator:
//
//   zorvan-calc [--catalogue FILE] [--lang ZORVANL.XXX] [--echo] [--tab N|all] [--pick LIST=INDEX]...
//               [--set NAME=TEXT]...
//
// Starts the program headless (catalogue, windows, catalogue lists; with
// --lang the language file of that bare name in the program's directory is
// applied as at the program's first idle moment, and keys it lacks are
// appended to it), applies
// the picks and sets in command-line order as a user's choices and typing
// would, computes the tabs asked for and prints each one's result table,
// error and warnings. It never reads or writes a state file. With --echo every
// frame calculation writes its diagnostic files into the working directory.
//
// Exit status: 0 when no computed tab stopped at a check, 1 when one did, 2
// for a usage error, an unreadable --catalogue file or a language file that
// cannot be loaded.

#include <ostream>
#include <string>
#include <vector>

namespace zorvan::cli {

// `program_directory` stands for the executable's directory when not empty.
int RunCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            const std::string& program_directory = {});

}  // namespace zorvan::cli
