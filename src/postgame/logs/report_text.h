#pragma once

#include <string>
#include <string_view>

namespace zephra::postgame {

// A plain-text report built line by line, as the report file holds it:
// lines end in CR LF, columns count from 1.
class ReportText {
 public:
  void Put(std::string_view text);
  // Pads with blanks to column n; a line already past it goes on at
  // column n of a new line.
  void Tab(int column);
  void EndLine();
  void Line(std::string_view text) {
    Put(text);
    EndLine();
  }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
  std::size_t lineStart_ = 0;
};

// A whole number right-aligned in width characters; cut to nothing.
std::string RightAligned(long long value, int width);
std::string RightAligned(std::string_view text, int width);
std::string LeftAligned(std::string_view text, int width);
// A record text's bytes with its zero bytes as blanks.
std::string RawText(std::string_view raw);

// Replaces the league's report file with the text.
void WriteReportFile(const ReportText& report);

}  // namespace zephra::postgame
