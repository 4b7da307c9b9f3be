#pragma once

#include <string>
#include <vector>

#include "platform/printer.h"

namespace zephra::test {

// Records every printed line with its font and every ended job; a job ends
// with `failure` (empty: printed). Installs itself while it lives.
class RecordingPrinter : public platform::Printer {
 public:
  struct Line {
    std::string Text;
    platform::PrintFont Font;
  };
  RecordingPrinter() { platform::InstallPrinter(this); }
  ~RecordingPrinter() override { platform::InstallPrinter(nullptr); }
  void PrintLine(std::string_view text, const platform::PrintFont& font) override {
    lines.push_back({std::string(text), font});
  }
  std::string EndJob() override {
    ++jobs;
    return failure;
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const Line& line : lines) texts.push_back(line.Text);
    return texts;
  }

  std::string failure;
  int jobs = 0;
  std::vector<Line> lines;
};

}  // namespace zephra::test
