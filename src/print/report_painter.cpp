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
#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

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
  const QString face = ReportFace(page.font_face);
  const QFont regular = TextFont(face, false, page.cell_height_inch, device);
  const QFont bold = TextFont(face, true, page.cell_height_inch, device);
  // On a printable area too small for the layout the page is drawn smaller,
  // on an area as much larger as it is drawn smaller, so that the pictures
  // anchored to its edges stay in the paper's corners.
  int width = device->width(), height = device->height();
  const double line_height = std::max(QFontMetricsF(regular, device).height(), QFontMetricsF(bold, device).height());
  const double scale = FitScale(page, line_height, dpi_x, dpi_y, width, height);
  // Margins that leave (almost) no paper: a page drawn at a tenth of its
  // size or less is a speck nobody can read, and on no paper at all
  // nothing; neither is a printed report.
  if (!(scale > kSmallestReadableScale)) {
    error = "the printable area is too small for the page";
    return false;
  }
  painter.save();
  if (scale < 1) {
    painter.scale(scale, scale);
    width = static_cast<int>(width / scale);
    height = static_cast<int>(height / scale);
  }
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
        painter.restore();
        return false;
      }
      renderer.render(&painter, QRectF(x, y, Pixels(image->width, dpi_x), Pixels(image->height, dpi_y)));
    }
  }
  painter.restore();
  return true;
}

double FitScale(const report::Page& page, double line_height, int dpi_x, int dpi_y, int width, int height) {
  // What is drawn at fixed places, in device pixels: texts from where they
  // start, rules and pictures whole.
  struct Box {
    double left, top, right, bottom;
  };
  std::vector<Box> fixed;
  for (const report::Item& item : page.items) {
    if (const auto* text = std::get_if<report::Text>(&item)) {
      const double x = Pixels(text->x, dpi_x), y = Pixels(text->y, dpi_y);
      fixed.push_back({x, y, x, y + line_height});
    } else if (const auto* rule = std::get_if<report::Rule>(&item)) {
      const double y = Pixels(rule->y, dpi_y);
      fixed.push_back({double(Pixels(rule->left, dpi_x)), y, double(Pixels(rule->right, dpi_x)), y + rule->pixels});
    } else if (const auto* image = std::get_if<report::Image>(&item); !image->from_right && !image->from_bottom) {
      const double x = Pixels(image->x, dpi_x), y = Pixels(image->y, dpi_y);
      fixed.push_back({x, y, x + Pixels(image->width, dpi_x), y + Pixels(image->height, dpi_y)});
    }
  }
  double need_width = 0, need_height = 0;
  for (const Box& b : fixed) {
    need_width = std::max(need_width, b.right);
    need_height = std::max(need_height, b.bottom);
  }
  // A picture anchored to an edge lies beyond what stands at fixed places
  // beside it, and on the paper.
  for (const report::Item& item : page.items) {
    const auto* image = std::get_if<report::Image>(&item);
    if (image == nullptr || (!image->from_right && !image->from_bottom)) continue;
    const double offset_x = Pixels(image->x, dpi_x), offset_y = Pixels(image->y, dpi_y);
    const double w = Pixels(image->width, dpi_x), h = Pixels(image->height, dpi_y);
    need_width = std::max(need_width, image->from_right ? offset_x : offset_x + w);
    need_height = std::max(need_height, image->from_bottom ? offset_y : offset_y + h);
    if (image->from_right && !image->from_bottom) {
      for (const Box& b : fixed)
        if (b.bottom > offset_y && b.top < offset_y + h) need_width = std::max(need_width, b.right + offset_x);
    } else if (image->from_bottom && !image->from_right) {
      for (const Box& b : fixed)
        if (b.right > offset_x && b.left < offset_x + w) need_height = std::max(need_height, b.bottom + offset_y);
    }
  }
  // A millimetre to spare: each position is rounded to the device's pixels
  // on its own.
  need_width += Pixels(1, dpi_x);
  need_height += Pixels(1, dpi_y);
  double scale = 1;
  if (need_width > width) scale = std::min(scale, width / need_width);
  if (need_height > height) scale = std::min(scale, height / need_height);
  return scale;
}

namespace {

QPageLayout A4Portrait() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter,
                     QMarginsF(0, 0, 0, 0));
}

// `draw` on a PDF writer over memory: the whole document in `pdf`.
bool DrawPdf(QByteArray& pdf, const QPageLayout& layout, const QString& title, const PdfDrawing& draw,
             std::string& error) {
  pdf.clear();
  QBuffer buffer(&pdf);
  buffer.open(QIODevice::WriteOnly);
  bool drawn = false;
  {
    QPdfWriter writer(&buffer);
    writer.setPageLayout(layout);
    writer.setResolution(600);
    writer.setTitle(title);
    writer.setCreator(title);
    drawn = draw(writer, error);
  }
  buffer.close();
  if (!drawn) return false;
  if (pdf.isEmpty()) {
    error = "the PDF document is empty";
    return false;
  }
  return true;
}

}  // namespace

bool SavePdfDocument(const std::string& path, const QPageLayout& layout, const QString& title,
                     const PdfDrawing& draw, std::string& error) {
  QByteArray pdf;
  if (!DrawPdf(pdf, layout, title, draw, error)) return false;
  return platform::ReplaceFile(path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())), "",
                               &error);
}

PdfDrawing PageDrawing(const report::Page& page, const report::MakerTexts& maker) {
  return [&page, &maker](QPagedPaintDevice& device, std::string& error) {
    QPainter painter;
    if (!painter.begin(&device)) {
      error = "the PDF document cannot be started";
      return false;
    }
    const bool painted = PaintPage(painter, page, maker, error);
    if (!painter.end() && painted) {
      error = "the PDF document cannot be finished";
      return false;
    }
    return painted;
  };
}

bool MakePdf(const report::Page& page, const report::MakerTexts& maker, QByteArray& pdf, std::string& error) {
  return DrawPdf(pdf, A4Portrait(), Q(page.document_name), PageDrawing(page, maker), error);
}

bool SavePdf(const std::string& path, const report::Page& page, const report::MakerTexts& maker,
             std::string& error) {
  return SavePdfDocument(path, A4Portrait(), Q(page.document_name), PageDrawing(page, maker), error);
}

}  // namespace zorvan::print
