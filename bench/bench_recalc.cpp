// One whole recalculation (parse, compute, format, indicators) of a tab, as
// every keystroke in an input runs it, on the shipped-size worked example.

#include <benchmark/benchmark.h>

#include "app/form_kompensacja.h"
#include "catalogue/catalogue.h"
#include "platform/regional.h"

namespace {

constexpr std::string_view kCatalogue =
    "RURY\n@Stal@ P235GH\n0.012\n210000\n120\n114.3 3.6 DN100\n"
    "KOMPENSATORY\n@Kompensator@ testowy\n100 100 DN100\n";

void RecalculateTab(benchmark::State& state) {
  zorvan::platform::SetDecimalSeparator(',');
  zorvan::Catalogue catalogue;
  zorvan::MemorySource source(kCatalogue);
  catalogue.LoadCatalogue(source);
  zorvan::TFormKompensacja form(catalogue);
  form.FormCreate();
  form.FillCatalogueLists();
  const int tab = static_cast<int>(state.range(0));
  for (auto _ : state) {
    form.Recalculate(tab);
    benchmark::DoNotOptimize(form.ResultTable(tab)->Value(2).data());
  }
  if (!form.LabelErr->Caption().empty()) state.SkipWithError("the calculation stopped at a check");
}
BENCHMARK(RecalculateTab)->Arg(3)->Arg(4)->ArgName("tab");

}  // namespace

BENCHMARK_MAIN();
