// The recalculation driver: its checks and messages (with those of the
// bellows tab), the tab it computes, the material it takes, run-time faults,
// and the indicators it switches.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "calc/list_items.h"
#include "support/fixture.h"
#include "text/chars.h"

namespace zorvan {
namespace {

using test::Calc;
using test::kWorkedExample;

// Replaces a list's items by one item, as a project file's provisional
// selection does. Such an item is not the catalogue's and is not computed,
// however well its numbers read: its wall or its area may have been changed
// by hand, and the material its name names may not be the one selected.
void OnlyItem(forms::ComboBox* list, const std::string& item) {
  list->Clear();
  list->Add(item);
  list->SetItemIndex(0);
}

std::string Padded(std::string s, std::size_t width) {
  s.resize(width, ' ');
  return s;
}

struct MessageCase {
  const char* name;
  std::string_view catalogue;
  std::function<void(Calc&)> setup;
  int tab;
  const char* message;  // empty: the calculation passes
};

TEST(Recalculate, EveryCheckAnswersWithItsMessage) {
  const std::string wall_spill =  // a 12-character outside diameter runs into the wall window
      "RURY\nStal\n0.012\n210000\n120\n1234567.8912 3.6 DN100\n";
  const std::string ap_zero = "RURY\nStal\n0.012\n210000\n120\n114.3 3.6 DN100\nKOMPENSATORY\nK\n0 100 DN100\n";
  const std::string fx_zero = "RURY\nStal\n0.012\n210000\n120\n114.3 3.6 DN100\nKOMPENSATORY\nK\n100 0 DN100\n";
  const std::string ap_spill =  // a 12-character area runs into the spring-rate window
      "RURY\nStal\n0.012\n210000\n120\n114.3 3.6 DN100\nKOMPENSATORY\nK\n1.2345678912 100 DN100\n";
  const std::string two_materials =
      "RURY\nStal\n0.012\n210000\n120\n114.3 3.6 DN100\nRURY\nMiedz\n0.017\n110000\n60\n108 3 DN100\n";
  const std::string no_dn_match = "RURY\nStal\n0.012\n210000\n120\n114.3 3.6 DN100\nKOMPENSATORY\nK\n1 1 DN50\n";
  auto set = [](const char* edit, const char* text) {
    return [=](Calc& c) { c.Set(edit, text); };
  };
  auto none = [](Calc&) {};
  const MessageCase cases[] = {
      {"invalid temperature", kWorkedExample, set("EditTemperaturaMontazu", "100"), 3,
       "Różnica temperatur  ?°C"},
      {"empty pipe list", "", none, 3, "Rodzaj przewodu"},
      // A pipe left showing with no material chosen (a project naming no
      // material, or one of another language), or with another material
      // chosen than the one whose list shows: not computed with the
      // material its name names.
      {"no material chosen", kWorkedExample, [](Calc& c) { c.form.ComboBoxMaterial->SetItemIndex(-1); }, 3,
       "Rodzaj przewodu"},
      {"another material's pipe", two_materials,
       [](Calc& c) {
         c.form.ComboBoxMaterial->UserSelect(1);
         c.form.ComboBoxMaterial->SetItemIndex(0);
       },
       3, "Rodzaj przewodu"},
      {"outside diameter empty", kWorkedExample,
       [](Calc& c) { OnlyItem(c.form.ComboBoxRura, "Stal: rura"); }, 3, "Rodzaj przewodu"},
      {"outside diameter not a number", kWorkedExample,
       [](Calc& c) { OnlyItem(c.form.ComboBoxRura, Padded("Stal: rura", 45) + "x"); }, 3,
       "Rodzaj przewodu"},
      {"wall thickness empty", kWorkedExample,
       [](Calc& c) { OnlyItem(c.form.ComboBoxRura, Padded("Stal: rura", 45) + "114.3"); }, 3,
       "Rodzaj przewodu"},
      {"wall thickness not a number", wall_spill, none, 3, "Rodzaj przewodu ????"},
      {"difference below zero", kWorkedExample,
       [](Calc& c) {
         c.Set("EditTemperaturaMontazu", "80");
         c.Set("EditTemperaturaTechnologiczna", "70");
       },
       3, "Różnica temperatur<0"},
      {"difference 334", kWorkedExample,
       [](Calc& c) {
         c.Set("EditTemperaturaMontazu", "-34");
         c.Set("EditTemperaturaTechnologiczna", "300");
       },
       3, "Różnica temperatur>333°C"},
      {"difference 333 passes", kWorkedExample,
       [](Calc& c) {
         c.Set("EditTemperaturaMontazu", "-33");
         c.Set("EditTemperaturaTechnologiczna", "300");
       },
       3, ""},
      {"equal temperatures pass", kWorkedExample,
       [](Calc& c) { c.Set("EditTemperaturaTechnologiczna", "10"); }, 3, ""},
      {"pressure empty", kWorkedExample, set("EditCisnienie", " "), 4, "Ciśnienie ?"},
      {"pressure not a number", kWorkedExample, set("EditCisnienie", "3 bar"), 4, "Ciśnienie ??"},
      {"pressure below zero", kWorkedExample, set("EditCisnienie", "-0.1"), 4, "Ciśnienie<0"},
      {"pressure above 99", kWorkedExample, set("EditCisnienie", "99.5"), 4, "Ciśnienie>99bar"},
      {"pressure 0 passes", kWorkedExample, set("EditCisnienie", "0"), 4, ""},
      {"pressure 99 passes", kWorkedExample, set("EditCisnienie", "99"), 4, ""},
      {"no compensator", no_dn_match, none, 4, "Typ kompensatora ???"},
      {"area empty", kWorkedExample,
       [](Calc& c) { OnlyItem(c.form.ComboBoxMieszek, "K: DN100"); }, 4, "Typ kompensatora ???"},
      {"area not a number", kWorkedExample,
       [](Calc& c) { OnlyItem(c.form.ComboBoxMieszek, Padded("K: DN100", 45) + "a"); }, 4,
       "Typ kompensatora ???"},
      {"area zero", ap_zero, none, 4, "Ap [cm2] <0"},
      {"spring rate empty", kWorkedExample,
       [](Calc& c) { OnlyItem(c.form.ComboBoxMieszek, Padded("K: DN100", 45) + "100"); }, 4,
       "Typ kompensatora ???"},
      {"spring rate not a number", ap_spill, none, 4, "Fx [N/mm] ??"},
      {"spring rate zero", fx_zero, none, 4, "Fx [N/mm]<0"},
      {"length empty", kWorkedExample, set("EditML", ""), 4, "L ?"},
      {"length not a number", kWorkedExample, set("EditML", "5m"), 4, "L ??"},
      {"length 0.09", kWorkedExample, set("EditML", "0.09"), 4, "L<0.1m"},
      {"length 99.01", kWorkedExample, set("EditML", "99,01"), 4, "L>99m"},
      {"length 0.1 passes", kWorkedExample, set("EditML", "0.1"), 4, ""},
      {"length 99 passes", kWorkedExample, set("EditML", "99"), 4, ""},
  };
  for (const auto& k : cases) {
    Calc c(k.catalogue);
    k.setup(c);
    EXPECT_EQ(c.Compute(k.tab), k.message) << k.name;
    if (*k.message) {
      EXPECT_TRUE(c.form.TimerMigacz->Enabled()) << k.name;
      EXPECT_EQ(c.Warnings(), "") << k.name;
    }
  }
}

TEST(Recalculate, ComputesTheTabAskedForOrTheActiveOne) {
  Calc c(kWorkedExample);
  auto& f = c.form;
  f.PageControl->SetActivePageIndex(0);
  f.ValueListEditorL->SetValue(2, "kept");
  f.Recalculate(3);
  EXPECT_EQ(c.Row(3, 2), "283 951");
  EXPECT_EQ(c.Row(0, 2), "kept");  // other tabs are left as they were
  f.PageControl->SetActivePageIndex(3);
  f.ValueListEditorB->SetValue(2, "stale");
  f.Recalculate(6);
  EXPECT_EQ(c.Row(3, 2), "283 951");
  EXPECT_EQ(f.ValueListEditorB->CurrentRow(), 3);
  EXPECT_EQ(f.TabToCompute(-1), 3);
  EXPECT_EQ(f.TabToCompute(5), 5);
  f.ClearResults(6);  // no such tab: nothing is cleared
  EXPECT_EQ(c.Row(3, 2), "283 951");
  f.ClearResults(3);
  EXPECT_EQ(c.Row(3, 2), "");
}

TEST(Recalculate, TabSwitchByTheUserRecalculates) {
  Calc c(kWorkedExample);
  c.form.PageControl->UserSelect(3);
  EXPECT_EQ(c.Row(3, 4), "227");
}

TEST(Recalculate, AMaterialNamedLikeTheStartOfAnotherKeepsItsOwnProperties) {
  Calc c(
      "RURY\nStal nierdzewna\n0.016\n200000\n130\n114.3 3.6 DN100\n"
      "RURY\nStal\n0.012\n210000\n120\n114.3 3.6 DN100\n");
  c.form.ComboBoxMaterial->UserSelect(1);
  EXPECT_EQ(c.Compute(3), "");
  EXPECT_DOUBLE_EQ(c.form._E, 210000);
  EXPECT_DOUBLE_EQ(c.form._at, 0.012);
  EXPECT_DOUBLE_EQ(c.form._gw, 120);
  EXPECT_EQ(c.Row(3, 4), "227");  // 210000 * 0.012 * 90 / 1000 MPa
}

// The selected material's pipe is computed with that material's properties
// even where the name in its item would point to another: two materials of
// one name, or translated names that hold a colon.
TEST(Recalculate, ThePipeOfTheSelectedMaterialTakesThatMaterialsProperties) {
  const std::string two_materials =
      "RURY\n@A@\n0.012\n210000\n120\n114.3 3.6 DN100\nRURY\n@B@\n0.016\n200000\n130\n114.3 3.6 DN100\n";
  struct Case {
    const char* what;
    const char *first, *second;  // the names the lists show
  };
  for (const Case& k : {Case{"one name", "Stal", "Stal"}, Case{"colons", "Steel: carbon", "Steel: stainless"}}) {
    SCOPED_TRACE(k.what);
    Calc c(two_materials);
    c.form.CatalogueLookup = [&](std::string_view fragment, std::string_view) {
      return std::string(fragment == "A" ? k.first : k.second);
    };
    c.form.FillCatalogueLists();
    c.form.ComboBoxMaterial->UserSelect(1);
    EXPECT_EQ(c.Compute(kTabNoCompensation), "");
    EXPECT_DOUBLE_EQ(c.form._E, 200000);
    EXPECT_DOUBLE_EQ(c.form._at, 0.016);
    EXPECT_DOUBLE_EQ(c.form._gw, 130);
    EXPECT_EQ(c.Row(kTabNoCompensation, 4), "288");  // 200000 * 0.016 * 90 / 1000 MPa
  }
}

// A name of `chars` characters (its colon not counted) that starts with
// `start`.
std::string Name(const std::string& start, std::size_t chars) {
  std::string name = start;
  while (text::CharCount(name) < chars) name += "ż";
  return name;
}

// The worked example's steel and bellows under names of the given lengths.
std::string WorkedExampleNamed(const std::string& material, const std::string& group) {
  return "RURY\n" + material + "\n0.012\n210000\n120\n21.3 2.6 DN15\n114.3 3.6 DN100\nKOMPENSATORY\n" + group +
         "\n10 10 DN15\n100 100 DN100\n";
}

// A material or group name of 42 characters or more pushes its colon out of
// column 1 of the item; the item is then known by its place in the list.
// Names that fit are split at their colon as ever (the pipe or variant text
// then being what column 1 shows of it).
TEST(Recalculate, LongMaterialAndGroupNamesAreKnownByTheirPlace) {
  struct Case {
    std::size_t material_chars, group_chars;
    const char *pipe, *variant;  // _Rura and _NazwaKompensatora
  };
  const Case cases[] = {
      {4, 11, "DN100", "DN100"},
      {41, 41, "¬", "¬"},          // the colon is the 42nd character: the name fits
      {42, 42, "DN100", "DN100"},  // the colon would be the 43rd, but "¬" takes its place
      {43, 60, "DN100", "DN100"},
      {127, 127, "DN100", "DN100"},  // the longest name the catalogue keeps with its colon
  };
  for (const Case& k : cases) {
    const std::string material = Name("Stal", k.material_chars), group = Name("Kompensator", k.group_chars);
    Calc c(WorkedExampleNamed(material, group));
    EXPECT_EQ(c.Compute(kTabNoCompensation), "") << k.material_chars;
    EXPECT_EQ(c.Row(kTabNoCompensation, 2), "283 951") << k.material_chars;
    EXPECT_EQ(c.form._NazwaMaterialu, material) << k.material_chars;
    EXPECT_EQ(c.form._Rura, k.pipe) << k.material_chars;
    EXPECT_DOUBLE_EQ(c.form._E, 210000) << k.material_chars;
    // The compensator list follows the pipe's DN.
    EXPECT_EQ(c.form.ComboBoxMieszek->Count(), 1u) << k.group_chars;
    EXPECT_EQ(c.Compute(kTabBellows), "") << k.group_chars;
    EXPECT_EQ(c.Row(kTabBellows, 2), "8 400") << k.group_chars;
    EXPECT_EQ(c.form._GrupaKompensatorow, group) << k.group_chars;
    EXPECT_EQ(c.form._NazwaKompensatora, k.variant) << k.group_chars;
    EXPECT_DOUBLE_EQ(c.form._Ap, 100) << k.group_chars;
    c.form.ComboBoxRura->UserSelect(0);
    ASSERT_EQ(c.form.ComboBoxMieszek->Count(), 1u) << k.group_chars;
    EXPECT_DOUBLE_EQ(c.form.DN_, 15) << k.group_chars;
    EXPECT_EQ(c.Compute(kTabBellows), "") << k.group_chars;
    EXPECT_DOUBLE_EQ(c.form._Ap, 10) << k.group_chars;
  }
}

TEST(Recalculate, LongNamesMadeByTheTranslationAreKnownByTheirPlace) {
  Calc c(WorkedExampleNamed("@Stal@", "@Kompensator@"));
  const std::string steel = Name("Carbon steel", 50), bellows = Name("Axial bellows", 45);
  c.form.CatalogueLookup = [&](std::string_view fragment, std::string_view) {
    return std::string(fragment == "Stal" ? steel : bellows);
  };
  c.form.FillCatalogueLists();
  EXPECT_EQ(c.Compute(kTabBellows), "");
  EXPECT_EQ(c.form._NazwaMaterialu, steel);
  EXPECT_EQ(c.form._GrupaKompensatorow, bellows);
  EXPECT_EQ(c.Row(kTabBellows, 2), "8 400");
}

// Where the lists are not the catalogue's as the chain built them, an item
// without its colon is not taken by its place: the calculation stops at its
// check as before.
TEST(Recalculate, ListsOutOfStepWithTheCatalogueStillStop) {
  const std::string long_names = WorkedExampleNamed(Name("Stal", 50), Name("Kompensator", 50));
  struct Case {
    const char* what;
    std::function<void(TFormKompensacja&)> setup;
    int tab;
    const char* message;
  };
  const Case cases[] = {
      {"a provisional pipe item", [](TFormKompensacja& f) { OnlyItem(f.ComboBoxRura, "-"); }, kTabNoCompensation,
       "Rodzaj przewodu"},
      {"a provisional pipe item among as many as the sizes",
       [](TFormKompensacja& f) {
         f.ComboBoxRura->Clear();
         f.ComboBoxRura->Add("-");
         f.ComboBoxRura->Add("-");
         f.ComboBoxRura->SetItemIndex(1);
       },
       kTabNoCompensation, "Rodzaj przewodu"},
      {"no material selected", [](TFormKompensacja& f) { f.ComboBoxMaterial->SetItemIndex(-1); },
       kTabNoCompensation, "Rodzaj przewodu"},
      {"a material list longer than the catalogue", [](TFormKompensacja& f) { f.ComboBoxMaterial->Add("x"); },
       kTabNoCompensation, "Rodzaj przewodu"},
      {"a provisional compensator item", [](TFormKompensacja& f) { OnlyItem(f.ComboBoxMieszek, "-"); },
       kTabBellows, "Typ kompensatora ???"},
  };
  for (const Case& k : cases) {
    Calc c(long_names);
    ASSERT_EQ(c.Compute(k.tab), "") << k.what;
    k.setup(c.form);
    EXPECT_EQ(c.Compute(k.tab), k.message) << k.what;
  }
  // A provisional pipe item leaves the compensators alone when it is chosen.
  Calc c(long_names);
  OnlyItem(c.form.ComboBoxRura, "-");
  const auto compensators = c.form.ComboBoxMieszek->Items();
  c.form.ComboBoxRura->UserSelect(0);
  EXPECT_EQ(c.form.ComboBoxMieszek->Items(), compensators);
}

// A pipe item that is not the selected material's (a project read with
// another catalogue, or with none, naming a material the catalogue does not
// hold): every tab stops rather than show forces for a material it has no
// modulus or expansion for.
TEST(Recalculate, WithoutAMatchingMaterialEveryTabStops) {
  for (const std::string_view catalogue : {kWorkedExample, std::string_view("")})
    for (int tab = 0; tab < 6; ++tab) {
      Calc c(catalogue);
      OnlyItem(c.form.ComboBoxRura, ListItem("Inny: rura", 114.3, 3.6, 100, true, '.'));
      OnlyItem(c.form.ComboBoxMieszek, ListItem("K: DN100", 100, 100, 100, true, '.'));
      EXPECT_EQ(c.Compute(tab), "Rodzaj przewodu") << tab << " " << catalogue.size();
      for (int row = 1; row <= 8; ++row) EXPECT_EQ(c.Row(tab, row), "") << tab << " row " << row;
    }
}

TEST(Recalculate, FloatingPointFaultShowsFemAndKeepsEarlierRows) {
  // A solid bar of 1e300 mm: its wall area overflows a double.
  Calc c("RURY\nStal\n0.012\n210000\n120\n1e300 5e299 DN100\nKOMPENSATORY\nK\n100 100 DN100\n");
  EXPECT_EQ(c.Compute(3), "FEM");
  EXPECT_EQ(c.form.LastFaultReason, "overflow");
  EXPECT_EQ(c.Row(3, 4), "227");
  EXPECT_EQ(c.Row(3, 5), "189");
  EXPECT_EQ(c.Row(3, 2), "");
  EXPECT_EQ(c.Compute(4), "FEM");
  EXPECT_EQ(c.form.LastFaultReason, "overflow");
  EXPECT_EQ(c.Row(4, 3), "27");
  EXPECT_EQ(c.Row(4, 2), "8 400");
  EXPECT_EQ(c.Row(4, 4), "");
  // The next calculation starts clean, its reason too.
  c.form.ComboBoxRura->Clear();
  EXPECT_EQ(c.Compute(3), "Rodzaj przewodu");
  EXPECT_EQ(c.form.LastFaultReason, "");
}

TEST(Recalculate, ErrorLabelEmptiesFieldsKeepTheirValues) {
  Calc c(kWorkedExample);
  c.Compute(4);
  EXPECT_DOUBLE_EQ(c.form._L, 50);
  c.Set("EditML", "200");
  EXPECT_EQ(c.Compute(4), "L>99m");
  EXPECT_DOUBLE_EQ(c.form._L, 200);  // written before the failed check
  EXPECT_DOUBLE_EQ(c.form._cis, 3);
  for (int row = 1; row <= 8; ++row) EXPECT_EQ(c.Row(4, row), "") << row;
}

TEST(Indicators, SwitchOnBlinkAndClear) {
  Calc c(kWorkedExample);
  auto& f = c.form;
  EXPECT_EQ(c.Compute(3), "");
  EXPECT_EQ(c.Warnings(), "Image_5");
  EXPECT_TRUE(f.Timer_5->Enabled());
  EXPECT_FALSE(f.Timer_7->Enabled());
  EXPECT_FALSE(f.TimerMigacz->Enabled());
  EXPECT_EQ(f.Timer_5->Interval(), 600);
  EXPECT_EQ(f.TimerMigacz->Interval(), 800);
  f.Timer_5->Fire();
  EXPECT_FALSE(f.Image_5->Visible());
  f.Timer_5->Fire();
  EXPECT_TRUE(f.Image_5->Visible());

  c.Set("EditTemperaturaMontazu", "x");  // recalculates the active (bellows) tab
  c.Compute(3);
  EXPECT_EQ(c.Warnings(), "");  // a failed check shows only the label
  EXPECT_FALSE(f.Timer_5->Enabled());
  EXPECT_TRUE(f.TimerMigacz->Enabled());
  f.TimerMigacz->Fire();
  EXPECT_FALSE(f.LabelErr->Visible());
  f.Timer_5->Fire();  // a disabled timer does nothing
  EXPECT_FALSE(f.Image_5->Visible());

  c.Set("EditTemperaturaMontazu", "10");
  EXPECT_EQ(c.Compute(3), "");
  EXPECT_TRUE(f.LabelErr->Visible());
  EXPECT_FALSE(f.TimerMigacz->Enabled());
}

TEST(Indicators, PercentTextThresholdsUseTheUnroundedValue) {
  struct Case {
    PercentKind kind;
    double value;
    const char* text;
    const char* warnings;
  };
  constexpr auto kUtilisation = kStressUtilisation, kEffectiveness = kCompensationEffectiveness,
                 kReduction = kStressReduction, kOther = static_cast<PercentKind>(6);
  const Case cases[] = {
      {kUtilisation, 99.4, "99", "Image_5"},  {kUtilisation, 99, "99", ""},
      {kUtilisation, 189, "189", "Image_5"},  {kEffectiveness, 9.6, "10", "Image_7"},
      {kEffectiveness, 10, "10", ""},         {kReduction, -5, "-5", "Image_81 Image_82"},
      {kReduction, 5, "5", "Image_81"},       {kReduction, 10, "10", ""},
      {kReduction, 50, "50", ""},             {kOther, -50, "-50", ""},
      {kReduction, -0.3, "0", "Image_81 Image_82"},
  };
  for (const auto& k : cases) {
    Calc c("");
    c.form.WarningsOff();
    EXPECT_EQ(c.form.PercentText(k.kind, k.value), k.text) << k.kind << ' ' << k.value;
    EXPECT_EQ(c.Warnings(), k.warnings) << k.kind << ' ' << k.value;
  }
  Calc c("");
  c.form.WarningsOff();
  EXPECT_THROW(c.form.PercentText(kStressReduction, std::nan("")), CalcFault);
  EXPECT_EQ(c.Warnings(), "Image_81 Image_82");  // not a number crosses every threshold
}

TEST(StartUp, BeforeTheListsAreFilled) {
  Catalogue empty;
  TFormKompensacja form(empty);
  form.FormCreate();
  EXPECT_EQ(form.LabelErr->Caption(), "Rodzaj przewodu");
  EXPECT_EQ(form.PageControl->ActivePageIndex(), 4);
  EXPECT_EQ(form.NAZWA_PLIKU_Z_DANYMI, "BezNazwy.Zrv");
  EXPECT_DOUBLE_EQ(form.ObliczeniowaRoznicaTemperatur, 90);
  EXPECT_EQ(form.LabelWyliczonaRoznicaTemperatur->Caption(), "90°C");
  EXPECT_EQ(form.EditML->Text(), "50");
  EXPECT_EQ(form.EditLkat->Text(), "60");
  EXPECT_GT(form.DateTimePicker->DateTime(), 0);
}

TEST(StartUp, CatalogueWithoutCompensatorsStopsTheBellowsTab) {
  Calc c("RURY\nStal\n0.012\n210000\n120\n114.3 3.6 DN100\n");
  EXPECT_EQ(c.form.ComboBoxMieszek->Count(), 0u);
  EXPECT_EQ(c.Compute(4), "Typ kompensatora ???");
}

}  // namespace
}  // namespace zorvan
