/*
 * Prints text line by line with a painter on a printer that the first line creates and the end of
 * the job drops, so one object can run several jobs in turn. PrintLine returns nothing, so a
 * failure is kept and handed out by EndJob. The height used so far on the page is carried from
 * line to line in the printer's pixels.
 */
#include "platform/qt/qt_printer.h"

#include <QFontMetricsF>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/qt/qt_text.h"

namespace zephra::platform {

QtPrinter::QtPrinter(Target target, std::filesystem::path pdfFile)
    : target_(target), pdfFile_(std::move(pdfFile)) {}

QtPrinter::~QtPrinter() {
  // Ends a job left open while its printer still exists.
  if (painter_.isActive()) painter_.end();
}

bool QtPrinter::Begin() {
  // After a failed start the printer stays set and the painter inactive, so the job's later lines
  // are dropped without another try until EndJob resets it.
  if (printer_) return painter_.isActive();
  printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  const QPrinterInfo system = QPrinterInfo::defaultPrinter();
  if (target_ == Target::PdfFile || system.isNull()) {
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(QString::fromStdString(pdfFile_.string()));
  } else {
    printer_->setPrinterName(system.printerName());
  }
  printer_->setDocName("Zephra Baseball Report");
  y_ = 0;
  if (!painter_.begin(printer_.get())) {
    failure_ = "The printer could not start the job.";
    return false;
  }
  return true;
}

void QtPrinter::PrintLine(std::string_view text, const PrintFont& font) {
  if (!Begin()) return;
  QFont face(ToQString(font.Name));
  face.setStyleHint(QFont::TypeWriter);
  face.setPointSize(font.Size);
  face.setBold(font.Bold);
  face.setUnderline(font.Underline);
  painter_.setFont(face);
  // Red is the low byte: 0x0000FF prints red, 0xFF0000 blue.
  painter_.setPen(QColor(font.Color & 0xFF, (font.Color >> 8) & 0xFF, (font.Color >> 16) & 0xFF));
  const QFontMetricsF metrics(face, printer_.get());
  const double page = printer_->pageLayout().paintRectPixels(printer_->resolution()).height();
  // With a page of 1000, a spacing of 60 and y_ at 950, 1010 is too far and a new page starts. At
  // y_ 0 even a line taller than the page is printed, with no blank page before it.
  if (y_ > 0 && y_ + metrics.lineSpacing() > page) {
    if (!printer_->newPage()) failure_ = "The printer could not start a new page.";
    y_ = 0;
  }
  painter_.drawText(QPointF(0, y_ + metrics.ascent()), ToQString(text));
  y_ += metrics.lineSpacing();
}

std::string QtPrinter::EndJob() {
  std::string failure = std::move(failure_);
  failure_.clear();
  // end() is tested before failure.empty(), so the painter is closed even when an earlier failure
  // is already held; that first one is reported.
  if (printer_ && painter_.isActive() && !painter_.end() && failure.empty()) {
    failure = "The printer could not finish the job.";
  }
  if (printer_ && printer_->printerState() == QPrinter::Error && failure.empty()) {
    failure = "The printer reported an error.";
  }
  printer_.reset();
  return failure;
}

}  // namespace zephra::platform
