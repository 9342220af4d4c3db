// Start-up through Application: what one program's configuration holds is
// its own, so two programs in one process keep theirs apart.

#include "app/application.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/shipped_copy.h"
#include "text/chars.h"

namespace zorvan {
namespace {

std::unique_ptr<Application> Start(const test::ShippedCopy& program, char separator) {
  StartupOptions options;
  options.program_directory = program.dir.Dir();
  options.decimal_separator = separator;
  options.lcid = 1045;
  auto app = std::make_unique<Application>(options);
  app->FillListsUntranslated();
  return app;
}

TEST(Application, EachProgramShowsNumbersWithItsOwnSeparator) {
  test::ShippedCopy program;
  const auto comma = Start(program, ',');
  const auto point = Start(program, '.');
  // The first steel's expansion 0.012 in column 2 of its list item, and the
  // L tab's total length 30 + 20 m with one decimal.
  for (const auto& [app, expansion, length] :
       {std::tuple{comma.get(), "0,012", "50,0"}, std::tuple{point.get(), "0.012", "50.0"}}) {
    EXPECT_EQ(text::CopyChars(app->FormKompensacja->ComboBoxMaterial->Items()[0], 46, 5), expansion);
    app->FormKompensacja->Recalculate(0);
    EXPECT_EQ(app->FormKompensacja->ValueListEditorL->Value(6), length);
  }
}

}  // namespace
}  // namespace zorvan
