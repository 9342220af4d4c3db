// Project files: the RTF text of a project both ways, and a whole Save and
// Open as the commands run them (the save includes flushing to the disk; the
// open includes the recalculations every loaded input triggers).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/application.h"
#include "project/konfig_zrv.h"
#include "project/rtf.h"

namespace {

// Starts the program on the test data with a fixed separator and locale. The description lines
// hold non-ASCII characters and braces, which the RTF writer must escape.
struct Program {
  Program() {
    zorvan::StartupOptions options;
    options.program_directory = std::string(ZORVAN_TEST_DATA) + "/";
    options.catalogue_path = std::string(ZORVAN_TEST_DATA) + "/worked_example.txt";
    options.decimal_separator = ',';
    options.lcid = 1045;
    app = std::make_unique<zorvan::Application>(options);
    app->FillListsUntranslated();
    app->FormKompensacja->RichEditObiekt->SetLines({"Ciepłownia „Południe”", "magistrala {DN 300}", "odcinek 4"});
    path = (std::filesystem::temp_directory_path() / "zorvan-bench.ZRV").string();
  }
  // Removes the saved project and any .BAK beside it, so repeated runs leave nothing in the
  // temporary directory.
  ~Program() {
    std::filesystem::remove(path);
    std::filesystem::remove(zorvan::ChangeFileExt(path, ".BAK"));
  }
  std::unique_ptr<zorvan::Application> app;
  std::string path;
};

void WriteProjectRtf(benchmark::State& state) {
  Program p;
  // The lines are gathered once, outside the loop, so only the writer is timed.
  const auto lines = zorvan::ProjectLines(*p.app);
  for (auto _ : state) benchmark::DoNotOptimize(zorvan::project::WriteRtfDocument(lines));
}
BENCHMARK(WriteProjectRtf);

void ReadProjectRtf(benchmark::State& state) {
  Program p;
  // The input is the writer's own output. SetBytesProcessed then reports throughput as rtf.size()
  // bytes per iteration.
  const std::string rtf = zorvan::project::WriteRtfDocument(zorvan::ProjectLines(*p.app));
  std::vector<std::string> lines;
  for (auto _ : state) {
    zorvan::project::ReadRtfDocument(rtf, lines);
    benchmark::DoNotOptimize(lines.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * rtf.size()));
}
BENCHMARK(ReadProjectRtf);

void SaveProject(benchmark::State& state) {
  Program p;
  // Every iteration overwrites the same file.
  for (auto _ : state)
    if (!zorvan::SaveProjectFile(*p.app, p.path)) state.SkipWithError("save failed");
}
BENCHMARK(SaveProject)->Unit(benchmark::kMicrosecond);

void OpenProject(benchmark::State& state) {
  Program p;
  // Saves once before the loop so the open has a file. If this save fails, every open fails and
  // the benchmark is skipped with an error.
  zorvan::SaveProjectFile(*p.app, p.path);
  for (auto _ : state)
    if (!zorvan::LoadProjectFile(*p.app, p.path, false)) state.SkipWithError("open failed");
}
BENCHMARK(OpenProject)->Unit(benchmark::kMicrosecond);

}  // namespace
