#pragma once
// An owner-drawn bar: the home-made menu bar at the top of the main window
// and the hint bar at its bottom. What it shows (text, brush, font) comes
// from the shell each time it is painted; a press and a click are only
// reported.

#include <QWidget>
#include <functional>

#include "shell/shell.h"

namespace zorvan::desktop {

// The Qt font of a shell font: the bars are drawn and measured in it.
QFont ToQFont(const shell::Font& font);
// The Qt colour of a model colour; system colours follow `widget`'s palette.
QColor ToQColor(const forms::Colour& colour, const QWidget& widget, bool ground);

class BarWidget : public QWidget {
  Q_OBJECT

 public:
  explicit BarWidget(QWidget* parent = nullptr);
  // Where the bar's picture comes from; nothing is drawn without it.
  void SetDrawing(std::function<shell::BarDrawing()> drawing);

 signals:
  void Pressed(int x, Qt::MouseButton button);
  void Clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::function<shell::BarDrawing()> drawing_;
};

}  // namespace zorvan::desktop
