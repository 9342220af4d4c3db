#pragma once
// The headless form model: windows as data.
//
// A window (Form) owns its components in design order. Each component has a
// kind, a name, its texts (caption or text, hint), visibility and enabled
// state; edits, pick lists and tab controls have change events that behave
// as the desktop component library's do:
//  - setting an edit's text fires its change event when the text changes,
//    from code or from the user;
//  - a user's choice in a pick list or a tab control fires the change event;
//    selecting an item or a tab from code fires nothing.
// The calculation and the translation work only on this model; the desktop
// program is a view over it and is told of every change through the form's
// observer.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan::forms {

enum class Kind {
  Label,
  Edit,
  ComboBox,
  CheckBox,
  TabSheet,
  PageControl,
  ValueListEditor,
  StringGrid,
  StatusBar,
  Panel,
  Button,
  ToolButton,
  ToolBar,
  MenuItem,
  Action,
  RichEdit,
  Image,
  Timer,
  DateTimePicker,
  PopupMenu,
  SpeedButton,
  StaticText,
  ImageList,
  ActionList,
  Dialog,
};

enum class FontColour { WindowText, Red };

class Form;

// One component. The base holds what every kind has; kinds with more state
// derive from it.
class Component {
 public:
  Component(Form& owner, Kind kind, std::string name, Component* parent);
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Form& Owner() const noexcept { return owner_; }
  Kind GetKind() const noexcept { return kind_; }
  const std::string& Name() const noexcept { return name_; }
  // The component it sits on (a tab sheet, a panel), or nullptr for the window.
  Component* Parent() const noexcept { return parent_; }

  // Caption of labels, tab sheets, buttons, menu items, panels; the text of
  // edits is Edit::Text.
  const std::string& Caption() const noexcept { return caption_; }
  void SetCaption(std::string caption);
  const std::string& Hint() const noexcept { return hint_; }
  void SetHint(std::string hint);
  bool Visible() const noexcept { return visible_; }
  void SetVisible(bool visible);
  bool Enabled() const noexcept { return enabled_; }
  void SetEnabled(bool enabled);
  FontColour GetFontColour() const noexcept { return font_colour_; }
  void SetFontColour(FontColour colour);

 protected:
  void Changed();

 private:
  Form& owner_;
  Kind kind_;
  std::string name_;
  Component* parent_;
  std::string caption_;
  std::string hint_;
  bool visible_ = true;
  bool enabled_ = true;
  FontColour font_colour_ = FontColour::WindowText;
};

using ChangeHandler = std::function<void()>;

class Label final : public Component {
 public:
  Label(Form& owner, std::string name, Component* parent, std::string caption);
};

// Single-line edit. SetText fires OnChange when the text changes.
class Edit final : public Component {
 public:
  Edit(Form& owner, std::string name, Component* parent, std::string text);
  const std::string& Text() const noexcept { return text_; }
  void SetText(std::string text);
  ChangeHandler OnChange;

 private:
  std::string text_;
};

// Pick-only list: the displayed text is the selected item's text or empty.
class ComboBox final : public Component {
 public:
  ComboBox(Form& owner, std::string name, Component* parent);
  const std::vector<std::string>& Items() const noexcept { return items_; }
  std::size_t Count() const noexcept { return items_.size(); }
  void Clear();
  void Add(std::string item);
  int ItemIndex() const noexcept { return index_; }
  // Selection from code: no change event. Out of range selects nothing.
  void SetItemIndex(int index);
  // A user's choice: selects the item and fires OnChange.
  void UserSelect(int index);
  std::string Text() const;
  ChangeHandler OnChange;

 private:
  std::vector<std::string> items_;
  int index_ = -1;
};

class TabSheet final : public Component {
 public:
  TabSheet(Form& owner, std::string name, Component* parent, std::string caption,
           std::string hint);
};

class PageControl final : public Component {
 public:
  PageControl(Form& owner, std::string name, Component* parent);
  void AddPage(TabSheet* page) { pages_.push_back(page); }
  const std::vector<TabSheet*>& Pages() const noexcept { return pages_; }
  int ActivePageIndex() const noexcept { return active_; }
  // From code: no change event.
  void SetActivePageIndex(int index);
  // A user's tab switch: fires OnChange when the tab changes.
  void UserSelect(int index);
  ChangeHandler OnChange;

 private:
  std::vector<TabSheet*> pages_;
  int active_ = 0;
};

// Check box. Setting the state from code fires OnClick when it changes, as
// the desktop component library's check box does; so does a user's click.
class CheckBox final : public Component {
 public:
  CheckBox(Form& owner, std::string name, Component* parent, std::string caption,
           std::string hint, bool checked);
  bool Checked() const noexcept { return checked_; }
  void SetChecked(bool checked);
  // A user's click: flips the state.
  void UserClick() { SetChecked(!checked_); }
  ChangeHandler OnClick;

 private:
  bool checked_;
};

// Grid of text cells; row 0 holds the column headings.
class StringGrid final : public Component {
 public:
  StringGrid(Form& owner, std::string name, Component* parent, int columns, int rows,
             std::string hint);
  int ColCount() const noexcept { return columns_; }
  int RowCount() const noexcept { return rows_; }
  // Throws std::out_of_range outside the grid.
  const std::string& Cell(int column, int row) const;
  void SetCell(int column, int row, std::string text);

 private:
  std::size_t Index(int column, int row) const;
  int columns_, rows_;
  std::vector<std::string> cells_;
};

// Two-column name/value grid with a title row (row 0) and data rows 1..n.
class ValueListEditor final : public Component {
 public:
  ValueListEditor(Form& owner, std::string name, Component* parent,
                  std::vector<std::string> keys, std::string key_title,
                  std::string value_title, std::string hint);
  int RowCount() const noexcept { return static_cast<int>(rows_.size()); }  // data rows
  const std::string& Key(int row) const;
  void SetKey(int row, std::string key);
  const std::string& Value(int row) const;
  void SetValue(int row, std::string value);
  const std::string& Title(int column) const;
  void SetTitle(int column, std::string title);
  int CurrentColumn() const noexcept { return col_; }
  int CurrentRow() const noexcept { return row_; }
  void SetCurrentCell(int column, int row);

 private:
  struct Row {
    std::string key, value;
  };
  std::vector<Row> rows_;
  std::string titles_[2];
  int col_ = 1, row_ = 1;
};

class Image final : public Component {
 public:
  Image(Form& owner, std::string name, Component* parent, std::string hint);
};

// Blink timer: its state is data; the view (or a test) calls Fire once per
// interval while it is enabled.
class Timer final : public Component {
 public:
  Timer(Form& owner, std::string name, int interval_ms);
  int Interval() const noexcept { return interval_; }
  void Fire();
  ChangeHandler OnTimer;

 private:
  int interval_;
};

// Multi-line rich text; the model keeps its plain-text lines.
class RichEdit final : public Component {
 public:
  RichEdit(Form& owner, std::string name, Component* parent, std::vector<std::string> lines);
  const std::vector<std::string>& Lines() const noexcept { return lines_; }
  void SetLines(std::vector<std::string> lines);

 private:
  std::vector<std::string> lines_;
};

// Date and time picker; the value is seconds since 1970-01-01 UTC.
class DateTimePicker final : public Component {
 public:
  DateTimePicker(Form& owner, std::string name, Component* parent);
  std::int64_t DateTime() const noexcept { return value_; }
  void SetDateTime(std::int64_t seconds);

 private:
  std::int64_t value_ = 0;
};

// A plain component of a kind that holds nothing beyond the common state
// (panels, buttons, menu items, rich edits, date pickers, ...).
class Plain final : public Component {
 public:
  Plain(Form& owner, Kind kind, std::string name, Component* parent, std::string caption = {},
        std::string hint = {});
};

// A window: its name, caption, hint and components in design order.
class Form {
 public:
  Form(std::string name, std::string caption);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const noexcept { return name_; }
  const std::string& Caption() const noexcept { return caption_; }
  void SetCaption(std::string caption);
  const std::string& Hint() const noexcept { return hint_; }
  void SetHint(std::string hint);
  // Windows are created hidden; the program shows the main window.
  bool Visible() const noexcept { return visible_; }
  void SetVisible(bool visible);

  // Components in design order.
  const std::vector<std::unique_ptr<Component>>& Components() const noexcept { return components_; }
  Component* Find(std::string_view name) const noexcept;
  template <class T>
  T* FindAs(std::string_view name) const noexcept {
    return dynamic_cast<T*>(Find(name));
  }

  // Told of every property change of the form or a component (nullptr for the
  // form itself).
  std::function<void(Component*)> Observer;

 protected:
  // Creates a component owned by this form, appended in design order.
  template <class T, class... Args>
  T* Make(Args&&... args) {
    auto owned = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T* raw = owned.get();
    components_.push_back(std::move(owned));
    return raw;
  }

 private:
  friend class Component;
  void Notify(Component* c) {
    if (Observer) Observer(c);
  }
  std::string name_, caption_, hint_;
  bool visible_ = false;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace zorvan::forms
