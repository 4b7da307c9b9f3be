// Writes the user's manual, a Markdown text, as the PDF the Help menu opens:
//   zephra_manual_pdf <manual.md> <program folder>
// The file takes the name the Help menu looks for in the program folder.

#include <QFile>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <filesystem>
#include <iostream>

#include "shell/menus/help_documents.h"

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::cerr << "usage: zephra_manual_pdf <manual.md> <program folder>\n";
    return 2;
  }
  // The build runs without a screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  QFile source(QString::fromLocal8Bit(argv[1]));
  if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
    std::cerr << "zephra_manual_pdf: cannot read " << argv[1] << '\n';
    return 1;
  }
  QTextDocument manual;
  // The manual holds no markup of its own: text in angle brackets
  // ("Baseball-<kind>-….zip") is text, not a tag that would swallow the rest.
  manual.setMarkdown(QString::fromUtf8(source.readAll()),
                     QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub | QTextDocument::MarkdownNoHTML));

  const std::filesystem::path folder = argv[2];
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / zephra::shell::ManualFileName();
  const std::filesystem::path part = file.string() + ".part";
  {
    QPdfWriter writer(QString::fromStdString(part.string()));
    writer.setTitle("Zephra Baseball Manual");
    writer.setCreator("Zephra Baseball");
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
    manual.print(&writer);
  }
  std::error_code failed;
  std::filesystem::rename(part, file, failed);
  if (failed || std::filesystem::file_size(file, failed) < 100) {
    std::cerr << "zephra_manual_pdf: cannot write " << file << '\n';
    return 1;
  }
  return 0;
}
