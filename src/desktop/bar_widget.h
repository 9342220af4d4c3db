#pragma once
// An owner-drawn bar: the home-made menu bar at the top of the main window
// and the hint bar at its bottom. What it shows (text, brush, font) comes
// from the shell each time it is painted; a press and a click are only
// reported.

#include <QFrame>
#include <QWidget>
#include <functional>

class QAccessibleInterface;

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
  // A bar whose click opens an address is a link: see LinkPanel.
  void MakeLink();

 signals:
  void Pressed(int x, Qt::MouseButton button);
  void Clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::function<shell::BarDrawing()> drawing_;
};

// A panel a click on which opens an address (the about box's mail to the
// maker). Like the bottom bar made a link, it is reached by Tab, shows the
// focus with a dotted frame, and Enter, Return or Space press it; the mouse
// stays the window's business. A screen reader meets both as links it can
// press, named by their hint when they have no name of their own.
class LinkPanel : public QFrame {
  Q_OBJECT

 public:
  explicit LinkPanel(QWidget* parent = nullptr);

 signals:
  void Clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

// The accessibility factory that lets a screen reader see the links above
// as links; nullptr for anything else.
QAccessibleInterface* LinkAccessible(const QString& class_name, QObject* object);

}  // namespace zorvan::desktop
