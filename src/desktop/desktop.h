#pragma once
// The desktop program around the Application: a Qt window for each of the
// model's windows, bound to it by the one Binder, and the UiServices the
// shell asks of a desktop. The main window is laid out by its Designer form;
// the other windows get plain stacked widgets.
//
// Keys: every action's shortcut works wherever the focus is, inside an edit
// too. An edit claims keys such as Ctrl+Z (undo) for itself before any
// shortcut is looked at, so an application-wide filter takes those keys
// first and hands them to the shell by their portable text.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

#include "app/application.h"
#include "desktop/binder.h"
#include "shell/shell.h"

class QEventLoop;
class QLocale;
class QPrinter;

namespace zorvan::desktop {

// Loads Qt's own translations for `locale` (the buttons of message boxes and
// file dialogs: "Tak"/"Nie" in Polish) into the application, from Qt's
// translations folder, in place of the ones loaded before. False when Qt has
// none for that language, which leaves Qt's English.
bool InstallQtTranslations(const QLocale& locale);

// Where a window of `size` (its frame) goes when it opens centred on
// `centre`: its top-left corner, moved so that the window lies on `screen`
// where it fits and its top-left corner does where it does not.
QPoint PlaceCentred(QSize size, QPoint centre, const QRect& screen);

// The pixel size in [lo, hi] at which `font`'s pitch (the advance of an
// "x") comes nearest `pitch`, the smallest of equally near sizes.
int NearestPitchPixelSize(QFont font, double pitch, int lo, int hi);

// A top-level window of the program. The system's close goes to the shell;
// the window never closes itself.
class FormWindow : public QWidget {
  Q_OBJECT

 public:
  explicit FormWindow(QWidget* parent = nullptr) : QWidget(parent) {}
  std::function<void()> OnCloseRequest;

 protected:
  void closeEvent(QCloseEvent* event) override;
};

class Desktop final : public QObject, public shell::UiServices {
  Q_OBJECT

 public:
  explicit Desktop(Application& app);
  ~Desktop() override;

  // Shows the main window centred on the screen and runs the idle step once
  // the events already waiting have been handled.
  void Start();
  // What happens once the shell has closed the main window (the program
  // quits the event loop).
  std::function<void()> OnMainWindowClosed;
  // The program's run: Start, the event loop until the shell closes the
  // main window or the system asks the program to end (SIGTERM, SIGHUP,
  // SIGINT: a logout, a shutdown, Ctrl+C in its terminal), then the
  // shell's end, which writes the state file. The event loop's result.
  // Where the process ends inside the run (Qt ends it with exit() when the
  // display goes away, as when the X server ends with the session), the
  // state file is still written, without a message: there is no screen to
  // show one on.
  int Run();

  shell::Shell& GetShell() { return *shell_; }
  FormWindow& MainWindow() { return *windows_.at(app_.FormKompensacja.get()); }
  Binder& MainBinder() { return *binders_.at(app_.FormKompensacja.get()); }
  // The Qt window of `form`, made and bound on first need.
  FormWindow& Window(forms::Form& form);
  Binder& BinderOf(forms::Form& form);
  // Whether the Qt window of `form` has been made.
  bool HasWindow(const forms::Form& form) const { return windows_.contains(&form); }

  // The print dialog: shows it for `printer` (made afresh for every print,
  // so the default printer is offered each time), owned by the main
  // window; true on OK. Tests put their own answer here (a PDF file).
  std::function<bool(QPrinter& printer)> RunPrintDialog;
  // Runs the shell's idle step from a zero-time timer: after every event
  // already waiting, as an idle moment would.
  void ScheduleIdle();

  // ----- UiServices -----
  bool AskYesNo(const std::string& title, const std::string& text) override;
  void ShowMessage(const std::string& text) override;
  std::optional<std::string> OpenFileName(const std::vector<shell::FileFilter>& filters) override;
  std::optional<std::string> SaveFileName(const std::vector<shell::FileFilter>& filters,
                                          const SavedFile& saved_file) override;
  PrintResult PrintReport(const report::Page& page, const report::MakerTexts& maker, std::string& error) override;
  PrintResult PrintDocument(const std::string& job_name, const std::vector<std::string>& lines,
                            const std::vector<bool>& bold, std::string& error) override;
  std::optional<std::string> SetStyle(const std::string& name) override;
  void OpenUrl(const std::string& url) override;
  int TextWidth(std::string_view text, const shell::Font& font) override;
  void ShowModal(forms::Form& window) override;
  void ShowModeless(forms::Form& window) override;
  void CloseWindow(forms::Form& window) override;
  shell::SettingRead ReadSetting(std::string_view group, std::string_view key, std::string& value) override;
  bool WriteSetting(std::string_view group, std::string_view key, std::string_view value) override;
  std::int64_t Now() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The state file written from the process's exit, by the model alone:
  // the widgets no longer follow it, since Qt may already be partly gone.
  static void SaveStateAtExit();
  void AddWindow(forms::Form& form, std::unique_ptr<FormWindow> window);
  // Makes `owner` the owner of the secondary window `window`, which keeps
  // its place and whether it is shown.
  void Reparent(FormWindow& window, QWidget& owner);
  // Moves `form`'s window to where it opens the first time it is shown.
  void PlaceOnFirstShow(const forms::Form& form, FormWindow& window);
  void SetUpMainWindow();
  // The portable text of a key when one of the main window's actions has
  // it as its shortcut, else empty.
  std::string ActionKey(const QKeyEvent& key) const;
  // Whether a command of the main window has the key `portable` (Qt's
  // portable text, "Ctrl+Z").
  bool IsActionKey(const std::string& portable) const;
  void ReportHover(QWidget* under);
  // Tells the shell what the mouse is over, once for each change.
  void HoverOver(const forms::Form* form, const forms::Component* component);

  Application& app_;
  std::unique_ptr<shell::Shell> shell_;
  std::map<const forms::Form*, std::unique_ptr<FormWindow>> windows_;
  std::map<const forms::Form*, std::unique_ptr<Binder>> binders_;
  std::map<const forms::Form*, QEventLoop*> modal_loops_;
  const forms::Form* hover_form_ = nullptr;
  const forms::Component* hover_component_ = nullptr;
  bool hover_known_ = false;
  std::map<const forms::Form*, bool> placed_;
  // The language tag of Qt's translations in force.
  std::string qt_language_;
  // Where the next file dialog opens: the folder of the last name chosen.
  QString dialog_folder_;
  // The menu of the menu bar that is open, if one is.
  std::optional<shell::MenuBarMenu> open_bar_menu_;
  // Renames the date picker when the language changes its heading.
  forms::Subscription date_name_;
  // Opens a menu of the menu bar where the shell places it; from the
  // keyboard, with its first item active.
  void OpenBarMenu(const shell::MenuPopup& popup, bool from_keyboard);
};

}  // namespace zorvan::desktop
