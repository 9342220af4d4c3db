#include "desktop/binder.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <limits>

#include "desktop/bar_widget.h"
#include "desktop/skins.h"
#include "desktop/pictures.h"

namespace zorvan::desktop {

using forms::Change;
using forms::Kind;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// The tab control a tab sheet's page sits in, or nullptr.
QTabWidget* TabsOf(const QWidget* page) {
  const QWidget* stack = page != nullptr ? page->parentWidget() : nullptr;
  return stack != nullptr ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

const char* ExpectedClass(Kind kind) {
  switch (kind) {
    case Kind::Label:
    case Kind::StaticText:
    case Kind::Image: return "QLabel";
    case Kind::Edit: return "QLineEdit";
    case Kind::ComboBox: return "QComboBox";
    case Kind::CheckBox: return "QCheckBox";
    case Kind::TabSheet: return "a page of a QTabWidget";
    case Kind::PageControl: return "QTabWidget";
    case Kind::ValueListEditor:
    case Kind::StringGrid: return "QTableWidget";
    case Kind::StatusBar: return "zorvan::desktop::BarWidget";
    case Kind::Button: return "QPushButton";
    case Kind::ToolButton:
    case Kind::SpeedButton: return "QToolButton";
    case Kind::RichEdit: return "QPlainTextEdit";
    case Kind::DateTimePicker: return "QDateTimeEdit";
    default: return "QWidget";
  }
}

bool Fits(Kind kind, const QWidget& w) {
  switch (kind) {
    case Kind::Label:
    case Kind::StaticText:
    case Kind::Image: return qobject_cast<const QLabel*>(&w) != nullptr;
    case Kind::Edit: return qobject_cast<const QLineEdit*>(&w) != nullptr;
    case Kind::ComboBox: return qobject_cast<const QComboBox*>(&w) != nullptr;
    case Kind::CheckBox: return qobject_cast<const QCheckBox*>(&w) != nullptr;
    case Kind::TabSheet: return TabsOf(&w) != nullptr;
    case Kind::PageControl: return qobject_cast<const QTabWidget*>(&w) != nullptr;
    case Kind::ValueListEditor:
    case Kind::StringGrid: return qobject_cast<const QTableWidget*>(&w) != nullptr;
    case Kind::StatusBar: return qobject_cast<const BarWidget*>(&w) != nullptr;
    case Kind::Button: return qobject_cast<const QPushButton*>(&w) != nullptr;
    case Kind::ToolButton:
    case Kind::SpeedButton: return qobject_cast<const QToolButton*>(&w) != nullptr;
    case Kind::RichEdit: return qobject_cast<const QPlainTextEdit*>(&w) != nullptr;
    case Kind::DateTimePicker: return qobject_cast<const QDateTimeEdit*>(&w) != nullptr;
    default: return true;
  }
}

bool IsContainer(Kind kind) {
  return kind == Kind::Panel || kind == Kind::ToolBar || kind == Kind::PageControl || kind == Kind::TabSheet;
}

using ComponentIndex = QHash<QString, const forms::Component*>;
using WidgetIndex = QHash<QString, QWidget*>;

ComponentIndex ComponentsByName(const forms::Form& form) {
  ComponentIndex index;
  index.reserve(static_cast<qsizetype>(form.Components().size()));
  for (const auto& c : form.Components()) index.insert(Q(c->Name()), c.get());
  return index;
}

// The named widgets under `root`, looked up by name from then on instead of
// searching the whole tree for each component.
WidgetIndex WidgetsByName(const QWidget& root) {
  WidgetIndex index;
  for (QWidget* w : root.findChildren<QWidget*>())
    if (const QString name = w->objectName(); !name.isEmpty() && !index.contains(name)) index.insert(name, w);
  return index;
}

// Whether `w` is a part that a Qt widget makes for itself (the scroll
// buttons of a tab bar, the viewport of a table) rather than a widget of the
// window's design: it sits inside a widget that is no container.
bool IsInnerPart(const ComponentIndex& components, const QWidget& root, const QWidget& w) {
  for (const QWidget* up = w.parentWidget(); up != nullptr && up != &root; up = up->parentWidget()) {
    const QString name = up->objectName();
    if (name == "qt_tabwidget_stackedwidget") continue;
    if (name.isEmpty() || name.startsWith("qt_")) return true;
    const forms::Component* c = components.value(name);
    if (c == nullptr || !IsContainer(c->GetKind())) return true;
  }
  return false;
}

BindCheck Check(const forms::Form& form, const QWidget& root, const WidgetIndex& widgets) {
  const ComponentIndex components = ComponentsByName(form);
  BindCheck check;
  for (const auto& c : form.Components()) {
    if (!IsWidgetKind(c->GetKind())) continue;
    const QWidget* w = widgets.value(Q(c->Name()));
    if (w == nullptr)
      check.missing << Q(c->Name());
    else if (!Fits(c->GetKind(), *w))
      check.missing << Q(c->Name()) + " (" + ExpectedClass(c->GetKind()) + " expected)";
  }
  for (const QWidget* w : root.findChildren<QWidget*>()) {
    const QString name = w->objectName();
    if (name.isEmpty() || name.startsWith("qt_") || IsInnerPart(components, root, *w)) continue;
    const forms::Component* c = components.value(name);
    if (c == nullptr || !IsWidgetKind(c->GetKind())) check.extra << name;
  }
  return check;
}

QString Joined(const std::vector<std::string>& lines) {
  QStringList list;
  for (const std::string& line : lines) list << Q(line);
  return list.join('\n');
}

// What a screen reader says for a button that shows only a picture: its
// caption, else its action's caption, else the hint of the one or the other.
QString SpokenName(const forms::Command& button) {
  const forms::Command* action = button.Action();
  for (const std::string* text : {&button.Caption(), action != nullptr ? &action->Caption() : nullptr,
                                  &button.Hint(), action != nullptr ? &action->Hint() : nullptr})
    if (text != nullptr && !text->empty()) return Q(*text);
  return {};
}

QString SpokenHint(const forms::Command& button) {
  const forms::Command* action = button.Action();
  return Q(!button.Hint().empty() || action == nullptr ? button.Hint() : action->Hint());
}

// The colours a system colour stands for on `w`. The date picker is no part
// of the look in force (the looks do not paint it): it keeps the plain
// system colours, on which the colours the program gives it are chosen.
QPalette LookPalette(const QWidget& w, Kind kind) {
  return kind == Kind::DateTimePicker ? PlainPalette() : QApplication::palette(&w);
}

// A colour of the model on `w`: the window text colour is the look's text
// colour, the window colour the plain system's edit ground (light in every
// look: text in it stands on the dark grounds of the dark looks).
QColor ColourOn(const QWidget& w, Kind kind, const forms::Colour& colour, bool ground) {
  if (!colour.IsSystem()) return ToQColor(colour, w, ground);
  if (colour.SystemColour() == forms::Colour::System::Window)
    return ground ? LookPalette(w, kind).color(QPalette::Base) : PlainPalette().color(QPalette::Base);
  return LookPalette(w, kind).color(QPalette::Text);
}

// Colours a widget already shows are not set again: a widget given its own
// palette or style sheet is resolved and polished anew, which at start-up,
// for every label of the window, costs more than all the rest of binding.
// The colour is the enabled one; a disabled widget keeps the look's grey,
// so that it shows as disabled.
void SetTextColour(QWidget& w, Kind kind, const forms::Colour& colour) {
  QPalette p = w.palette();
  const QColor c = ColourOn(w, kind, colour, false);
  if (p.color(QPalette::Active, QPalette::WindowText) == c && p.color(QPalette::Active, QPalette::Text) == c &&
      p.color(QPalette::Inactive, QPalette::WindowText) == c && p.color(QPalette::Inactive, QPalette::Text) == c)
    return;
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(group, QPalette::WindowText, c);
    p.setColor(group, QPalette::Text, c);
  }
  w.setPalette(p);
}

// The text and ground of a text box or the date picker, whose colours the
// program sets. Under a look's style sheet a text box paints itself from
// style sheets, not from its palette, so there they are given as the
// widget's own style sheet as well. A box that once had a sheet keeps one
// (taking it away would bring back its colours from before the sheet); one
// that never had, as at the start in the plain look, is spared the cost of
// a sheet. The date picker's other colours are the plain system's.
void SetBoxColours(QWidget& w, Kind kind, const forms::Component& c) {
  const QColor text = ColourOn(w, kind, c.GetFontColour(), false);
  const QColor ground = ColourOn(w, kind, c.GetColour(), true);
  QPalette p = kind == Kind::DateTimePicker ? PlainPalette() : w.palette();
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::Base, ground);
  if (p != w.palette()) w.setPalette(p);
  if (qApp->styleSheet().isEmpty() && w.styleSheet().isEmpty()) return;
  const QString sheet = QString("%1 { color: %2; background-color: %3; }")
                            .arg(QLatin1String(w.metaObject()->className()), text.name(), ground.name());
  if (w.styleSheet() != sheet) w.setStyleSheet(sheet);
}

}  // namespace

QString BindCheck::Describe() const {
  QString text;
  if (!missing.isEmpty()) text += "missing: " + missing.join(", ");
  if (!extra.isEmpty()) text += QString(text.isEmpty() ? "" : "; ") + "extra: " + extra.join(", ");
  return text;
}

bool IsWidgetKind(Kind kind) {
  switch (kind) {
    case Kind::MenuItem:
    case Kind::Action:
    case Kind::Timer:
    case Kind::PopupMenu:
    case Kind::ImageList:
    case Kind::ActionList:
    case Kind::Dialog: return false;
    default: return true;
  }
}

BindCheck CheckBinding(const forms::Form& form, const QWidget& root) {
  return Check(form, root, WidgetsByName(root));
}

void SetBoldLines(QTextDocument& document, const std::vector<bool>& bold) {
  bool any = false;
  for (const bool b : bold) any = any || b;
  // A document that never had a bold line has nothing to undo.
  if (!any && !document.property("zorvanBold").toBool()) return;
  document.setProperty("zorvanBold", any);
  QTextCursor cursor(&document);
  int line = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next(), ++line) {
    QTextCharFormat format;
    format.setFontWeight(line < static_cast<int>(bold.size()) && bold[line] ? QFont::Bold : QFont::Normal);
    cursor.setPosition(block.position());
    cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(format);
  }
}

Binder::Binder(forms::Form& form, QWidget& root) : form_(form), root_(root) {
  const WidgetIndex widgets = WidgetsByName(root);
  const BindCheck check = Check(form, root, widgets);
  if (!check.Ok()) throw BindError("window " + form.Name() + ": " + S(check.Describe()));
  for (const auto& owned : form.Components())
    if (const auto* timer = dynamic_cast<const forms::Timer*>(owned.get()); timer != nullptr && timer->Blinks)
      blinkers_.insert(timer->Blinks, timer);
  for (const auto& owned : form.Components()) {
    forms::Component& c = *owned;
    QObject* object = nullptr;
    switch (c.GetKind()) {
      case Kind::PopupMenu: {
        // A popup belongs to no widget: it opens where the shell says.
        auto* menu = new QMenu;
        menu->setObjectName(Q(c.Name()));
        object = menu;
        break;
      }
      case Kind::MenuItem: {
        QMenu* menu = c.Parent() != nullptr ? MenuOf(c.Parent()) : nullptr;
        if (menu == nullptr) break;
        QAction* action = c.Caption() == "-" ? menu->addSeparator() : menu->addAction(QString());
        action->setObjectName(Q(c.Name()));
        object = action;
        break;
      }
      case Kind::Action: {
        // The keys of the actions reach the shell through the desktop's
        // key filter, so the QAction carries no shortcut of its own.
        auto* action = new QAction(&root);
        action->setObjectName(Q(c.Name()));
        object = action;
        break;
      }
      case Kind::Timer: {
        auto* timer = new QTimer(this);
        timer->setObjectName(Q(c.Name()));
        object = timer;
        break;
      }
      default:
        if (IsWidgetKind(c.GetKind())) object = widgets.value(Q(c.Name()));
        break;
    }
    if (object != nullptr) Bind(c, *object);
  }
  root.setWindowTitle(Q(form.Caption()));
  subscription_ = form.Subscribe([this](const forms::Notification& n) { Apply(n); });
}

Binder::~Binder() {
  subscription_.Reset();
  for (auto it = objects_.begin(); it != objects_.end(); ++it)
    if (it.key()->GetKind() == Kind::PopupMenu) delete it.value();
}

QIcon Binder::Icon(int image) {
  auto found = icons_.constFind(image);
  if (found == icons_.constEnd()) found = icons_.insert(image, ImageListIcon(image));
  return *found;
}

void Binder::RefreshLook() {
  for (auto it = objects_.begin(); it != objects_.end(); ++it) {
    forms::Component& c = *const_cast<forms::Component*>(it.key());
    Apply(c, Change::Colour, -1, -1);
    Apply(c, Change::FontColour, -1, -1);
    Apply(c, Change::Bold, -1, -1);
  }
}

QMenu* Binder::MenuOf(const forms::Component* popup) const { return qobject_cast<QMenu*>(ObjectOf(popup)); }

void Binder::Bind(forms::Component& c, QObject& object) {
  objects_.insert(&c, &object);
  components_.insert(&object, &c);
  if (auto* table = qobject_cast<QTableWidget*>(&object)) {
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Results are read, never entered: the Tab key passes the table by, and
    // a screen reader still reads its cells through the item view.
    table->setFocusPolicy(Qt::NoFocus);
    // The model's current cell is the one marked cell; marks of earlier
    // current cells do not stay behind.
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setStretchLastSection(true);
    // The column titles stay as they are whatever cell is current (Qt would
    // set the current column's title in bold).
    table->horizontalHeader()->setHighlightSections(false);
    // The eight rows and both columns fit the table: nothing scrolls.
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->verticalHeader()->setDefaultSectionSize(24);
    table->setWordWrap(false);
    int columns = 2, rows = 0;
    if (auto* values = dynamic_cast<forms::ValueListEditor*>(&c)) rows = values->RowCount();
    if (auto* grid = dynamic_cast<forms::StringGrid*>(&c)) {
      columns = grid->ColCount();
      rows = grid->RowCount();
    }
    table->setColumnCount(columns);
    table->setRowCount(rows);
    if (columns == 2) table->horizontalHeader()->resizeSection(0, table->width() * 3 / 5);
    for (int r = 0; r < rows; ++r)
      for (int col = 0; col < columns; ++col) {
        auto* item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        table->setItem(r, col, item);
      }
  }
  ApplyAll(c);
  ConnectUser(c, object);
}

void Binder::NameButtonsOf(const forms::Component& command) {
  for (auto it = objects_.begin(); it != objects_.end(); ++it) {
    const auto* button = dynamic_cast<const forms::Command*>(it.key());
    auto* widget = qobject_cast<QAbstractButton*>(it.value());
    if (button == nullptr || widget == nullptr || (button != &command && button->Action() != &command)) continue;
    widget->setAccessibleName(SpokenName(*button));
    // A button named by its hint has nothing more to describe.
    const QString hint = SpokenHint(*button);
    widget->setAccessibleDescription(hint != widget->accessibleName() ? hint : QString());
  }
}

void Binder::ConnectUser(forms::Component& c, QObject& object) {
  switch (c.GetKind()) {
    case Kind::Edit:
      // The model's edits take a text of any length, as a file may hold
      // one; cut at Qt's default 32767 characters, the edit would show
      // another number than the one computed with, and hand the cut text
      // back at the next key.
      qobject_cast<QLineEdit*>(&object)->setMaxLength(std::numeric_limits<int>::max());
      connect(qobject_cast<QLineEdit*>(&object), &QLineEdit::textEdited, this,
              [&c](const QString& text) { static_cast<forms::Edit&>(c).SetText(S(text)); });
      break;
    case Kind::ComboBox:
      connect(qobject_cast<QComboBox*>(&object), &QComboBox::activated, this,
              [&c](int index) { static_cast<forms::ComboBox&>(c).UserSelect(index); });
      break;
    case Kind::PageControl:
      // The model's own switches are applied with the signals blocked, so
      // every change heard here is the user's (a click or a key on the bar).
      connect(qobject_cast<QTabWidget*>(&object), &QTabWidget::currentChanged, this,
              [&c](int index) { static_cast<forms::PageControl&>(c).UserSelect(index); });
      break;
    case Kind::CheckBox:
      connect(qobject_cast<QCheckBox*>(&object), &QCheckBox::clicked, this, [&c](bool checked) {
        auto& box = static_cast<forms::CheckBox&>(c);
        if (box.Checked() != checked) box.UserClick();
      });
      break;
    case Kind::RichEdit: {
      auto* edit = qobject_cast<QPlainTextEdit*>(&object);
      connect(edit, &QPlainTextEdit::textChanged, this, [&c, edit] {
        std::vector<std::string> lines;
        for (const QString& line : edit->toPlainText().split('\n')) lines.push_back(S(line));
        static_cast<forms::RichEdit&>(c).SetLines(std::move(lines));
      });
      break;
    }
    case Kind::DateTimePicker:
      connect(qobject_cast<QDateTimeEdit*>(&object), &QDateTimeEdit::dateTimeChanged, this,
              [&c](const QDateTime& value) {
                static_cast<forms::DateTimePicker&>(c).SetDateTime(value.toSecsSinceEpoch());
              });
      break;
    case Kind::Button:
    case Kind::ToolButton:
    case Kind::SpeedButton:
      connect(qobject_cast<QAbstractButton*>(&object), &QAbstractButton::clicked, this,
              [&c] { static_cast<forms::Command&>(c).Execute(); });
      break;
    case Kind::MenuItem:
    case Kind::Action:
      connect(qobject_cast<QAction*>(&object), &QAction::triggered, this,
              [&c] { static_cast<forms::Command&>(c).Execute(); });
      break;
    case Kind::Timer:
      connect(qobject_cast<QTimer*>(&object), &QTimer::timeout, this,
              [&c] { static_cast<forms::Timer&>(c).Fire(); });
      break;
    default: break;
  }
}

void Binder::ApplyAll(forms::Component& c) {
  for (Change what : {Change::Caption, Change::Hint, Change::Visible, Change::Enabled, Change::FontColour, Change::Colour,
                      Change::Bold, Change::Text, Change::Items, Change::ActivePage, Change::Checked,
                      Change::Lines, Change::DateTime, Change::ShortCut, Change::ImageIndex, Change::Interval})
    Apply(c, what, -1, -1);
  if (auto* values = dynamic_cast<forms::ValueListEditor*>(&c)) {
    for (int column = 0; column < 2; ++column) {
      Apply(c, Change::Title, column, -1);
      for (int row = 1; row <= values->RowCount(); ++row) Apply(c, Change::Cell, column, row);
    }
    Apply(c, Change::CurrentCell, values->CurrentColumn(), values->CurrentRow());
  }
  if (auto* grid = dynamic_cast<forms::StringGrid*>(&c))
    for (int column = 0; column < grid->ColCount(); ++column)
      for (int row = 0; row < grid->RowCount(); ++row) Apply(c, Change::Cell, column, row);
  // A timer starts only once its interval is known.
  if (c.GetKind() == Kind::Timer) Apply(c, Change::Enabled, -1, -1);
}

void Binder::Apply(const forms::Notification& n) {
  if (n.component == nullptr) {
    if (n.what == Change::Caption) root_.setWindowTitle(Q(form_.Caption()));
    return;
  }
  if (objects_.contains(n.component)) Apply(*n.component, n.what, n.column, n.row);
}

void Binder::Apply(forms::Component& c, Change what, int column, int row) {
  QObject* object = objects_.value(&c);
  if (object == nullptr) return;
  const QSignalBlocker blocker(object);
  auto* widget = qobject_cast<QWidget*>(object);
  auto* action = qobject_cast<QAction*>(object);
  const Kind kind = c.GetKind();
  switch (what) {
    case Change::Caption:
      if (auto* label = qobject_cast<QLabel*>(object)) {
        if (kind != Kind::Image) label->setText(Q(c.Caption()));
      } else if (kind == Kind::TabSheet) {
        QTabWidget* tabs = TabsOf(widget);
        tabs->setTabText(tabs->indexOf(widget), Q(c.Caption()));
      } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
        button->setText(Q(c.Caption()));
      } else if (action != nullptr && !action->isSeparator()) {
        action->setText(Q(c.Caption()));
      } else if (kind == Kind::StatusBar) {
        widget->update();
      }
      // A picture button is named by its action; a new language renames it.
      if (dynamic_cast<forms::Command*>(&c) != nullptr) NameButtonsOf(c);
      break;
    case Change::Hint:
      // No balloons: the hints reach the user through the bottom bar, and a
      // screen reader's user through the accessible description.
      if (widget != nullptr && kind != Kind::PopupMenu && !qobject_cast<QAbstractButton*>(widget))
        widget->setAccessibleDescription(Q(c.Hint()));
      // A picture has no caption: its hint (a warning's meaning) names it.
      if (widget != nullptr && kind == Kind::Image) widget->setAccessibleName(Q(c.Hint()));
      if (dynamic_cast<forms::Command*>(&c) != nullptr) NameButtonsOf(c);
      break;
    case Change::Visible:
      if (kind == Kind::TabSheet) {
        QTabWidget* tabs = TabsOf(widget);
        tabs->setTabVisible(tabs->indexOf(widget), c.Visible());
      } else if (const forms::Timer* blinker = blinkers_.value(&c); widget != nullptr && blinker != nullptr) {
        // Blinking, it stays in place between the ticks, drawn transparent,
        // so that a screen reader finds the message or the warning
        // whenever it looks; hidden only when its timer stops with it off.
        const bool off = !c.Visible() && blinker->Enabled();
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
        if (off && effect == nullptr) {
          effect = new QGraphicsOpacityEffect(widget);
          effect->setOpacity(0);
          widget->setGraphicsEffect(effect);
        }
        if (effect != nullptr) effect->setEnabled(off);
        widget->setVisible(c.Visible() || off);
      } else if (widget != nullptr && kind != Kind::PopupMenu) {
        widget->setVisible(c.Visible());
      } else if (action != nullptr) {
        action->setVisible(c.Visible());
      }
      break;
    case Change::Enabled:
      if (auto* timer = qobject_cast<QTimer*>(object)) {
        if (c.Enabled() && timer->interval() > 0)
          timer->start();
        else
          timer->stop();
        // What it blinks is shown as it now is.
        if (const forms::Component* blinks = static_cast<const forms::Timer&>(c).Blinks;
            blinks != nullptr && objects_.contains(blinks))
          Apply(*const_cast<forms::Component*>(blinks), Change::Visible, -1, -1);
      } else if (widget != nullptr) {
        widget->setEnabled(c.Enabled());
      } else if (action != nullptr) {
        action->setEnabled(c.Enabled());
      }
      break;
    case Change::FontColour:
      if (kind == Kind::StatusBar)
        widget->update();
      else if (kind == Kind::RichEdit || kind == Kind::DateTimePicker)
        SetBoxColours(*widget, kind, c);
      else if (widget != nullptr && kind != Kind::PopupMenu)
        SetTextColour(*widget, kind, c.GetFontColour());
      break;
    case Change::Colour:
      if (kind == Kind::StatusBar) {
        widget->update();
      } else if (kind == Kind::RichEdit || kind == Kind::DateTimePicker) {
        SetBoxColours(*widget, kind, c);
      } else if (kind == Kind::Edit) {
        QPalette p = widget->palette();
        const QColor ground = ColourOn(*widget, kind, c.GetColour(), true);
        if (p.color(QPalette::Base) != ground) {
          p.setColor(QPalette::Base, ground);
          widget->setPalette(p);
        }
      }
      break;
    case Change::Bold:
      if (kind == Kind::StatusBar) {
        widget->update();
      } else if (widget != nullptr && kind != Kind::PopupMenu && widget->font().bold() != c.Bold()) {
        QFont f = widget->font();
        f.setBold(c.Bold());
        widget->setFont(f);
      }
      break;
    case Change::Text:
      if (auto* edit = qobject_cast<QLineEdit*>(object)) {
        const QString text = Q(static_cast<forms::Edit&>(c).Text());
        if (edit->text() != text) edit->setText(text);
      }
      break;
    case Change::Items:
    case Change::ItemIndex:
      if (auto* combo = qobject_cast<QComboBox*>(object)) {
        const auto& list = static_cast<forms::ComboBox&>(c);
        if (what == Change::Items) {
          QStringList items;
          for (const std::string& item : list.Items()) items << Q(item);
          combo->clear();
          combo->addItems(items);
        }
        combo->setCurrentIndex(list.ItemIndex());
      }
      break;
    case Change::ActivePage:
      if (auto* tabs = qobject_cast<QTabWidget*>(object)) {
        const int page = static_cast<forms::PageControl&>(c).ActivePageIndex();
        // An input on the page that goes is let go of first: hidden with
        // the focus, it would pass the focus along the chain, and a screen
        // reader would announce whatever lay next (the first tool button)
        // before the program puts the focus where it belongs.
        if (QWidget* focused = QApplication::focusWidget();
            page != tabs->currentIndex() && focused != nullptr && tabs->currentWidget() != nullptr &&
            tabs->currentWidget()->isAncestorOf(focused))
          focused->clearFocus();
        tabs->setCurrentIndex(page);
      }
      break;
    case Change::Checked:
      if (auto* box = qobject_cast<QCheckBox*>(object)) {
        box->setChecked(static_cast<forms::CheckBox&>(c).Checked());
      } else if (action != nullptr) {
        const bool checked = static_cast<forms::Command&>(c).Checked();
        action->setCheckable(checked || action->isCheckable());
        action->setChecked(checked);
      }
      break;
    case Change::Cell:
    case Change::Title:
    case Change::CurrentCell:
      if (auto* table = qobject_cast<QTableWidget*>(object)) {
        if (auto* values = dynamic_cast<forms::ValueListEditor*>(&c)) {
          if (what == Change::Title) {
            if (column == 0 || column == 1)
              table->setHorizontalHeaderItem(column, new QTableWidgetItem(Q(values->Title(column))));
          } else if (row >= 1 && row <= values->RowCount() && (column == 0 || column == 1)) {
            if (what == Change::CurrentCell) {
              // Shown selected, not made the view's current cell: a table
              // view tells a screen reader of a focus on its current cell
              // whenever that moves, focused or not, which drew the reader
              // from the input being typed into at every recalculation.
              // Every recalculation marks a cell in all six tables; only a
              // change is passed on.
              const QModelIndex cell = table->model()->index(row - 1, column);
              QItemSelectionModel& selection = *table->selectionModel();
              const QItemSelection marked = selection.selection();
              if (marked.size() != 1 || marked.front().topLeft() != cell || marked.front().bottomRight() != cell)
                selection.select(cell, QItemSelectionModel::ClearAndSelect);
            } else
              table->item(row - 1, column)->setText(Q(column == 0 ? values->Key(row) : values->Value(row)));
          }
        } else if (auto* grid = dynamic_cast<forms::StringGrid*>(&c); grid != nullptr && what == Change::Cell) {
          if (column >= 0 && row >= 0 && column < grid->ColCount() && row < grid->RowCount())
            table->item(row, column)->setText(Q(grid->Cell(column, row)));
        }
      }
      break;
    case Change::Lines:
      if (auto* edit = qobject_cast<QPlainTextEdit*>(object)) {
        const auto& rich = static_cast<forms::RichEdit&>(c);
        const QString text = Joined(rich.Lines());
        if (edit->toPlainText() != text) edit->setPlainText(text);
        SetBoldLines(*edit->document(), rich.BoldLines());
      }
      break;
    case Change::DateTime:
      if (auto* edit = qobject_cast<QDateTimeEdit*>(object)) {
        const QDateTime value = QDateTime::fromSecsSinceEpoch(static_cast<forms::DateTimePicker&>(c).DateTime());
        if (edit->dateTime() != value) edit->setDateTime(value);
      }
      break;
    case Change::ShortCut:
      // A menu item shows its action's key; the key itself works through
      // the actions.
      if (action != nullptr && kind == Kind::MenuItem)
        action->setShortcut(
            QKeySequence::fromString(Q(static_cast<forms::Command&>(c).ShortCut()), QKeySequence::PortableText));
      break;
    case Change::ImageIndex:
      if (auto* command = dynamic_cast<forms::Command*>(&c)) {
        if (auto* button = qobject_cast<QAbstractButton*>(object))
          button->setIcon(Icon(command->ImageIndex()));
        else if (action != nullptr)
          action->setIcon(Icon(command->ImageIndex()));
      }
      break;
    case Change::Interval:
      if (auto* timer = qobject_cast<QTimer*>(object)) timer->setInterval(static_cast<forms::Timer&>(c).Interval());
      break;
    case Change::Focus:
      if (widget != nullptr) {
        // An edit the program moves into has its text selected, as when the
        // Tab key moves into it: a value typed after Ctrl+Z replaces the
        // offset's length instead of being added to its digits.
        const bool entering = widget->window()->focusWidget() != widget;
        widget->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(widget); edit != nullptr && entering) edit->selectAll();
      }
      break;
    case Change::Shown: break;
  }
}

}  // namespace zorvan::desktop
