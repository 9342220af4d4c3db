// libFuzzer target: any bytes as a project file, opened in the running
// program as the Open command opens one. Nothing may crash, read outside a
// buffer or hit undefined behaviour, and what a file sets must survive a
// save: the inputs after opening it, saved and opened again, are the same
// inputs, line for line. (The first opening may cut or drop what the
// window cannot hold, such as a fifth description line; after that nothing
// may change but a list that had nothing selected.)

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "platform/safe_file.h"

namespace {

struct Program {
  std::unique_ptr<zorvan::Application> app;
  std::string dir;
};

// One program for the whole run, started on the shipped files of the build,
// with a folder of its own for the files it opens and saves.
Program* the_program = nullptr;

Program& TheProgram() {
  if (the_program != nullptr) return *the_program;
  the_program = new Program;
  char pattern[] = "/tmp/zorvan-project-fuzz-XXXXXX";
  if (mkdtemp(pattern) == nullptr) __builtin_trap();
  the_program->dir = std::string(pattern) + "/";
  // The folder goes when the run ends as it should.
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(the_program->dir, ignored);
  });
  zorvan::StartupOptions options;
  options.program_directory = std::string(ZORVAN_BIN_DIR) + "/";
  options.decimal_separator = ',';
  options.lcid = 1045;
  options.large_diagonal_reporter = [](double) {};
  the_program->app = std::make_unique<zorvan::Application>(options);
  the_program->app->FillListsUntranslated();
  return *the_program;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Program& program = TheProgram();
  zorvan::Application& app = *program.app;
  const std::string opened = program.dir + "A.ZRV";
  const std::string saved = program.dir + "B.ZRV";
  if (!zorvan::platform::OverwriteFile(opened, std::string_view(reinterpret_cast<const char*>(data), size)))
    __builtin_trap();
  if (!zorvan::LoadProjectFile(app, opened, false)) return 0;
  std::vector<std::string> first = zorvan::ProjectLines(app);
  // A project too large to be opened again is refused by the save, rightly.
  if (!zorvan::SaveProjectFile(app, saved)) return 0;
  if (!zorvan::LoadProjectFile(app, saved, false)) __builtin_trap();
  std::vector<std::string> again = zorvan::ProjectLines(app);
  if (again.size() != first.size()) __builtin_trap();
  // A list with nothing selected saves a blank text, and a blank text means
  // "no choice saved": the list keeps what it shows, which after its
  // material or pipe was chosen again is that list's first item. What a
  // list offers follows the lists before it (the pipes the material, the
  // compensators the pipe's DN).
  constexpr std::size_t kMaterial = 6, kPipe = 7, kCompensator = 24;
  for (std::size_t list : {kMaterial, kPipe, kCompensator}) {
    if (!first[list].empty()) continue;
    for (std::size_t later : {kMaterial, kPipe, kCompensator})
      if (later >= list) first[later] = again[later];
  }
  if (again != first) __builtin_trap();
  return 0;
}
