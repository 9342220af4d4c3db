// The printed report: building the page of a tab from the windows, and the
// whole PDF made from it in memory (fonts embedded, pictures as vectors), as
// zorvan-report makes it before saving.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>

#include "app/application.h"
#include "print/report_painter.h"
#include "report/page.h"

namespace {

// Chooses material 0 and pipe 5 and recalculates the kTabL tab, so the report has results to show.
// The date pattern fixes how the report's date is written.
struct Program {
  Program() {
    zorvan::StartupOptions options;
    options.program_directory = std::string(ZORVAN_BIN_DIR) + "/";
    options.decimal_separator = ',';
    options.short_date_pattern = "dd.MM.yyyy";
    options.lcid = 1045;
    app = std::make_unique<zorvan::Application>(options);
    app->FillListsUntranslated();
    zorvan::TFormKompensacja& f = *app->FormKompensacja;
    f.ComboBoxMaterial->UserSelect(0);
    f.ComboBoxRura->UserSelect(5);
    f.RichEditObiekt->SetLines({"Ciepłownia Północ", "magistrala 2", "odcinek A-B"});
    f.Recalculate(zorvan::kTabL);
  }
  zorvan::report::Report Build() const {
    return zorvan::report::BuildReport(*app->FormKompensacja, *app->FormRoboczy, zorvan::kTabL);
  }
  std::unique_ptr<zorvan::Application> app;
};

const zorvan::report::MakerTexts kMaker{"ZORVAN TERMOWAL", "ul. Przykładowa 1, 00-001 Warszawa", "zorvan.example",
                                        "biuro@zorvan.example"};

// Every iteration builds the whole report page again from the windows.
void BuildReportPage(benchmark::State& state) {
  Program p;
  for (auto _ : state) benchmark::DoNotOptimize(p.Build());
}
BENCHMARK(BuildReportPage);

void MakeReportPdf(benchmark::State& state) {
  Program p;
  // The report is built once before the loop, so only the PDF making is timed.
  const zorvan::report::Report report = p.Build();
  for (auto _ : state) {
    QByteArray pdf;
    std::string error;
    if (!zorvan::print::MakePdf(report.page, kMaker, pdf, error)) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(pdf.data());
    // Records the size of the last PDF made.
    state.counters["bytes"] = static_cast<double>(pdf.size());
  }
}
BENCHMARK(MakeReportPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt is given only the program name. The full argc and argv then go to benchmark::Initialize,
  // which reads its flags from them.
  int qt_argc = 1;
  // A gui application has to exist before any page is painted into a PDF.
  QGuiApplication application(qt_argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
