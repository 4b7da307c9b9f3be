/*
 * Turns the league folder's fixed-length highlight records into display text and collects chosen
 * ones in the report file. That file itself is the package: nothing about it is held in memory
 * here, so the caller must say whether it was started. Saving writes the whole package again with
 * the new highlight at its end, and a second file gets that highlight alone.
 */
#include "postgame/viewers/highlight_package.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "narration/state.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"
#include "store/records/record_file.h"
#include "store/basics/report_file.h"
#include "store/setup/folders_state.h"
#include "store/setup/text_items.h"

namespace zephra::postgame {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPackageTitle = "Baseball Highlight Package";
constexpr char kSingleHighlightFile[] = "Highlights.txt";
// A package this short holds its title at most.
constexpr std::uint64_t kShortestPackage = 50;

fs::path LeagueFile(std::string_view name) { return store::ResolveFileName(store::Folders().LeagueFolder, name); }

// The blank comes on top of one in the label, so inning 7 reads "Inning:", two blanks, "7".
std::string WithLeadingBlank(int n) { return " " + std::to_string(n); }

// The number is checked before it indexes the team table; one that is no team number gives an
// empty city.
std::string City(int team) {
  return store::IsTeamNumber(team) ? store::Teams(team).City.Str() : std::string();
}

std::string MonthAbbreviation(int month) {
  return month >= 1 && month <= 12 ? narration::Names().MonthAbbreviations[month] : std::string();
}

// The highlight's lines as the package holds them: headers, a blank line,
// the rows that are not blank, a rule.
std::string HighlightText(const HighlightView& h) {
  // Rows that are empty or hold only spaces are dropped and the rest close up, so the block's
  // length varies with the highlight.
  std::string text = h.Header1 + "\n" + h.Header2 + "\n\n";
  for (const std::string& row : h.Rows) {
    if (row.find_first_not_of(' ') != std::string::npos) text += row + "\n";
  }
  return text + std::string(50, '_') + "\n";
}

}  // namespace

int HighlightCount() {
  const store::RecordFile file(LeagueFile(game::kHighlightsFile), game::kHighlightRecordLength);
  if (!file.Exists()) return 0;
  // The 0.9 rounds a partial record up before the fraction is cut: 2 records give 2.9, so 2, and
  // 2.5 give 3.4, so 3. A tail shorter than a tenth of a record adds nothing.
  return static_cast<int>(
      store::Int(static_cast<double>(file.ByteLength()) / static_cast<double>(game::kHighlightRecordLength) + 0.9));
}

HighlightView ReadHighlight(int n) {
  n = std::max(n, 1);
  const store::RecordFile file(LeagueFile(game::kHighlightsFile), game::kHighlightRecordLength);
  // The count is checked before the read, so a number past the end never reaches Read. The headers
  // are built all the same, and their fixed labels still appear.
  const game::HighlightRecord r =
      file.Exists() && n <= HighlightCount() ? file.Read<game::HighlightRecord>(n) : game::HighlightRecord{};
  HighlightView view;
  for (int k = 1; k <= game::kHighlightLines; ++k) view.Rows[static_cast<std::size_t>(k - 1)] = r.Lines[k].Str();
  view.Header1 = MonthAbbreviation(r.Month) + WithLeadingBlank(r.Day) + std::string(8, ' ') + City(r.VisitorTeam) +
                 WithLeadingBlank(r.VisitorRuns) + "  " + City(r.HomeTeam) + WithLeadingBlank(r.HomeRuns);
  view.Header2 = "Inning: " + WithLeadingBlank(r.Inning) + "       Outs: " + WithLeadingBlank(r.Outs) +
                 "        Bases: " + std::string(r.Bases.bytes.data(), r.Bases.bytes.size());
  return view;
}

void ClearHighlightPackage() {
  store::WriteFileAtomically(LeagueFile(store::kReportFile), "");
  store::NoteReportWritten();
}

void SaveToHighlightPackage(const HighlightView& highlight, bool started) {
  const fs::path package = LeagueFile(store::kReportFile);
  // The write below replaces the whole file, so a started package has to be read back first. When
  // it is not started, whatever the report file held is dropped.
  std::string text = started ? store::ReadTextFile(package).value_or(std::string())
                             : std::string(kPackageTitle) + "\n\n";
  const std::string lines = HighlightText(highlight);
  store::WriteFileAtomically(package, text + lines);
  store::NoteReportWritten();
  // Replaced at each save, so it holds the latest highlight only, under a title of its own.
  store::WriteFileAtomically(LeagueFile(kSingleHighlightFile), std::string(kPackageTitle) + "\n\n" + lines);
}

// Through the file layer, as the package was written.
bool HighlightPackageEmpty() {
  // The title and its two line ends take 28 characters, while the rule closing a highlight alone
  // takes 50, so one saved highlight is enough to pass the limit. A file whose size cannot be had
  // counts as 0, thus empty.
  return store::Files().FileSize(LeagueFile(store::kReportFile)).value_or(0) < kShortestPackage;
}

}  // namespace zephra::postgame
