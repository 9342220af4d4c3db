// The desktop program as a user meets it: one keystroke in an input to the
// updated result table on the screen, and the start to the first idle step
// against a bare Qt window started the same way. Runs on the offscreen
// platform unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include "desktop_setup.h"

namespace {

using zorvan::bench::BareWindow;
using zorvan::bench::ProgramDirectory;
using zorvan::bench::StartedDesktop;

// The edit starts at `start`; each keystroke types a digit over its last
// one, 1 and 0 in turn, so that every keystroke changes the input and
// recalculates and the value stays a sane one. Selecting the last digit is
// not timed.
void Keystroke(benchmark::State& state, int tab, const char* edit_name, const char* table_name, const char* start) {
  ProgramDirectory dir;
  StartedDesktop program(dir);
  QWidget& window = program.Desktop().MainWindow();
  window.findChild<QTabWidget*>("PageControl")->setCurrentIndex(tab);
  auto* edit = window.findChild<QLineEdit*>(edit_name);
  auto* table = window.findChild<QTableWidget*>(table_name);
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, start);
  bool one = true;
  for (auto _ : state) {
    state.PauseTiming();
    edit->setSelection(edit->text().size() - 1, 1);
    state.ResumeTiming();
    QTest::keyClick(edit, one ? Qt::Key_1 : Qt::Key_0);
    one = !one;
    QCoreApplication::processEvents();
    QString values;
    for (int row = 0; row < table->rowCount(); ++row) values += table->item(row, 1)->text();
    benchmark::DoNotOptimize(values);
  }
  const std::string& error = program.App().FormKompensacja->LabelErr->Caption();
  bool shown = false;
  for (int row = 0; row < table->rowCount(); ++row) shown = shown || !table->item(row, 1)->text().isEmpty();
  if (!error.empty() || !shown) state.SkipWithError(("no result: " + error).c_str());
}

void KeystrokeFrameL(benchmark::State& state) { Keystroke(state, zorvan::kTabL, "EditLL1", "ValueListEditorL", "30"); }
void KeystrokeBellows(benchmark::State& state) {
  Keystroke(state, zorvan::kTabBellows, "EditML", "ValueListEditorM", "50");
}

void StartDesktop(benchmark::State& state) {
  ProgramDirectory dir;
  for (auto _ : state) {
    StartedDesktop program(dir);
    benchmark::DoNotOptimize(&program);
  }
}

void StartBareWindow(benchmark::State& state) {
  for (auto _ : state) {
    BareWindow window;
    benchmark::DoNotOptimize(&window);
  }
}

BENCHMARK(KeystrokeFrameL)->Unit(benchmark::kMicrosecond);
BENCHMARK(KeystrokeBellows)->Unit(benchmark::kMicrosecond);
BENCHMARK(StartDesktop)->Unit(benchmark::kMillisecond);
BENCHMARK(StartBareWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  zorvan::bench::UseOffscreenUnlessSet();
  QApplication qt(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
