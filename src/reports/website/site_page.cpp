/*
 * Collects a page's lines in memory and writes them to the site's folder in one go. Tag keeps a
 * line unchanged while Text escapes it first, so the caller's choice of method decides what can
 * act as markup. Nothing reaches the disk before Write.
 */
#include "reports/website/site_page.h"

#include "platform/text_helpers.h"
#include "reports/html_report.h"
#include "store/files/file_names.h"
#include "store/setup/folders_state.h"

namespace zephra::reports {

std::filesystem::path WebsiteFolder() { return store::Folders().LeagueFolder / "WEBSITE"; }

std::string Html(std::string_view text) {
  std::string out;
  AppendEscaped(out, text);
  return out;
}

SitePage& SitePage::Tag(std::string line) {
  lines_.push_back(std::move(line));
  return *this;
}

SitePage& SitePage::Text(std::string_view line) { return Tag(Html(line)); }

SitePage& SitePage::ReportLines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    // Blanks are dropped only for this test; the heading keeps the line's own leading blanks.
    if (platform::LeftTrimmed(line).starts_with("League Le")) {
      Tag("<HR>").Tag("<FONT COLOR=RED FACE=ARIAL>").Tag("<H2>  " + Html(line) + "</H2>").Tag("</FONT>");
    } else {
      Text(line);
    }
  }
  return *this;
}

SitePage& SitePage::Foot() {
  return Tag("</PRE>").Tag("</FONT>").Tag("<HR>").Tag("<ADDRESS>").Text(kNoticeLine).Tag("</ADDRESS>").Tag("</BODY>").Tag(
      "</htmL>");
}

void SitePage::Write(std::string_view name) const {
  std::string text;
  // The last line gets its CR LF too.
  for (const std::string& line : lines_) text += line + "\r\n";
  store::WriteFileAtomically(WebsiteFolder() / std::string(name), text);
}

}  // namespace zephra::reports
