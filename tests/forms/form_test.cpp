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
    edit->OnChange = [this] { ++edit_events; };
    list->OnChange = [this] { ++list_events; };
    pages->OnChange = [this] { ++page_events; };
  }
  Edit* edit;
  ComboBox* list;
  PageControl* pages;
  int edit_events = 0, list_events = 0, page_events = 0;
};

TEST(Form, ComponentsKeepDesignOrderAndAreFoundByName) {
  TestForm f;
  ASSERT_EQ(f.Components().size(), 5u);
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
