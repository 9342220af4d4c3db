#pragma once
// The program's own pictures (drawn as SVG, compiled in as Qt resources):
// the image list of the commands, the warning indicators and the
// arrangement drawings, turned into pixmaps at the screen's density.

#include <QColor>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <utility>

namespace zorvan::desktop {

// `file` (a resource path) drawn into `size` logical pixels at `ratio`
// device pixels per logical pixel, keeping its proportions and centred;
// the rest is transparent. The text elements whose id is in `omitted` are
// left out: the window writes those with its own labels. A valid `ink`
// draws what the file draws in black in that colour, and a valid `paper`
// what it fills white. A null pixmap when the file cannot be drawn.
QPixmap SvgPixmap(const QString& file, QSize size, qreal ratio = 1.0, const QStringList& omitted = {},
                  const QColor& ink = {}, const QColor& paper = {});

// The picture of a command's image index (the window's image list); a
// null icon for an index that has none.
QIcon ImageListIcon(int index);

// The picture of a warning indicator, by the indicator's component name;
// empty for any other name.
QString WarningPictureFile(const QString& indicator);

// A label showing an SVG drawing, drawn when the label is first shown: the
// drawings of the tabs not yet opened cost nothing at start-up. The drawing
// is inked in the label's text colour on its ground, so that it reads in a
// dark look as in a light one, and drawn again when the look changes.
class SvgLabel : public QLabel {
 public:
  SvgLabel(const QString& file, QStringList omitted, QWidget* parent)
      : QLabel(parent), file_(file), omitted_(std::move(omitted)) {}
  const QString& File() const { return file_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Draw();
  QString file_;
  QStringList omitted_;
};

}  // namespace zorvan::desktop
