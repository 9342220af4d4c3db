#include "desktop/bar_widget.h"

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

BarWidget::BarWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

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
}

void BarWidget::mousePressEvent(QMouseEvent* event) {
  emit Pressed(static_cast<int>(event->position().x()), event->button());
}

void BarWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (rect().contains(event->position().toPoint())) emit Clicked();
}

}  // namespace zorvan::desktop
