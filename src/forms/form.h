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
// listeners (Form::Subscribe).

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

// A colour: one of the system's colours, which follow the look in force, or
// a fixed RGB value.
class Colour {
 public:
  enum class System : std::uint8_t { None, WindowText, Window };

  static constexpr Colour FromSystem(System system) noexcept { return Colour(system, 0, 0, 0); }
  static constexpr Colour Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) noexcept {
    return Colour(System::None, red, green, blue);
  }
  constexpr bool IsSystem() const noexcept { return system_ != System::None; }
  constexpr System SystemColour() const noexcept { return system_; }
  constexpr std::uint8_t R() const noexcept { return red_; }
  constexpr std::uint8_t G() const noexcept { return green_; }
  constexpr std::uint8_t B() const noexcept { return blue_; }
  friend constexpr bool operator==(const Colour&, const Colour&) = default;

  // The colours the program names.
  static const Colour WindowText;
  static const Colour Window;
  static const Colour Red;
  static const Colour White;

 private:
  constexpr Colour(System system, std::uint8_t red, std::uint8_t green, std::uint8_t blue) noexcept
      : system_(system), red_(red), green_(green), blue_(blue) {}
  System system_;
  std::uint8_t red_, green_, blue_;
};
inline constexpr Colour Colour::WindowText = Colour::FromSystem(Colour::System::WindowText);
inline constexpr Colour Colour::Window = Colour::FromSystem(Colour::System::Window);
inline constexpr Colour Colour::Red = Colour::Rgb(255, 0, 0);
inline constexpr Colour Colour::White = Colour::Rgb(255, 255, 255);
// A font colour is a colour like any other.
using FontColour = Colour;

class Form;
class Component;

// What changed, as a view is told of it. A view reads the new state from the
// component itself; the notification only says where to look.
enum class Change : std::uint8_t {
  Caption,
  Hint,
  Visible,
  Enabled,
  FontColour,
  Colour,  // the background: a status bar's brush, an edit's ground
  Bold,
  Text,        // an edit's text
  Items,       // a list's items (a whole fill is one change), with its selection
  ItemIndex,   // a list's selected item
  ActivePage,  // a tab control's active tab
  Checked,     // a check box, menu item or action
  Cell,        // one cell of a grid or a result table: column and row
  CurrentCell,
  Title,  // a column title of a result table: column
  Lines,  // a rich edit's lines
  DateTime,
  ShortCut,
  ImageIndex,
  Interval,  // a timer's interval
  Focus,     // the component asks for the keyboard focus
  Shown,     // the form was shown
};

struct Notification {
  const Form* form;
  // The component that changed, or nullptr for the form itself.
  Component* component;
  Change what;
  int column = -1;
  int row = -1;
};

using Listener = std::function<void(const Notification&)>;

namespace detail {
struct ListenerSet;
}

// The handle of one listener: the listener hears the form's changes until
// the handle is reset or destroyed. A handle may outlive its form.
class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::ListenerSet> set, std::uint64_t id) noexcept
      : set_(std::move(set)), id_(id) {}
  Subscription(Subscription&& other) noexcept;
  Subscription& operator=(Subscription&& other) noexcept;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }
  void Reset() noexcept;
  bool Active() const noexcept;

 private:
  std::weak_ptr<detail::ListenerSet> set_;
  std::uint64_t id_ = 0;
};

// One component. The base holds what every kind has; kinds with more state
// derive from it. A setter that changes a value tells the form's listeners;
// one that leaves it as it was tells nobody.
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
  Colour GetFontColour() const noexcept { return font_colour_; }
  void SetFontColour(Colour colour);
  Colour GetColour() const noexcept { return colour_; }
  void SetColour(Colour colour);
  bool Bold() const noexcept { return bold_; }
  void SetBold(bool bold);
  // Asks the view to move the keyboard focus here; the form keeps it as its
  // active control.
  void SetFocus();

 protected:
  void Changed(Change what, int column = -1, int row = -1);

 private:
  Form& owner_;
  Kind kind_;
  std::string name_;
  Component* parent_;
  std::string caption_;
  std::string hint_;
  bool visible_ = true;
  bool enabled_ = true;
  bool bold_ = false;
  Colour font_colour_ = Colour::WindowText;
  Colour colour_ = Colour::Window;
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
  // Replaces every item at once: a whole fill is one change for a view,
  // however many items it holds. Nothing is selected afterwards.
  void SetItems(std::vector<std::string> items);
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
  void SetInterval(int interval_ms);
  // One tick: runs OnTimer while the timer is enabled.
  void Fire();
  ChangeHandler OnTimer;
  // The component whose visibility the timer flips while enabled, if it
  // does: hidden between its ticks, that one is blinking, not gone, and a
  // view may keep it readable (for a screen reader) while it shows nothing.
  Component* Blinks = nullptr;

 private:
  int interval_;
};

// Multi-line rich text; the model keeps its plain-text lines.
class RichEdit final : public Component {
 public:
  RichEdit(Form& owner, std::string name, Component* parent, std::vector<std::string> lines);
  const std::vector<std::string>& Lines() const noexcept { return lines_; }
  // Which lines are set in bold (a document's headings), one flag per line.
  const std::vector<bool>& BoldLines() const noexcept { return bold_; }
  // The lines, and which of them are bold (missing flags: not bold).
  void SetLines(std::vector<std::string> lines, std::vector<bool> bold = {});

 private:
  std::vector<std::string> lines_;
  std::vector<bool> bold_;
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

// A command: an action, a menu item, a button, a tool button or a speed
// button. It runs its handler when executed; one bound to an action runs the
// action's instead, as a tool button or menu item that shows an action does.
// Its shortcut is the key's portable text ("Ctrl+O", "Alt+F4", "F1"), empty
// for none; only actions' shortcuts are keys, a menu item shows its text.
class Command final : public Component {
 public:
  Command(Form& owner, Kind kind, std::string name, Component* parent, std::string caption = {},
          std::string hint = {});
  const std::string& ShortCut() const noexcept { return shortcut_; }
  void SetShortCut(std::string shortcut);
  // Index into the window's image list, -1 for none.
  int ImageIndex() const noexcept { return image_; }
  void SetImageIndex(int index);
  bool Checked() const noexcept { return checked_; }
  void SetChecked(bool checked);
  Command* Action() const noexcept { return action_; }
  void SetAction(Command* action) noexcept { action_ = action; }
  // Runs the handler (or the bound action's); a disabled command does
  // nothing.
  void Execute();
  ChangeHandler OnExecute;

 private:
  std::string shortcut_;
  int image_ = -1;
  bool checked_ = false;
  Command* action_ = nullptr;
};

// A plain component of a kind that holds nothing beyond the common state
// (panels, status bars, images lists, dialogs, ...).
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
  // Shows the window: it becomes visible, its OnShow runs (each time), and
  // the views are told it was shown.
  void Show();
  ChangeHandler OnShow;
  // The component that last asked for the focus, or nullptr.
  Component* ActiveControl() const noexcept { return active_control_; }

  // Components in design order.
  const std::vector<std::unique_ptr<Component>>& Components() const noexcept { return components_; }
  Component* Find(std::string_view name) const noexcept;
  template <class T>
  T* FindAs(std::string_view name) const noexcept {
    return dynamic_cast<T*>(Find(name));
  }

  // Adds a listener, told of every change of the form and its components
  // until the returned handle is reset or destroyed. Listeners are told in
  // the order they subscribed; one may subscribe or unsubscribe others (or
  // itself) while it is told.
  [[nodiscard]] Subscription Subscribe(Listener listener);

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
  void Notify(const Notification& n) const;
  std::string name_, caption_, hint_;
  bool visible_ = false;
  Component* active_control_ = nullptr;
  std::shared_ptr<detail::ListenerSet> listeners_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace zorvan::forms
