#pragma once

#include <QPainter>
#include <filesystem>
#include <memory>

#include "platform/printer.h"

class QPrinter;

namespace zephra::platform {

// Prints through Qt on the system's default printer, or into a PDF file:
// always when made for a file, else when the system has no printer.
class QtPrinter : public Printer {
 public:
  enum class Target { DefaultPrinter, PdfFile };
  QtPrinter(Target target, std::filesystem::path pdfFile);
  ~QtPrinter() override;

  void PrintLine(std::string_view text, const PrintFont& font) override;
  std::string EndJob() override;

 private:
  bool Begin();

  Target target_;
  std::filesystem::path pdfFile_;
  std::unique_ptr<QPrinter> printer_;
  QPainter painter_;
  std::string failure_;
  double y_ = 0;
};

}  // namespace zephra::platform
