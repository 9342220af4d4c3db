/*
 * Tests for the form library: components made through Make land in the form's list in creation
 * order and can be found by name, change events fire on user actions but mostly not on code
 * changes, grid cells are bounds-checked, and subscribers get a Notification for each real change.
 * TestForm builds seven components and counts each event in its own field. Each test builds a
 * fresh form, changes it, and compares counters or recorded notification strings with expected
 * values. Subscription handles decide how long a listener hears.
 */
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
    // The tab sheets are created after Pages, so the order is Edit1, ComboBox1, Pages, Tab0, Tab1,
    // CheckBox1, Grid1; the first test relies on this.
    for (const char* n : {"Tab0", "Tab1"}) pages->AddPage(Make<TabSheet>(n, pages, n, ""));
    check = Make<CheckBox>("CheckBox1", nullptr, "Auto", "", true);
    // The test of grid bounds shows the first index runs 0–1 and the second 0–2.
    grid = Make<StringGrid>("Grid1", nullptr, 2, 3, "");
    // The handlers capture this and only count, so tests can tell which changes fire an event.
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
  // Index 4 is Tab1, as traced at the Tab0/Tab1 loop.
  EXPECT_EQ(f.Components()[4]->Name(), "Tab1");
  EXPECT_EQ(f.FindAs<Edit>("Edit1"), f.edit);
  // A component that exists but has another type is also reported as null.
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
  // A selection set from code updates Text but fires no OnChange.
  f.list->SetItemIndex(1);  // from code: nothing
  EXPECT_EQ(f.list_events, 0);
  EXPECT_EQ(f.list->Text(), "b");
  f.list->UserSelect(0);  // the user's choice: fires
  EXPECT_EQ(f.list_events, 1);
  // There are only two items, so index 7 leaves nothing selected and Text empty.
  f.list->SetItemIndex(7);  // out of range selects nothing
  EXPECT_EQ(f.list->Text(), "");
  f.list->Clear();
  EXPECT_EQ(f.list->ItemIndex(), -1);

  f.pages->SetActivePageIndex(1);
  f.pages->UserSelect(0);
  f.pages->UserSelect(0);  // same tab: no change
  // SetActivePageIndex from code and the repeated tab add nothing, so only the first UserSelect
  // counts.
  EXPECT_EQ(f.page_events, 1);

  // A check box fires its click event whenever its state changes, from code
  // too, as the component library's does.
  f.check->SetChecked(true);
  // The box was created checked, so setting true changes nothing; false then the click back to
  // true give two events.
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
  // A notification with no component comes from the form itself, here the caption change.
  Subscription s = f.Subscribe([&](const Notification& n) { seen.push_back(n.component ? n.component->Name() : "form"); });
  f.edit->SetText("x");
  f.list->Add("a");
  f.SetCaption("New");
  EXPECT_EQ(seen, (std::vector<std::string>{"Edit1", "ComboBox1", "form"}));
}

// Names what each notification says, for comparing sequences.
std::string Say(const Notification& n) {
  std::string s = n.component ? n.component->Name() : "form";
  // The Change value is printed as its number, so expected strings must build it the same way.
  s += ":" + std::to_string(static_cast<int>(n.what));
  // Column and row are added only when non-negative, so a notification without a cell gives just
  // name and change.
  if (n.column >= 0) s += "," + std::to_string(n.column);
  if (n.row >= 0) s += "," + std::to_string(n.row);
  return s;
}

TEST(Form, EveryListenerHearsUntilItsHandleGoes) {
  TestForm f;
  std::vector<std::string> first, second;
  Subscription a = f.Subscribe([&](const Notification& n) { first.push_back(Say(n)); });
  {
    Subscription b = f.Subscribe([&](const Notification& n) { second.push_back(Say(n)); });
    f.edit->SetText("x");
    EXPECT_TRUE(b.Active());
  }
  f.edit->SetText("y");
  // b went out of scope after the first change, so only first heard the second.
  EXPECT_EQ(first.size(), 2u);
  EXPECT_EQ(second.size(), 1u);
  EXPECT_EQ(first[0], second[0]);

  // A moved handle keeps the subscription; the moved-from one holds none.
  Subscription moved = std::move(a);
  EXPECT_FALSE(a.Active());
  f.edit->SetText("z");
  EXPECT_EQ(first.size(), 3u);
  moved.Reset();
  f.edit->SetText("w");
  EXPECT_EQ(first.size(), 3u);
}

TEST(Form, ListenersMayUnsubscribeAndSubscribeWhileTold) {
  TestForm f;
  int told_self = 0, told_late = 0, told_other = 0;
  Subscription self, late, other;
  self = f.Subscribe([&](const Notification&) {
    ++told_self;
    // Resetting a handle from inside its own callback is allowed during the dispatch.
    self.Reset();  // itself, while it runs
    other.Reset();
    late = f.Subscribe([&](const Notification&) { ++told_late; });
  });
  other = f.Subscribe([&](const Notification&) { ++told_other; });
  f.edit->SetText("1");
  EXPECT_EQ(told_self, 1);
  // Other was subscribed after self, so removing it during self's call keeps it from being told
  // this change.
  EXPECT_EQ(told_other, 0);  // removed before its turn
  EXPECT_EQ(told_late, 0);   // added during the change: hears the next one
  f.edit->SetText("2");
  EXPECT_EQ(told_self, 1);
  EXPECT_EQ(told_late, 1);
}

TEST(Form, AHandleMayOutliveItsForm) {
  Subscription s;
  {
    TestForm f;
    s = f.Subscribe([](const Notification&) {});
  }
  // When the form goes first, the handle reports inactive and Reset on it can still be called.
  EXPECT_FALSE(s.Active());
  s.Reset();
}

TEST(Form, NotificationsNameWhatChangedAndOnlyWhenItChanges) {
  class Grids : public Form {
   public:
    Grids() : Form("Grids", "") {
      table = Make<ValueListEditor>("Table", nullptr, std::vector<std::string>{"a", "b"}, "Key", "Value", "");
      command = Make<Command>(Kind::MenuItem, "Item", nullptr, "Open", "");
      timer = Make<Timer>("Timer", 600);
      label = Make<Label>("Label", nullptr, "L");
    }
    ValueListEditor* table;
    Command* command;
    Timer* timer;
    Label* label;
  } f;
  std::vector<std::string> seen;
  Subscription s = f.Subscribe([&](const Notification& n) { seen.push_back(Say(n)); });
  // Each setter runs twice with the same value; only the first call may notify.
  auto twice = [](auto set) {
    set();
    set();
  };
  // The notification reports column 1, row 2 for this value.
  twice([&] { f.table->SetValue(2, "7"); });
  twice([&] { f.table->SetCurrentCell(1, 2); });
  twice([&] { f.table->SetTitle(0, "K"); });
  twice([&] { f.command->SetChecked(true); });
  twice([&] { f.command->SetShortCut("Ctrl+O"); });
  twice([&] { f.command->SetImageIndex(20); });
  twice([&] { f.timer->SetInterval(800); });
  twice([&] { f.label->SetFontColour(Colour::Rgb(0, 74, 147)); });
  twice([&] { f.label->SetColour(Colour::Red); });
  twice([&] { f.label->SetBold(true); });
  // The form was created with an empty caption, so neither call notifies.
  twice([&] { f.SetCaption(""); });  // already so: nothing
  // Focus is a request, so it notifies every time, and the last one sets ActiveControl.
  f.label->SetFocus();               // a request each time
  f.label->SetFocus();
  auto name = [](Change c) { return ":" + std::to_string(static_cast<int>(c)); };
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "Table" + name(Change::Cell) + ",1,2", "Table" + name(Change::CurrentCell) + ",1,2",
                      "Table" + name(Change::Title) + ",0", "Item" + name(Change::Checked),
                      "Item" + name(Change::ShortCut), "Item" + name(Change::ImageIndex),
                      "Timer" + name(Change::Interval), "Label" + name(Change::FontColour),
                      "Label" + name(Change::Colour), "Label" + name(Change::Bold), "Label" + name(Change::Focus),
                      "Label" + name(Change::Focus)}));
  EXPECT_EQ(f.ActiveControl(), f.label);
}

TEST(Form, AListFillIsOneChange) {
  TestForm f;
  int items = 0, others = 0;
  Subscription s = f.Subscribe([&](const Notification& n) { ++(n.what == Change::Items ? items : others); });
  // Filling 500 items gives one Items notification, not one per item.
  f.list->SetItems(std::vector<std::string>(500, "item"));
  EXPECT_EQ(items, 1);
  f.list->SetItemIndex(3);
  // Identical items still notify here because a selection is cleared; that clearing produces no
  // separate notification.
  f.list->SetItems(std::vector<std::string>(500, "item"));  // same items, but the selection goes
  EXPECT_EQ(items, 2);
  EXPECT_EQ(f.list->ItemIndex(), -1);
  // Same items and no selection: nothing. The first Clear then notifies, the second finds nothing
  // to clear, leaving items at 3.
  f.list->SetItems(std::vector<std::string>(500, "item"));  // nothing changes
  f.list->Clear();
  f.list->Clear();
  EXPECT_EQ(items, 3);
  EXPECT_EQ(others, 1);  // the selection
  EXPECT_EQ(f.list_events, 0);  // fills from code fire no change event
}

TEST(Form, CommandsRunTheirHandlerOrTheirAction) {
  class Commands : public Form {
   public:
    Commands() : Form("Commands", "") {
      action = Make<Command>(Kind::Action, "ActionOpen", nullptr, "Open...", "Opens");
      button = Make<Command>(Kind::ToolButton, "ButtonOpen", nullptr);
      item = Make<Command>(Kind::MenuItem, "ItemOther", nullptr, "Other");
      button->SetAction(action);
    }
    Command *action, *button, *item;
  } f;
  int opened = 0, other = 0;
  f.action->OnExecute = [&] { ++opened; };
  f.item->OnExecute = [&] { ++other; };
  // The button has no handler of its own and runs the action's, so opened reaches 2 with the
  // direct call.
  f.button->Execute();
  f.action->Execute();
  f.item->Execute();
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(other, 1);
  // After disabling, running through the button no longer calls the action's handler.
  f.action->SetEnabled(false);  // a disabled action runs from nowhere
  f.button->Execute();
  EXPECT_EQ(opened, 2);
}

TEST(Form, ShowingRunsOnShowEachTime) {
  TestForm f;
  int shows = 0;
  std::vector<Change> seen;
  f.OnShow = [&] { ++shows; };
  Subscription s = f.Subscribe([&](const Notification& n) { seen.push_back(n.what); });
  f.Show();
  f.SetVisible(false);
  f.Show();
  EXPECT_EQ(shows, 2);
  // Show gives Visible then Shown; hiding gives Visible; showing again repeats both, and OnShow
  // runs on each Show.
  EXPECT_EQ(seen, (std::vector<Change>{Change::Visible, Change::Shown, Change::Visible, Change::Visible,
                                       Change::Shown}));
}

}  // namespace
}  // namespace zorvan::forms
