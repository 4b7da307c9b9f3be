/*
 * Prints jobs through one QPainter, either as flowing lines or as text and pictures placed in
 * twips. Measuring text or drawing creates the job's QPrinter on demand, and the first mark starts
 * the painter on it. EndJob closes both and returns a failure text, empty when nothing went wrong,
 * after which the next call opens a new job. The orientation carries over from job to job, while
 * the line position restarts with each new printer.
 */
#include "platform/qt/services/qt_printer.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/qt/qt_text.h"
#include "platform/twips.h"

namespace zephra::platform {

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kTwipsPerPoint = 20;

QFont Face(const PrintFont& font) {
  QFont face(ToQString(font.Name));
  // The hint matters when the named family is missing: Qt then prefers a fixed-pitch substitute.
  face.setStyleHint(QFont::TypeWriter);
  face.setPointSize(font.Size);
  face.setBold(font.Bold);
  face.setItalic(font.Italic);
  face.setUnderline(font.Underline);
  return face;
}

// Red sits in the low byte: 0x00FF8000 gives red 0, green 128, blue 255.
QColor Colour(std::uint32_t value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

}  // namespace

QtPrinter::QtPrinter(Target target, std::filesystem::path pdfFile)
    : target_(target), pdfFile_(std::move(pdfFile)) {}

QtPrinter::~QtPrinter() {
  if (painter_.isActive()) painter_.end();
}

// Callers share one printer until EndJob drops it, so the choice of printer or file is made once a
// job.
QPrinter& QtPrinter::Prepare() {
  if (printer_) return *printer_;
  printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  const QPrinterInfo system = QPrinterInfo::defaultPrinter();
  if (target_ == Target::PdfFile || system.isNull()) {
    std::filesystem::path file = pdfFile_;
    // `jobs_` counts the finished jobs: with report.pdf and one job done, the next file is
    // report-2.pdf.
    if (jobs_ > 0) file.replace_filename(pdfFile_.stem().string() + "-" + std::to_string(jobs_ + 1) + pdfFile_.extension().string());
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(QString::fromStdString(file.string()));
  } else {
    printer_->setPrinterName(system.printerName());
  }
  printer_->setDocName("Zephra Baseball Report");
  printer_->setPageOrientation(orientation_ == PageOrientation::Portrait ? QPageLayout::Portrait
                                                                         : QPageLayout::Landscape);
  y_ = 0;
  return *printer_;
}

bool QtPrinter::Begin() {
  Prepare();
  if (painter_.isActive()) return true;
  // A start that failed is not tried again at each further mark; EndJob clears the flag for the
  // next job.
  if (started_) return false;
  started_ = true;
  if (!painter_.begin(printer_.get())) {
    failure_ = "The printer could not start the job.";
    return false;
  }
  return true;
}

void QtPrinter::PrintLine(std::string_view text, const PrintFont& font) {
  if (!Begin()) return;
  const QFont face = Face(font);
  painter_.setFont(face);
  painter_.setPen(Colour(font.Color));
  const QFontMetricsF metrics(face, printer_.get());
  const double page = printer_->pageLayout().paintRectPixels(printer_->resolution()).height();
  // A line that does not fit whole opens a new page: with 1000 pixels of height and a spacing of
  // 30, a line at 960 stays and the next, at 990, moves. At the top of a page the test is skipped,
  // so a line taller than the page causes no blank pages.
  if (y_ > 0 && y_ + metrics.lineSpacing() > page) {
    if (!printer_->newPage()) failure_ = "The printer could not start a new page.";
    y_ = 0;
  }
  // Qt places text by its baseline, so the ascent is added to the line's top.
  painter_.drawText(QPointF(0, y_ + metrics.ascent()), ToQString(text));
  y_ += metrics.lineSpacing();
}

void QtPrinter::SetOrientation(PageOrientation orientation) {
  orientation_ = orientation;
  // Once painting has begun the change is just remembered, and Prepare applies it to the next
  // job's printer.
  if (printer_ && !painter_.isActive()) {
    printer_->setPageOrientation(orientation == PageOrientation::Portrait ? QPageLayout::Portrait
                                                                          : QPageLayout::Landscape);
  }
}

TwipsSize QtPrinter::PageSize() {
  // This is the whole sheet, margins included: 612 by 792 points gives 12240 by 15840 twips.
  const QRectF page = Prepare().pageLayout().fullRectPoints();
  return {page.width() * kTwipsPerPoint, page.height() * kTwipsPerPoint};
}

// At 1200 dots per inch, 720 twips are half an inch, thus 600 pixels.
double QtPrinter::Pixels(double twips) { return twips / kTwipsPerInch * Prepare().resolution(); }

QPointF QtPrinter::Device(double x, double y) {
  // The painter's origin is the corner of the printable area.
  const QPoint corner = Prepare().pageLayout().paintRectPixels(printer_->resolution()).topLeft();
  // With a printable area that starts 100 pixels in at 600 dots per inch, x = 1440 lands at 600 -
  // 100 = 500.
  return QPointF(Pixels(x) - corner.x(), Pixels(y) - corner.y());
}

double QtPrinter::TextWidth(std::string_view text, const PrintFont& font) {
  // Measured against the printer, so the width agrees with what DrawText paints. Prepare also
  // makes sure `printer_` is set for the division below.
  const QFontMetricsF metrics(Face(font), &Prepare());
  return metrics.horizontalAdvance(ToQString(text)) * kTwipsPerInch / printer_->resolution();
}

double QtPrinter::TextHeight(const PrintFont& font) {
  const QFontMetricsF metrics(Face(font), &Prepare());
  return metrics.height() * kTwipsPerInch / printer_->resolution();
}

void QtPrinter::DrawText(double x, double y, std::string_view text, const PrintFont& font) {
  // Placed text neither moves `y_` nor breaks the page, unlike PrintLine.
  if (!Begin()) return;
  const QFont face = Face(font);
  painter_.setFont(face);
  painter_.setPen(Colour(font.Color));
  const QFontMetricsF metrics(face, printer_.get());
  const QPointF at = Device(x, y);
  painter_.drawText(QPointF(at.x(), at.y() + metrics.ascent()), ToQString(text));
}

std::optional<TwipsSize> QtPrinter::PictureSize(const std::filesystem::path& file) {
  const QImage image(QString::fromStdString(file.string()));
  if (image.isNull()) return std::nullopt;
  return TwipsSize{static_cast<double>(image.width()) * kTwipsPerPixel, static_cast<double>(image.height()) * kTwipsPerPixel};
}

void QtPrinter::DrawPicture(const std::filesystem::path& file, double x, double y, double width, double height) {
  const QImage image(QString::fromStdString(file.string()));
  // The image is tested first, so an unreadable file does not start the painting.
  if (image.isNull() || !Begin()) return;
  const QPointF at = Device(x, y);
  painter_.drawImage(QRectF(at.x(), at.y(), Pixels(width), Pixels(height)), image);
}

std::string QtPrinter::EndJob() {
  std::string failure = std::move(failure_);
  failure_.clear();
  // The earliest failure is the one reported. `end()` stands before the `failure.empty()` test so
  // that the painter is closed even when a failure is already noted, and it must run before the
  // printer it paints on is reset.
  if (printer_ && painter_.isActive() && !painter_.end() && failure.empty()) {
    failure = "The printer could not finish the job.";
  }
  if (printer_ && printer_->printerState() == QPrinter::Error && failure.empty()) {
    failure = "The printer reported an error.";
  }
  // A printer made just for measuring counts as a job too.
  if (printer_) ++jobs_;
  printer_.reset();
  started_ = false;
  return failure;
}

}  // namespace zephra::platform
