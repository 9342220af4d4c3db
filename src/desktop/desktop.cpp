#include "desktop/desktop.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>
#include <ui_autor_okno.h>
#include <ui_form_kompensacja.h>
#include <ui_form_pomoc.h>
#include <ui_form_roboczy.h>
#include <ui_form_wybor_jezyka.h>

#include "desktop/bar_widget.h"
#include "desktop/pictures.h"
#include "desktop/skins.h"
#include "print/report_painter.h"

namespace zorvan::desktop {

bool InstallQtTranslations(const QLocale& locale) {
  // One translation of Qt at a time: the one of the language last asked for.
  static QPointer<QTranslator> installed;
  if (installed != nullptr) {
    QCoreApplication::removeTranslator(installed);
    delete installed;
  }
  // Owned by the application from here on.
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  installed = translator;
  return true;
}

namespace {

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A pattern that matches names without regard to case, as the program's
// file names do: "*.ZRV" lists "a.zrv" too ("*.[zZ][rR][vV]").
QString CaseBlindPattern(std::string_view pattern) {
  QString blind;
  for (const QChar c : Q(pattern)) {
    if (c.toLower() != c.toUpper())
      blind += QStringLiteral("[%1%2]").arg(c.toLower(), c.toUpper());
    else
      blind += c;
  }
  return blind;
}

// The dialog's type list: each entry shows its pattern as the program
// gives it ("*.ZRV") and lists by the case-blind one.
QStringList NameFilters(const std::vector<shell::FileFilter>& filters) {
  QStringList list;
  for (const shell::FileFilter& f : filters) list << Q(f.description) + " (" + CaseBlindPattern(f.pattern) + ")";
  return list;
}

// Whether the user lets the save replace `file`, which exists: the file
// dialog's own question, in Qt's words and the user's language.
bool MayReplace(QFileDialog& dialog, const QString& file) {
  return QMessageBox::warning(&dialog, dialog.windowTitle(),
                              QFileDialog::tr("%1 already exists.\nDo you want to replace it?")
                                  .arg(QDir::toNativeSeparators(QFileInfo(file).fileName())),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// Qt's own file dialog reads a name typed with double quotes in it as a
// list of quoted names: 'Odcinek "B" nowy' was saved as B.ZRV in the folder
// shown, without a word. Here quotes are letters of a name like any other;
// such a name is taken as typed, in the folder shown unless it names one
// (from the root or "~/"), with the dialog's type added where it has none.
std::optional<QString> QuotedNameTyped(const QFileDialog& dialog) {
  const auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
  if (field == nullptr || !field->text().contains(u'"')) return std::nullopt;
  QString typed = field->text();
  // The home folder, as the dialog reads a name without quotes.
  if (typed.startsWith("~/")) typed = QDir::homePath() + typed.mid(1);
  QString name = QDir::isAbsolutePath(typed) ? typed : dialog.directory().filePath(typed);
  if (QFileInfo(name).suffix().isEmpty() && !dialog.defaultSuffix().isEmpty()) name += "." + dialog.defaultSuffix();
  return QDir::cleanPath(name);
}

// The file dialog, opening or saving, in `folder`, which becomes the folder
// of the name chosen; the chosen name, or nothing on Cancel. Choosing a file
// that exists to save over is asked about first: the backup the save keeps
// lasts only until the next save. Where the caller says which file a save
// under a name replaces (`saved_file` of the name: the project of another
// spelling, or of the name with another extension), that one is asked
// about once the name is chosen, and No opens the dialog again; the
// dialog's own question, about the name itself, is then not asked.
std::optional<std::string> AskFileName(QFileDialog::AcceptMode mode, const std::vector<shell::FileFilter>& filters,
                                       QString& folder, const shell::UiServices::SavedFile& saved_file = {}) {
  QFileDialog dialog(QApplication::activeWindow());
  dialog.setObjectName(mode == QFileDialog::AcceptOpen ? "OpenDialog" : "SaveDialog");
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setOptions(saved_file ? QFileDialog::HideNameFilterDetails | QFileDialog::DontConfirmOverwrite
                               : QFileDialog::HideNameFilterDetails);
  dialog.setNameFilters(NameFilters(filters));
  // A name typed without its type is the project's: the question about
  // saving over is then asked for the file that the save replaces.
  if (mode == QFileDialog::AcceptSave && !filters.empty() && filters.front().pattern.rfind("*.", 0) == 0)
    dialog.setDefaultSuffix(Q(filters.front().pattern.substr(2)));
  dialog.setDirectory(folder);
  for (;;) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    QString name = dialog.selectedFiles().front();
    if (mode == QFileDialog::AcceptSave)
      if (const std::optional<QString> typed = QuotedNameTyped(dialog)) name = *typed;
    if (name.isEmpty()) return std::nullopt;
    if (saved_file) {
      const QFileInfo replaced(QString::fromStdString(saved_file(name.toStdString())));
      if (replaced.exists() && !MayReplace(dialog, replaced.filePath())) {
        dialog.selectFile(name);
        continue;
      }
    }
    folder = QFileInfo(name).absolutePath();
    return name.toStdString();
  }
}

// Where the first file dialog opens: the user's documents, else the home
// folder. The program works in its own folder, which is no place for
// projects (an installed one is not the user's to write).
QString FirstDialogFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// The drawing of each arrangement on its tab, in the free space between the
// inputs and the result table. The drawings are engineering sketches whose
// leg letters are those of the tab's inputs; they carry no object name, as
// they are no part of the calculation's window.
struct TabPicture {
  const char* tab;
  report::Picture drawing;
  QRect area;
  // The drawing's letter that a label of the tab writes in its place (the
  // label's name is the letter's id in the drawing), if any.
  const char* label = nullptr;
};
constexpr TabPicture kTabPictures[] = {
    {"TabSheetKompensacjaL", report::Picture::DrawingL, QRect(215, 8, 380, 220)},
    {"TabSheetKompensacjaU", report::Picture::DrawingU, QRect(215, 8, 380, 220)},
    {"TabSheetKompensacjaZ", report::Picture::DrawingZ, QRect(215, 8, 380, 220)},
    {"TabSheetBrakKompensacji", report::Picture::DrawingB, QRect(215, 40, 380, 150), "LabelBrakL"},
    {"TabSheetKompensatorMieszkowy", report::Picture::DrawingM, QRect(232, 62, 370, 146)},
    {"TabSheetKompensacjaUzPS", report::Picture::Drawing2Z, QRect(215, 8, 380, 220)},
};

void AddTabPictures(QWidget& window) {
  for (const TabPicture& p : kTabPictures) {
    auto* tab = window.findChild<QWidget*>(p.tab);
    if (tab == nullptr) continue;
    const QStringList labels = p.label != nullptr ? QStringList{p.label} : QStringList{};
    auto* picture = new QLabel(tab);
    const QString file = QString::fromLatin1(print::PictureResource(p.drawing));
    ShowSvgWhenShown(*picture, file, SvgInk::Look, labels);
    picture->setGeometry(p.area);
    picture->setProperty("zorvanPicture", file);
    picture->setProperty("zorvanPictureLabels", labels);
    picture->lower();
  }
}

// The picture of each skin in the skin menu, by its item.
constexpr std::pair<forms::Command* TFormKompensacja::*, const char*> kSkinPictures[] = {
    {&TFormKompensacja::Diamond, "Diamond"},
    {&TFormKompensacja::Obsidian, "Obsidian"},
    {&TFormKompensacja::Glossy, "Glossy"},
    {&TFormKompensacja::Metropolis, "Metropolis UI Blue"},
};

shell::MouseButton ToButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton: return shell::MouseButton::Right;
    case Qt::MiddleButton: return shell::MouseButton::Middle;
    default: return shell::MouseButton::Left;
  }
}

// A program window is read as a window (a frame), or as a dialog where it
// is one, not as a plain area inside one, so a screen reader announces its
// caption on entering it.
QAccessibleInterface* FormWindowAccessible(const QString& class_name, QObject* object) {
  auto* window = qobject_cast<FormWindow*>(object);
  if (window == nullptr || class_name != QLatin1String(FormWindow::staticMetaObject.className())) return nullptr;
  return new QAccessibleWidget(window, window->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window);
}

}  // namespace

// A font's advance never shrinks as its size grows (hinting rounds it, never
// backwards), so the sizes around the first one that reaches the pitch are
// the only ones to compare; each size measured loads the face at that size,
// which costs more than all the rest.
int NearestPitchPixelSize(QFont font, double pitch, int lo, int hi) {
  std::map<int, double> measured;
  const auto pitch_at = [&](int size) {
    const auto [it, fresh] = measured.try_emplace(size);
    if (fresh) {
      font.setPixelSize(size);
      it->second = QFontMetricsF(font).horizontalAdvance(QString(20, 'x')) / 20;
    }
    return it->second;
  };
  // The first size whose pitch reaches `pitch` (hi + 1 if none): guessed
  // from the pitch at the middle size, as advances grow about in proportion
  // to the size, then walked to; two or three sizes are measured.
  const int middle = lo + (hi - lo) / 2;
  const double middle_pitch = pitch_at(middle);
  const double guess = middle_pitch > 0 ? std::ceil(pitch * middle / middle_pitch) : lo;
  int above = static_cast<int>(std::clamp(guess, static_cast<double>(lo), static_cast<double>(hi) + 1));
  while (above <= hi && pitch_at(above) < pitch) ++above;
  while (above > lo && pitch_at(above - 1) >= pitch) --above;
  if (above <= hi && (above == lo || pitch_at(above) - pitch < pitch - pitch_at(above - 1))) return above;
  // The pitch below is as near or nearer: the first size that has it.
  const double below = pitch_at(above - 1);
  int first = above - 1;
  while (first > lo && pitch_at(first - 1) == below) --first;
  return first;
}

QPoint PlaceCentred(QSize size, QPoint centre, const QRect& screen) {
  QRect frame(QPoint(), size);
  frame.moveCenter(centre);
  // Inside the screen where it fits; where it does not, its top-left
  // corner stays on it, and with it the caption and the menu bar.
  if (frame.right() > screen.right()) frame.moveRight(screen.right());
  if (frame.bottom() > screen.bottom()) frame.moveBottom(screen.bottom());
  if (frame.left() < screen.left()) frame.moveLeft(screen.left());
  if (frame.top() < screen.top()) frame.moveTop(screen.top());
  return frame.topLeft();
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // Whether the window closes is the shell's decision; it hides the window
  // through Desktop::CloseWindow when it agrees.
  event->ignore();
  if (OnCloseRequest) OnCloseRequest();
}

Desktop::Desktop(Application& app) : app_(app), dialog_folder_(FirstDialogFolder()) {
  RunPrintDialog = [this](QPrinter& printer) {
    QPrintDialog dialog(&printer, &MainWindow());
    return dialog.exec() == QDialog::Accepted;
  };
  shell_ = std::make_unique<shell::Shell>(app_, *this);
  static const bool accessible_windows =
      (QAccessible::installFactory(FormWindowAccessible), QAccessible::installFactory(LinkAccessible), true);
  (void)accessible_windows;
  SetUpMainWindow();
  // Keys, the mouse over the windows and the press on the language dialog's
  // button bar, which hides a way to the working window.
  qApp->installEventFilter(this);
}

Desktop::~Desktop() {
  qApp->removeEventFilter(this);
  date_name_.Reset();
  binders_.clear();
  // The main window's own windows go first: it would delete them with
  // itself.
  for (auto it = windows_.begin(); it != windows_.end();)
    it = it->first == app_.FormKompensacja.get() ? std::next(it) : windows_.erase(it);
  windows_.clear();
}

void Desktop::AddWindow(forms::Form& form, std::unique_ptr<FormWindow> window) {
  window->OnCloseRequest = [this, &form] { shell_->CloseRequested(form); };
  // Escape closes a secondary window as its close button does.
  if (&form != app_.FormKompensacja.get()) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window.get());
    connect(escape, &QShortcut::activated, this, [this, &form] { shell_->CloseRequested(form); });
  }
  binders_[&form] = std::make_unique<Binder>(form, *window);
  windows_[&form] = std::move(window);
}

FormWindow& Desktop::Window(forms::Form& form) {
  if (auto it = windows_.find(&form); it != windows_.end()) return *it->second;
  // Owned by the main window, as the system knows it: kept above it, not
  // a window of its own in the task bar, so that a modal one never hides
  // behind the window it blocks. The two that are shown modal are dialogs.
  const bool dialog = &form == app_.AutorOkno.get() || &form == app_.FormWyborJezyka.get();
  auto window = std::make_unique<FormWindow>(&MainWindow());
  window->setWindowFlags(dialog ? Qt::Dialog : Qt::Window);
  FormWindow& w = *window;
  if (&form == app_.AutorOkno.get()) {
    Ui::AutorOkno ui;
    ui.setupUi(&w);
    ShowSvgWhenShown(*ui.ProgramIcon, ":/skins/program_icon.svg", SvgInk::Own);
    // A click on the panel or its picture writes to the maker, and so do
    // the keys that press the panel, which Tab reaches after the button.
    ui.Panel1->setCursor(Qt::PointingHandCursor);
    ui.ProgramIcon->setCursor(Qt::PointingHandCursor);
    connect(ui.Panel1, &LinkPanel::Clicked, this, [this] { shell_->AboutBoxClick(); });
    ui.VersionVal->setTextInteractionFlags(Qt::TextSelectableByMouse);
    w.setFixedSize(w.size());
  } else if (&form == app_.FormPOMOC.get()) {
    Ui::FormPOMOC ui;
    ui.setupUi(&w);
  } else if (&form == app_.FormWyborJezyka.get()) {
    Ui::FormWyborJezyka ui;
    ui.setupUi(&w);
    // The locale lines are columns: a fixed-pitch font, never wrapped.
    ui.RichEditJezyki->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  } else if (&form == app_.FormRoboczy.get()) {
    Ui::FormRoboczy ui;
    ui.setupUi(&w);
  } else {
    throw BindError("window " + form.Name() + " has no design");
  }
  AddWindow(form, std::move(window));
  return w;
}

Binder& Desktop::BinderOf(forms::Form& form) {
  Window(form);
  return *binders_.at(&form);
}

void Desktop::PlaceOnFirstShow(const forms::Form& form, FormWindow& window) {
  if (placed_[&form]) return;
  placed_[&form] = true;
  // The about box opens in the middle of the screen, the others in the
  // middle of the main window.
  // The screen the main window is on, where it has one.
  const QScreen* screen = MainWindow().screen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const QPoint centre = &form == app_.AutorOkno.get() ? area.center() : MainWindow().frameGeometry().center();
  window.move(PlaceCentred(window.frameGeometry().size(), centre, area));
}

void Desktop::SetUpMainWindow() {
  TFormKompensacja& main = *app_.FormKompensacja;
  auto window = std::make_unique<FormWindow>();
  Ui::FormKompensacja ui;
  ui.setupUi(window.get());
  AddTabPictures(*window);
  // The client area is fixed: equal minimum and maximum sizes.
  window->setFixedSize(window->size());
  // The lists' four columns line up only in a fixed-pitch font, and under
  // their headings only at the pitch the window was laid out for: the
  // headings stand 20 characters of 7.8 pixels apart. The system's fixed
  // font is taken at the pixel size nearest that pitch.
  constexpr double kDesignPitch = 7.8;
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setPixelSize(NearestPitchPixelSize(fixed, kDesignPitch, 8, 20));
  // The wheel takes no list into the focus (see eventFilter).
  for (const auto& c : main.Components())
    if (c->GetKind() == forms::Kind::ComboBox)
      if (auto* w = window->findChild<QWidget*>(QString::fromStdString(c->Name()))) {
        w->setFont(fixed);
        w->setFocusPolicy(Qt::StrongFocus);
      }
  // The date as the user's regional settings write a short date, as the
  // printed report writes it.
  ui.DateTimePicker->setDisplayFormat(Q(main.ShortDatePattern));
  // The warning indicators' pictures, one for each kind of warning, drawn
  // when the warning first shows.
  for (QLabel* image : {ui.Image_5, ui.Image_7, ui.Image_81, ui.Image_82})
    ShowSvgWhenShown(*image, WarningPictureFile(image->objectName()), SvgInk::Own);

  ui.StatusBarMenu->SetDrawing([this] { return shell_->MenuBarDrawing(); });
  ui.StatusBar->SetDrawing([this] { return shell_->StatusBarDrawing(); });
  FormWindow* raw = window.get();
  connect(ui.StatusBarMenu, &BarWidget::Pressed, this, [this, raw](int x, Qt::MouseButton button) {
    const QPoint corner = raw->frameGeometry().topLeft();
    OpenBarMenu(shell_->StatusBarMenuMouseDown(ToButton(button), x, corner.x(), corner.y()), false);
  });
  // The bottom bar opens the maker's web address, from the keyboard too,
  // and is named by it: its text is whatever hint was shown last.
  ui.StatusBar->MakeLink();
  ui.StatusBar->setAccessibleName(Q(shell_->Settings().WebAddress));
  connect(ui.StatusBar, &BarWidget::Clicked, this, [this] { shell_->StatusBarClick(); });
  // The date has no caption in the window; the report's heading for it
  // names it for a screen reader, in the language in force.
  QDateEdit* date = ui.DateTimePicker;
  const forms::Label* heading = app_.FormRoboczy->LabelData;
  date->setAccessibleName(Q(heading->Caption()));
  date_name_ = app_.FormRoboczy->Subscribe([date, heading](const forms::Notification& n) {
    if (n.component == heading && n.what == forms::Change::Caption) date->setAccessibleName(Q(heading->Caption()));
  });
  // Only the logo of the look in force is ever drawn.
  ShowSvgWhenShown(*ui.ImageLogoNaJasnaKoszulke, ":/skins/logo_jasna.svg", SvgInk::Own);
  ShowSvgWhenShown(*ui.ImageLogoNaCiemnaKoszulke, ":/skins/logo_ciemna.svg", SvgInk::Own);
  ui.ImageLogoNaJasnaKoszulke->setCursor(Qt::PointingHandCursor);
  ui.ImageLogoNaCiemnaKoszulke->setCursor(Qt::PointingHandCursor);
  AddWindow(main, std::move(window));
  for (const auto& [item, style] : kSkinPictures)
    if (auto* action = qobject_cast<QAction*>(MainBinder().ObjectOf(main.*item))) action->setIcon(LookIcon(style));
  // A menu item under the mouse shows its hint as any component does.
  for (const auto& c : main.Components())
    if (QMenu* menu = MainBinder().MenuOf(c.get()))
      connect(menu, &QMenu::hovered, this, [this, &main](QAction* action) {
        if (const forms::Component* item = MainBinder().ComponentOf(action)) HoverOver(&main, item);
      });
}

void Desktop::Start() {
  FormWindow& window = MainWindow();
  if (const QScreen* screen = window.screen()) {
    const QRect area = screen->availableGeometry();
    window.move(PlaceCentred(window.frameGeometry().size(), area.center(), area));
  }
  window.show();
  ScheduleIdle();
}

namespace {

// The write end of the pipe through which a termination signal reaches the
// event loop: a signal handler may do little more than write a byte.
int g_termination_pipe = -1;

// The program whose run is under way, for the process's exit.
Desktop* g_running = nullptr;

void OnTerminationSignal(int) {
  const char byte = 1;
  const int saved = errno;
  (void)!write(g_termination_pipe, &byte, 1);
  errno = saved;
}

}  // namespace

void Desktop::SaveStateAtExit() {
  Desktop* running = std::exchange(g_running, nullptr);
  if (running == nullptr) return;
  for (auto& [form, binder] : running->binders_) binder->Detach();
  running->shell_->SaveState();
}

int Desktop::Run() {
  // Registered once the application's own objects exist, so that it runs
  // before they are torn down at the exit. It touches the model and the
  // file system only.
  static const bool at_exit = std::atexit(&Desktop::SaveStateAtExit) == 0;
  if (at_exit) g_running = this;
  // Leaves every event loop, a modal dialog's too: a quit request would be
  // refused by the secondary windows, which close only through the shell.
  OnMainWindowClosed = [] { QCoreApplication::exit(0); };
  int pipe_ends[2];
  std::unique_ptr<QSocketNotifier> termination;
  std::vector<int> caught;
  bool ended_by_the_system = false;
  if (pipe2(pipe_ends, O_CLOEXEC | O_NONBLOCK) == 0) {
    g_termination_pipe = pipe_ends[1];
    termination = std::make_unique<QSocketNotifier>(pipe_ends[0], QSocketNotifier::Read);
    connect(termination.get(), &QSocketNotifier::activated, this, [&ended_by_the_system] {
      ended_by_the_system = true;
      QCoreApplication::exit(0);
    });
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // A signal the program was started to ignore (nohup, a background job's
    // Ctrl+C) stays ignored.
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
      struct sigaction inherited {};
      if (sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN) continue;
      sigaction(signal, &action, &inherited);
      caught.push_back(signal);
    }
  }
  Start();
  const int result = QApplication::exec();
  g_running = nullptr;
  if (termination) {
    for (int signal : caught) std::signal(signal, SIG_DFL);
    termination.reset();
    close(pipe_ends[0]);
    close(pipe_ends[1]);
    g_termination_pipe = -1;
  }
  // Ended by the system, the program must end: a logout waits for no box.
  shell_->Shutdown(!ended_by_the_system);
  return result;
}

void Desktop::ScheduleIdle() {
  QTimer::singleShot(0, this, [this] {
    // Only a language application changes the language on screen: a
    // project opened names the language it was saved in without applying it.
    const bool applying = app_.language.LanguagePending;
    shell_->ApplicationEventsIdle();
    if (!applying) return;
    // Qt's own buttons speak the language the program was just given.
    const std::string tag = app_.language.LoadedLanguageTag();
    if (tag != qt_language_) {
      qt_language_ = tag;
      InstallQtTranslations(QLocale(QString::fromStdString(tag).replace('-', '_')));
    }
  });
}

// ----- Keys and the mouse -----

std::string Desktop::ActionKey(const QKeyEvent& key) const {
  const std::string text =
      QKeySequence(key.keyCombination()).toString(QKeySequence::PortableText).toStdString();
  return IsActionKey(text) ? text : std::string();
}

bool Desktop::IsActionKey(const std::string& portable) const {
  for (const auto& c : app_.FormKompensacja->Components())
    if (c->GetKind() == forms::Kind::Action && static_cast<const forms::Command&>(*c).ShortCut() == portable)
      return true;
  return false;
}

void Desktop::OpenBarMenu(const shell::MenuPopup& popup, bool from_keyboard) {
  QMenu* menu = MainBinder().MenuOf(popup.menu);
  if (menu == nullptr) return;
  open_bar_menu_ = popup.which;
  connect(menu, &QMenu::aboutToHide, this, [this, menu] {
    disconnect(menu, &QMenu::aboutToHide, this, nullptr);
    open_bar_menu_.reset();
  });
  menu->popup(QPoint(popup.x, popup.y));
  // Opened from the keyboard, its first item is ready for the arrow keys.
  if (from_keyboard)
    for (QAction* action : menu->actions())
      if (!action->isSeparator() && action->isEnabled()) {
        menu->setActiveAction(action);
        break;
      }
}

bool Desktop::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ContextMenu: {
      // An input's own menu without the keys that the program's commands
      // take there: its Undo offered Ctrl+Z, which switches to the Z tab.
      // The description box's menu is asked for on its viewport by the
      // mouse, on the box itself by the keyboard's menu key.
      const auto* context = static_cast<QContextMenuEvent*>(event);
      std::unique_ptr<QMenu> menu;
      auto* box = qobject_cast<QPlainTextEdit*>(watched);
      if (box == nullptr && watched->parent() != nullptr) {
        box = qobject_cast<QPlainTextEdit*>(watched->parent());
        if (box != nullptr && box->viewport() != watched) box = nullptr;
      }
      if (auto* edit = qobject_cast<QLineEdit*>(watched); edit != nullptr && edit->window() == &MainWindow()) {
        menu.reset(edit->createStandardContextMenu());
      } else if (box != nullptr && box->window() == &MainWindow()) {
        menu.reset(box->createStandardContextMenu(box->viewport()->mapFromGlobal(context->globalPos())));
      } else {
        break;
      }
      for (QAction* action : menu->actions()) {
        const qsizetype tab = action->text().indexOf('\t');
        if (tab < 0) continue;
        const QKeySequence key = QKeySequence::fromString(action->text().mid(tab + 1), QKeySequence::NativeText);
        if (IsActionKey(key.toString(QKeySequence::PortableText).toStdString())) action->setText(action->text().left(tab));
      }
      menu->exec(context->globalPos());
      return true;
    }
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
      auto* pressed = static_cast<QKeyEvent*>(event);
      auto* widget = qobject_cast<QWidget*>(watched);
      // Enter presses the focused button, as in any dialog: the program's
      // windows are no Qt dialogs, whose buttons do so themselves.
      if (auto* button = qobject_cast<QPushButton*>(watched);
          button != nullptr && (pressed->key() == Qt::Key_Return || pressed->key() == Qt::Key_Enter) &&
          qobject_cast<FormWindow*>(button->window()) != nullptr) {
        event->accept();
        if (event->type() == QEvent::KeyPress) button->animateClick();
        return true;
      }
      // The menu bar's keys: F10 in the main window, Left and Right in one
      // of its open menus.
      const bool in_bar_menu = open_bar_menu_ && qobject_cast<QMenu*>(watched) != nullptr;
      const bool bar_key = pressed->key() == Qt::Key_F10 || pressed->key() == Qt::Key_Left ||
                           pressed->key() == Qt::Key_Right;
      if (bar_key && widget != nullptr && (in_bar_menu || widget->window() == &MainWindow()) &&
          pressed->modifiers() == Qt::NoModifier) {
        const std::string name = QKeySequence(pressed->key()).toString(QKeySequence::PortableText).toStdString();
        const QPoint corner = MainWindow().frameGeometry().topLeft();
        if (const std::optional<shell::MenuPopup> popup =
                shell_->StatusBarMenuKey(name, in_bar_menu ? open_bar_menu_ : std::nullopt, corner.x(), corner.y())) {
          event->accept();
          if (event->type() == QEvent::KeyPress) {
            if (in_bar_menu) static_cast<QMenu*>(watched)->hide();
            OpenBarMenu(*popup, true);
          }
          return true;
        }
      }
      if (widget == nullptr || widget->window() != &MainWindow()) break;
      const std::string key = ActionKey(*pressed);
      if (key.empty()) break;
      if (event->type() == QEvent::ShortcutOverride) {
        // Claimed as a plain key, so that no edit takes it for itself; the
        // key press that follows goes to the shell.
        event->accept();
        return true;
      }
      shell_->KeyShortCut(key);
      return true;
    }
    // The mouse is over the widget it enters; on leaving one it is over
    // whatever lies under it now.
    case QEvent::Enter:
      if (watched->isWidgetType()) ReportHover(static_cast<QWidget*>(watched));
      break;
    case QEvent::Leave: ReportHover(QApplication::widgetAt(QCursor::pos())); break;
    // A closed list turns to its next item under the wheel only when it
    // has the focus: the material or the pipe passed under the pointer
    // while the wheel turned must not change, and the anchor forces with it.
    case QEvent::Wheel:
      if (auto* list = qobject_cast<QComboBox*>(watched); list != nullptr && !list->hasFocus()) {
        event->ignore();
        return true;
      }
      break;
    case QEvent::MouseButtonPress: {
      if (!watched->isWidgetType()) break;
      const QWidget* window = static_cast<QWidget*>(watched)->window();
      auto is = [this, window](const forms::Form& form) {
        const auto it = windows_.find(&form);
        return it != windows_.end() && it->second.get() == window;
      };
      // Presses inside the about box's panel (on its picture too, which
      // passes them on) reach the panel.
      if (watched->objectName() == "Panel1" && is(*app_.AutorOkno)) shell_->AboutBoxClick();
      if (watched->objectName() == "Panel2" && is(*app_.FormWyborJezyka)) {
        const Qt::KeyboardModifiers mods = static_cast<QMouseEvent*>(event)->modifiers();
        shell_->Panel2MouseDown(mods.testFlag(Qt::ShiftModifier), mods.testFlag(Qt::ControlModifier));
      }
      break;
    }
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

void Desktop::ReportHover(QWidget* under) {
  // The innermost bound widget under the mouse, and its window; a popup
  // menu belongs to its window though it is no child of it.
  const forms::Form* form = nullptr;
  const forms::Form* owner = nullptr;
  const forms::Component* component = nullptr;
  for (QWidget* w = under; w != nullptr && form == nullptr; w = w->parentWidget())
    for (const auto& [model, binder] : binders_) {
      if (w == &binder->Root()) {
        form = model;
        break;
      }
      if (forms::Component* c = binder->ComponentOf(w); c != nullptr && component == nullptr) {
        component = c;
        owner = model;
      }
    }
  if (form == nullptr) form = owner;
  HoverOver(form, component);
}

void Desktop::HoverOver(const forms::Form* form, const forms::Component* component) {
  if (hover_known_ && form == hover_form_ && component == hover_component_) return;
  hover_known_ = true;
  hover_form_ = form;
  hover_component_ = component;
  shell_->MouseOver(form, component);
}

// ----- UiServices -----

bool Desktop::AskYesNo(const std::string& title, const std::string& text) {
  QMessageBox box(QMessageBox::Question, Q(title), Q(text), QMessageBox::Yes | QMessageBox::No,
                  QApplication::activeWindow());
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

void Desktop::ShowMessage(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, Q(app_.FormKompensacja->Caption()), Q(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

std::optional<std::string> Desktop::OpenFileName(const std::vector<shell::FileFilter>& filters) {
  return AskFileName(QFileDialog::AcceptOpen, filters, dialog_folder_);
}

std::optional<std::string> Desktop::SaveFileName(const std::vector<shell::FileFilter>& filters,
                                                 const SavedFile& saved_file) {
  return AskFileName(QFileDialog::AcceptSave, filters, dialog_folder_, saved_file);
}

namespace {

// The file a print dialog's "print to file" names, where it names one. Such
// a document is made in memory and saved as any file the program writes:
// Qt's own PDF printer writes the name in place, through a link or into a
// device, and reports no failed write.
std::optional<std::string> PdfFileOf(const QPrinter& printer) {
  if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) return std::nullopt;
  return printer.outputFileName().toStdString();
}

}  // namespace

shell::UiServices::PrintResult Desktop::PrintReport(const report::Page& page, const report::MakerTexts& maker,
                                                    std::string& error) {
  // The printer's own resolution: the millimetres become its pixels.
  QPrinter printer(QPrinter::HighResolution);
  if (!RunPrintDialog(printer)) return PrintResult::Cancelled;
  if (const std::optional<std::string> file = PdfFileOf(printer))
    return print::SavePdfDocument(*file, printer.pageLayout(), Q(page.document_name), print::PageDrawing(page, maker),
                                  error)
               ? PrintResult::Printed
               : PrintResult::Failed;
  printer.setDocName(QString::fromStdString(page.document_name));
  printer.setCopyCount(1);
  QPainter painter;
  if (!painter.begin(&printer)) {
    error = "the printer cannot start the document";
    return PrintResult::Failed;
  }
  if (!print::PaintPage(painter, page, maker, error)) {
    // The job is abandoned at the spooler: no half page is printed.
    printer.abort();
    painter.end();
    return PrintResult::Failed;
  }
  if (!painter.end()) {
    error = "the printer cannot finish the document";
    return PrintResult::Failed;
  }
  return PrintResult::Printed;
}

shell::UiServices::PrintResult Desktop::PrintDocument(const std::string& job_name,
                                                      const std::vector<std::string>& lines,
                                                      const std::vector<bool>& bold, std::string& error) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(Q(job_name));
  printer.setCopyCount(1);
  if (!RunPrintDialog(printer)) return PrintResult::Cancelled;
  QStringList paragraphs;
  for (const std::string& line : lines) paragraphs << Q(line);
  QTextDocument document;
  // In the help window's font; the document lays itself out on the
  // printer's pages, as many as it needs.
  if (const auto it = windows_.find(app_.FormPOMOC.get()); it != windows_.end())
    if (const auto* text = it->second->findChild<QPlainTextEdit*>("RichEdit1")) document.setDefaultFont(text->font());
  document.setPlainText(paragraphs.join('\n'));
  SetBoldLines(document, bold);
  if (const std::optional<std::string> file = PdfFileOf(printer)) {
    // The pages chosen in the dialog, as the printer would print them.
    const bool saved = print::SavePdfDocument(*file, printer.pageLayout(), Q(job_name),
                                              [&document, &printer](QPagedPaintDevice& device, std::string&) {
                                                device.setPageRanges(printer.pageRanges());
                                                document.print(&device);
                                                return true;
                                              },
                                              error);
    return saved ? PrintResult::Printed : PrintResult::Failed;
  }
  document.print(&printer);
  if (printer.printerState() == QPrinter::Error) {
    error = "the printer cannot print the document";
    return PrintResult::Failed;
  }
  return PrintResult::Printed;
}

std::optional<std::string> Desktop::SetStyle(const std::string& name) {
  const std::optional<QString> active = ApplyLook(Q(name));
  if (!active) return std::nullopt;
  // The system colours the model's colours stand for are the new look's.
  for (const auto& [form, binder] : binders_) binder->RefreshLook();
  return active->toStdString();
}

void Desktop::OpenUrl(const std::string& url) { QDesktopServices::openUrl(QUrl(Q(url))); }

int Desktop::TextWidth(std::string_view text, const shell::Font& font) {
  return QFontMetrics(ToQFont(font)).horizontalAdvance(Q(text));
}

void Desktop::ShowModal(forms::Form& form) {
  FormWindow& window = Window(form);
  PlaceOnFirstShow(form, window);
  window.setWindowModality(Qt::ApplicationModal);
  window.show();
  window.raise();
  window.activateWindow();
  QEventLoop loop;
  modal_loops_[&form] = &loop;
  if (window.isVisible()) loop.exec();
  modal_loops_.erase(&form);
  window.hide();
  // The windows shown from it belong to the main window again.
  for (auto& [owned_form, owned] : windows_)
    if (owned->parentWidget() == &window) Reparent(*owned, MainWindow());
  // A language chosen in the dialog is applied by the next idle step.
  ScheduleIdle();
}

void Desktop::Reparent(FormWindow& window, QWidget& owner) {
  const bool shown = window.isVisible();
  const QPoint at = window.pos();
  window.setParent(&owner, window.windowFlags());
  window.move(at);
  if (shown) window.show();
}

void Desktop::ShowModeless(forms::Form& form) {
  FormWindow& window = Window(form);
  // Shown from a modal window (the working window from the language
  // dialog's bar), it belongs to that one: while it is open only it and its
  // own windows take input.
  if (auto* modal = qobject_cast<FormWindow*>(QApplication::activeModalWidget());
      modal != nullptr && modal != &window && window.parentWidget() != modal)
    Reparent(window, *modal);
  PlaceOnFirstShow(form, window);
  window.show();
  window.raise();
  window.activateWindow();
}

void Desktop::CloseWindow(forms::Form& form) {
  // A window never shown has nothing to close.
  if (const auto it = windows_.find(&form); it != windows_.end()) it->second->hide();
  if (auto it = modal_loops_.find(&form); it != modal_loops_.end()) it->second->quit();
  if (&form == app_.FormKompensacja.get() && OnMainWindowClosed) OnMainWindowClosed();
}

shell::SettingRead Desktop::ReadSetting(std::string_view group, std::string_view key, std::string& value) {
  QSettings settings;
  const QString path = Q(group) + "/" + Q(key);
  if (!settings.contains(path)) return shell::SettingRead::Missing;
  const QVariant stored = settings.value(path);
  // Only a text is a name: a list ("Glossy, Diamond" in the settings file)
  // converts to an empty text, which is no stored name either.
  const int type = stored.typeId();
  if (type != QMetaType::QString && type != QMetaType::QByteArray) return shell::SettingRead::Unreadable;
  value = stored.toString().toStdString();
  return shell::SettingRead::Found;
}

bool Desktop::WriteSetting(std::string_view group, std::string_view key, std::string_view value) {
  QSettings settings;
  settings.setValue(Q(group) + "/" + Q(key), Q(value));
  settings.sync();
  return settings.status() == QSettings::NoError;
}

std::int64_t Desktop::Now() { return QDateTime::currentSecsSinceEpoch(); }

}  // namespace zorvan::desktop
