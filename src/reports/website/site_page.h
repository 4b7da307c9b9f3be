#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The pages of the league web site: their lines, escaping and writing.
namespace zephra::reports {

// The notice at the foot of every page.
inline constexpr char kNoticeLine[] = "Created with Zephra Baseball";

// The site's folder: "WEBSITE" in the league folder.
std::filesystem::path WebsiteFolder();

// `text` with "<", ">" and "&" as entities: league text and report lines
// never become markup.
std::string Html(std::string_view text);

// A page being written: its lines, each ended CR LF when written.
class SitePage {
 public:
  // Adds a line of markup as it stands.
  SitePage& Tag(std::string line);
  // Adds a line of report or league text, escaped.
  SitePage& Text(std::string_view line);
  // Adds report lines, escaped; a line beginning (after blanks) "League Le"
  // becomes a red second-level heading framed by a rule.
  SitePage& ReportLines(const std::vector<std::string>& lines);
  // The eight foot lines with the notice.
  SitePage& Foot();
  const std::vector<std::string>& Lines() const { return lines_; }
  // Writes the page whole into the site's folder under `name`, through a
  // temporary file. Throws store::FileError on failure.
  void Write(std::string_view name) const;

 private:
  std::vector<std::string> lines_;
};

}  // namespace zephra::reports
