/*
 * Lines are printed to a PDF file in a temporary folder, and the result is judged by the text
 * EndJob returns, empty for success, and by the bytes of the file.
 */
#include "platform/qt/services/qt_printer.h"

#include <gtest/gtest.h>

#include <string>

#include "support/files/raw_file.h"
#include "support/files/temp_folder.h"

namespace zephra::platform {
namespace {

int Count(const std::string& text, const std::string& word) {
  int count = 0;
  // The search goes on one character after each match, so overlapping matches count too.
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++count;
  return count;
}

TEST(QtPrinterTest, LinesRunOnToNewPagesOfAPdfFile) {
  test::TempFolder folder;
  QtPrinter printer(QtPrinter::Target::PdfFile, folder / "out.pdf");
  PrintFont font;
  font.Size = 12;
  for (int i = 1; i <= 150; ++i) {
    font.Bold = i == 1;
    font.Underline = i == 1;
    printer.PrintLine("line " + std::to_string(i), font);
  }
  EXPECT_EQ(printer.EndJob(), "");
  const std::string pdf = test::ReadRaw(folder / "out.pdf");
  ASSERT_TRUE(pdf.starts_with("%PDF"));
  // "/Type /Page" is also found inside "/Type /Pages", so those matches are taken off: 4 matches
  // with 1 of them "/Type /Pages" mean 3 pages.
  EXPECT_GE(Count(pdf, "/Type /Page") - Count(pdf, "/Type /Pages"), 2);
}

TEST(QtPrinterTest, AJobThatCannotBeWrittenFailsWithAReason) {
  test::TempFolder folder;
  QtPrinter printer(QtPrinter::Target::PdfFile, folder / "missing" / "out.pdf");
  printer.PrintLine("line", PrintFont{});
  EXPECT_NE(printer.EndJob(), "");
  // The next job starts afresh.
  EXPECT_EQ(printer.EndJob(), "");
}

}  // namespace
}  // namespace zephra::platform
