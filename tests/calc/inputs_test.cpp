// The catalogue lists, the material -> pipe -> compensator chain and the
// design temperature difference.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/fixture.h"
#include "text/chars.h"

namespace zorvan {
namespace {

using test::Calc;

constexpr std::string_view kChain =
    "RURY\nStal A\n0.012\n210000\n120\n"
    "21.3 2.6 DN15\n26.9 2.6 DN20\n"
    "RURY\nPusta\n0\n0\n0\n10 1 DN10\n"  // unusable: no sizes offered
    "RURY\nStal B\n0.012\n210000\n120\n"
    "33.7 2.6 DN25\n40 2 bez DN\n"
    "KOMPENSATORY\nG1\n10 20 DN20\n11 21 DN25\n"
    "KOMPENSATORY\nG2\n12 22 DN20\n";

TEST(Inputs, FillCatalogueListsSelectsFirstMaterialLastPipeLastCompensator) {
  Calc c(kChain);
  const auto& f = c.form;
  ASSERT_EQ(f.ComboBoxMaterial->Count(), 3u);  // the unusable material is listed too
  EXPECT_EQ(f.ComboBoxMaterial->ItemIndex(), 0);
  ASSERT_EQ(f.ComboBoxRura->Count(), 2u);
  EXPECT_EQ(f.ComboBoxRura->ItemIndex(), 1);
  EXPECT_EQ(text::CopyChars(f.ComboBoxRura->Text(), 1, 14), "Stal A: DN20  ");
  // Both DN20 variants, in catalogue order, the later one selected.
  ASSERT_EQ(f.ComboBoxMieszek->Count(), 2u);
  EXPECT_EQ(text::CopyChars(f.ComboBoxMieszek->Text(), 1, 8), "G2: DN20");
  EXPECT_DOUBLE_EQ(f.DN_, 20);
}

// A material with no sizes, or none at all: no pipe and no compensator of
// the material shown before stays offered (nor is saved).
TEST(Inputs, NoMaterialOrOneWithoutSizesOffersNoPipeOrCompensator) {
  for (const int material : {1, -1}) {
    Calc c(kChain);
    auto& f = c.form;
    ASSERT_GT(f.ComboBoxMieszek->Count(), 0u);
    if (material >= 0) {
      f.ComboBoxMaterial->UserSelect(material);
    } else {
      f.ComboBoxMaterial->SetItemIndex(-1);
      f.ComboBoxMaterialChange();
    }
    EXPECT_EQ(f.ComboBoxRura->Count(), 0u) << material;
    EXPECT_EQ(f.ComboBoxMieszek->Count(), 0u) << material;
    EXPECT_EQ(c.Compute(3), "Rodzaj przewodu") << material;
  }
}

TEST(Inputs, EachListFillIsOneChangeHoweverManyItems) {
  std::string catalogue = "RURY\nStal A\n0.012\n210000\n120\n";
  for (int dn = 10; dn < 410; dn += 10)
    catalogue += std::to_string(dn + 10) + " 2 DN" + std::to_string(dn) + "\n";
  catalogue += "KOMPENSATORY\nG1\n";
  for (int i = 0; i < 50; ++i) catalogue += "10 20 DN400\n";
  Calc c(catalogue);
  auto& f = c.form;
  std::map<std::string, int> fills;
  forms::Subscription s = f.Subscribe([&](const forms::Notification& n) {
    if (n.what == forms::Change::Items) ++fills[n.component->Name()];
  });
  f.FillCatalogueLists();
  ASSERT_EQ(f.ComboBoxRura->Count(), 40u);
  ASSERT_EQ(f.ComboBoxMieszek->Count(), 50u);
  // The material list once, the pipe list once for the material chosen, the
  // compensator list once whole and once more for the second of the fill's
  // two pipe changes (the first refills it with what it already holds,
  // nothing selected, which is no change at all).
  EXPECT_EQ(fills, (std::map<std::string, int>{{"ComboBoxMaterial", 1}, {"ComboBoxRura", 1}, {"ComboBoxMieszek", 2}}));
}

TEST(Inputs, MaterialChangeChainsToPipesAndCompensators) {
  Calc c(kChain);
  auto& f = c.form;
  f.ComboBoxMaterial->UserSelect(2);
  ASSERT_EQ(f.ComboBoxRura->Count(), 2u);
  EXPECT_EQ(f.ComboBoxRura->ItemIndex(), 1);  // the pipe without DN
  EXPECT_EQ(f.ComboBoxMieszek->Count(), 0u);
  f.ComboBoxRura->UserSelect(0);
  ASSERT_EQ(f.ComboBoxMieszek->Count(), 1u);
  EXPECT_EQ(text::CopyChars(f.ComboBoxMieszek->Text(), 1, 8), "G1: DN25");

  f.ComboBoxMaterial->UserSelect(1);  // no usable sizes
  EXPECT_EQ(f.ComboBoxRura->Count(), 0u);
  EXPECT_EQ(f.ComboBoxRura->ItemIndex(), -1);
  EXPECT_EQ(c.Compute(3), "Rodzaj przewodu");
}

TEST(Inputs, MaterialChangeDoesNothingWhenListAndCatalogueDiffer) {
  Calc c(kChain);
  auto& f = c.form;
  f.ComboBoxMaterial->Add("extra");
  const auto pipes = f.ComboBoxRura->Items();
  f.ComboBoxMaterial->UserSelect(2);
  EXPECT_EQ(f.ComboBoxRura->Items(), pipes);
}

TEST(Inputs, TemperatureDifferenceAndColouring) {
  struct Case {
    const char *installation, *operating;
    bool inst_red, oper_red;
    const char* shown;
  };
  const Case cases[] = {
      {"10", "100", false, false, "90°C"},
      {"80", "100", false, false, "20°C"},
      {"81", "100", true, false, " ?°C"},
      {"-40", "-70", false, false, "-30°C"},
      {"-41", "0", true, false, " ?°C"},
      {"0", "-71", false, true, " ?°C"},
      {"0", "300", false, false, "300°C"},
      {"0", "301", false, true, " ?°C"},
      {"", "100", true, false, " ?°C"},
      {"1 0", "100", false, false, "90°C"},      // blanks are dropped
      {"+-5", "100", true, false, " ?°C"},       // not a number
      {"12.5", "100", false, false, "88°C"},     // the decimal part is ignored
      {"12,5", "100", false, false, "88°C"},
      {"20°C", "100", false, false, "80°C"},     // a unit after the number is harmless
      {"-30", "1,5e2", false, true, " ?°C"},     // not 1: the number goes on in exponent form
      {"8e1", "100", true, false, " ?°C"},
      {"8E-1", "100", true, false, " ?°C"},
      {"10", "100 e", false, false, "90°C"},     // a letter that starts no exponent is harmless
      {"+5", "-5", false, false, "-10°C"},
      {"100", "100", true, false, " ?°C"},
      {"99999999999999999999", "100", true, false, " ?°C"},
  };
  for (const auto& k : cases) {
    Calc c("");
    c.Set("EditTemperaturaMontazu", k.installation);
    c.Set("EditTemperaturaTechnologiczna", k.operating);
    const auto& f = c.form;
    EXPECT_EQ(f.LabelWyliczonaRoznicaTemperatur->Caption(), k.shown) << k.installation << ' ' << k.operating;
    EXPECT_EQ(f.EditTemperaturaMontazu->GetFontColour() == forms::FontColour::Red, k.inst_red) << k.installation;
    EXPECT_EQ(f.EditTemperaturaTechnologiczna->GetFontColour() == forms::FontColour::Red, k.oper_red)
        << k.operating;
  }
}

}  // namespace
}  // namespace zorvan
