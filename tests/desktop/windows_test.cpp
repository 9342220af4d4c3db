// The program's secondary windows and its looks, driven as a user drives
// them, on copies of the shipped catalogue and language files with the
// user's settings in the test's own folder: the language dialog, the
// working window behind it, the skins kept from one start to the next, the
// help window with its manual and its printing, and the about box.
//
// With ZORVAN_GRAB_DIR set, every window in every look and language is also
// written there as a PNG, to be looked at.

#include <QAction>
#include <QCheckBox>
#include <QStyleOptionButton>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWindow>
#include <QAccessible>
#include <QtTest>
#include <cmath>
#include <memory>

#include "app/application.h"
#include "desktop/desktop.h"
#include "desktop/skins.h"
#include "desktop/started_program.h"
#include "localisation/records.h"
#include "project/rtf.h"

namespace zorvan::desktop {

namespace {

// The contrast ratio of two colours (1 to 21), as readability guidelines
// measure it: 4.5 and more reads well.
double Contrast(const QColor& a, const QColor& b) {
  auto luminance = [](const QColor& c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDark(const QColor& c) { return c.lightnessF() < 0.5; }

// The colour most of `area` of `image` is painted in: a box's ground, where
// `area` lies inside its frame and above its text.
QColor MostCommonColour(const QImage& image, const QRect& area) {
  QHash<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
  QRgb most = 0;
  int best = -1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > best) {
      best = it.value();
      most = it.key();
    }
  return QColor::fromRgb(most);
}

// The number of pages of a PDF file written by Qt.
int PdfPages(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QString pdf = QString::fromLatin1(file.readAll());
  return static_cast<int>(pdf.count(QRegularExpression("/Type\\s*/Page(?![a-z])")));
}

}  // namespace

class WindowsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir;
  std::unique_ptr<Application> app;
  std::unique_ptr<Desktop> desktop;

  // The program on the test's directory; its settings are the test's.
  void Start() { QVERIFY(test::StartProgram(test::ProgramOptions(*dir), app, desktop)); }

  template <class T>
  T* In(forms::Form& form, const char* name) {
    T* w = desktop->Window(form).findChild<T*>(name);
    if (w == nullptr) qFatal("no widget %s in %s", name, form.Name().c_str());
    return w;
  }
  template <class T>
  T* Main(const char* name) {
    return In<T>(*app->FormKompensacja, name);
  }
  QAction* MenuItem(forms::Command* item) { return qobject_cast<QAction*>(desktop->MainBinder().ObjectOf(item)); }

  // Runs `inside` while the modal window the next step opens is open.
  static void WhileModal(std::function<void()> inside) {
    QTimer::singleShot(0, [inside = std::move(inside)] {
      inside();
      // A check that failed inside left the window open; closed, the test
      // fails at once instead of waiting on it until the test runner ends it.
      if (QTest::currentTestFailed())
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
  }

  // The language dialog with the automatic box off and `title` chosen, OK;
  // then the idle step that applies it.
  void ChooseLanguage(const QString& title) {
    TFormWyborJezyka& dialog = *app->FormWyborJezyka;
    WhileModal([this, &dialog, title] {
      auto* automatic = In<QCheckBox>(dialog, "CheckBoxJezykSystemuOperacyjnego");
      if (automatic->isChecked()) automatic->click();
      auto* list = In<QComboBox>(dialog, "ComboBoxJezyk");
      emit list->activated(list->findText(title));
      In<QPushButton>(dialog, "BitBtnOK")->click();
    });
    app->FormKompensacja->ActionUstawienieWersjiJezykowej->Execute();
    QTRY_VERIFY(!app->language.LanguagePending);
  }

  // The answer No to the close question, and its title and text.
  QString CloseQuestion() {
    QString asked;
    WhileModal([&asked] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      asked = box->windowTitle() + " | " + box->text();
      box->button(QMessageBox::No)->click();
    });
    desktop->MainWindow().close();
    return asked;
  }

  QString StoredSkin() {
    QSettings settings;
    return settings.value("Konfiguracja/Koszulka", "(none)").toString();
  }

  QString ManualText() { return In<QPlainTextEdit>(*app->FormPOMOC, "RichEdit1")->toPlainText(); }

 private slots:
  void initTestCase() {
    QCoreApplication::setOrganizationName("Zorvan");
    QCoreApplication::setApplicationName("Kompensacja");
  }

  void init() {
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(test::CopyShippedFiles(*dir));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir->filePath("config"));
    Start();
  }

  void cleanup() {
    desktop.reset();
    app.reset();
    // Back to the plain look for the next test.
    ApplyLook("Windows");
    dir.reset();
  }

  // Each window is made when it is first needed, from its Designer file,
  // and then has a widget for every component of its model.
  void bindsEveryComponentOfEveryWindow() {
    for (forms::Form* form : std::initializer_list<forms::Form*>{app->AutorOkno.get(), app->FormPOMOC.get(),
                                                                 app->FormWyborJezyka.get(), app->FormRoboczy.get()}) {
      QVERIFY2(!desktop->HasWindow(*form), form->Name().c_str());
      FormWindow& window = desktop->Window(*form);
      const BindCheck check = CheckBinding(*form, window);
      QVERIFY2(check.Ok(), qPrintable(QString::fromStdString(form->Name()) + ": " + check.Describe()));
      QStringList unbound;
      for (const auto& c : form->Components())
        if (IsWidgetKind(c->GetKind()) && desktop->BinderOf(*form).ObjectOf(c.get()) == nullptr)
          unbound << QString::fromStdString(c->Name());
      QVERIFY2(unbound.isEmpty(), qPrintable(unbound.join(", ")));
      QCOMPARE(window.windowTitle().toStdString(), form->Caption());
    }
    QCOMPARE(desktop->Window(*app->FormWyborJezyka).size(), QSize(426, 442));
    QCOMPARE(desktop->Window(*app->FormPOMOC).size(), QSize(519, 286));
    const FormWindow& about = desktop->Window(*app->AutorOkno);
    QCOMPARE(about.minimumSize(), about.maximumSize());
  }

  // The list shows the titles of the language files present when the
  // dialog opens; the information box is a fixed-pitch, unwrapped text the
  // Tab key passes by; Cancel puts the check box back.
  void languageDialogListsTheLanguagesAndCancelRestoresTheBox() {
    QFile added(dir->filePath("ZORVANL.FRA"));
    QVERIFY(added.open(QIODevice::WriteOnly));
    const std::string bytes = test::LanguageFileBytes("Français", {test::Rec("Pomoc", "Aide")});
    added.write(bytes.data(), static_cast<qint64>(bytes.size()));
    added.close();
    TFormWyborJezyka& dialog = *app->FormWyborJezyka;
    bool checked = false;
    WhileModal([&] {
      auto* list = In<QComboBox>(dialog, "ComboBoxJezyk");
      QStringList titles;
      for (int i = 0; i < list->count(); ++i) titles << list->itemText(i);
      QCOMPARE(titles, (QStringList{"Deutsch", "English", "Français", "Polski"}));
      QCOMPARE(list->currentText(), QString("Polski"));
      auto* automatic = In<QCheckBox>(dialog, "CheckBoxJezykSystemuOperacyjnego");
      QVERIFY(automatic->isChecked());
      QVERIFY(!list->isEnabled());
      QVERIFY(!In<QLabel>(dialog, "LabelWersjaJezykowa")->isEnabled());
      auto* info = In<QPlainTextEdit>(dialog, "RichEditJezyki");
      // Its columns line up: every letter as wide as any other. (Fonts that
      // are fixed-pitch but not marked so, Noto Sans Mono among them, would
      // fail a test of the flag.)
      const QFontMetricsF metrics(info->font());
      QCOMPARE(metrics.horizontalAdvance(QString(8, 'i')), metrics.horizontalAdvance(QString(8, 'W')));
      QCOMPARE(info->lineWrapMode(), QPlainTextEdit::NoWrap);
      QCOMPARE(info->focusPolicy(), Qt::NoFocus);
      QVERIFY(info->isReadOnly());
      QCOMPARE(info->toPlainText().split('\n').first().toStdString(), dialog.RichEditJezyki->Lines().front());
      QTest::mouseClick(automatic, Qt::LeftButton, {}, QPoint(8, automatic->height() / 2));
      QVERIFY(!dialog.CheckBoxJezykSystemuOperacyjnego->Checked());
      QVERIFY(list->isEnabled());
      In<QPushButton>(dialog, "BitBtn1Anuluj")->click();
      checked = true;
    });
    app->FormKompensacja->ActionUstawienieWersjiJezykowej->Execute();
    QVERIFY(checked);
    QVERIFY(!desktop->Window(dialog).isVisible());
    QVERIFY(dialog.CheckBoxJezykSystemuOperacyjnego->Checked());
    QVERIFY(In<QCheckBox>(dialog, "CheckBoxJezykSystemuOperacyjnego")->isChecked());
    QVERIFY(!app->language.LanguagePending);
    // Escape closes it as Cancel does.
    WhileModal([&] {
      In<QCheckBox>(dialog, "CheckBoxJezykSystemuOperacyjnego")->click();
      QTest::keyClick(&desktop->Window(dialog), Qt::Key_Escape);
    });
    app->FormKompensacja->ActionUstawienieWersjiJezykowej->Execute();
    QVERIFY(!desktop->Window(dialog).isVisible());
    QVERIFY(dialog.CheckBoxJezykSystemuOperacyjnego->Checked());
    QVERIFY(!app->language.LanguagePending);
  }

  // Shift+Ctrl and a press on the language dialog's button bar shows the
  // working window, which takes input while the dialog is open, and stays
  // when the dialog is left.
  void workingWindowFromTheLanguageDialogTakesInput() {
    TFormWyborJezyka& dialog = *app->FormWyborJezyka;
    bool clicked_into = false;
    WhileModal([&] {
      QTest::mousePress(In<QWidget>(dialog, "Panel2"), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier,
                        QPoint(5, 5));
      FormWindow& working = desktop->Window(*app->FormRoboczy);
      QTRY_VERIFY(working.isVisible());
      QVERIFY(QTest::qWaitForWindowExposed(&working));
      // Escape as the window system delivers it, which a window blocked by
      // the dialog never gets, closes it.
      QTest::keyClick(working.windowHandle(), Qt::Key_Escape);
      QTRY_VERIFY(!working.isVisible());
      QVERIFY(desktop->Window(dialog).isVisible());
      QTest::mousePress(In<QWidget>(dialog, "Panel2"), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier,
                        QPoint(5, 5));
      QTRY_VERIFY(working.isVisible());
      clicked_into = true;
      In<QPushButton>(dialog, "BitBtn1Anuluj")->click();
    });
    app->FormKompensacja->ActionUstawienieWersjiJezykowej->Execute();
    QVERIFY(clicked_into);
    QVERIFY(desktop->Window(*app->FormRoboczy).isVisible());
    QVERIFY(!desktop->Window(dialog).isVisible());
  }

  // OK names the language; the idle step then translates the main window,
  // its lists, the other windows and the messages, and selects the list
  // texts of the project last read again.
  void okThenTheIdleStepTranslatesEverything() {
    emit Main<QComboBox>("ComboBoxMaterial")->activated(1);
    emit Main<QComboBox>("ComboBoxRura")->activated(3);
    const QString project = dir->filePath("WYBOR.ZRV");
    QVERIFY(SaveProjectFile(*app, project.toStdString()));
    QVERIFY(LoadProjectFile(*app, project.toStdString(), false));
    const QString material = Main<QComboBox>("ComboBoxMaterial")->currentText();
    const QString pipe = Main<QComboBox>("ComboBoxRura")->currentText();
    QCOMPARE(CloseQuestion(), QString("Zapytanie | Zakończyć pracę programu?"));

    ChooseLanguage("English");
    const TFormKompensacja& main = *app->FormKompensacja;
    QCOMPARE(desktop->MainWindow().windowTitle(), QString("ZORVAN TERMOWAL COMPENSATION"));
    auto* materials = Main<QComboBox>("ComboBoxMaterial");
    QVERIFY(materials->itemText(0).startsWith("Carbon steel"));
    QCOMPARE(materials->itemText(1).toStdString(), main.ComboBoxMaterial->Items()[1]);
    QCOMPARE(Main<QLabel>("LabelRodzajPrzewodu")->text().toStdString(), main.LabelRodzajPrzewodu->Caption());
    QCOMPARE(In<QPushButton>(*app->FormPOMOC, "BitBtnDrukujPomoc")->text(), QString("Print"));
    QCOMPARE(desktop->Window(*app->AutorOkno).windowTitle().toStdString(), app->AutorOkno->Caption());
    QCOMPARE(In<QCheckBox>(*app->FormWyborJezyka, "CheckBoxJezykSystemuOperacyjnego")->text().toStdString(),
             app->FormWyborJezyka->CheckBoxJezykSystemuOperacyjnego->Caption());
    const QString english = CloseQuestion();
    QCOMPARE(english.toStdString(),
             app->FormRoboczy->LabelZapytanie->Caption() + " | " + app->FormRoboczy->LabelCzyZakonczyc->Caption());
    QVERIFY(english != QString("Zapytanie | Zakończyć pracę programu?"));

    // Back in Polish, the project's list texts are selected again.
    ChooseLanguage("Polski");
    QCOMPARE(Main<QComboBox>("ComboBoxMaterial")->currentText(), material);
    QCOMPARE(Main<QComboBox>("ComboBoxRura")->currentText(), pipe);
    QCOMPARE(In<QPushButton>(*app->FormPOMOC, "BitBtnDrukujPomoc")->text(), QString("Drukuj"));
  }

  // Every other window belongs to the main window, as the system sees it:
  // kept above it, so that a modal one cannot hide behind the window it
  // blocks; the modal ones are dialogs.
  void secondaryWindowsBelongToTheMainWindow() {
    for (forms::Form* form : {static_cast<forms::Form*>(app->AutorOkno.get()), static_cast<forms::Form*>(app->FormPOMOC.get()),
                              static_cast<forms::Form*>(app->FormWyborJezyka.get()),
                              static_cast<forms::Form*>(app->FormRoboczy.get())}) {
      QWidget& window = desktop->Window(*form);
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      QVERIFY2(window.isWindow(), form->Name().c_str());
      QVERIFY2(window.windowHandle()->transientParent() == desktop->MainWindow().windowHandle(),
               form->Name().c_str());
      const bool modal = form == app->AutorOkno.get() || form == app->FormWyborJezyka.get();
      QCOMPARE(window.windowType(), modal ? Qt::Dialog : Qt::Window);
      // And a screen reader hears it so.
      QCOMPARE(QAccessible::queryAccessibleInterface(&window)->role(), modal ? QAccessible::Dialog : QAccessible::Window);
      window.hide();
    }
    // The language list is named by its label.
    QAccessibleInterface* list =
        QAccessible::queryAccessibleInterface(In<QComboBox>(*app->FormWyborJezyka, "ComboBoxJezyk"));
    QCOMPARE(list->text(QAccessible::Name), QString::fromUtf8(app->FormWyborJezyka->LabelWersjaJezykowa->Caption()));
  }

  // A label the program colours keeps the look's grey while disabled, in
  // every look: the language dialog's "Wersja językowa:" under the
  // automatic box is drawn in the disabled text colour.
  void disabledLabelsShowAsDisabled() {
    for (const char* look : {"Windows", "Diamond", "Metropolis UI Blue"}) {
      QVERIFY(desktop->SetStyle(look).has_value());
      TFormWyborJezyka& dialog = *app->FormWyborJezyka;
      QWidget& window = desktop->Window(dialog);
      dialog.CheckBoxJezykSystemuOperacyjnego->SetChecked(true);
      dialog.LabelWersjaJezykowa->SetEnabled(false);
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      auto* label = In<QLabel>(dialog, "LabelWersjaJezykowa");
      QVERIFY(!label->isEnabled());
      // The text's ink: the colour farthest from the ground.
      const QImage drawn = label->grab().toImage();
      const QColor ground = drawn.pixelColor(0, 0);
      QColor ink = ground;
      int farthest = 0;
      for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
          const QColor c = drawn.pixelColor(x, y);
          const int d = std::abs(c.red() - ground.red()) + std::abs(c.green() - ground.green()) +
                        std::abs(c.blue() - ground.blue());
          if (d > farthest) farthest = d, ink = c;
        }
      const QColor disabled = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
      const QColor enabled = QApplication::palette().color(QPalette::Active, QPalette::WindowText);
      const auto distance = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
      };
      QVERIFY2(distance(ink, disabled) < distance(ink, enabled), qPrintable(QString(look) + ": " + ink.name()));
      window.hide();
    }
    ApplyLook("Windows");
  }

  // Enter presses the focused button of a secondary window, as in any
  // dialog: the help window's Close, the about box's button.
  void enterPressesTheFocusedButton() {
    app->FormKompensacja->ActionPomoc->Execute();
    QWidget& help = desktop->Window(*app->FormPOMOC);
    QVERIFY(help.isVisible());
    auto* close = In<QPushButton>(*app->FormPOMOC, "BitBtnZamknijPomoc");
    close->setFocus();
    QTest::keyClick(close, Qt::Key_Return);
    QTRY_VERIFY(!help.isVisible());
    QVERIFY(!app->FormPOMOC->Visible());
    bool pressed = false;
    WhileModal([&] {
      auto* ok = In<QPushButton>(*app->AutorOkno, "BitBtnOK");
      ok->setFocus();
      QTest::keyClick(ok, Qt::Key_Enter);
      pressed = true;
    });
    app->FormKompensacja->ActionOProgramie->Execute();
    QVERIFY(pressed);
    QTRY_VERIFY(!desktop->Window(*app->AutorOkno).isVisible());
  }

  // Shift+Ctrl and a press on the dialog's button bar show the working
  // window; Ctrl alone does not.
  void shiftCtrlPressShowsTheWorkingWindow() {
    TFormWyborJezyka& dialog = *app->FormWyborJezyka;
    bool shown_by_ctrl = true, shown_by_both = false;
    WhileModal([&] {
      auto* bar = In<QWidget>(dialog, "Panel2");
      QTest::mousePress(bar, Qt::LeftButton, Qt::ControlModifier, QPoint(20, 20));
      shown_by_ctrl = desktop->HasWindow(*app->FormRoboczy) && desktop->Window(*app->FormRoboczy).isVisible();
      QTest::mousePress(bar, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, QPoint(20, 20));
      shown_by_both = desktop->Window(*app->FormRoboczy).isVisible();
      In<QPushButton>(dialog, "BitBtn1Anuluj")->click();
    });
    app->FormKompensacja->ActionUstawienieWersjiJezykowej->Execute();
    QVERIFY(!shown_by_ctrl);
    QVERIFY(shown_by_both);
    QCOMPARE(In<QLabel>(*app->FormRoboczy, "LabelCzyZakonczyc")->text(), QString("Zakończyć pracę programu?"));
  }

  // Each skin from its menu item, then again after a new start: its look,
  // its logo and the colours of the object description and the date
  // picker, readable in every skin.
  void eachSkinIsAppliedAndComesBackAtTheNextStart() {
    struct Row {
      forms::Command* TFormKompensacja::*item;
      const char* name;
      bool dark;
    };
    const Row rows[] = {
        {&TFormKompensacja::Diamond, "Diamond", false},
        {&TFormKompensacja::Obsidian, "Obsidian", true},
        {&TFormKompensacja::Glossy, "Glossy", true},
        {&TFormKompensacja::Metropolis, "Metropolis UI Blue", true},
        {&TFormKompensacja::Windows, "Windows", false},
    };
    QCOMPARE(StoredSkin(), QString("(none)"));
    QVERIFY(Main<QLabel>("ImageLogoNaJasnaKoszulke")->isVisibleTo(&desktop->MainWindow()));
    for (const Row& row : rows) {
      for (int start = 0; start < 2; ++start) {
        const QString where = QString("%1, start %2").arg(row.name).arg(start);
        if (start == 0) {
          MenuItem(app->FormKompensacja.get()->*row.item)->trigger();
        } else {
          desktop->GetShell().Shutdown();
          QCOMPARE(StoredSkin(), QString(row.name));
          Start();
        }
        QCOMPARE(desktop->GetShell().ActiveSkin(), std::string(row.name));
        const QPalette look = QApplication::palette();
        QVERIFY2(IsDark(look.color(QPalette::Window)) == row.dark, qPrintable(where));
        QVERIFY2(Contrast(look.color(QPalette::WindowText), look.color(QPalette::Window)) >= 4.5, qPrintable(where));
        QVERIFY2(Main<QLabel>("ImageLogoNaCiemnaKoszulke")->isVisibleTo(&desktop->MainWindow()) == row.dark,
                 qPrintable(where));
        QVERIFY2(Main<QLabel>("ImageLogoNaJasnaKoszulke")->isVisibleTo(&desktop->MainWindow()) != row.dark,
                 qPrintable(where));
        const QPalette picker = Main<QWidget>("DateTimePicker")->palette();
        const QColor ground = picker.color(QPalette::Base);
        if (QString(row.name) == "Glossy")
          QCOMPARE(ground, QColor(52, 107, 172));
        else
          QCOMPARE(ground, QColor(Qt::white));
        QVERIFY2(Contrast(picker.color(QPalette::Text), ground) >= 4.5, qPrintable(where));
        // And it is painted so, whether the look paints boxes from its style
        // sheet or from their palettes, and after a look that had a sheet.
        auto* picker_widget = Main<QWidget>("DateTimePicker");
        const QImage painted = picker_widget->grab().toImage();
        QVERIFY2(MostCommonColour(painted, QRect(4, 3, picker_widget->width() - 32, 3)) == ground, qPrintable(where));
        auto* object_widget = Main<QWidget>("RichEditObiekt");
        const QPalette object = object_widget->palette();
        QVERIFY2(Contrast(object.color(QPalette::Text), object.color(QPalette::Base)) >= 4.5, qPrintable(where));
        const QRect blank(object_widget->width() - 40, 4, 30, object_widget->height() - 8);
        QVERIFY2(MostCommonColour(object_widget->grab().toImage(), blank) == object.color(QPalette::Base),
                 qPrintable(where));
        const QPalette edit = Main<QWidget>("EditLL1")->palette();
        QVERIFY2(Contrast(edit.color(QPalette::Text), edit.color(QPalette::Base)) >= 4.5, qPrintable(where));
        // The error label stays bold, as the model has it.
        QVERIFY(app->FormKompensacja->LabelErr->Bold());
        QVERIFY2(Main<QLabel>("LabelErr")->font().bold(), qPrintable(where));
      }
    }
    // From the look whose picker is blue straight to the plain one, which
    // has no style sheet: nothing of the blue stays painted.
    MenuItem(app->FormKompensacja->Glossy)->trigger();
    MenuItem(app->FormKompensacja->Windows)->trigger();
    auto* picker = Main<QWidget>("DateTimePicker");
    QCOMPARE(MostCommonColour(picker->grab().toImage(), QRect(4, 3, picker->width() - 32, 3)), QColor(Qt::white));
    auto* object = Main<QWidget>("RichEditObiekt");
    QCOMPARE(MostCommonColour(object->grab().toImage(), QRect(object->width() - 40, 4, 30, object->height() - 8)),
             object->palette().color(QPalette::Base));
    QCOMPARE(object->palette().color(QPalette::Base), PlainPalette().color(QPalette::Base));
    // The four themes have their pictures in the menu.
    for (forms::Command* item : {app->FormKompensacja->Diamond, app->FormKompensacja->Obsidian,
                                 app->FormKompensacja->Glossy, app->FormKompensacja->Metropolis})
      QVERIFY(!MenuItem(item)->icon().isNull());
  }

  // A stored name no look has keeps the plain look and says so once; a
  // name in another letter case puts on the look and is stored as the look
  // names it.
  void storedNamesUnknownOrInAnotherCase() {
    desktop.reset();
    app.reset();
    QSettings().setValue("Konfiguracja/Koszulka", "Aurora");
    QStringList said;
    {
      // The message comes while the program starts; every box is answered.
      const test::MessageBoxAnswerer answering(0);
      Start();
      said = answering.texts;
    }
    QCOMPARE(said, QStringList{"Nieznana koszulka, wygląd bez zmian: Aurora"});
    QCOMPARE(desktop->GetShell().ActiveSkin(), std::string("Windows"));
    QVERIFY(!IsDark(QApplication::palette().color(QPalette::Window)));
    QVERIFY(Main<QLabel>("ImageLogoNaJasnaKoszulke")->isVisibleTo(&desktop->MainWindow()));

    // A value that is no text (the settings file reads "Glossy, Diamond" as
    // a list) is ignored without a word.
    desktop.reset();
    app.reset();
    QSettings().setValue("Konfiguracja/Koszulka", QStringList{"Glossy", "Diamond"});
    {
      const test::MessageBoxAnswerer answering(0);
      Start();
      said = answering.texts;
    }
    QCOMPARE(said, QStringList{});
    QCOMPARE(desktop->GetShell().ActiveSkin(), std::string("Windows"));

    desktop.reset();
    app.reset();
    QSettings().setValue("Konfiguracja/Koszulka", "dIAMOND");
    Start();
    QCOMPARE(desktop->GetShell().ActiveSkin(), std::string("Diamond"));
    QCOMPARE(QApplication::palette().color(QPalette::Window), QColor("#e9eef5"));
    // The row of a name not written exactly: the light logo.
    QVERIFY(Main<QLabel>("ImageLogoNaJasnaKoszulke")->isVisibleTo(&desktop->MainWindow()));
    desktop->GetShell().Shutdown();
    QCOMPARE(StoredSkin(), QString("Diamond"));
  }

  // F1 shows the manual of the language in force, the focus on its text;
  // it is read again each time the window opens; a missing manual gives the
  // notice with the manual's name.
  void helpWindowShowsTheManualOfTheLanguageInForce() {
    auto write = [this](const char* name, const std::string& bytes) {
      QFile file(dir->filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    };
    write("ZORVANFIXH.PLK", project::WriteRtfDocument({"Instrukcja", "Rozdział 1"}, {true, false}));
    write("ZORVANFIXH.ENU", "Manual\r\nChapter 1\r\n");
    // Whether each line of the shown manual is bold.
    auto bold_lines = [this] {
      QList<bool> bold;
      const QTextDocument* text = In<QPlainTextEdit>(*app->FormPOMOC, "RichEdit1")->document();
      for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
        // The format of the block's first character.
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::NextCharacter);
        bold << (block.length() > 1 && cursor.charFormat().fontWeight() == QFont::Bold);
      }
      return bold;
    };
    FormWindow& help = desktop->Window(*app->FormPOMOC);
    QTest::keyClick(Main<QWidget>("EditLL1"), Qt::Key_F1);
    QVERIFY(help.isVisible());
    QCOMPARE(ManualText(), QString("Instrukcja\nRozdział 1"));
    QCOMPARE(bold_lines(), (QList<bool>{true, false}));
    QCOMPARE(help.focusWidget(), In<QPlainTextEdit>(*app->FormPOMOC, "RichEdit1"));
    write("ZORVANFIXH.PLK", project::WriteRtfDocument({"Nowa instrukcja"}));
    In<QPushButton>(*app->FormPOMOC, "BitBtnZamknijPomoc")->click();
    QVERIFY(!help.isVisible());
    QTest::keyClick(Main<QWidget>("EditLL1"), Qt::Key_F1);
    QCOMPARE(ManualText(), QString("Nowa instrukcja"));
    // The language dialog closes it; English has its own manual.
    ChooseLanguage("English");
    QVERIFY(!help.isVisible());
    QTest::keyClick(Main<QWidget>("EditLL1"), Qt::Key_F1);
    QCOMPARE(ManualText(), QString("Manual\nChapter 1"));
    QCOMPARE(bold_lines(), (QList<bool>{false, false}));
    In<QPushButton>(*app->FormPOMOC, "BitBtnZamknijPomoc")->click();
    QVERIFY(QFile::remove(dir->filePath("ZORVANFIXH.ENU")));
    QTest::keyClick(Main<QWidget>("EditLL1"), Qt::Key_F1);
    QCOMPARE(ManualText(), QString("No help file: ZORVANFIXH.ENU"));
  }

  // The print button prints the whole manual through the print dialog, on
  // as many pages as it takes, or the pages chosen in the dialog; Cancel
  // prints nothing.
  void printingTheManualGivesTheNeededPages() {
    const int lines = 300;
    std::vector<std::string> manual;
    for (int i = 1; i <= lines; ++i) manual.push_back("Wiersz " + std::to_string(i));
    struct Case {
      std::vector<std::string> manual;
      bool ok;
      int from = 0, to = 0;  // the pages chosen, 0: all
    };
    const Case cases[] = {{{"Jedna linia"}, true}, {manual, true}, {manual, false}, {manual, true, 2, 3}};
    int printed = 0;
    for (const Case& c : cases) {
      QFile file(dir->filePath("ZORVANFIXH.PLK"));
      QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      const std::string bytes = project::WriteRtfDocument(c.manual);
      file.write(bytes.data(), static_cast<qint64>(bytes.size()));
      file.close();
      app->FormKompensacja->ActionPomoc->Execute();
      const QString pdf = dir->filePath(QString("manual%1.pdf").arg(printed++));
      int expected = 0;
      QString job;
      desktop->RunPrintDialog = [&](QPrinter& printer) {
        job = printer.docName();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        // Lines a page holds: the page less the document's margins of 2 cm
        // at the top and the bottom, in lines of the window's font.
        const QFont font = In<QPlainTextEdit>(*app->FormPOMOC, "RichEdit1")->font();
        const double spacing = QFontMetricsF(font, &printer).lineSpacing();
        const double margin = 2 / 2.54 * printer.logicalDpiY();
        const int per_page = static_cast<int>((printer.height() - 2 * margin) / spacing);
        expected = (static_cast<int>(c.manual.size()) + per_page - 1) / per_page;
        if (c.from != 0) {
          printer.setPrintRange(QPrinter::PageRange);
          printer.setFromTo(c.from, c.to);
        }
        return c.ok;
      };
      In<QPushButton>(*app->FormPOMOC, "BitBtnDrukujPomoc")->click();
      QCOMPARE(job, QString("ZORVAN TERMOWAL"));
      if (!c.ok) {
        QVERIFY(!QFile::exists(pdf));
      } else if (c.from != 0) {
        QVERIFY(expected >= c.to);
        QCOMPARE(PdfPages(pdf), c.to - c.from + 1);
      } else {
        const int pages = PdfPages(pdf);
        QVERIFY2(pages >= expected && pages <= expected + 1,
                 qPrintable(QString("%1 pages for %2 expected").arg(pages).arg(expected)));
        if (c.manual.size() > 1) QVERIFY(pages > 1);
      }
      In<QPushButton>(*app->FormPOMOC, "BitBtnZamknijPomoc")->click();
    }
  }

  // The about box shows the version the build set; a press on its panel or
  // picture opens a mail to the maker, and so does the keyboard: the box
  // opens on its button, Tab reaches the panel, Return or Space presses it.
  // A screen reader meets the panel as a link named by its hint.
  void aboutBoxShowsTheVersionAndWritesToTheMaker() {
    test::UrlCatcher mail;
    QDesktopServices::setUrlHandler("mailto", &mail, "Open");
    bool seen = false;
    WhileModal([&] {
      forms::Form& about = *app->AutorOkno;
      QCOMPARE(In<QLabel>(about, "VersionVal")->text(), QString(ZORVAN_FILE_VERSION));
      QCOMPARE(In<QLabel>(about, "Comments")->text().toStdString(), app->AutorOkno->Comments->Caption());
      QTest::mousePress(In<QLabel>(about, "ProgramIcon"), Qt::LeftButton, {}, QPoint(10, 10));
      QTest::mousePress(In<QWidget>(about, "Panel1"), Qt::LeftButton, {}, QPoint(300, 60));
      auto* ok = In<QPushButton>(about, "BitBtnOK");
      auto* panel = In<QWidget>(about, "Panel1");
      QTRY_COMPARE(QApplication::focusWidget(), ok);
      QTest::keyClick(ok, Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), panel);
      QTest::keyClick(panel, Qt::Key_Return);
      QTest::keyClick(panel, Qt::Key_Space);
      QTest::keyClick(panel, Qt::Key_A);
      QAccessibleInterface* link = QAccessible::queryAccessibleInterface(panel);
      QCOMPARE(link->role(), QAccessible::Link);
      QCOMPARE(link->text(QAccessible::Name).toStdString(), app->AutorOkno->Panel1->Hint());
      QVERIFY(link->text(QAccessible::Name).contains("biuro@zorvan.example"));
      QVERIFY(link->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
      link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
      // Closed with the focus on the panel, it opens on its button again.
      QTest::keyClick(panel, Qt::Key_Escape);
      seen = true;
    });
    app->FormKompensacja->ActionOProgramie->Execute();
    QVERIFY(seen);
    seen = false;
    WhileModal([&] {
      auto* ok = In<QPushButton>(*app->AutorOkno, "BitBtnOK");
      // The focus the box gives when it becomes active.
      QCOMPARE(ok->window()->focusWidget(), ok);
      QTest::keyClick(ok, Qt::Key_Return);
      seen = true;
    });
    app->FormKompensacja->ActionOProgramie->Execute();
    QDesktopServices::unsetUrlHandler("mailto");
    QVERIFY(seen);
    QCOMPARE(mail.opened, QList<QUrl>(5, QUrl("mailto:biuro@zorvan.example")));
  }

  // Every window in every look and language: each text fits its control,
  // and each label reads against its ground.
  void everyWindowReadableInEveryLookAndLanguage() {
    const QString grab_dir = qEnvironmentVariable("ZORVAN_GRAB_DIR");
    const std::pair<const char*, const char*> languages[] = {{"ZORVANL.PLK", "pl"}, {"ZORVANL.ENU", "en"},
                                                             {"ZORVANL.DEU", "de"}};
    // The shipped manuals, for the help window.
    for (const char* name : {"ZORVANFIXH.PLK", "ZORVANFIXH.ENU", "ZORVANFIXH.DEU"})
      QFile::copy(QString(ZORVAN_BIN_DIR) + "/" + name, dir->filePath(name));
    QStringList faults;
    for (const auto& [file, code] : languages) {
      app->language.LanguageFileToApply = file;
      app->language.HelpFileName = "ZORVANFIXH." + std::string(file).substr(8);
      app->ApplyLanguage();
      for (const QString& look : LookNames()) {
        desktop->GetShell().ZmianaKoszulki(look.toStdString());
        for (forms::Form* form :
             std::initializer_list<forms::Form*>{app->FormKompensacja.get(), app->AutorOkno.get(),
                                                 app->FormPOMOC.get(), app->FormWyborJezyka.get(), app->FormRoboczy.get()}) {
          if (form == app->FormWyborJezyka.get() || form == app->FormPOMOC.get()) form->Show();
          FormWindow& window = desktop->Window(*form);
          window.show();
          QApplication::processEvents();
          const QString where = QString("%1 %2 %3: ").arg(code, look, QString::fromStdString(form->Name()));
          for (QLabel* label : window.findChildren<QLabel*>()) {
            if (label->text().isEmpty() || label->wordWrap() || !label->isVisibleTo(&window)) continue;
            if (label->fontMetrics().horizontalAdvance(label->text()) > label->contentsRect().width())
              faults << where + label->objectName() + " cut: " + label->text();
            // A disabled label is drawn dimmer, as the look has disabled
            // text, but can still be read.
            const QPalette p = label->palette();
            const double needed = label->isEnabled() ? 4.5 : 2.0;
            if (label->objectName() != "LabelBiosLook" &&
                Contrast(p.color(QPalette::WindowText), p.color(label->backgroundRole())) < needed)
              faults << where + label->objectName() + (label->isEnabled() ? " unreadable" : " unreadable when disabled") +
                            QString(" (%1)").arg(Contrast(p.color(QPalette::WindowText), p.color(label->backgroundRole())));
          }
          for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            const auto* tool = qobject_cast<QToolButton*>(button);
            if (button->text().isEmpty() || !button->isVisibleTo(&window) ||
                (tool != nullptr && tool->toolButtonStyle() == Qt::ToolButtonIconOnly))
              continue;
            const int room = button->width() - (qobject_cast<QCheckBox*>(button) != nullptr ? 24 : 8);
            if (button->fontMetrics().horizontalAdvance(button->text()) > room)
              faults << where + button->objectName() + " cut: " + button->text();
          }
          // A check box's square stands out from its ground (3:1, as any
          // control should) in the program's themes; the plain look is the
          // platform's own.
          for (QCheckBox* box : window.findChildren<QCheckBox*>()) {
            if (!box->isVisibleTo(&window) || look == "Windows") continue;
            QStyleOptionButton option;
            option.initFrom(box);
            const QRect square = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
            const QImage image = box->grab().toImage();
            const QWidget& under = *box->parentWidget();
            const QColor ground = under.palette().color(under.backgroundRole());
            double edge = 0;
            const auto seen = [&](int x, int y) { edge = std::max(edge, Contrast(image.pixelColor(x, y), ground)); };
            for (int x = square.left(); x <= square.right(); ++x) seen(x, square.top()), seen(x, square.bottom());
            for (int y = square.top(); y <= square.bottom(); ++y) seen(square.left(), y), seen(square.right(), y);
            if (edge < 3) faults << where + box->objectName() + QString(" square unseen (%1)").arg(edge);
          }
          if (!grab_dir.isEmpty())
            window.grab().save(QString("%1/%2-%3-%4.png").arg(grab_dir, code, QString(look).replace(' ', '_'),
                                                               QString::fromStdString(form->Name())));
          if (form != app->FormKompensacja.get()) window.hide();
          form->SetVisible(form == app->FormKompensacja.get());
        }
      }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
  }
};

}  // namespace zorvan::desktop

QTEST_MAIN(zorvan::desktop::WindowsTest)
#include "windows_test.moc"
