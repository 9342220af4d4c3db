// One whole recalculation (parse, compute, format, indicators) of a tab, as
// every keystroke in an input runs it, on the shipped-size worked example.

#include <benchmark/benchmark.h>

#include <Eigen/Dense>

#include "calc/form_kompensacja.h"
#include "catalogue/catalogue.h"
#include "frame/frame_model.h"
#include "frame/solver.h"
#include "localisation/form_roboczy.h"

namespace {

constexpr std::string_view kCatalogue =
    "RURY\n@Stal@ P235GH\n0.012\n210000\n120\n114.3 3.6 DN100\n"
    "KOMPENSATORY\n@Kompensator@ testowy\n100 100 DN100\n";

// The program as started, on the worked example.
struct Program {
  Program() : form(catalogue) {
    form.DecimalSeparator = ',';
    zorvan::MemorySource source(kCatalogue);
    catalogue.LoadCatalogue(source);
    form.FormCreate();
    form.FormRoboczy = &roboczy;
    form.FillCatalogueLists();
  }
  zorvan::Catalogue catalogue;
  zorvan::TFormKompensacja form;
  zorvan::TFormRoboczy roboczy;
};

void RecalculateTab(benchmark::State& state) {
  Program program;
  zorvan::TFormKompensacja& form = program.form;
  const int tab = static_cast<int>(state.range(0));
  for (auto _ : state) {
    form.Recalculate(tab);
    benchmark::DoNotOptimize(form.ResultTable(tab)->Value(2).data());
  }
  if (!form.LabelErr->Caption().empty()) state.SkipWithError("the calculation stopped at a check");
}
BENCHMARK(RecalculateTab)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(5)->ArgName("tab");

// The assembled system of a frame tab's default model, as the solver sees it
// (supports applied, freedoms without stiffness given a unit one).
zorvan::frame::TFrameModel AssembledModel(int tab) {
  Program program;
  program.form.Recalculate(tab);
  return zorvan::frame::FrameModel();  // holds the last model, assembled band included
}

Eigen::MatrixXd DenseSystem(const zorvan::frame::TFrameModel& m) {
  const int n = 3 * m.NodeCount;
  Eigen::MatrixXd K(n, n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) K(i - 1, j - 1) = zorvan::frame::AssembledStiffness(m, i, j);
  return K;
}

// Factorisation and substitution of the band solver on a frame's system...
void BandSolve(benchmark::State& state) {
  const zorvan::frame::TFrameModel original = AssembledModel(static_cast<int>(state.range(0)));
  auto& m = zorvan::frame::FrameModel();
  m = original;
  for (auto _ : state) {
    m.Band = original.Assembled;
    m.Displacement = original.Load;
    zorvan::frame::FactoriseBand(m);
    zorvan::frame::SubstituteBand(m);
    benchmark::DoNotOptimize(m.Displacement.data());
  }
}
BENCHMARK(BandSolve)->Arg(0)->Arg(1)->Arg(2)->Arg(5)->ArgName("tab");

// ...and the same system by Eigen's dense LU with partial pivoting.
void DenseSolve(benchmark::State& state) {
  const zorvan::frame::TFrameModel m = AssembledModel(static_cast<int>(state.range(0)));
  const Eigen::MatrixXd K = DenseSystem(m);
  Eigen::VectorXd F(K.rows());
  for (int i = 0; i < K.rows(); ++i) F(i) = m.Load[static_cast<std::size_t>(i + 1)];
  for (auto _ : state) {
    Eigen::PartialPivLU<Eigen::MatrixXd> lu(K);
    Eigen::VectorXd u = lu.solve(F);
    benchmark::DoNotOptimize(u.data());
  }
}
BENCHMARK(DenseSolve)->Arg(0)->Arg(1)->Arg(2)->Arg(5)->ArgName("tab");


}  // namespace

BENCHMARK_MAIN();
