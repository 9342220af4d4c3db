#pragma once
// Draws the printed report's page (report/page.h) with Qt: on a printer
// chosen in the print dialog, or into a PDF file. One painter for both, so
// that the paper and the PDF are the same page.
//
// Millimetres become device pixels as the page says: each coordinate on
// its own, x × horizontal dpi / 25.4 and y × vertical dpi / 25.4, rounded
// to the nearest pixel; rules are so many device pixels high. Pictures are
// SVG, drawn as vectors. Texts are real text in the face the page names,
// with a cell height (ascent plus descent) of the page's inches.

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <functional>
#include <string>

#include "report/page.h"

class QPainter;
class QPagedPaintDevice;

namespace zorvan::print {

// The face that stands in when the page's face (the working window's
// "Tahoma") is not installed: Liberation Sans, Debian's fonts-liberation2,
// whose widths are close to it (a little narrower), so that no name runs
// into its value at 75 mm. Whatever fontconfig offers first (usually DejaVu
// Sans) is wider and would.
inline constexpr const char* kFallbackFace = "Liberation Sans";

// The face the page's texts are drawn in: `face` when a font of that family
// is installed, else kFallbackFace.
QString ReportFace(const std::string& face);

// The resource path of a picture's SVG file (the arrangement drawings are
// the tabs' drawings too).
const char* PictureResource(report::Picture picture);

// The SVG of a picture with the maker's texts filled in; empty when there is
// none.
QByteArray PictureSvg(report::Picture picture, const report::MakerTexts& maker);

// Draws the page's items in order on `painter`, which is active on a device
// whose printable area starts at the painter's origin. Stops at the first
// item that cannot be drawn: false, with `error` saying why.
//
// The layout is made for the printable area of an A4 or Letter sheet
// upright. Where the area is smaller (the sheet turned, wide margins, a
// smaller sheet), the whole page is drawn smaller, just enough that all of
// it lies on the paper: a results block cut off at the bottom of the sheet
// would be a report with its numbers missing. Texts count from where they
// start; a text longer than its line runs on as it would on any sheet.
bool PaintPage(QPainter& painter, const report::Page& page, const report::MakerTexts& maker, std::string& error);

// PaintPage refuses a printable area on which the page would be drawn at
// this factor or smaller.
inline constexpr double kSmallestReadableScale = 0.1;

// The factor by which PaintPage draws the page on a printable area of
// `width` × `height` device pixels at `dpi_x` × `dpi_y` with texts
// `line_height` pixels high: 1 where the page fits, else the largest that
// brings it inside.
double FitScale(const report::Page& page, double line_height, int dpi_x, int dpi_y, int width, int height);

// A PDF document made in memory by `draw` on a writer with `layout` at 600
// dots per inch, titled `title`, then saved as `path` through the one
// safe-save path: the name holds the whole new file or what it held before,
// never a part, and is never written through a link or into a device. False,
// with `error` saying why, when drawing or saving fails.
using PdfDrawing = std::function<bool(QPagedPaintDevice& device, std::string& error)>;
bool SavePdfDocument(const std::string& path, const QPageLayout& layout, const QString& title,
                     const PdfDrawing& draw, std::string& error);

// The page drawn as one page of a PDF document, for SavePdfDocument.
PdfDrawing PageDrawing(const report::Page& page, const report::MakerTexts& maker);

// The page as a one-page PDF document in memory: A4 portrait, no margins,
// 600 dots per inch, titled with the page's document name.
bool MakePdf(const report::Page& page, const report::MakerTexts& maker, QByteArray& pdf, std::string& error);

// MakePdf saved as `path` through the one safe-save path.
bool SavePdf(const std::string& path, const report::Page& page, const report::MakerTexts& maker,
             std::string& error);

}  // namespace zorvan::print
