#pragma once
// The headless calculator:
//
//   zorvan-calc [--catalogue FILE] [--lang ZORVANL.XXX] [--echo] [--tab N|all] [--pick LIST=INDEX]...
//               [--set NAME=TEXT]... [--list] [--save FILE] [--report FILE.pdf] [PROJECT]
//   zorvan-calc --help
//
// Starts the program headless (catalogue, windows, catalogue lists; with
// --lang the language file of that bare name in the program's directory is
// applied as at the program's first idle moment, and keys it lacks are
// appended to it), loads
// a PROJECT file as the Open command does (its extension becomes ".ZRV"; the
// lists are selected by its texts, so it must be read under the language it
// was saved in), applies the picks and sets in command-line order as a
// user's choices and typing would, computes the tabs asked for (by default
// the active tab, the project's when one is given) and prints each one's
// result table, error and warnings. --list first prints the inputs --set
// takes with their texts and the items of the three lists with their indices
// and selection, and then computes tabs only when --tab is given. --help
// prints the options and does nothing else. --save then writes the inputs as a
// project file (extension ".ZRV", the previous file kept as ".BAK"). It
// never reads or writes the state file. --set RichEditObiekt=TEXT sets the
// description's lines (separated by newlines), --set DateTimePicker=YYYY-MM-DD
// the date.
//
// --report FILE.pdf writes the printed report of the tab computed (one tab:
// --tab N or the active one) as a PDF file, through the ReportWriter the
// program gives; a program without one (zorvan-calc, which links no Qt)
// refuses it as a usage error and names zorvan-report. When the tab has no
// valid result its invalid-data message goes to standard error and the
// status is 1; when the page cannot be made or written, "Błąd wydruku!" (in
// the language applied), ": " and the reason, and the status is 2. No file,
// and no part of one, is left under the name then. With --echo every frame calculation
// writes its diagnostic files into the working directory.
//
// Exit status: 0 when no computed tab stopped at a check, 1 when one did, 2
// for a usage error, an unreadable --catalogue file, a language file that
// cannot be loaded, a project file that cannot be read or is not one
// ("Błąd odczytu pliku: " and the name, in the language applied, then ": "
// and the reason) or a save that failed ("Błąd zapisu pliku: " and the name,
// then ": " and the reason).

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "report/page.h"

namespace zorvan::cli {

// Writes the report's page as a PDF file at `path`, safely; false with
// `error` set when it could not.
using ReportWriter = std::function<bool(const std::string& path, const report::Page& page,
                                        const report::MakerTexts& maker, std::string& error)>;

// `program_directory` stands for the executable's directory when not empty;
// `report_writer`, when given, makes --report's PDF files.
int RunCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            const std::string& program_directory = {}, const ReportWriter& report_writer = {});

// The exit status once the results are written out: `status`, or 2 with a
// message on `err` when `out` could not take them (a full disk; a closed
// pipe, where SIGPIPE is ignored as the programs do), so that a script
// never takes an empty results file for success.
int FinishOutput(int status, std::ostream& out, std::ostream& err, const char* program);

}  // namespace zorvan::cli
