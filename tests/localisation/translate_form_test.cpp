// Translation of a window: which components and properties are handled, in
// which order, and why a second language translates from the Polish design
// texts.

#include "localisation/translate_form.h"

#include <gtest/gtest.h>

#include "records.h"
#include "snapshot.h"
#include "support/temp_dir.h"

namespace zorvan {
namespace {

using namespace forms;
using test::Rec;

// One component of every kind the translation handles, and some it leaves.
class TestForm final : public Form {
 public:
  TestForm() : Form("FormTest", "Okno") {
    SetHint("Podpowiedź okna");
    Make<Label>("Label1", nullptr, "Etykieta")->SetHint("Podpowiedź etykiety");
    Make<Edit>("Edit1", nullptr, "Tekst")->SetHint("Podpowiedź pola");
    Make<ComboBox>("Combo1", nullptr)->SetHint("Podpowiedź listy");
    Make<Plain>(Kind::StatusBar, "StatusBar1", nullptr, "  Plik   Pomoc", "Podpowiedź paska");
    Make<Plain>(Kind::MenuItem, "N1", nullptr, "-");
    Make<Plain>(Kind::ToolButton, "ToolButton1", nullptr, "ToolButton1", "Podpowiedź przycisku");
    Make<Plain>(Kind::ToolButton, "ToolButtonOtworz", nullptr, "Otwórz", "Podpowiedź otwórz");
    Make<Label>("LabelLiczba", nullptr, "12.5");
    auto* grid = Make<ValueListEditor>("Vle", nullptr, std::vector<std::string>{"Siła", "-"}, "Parametr",
                                       "Wartość", "Podpowiedź tabeli");
    grid->SetValue(1, "Siła");  // a value that equals a key is still never touched
    auto* cells = Make<StringGrid>("Grid", nullptr, 2, 2, "Podpowiedź siatki");
    cells->SetCell(0, 0, "Kolumna");
    cells->SetCell(1, 0, "Wiersz");
    cells->SetCell(0, 1, "Etykieta");
    Make<CheckBox>("Check1", nullptr, "Pole wyboru", "", false);
    Make<RichEdit>("Rich", nullptr, std::vector<std::string>{"Etykieta"})->SetHint("Podpowiedź opisu");
    Make<Plain>(Kind::Panel, "Panel1", nullptr, "Panel", "Podpowiedź panelu");
    Make<Plain>(Kind::Action, "Action1", nullptr, "Akcja", "Podpowiedź akcji");
  }
};

// The design texts a pass records, in order: components in design order,
// each kind's properties in its order, the window last.
const std::vector<std::string> kRecorded = {
    "Etykieta", "Podpowiedź etykiety",           // label: caption, hint
    "  Plik   Pomoc",                            // status bar: panel text only
    "-", "",                                     // menu item
    "Otwórz", "Podpowiedź otwórz",               // tool button (not the unnamed one)
    "12.5", "",                                  // label
    "Siła", "-", "Parametr", "Wartość", "Podpowiedź tabeli",  // keys, titles, hint
    "Podpowiedź siatki", "Kolumna", "Wiersz",    // string grid: hint, headings
    "Pole wyboru", "",                           // check box
    "Podpowiedź opisu",                          // rich edit: hint only
    "Panel", "Podpowiedź panelu",                // panel
    "Okno", "Podpowiedź okna",                   // the window
};

// Translations of every design text with a prefix, so that each language's
// result is recognisable.
std::vector<LanguageRecord> Translations(const std::string& prefix) {
  std::vector<LanguageRecord> records;
  for (const auto& text : kRecorded)
    if (!text.empty() && text != "-" && text != "12.5") records.push_back(Rec(text, prefix + text));
  return records;
}

struct Fixture {
  Fixture() : language(dir.Dir(), "zorvan-test", 1045), translator(language) {
    dir.Write("ZORVANL.ENU", test::LanguageFileBytes("English", Translations("en:")));
    dir.Write("ZORVANL.DEU", test::LanguageFileBytes("Deutsch", Translations("de:")));
  }
  // One language application's share: load, translate, empty the table.
  void Apply(TestForm& form, const std::string& file) {
    ASSERT_TRUE(language.LoadLanguageFile(file));
    translator.DesignTexts.Rewind();
    translator.TranslateForm(form);
    translator.RecordingDesignTexts = false;
    language.TranslationTable.clear();
  }
  test::TempDir dir;
  LanguageState language;
  ControlTranslator translator;
};

TEST(TranslateForm, RecordsTheDesignTextsOfEachKindInOrder) {
  Fixture f;
  TestForm form;
  f.Apply(form, "ZORVANL.ENU");
  std::vector<std::string> recorded;
  f.translator.DesignTexts.Rewind();
  for (std::size_t i = 0; i < f.translator.DesignTexts.Size(); ++i)
    recorded.push_back(f.translator.DesignTexts.NextDesignText());
  EXPECT_EQ(recorded, kRecorded);
  // Every text was in the file: nothing appended.
  EXPECT_EQ(f.dir.Read("ZORVANL.ENU").size(), (2 + Translations("").size()) * kLanguageRecordSize);
}

TEST(TranslateForm, WhatChangesAndWhatStays) {
  Fixture f;
  TestForm form;
  f.Apply(form, "ZORVANL.ENU");
  EXPECT_EQ(form.Caption(), "en:Okno");
  EXPECT_EQ(form.Hint(), "en:Podpowiedź okna");
  EXPECT_EQ(form.Find("Label1")->Hint(), "en:Podpowiedź etykiety");
  // The status bar's panel text, and the menu text taken from it; its hint
  // stays.
  EXPECT_EQ(form.Find("StatusBar1")->Caption(), "en:  Plik   Pomoc");
  EXPECT_EQ(form.Find("StatusBar1")->Hint(), "Podpowiedź paska");
  EXPECT_EQ(f.translator.StatusMenuText, "en:  Plik   Pomoc");
  EXPECT_EQ(form.Find("N1")->Caption(), "-");
  EXPECT_EQ(form.Find("LabelLiczba")->Caption(), "12.5");
  // The unnamed tool button keeps caption and hint.
  EXPECT_EQ(form.Find("ToolButton1")->Caption(), "ToolButton1");
  EXPECT_EQ(form.Find("ToolButton1")->Hint(), "Podpowiedź przycisku");
  EXPECT_EQ(form.Find("ToolButtonOtworz")->Caption(), "en:Otwórz");
  const auto* grid = form.FindAs<ValueListEditor>("Vle");
  EXPECT_EQ(grid->Key(1), "en:Siła");
  EXPECT_EQ(grid->Key(2), "-");
  EXPECT_EQ(grid->Value(1), "Siła");
  EXPECT_EQ(grid->Title(0), "en:Parametr");
  EXPECT_EQ(grid->Title(1), "en:Wartość");
  const auto* cells = form.FindAs<StringGrid>("Grid");
  EXPECT_EQ(cells->Cell(1, 0), "en:Wiersz");
  EXPECT_EQ(cells->Cell(0, 1), "Etykieta");  // only the heading row
  EXPECT_EQ(form.FindAs<RichEdit>("Rich")->Lines(), std::vector<std::string>{"Etykieta"});
  EXPECT_EQ(form.Find("Rich")->Hint(), "en:Podpowiedź opisu");
  // Kinds the translation does not handle keep their Polish texts.
  EXPECT_EQ(form.FindAs<Edit>("Edit1")->Text(), "Tekst");
  EXPECT_EQ(form.Find("Edit1")->Hint(), "Podpowiedź pola");
  EXPECT_EQ(form.Find("Combo1")->Hint(), "Podpowiedź listy");
  EXPECT_EQ(form.Find("Action1")->Caption(), "Akcja");
}

TEST(TranslateForm, ASecondLanguageShowsWhatItShowsAlone) {
  Fixture first;
  TestForm switched;
  first.Apply(switched, "ZORVANL.ENU");
  first.Apply(switched, "ZORVANL.DEU");
  Fixture alone;
  TestForm direct;
  alone.Apply(direct, "ZORVANL.DEU");
  EXPECT_EQ(test::Snapshot(switched), test::Snapshot(direct));
  EXPECT_EQ(first.translator.StatusMenuText, "de:  Plik   Pomoc");
}

TEST(TranslateForm, AMissingTextKeepsItsDesignTextAndIsAppended) {
  Fixture f;
  f.dir.Write("ZORVANL.ENU", test::LanguageFileBytes("English", {Rec("Okno", "Window")}));
  TestForm form;
  f.Apply(form, "ZORVANL.ENU");
  EXPECT_EQ(form.Caption(), "Window");
  EXPECT_EQ(form.Find("Label1")->Caption(), "Etykieta");
  std::vector<LanguageRecord> records;
  ASSERT_TRUE(ReadLanguageFile(f.dir.Path("ZORVANL.ENU"), records));
  // Every recorded text but the blank ones, the separator, the number and
  // the one present, in the order they were met.
  EXPECT_EQ(records.size(), 3 + Translations("").size() - 1);
  EXPECT_EQ(records[3].key, "Etykieta");
  EXPECT_EQ(records[3].comment, "ZORVAN-TEST; Label1");
  EXPECT_EQ(records[4].comment, "ZORVAN-TEST; Label1(Hint)");
  EXPECT_EQ(records[14].key, "Wiersz");
  EXPECT_EQ(records[14].comment, "ZORVAN-TEST; Grid: 1");
}

TEST(TranslateForm, WhenTheRecordedTextsRunOutPropertiesBecomeEmpty) {
  Fixture f;
  TestForm form;
  f.translator.RecordingDesignTexts = false;  // nothing was ever recorded
  ASSERT_TRUE(f.language.LoadLanguageFile("ZORVANL.ENU"));
  f.translator.TranslateForm(form);
  EXPECT_EQ(form.Caption(), "");
  EXPECT_EQ(form.Find("Label1")->Caption(), "");
}

}  // namespace
}  // namespace zorvan
