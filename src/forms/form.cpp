/*
 * Holds the state of a window's components and tells the form's listeners of each real change.
 * Most setters go through Update, which stores a value only when it differs, so setting the same
 * value again tells nobody. Each change becomes a Notification naming the form, the component,
 * what changed and, for cells, its column and row; Form::Notify then hands it to every live
 * listener. Some setters also run the component's own callback (OnChange, OnClick) after the
 * listeners have been told. A Subscription holds the form's listener set only weakly, so one that
 * outlives its form does nothing when reset.
 */
#include "forms/form.h"

#include <stdexcept>

namespace zorvan::forms {

namespace detail {

// The listeners of one form. A listener being told is held by its own
// pointer, so that it may unsubscribe itself or others, or subscribe new
// ones, while it runs; emptied slots are dropped once nobody is being told.
struct ListenerSet {
  // A removed slot has id 0. Slots are held by shared_ptr so that the one being run stays alive
  // while the vector grows or is compacted.
  struct Slot {
    std::uint64_t id;
    Listener listener;
  };
  std::vector<std::shared_ptr<Slot>> slots;
  // Ids start at 1 and are never reused, since 0 marks a removed slot or an empty Subscription.
  std::uint64_t next_id = 1;
  // How many Notify calls are running; a listener that notifies again raises it further.
  int telling = 0;

  // Marks the slot instead of erasing it, so that Notify's loop by index stays valid; it is erased
  // at once only when no Notify is running.
  void Remove(std::uint64_t id) noexcept {
    for (const auto& slot : slots)
      if (slot->id == id) slot->id = 0;
    Compact();
  }
  // Runs again when the outermost Notify ends, which drops every slot emptied meanwhile.
  void Compact() noexcept {
    if (telling == 0) std::erase_if(slots, [](const auto& slot) { return slot->id == 0; });
  }
};

}  // namespace detail

Subscription::Subscription(Subscription&& other) noexcept
    : set_(std::move(other.set_)), id_(other.id_) {
  // Zeroed so that the moved-from object's Reset or destructor cannot remove the listener now
  // owned here.
  other.id_ = 0;
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  // The self-move check keeps Reset from removing the very listener this object would then keep.
  if (this != &other) {
    // Drops this object's own listener before it takes over the other's.
    Reset();
    set_ = std::move(other.set_);
    id_ = other.id_;
    other.id_ = 0;
  }
  return *this;
}

void Subscription::Reset() noexcept {
  // The lock fails once the form and every running Notify have let go of the set, and then there
  // is nothing to remove.
  if (auto set = set_.lock(); set && id_ != 0) set->Remove(id_);
  set_.reset();
  id_ = 0;
}

bool Subscription::Active() const noexcept {
  auto set = set_.lock();
  if (!set || id_ == 0) return false;
  // A slot marked during a running Notify has id 0 and no longer matches, so it already counts as
  // inactive.
  for (const auto& slot : set->slots)
    if (slot->id == id_) return true;
  return false;
}

Component::Component(Form& owner, Kind kind, std::string name, Component* parent)
    : owner_(owner), kind_(kind), name_(std::move(name)), parent_(parent) {}

void Component::Changed(Change what, int column, int row) {
  owner_.Notify(Notification{&owner_, this, what, column, row});
}

namespace {
// Sets `field` to `value` and tells the listeners, when it changes.
template <class T>
bool Update(T& field, T value) {
  // Returns without assigning when the value is equal. Callers pass on a Notification only on
  // true, so a repeated setting stays silent.
  if (field == value) return false;
  field = std::move(value);
  return true;
}
}  // namespace

void Component::SetCaption(std::string caption) {
  if (Update(caption_, std::move(caption))) Changed(Change::Caption);
}

void Component::SetHint(std::string hint) {
  if (Update(hint_, std::move(hint))) Changed(Change::Hint);
}

void Component::SetVisible(bool visible) {
  if (Update(visible_, visible)) Changed(Change::Visible);
}

void Component::SetEnabled(bool enabled) {
  if (Update(enabled_, enabled)) Changed(Change::Enabled);
}

void Component::SetFontColour(Colour colour) {
  if (Update(font_colour_, colour)) Changed(Change::FontColour);
}

void Component::SetColour(Colour colour) {
  if (Update(colour_, colour)) Changed(Change::Colour);
}

void Component::SetBold(bool bold) {
  if (Update(bold_, bold)) Changed(Change::Bold);
}

void Component::SetFocus() {
  // Unlike the other setters this always notifies, even when this component is already the active
  // control.
  owner_.active_control_ = this;
  Changed(Change::Focus);
}

Label::Label(Form& owner, std::string name, Component* parent, std::string caption)
    : Component(owner, Kind::Label, std::move(name), parent) {
  // Goes through the setter, so a form that already has listeners is told; Edit stores its first
  // text without notifying.
  SetCaption(std::move(caption));
}

Edit::Edit(Form& owner, std::string name, Component* parent, std::string text)
    : Component(owner, Kind::Edit, std::move(name), parent), text_(std::move(text)) {}

void Edit::SetText(std::string text) {
  if (!Update(text_, std::move(text))) return;
  Changed(Change::Text);
  // Runs after the listeners have been told, and only when the text really changed.
  if (OnChange) OnChange();
}

ComboBox::ComboBox(Form& owner, std::string name, Component* parent)
    : Component(owner, Kind::ComboBox, std::move(name), parent) {}

void ComboBox::Clear() { SetItems({}); }

void ComboBox::Add(std::string item) {
  items_.push_back(std::move(item));
  Changed(Change::Items);
}

void ComboBox::SetItems(std::vector<std::string> items) {
  // Clearing a selection counts as a change. With items {"a","b"} and index 1, setting the same
  // items again still reports Items, with the index now -1.
  const bool selected = index_ >= 0;
  index_ = -1;
  if (Update(items_, std::move(items)) || selected) Changed(Change::Items);
}

void ComboBox::SetItemIndex(int index) {
  // Any index out of range clears the selection: on 3 items, 5 becomes -1.
  if (index < 0 || static_cast<std::size_t>(index) >= items_.size()) index = -1;
  if (Update(index_, index)) Changed(Change::ItemIndex);
}

void ComboBox::UserSelect(int index) {
  SetItemIndex(index);
  // OnChange runs even when the user picks the item that was already selected.
  if (OnChange) OnChange();
}

std::string ComboBox::Text() const {
  return index_ >= 0 ? items_[static_cast<std::size_t>(index_)] : std::string();
}

TabSheet::TabSheet(Form& owner, std::string name, Component* parent, std::string caption,
                   std::string hint)
    : Component(owner, Kind::TabSheet, std::move(name), parent) {
  SetCaption(std::move(caption));
  SetHint(std::move(hint));
}

PageControl::PageControl(Form& owner, std::string name, Component* parent)
    : Component(owner, Kind::PageControl, std::move(name), parent) {}

void PageControl::SetActivePageIndex(int index) {
  // Unlike ComboBox, an index out of range is ignored and the page in force stays.
  if (index < 0 || static_cast<std::size_t>(index) >= pages_.size()) return;
  if (Update(active_, index)) Changed(Change::ActivePage);
}

void PageControl::UserSelect(int index) {
  const int before = active_;
  SetActivePageIndex(index);
  // OnChange runs only when the page actually changed.
  if (active_ != before && OnChange) OnChange();
}

CheckBox::CheckBox(Form& owner, std::string name, Component* parent, std::string caption,
                   std::string hint, bool checked)
    : Component(owner, Kind::CheckBox, std::move(name), parent), checked_(checked) {
  SetCaption(std::move(caption));
  SetHint(std::move(hint));
}

void CheckBox::SetChecked(bool checked) {
  if (!Update(checked_, checked)) return;
  Changed(Change::Checked);
  if (OnClick) OnClick();
}

// Negative sizes become 0, which gives a grid with no cells that every Index call rejects.
StringGrid::StringGrid(Form& owner, std::string name, Component* parent, int columns, int rows,
                       std::string hint)
    : Component(owner, Kind::StringGrid, std::move(name), parent),
      columns_(columns < 0 ? 0 : columns),
      rows_(rows < 0 ? 0 : rows),
      cells_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_)) {
  SetHint(std::move(hint));
}

std::size_t StringGrid::Index(int column, int row) const {
  if (column < 0 || column >= columns_ || row < 0 || row >= rows_)
    throw std::out_of_range(Name() + ": no cell " + std::to_string(column) + "," + std::to_string(row));
  // Row-major order: with 4 columns, column 2 of row 1 is cell 1*4+2 = 6.
  return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
}

const std::string& StringGrid::Cell(int column, int row) const { return cells_[Index(column, row)]; }

void StringGrid::SetCell(int column, int row, std::string text) {
  if (Update(cells_[Index(column, row)], std::move(text))) Changed(Change::Cell, column, row);
}

ValueListEditor::ValueListEditor(Form& owner, std::string name, Component* parent,
                                 std::vector<std::string> keys, std::string key_title,
                                 std::string value_title, std::string hint)
    : Component(owner, Kind::ValueListEditor, std::move(name), parent) {
  // Data rows are counted from 1 by Key, Value and their setters, so row 1 is rows_[0].
  for (auto& k : keys) rows_.push_back({std::move(k), {}});
  titles_[0] = std::move(key_title);
  titles_[1] = std::move(value_title);
  SetHint(std::move(hint));
}

namespace {
[[noreturn]] void BadCell(const std::string& grid, int row) {
  throw std::out_of_range(grid + ": no data row " + std::to_string(row));
}
}  // namespace

const std::string& ValueListEditor::Key(int row) const {
  if (row < 1 || row > RowCount()) BadCell(Name(), row);
  return rows_[static_cast<std::size_t>(row - 1)].key;
}

void ValueListEditor::SetKey(int row, std::string key) {
  if (row < 1 || row > RowCount()) BadCell(Name(), row);
  // Reported as column 0 for a key and column 1 for a value.
  if (Update(rows_[static_cast<std::size_t>(row - 1)].key, std::move(key))) Changed(Change::Cell, 0, row);
}

const std::string& ValueListEditor::Value(int row) const {
  if (row < 1 || row > RowCount()) BadCell(Name(), row);
  return rows_[static_cast<std::size_t>(row - 1)].value;
}

void ValueListEditor::SetValue(int row, std::string value) {
  if (row < 1 || row > RowCount()) BadCell(Name(), row);
  if (Update(rows_[static_cast<std::size_t>(row - 1)].value, std::move(value))) Changed(Change::Cell, 1, row);
}

// Any column other than 0 means the value column's title.
const std::string& ValueListEditor::Title(int column) const { return titles_[column == 0 ? 0 : 1]; }

void ValueListEditor::SetTitle(int column, std::string title) {
  column = column == 0 ? 0 : 1;
  if (Update(titles_[column], std::move(title))) Changed(Change::Title, column);
}

void ValueListEditor::SetCurrentCell(int column, int row) {
  // Not range-checked; notifies only when the current cell moves.
  if (col_ == column && row_ == row) return;
  col_ = column;
  row_ = row;
  Changed(Change::CurrentCell, column, row);
}

Image::Image(Form& owner, std::string name, Component* parent, std::string hint)
    : Component(owner, Kind::Image, std::move(name), parent) {
  SetHint(std::move(hint));
}

Timer::Timer(Form& owner, std::string name, int interval_ms)
    : Component(owner, Kind::Timer, std::move(name), nullptr), interval_(interval_ms) {}

void Timer::SetInterval(int interval_ms) {
  if (Update(interval_, interval_ms)) Changed(Change::Interval);
}

void Timer::Fire() {
  // Does nothing while the timer is disabled or has no OnTimer.
  if (Enabled() && OnTimer) OnTimer();
}

RichEdit::RichEdit(Form& owner, std::string name, Component* parent,
                   std::vector<std::string> lines)
    : Component(owner, Kind::RichEdit, std::move(name), parent), lines_(std::move(lines)), bold_(lines_.size(), false) {}

void RichEdit::SetLines(std::vector<std::string> lines, std::vector<bool> bold) {
  // The bold flags are padded with false or cut to the number of lines: 3 lines and {true} give
  // {true,false,false}.
  bold.resize(lines.size(), false);
  // Worked out before the test below, so the new flags are stored even when the lines are
  // unchanged.
  const bool bold_changed = Update(bold_, std::move(bold));
  if (Update(lines_, std::move(lines)) || bold_changed) Changed(Change::Lines);
}

DateTimePicker::DateTimePicker(Form& owner, std::string name, Component* parent)
    : Component(owner, Kind::DateTimePicker, std::move(name), parent) {}

void DateTimePicker::SetDateTime(std::int64_t seconds) {
  if (Update(value_, seconds)) Changed(Change::DateTime);
}

Command::Command(Form& owner, Kind kind, std::string name, Component* parent, std::string caption,
                 std::string hint)
    : Component(owner, kind, std::move(name), parent) {
  SetCaption(std::move(caption));
  SetHint(std::move(hint));
}

void Command::SetShortCut(std::string shortcut) {
  if (Update(shortcut_, std::move(shortcut))) Changed(Change::ShortCut);
}

void Command::SetImageIndex(int index) {
  // Every negative index is stored as -1, so -5 after -1 tells nobody.
  if (Update(image_, index < 0 ? -1 : index)) Changed(Change::ImageIndex);
}

void Command::SetChecked(bool checked) {
  if (Update(checked_, checked)) Changed(Change::Checked);
}

void Command::Execute() {
  // A disabled command does nothing. A bound action replaces OnExecute rather than running as well
  // as it.
  if (!Enabled()) return;
  if (action_ != nullptr) {
    action_->Execute();
    return;
  }
  if (OnExecute) OnExecute();
}

Plain::Plain(Form& owner, Kind kind, std::string name, Component* parent, std::string caption,
             std::string hint)
    : Component(owner, kind, std::move(name), parent) {
  SetCaption(std::move(caption));
  SetHint(std::move(hint));
}

Form::Form(std::string name, std::string caption)
    : name_(std::move(name)), caption_(std::move(caption)), listeners_(std::make_shared<detail::ListenerSet>()) {}

Form::~Form() = default;

void Form::SetCaption(std::string caption) {
  if (Update(caption_, std::move(caption))) Notify({this, nullptr, Change::Caption});
}

void Form::SetHint(std::string hint) {
  if (Update(hint_, std::move(hint))) Notify({this, nullptr, Change::Hint});
}

void Form::SetVisible(bool visible) {
  if (Update(visible_, visible)) Notify({this, nullptr, Change::Visible});
}

void Form::Show() {
  // Visible is reported only when it changes, but OnShow and then Shown happen on every call.
  SetVisible(true);
  if (OnShow) OnShow();
  Notify({this, nullptr, Change::Shown});
}

Component* Form::Find(std::string_view name) const noexcept {
  // Linear search; the first component with that name wins.
  for (const auto& c : components_)
    if (c->Name() == name) return c.get();
  return nullptr;
}

Subscription Form::Subscribe(Listener listener) {
  // A listener added while a Notify is running is not told of that notification, because Notify
  // counts the slots before its loop.
  const std::uint64_t id = listeners_->next_id++;
  listeners_->slots.push_back(std::make_shared<detail::ListenerSet::Slot>(detail::ListenerSet::Slot{id, std::move(listener)}));
  return Subscription(listeners_, id);
}

void Form::Notify(const Notification& n) const {
  detail::ListenerSet& set = *listeners_;
  if (set.slots.empty()) return;
  // The set outlives this call even if a listener destroys the form; a
  // listener added meanwhile is told from the next change on.
  const std::shared_ptr<detail::ListenerSet> keep = listeners_;
  // Lowers the count and compacts on every exit, including when a listener throws.
  struct Telling {
    detail::ListenerSet& set;
    explicit Telling(detail::ListenerSet& s) : set(s) { ++set.telling; }
    ~Telling() {
      --set.telling;
      set.Compact();
    }
  } telling(set);
  // Fixed before the loop, so slots added by listeners during it are skipped.
  const std::size_t count = set.slots.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A copy, not a reference: a listener that subscribes may reallocate the vector.
    const std::shared_ptr<detail::ListenerSet::Slot> slot = set.slots[i];
    // Skips slots removed earlier in this same round.
    if (slot->id != 0) slot->listener(n);
  }
}

}  // namespace zorvan::forms
