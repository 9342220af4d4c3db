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

}  // namespace

void SvgLabel::Draw() {
  const QColor ink = palette().color(QPalette::WindowText);
  // White stays white under dark ink; under light ink it takes the ground.
  const QColor paper = ink.lightness() < 128 ? QColor(Qt::white) : palette().color(QPalette::Window);
  setPixmap(SvgPixmap(file_, size(), devicePixelRatioF(), omitted_, ink, paper));
}

void SvgLabel::showEvent(QShowEvent* event) {
  if (pixmap().isNull()) Draw();
  QLabel::showEvent(event);
}

void SvgLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() != QEvent::PaletteChange && event->type() != QEvent::StyleChange) return;
  // Drawn again now when it is on screen, else when it is next shown.
  if (isVisible())
    Draw();
  else
    setPixmap(QPixmap());
}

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
  return QIcon(new SvgIconEngine(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(file))));
}

QString WarningPictureFile(const QString& indicator) {
  if (indicator == QLatin1String("Image_5")) return QStringLiteral(":/icons/warning_stress.svg");
  if (indicator == QLatin1String("Image_7")) return QStringLiteral(":/icons/warning_effect.svg");
  if (indicator == QLatin1String("Image_81")) return QStringLiteral(":/icons/warning_small.svg");
  if (indicator == QLatin1String("Image_82")) return QStringLiteral(":/icons/warning_rise.svg");
  return {};
}

}  // namespace zorvan::desktop
