// The desktop program's main window over the whole program, started on
// copies of the shipped catalogue and language files: the binder finds a
// widget for every component, typing shows the core's own results, and the
// actions' keys work from inside an edit.

#include <QAbstractButton>
#include <QAccessible>
#include <QDesktopServices>
#include <QPlainTextEdit>
#include <QAction>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGraphicsEffect>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPrinter>
#include <QRegularExpression>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>
#include <sys/stat.h>
#include <utime.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "desktop/desktop.h"
#include "desktop/started_program.h"
#include "platform/regional.h"

namespace zorvan::desktop {

class DesktopTest : public QObject {
  Q_OBJECT

 private:
  template <class T>
  T* Widget(const char* name) {
    T* w = desktop->MainWindow().findChild<T*>(name);
    if (w == nullptr) qFatal("no widget %s", name);
    return w;
  }
  // A material and a pipe chosen by the user, so that every tab computes.
  void ChooseMaterialAndPipe() {
    emit Widget<QComboBox>("ComboBoxMaterial")->activated(0);
    emit Widget<QComboBox>("ComboBoxRura")->activated(0);
  }

  // A fresh program directory for each test.
  std::unique_ptr<QTemporaryDir> dir;
  std::unique_ptr<Application> app;
  std::unique_ptr<Desktop> desktop;

  // The program on the fresh directory. With `state_file` it works there as
  // the program does in its own directory: it reads ZORVAN.ZRV at start and
  // writes it at its end.
  void Start(bool state_file) {
    desktop.reset();
    app.reset();
    if (state_file && working_dir.isEmpty()) {
      working_dir = QDir::currentPath();
      QVERIFY(QDir::setCurrent(dir->path()));
    }
    QVERIFY(test::StartProgram(test::ProgramOptions(*dir, '.', state_file), app, desktop));
  }

  // Every tab computed by showing it, as a click on it would; each table's
  // rows as "caption<tab>value".
  QList<QStringList> TablesOfEveryTab() {
    auto* tabs = Widget<QTabWidget>("PageControl");
    QList<QStringList> tables;
    for (int i = 0; i < tabs->count(); ++i) {
      tabs->setCurrentIndex((i + 1) % tabs->count());
      tabs->setCurrentIndex(i);
      tables << RowsOf(*tabs->widget(i)->findChild<QTableWidget*>());
    }
    return tables;
  }

  // A result table's rows as "caption<tab>value".
  static QStringList RowsOf(const QTableWidget& table) {
    QStringList rows;
    for (int row = 0; row < table.rowCount(); ++row)
      rows << table.item(row, 0)->text() + "\t" + table.item(row, 1)->text();
    return rows;
  }

  // The headless calculator run on `arguments` with every tab computed; the
  // rows of each tab it prints, in tab order.
  static QList<QStringList> CalculatorTables(QStringList arguments) {
    QProcess calc;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C");
    calc.setProcessEnvironment(environment);
    arguments.prepend("all");
    arguments.prepend("--tab");
    // The catalogue the window under test reads, not the build's own.
    arguments.prepend(ZORVAN_SHIPPED_CATALOGUE);
    arguments.prepend("--catalogue");
    calc.start(QString(ZORVAN_BIN_DIR) + "/zorvan-calc", arguments);
    if (!calc.waitForFinished(60000) || calc.exitStatus() != QProcess::NormalExit || calc.exitCode() != 0) {
      qWarning("zorvan-calc: %s", calc.readAllStandardError().constData());
      return {};
    }
    QList<QStringList> tables;
    for (const QString& line : QString::fromUtf8(calc.readAllStandardOutput()).split('\n')) {
      if (line.startsWith('['))
        tables << QStringList();
      else if (!tables.isEmpty() && tables.back().size() < 8)
        tables.back() << line;
    }
    return tables;
  }

  QString working_dir;

 private slots:
  void init() {
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(test::CopyShippedFiles(*dir));
    Start(false);
  }

  void cleanup() {
    desktop.reset();
    app.reset();
    if (!working_dir.isEmpty()) QDir::setCurrent(working_dir);
    working_dir.clear();
    dir.reset();
  }

  void bindsEveryComponent() {
    const BindCheck check = CheckBinding(*app->FormKompensacja, desktop->MainWindow());
    QVERIFY2(check.Ok(), qPrintable(check.Describe()));
    QStringList unbound;
    for (const auto& c : app->FormKompensacja->Components()) {
      const forms::Kind kind = c->GetKind();
      if (kind == forms::Kind::ImageList || kind == forms::Kind::ActionList || kind == forms::Kind::Dialog) continue;
      if (desktop->MainBinder().ObjectOf(c.get()) == nullptr) unbound << QString::fromStdString(c->Name());
    }
    QVERIFY2(unbound.isEmpty(), qPrintable("no Qt object for: " + unbound.join(", ")));
    QCOMPARE(desktop->MainWindow().size(), QSize(1018, 613));
    QCOMPARE(desktop->MainWindow().windowTitle(), QString("ZORVAN TERMOWAL KOMPENSACJA"));
    // The lists are filled by the first idle step.
    QVERIFY(Widget<QComboBox>("ComboBoxMaterial")->count() > 0);
    QCOMPARE(Widget<QComboBox>("ComboBoxMaterial")->count(),
             static_cast<int>(app->FormKompensacja->ComboBoxMaterial->Count()));
  }

  // A window opens centred; on a screen too small for it, its top-left
  // corner (caption, menu bar) stays on the screen, and a dialog centred on
  // a window near the screen's edge stays on it.
  void windowsOpenCentredAndOnTheScreen() {
    const struct {
      QSize size;
      QPoint centre;
      QRect screen;
      QPoint top_left;
    } cases[] = {
        {{1024, 642}, {960, 540}, {0, 0, 1920, 1080}, {449, 220}},
        {{1024, 642}, {400, 300}, {0, 0, 800, 600}, {0, 0}},
        {{1024, 642}, {1400, 300}, {1000, 30, 800, 570}, {1000, 30}},
        {{499, 154}, {1900, 1070}, {0, 0, 1920, 1080}, {1421, 926}},
        {{499, 154}, {10, 10}, {0, 0, 1920, 1080}, {0, 0}},
    };
    for (const auto& c : cases) QCOMPARE(PlaceCentred(c.size, c.centre, c.screen), c.top_left);
  }

  // Every edit is named by its label: a plain-text label whose buddy it is.
  void everyEditHasItsLabel() {
    QStringList unlabelled;
    for (const auto& c : app->FormKompensacja->Components()) {
      if (c->GetKind() != forms::Kind::Edit) continue;
      auto* edit = Widget<QLineEdit>(c->Name().c_str());
      bool labelled = false;
      for (const QLabel* label : desktop->MainWindow().findChildren<QLabel*>())
        labelled = labelled || (label->buddy() == edit && label->textFormat() == Qt::PlainText);
      if (!labelled) unlabelled << edit->objectName();
    }
    QVERIFY2(unlabelled.isEmpty(), qPrintable("no label for: " + unlabelled.join(", ")));
  }

  // What a screen reader hears: each edit by its label's caption, each
  // picture button by its caption or hint, in the language in force.
  void screenReaderNamesFollowTheLabels() {
    auto name = [](QObject* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
    for (const char* file : {"ZORVANL.ENU", "ZORVANL.PLK"}) {
      app->language.LanguageFileToApply = file;
      app->ApplyLanguage();
      const TFormKompensacja& main = *app->FormKompensacja;
      QStringList wrong;
      for (const auto& c : main.Components()) {
        if (c->GetKind() != forms::Kind::Edit) continue;
        auto* edit = Widget<QLineEdit>(c->Name().c_str());
        for (const QLabel* label : desktop->MainWindow().findChildren<QLabel*>())
          if (label->buddy() == edit && name(edit) != label->text()) wrong << edit->objectName() + ": " + name(edit);
      }
      QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));
      QCOMPARE(name(Widget<QLineEdit>("EditLlp")).toStdString(), main.LabelLp->Caption());
      QCOMPARE(name(Widget<QWidget>("ToolButtonOtworz")).toStdString(), main.ToolButtonOtworz->Caption());
      QCOMPARE(name(Widget<QWidget>("SpeedButtonCzyscObiekt")).toStdString(), main.SpeedButtonCzyscObiekt->Hint());
      QCOMPARE(name(&desktop->MainWindow()).toStdString(), main.Caption());
      QCOMPARE(QAccessible::queryAccessibleInterface(&desktop->MainWindow())->role(), QAccessible::Window);
      // The tabs are read with their captions.
      QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(Widget<QTabWidget>("PageControl")->tabBar());
      QCOMPARE(bar->child(1)->text(QAccessible::Name).toStdString(), main.TabSheetKompensacjaU->Caption());
      // The date, which has no caption in the window, by the report's
      // heading for it.
      QCOMPARE(name(Widget<QWidget>("DateTimePicker")).toStdString(), app->FormRoboczy->LabelData->Caption());
      if (std::string(file) == "ZORVANL.ENU") QCOMPARE(name(Widget<QWidget>("DateTimePicker")), QString("Date:"));
    }
    QCOMPARE(name(Widget<QWidget>("DateTimePicker")), QString("Data:"));
    QCOMPARE(name(Widget<QLineEdit>("EditLlp")), QString("lp="));
    QCOMPARE(name(Widget<QWidget>("ToolButtonOtworz")), QString("Otwórz..."));
    // A warning picture by what it warns of.
    QCOMPARE(name(Widget<QWidget>("Image_5")), QString("Przekroczone naprężenia w przewodzie."));
  }

  // A screen reader stays with the input being typed into. Qt's table view
  // tells the screen reader of a focus on the cell whenever its current
  // cell moves, focused or not; so the cell a recalculation marks (row 3 of
  // the value column) is shown selected, and the tables, which take no
  // keyboard focus, keep no current cell that could move. A shortcut from
  // an input moves the focus straight to the input it names, not along the
  // chain first as the page with the focused input hides.
  void typingKeepsTheScreenReaderOnTheInput() {
    ChooseMaterialAndPipe();
    Widget<QTabWidget>("PageControl")->setCurrentIndex(kTabBellows);
    auto* edit = Widget<QLineEdit>("EditML");
    edit->setFocus();
    QStringList focused;
    const QMetaObject::Connection watch =
        connect(qApp, &QApplication::focusChanged, this, [&focused](QWidget*, QWidget* now) {
          if (now != nullptr) focused << now->objectName();
        });
    QTest::keyClick(edit, Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(focused, QStringList{QApplication::focusWidget()->objectName()});
    focused.clear();
    QTest::keyClicks(QApplication::focusWidget(), "7");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(focused, QStringList{QApplication::focusWidget()->objectName()});
    disconnect(watch);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::ControlModifier);
    for (QTableWidget* table : desktop->MainWindow().findChildren<QTableWidget*>()) {
      if (!table->objectName().startsWith("ValueListEditor")) continue;
      QVERIFY2(!table->currentIndex().isValid(), qPrintable(table->objectName()));
    }
    auto* shown = Widget<QTableWidget>("ValueListEditorM");
    QVERIFY(shown->selectionModel()->isSelected(shown->model()->index(2, 1)));
    QCOMPARE(shown->selectionModel()->selectedIndexes().size(), 1);
  }

  // An input's own menu offers no key that a command of the program takes
  // there: Undo is offered without Ctrl+Z, which switches to the Z tab; the
  // other edit keys stay. So in the description box, whose menu the mouse
  // asks for on its viewport and the keyboard's menu key on the box.
  void inputMenuOffersNoKeyACommandTakes() {
    for (const char* language : {"ZORVANL.PLK", "ZORVANL.DEU"}) {
      app->language.LanguageFileToApply = language;
      app->ApplyLanguage();
      InstallQtTranslations(QLocale(language == std::string("ZORVANL.DEU") ? "de_DE" : "pl_PL"));
      auto* description = Widget<QPlainTextEdit>("RichEditObiekt");
      auto* length = Widget<QLineEdit>("EditLL1");
      for (const auto& [typed, input] : {std::pair<QWidget*, QWidget*>{length, length},
                                         {description, description->viewport()}, {description, description}}) {
        typed->setFocus();
        QTest::keyClicks(typed, "1");
        QStringList keys;
        QTimer::singleShot(0, [&keys] {
          auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
          QVERIFY(menu != nullptr);
          for (QAction* action : menu->actions())
            if (const qsizetype tab = action->text().indexOf('\t'); tab >= 0)
              keys << QKeySequence::fromString(action->text().mid(tab + 1), QKeySequence::NativeText)
                          .toString(QKeySequence::PortableText);
          menu->close();
        });
        QContextMenuEvent menu_event(QContextMenuEvent::Keyboard, QPoint(5, 5), input->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(input, &menu_event);
        const QString where = typed->objectName() + ": " + keys.join(", ");
        QVERIFY2(!keys.contains("Ctrl+Z"), qPrintable(where));
        QVERIFY2(keys.contains("Ctrl+C") && keys.contains("Ctrl+V"), qPrintable(where));
      }
    }
    InstallQtTranslations(QLocale::system());
  }

  // The results are an item view: two titled columns, eight rows, and the
  // cells a screen reader reads are the model's, before and after typing.
  void resultTableIsReadAsATable() {
    ChooseMaterialAndPipe();
    Widget<QTabWidget>("PageControl")->setCurrentIndex(kTabL);
    auto* table = Widget<QTableWidget>("ValueListEditorL");
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(table);
    QCOMPARE(view->role(), QAccessible::Table);
    QAccessibleTableInterface* cells = view->tableInterface();
    QVERIFY(cells != nullptr);
    QCOMPARE(cells->columnCount(), 2);
    QCOMPARE(cells->rowCount(), 8);
    QCOMPARE(cells->columnDescription(0), QString("Wyznaczony parametr"));
    QCOMPARE(cells->columnDescription(1), QString("Wartość"));
    const forms::ValueListEditor& model = *app->FormKompensacja->ValueListEditorL;
    auto read = [cells] {
      QStringList texts;
      for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 2; ++column)
          texts << cells->cellAt(row, column)->text(QAccessible::Name);
      return texts;
    };
    auto expected = [&model] {
      QStringList texts;
      for (int row = 1; row <= 8; ++row)
        texts << QString::fromStdString(model.Key(row)) << QString::fromStdString(model.Value(row));
      return texts;
    };
    const QStringList before = read();
    QCOMPARE(before, expected());
    auto* edit = Widget<QLineEdit>("EditLL1");
    edit->selectAll();
    QTest::keyClicks(edit, "45");
    QCOMPARE(read(), expected());
    QVERIFY(read() != before);
  }

  // The Tab key walks the inputs in reading order and passes the results by.
  void tabKeyVisitsTheInputsInOrder() {
    Widget<QTabWidget>("PageControl")->setCurrentIndex(kTabL);
    QApplication::setActiveWindow(&desktop->MainWindow());
    QVERIFY(QTest::qWaitForWindowActive(&desktop->MainWindow()));
    Widget<QWidget>("RichEditObiekt")->setFocus();
    QStringList visited;
    // The date takes Tab from one of its parts to the next, so it is met
    // more than once in a row.
    while (visited.size() < 14) {
      QWidget* focus = QApplication::focusWidget();
      QVERIFY(focus != nullptr);
      const QString name =
          qobject_cast<QTabBar*>(focus) != nullptr ? focus->parentWidget()->objectName() : focus->objectName();
      if (visited.isEmpty() || visited.last() != name) visited << name;
      QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(visited, (QStringList{"RichEditObiekt", "SpeedButtonCzyscObiekt", "EditWykonal", "SpeedButtonCzyscWykonal",
                                   "EditLokalizacja", "SpeedButtonCzyscLokalizacja", "DateTimePicker", "ComboBoxMaterial",
                                   "ComboBoxRura", "EditTemperaturaMontazu", "EditTemperaturaTechnologiczna",
                                   "PageControl", "EditLL1", "EditLls"}));
    QCOMPARE(Widget<QWidget>("ValueListEditorL")->focusPolicy(), Qt::NoFocus);
  }

  // A window whose widgets and model disagree is refused, naming both sides.
  void refusesAWindowThatDisagrees() {
    QWidget root;
    ::QLabel stray(&root);
    stray.setObjectName("LabelNieznana");
    const BindCheck check = CheckBinding(*app->FormKompensacja, root);
    QVERIFY(check.missing.contains("EditLL1"));
    QCOMPARE(check.extra, QStringList{"LabelNieznana"});
    QVERIFY_THROWS_EXCEPTION(BindError, Binder(*app->FormKompensacja, root));
  }

  // An edit shows the whole of a text a file gave it, however long: the
  // number shown is the one computed with, and a key typed at its end
  // hands the whole text back.
  void editShowsAWholeLongText() {
    const std::string text = std::string(40000, '0') + "7";
    app->FormKompensacja->EditML->SetText(text);
    auto* edit = Widget<QLineEdit>("EditML");
    QCOMPARE(edit->text().toStdString(), text);
    edit->setFocus();
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_5);
    QCOMPARE(app->FormKompensacja->EditML->Text(), text + "5");
  }

  void typingShowsTheCoresResults() {
    ChooseMaterialAndPipe();
    auto* tabs = Widget<QTabWidget>("PageControl");
    tabs->setCurrentIndex(kTabL);  // as a click on the tab would
    QCOMPARE(app->FormKompensacja->PageControl->ActivePageIndex(), static_cast<int>(kTabL));
    auto* table = Widget<QTableWidget>("ValueListEditorL");
    auto column = [table] {
      QStringList values;
      for (int row = 0; row < table->rowCount(); ++row) values << table->item(row, 1)->text();
      return values;
    };
    const QStringList before = column();
    auto* edit = Widget<QLineEdit>("EditLL1");
    edit->selectAll();
    QTest::keyClicks(edit, "45");
    QCOMPARE(app->FormKompensacja->EditLL1->Text(), std::string("45"));
    QCOMPARE(app->FormKompensacja->LabelErr->Caption(), std::string());
    const forms::ValueListEditor& model = *app->FormKompensacja->ValueListEditorL;
    QCOMPARE(table->rowCount(), model.RowCount());
    for (int row = 1; row <= model.RowCount(); ++row) {
      QCOMPARE(table->item(row - 1, 0)->text().toStdString(), model.Key(row));
      QCOMPARE(table->item(row - 1, 1)->text().toStdString(), model.Value(row));
    }
    QVERIFY(column() != before);
    QCOMPARE(table->horizontalHeaderItem(1)->text().toStdString(), model.Title(1));
    // The typed text stays as typed: the model's answer is not written back.
    QCOMPARE(edit->text(), QString("45"));
  }

  // Typing into each input of each tab (and into the two temperatures)
  // changes that tab's table to what the headless calculator, a program of
  // its own, prints for the same inputs.
  void typingIntoEachInputShowsTheCalculatorsResults() {
    ChooseMaterialAndPipe();
    emit Widget<QComboBox>("ComboBoxMieszek")->activated(0);
    QStringList arguments{"--pick", "ComboBoxMaterial=0", "--pick", "ComboBoxRura=0", "--pick", "ComboBoxMieszek=0"};
    auto* tabs = Widget<QTabWidget>("PageControl");
    int typed = 0;
    for (int tab = 0; tab < tabs->count(); ++tab) {
      tabs->setCurrentIndex(tab);
      const auto* table = tabs->widget(tab)->findChild<QTableWidget*>();
      QVERIFY(table != nullptr);
      QList<QLineEdit*> inputs = tabs->widget(tab)->findChildren<QLineEdit*>();
      if (tab == kTabL)
        inputs << Widget<QLineEdit>("EditTemperaturaMontazu") << Widget<QLineEdit>("EditTemperaturaTechnologiczna");
      for (QLineEdit* edit : inputs) {
        if (desktop->MainBinder().ComponentOf(edit) == nullptr) continue;
        const QString name = edit->objectName();
        bool number = false;
        const double value = edit->text().toDouble(&number);
        QVERIFY2(number, qPrintable(name + ": " + edit->text()));
        // A step an engineer might make, which moves the results and keeps
        // the input valid (β may not exceed 60°).
        const QString text = QString::number(value > 1 ? value - 1 : value + 1);
        const QStringList before = RowsOf(*table);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        arguments << "--set" << name + "=" + text;
        const QList<QStringList> computed = CalculatorTables(arguments);
        QVERIFY2(computed.size() == 6, qPrintable(arguments.join(' ')));
        QVERIFY2(RowsOf(*table) == computed[tab], qPrintable(name + ":\n  shown    " + RowsOf(*table).join(" | ") +
                                                              "\n  computed " + computed[tab].join(" | ")));
        QVERIFY2(RowsOf(*table) != before, qPrintable(name + " changed nothing"));
        ++typed;
      }
    }
    QVERIFY(typed >= 20);
  }

  void actionKeysWorkInsideAnEdit() {
    ChooseMaterialAndPipe();
    auto* tabs = Widget<QTabWidget>("PageControl");
    tabs->setCurrentIndex(kTabL);
    auto* edit = Widget<QLineEdit>("EditLL1");
    edit->setFocus();
    QTest::keyClicks(edit, "7");
    const QString typed = edit->text();
    // Ctrl+Z is an edit's undo; here it is the Z tab.
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), static_cast<int>(kTabZ));
    QCOMPARE(app->FormKompensacja->PageControl->ActivePageIndex(), static_cast<int>(kTabZ));
    QCOMPARE(edit->text(), typed);
    // The focus is in the offset's edit, its value selected: what is typed
    // replaces it.
    auto* zedit = Widget<QLineEdit>("EditZH");
    QCOMPARE(QApplication::focusWidget(), zedit);
    QTest::keyClicks(zedit, "3");
    QCOMPARE(zedit->text(), QString("3"));
    QCOMPARE(app->FormKompensacja->EditZH->Text(), std::string("3"));
    // Ctrl+U clears an edit's line on some platforms; here it is the U tab.
    QTest::keyClick(zedit, Qt::Key_U, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), static_cast<int>(kTabU));
    QCOMPARE(zedit->text().toStdString(), app->FormKompensacja->EditZH->Text());
    QVERIFY(!zedit->text().isEmpty());
    // A key no action has stays the edit's own.
    QTest::keyClick(zedit, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), static_cast<int>(kTabU));
  }

  // Ctrl+P from inside an edit prints the active tab's report: the dialog,
  // answered here, sends it to a PDF file; Cancel prints nothing.
  void printsTheReportFromAnEditOrNothingOnCancel() {
    ChooseMaterialAndPipe();
    Widget<QTabWidget>("PageControl")->setCurrentIndex(kTabU);
    const QString pdf = dir->filePath("raport.pdf");
    int dialogs = 0;
    bool ok = true;
    desktop->RunPrintDialog = [&](QPrinter& printer) {
      ++dialogs;
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      return ok;
    };
    auto* edit = Widget<QLineEdit>("EditUL");
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "64");
    QTest::keyClick(edit, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(dialogs, 1);
    QCOMPARE(edit->text(), QString("64"));
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    QVERIFY2(text.waitForFinished(60000) && text.exitCode() == 0, "pdftotext (poppler-utils) reads the file");
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY(printed.contains(QString::fromUtf8("OBCIĄŻENIE PUNKTÓW STAŁYCH - Kompensator \"U\"")));
    QVERIFY(printed.contains("L = 64000mm"));
    const forms::ValueListEditor& table = *app->FormKompensacja->ValueListEditorU;
    for (int row = 2; row <= table.RowCount(); ++row)
      QVERIFY2(printed.contains(QString::fromStdString(table.Key(row) + " ")), table.Key(row).c_str());
    QVERIFY(printed.contains(QString::fromStdString(table.Value(kStressUtilisation))));

    QVERIFY(QFile::remove(pdf));
    ok = false;
    QTest::keyClick(edit, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(dialogs, 2);
    QVERIFY(!QFile::exists(pdf));
  }

  // "Print to file" is saved as every file the program writes: a name that
  // cannot be written is a print error on screen, and a link named is
  // replaced by the report, the file it pointed to left as it was.
  void printingToAFileThatCannotBeWrittenSaysSo() {
    ChooseMaterialAndPipe();
    QString target;
    desktop->RunPrintDialog = [&](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(target);
      return true;
    };
    QStringList shown;
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, poll, [&shown] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        shown << box->text();
        box->button(QMessageBox::Ok)->click();
      }
    });
    poll->start(10);
    const QString folder = dir->filePath("folder.pdf");
    QVERIFY(QDir().mkdir(folder));
    for (const QString& name : {dir->filePath("no such folder/raport.pdf"), folder}) {
      target = name;
      shown.clear();
      app->FormKompensacja->ActionDrukuj->Execute();
      QCOMPARE(shown, QStringList{QString::fromUtf8("Błąd wydruku!")});
    }
    QVERIFY(QFileInfo(folder).isDir());

    const QString notes = dir->filePath("notatki.txt"), link = dir->filePath("link.pdf");
    QVERIFY(test::WriteFile(notes, "notatki\n"));
    QVERIFY(QFile::link(notes, link));
    target = link;
    shown.clear();
    app->FormKompensacja->ActionDrukuj->Execute();
    QVERIFY2(shown.isEmpty(), qPrintable(shown.join("; ")));
    delete poll;
    QVERIFY(!QFileInfo(link).isSymLink());
    QFile pdf(link), kept(notes);
    QVERIFY(pdf.open(QIODevice::ReadOnly) && kept.open(QIODevice::ReadOnly));
    QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
    QCOMPARE(kept.readAll(), QByteArray("notatki\n"));
  }

  // The date picker writes the date as the user's regional settings do,
  // the same text the printed report writes.
  void datePickerShowsTheRegionalShortDate() {
    for (const char* pattern : {"M/d/yyyy", "dd.MM.yyyy", "yyyy-MM-dd"}) {
      StartupOptions options = test::ProgramOptions(*dir);
      options.short_date_pattern = pattern;
      QVERIFY(test::StartProgram(options, app, desktop));
      const forms::DateTimePicker& picker = *app->FormKompensacja->DateTimePicker;
      QCOMPARE(Widget<QDateTimeEdit>("DateTimePicker")->text().toStdString(),
               platform::FormatDate(picker.DateTime(), pattern));
    }
  }

  // The wheel turns a closed list only when the list has the focus: passed
  // over the pipe list, it changes neither the pipe nor the numbers.
  void wheelTurnsOnlyAFocusedList() {
    ChooseMaterialAndPipe();
    auto* pipe = Widget<QComboBox>("ComboBoxRura");
    QVERIFY(pipe->count() > 2);
    pipe->setCurrentIndex(1);
    const auto turn = [pipe] {
      const QPointF at(pipe->width() / 2.0, pipe->height() / 2.0);
      QWheelEvent wheel(at, pipe->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
      QApplication::sendEvent(pipe, &wheel);
    };
    auto* length = Widget<QLineEdit>("EditLL1");
    length->setFocus();
    const std::string before = app->FormKompensacja->ComboBoxRura->Text();
    turn();
    QCOMPARE(pipe->currentIndex(), 1);
    QCOMPARE(app->FormKompensacja->ComboBoxRura->Text(), before);
    QCOMPARE(QApplication::focusWidget(), length);
    pipe->setFocus();
    turn();
    QCOMPARE(pipe->currentIndex(), 2);
    QCOMPARE(app->FormKompensacja->ComboBoxRura->ItemIndex(), 2);
  }

  // The file dialogs open in the user's documents or home folder, not in
  // the program's own, then where a file was last chosen; a file chosen to
  // be saved over is asked about, and No keeps it.
  void fileDialogsStartAtHomeThenWhereTheLastFileWas() {
    const QByteArray home = qgetenv("HOME");
    QTemporaryDir user;
    qputenv("HOME", user.path().toUtf8());
    QVERIFY(test::StartProgram(test::ProgramOptions(*dir), app, desktop));
    qputenv("HOME", home);
    QStringList folders, questions;
    QString answer;
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, poll, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        questions << box->text();
        box->button(QMessageBox::No)->click();
      } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        if (folders.isEmpty() || answer.isEmpty()) folders << dialog->directory().absolutePath();
        if (answer.isEmpty()) {
          dialog->reject();
        } else {
          dialog->findChild<QLineEdit*>("fileNameEdit")->setText(answer);
          answer.clear();
          // Accepted after this tick: the overwrite question it may ask
          // is answered by a later one.
          QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        }
      }
    });
    poll->start(10);
    QVERIFY(test::WriteFile(dir->filePath("istnieje.ZRV"), "poprzedni\n"));
    // Typed without its type, as the save dialog's first filter has it.
    answer = dir->filePath("istnieje");
    app->FormKompensacja->ActionZapiszJako->Execute();
    QCOMPARE(folders.value(0), QDir(user.path()).absolutePath());
    // Asked, answered No: the dialog stays open and is then left.
    QCOMPARE(questions.size(), 1);
    // A new name is saved without a question; the next dialog opens where it
    // was saved.
    answer = dir->filePath("nowy");
    app->FormKompensacja->ActionZapiszJako->Execute();
    QVERIFY(QFile::exists(dir->filePath("nowy.ZRV")));
    // Another spelling, or another type: the save would write the existing
    // project, which the question names; No opens the dialog again, which
    // is then left.
    for (const char* other : {"ISTNIEJE.zrv", "istnieje.txt"}) {
      answer = dir->filePath(other);
      app->FormKompensacja->ActionZapiszJako->Execute();
      QCOMPARE(questions.size(), 2);
      QVERIFY2(questions.takeLast().contains("istnieje.ZRV"), other);
    }
    // A file of another type that the save leaves alone is not asked about.
    QVERIFY(test::WriteFile(dir->filePath("notatki.txt"), "notatki\n"));
    answer = dir->filePath("notatki.txt");
    app->FormKompensacja->ActionZapiszJako->Execute();
    QCOMPARE(questions.size(), 1);
    QVERIFY(QFile::exists(dir->filePath("notatki.ZRV")));
    QCOMPARE(test::ReadFile(dir->filePath("notatki.txt")), QByteArray("notatki\n"));
    folders.clear();
    app->FormKompensacja->ActionZapiszJako->Execute();
    delete poll;
    QCOMPARE(questions.size(), 1);
    QCOMPARE(folders, QStringList{QDir(dir->path()).absolutePath()});
    QCOMPARE(test::ReadFile(dir->filePath("istnieje.ZRV")), QByteArray("poprzedni\n"));
  }

  // A failed check blinks the error label on the model's timer. Between the
  // ticks it is drawn transparent but stays in place, so that a screen
  // reader finds the message whenever it looks.
  void errorLabelBlinksOnItsTimer() {
    ChooseMaterialAndPipe();
    Widget<QTabWidget>("PageControl")->setCurrentIndex(kTabL);
    auto* edit = Widget<QLineEdit>("EditLL1");
    edit->selectAll();
    QTest::keyClicks(edit, "x");
    const TFormKompensacja& main = *app->FormKompensacja;
    QVERIFY(!main.LabelErr->Caption().empty());
    QVERIFY(main.TimerMigacz->Enabled());
    auto* timer = qobject_cast<QTimer*>(desktop->MainBinder().ObjectOf(main.TimerMigacz));
    QVERIFY(timer != nullptr && timer->isActive());
    QCOMPARE(timer->interval(), main.TimerMigacz->Interval());
    auto* label = Widget<QLabel>("LabelErr");
    QCOMPARE(label->text().toStdString(), main.LabelErr->Caption());
    const auto drawn = [label] {
      return label->isVisibleTo(label->window()) &&
             (label->graphicsEffect() == nullptr || !label->graphicsEffect()->isEnabled());
    };
    const bool shown = main.LabelErr->Visible();
    QCOMPARE(drawn(), shown);
    QTRY_COMPARE_WITH_TIMEOUT(main.LabelErr->Visible(), !shown, 3000);
    QCOMPARE(drawn(), !shown);
    QVERIFY(label->isVisibleTo(label->window()));
    QTRY_COMPARE_WITH_TIMEOUT(main.LabelErr->Visible(), shown, 3000);
    QVERIFY(label->isVisibleTo(label->window()));
    // A good input stops the blinking.
    edit->selectAll();
    QTest::keyClicks(edit, "30");
    QVERIFY(!timer->isActive());
    QVERIFY(label->graphicsEffect() == nullptr || !label->graphicsEffect()->isEnabled());
    // A warning blinks alike while it holds, and is gone when it no longer
    // does: here the stress of the fully restrained pipe beyond the allowed
    // (a difference of 90 K), then none (no difference).
    Widget<QTabWidget>("PageControl")->setCurrentIndex(kTabNoCompensation);
    QVERIFY(main.Timer_5->Enabled());
    auto* warning = Widget<QLabel>("Image_5");
    QTRY_VERIFY_WITH_TIMEOUT(!main.Image_5->Visible(), 3000);
    QVERIFY(warning->isVisibleTo(warning->window()));
    auto* operating = Widget<QLineEdit>("EditTemperaturaTechnologiczna");
    operating->selectAll();
    QTest::keyClicks(operating, "10");
    QVERIFY(!main.Timer_5->Enabled());
    QVERIFY(!warning->isVisibleTo(warning->window()));
  }

  // The window's close button asks the shell's question; only Yes closes.
  void closeButtonAsksFirst() {
    bool ended = false;
    desktop->OnMainWindowClosed = [&ended] { ended = true; };
    QString asked;
    auto answer = [&asked](QMessageBox::StandardButton button) {
      QTimer::singleShot(0, [&asked, button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        asked = box->windowTitle() + " | " + box->text();
        QCOMPARE(box->icon(), QMessageBox::Question);
        box->button(button)->click();
      });
    };
    answer(QMessageBox::No);
    QVERIFY(!desktop->MainWindow().close());
    QCOMPARE(asked, QString("Zapytanie | Zakończyć pracę programu?"));
    QVERIFY(desktop->MainWindow().isVisible());
    QVERIFY(!ended);
    answer(QMessageBox::Yes);
    desktop->MainWindow().close();
    QVERIFY(!desktop->MainWindow().isVisible());
    QVERIFY(ended);
  }

  // Save as and Open through the real file dialogs, answered as a user
  // would: the two types, names matched without regard to case, Cancel
  // doing nothing.
  void projectThroughTheFileDialogs() {
    QStringList filters_seen;
    // Answers the file dialogs with `file` (empty: Cancel) until the
    // returned timer is deleted; a question on the way (whether to drop the
    // changes) is answered Yes. The dialog is answered again on the next
    // tick if it is still open (it may not have taken the name yet).
    auto answer = [this, &filters_seen](const QString& file) {
      auto* poll = new QTimer(this);
      connect(poll, &QTimer::timeout, poll, [file, &filters_seen] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
          QAbstractButton* yes = box->button(QMessageBox::Yes);
          QVERIFY2(yes != nullptr, qPrintable(box->text()));
          yes->click();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
          filters_seen = dialog->nameFilters();
          if (file.isEmpty()) {
            dialog->reject();
          } else {
            // Typed into the name field, as a user does (selectFile leaves
            // a focused field as it is).
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            QVERIFY(name != nullptr);
            name->setText(file);
            static_cast<QDialog*>(dialog)->accept();
          }
        }
      });
      poll->start(10);
      return poll;
    };
    auto& main = *app->FormKompensacja;
    auto* length = Widget<QLineEdit>("EditLL1");
    length->selectAll();
    QTest::keyClicks(length, "44");
    QTimer* answering = answer(dir->filePath("projekt"));
    main.ActionZapiszJako->Execute();
    delete answering;
    // The program gives the project its extension.
    QVERIFY(QFile::rename(dir->filePath("projekt.ZRV"), dir->filePath("projekt.zrv")));
    QCOMPARE(filters_seen.size(), 2);
    // The ".ZRV" type lists "projekt.zrv" as well as "PROJEKT.ZRV".
    const QString pattern = filters_seen.front().section('(', 1).chopped(1);
    for (const char* name : {"projekt.zrv", "PROJEKT.ZRV", "Projekt.Zrv"})
      QVERIFY2(QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern)).match(name).hasMatch(),
               name);
    QVERIFY(!QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern)).match("a.zr").hasMatch());
    QVERIFY(filters_seen.back().startsWith("*.* ("));

    length->selectAll();
    QTest::keyClicks(length, "55");
    answering = answer(QString());
    main.ActionOtworz->Execute();
    delete answering;
    QCOMPARE(length->text(), QString("55"));
    answering = answer(dir->filePath("projekt.zrv"));
    main.ActionOtworz->Execute();
    delete answering;
    QCOMPARE(length->text(), QString("44"));

    // Double quotes are letters of a name: the project goes where it was
    // typed, under the name typed, not under the quoted part alone in the
    // folder the dialog shows.
    QVERIFY(QDir(dir->path()).mkdir("inny"));
    const QString quoted = dir->filePath("inny/Odcinek \"B\" nowy");
    answering = answer(quoted);
    main.ActionZapiszJako->Execute();
    delete answering;
    QVERIFY(QFileInfo(quoted + ".ZRV").isFile());
    QVERIFY(!QFileInfo::exists(dir->filePath("B.ZRV")) && !QFileInfo::exists(dir->filePath("inny/B.ZRV")));
    QCOMPARE(QString::fromStdString(main.NAZWA_PLIKU_Z_DANYMI), quoted + ".ZRV");
    // From the home folder, as a name without quotes is read.
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(dir->filePath("inny")));
    answering = answer("~/Odcinek \"C\"");
    main.ActionZapiszJako->Execute();
    delete answering;
    qputenv("HOME", home);
    QVERIFY(QFileInfo(dir->filePath("inny/Odcinek \"C\".ZRV")).isFile());
  }

  // The mouse over a component shows its hint in the bottom bar.
  void hintsGoToTheBottomBar() {
    auto* edit = Widget<QLineEdit>("EditLL1");
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), edit->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(edit, &enter);
    const TFormKompensacja& main = *app->FormKompensacja;
    // An edit without a hint of its own shows its tab's.
    QCOMPARE(main.StatusBar->Caption(), " " + main.TabSheetKompensacjaL->Hint());
    QVERIFY(!main.StatusBar->Bold());
    // Over the window's own area, the maker's contact line.
    QEnterEvent window_enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&desktop->MainWindow(), &window_enter);
    QCOMPARE(main.StatusBar->Caption(), " " + desktop->GetShell().Settings().ContactLine);
    QVERIFY(main.StatusBar->Bold());
  }

  // The bottom bar opens the maker's web address from the keyboard too:
  // Tab reaches it after the last input, Return or Space press it, and a
  // screen reader meets a link named by the address. The menu bar takes no
  // focus: every command it holds has its key.
  void bottomBarOpensTheWebAddressFromTheKeyboard() {
    test::UrlCatcher web;
    QDesktopServices::setUrlHandler("https", &web, "Open");
    Widget<QTabWidget>("PageControl")->setCurrentIndex(kTabL);
    QApplication::setActiveWindow(&desktop->MainWindow());
    QVERIFY(QTest::qWaitForWindowActive(&desktop->MainWindow()));
    auto* bar = Widget<QWidget>("StatusBar");
    Widget<QWidget>("EditLkat")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), bar);
    QTest::keyClick(bar, Qt::Key_Return);
    QTest::keyClick(bar, Qt::Key_Space);
    QTest::keyClick(bar, Qt::Key_X);
    // A key held down opens the address once: its repeats open nothing.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
      QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
      QApplication::sendEvent(bar, &repeat);
    }
    const std::string address = desktop->GetShell().Settings().WebAddress;
    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(bar);
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name).toStdString(), address);
    QTest::keyClick(bar, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != bar);
    QCOMPARE(Widget<QWidget>("StatusBarMenu")->focusPolicy(), Qt::NoFocus);
    QDesktopServices::unsetUrlHandler("https");
    QCOMPARE(web.opened, QList<QUrl>(2, QUrl(QString::fromStdString(address))));
  }

  // A press on the menu bar opens the menu under its word, with any button.
  void menuBarOpensTheMenuUnderItsWord() {
    auto* bar = Widget<QWidget>("StatusBarMenu");
    const TFormKompensacja& main = *app->FormKompensacja;
    QMenu* file = desktop->MainBinder().MenuOf(main.PopupMenuPlik);
    QMenu* help = desktop->MainBinder().MenuOf(main.PopupMenuPomoc);
    QVERIFY(file != nullptr && help != nullptr);
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(3, 10));
    QTRY_VERIFY(file->isVisible());
    file->hide();
    QTest::mousePress(bar, Qt::RightButton, {}, QPoint(bar->width() - 3, 10));
    QTRY_VERIFY(help->isVisible());
    QVERIFY(!file->isVisible());
    help->hide();
    // The items are the model's, with the keys their actions have.
    QStringList items;
    for (QAction* a : file->actions()) items << (a->isSeparator() ? "-" : a->text() + " " + a->shortcut().toString());
    QCOMPARE(items, (QStringList{"Otwórz Ctrl+O", "Zapisz Ctrl+S", "Zapisz jako... ", "Drukuj Ctrl+P", "-",
                                 "Koniec Alt+F4"}));

    // From the keyboard alone: F10 in an edit opens the first menu with its
    // first item active; Right opens the next one, Left goes back; Escape
    // closes it and the edit has its text as it was.
    QMenu* configuration = desktop->MainBinder().MenuOf(main.PopupMenuKonfiguracja);
    auto* edit = Widget<QLineEdit>("EditTemperaturaMontazu");
    edit->setFocus();
    const QString typed = edit->text();
    QTest::keyClick(edit, Qt::Key_F10);
    QTRY_VERIFY(file->isVisible());
    QCOMPARE(file->activeAction(), file->actions().front());
    QTest::keyClick(file, Qt::Key_Right);
    QTRY_VERIFY(configuration->isVisible());
    QVERIFY(!file->isVisible());
    QTest::keyClick(configuration, Qt::Key_Left);
    QTRY_VERIFY(file->isVisible());
    QVERIFY(!configuration->isVisible());
    QTest::keyClick(file, Qt::Key_Escape);
    QTRY_VERIFY(!file->isVisible());
    QCOMPARE(edit->text(), typed);
  }

  // The program's run ends, and writes the state file, when the close
  // question is answered Yes with the help and working windows open too
  // (they close only through the shell, and Qt's quit would wait for them),
  // and when the system asks it to end (a logout sends SIGTERM or SIGHUP).
  void runEndsWithTheStateFileWrittenOnEveryRoute() {
    Start(true);
    const QString state = dir->filePath("ZORVAN.ZRV");
    const auto typed_length = [this](const char* text) {
      auto* edit = Widget<QLineEdit>("EditLL1");
      edit->selectAll();
      QTest::keyClicks(edit, text);
    };
    const auto saved_length = [&state]() -> QString {
      QFile file(state);
      if (!file.open(QIODevice::ReadOnly)) return {};
      return QString::fromLatin1(file.readAll());
    };
    struct Route {
      const char* name;
      const char* length;
      std::function<void()> end;
    };
    const Route routes[] = {
        {"Yes with the help and working windows open", "41",
         [this] {
           app->FormKompensacja->ActionPomoc->Execute();
           desktop->GetShell().Panel2MouseDown(true, true);
           QVERIFY(desktop->Window(*app->FormPOMOC).isVisible() && desktop->Window(*app->FormRoboczy).isVisible());
           auto* yes = new QTimer(desktop.get());
           connect(yes, &QTimer::timeout, yes, [] {
             if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
               box->button(QMessageBox::Yes)->click();
           });
           yes->start(10);
           desktop->MainWindow().close();
         }},
        {"SIGTERM", "42", [] { std::raise(SIGTERM); }},
        {"SIGHUP", "43", [] { std::raise(SIGHUP); }},
        // Started to ignore hang-ups (nohup): a hang-up is ignored still.
        {"SIGHUP ignored", "44",
         [] {
           std::raise(SIGHUP);
           QTimer::singleShot(200, [] {
             QVERIFY(std::signal(SIGHUP, SIG_IGN) == SIG_IGN);
             std::raise(SIGTERM);
           });
         }},
    };
    for (const Route& route : routes) {
      const bool ignored = std::string(route.name) == "SIGHUP ignored";
      if (ignored) std::signal(SIGHUP, SIG_IGN);
      typed_length(route.length);
      QTimer::singleShot(0, route.end);
      // A run that does not end is ended here, with another result.
      QTimer watchdog;
      watchdog.setSingleShot(true);
      connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
      watchdog.start(10000);
      QCOMPARE(desktop->Run(), 0);
      QVERIFY2(saved_length().contains(QString("\n%1\\par").arg(route.length)), route.name);
      if (ignored) {
        QVERIFY(std::signal(SIGHUP, SIG_DFL) == SIG_IGN);
      }
      Start(true);
    }
  }

  // The program itself, started from another folder, reads and writes the
  // state file beside itself, also where its folder's name is no valid
  // UTF-8 (a name Qt cannot decode).
  void programKeepsItsStateFileBesideItself() {
    namespace fs = std::filesystem;
    const QTemporaryDir root, elsewhere, settings;
    const fs::path folder = fs::path(root.path().toStdString()) / "program \xff\xc5\x82";
    fs::create_directory(folder);
    for (const char* name : {"zorvanfix", "ZORVANL.PLK", "ZORVANL.ENU", "ZORVANL.DEU"})
      fs::copy_file(fs::path(ZORVAN_BIN_DIR) / name, folder / name);
    fs::copy_file(ZORVAN_SHIPPED_CATALOGUE, folder / "ZORVANFIXDAT.TXT");
    // The shipped state file with an author of its own, dated long ago.
    std::ifstream shipped(ZORVAN_SHIPPED_STATE, std::ios::binary);
    std::string state((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
    const std::size_t author = state.find("Jan Kowalski");
    QVERIFY(author != std::string::npos);
    state.replace(author, 12, "Autor z pliku");
    const fs::path state_file = folder / "ZORVAN.ZRV";
    std::ofstream(state_file, std::ios::binary) << state;
    const utimbuf long_ago{1'000'000'000, 1'000'000'000};
    QVERIFY(utime(state_file.c_str(), &long_ago) == 0);

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_CONFIG_HOME", settings.path());
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":detect_leaks=0");
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(elsewhere.path());
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Started through a link of a plain name, as a menu or a shell finds it;
    // the program knows its folder by the file the link leads to.
    const fs::path link = fs::path(settings.path().toStdString()) / "zorvanfix";
    fs::create_symlink(folder / "zorvanfix", link);
    program.start(QString::fromStdString(link.string()), {});
    QVERIFY(program.waitForStarted(30000));
    // Ended as a logout ends it, once it has taken the signal for its own.
    const auto takes_sigterm = [&program] {
      std::ifstream status("/proc/" + std::to_string(program.processId()) + "/status");
      for (std::string line; std::getline(status, line);)
        if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1;
      return 0ull;
    };
    QTRY_VERIFY_WITH_TIMEOUT(takes_sigterm(), 60000);
    QVERIFY(::kill(static_cast<pid_t>(program.processId()), SIGTERM) == 0);
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 0);
    struct stat written {};
    QVERIFY(stat(state_file.c_str(), &written) == 0);
    QVERIFY(written.st_mtime > long_ago.modtime);
    std::ifstream saved(state_file, std::ios::binary);
    QVERIFY(std::string((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>())
                .find("Autor z pliku") != std::string::npos);
    QVERIFY(!QFile::exists(QDir(elsewhere.path()).filePath("ZORVAN.ZRV")));
  }

  // Ended by the system, the program ends even where the state file cannot
  // be written (a program folder installed for all users): a box waiting
  // for an answer would keep a logout waiting.
  void runEndedByTheSystemWaitsForNoAnswer() {
    Start(true);
    QVERIFY(QDir(dir->path()).mkdir("ZORVAN.ZRV"));
    const test::MessageBoxAnswerer boxes;
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    QCOMPARE(desktop->Run(), 0);
    QCOMPARE(boxes.texts, QStringList());
  }

  // Qt ends the process with exit() from its event loop when the display
  // goes away (the X server ends with the session): the inputs still reach
  // the state file. Shown by a second run of this test program whose event
  // loop calls exit() as Qt does.
  void runEndedByExitStillWritesTheStateFile() {
    constexpr const char* kChildDirectory = "ZORVAN_TEST_EXIT_IN_RUN";
    if (qEnvironmentVariableIsSet(kChildDirectory)) {
      const QString given = qEnvironmentVariable(kChildDirectory);
      // The process ends without the fixture's clean-up.
      dir->remove();
      QVERIFY(QDir::setCurrent(given));
      StartupOptions options;
      options.program_directory = given.toStdString() + "/";
      options.decimal_separator = '.';
      options.lcid = 1045;
      options.state_file = true;
      QVERIFY(test::StartProgram(options, app, desktop));
      auto* edit = Widget<QLineEdit>("EditLL1");
      edit->selectAll();
      QTest::keyClicks(edit, "47");
      QTimer::singleShot(0, [] { std::exit(1); });
      desktop->Run();
      QFAIL("the run outlived exit()");
    }
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kChildDirectory, dir->path());
    // What the run leaves on the heap at such an exit is no leak.
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":detect_leaks=0");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {"runEndedByExitStillWritesTheStateFile"});
    QVERIFY(child.waitForFinished(120000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 1);
    QFile state(dir->filePath("ZORVAN.ZRV"));
    QVERIFY(state.open(QIODevice::ReadOnly));
    QVERIFY(state.readAll().contains("\n47\\par"));
  }

  // The state file the window writes at its end is read by the headless
  // calculator, which computes from it what the window shows.
  void stateFileOfTheWindowGoesToTheCalculator() {
    Start(true);
    ChooseMaterialAndPipe();
    const std::pair<const char*, const char*> typed[] = {
        {"EditLL1", "45"}, {"EditUH", "5"}, {"EditZls", "3"}, {"EditML", "40"}, {"Edit2ZL2", "60"},
        {"EditTemperaturaTechnologiczna", "120"}};
    for (const auto& [name, text] : typed) {
      auto* edit = Widget<QLineEdit>(name);
      edit->selectAll();
      QTest::keyClicks(edit, text);
    }
    const QList<QStringList> shown = TablesOfEveryTab();
    desktop->GetShell().Shutdown();
    QVERIFY(QFile::exists(dir->filePath("ZORVAN.ZRV")));
    const QList<QStringList> computed = CalculatorTables({dir->filePath("ZORVAN.ZRV")});
    QCOMPARE(computed.size(), 6);
    QCOMPARE(computed, shown);
  }

  // A project the headless calculator saves opens in the window with the
  // same inputs and the same results.
  void projectOfTheCalculatorOpensInTheWindow() {
    const QString project = dir->filePath("OBLICZENIE.ZRV");
    const std::pair<const char*, const char*> set[] = {
        {"EditLL1", "35"}, {"EditUB", "3"}, {"EditZH", "6"}, {"EditML", "60"}, {"Edit2ZL1", "40"},
        {"EditTemperaturaMontazu", "5"}};
    QStringList arguments{"--pick", "ComboBoxMaterial=0", "--pick", "ComboBoxRura=1"};
    for (const auto& [name, text] : set) arguments << "--set" << QString("%1=%2").arg(name, text);
    arguments << "--save" << project;
    const QList<QStringList> computed = CalculatorTables(arguments);
    QCOMPARE(computed.size(), 6);
    QVERIFY(LoadProjectFile(*app, project.toStdString(), false));
    for (const auto& [name, text] : set) QCOMPARE(Widget<QLineEdit>(name)->text(), QString(text));
    QCOMPARE(TablesOfEveryTab(), computed);
  }

  // Every arrangement tab shows its drawing, clear of the tab's inputs and
  // of its result table. With ZORVAN_GRAB_DIR set each tab is also written
  // there as a PNG, to be looked at.
  void everyTabShowsItsDrawingClearOfItsControls() {
    auto* tabs = Widget<QTabWidget>("PageControl");
    const QString grab_dir = qEnvironmentVariable("ZORVAN_GRAB_DIR");
    for (int i = 0; i < tabs->count(); ++i) {
      // A drawing is drawn when its tab is first shown.
      tabs->setCurrentIndex(i);
      QCoreApplication::processEvents();
      QWidget* tab = tabs->widget(i);
      QList<QLabel*> pictures;
      for (QLabel* label : tab->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->property("zorvanPicture").isValid()) pictures << label;
      QCOMPARE(pictures.size(), 1);
      const QLabel* picture = pictures.front();
      QVERIFY2(!picture->pixmap().isNull(), qPrintable(tab->objectName()));
      // The drawing is drawn, not an empty pixmap.
      const QImage image = picture->pixmap().toImage();
      int inked = 0;
      for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) inked += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
      QVERIFY2(inked > 200, qPrintable(tab->objectName()));
      // Only the labels that write the drawing's letters lie on it.
      const QStringList on_picture = picture->property("zorvanPictureLabels").toStringList();
      for (const QWidget* w : tab->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (on_picture.contains(w->objectName()))
          QVERIFY2(picture->geometry().contains(w->geometry()), qPrintable(w->objectName()));
        else if (w != picture)
          QVERIFY2(!w->geometry().intersects(picture->geometry()),
                   qPrintable(tab->objectName() + ": the drawing covers " + w->objectName()));
      if (!grab_dir.isEmpty()) {
        QVERIFY(desktop->MainWindow().grab().save(grab_dir + QString("/tab%1.png").arg(i)));
      }
    }
  }

  // Every command with a picture in the window's image list shows one (tool
  // buttons, clear buttons, menu items), and each warning indicator shows
  // its own picture, drawn, once it is switched on.
  void commandsAndWarningsShowTheirPictures() {
    for (const auto& c : app->FormKompensacja->Components()) {
      const auto* command = dynamic_cast<const forms::Command*>(c.get());
      if (command == nullptr || command->ImageIndex() < 0 || c->GetKind() == forms::Kind::Action) continue;
      QIcon icon;
      if (auto* button = desktop->MainWindow().findChild<QAbstractButton*>(QString::fromStdString(c->Name())))
        icon = button->icon();
      else if (QMenu* menu = desktop->MainBinder().MenuOf(c->Parent()))
        if (auto* action = menu->findChild<QAction*>(QString::fromStdString(c->Name()))) icon = action->icon();
      QVERIFY2(!icon.pixmap(24, 24).isNull(), c->Name().c_str());
    }
    // The U tab's defaults overload the pipe and barely reduce its stress.
    QTest::keyClick(&desktop->MainWindow(), Qt::Key_U, Qt::ControlModifier);
    QSet<qint64> pictures;
    for (const char* name : {"Image_5", "Image_81"}) {
      auto* image = Widget<QLabel>(name);
      QTRY_VERIFY2(image->isVisible(), name);
      const QImage drawn = image->pixmap().toImage();
      QVERIFY2(!drawn.isNull() && qAlpha(drawn.pixel(drawn.width() / 2, drawn.height() / 2)) > 128, name);
      pictures << drawn.cacheKey();
    }
    // The other two are drawn when they first show.
    for (const char* name : {"Image_7", "Image_82"}) {
      auto* image = Widget<QLabel>(name);
      image->show();
      QVERIFY2(!image->pixmap().isNull(), name);
      pictures << image->pixmap().toImage().cacheKey();
    }
    QCOMPARE(pictures.size(), 4);
  }

  // The lists' pixel size found by halving the range is the one measuring
  // every size finds, the smallest of equally near sizes, for pitches below,
  // inside and above the range the fonts reach.
  void fixedPitchSizeIsTheNearestOfAllSizes() {
    for (const QFont& font : {QFontDatabase::systemFont(QFontDatabase::FixedFont), QApplication::font()}) {
      QFont sized = font;
      std::vector<double> pitches;
      for (int size = 8; size <= 20; ++size) {
        sized.setPixelSize(size);
        pitches.push_back(QFontMetricsF(sized).horizontalAdvance(QString(20, 'x')) / 20);
      }
      for (double pitch = 3.0; pitch <= 14.0; pitch += 0.05) {
        int nearest = 8;
        for (int size = 9; size <= 20; ++size)
          if (std::abs(pitches[size - 8] - pitch) < std::abs(pitches[nearest - 8] - pitch)) nearest = size;
        QCOMPARE(NearestPitchPixelSize(font, pitch, 8, 20), nearest);
      }
    }
  }

  // Qt's own buttons follow the user's language where Qt has a translation
  // (Debian's qt6-translations-l10n); without one they stay English.
  void qtButtonsInTheUsersLanguage() {
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_pl.qm"))
      QSKIP("Qt's translations are not installed");
    QVERIFY(InstallQtTranslations(QLocale(QLocale::Polish, QLocale::Poland)));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString("&Tak"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&No"), QString("&Nie"));
    QVERIFY(!InstallQtTranslations(QLocale(QLocale::Icelandic, QLocale::Iceland)));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString("&Yes"));
  }

  // After each language application Qt's buttons speak the program's
  // language, whatever the system's.
  void qtButtonsFollowTheProgramsLanguage() {
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm"))
      QSKIP("Qt's translations are not installed");
    const std::pair<const char*, const char*> cases[] = {
        {"ZORVANL.DEU", "&Ja"}, {"ZORVANL.ENU", "&Yes"}, {"ZORVANL.PLK", "&Tak"}};
    for (const auto& [file, yes] : cases) {
      app->language.LanguageFileToApply = file;
      app->language.LanguagePending = true;
      desktop->ScheduleIdle();
      QTRY_COMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString(yes));
    }
    // A project saved in German opened while Polish is on screen: the
    // language is not applied, and the buttons stay Polish.
    const std::string project = dir->filePath("niemiecki.ZRV").toStdString();
    app->language.LoadedLanguageFile = "ZORVANL.DEU";
    QVERIFY(SaveProjectFile(*app, project));
    app->language.LoadedLanguageFile = "ZORVANL.PLK";
    QVERIFY(LoadProjectFile(*app, project, false));
    QVERIFY(!app->language.LanguagePending);
    desktop->ScheduleIdle();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString("&Tak"));
  }
};

}  // namespace zorvan::desktop

QTEST_MAIN(zorvan::desktop::DesktopTest)
#include "desktop_test.moc"
