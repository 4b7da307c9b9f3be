/*
 * Builds the page as one string in a single pass over the shared report state. Report lines go
 * through the entity escaper, while the user's header and footer texts are written as they stand,
 * so markup in them takes effect.
 */
#include "reports/html_report.h"

#include <algorithm>
#include <string_view>

#include "reports/report_lines.h"
#include "reports/state.h"

namespace zephra::reports {

namespace {

void Line(std::string& out, std::string_view text) {
  out += text;
  out += "\r\n";
}

}  // namespace

void AppendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '&':
        out += "&amp;";
        break;
      default:
        out += c;
    }
  }
}

std::string HtmlStatReport() {
  const ReportState& r = Report();
  std::string out;
  Line(out, "<HTML>");
  Line(out, "<HEAD>");
  Line(out, "<BASEFONT FACE=COURIER NEW>");
  if (!r.HtmlHeaderText.empty()) Line(out, r.HtmlHeaderText);
  Line(out, "</HEAD>");
  Line(out, "<BODY>");
  Line(out, "<PRE>");
  // Lines count from 1, so the last usable index is size - 1; an empty vector gives -1 and the
  // loop does not run.
  const int count = std::min(r.HtmlLineCount, static_cast<int>(r.ReportLines.size()) - 1);
  bool titleWritten = false;
  for (int i = 1; i <= count; ++i) {
    std::string_view line = r.ReportLines[i];
    if (!line.empty() && line.front() == '.') continue;
    const std::size_t end = line.find_last_not_of(' ');
    // A line of blanks becomes empty but still gets its CR LF, which keeps the report's vertical
    // spacing.
    line = end == std::string_view::npos ? std::string_view() : line.substr(0, end + 1);
    if (i == 1) {
      out += "<B>";
      titleWritten = true;
    } else if (titleWritten) {
      out += "</B>";
      titleWritten = false;
    }
    AppendEscaped(out, line);
    out += "\r\n";
  }
  Line(out, "</PRE>");
  if (const std::string notice = LeftOutNotice(); !notice.empty()) Line(out, "<P><I>" + notice + ".</I></P>");
  if (!r.HtmlFooterText.empty()) Line(out, r.HtmlFooterText);
  Line(out, "</BODY>");
  Line(out, "</HTML>");
  return out;
}

}  // namespace zephra::reports
