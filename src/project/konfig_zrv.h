#pragma once
// Project files and the state file.
//
// A project file holds the texts of the main window's inputs, the
// automatic-language choice and the language file in use as 31 lines of
// text, stored as a Rich Text Format document (one paragraph per line). The
// state file "ZORVAN.ZRV" in the current directory is a project file that
// carries the inputs of one run of the program into the next. The lines are
// assembled in, and read back from, the hidden rich edit REWeWy of the
// working window.
//
// Names are matched without regard to case, as on the original platform: a
// project saved as "a.zrv" overwrites an existing "A.ZRV".

#include <string>
#include <string_view>
#include <vector>

#include "forms/form.h"
#include "localisation/form_roboczy.h"
#include "localisation/form_wybor_jezyka.h"
#include "localisation/language.h"
#include "platform/safe_file.h"

namespace zorvan {

// The material, pipe and compensator texts of the project or state file last
// read; the lists are selected by them again after every language
// application, which rebuilds the lists.
struct SavedSelections {
  std::string MaterialText;
  std::string PipeText;
  std::string CompensatorText;
  // The language file the texts were written in: the file's language line.
  std::string LanguageFile;
  // The file's automatic-language choice (its line 3).
  bool AutomaticLanguage = false;
  // Whether a blank text keeps the list's own choice: so before any file is
  // read and for a state file read at the start that names no list at all
  // (the one shipped; the lists then hold the program's first choice), not
  // for a project opened, which names its own pipe or none, nor for a state
  // file that names some lists and not the others.
  bool BlankKeepsChoice = true;
};

// What a project file is read into and written from. The main window's
// inputs are found by their names (the table of lines in the source), so the
// format knows the window only as a form; a list's change handler is its
// OnChange, as a user's choice would run it.
struct ProjectWindows {
  forms::Form& main;
  TFormWyborJezyka& language_dialog;
  // Its hidden rich edit REWeWy holds the lines while they are read or
  // written.
  TFormRoboczy& working;
  LanguageState& language;
  // The program's command-line arguments.
  const std::vector<std::string>& arguments;
  SavedSelections& saved;
};

// The first line of every project file.
inline constexpr std::string_view kProjectHeader =
    "The program \"ZORVANFIX.EXE\" data file. Don't edit this file!";
inline constexpr std::string_view kStateFileName = "ZORVAN.ZRV";
inline constexpr int kProjectLines = 31;

// `name` with its extension (from the last "." of its last path component)
// replaced by `extension`, or with `extension` appended when it has none.
std::string ChangeFileExt(std::string_view name, std::string_view extension);

// The extension of `name` with its dot, or empty.
std::string ExtractFileExt(std::string_view name);

// The 31 lines of the window's present inputs.
std::vector<std::string> ProjectLines(const ProjectWindows& w);

// Saves the inputs to `file_name` with its extension replaced by ".ZRV". The
// previous file of that name is kept as the ".BAK" file. The new content is
// written beside it and moved into place in one step, so a failed save
// leaves the previous file as it was; so does a backup that cannot be made,
// and a project larger than a project file may be (kMaxDocumentBytes, the
// most LoadProjectFile reads), which is refused before anything is written.
// True when the file was written; false with `error` set, when given, to
// the reason. `on_step` watches the steps of the save (platform::ReplaceFile).
bool SaveProjectFile(const ProjectWindows& w, const std::string& file_name, std::string* error = nullptr,
                     const platform::ReplaceStepHook& on_step = {});

// The file that SaveProjectFile(w, file_name) writes: the name with its
// extension replaced by ".ZRV", found without regard to case, or the name
// itself where it is an existing project file. It may be another spelling
// than the name the user gave, or another file altogether.
std::string ProjectFileFor(const std::string& file_name);

// The file LoadProjectFile(w, file_name) reads: a backup (".BAK") as
// chosen, else the project file the name stands for, as ProjectFileFor.
std::string ProjectFileToRead(const std::string& file_name);

// Reads the project file `file_name` (extension replaced by ".ZRV") into the
// inputs, each input's change handler running as typing would. False, with
// nothing changed and `error` set when given, when the file cannot be read
// (anything but a regular file is refused at once) or its first line is not
// the project header. At start-up the file's language and its automatic
// choice are taken over (the system's language, when that is on);
// otherwise the language settings stay as they are and no language is
// applied. A three-letter first command-line argument names the language in
// either case.
bool LoadProjectFile(const ProjectWindows& w, const std::string& file_name, bool at_startup,
                     std::string* error = nullptr);

// The language of a start whose state file could not be read (a first
// start, or a state file removed to start afresh): the one the language
// dialog's automatic box, checked as designed, gives, the installed language
// nearest the system's; or the one a three-letter first argument names.
// Naming none, the start would report a language file without a name
// missing and close.
void ChooseLanguageWithoutStateFile(const ProjectWindows& w);

// Selects the item whose whole text equals `text` without regard to case,
// else the only item it equals with its numbers' decimal commas and points
// taken for each other, or nothing. An empty list first gets the item
// `text` ("-" for a blank text), which is selected. The change handler does
// not run.
void SelectComboItemByText(forms::ComboBox& combo, const std::string& text);

// Whether a list text read names no item: blank, or "-", which files
// written by earlier versions hold for a blank text.
bool IsBlankListText(std::string_view text);

// Selects a list text saved in a project or state file: as
// SelectComboItemByText, except that a blank text (or "-", which stands for
// one) keeps the selection the list already has where `blank_keeps_choice`
// (a state file read at the start that names no list: the one shipped with
// the program, or one written while the lists were still empty). A
// text that matches no item selects nothing; an empty list gets the text
// (or "-") as its one item. Used when a file is read and again after every
// language application has rebuilt the lists. The change handler does not
// run.
void SelectSavedText(forms::ComboBox& combo, const std::string& text, bool blank_keeps_choice);

// Selects the compensator text saved, as SelectSavedText, after the pipe's
// handler has filled the list with the variants of the pipe's DN. Where a
// pipe is chosen and the list is empty, the pipe has no bellows of its DN:
// the text read does not become the list's item (the bellows tab would
// compute a compensator that does not fit the pipe), and the list stays
// empty.
void SelectSavedCompensator(forms::ComboBox& compensators, const forms::ComboBox& pipes, const std::string& text,
                            bool blank_keeps_choice);

}  // namespace zorvan
