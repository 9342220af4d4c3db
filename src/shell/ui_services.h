#pragma once
// What the shell asks of the desktop around it.
//
// The shell (shell/shell.h) holds every decision of the main window: which
// question to ask, which text to show, which file to read, which window to
// open. What it cannot do without a screen, a file dialog, a printer, the
// system's browser or the user's settings it asks through this interface.
// The desktop program implements it over its widgets; the tests implement
// it with a script. Every method says what the view must do, and nothing
// more: a method never calls back into the shell except where it says so.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/form.h"
#include "report/page.h"

namespace zorvan::shell {

// A font as the view measures and draws it.
struct Font {
  std::string face;  // face name, e.g. "Tahoma"
  int points = 10;   // size in points
  bool bold = false;
  friend bool operator==(const Font&, const Font&) = default;
};

// One entry of a file dialog's type list: the text shown and the pattern of
// names it lists.
struct FileFilter {
  std::string description;
  std::string pattern;
  friend bool operator==(const FileFilter&, const FileFilter&) = default;
};

// How a settings read went.
enum class SettingRead {
  Found,       // `value` holds the stored text
  Missing,     // nothing stored under that group and key; `value` untouched
  Unreadable,  // something is stored but cannot be read as text; `value` untouched
};

class UiServices {
 public:
  virtual ~UiServices() = default;

  // A modal yes/no question box with a question icon, `title` as its caption
  // and `text` as its message. True only when the user answers Yes; closing
  // the box any other way is No.
  virtual bool AskYesNo(const std::string& title, const std::string& text) = 0;

  // A modal message box showing `text` with an OK button.
  virtual void ShowMessage(const std::string& text) = 0;

  // The system's open (or save) file dialog with `filters` in their order,
  // the first one chosen, opening in the folder the user last chose a file
  // in (at first the user's documents). Returns the name the user chose or
  // typed, exactly as the dialog gives it, or nothing on Cancel. The save
  // dialog gives a name typed without an extension the first filter's, and
  // asks before an existing file is saved over: the shell's backup lasts
  // one save. The file a save under a name replaces is `saved_file` of the
  // name, which may be another spelling or another extension than the name
  // chosen; the question names that file, and No leaves the dialog to
  // choose again.
  using SavedFile = std::function<std::string(const std::string& name)>;
  virtual std::optional<std::string> OpenFileName(const std::vector<FileFilter>& filters) = 0;
  virtual std::optional<std::string> SaveFileName(const std::vector<FileFilter>& filters,
                                                  const SavedFile& saved_file) = 0;

  // Shows the system's print dialog owned by the main window, the default
  // printer chosen (nothing else preset; the number of copies is not used),
  // and on OK draws `page` as one page of one document named by the page.
  // The header pictures show the maker's texts of `maker`. Cancel prints
  // nothing and shows nothing. On any failure while the page is drawn the
  // rest is not drawn, the job is abandoned where the printer allows, and
  // `error` says why. The view shows no message itself.
  enum class PrintResult { Printed, Cancelled, Failed };
  virtual PrintResult PrintReport(const report::Page& page, const report::MakerTexts& maker, std::string& error) = 0;

  // Runs the print dialog; on OK prints `lines` (one paragraph each, those
  // flagged in `bold` in bold) as one document over as many pages of the
  // chosen printer as it needs, as a job named `job_name`. Cancel prints
  // nothing; a failure is Failed, with `error` saying why, and the view
  // shows no message itself.
  virtual PrintResult PrintDocument(const std::string& job_name, const std::vector<std::string>& lines,
                                    const std::vector<bool>& bold, std::string& error) = 0;

  // Makes the look (skin) named `name` active for every window, matching
  // the names of the view's looks without regard to letter case. Returns
  // the name of the look now active, spelled as the view names it, or
  // nothing when the view has no look of that name: the look in force then
  // stays, and the view says nothing (the shell tells the user).
  virtual std::optional<std::string> SetStyle(const std::string& name) = 0;

  // Asks the system to open `url` ("https://...", "mailto:...") with its
  // registered program, as the desktop's "open" does; the result is
  // ignored and nothing is shown on failure.
  virtual void OpenUrl(const std::string& url) = 0;

  // The width in pixels of `text` drawn in `font` on the screen.
  virtual int TextWidth(std::string_view text, const Font& font) = 0;

  // Shows `window` as a modal window and returns when the shell closes it
  // (CloseWindow). The model window has been shown already (Form::Show:
  // visible, its show handler run). While it is open, its buttons and close
  // button go to the shell as everywhere else.
  virtual void ShowModal(forms::Form& window) = 0;

  // Shows `window` (already shown in the model) without blocking, or brings
  // it to the front when it is open.
  virtual void ShowModeless(forms::Form& window) = 0;

  // The shell has closed `window` (it is hidden in the model): close its
  // view, ending a modal loop that shows it. Closing the main window ends
  // the program's event loop; the view then calls Shell::Shutdown.
  virtual void CloseWindow(forms::Form& window) = 0;

  // The user's settings store (text values by group and key), kept between
  // runs of the program.
  virtual SettingRead ReadSetting(std::string_view group, std::string_view key, std::string& value) = 0;
  // False when the value could not be stored; callers ignore it silently.
  virtual bool WriteSetting(std::string_view group, std::string_view key, std::string_view value) = 0;

  // The current date and time, in seconds since 1970-01-01 UTC.
  virtual std::int64_t Now() = 0;
};

}  // namespace zorvan::shell
