#include "desktop/bar_widget.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "print/report_painter.h"

namespace zorvan::desktop {

// The window's face stands in as the printed report's does where it is not
// installed. Naming an installed family also spares the font system its
// search for a substitute, which costs more than drawing the whole bar.
QFont ToQFont(const shell::Font& font) {
  QFont f(print::ReportFace(font.face));
  f.setPointSize(font.points);
  f.setBold(font.bold);
  return f;
}

QColor ToQColor(const forms::Colour& colour, const QWidget& widget, bool ground) {
  switch (colour.SystemColour()) {
    case forms::Colour::System::WindowText:
      return widget.palette().color(ground ? QPalette::Base : QPalette::WindowText);
    case forms::Colour::System::Window: return widget.palette().color(QPalette::Base);
    case forms::Colour::System::None: break;
  }
  return QColor(colour.R(), colour.G(), colour.B());
}

namespace {

// Presses `link` (emits its Clicked) as a user or a screen reader does.
void Press(QWidget& link) { QMetaObject::invokeMethod(&link, "Clicked"); }

// Whether `key` is one that presses a link, as it presses a button; then
// `link` is pressed, once for each press: a key held down opens the address
// once, not at every repeat.
bool PressedByKey(QWidget& link, const QKeyEvent& key) {
  if (key.modifiers() & ~Qt::KeypadModifier) return false;
  if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter && key.key() != Qt::Key_Space) return false;
  if (!key.isAutoRepeat()) Press(link);
  return true;
}

// The focus of a link: a dotted frame just inside `area`, in the colour of
// its text, so that it reads on any ground a look gives it.
void DrawFocusFrame(QPainter& painter, const QRect& area, const QColor& ink) {
  painter.setPen(QPen(ink, 1, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(area.adjusted(2, 2, -3, -3));
}

bool IsLink(const QWidget& widget) {
  return (qobject_cast<const LinkPanel*>(&widget) != nullptr || qobject_cast<const BarWidget*>(&widget) != nullptr) &&
         (widget.focusPolicy() & Qt::TabFocus) != 0;
}

class LinkInterface : public QAccessibleWidget {
 public:
  explicit LinkInterface(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Link) {}

  QString text(QAccessible::Text t) const override {
    QString text = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && text.isEmpty()) text = widget()->accessibleDescription();
    return text;
  }
  QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }
  void doAction(const QString& name) override {
    if (name == pressAction())
      Press(*widget());
    else
      QAccessibleWidget::doAction(name);
  }
};

}  // namespace

BarWidget::BarWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void BarWidget::MakeLink() { setFocusPolicy(Qt::TabFocus); }

void BarWidget::SetDrawing(std::function<shell::BarDrawing()> drawing) {
  drawing_ = std::move(drawing);
  update();
}

void BarWidget::paintEvent(QPaintEvent*) {
  if (!drawing_) return;
  const shell::BarDrawing d = drawing_();
  QPainter painter(this);
  // The panel's rectangle enlarged by a pixel on every side, then the text
  // at its left and top.
  painter.fillRect(rect().adjusted(-1, -1, 1, 1), ToQColor(d.brush, *this, true));
  painter.setFont(ToQFont(d.font));
  painter.setPen(ToQColor(d.font_colour, *this, false));
  painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QString::fromStdString(d.text));
  if (hasFocus()) DrawFocusFrame(painter, rect(), painter.pen().color());
}

void BarWidget::mousePressEvent(QMouseEvent* event) {
  emit Pressed(static_cast<int>(event->position().x()), event->button());
}

void BarWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (rect().contains(event->position().toPoint())) emit Clicked();
}

void BarWidget::keyPressEvent(QKeyEvent* event) {
  if (!PressedByKey(*this, *event)) QWidget::keyPressEvent(event);
}

LinkPanel::LinkPanel(QWidget* parent) : QFrame(parent) { setFocusPolicy(Qt::TabFocus); }

void LinkPanel::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  DrawFocusFrame(painter, rect(), palette().color(foregroundRole()));
}

void LinkPanel::keyPressEvent(QKeyEvent* event) {
  if (!PressedByKey(*this, *event)) QFrame::keyPressEvent(event);
}

QAccessibleInterface* LinkAccessible(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  return widget != nullptr && IsLink(*widget) ? new LinkInterface(widget) : nullptr;
}

}  // namespace zorvan::desktop
