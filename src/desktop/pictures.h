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

namespace zorvan::desktop {

// `file` (a resource path) drawn into `size` logical pixels at `ratio`
// device pixels per logical pixel, keeping its proportions and centred;
// the rest is transparent. The text elements whose id is in `omitted` are
// left out: the window writes those with its own labels. A valid `ink`
// draws what the file draws in black in that colour, and a valid `paper`
// what it fills white. A null pixmap when the file cannot be drawn.
QPixmap SvgPixmap(const QString& file, QSize size, qreal ratio = 1.0, const QStringList& omitted = {},
                  const QColor& ink = {}, const QColor& paper = {});

// An icon drawn from the SVG `file` at each size it is shown at, when it is
// first shown at that size.
QIcon SvgIcon(const QString& file);

// The picture of a command's image index (the window's image list); a
// null icon for an index that has none.
QIcon ImageListIcon(int index);

// The picture of a warning indicator, by the indicator's component name;
// empty for any other name.
QString WarningPictureFile(const QString& indicator);

// How a label's drawing takes its colours.
enum class SvgInk {
  // As the file has them (logos, pictures in colour).
  Own,
  // Black in the label's text colour and white on its ground, so that a
  // line drawing reads in a dark look as in a light one; drawn again when
  // the look changes.
  Look,
};

// Shows the SVG `file` in `label`, drawn to the label's size when the label
// is first shown: a picture not yet seen costs nothing at start-up. The
// text elements whose id is in `omitted` are left out (see SvgPixmap).
void ShowSvgWhenShown(QLabel& label, const QString& file, SvgInk ink, const QStringList& omitted = {});

}  // namespace zorvan::desktop
