// A monkey on the desktop program's main window: thousands of random user
// actions on the real widgets (typing into the edits, keys on the lists,
// clicks on the tabs and on the clear buttons, the actions' keys from
// wherever the focus is), in bursts. After every burst each result table,
// as its widget shows it, must hold what a second, headless program computes
// from the same inputs: the view neither loses nor invents a number, and no
// history of edits leaves a stale row behind.
//
// The seed is fixed and printed; ZORVAN_MONKEY_SEED and ZORVAN_MONKEY_ACTIONS
// in the environment replay another run or a longer one.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <random>

#include "app/application.h"
#include "desktop/desktop.h"
#include "desktop/started_program.h"

namespace zorvan::desktop {

namespace {

// Enough for every kind of action to meet every other a few times, yet a few
// seconds under the sanitizers.
constexpr int kActions = 3000;
constexpr int kBurst = 60;
constexpr unsigned kSeed = 20261215;

int EnvInt(const char* name, int fallback) {
  bool ok = false;
  const int value = qEnvironmentVariableIntValue(name, &ok);
  return ok ? value : fallback;
}

// The window's program and the headless one alike: "," for decimals.
StartupOptions Options(const QTemporaryDir& dir) { return test::ProgramOptions(dir, ','); }

}  // namespace

class MonkeyTest : public QObject {
  Q_OBJECT

 private:
  std::mt19937 rng;
  std::unique_ptr<QTemporaryDir> dir;
  std::unique_ptr<Application> app;
  std::unique_ptr<Desktop> desktop;
  QList<QLineEdit*> edits;
  QList<QComboBox*> lists;
  QList<QToolButton*> clears;
  QTabWidget* tabs = nullptr;
  int tables_with_results = 0;
  // The number each edit starts with (10 for the text fields).
  QHash<const QLineEdit*, double> typical_;

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

  // A number an engineer might type into `edit`: near the one it starts
  // with, in the window's separator.
  QString SaneNumber(const QLineEdit* edit) {
    const double value = typical_.value(edit, 10) * std::uniform_real_distribution<double>(0.8, 1.25)(rng);
    return QString::number(value, 'f', Pick(3)).replace('.', ',');
  }

  // Mostly a sane number, so that the tables hold results more often than
  // error texts; else a mixture of digits, both separators, signs,
  // exponents and letters.
  QString RandomText(const QLineEdit* edit) {
    if (Pick(4) != 0) return SaneNumber(edit);
    static const QStringList pieces = {"0", "1", "2", "5", "7", "9", "12", "100", ",", ".", "-", "+", "e", "E",
                                       " ", "a", "x", "ą", "ę", "ł", "ó", "ż", "Ź", "1e308", "-0", "0,5", "1.5",
                                       "\t", "9999999", "NaN", "inf"};
    QString text;
    const int count = Pick(4) == 0 ? 0 : 1 + Pick(6);
    for (int i = 0; i < count; ++i) text += pieces[Pick(pieces.size())];
    return text;
  }

  // Types `text` one character at a time, as a keyboard would give it:
  // every character a key press carrying its text, Polish letters too.
  static void Type(QWidget* target, const QString& text) {
    for (const QChar ch : text) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(target, &press);
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(target, &release);
    }
  }

  void TypeIntoAnEdit() {
    QLineEdit* edit = edits[Pick(edits.size())];
    edit->setFocus();
    const int kind = Pick(12);
    if (kind < 7) {  // over the whole text
      edit->selectAll();
      Type(edit, RandomText(edit));
    } else if (kind < 9) {  // at the end
      edit->end(false);
      Type(edit, RandomText(edit));
    } else if (kind == 9) {  // a few backspaces
      for (int i = Pick(4); i >= 0; --i) QTest::keyClick(edit, Qt::Key_Backspace);
    } else if (kind == 10) {  // emptied
      edit->selectAll();
      QTest::keyClick(edit, Qt::Key_Delete);
    } else {  // a very long text pasted over the whole: digits, or anything
      const bool digits = Pick(2) == 0;
      QString text;
      for (int i = 0, n = 50 + Pick(400); i < n; ++i) text += QChar(u"0123456789,.-ąx"[Pick(digits ? 10 : 15)]);
      QGuiApplication::clipboard()->setText(text);
      edit->selectAll();
      QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }
  }

  // The user puts the active tab's inputs and the two temperatures right.
  void FillTheActiveTab() {
    for (QLineEdit* edit : edits)
      if (tabs->currentWidget()->isAncestorOf(edit) || edit->objectName().startsWith("EditTemperatura")) {
        edit->setFocus();
        edit->selectAll();
        Type(edit, SaneNumber(edit));
      }
  }

  void PickInAList() {
    QComboBox* list = lists[Pick(lists.size())];
    list->setFocus();
    static const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home,
                                   Qt::Key_End};
    for (int i = Pick(3); i >= 0; --i) QTest::keyClick(list, keys[Pick(6)]);
  }

  void ClickATab() {
    QTabBar* bar = tabs->tabBar();
    const int tab = Pick(bar->count());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
  }

  void PressAnActionKey() {
    static const Qt::Key keys[] = {Qt::Key_L, Qt::Key_U, Qt::Key_Z, Qt::Key_B, Qt::Key_M};
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || focus->window() != &desktop->MainWindow()) focus = edits[Pick(edits.size())];
    QTest::keyClick(focus, keys[Pick(5)], Qt::ControlModifier);
  }

  void OneAction() {
    const int roll = Pick(100);
    if (roll < 40)
      TypeIntoAnEdit();
    else if (roll < 60)
      PickInAList();
    else if (roll < 70)
      ClickATab();
    else if (roll < 86)
      PressAnActionKey();
    else if (roll < 96)
      QTest::mouseClick(clears[Pick(clears.size())], Qt::LeftButton);
    else
      FillTheActiveTab();
  }

  // A table's rows as its widget shows them.
  static QStringList Shown(const QTableWidget& table) {
    QStringList cells;
    for (int row = 0; row < table.rowCount(); ++row)
      for (int column = 0; column < table.columnCount(); ++column) {
        const QTableWidgetItem* item = table.item(row, column);
        cells << (item != nullptr ? item->text() : "<no item>");
      }
    return cells;
  }

  static QStringList Computed(const forms::ValueListEditor& table) {
    QStringList cells;
    for (int row = 1; row <= table.RowCount(); ++row)
      for (int column = 0; column < 2; ++column)
        cells << QString::fromStdString(column == 0 ? table.Key(row) : table.Value(row));
    return cells;
  }

  // Brings every tab's table up to date as a user would (a table is
  // computed when its tab is shown), then checks each against the headless
  // program given the window's inputs.
  void CompareWithHeadless(int burst) {
    const TFormKompensacja& shown = *app->FormKompensacja;
    for (int tab = kTabL; tab <= kTabDoubleZ; ++tab)
      QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tab).center());
    QCOMPARE(shown.PageControl->ActivePageIndex(), static_cast<int>(kTabDoubleZ));

    Application headless(Options(*dir));
    headless.language.LanguageFileToApply = app->language.LanguageFileToApply;
    headless.ApplyLanguage();
    TFormKompensacja& main = *headless.FormKompensacja;
    for (const auto& c : shown.Components())
      if (c->GetKind() == forms::Kind::Edit)
        static_cast<forms::Edit*>(main.Find(c->Name()))->SetText(static_cast<const forms::Edit&>(*c).Text());
    // In chain order: each choice builds the next list.
    for (auto [from, to] : {std::pair{shown.ComboBoxMaterial, main.ComboBoxMaterial},
                            std::pair{shown.ComboBoxRura, main.ComboBoxRura},
                            std::pair{shown.ComboBoxMieszek, main.ComboBoxMieszek}}) {
      QCOMPARE(to->Items(), from->Items());
      to->SetItemIndex(from->ItemIndex());
      if (to->OnChange) to->OnChange();
    }
    main.PageControl->SetActivePageIndex(shown.PageControl->ActivePageIndex());
    for (int tab = kTabL; tab <= kTabDoubleZ; ++tab) {
      main.Recalculate(tab);
      const auto* widget = qobject_cast<const QTableWidget*>(desktop->MainBinder().ObjectOf(shown.ResultTable(tab)));
      QVERIFY(widget != nullptr);
      const QStringList expected = Computed(*main.ResultTable(tab));
      QVERIFY2(expected.size() == 16, qPrintable(QString("tab %1: %2 cells").arg(tab).arg(expected.size())));
      for (int cell = 1; cell < expected.size(); cell += 2)
        if (!expected[cell].isEmpty()) {
          ++tables_with_results;
          break;
        }
      QVERIFY2(Shown(*widget) == expected,
               qPrintable(QString("burst %1, tab %2:\n  shown    %3\n  window's model %4\n  computed %5")
                              .arg(burst)
                              .arg(tab)
                              .arg(Shown(*widget).join(" | "), Computed(*shown.ResultTable(tab)).join(" | "),
                                   expected.join(" | "))));
    }
  }

 private slots:
  void monkey() {
    const unsigned seed = static_cast<unsigned>(EnvInt("ZORVAN_MONKEY_SEED", kSeed));
    const int actions = EnvInt("ZORVAN_MONKEY_ACTIONS", kActions);
    qInfo("monkey: seed %u, %d actions", seed, actions);
    rng.seed(seed);

    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(test::CopyShippedFiles(*dir));
    QVERIFY(test::StartProgram(Options(*dir), app, desktop));

    for (auto* edit : desktop->MainWindow().findChildren<QLineEdit*>())
      if (desktop->MainBinder().ComponentOf(edit) != nullptr) {
        edits << edit;
        bool number = false;
        const double typical = QString(edit->text()).replace(',', '.').toDouble(&number);
        if (number && typical != 0) typical_.insert(edit, typical);
      }
    const TFormKompensacja& main = *app->FormKompensacja;
    for (const forms::Component* c : {static_cast<forms::Component*>(main.ComboBoxMaterial),
                                      static_cast<forms::Component*>(main.ComboBoxRura),
                                      static_cast<forms::Component*>(main.ComboBoxMieszek)})
      lists << qobject_cast<QComboBox*>(desktop->MainBinder().ObjectOf(c));
    for (const forms::Component* c : {main.SpeedButtonCzyscObiekt, main.SpeedButtonCzyscWykonal,
                                      main.SpeedButtonCzyscLokalizacja})
      clears << qobject_cast<QToolButton*>(desktop->MainBinder().ObjectOf(c));
    tabs = qobject_cast<QTabWidget*>(desktop->MainBinder().ObjectOf(main.PageControl));
    QVERIFY(edits.size() > 20);
    QVERIFY(!lists.contains(nullptr) && !clears.contains(nullptr) && tabs != nullptr);
    QVERIFY(lists[0]->count() > 0);

    for (int done = 0, burst = 0; done < actions; ++burst) {
      for (int i = 0; i < kBurst && done < actions; ++i, ++done) OneAction();
      QCoreApplication::processEvents();
      CompareWithHeadless(burst);
      if (QTest::currentTestFailed()) return;
    }
    // Not a run of error texts only: the inputs were valid often enough for
    // the tables to hold numbers.
    qInfo("monkey: %d of the tables compared held results", tables_with_results);
    QVERIFY(tables_with_results >= actions / kBurst);
  }

  void cleanupTestCase() {
    desktop.reset();
    app.reset();
    dir.reset();
  }
};

}  // namespace zorvan::desktop

QTEST_MAIN(zorvan::desktop::MonkeyTest)
#include "monkey_test.moc"
