#include "forms/form.h"

#include <stdexcept>

namespace zorvan::forms {

Component::Component(Form& owner, Kind kind, std::string name, Component* parent)
    : owner_(owner), kind_(kind), name_(std::move(name)), parent_(parent) {}

void Component::Changed() { owner_.Notify(this); }

void Component::SetCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  Changed();
}

void Component::SetHint(std::string hint) {
  if (hint_ == hint) return;
  hint_ = std::move(hint);
  Changed();
}

void Component::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  Changed();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Changed();
}

void Component::SetFontColour(FontColour colour) {
  if (font_colour_ == colour) return;
  font_colour_ = colour;
  Changed();
}

Label::Label(Form& owner, std::string name, Component* parent, std::string caption)
    : Component(owner, Kind::Label, std::move(name), parent) {
  SetCaption(std::move(caption));
}

Edit::Edit(Form& owner, std::string name, Component* parent, std::string text)
    : Component(owner, Kind::Edit, std::move(name), parent), text_(std::move(text)) {}

void Edit::SetText(std::string text) {
  if (text_ == text) return;
  text_ = std::move(text);
  Changed();
  if (OnChange) OnChange();
}

ComboBox::ComboBox(Form& owner, std::string name, Component* parent)
    : Component(owner, Kind::ComboBox, std::move(name), parent) {}

void ComboBox::Clear() {
  items_.clear();
  index_ = -1;
  Changed();
}

void ComboBox::Add(std::string item) {
  items_.push_back(std::move(item));
  Changed();
}

void ComboBox::SetItemIndex(int index) {
  index_ = (index >= 0 && static_cast<std::size_t>(index) < items_.size()) ? index : -1;
  Changed();
}

void ComboBox::UserSelect(int index) {
  SetItemIndex(index);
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
  if (index < 0 || static_cast<std::size_t>(index) >= pages_.size() || index == active_) return;
  active_ = index;
  Changed();
}

void PageControl::UserSelect(int index) {
  const int before = active_;
  SetActivePageIndex(index);
  if (active_ != before && OnChange) OnChange();
}

CheckBox::CheckBox(Form& owner, std::string name, Component* parent, std::string caption,
                   std::string hint, bool checked)
    : Component(owner, Kind::CheckBox, std::move(name), parent), checked_(checked) {
  SetCaption(std::move(caption));
  SetHint(std::move(hint));
}

void CheckBox::SetChecked(bool checked) {
  if (checked_ == checked) return;
  checked_ = checked;
  Changed();
  if (OnClick) OnClick();
}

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
  return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
}

const std::string& StringGrid::Cell(int column, int row) const { return cells_[Index(column, row)]; }

void StringGrid::SetCell(int column, int row, std::string text) {
  cells_[Index(column, row)] = std::move(text);
  Changed();
}

ValueListEditor::ValueListEditor(Form& owner, std::string name, Component* parent,
                                 std::vector<std::string> keys, std::string key_title,
                                 std::string value_title, std::string hint)
    : Component(owner, Kind::ValueListEditor, std::move(name), parent) {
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
  rows_[static_cast<std::size_t>(row - 1)].key = std::move(key);
  Changed();
}

const std::string& ValueListEditor::Value(int row) const {
  if (row < 1 || row > RowCount()) BadCell(Name(), row);
  return rows_[static_cast<std::size_t>(row - 1)].value;
}

void ValueListEditor::SetValue(int row, std::string value) {
  if (row < 1 || row > RowCount()) BadCell(Name(), row);
  auto& cell = rows_[static_cast<std::size_t>(row - 1)].value;
  if (cell == value) return;
  cell = std::move(value);
  Changed();
}

const std::string& ValueListEditor::Title(int column) const { return titles_[column == 0 ? 0 : 1]; }

void ValueListEditor::SetTitle(int column, std::string title) {
  titles_[column == 0 ? 0 : 1] = std::move(title);
  Changed();
}

void ValueListEditor::SetCurrentCell(int column, int row) {
  col_ = column;
  row_ = row;
}

Image::Image(Form& owner, std::string name, Component* parent, std::string hint)
    : Component(owner, Kind::Image, std::move(name), parent) {
  SetHint(std::move(hint));
}

Timer::Timer(Form& owner, std::string name, int interval_ms)
    : Component(owner, Kind::Timer, std::move(name), nullptr), interval_(interval_ms) {}

void Timer::Fire() {
  if (Enabled() && OnTimer) OnTimer();
}

RichEdit::RichEdit(Form& owner, std::string name, Component* parent,
                   std::vector<std::string> lines)
    : Component(owner, Kind::RichEdit, std::move(name), parent), lines_(std::move(lines)) {}

void RichEdit::SetLines(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  Changed();
}

DateTimePicker::DateTimePicker(Form& owner, std::string name, Component* parent)
    : Component(owner, Kind::DateTimePicker, std::move(name), parent) {}

void DateTimePicker::SetDateTime(std::int64_t seconds) {
  value_ = seconds;
  Changed();
}

Plain::Plain(Form& owner, Kind kind, std::string name, Component* parent, std::string caption,
             std::string hint)
    : Component(owner, kind, std::move(name), parent) {
  SetCaption(std::move(caption));
  SetHint(std::move(hint));
}

Form::Form(std::string name, std::string caption)
    : name_(std::move(name)), caption_(std::move(caption)) {}

Form::~Form() = default;

void Form::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  Notify(nullptr);
}

void Form::SetHint(std::string hint) {
  hint_ = std::move(hint);
  Notify(nullptr);
}

void Form::SetVisible(bool visible) {
  visible_ = visible;
  Notify(nullptr);
}

Component* Form::Find(std::string_view name) const noexcept {
  for (const auto& c : components_)
    if (c->Name() == name) return c.get();
  return nullptr;
}

}  // namespace zorvan::forms
