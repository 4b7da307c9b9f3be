#pragma once

#include <QPainter>
#include <filesystem>
#include <memory>

#include "platform/desktop/printer.h"

class QPrinter;

namespace zephra::platform {

// Prints through Qt on the system's default printer, or into PDF files:
// always when made for a file, else when the system has no printer. Each
// job is a file of its own: the first takes the file name given, the n-th
// that name with "-n" before its ending.
class QtPrinter : public Printer {
 public:
  enum class Target { DefaultPrinter, PdfFile };
  QtPrinter(Target target, std::filesystem::path pdfFile);
  ~QtPrinter() override;

  void PrintLine(std::string_view text, const PrintFont& font) override;
  void SetOrientation(PageOrientation orientation) override;
  TwipsSize PageSize() override;
  double TextWidth(std::string_view text, const PrintFont& font) override;
  double TextHeight(const PrintFont& font) override;
  void DrawText(double x, double y, std::string_view text, const PrintFont& font) override;
  std::optional<TwipsSize> PictureSize(const std::filesystem::path& file) override;
  void DrawPicture(const std::filesystem::path& file, double x, double y, double width, double height) override;
  std::string EndJob() override;

 private:
  // The job's printer, made on first use; painting begins on the first mark.
  QPrinter& Prepare();
  bool Begin();
  // Twips from the page's top left to the painter's device pixels.
  QPointF Device(double x, double y);
  double Pixels(double twips);

  Target target_;
  std::filesystem::path pdfFile_;
  std::unique_ptr<QPrinter> printer_;
  QPainter painter_;
  std::string failure_;
  double y_ = 0;
  bool started_ = false;  // the job's painting was begun, or tried
  int jobs_ = 0;
  PageOrientation orientation_ = PageOrientation::Portrait;
};

}  // namespace zephra::platform
