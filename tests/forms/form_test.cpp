#include "forms/form.h"

#include <gtest/gtest.h>

namespace zorvan::forms {
namespace {

class TestForm : public Form {
 public:
  TestForm() : Form("TestForm", "Test") {
    edit = Make<Edit>("Edit1", nullptr, "10");
    list = Make<ComboBox>("ComboBox1", nullptr);
    pages = Make<PageControl>("Pages", nullptr);
    for (const char* n : {"Tab0", "Tab1"}) pages->AddPage(Make<TabSheet>(n, pages, n, ""));
    check = Make<CheckBox>("CheckBox1", nullptr, "Auto", "", true);
    grid = Make<StringGrid>("Grid1", nullptr, 2, 3, "");
    edit->OnChange = [this] { ++edit_events; };
    check->OnClick = [this] { ++check_events; };
    list->OnChange = [this] { ++list_events; };
    pages->OnChange = [this] { ++page_events; };
  }
  Edit* edit;
  ComboBox* list;
  PageControl* pages;
  CheckBox* check;
  StringGrid* grid;
  int edit_events = 0, list_events = 0, page_events = 0, check_events = 0;
};

TEST(Form, ComponentsKeepDesignOrderAndAreFoundByName) {
  TestForm f;
  ASSERT_EQ(f.Components().size(), 7u);
  EXPECT_EQ(f.Components()[0]->Name(), "Edit1");
  EXPECT_EQ(f.Components()[4]->Name(), "Tab1");
  EXPECT_EQ(f.FindAs<Edit>("Edit1"), f.edit);
  EXPECT_EQ(f.FindAs<Edit>("ComboBox1"), nullptr);
  EXPECT_EQ(f.Find("nothing"), nullptr);
}

TEST(Form, ChangeEventsBehaveAsTheComponentLibrary) {
  TestForm f;
  f.edit->SetText("20");  // from code: fires
  f.edit->SetText("20");  // no change: nothing
  EXPECT_EQ(f.edit_events, 1);

  f.list->Add("a");
  f.list->Add("b");
  f.list->SetItemIndex(1);  // from code: nothing
  EXPECT_EQ(f.list_events, 0);
  EXPECT_EQ(f.list->Text(), "b");
  f.list->UserSelect(0);  // the user's choice: fires
  EXPECT_EQ(f.list_events, 1);
  f.list->SetItemIndex(7);  // out of range selects nothing
  EXPECT_EQ(f.list->Text(), "");
  f.list->Clear();
  EXPECT_EQ(f.list->ItemIndex(), -1);

  f.pages->SetActivePageIndex(1);
  f.pages->UserSelect(0);
  f.pages->UserSelect(0);  // same tab: no change
  EXPECT_EQ(f.page_events, 1);

  // A check box fires its click event whenever its state changes, from code
  // too, as the component library's does.
  f.check->SetChecked(true);
  EXPECT_EQ(f.check_events, 0);
  f.check->SetChecked(false);
  f.check->UserClick();
  EXPECT_EQ(f.check_events, 2);
  EXPECT_TRUE(f.check->Checked());
}

TEST(Form, StringGridCellsWithinTheGridOnly) {
  TestForm f;
  f.grid->SetCell(1, 2, "x");
  EXPECT_EQ(f.grid->Cell(1, 2), "x");
  EXPECT_EQ(f.grid->Cell(0, 0), "");
  EXPECT_THROW(f.grid->Cell(2, 0), std::out_of_range);
  EXPECT_THROW(f.grid->SetCell(0, 3, "y"), std::out_of_range);
  EXPECT_THROW(f.grid->Cell(-1, 0), std::out_of_range);
}

TEST(Form, ObserverHearsEveryChange) {
  TestForm f;
  std::vector<std::string> seen;
  f.Observer = [&](Component* c) { seen.push_back(c ? c->Name() : "form"); };
  f.edit->SetText("x");
  f.list->Add("a");
  f.SetCaption("New");
  EXPECT_EQ(seen, (std::vector<std::string>{"Edit1", "ComboBox1", "form"}));
}

}  // namespace
}  // namespace zorvan::forms
