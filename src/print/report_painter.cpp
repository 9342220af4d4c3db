#include "print/report_painter.h"

#include <QBuffer>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <cmath>

#include "platform/safe_file.h"

// The pictures are compiled into this static library; the resource must be
// registered by name before the first use.
static void InitReportResources() {
  Q_INIT_RESOURCE(pictures);
  Q_INIT_RESOURCE(report_pictures);
}

namespace zorvan::print {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Device pixels of a length in millimetres at `dpi`.
int Pixels(double mm, int dpi) { return static_cast<int>(std::lround(mm * dpi / 25.4)); }

// The text font: the face at the pixel size whose ascent plus descent on
// this device comes nearest to the cell height.
QFont TextFont(const QString& face, bool bold, double cell_inch, QPaintDevice* device) {
  const int cell = static_cast<int>(std::lround(cell_inch * device->logicalDpiY()));
  QFont font(face);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(false);
  font.setPixelSize(std::max(cell, 1));
  const QFontMetricsF metrics(font, device);
  const double height = metrics.ascent() + metrics.descent();
  if (height > 0) font.setPixelSize(std::max(1, static_cast<int>(std::lround(cell * cell / height))));
  return font;
}

}  // namespace

const char* PictureResource(report::Picture picture) {
  switch (picture) {
    case report::Picture::Logo: return ":/report/logo.svg";
    case report::Picture::Opis: return ":/report/opis.svg";
    case report::Picture::Logotypy: return ":/report/logotypy.svg";
    case report::Picture::WWW: return ":/report/www.svg";
    case report::Picture::DrawingL: return ":/pictures/kompensacja_l.svg";
    case report::Picture::DrawingU: return ":/pictures/kompensacja_u.svg";
    case report::Picture::DrawingZ: return ":/pictures/kompensacja_z.svg";
    case report::Picture::DrawingB: return ":/pictures/brak_kompensacji.svg";
    case report::Picture::DrawingM: return ":/pictures/kompensator_mieszkowy.svg";
    case report::Picture::Drawing2Z: return ":/pictures/kompensacja_2z.svg";
  }
  return "";
}

QString ReportFace(const std::string& face) {
  const QString wanted = Q(face);
  for (const QString& family : QFontDatabase::families())
    if (family.compare(wanted, Qt::CaseInsensitive) == 0) return family;
  return QString::fromLatin1(kFallbackFace);
}

QByteArray PictureSvg(report::Picture picture, const report::MakerTexts& maker) {
  static const bool resources = (InitReportResources(), true);
  (void)resources;
  QFile file(QString::fromLatin1(PictureResource(picture)));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QString svg = QString::fromUtf8(file.readAll());
  const std::pair<const char*, const std::string*> fields[] = {
      {"{{NAME}}", &maker.name}, {"{{ADDRESS}}", &maker.address}, {"{{WEB}}", &maker.web_domain},
      {"{{MAIL}}", &maker.mail}};
  for (const auto& [key, value] : fields) svg.replace(QString::fromLatin1(key), Q(*value).toHtmlEscaped());
  return svg.toUtf8();
}

bool PaintPage(QPainter& painter, const report::Page& page, const report::MakerTexts& maker, std::string& error) {
  QPaintDevice* device = painter.device();
  if (!painter.isActive() || device == nullptr) {
    error = "the printer cannot be drawn on";
    return false;
  }
  const int dpi_x = device->logicalDpiX(), dpi_y = device->logicalDpiY();
  const int width = device->width(), height = device->height();
  const QString face = ReportFace(page.font_face);
  const QFont regular = TextFont(face, false, page.cell_height_inch, device);
  const QFont bold = TextFont(face, true, page.cell_height_inch, device);
  painter.setBackgroundMode(Qt::TransparentMode);
  painter.setPen(Qt::black);
  for (const report::Item& item : page.items) {
    if (const auto* text = std::get_if<report::Text>(&item)) {
      const QFont& font = text->bold ? bold : regular;
      painter.setFont(font);
      const QFontMetricsF metrics(font, device);
      // Top at y: the baseline lies one ascent lower. Nothing is clipped.
      painter.drawText(QPointF(Pixels(text->x, dpi_x), Pixels(text->y, dpi_y) + metrics.ascent()), Q(text->text));
    } else if (const auto* rule = std::get_if<report::Rule>(&item)) {
      const int left = Pixels(rule->left, dpi_x), top = Pixels(rule->y, dpi_y);
      painter.fillRect(QRect(left, top, Pixels(rule->right, dpi_x) - left, rule->pixels), Qt::black);
    } else if (const auto* image = std::get_if<report::Image>(&item)) {
      const int x = image->from_right ? width - Pixels(image->x, dpi_x) : Pixels(image->x, dpi_x);
      const int y = image->from_bottom ? height - Pixels(image->y, dpi_y) : Pixels(image->y, dpi_y);
      QSvgRenderer renderer(PictureSvg(image->picture, maker));
      if (!renderer.isValid()) {
        error = "the picture " + std::string(report::PictureName(image->picture)) + " cannot be drawn";
        return false;
      }
      renderer.render(&painter, QRectF(x, y, Pixels(image->width, dpi_x), Pixels(image->height, dpi_y)));
    }
  }
  return true;
}

bool MakePdf(const report::Page& page, const report::MakerTexts& maker, QByteArray& pdf, std::string& error) {
  QBuffer buffer(&pdf);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                     QPageLayout::Millimeter, QMarginsF(0, 0, 0, 0)));
    writer.setResolution(600);
    writer.setTitle(Q(page.document_name));
    writer.setCreator(Q(page.document_name));
    QPainter painter;
    if (!painter.begin(&writer)) {
      error = "the PDF document cannot be started";
      return false;
    }
    const bool painted = PaintPage(painter, page, maker, error);
    if (!painter.end() && painted) {
      error = "the PDF document cannot be finished";
      return false;
    }
    if (!painted) return false;
  }
  buffer.close();
  if (pdf.isEmpty()) {
    error = "the PDF document is empty";
    return false;
  }
  return true;
}

bool SavePdf(const std::string& path, const report::Page& page, const report::MakerTexts& maker,
             std::string& error) {
  QByteArray pdf;
  if (!MakePdf(page, maker, pdf, error)) return false;
  return platform::ReplaceFile(path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())), "",
                               &error);
}

}  // namespace zorvan::print
