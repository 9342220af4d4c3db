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

// In every shipped language each catalogue item's name fits its column
// whole: a name cut to its column ends in "¬" and loses its end (a
// compensator's stroke, its unit). Every material, pipe and compensator is
// listed once some pipe is chosen.
TEST(Application, ShippedLanguagesNameEveryCatalogueItemWhole) {
  test::ShippedCopy program;
  for (const char* language : {"ZORVANL.PLK", "ZORVANL.ENU", "ZORVANL.DEU"}) {
    SCOPED_TRACE(language);
    const auto app = Start(program, ',');
    app->language.LanguageFileToApply = language;
    app->ApplyLanguage();
    TFormKompensacja& main = *app->FormKompensacja;
    ASSERT_GT(main.ComboBoxMaterial->Count(), 0u);
    std::size_t compensators = 0;
    for (std::size_t m = 0; m < main.ComboBoxMaterial->Count(); ++m) {
      main.ComboBoxMaterial->UserSelect(static_cast<int>(m));
      for (std::size_t p = 0; p < main.ComboBoxRura->Count(); ++p) {
        main.ComboBoxRura->UserSelect(static_cast<int>(p));
        for (const forms::ComboBox* list : {main.ComboBoxMaterial, main.ComboBoxRura, main.ComboBoxMieszek})
          for (const std::string& item : list->Items()) EXPECT_EQ(item.find("¬"), std::string::npos) << item;
        compensators += main.ComboBoxMieszek->Count();
      }
    }
    EXPECT_GT(compensators, 0u);
  }
}

}  // namespace
}  // namespace zorvan
