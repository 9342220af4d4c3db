#include "desktop/pictures.h"

#include <QIconEngine>
#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <utility>

// The pictures are compiled into the view's static library, whose resource
// tables the linker keeps only when something refers to them.
static void InitPictureResources() {
  Q_INIT_RESOURCE(pictures);
  Q_INIT_RESOURCE(icons);
  Q_INIT_RESOURCE(skins);
}

namespace zorvan::desktop {

QPixmap SvgPixmap(const QString& file, QSize size, qreal ratio, const QStringList& omitted, const QColor& ink,
                  const QColor& paper) {
  static const bool resources = (InitPictureResources(), true);
  (void)resources;
  QFile source(file);
  if (!source.open(QIODevice::ReadOnly)) return {};
  QString svg = QString::fromUtf8(source.readAll());
  for (const QString& id : omitted)
    svg.remove(QRegularExpression(QStringLiteral("<text\\b[^>]*\\bid=\"%1\"[^>]*>.*?</text>").arg(id),
                                  QRegularExpression::DotMatchesEverythingOption));
  if (ink.isValid()) svg.replace(QLatin1String("\"#000\""), '"' + ink.name() + '"');
  if (paper.isValid()) svg.replace(QLatin1String("\"#fff\""), '"' + paper.name() + '"');
  QSvgRenderer renderer(svg.toUtf8());
  if (!renderer.isValid() || size.isEmpty()) return {};
  QPixmap pixmap(size * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  const QSizeF fitted = renderer.viewBoxF().size().scaled(QSizeF(size), Qt::KeepAspectRatio);
  const QPointF corner((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2);
  renderer.render(&painter, QRectF(corner, fitted));
  return pixmap;
}

namespace {

// An icon drawn from its SVG file at each size the window asks for (menus
// 16, tool buttons 24, more on a dense screen), only when it is asked for,
// and kept.
class SvgIconEngine final : public QIconEngine {
 public:
  explicit SvgIconEngine(QString file) : file_(std::move(file)) {}
  QIconEngine* clone() const override { return new SvgIconEngine(file_); }
  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    const QString key = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    auto found = drawn_.constFind(key);
    if (found == drawn_.constEnd()) found = drawn_.insert(key, SvgPixmap(file_, size));
    return *found;
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
    QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
    drawn.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect, drawn);
  }

 private:
  QString file_;
  QHash<QString, QPixmap> drawn_;
};

// Draws its label's SVG file when the label is shown and, when the drawing
// takes the look's colours, again when the look changes.
class SvgOnShow final : public QObject {
 public:
  SvgOnShow(QLabel& label, QString file, SvgInk ink, QStringList omitted)
      : QObject(&label), label_(label), file_(std::move(file)), ink_(ink), omitted_(std::move(omitted)) {
    label.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
        if (label_.pixmap().isNull()) Draw();
        break;
      case QEvent::PaletteChange:
      case QEvent::StyleChange:
        if (ink_ != SvgInk::Look) break;
        // Drawn again now when it is on screen, else when it is next shown.
        if (label_.isVisible())
          Draw();
        else
          label_.setPixmap(QPixmap());
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void Draw() {
    QColor ink, paper;
    if (ink_ == SvgInk::Look) {
      ink = label_.palette().color(QPalette::WindowText);
      // White stays white under dark ink; under light ink it takes the ground.
      paper = ink.lightness() < 128 ? QColor(Qt::white) : label_.palette().color(QPalette::Window);
    }
    label_.setPixmap(SvgPixmap(file_, label_.size(), label_.devicePixelRatioF(), omitted_, ink, paper));
  }

  QLabel& label_;
  QString file_;
  SvgInk ink_;
  QStringList omitted_;
};

}  // namespace

void ShowSvgWhenShown(QLabel& label, const QString& file, SvgInk ink, const QStringList& omitted) {
  new SvgOnShow(label, file, ink, omitted);
}

QIcon SvgIcon(const QString& file) { return QIcon(new SvgIconEngine(file)); }

QIcon ImageListIcon(int index) {
  const char* file = nullptr;
  switch (index) {
    case 9: file = "tab_l"; break;
    case 10: file = "tab_u"; break;
    case 11: file = "tab_z"; break;
    case 12: file = "tab_none"; break;
    case 13: file = "tab_bellows"; break;
    case 14: file = "print"; break;
    case 15: file = "help"; break;
    case 16: file = "about"; break;
    case 17: file = "language"; break;
    case 20: file = "open"; break;
    case 21: file = "save"; break;
    case 22: file = "clear"; break;
    default: return {};
  }
  return SvgIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(file)));
}

QString WarningPictureFile(const QString& indicator) {
  if (indicator == QLatin1String("Image_5")) return QStringLiteral(":/icons/warning_stress.svg");
  if (indicator == QLatin1String("Image_7")) return QStringLiteral(":/icons/warning_effect.svg");
  if (indicator == QLatin1String("Image_81")) return QStringLiteral(":/icons/warning_small.svg");
  if (indicator == QLatin1String("Image_82")) return QStringLiteral(":/icons/warning_rise.svg");
  return {};
}

}  // namespace zorvan::desktop
