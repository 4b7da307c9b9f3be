/*
 * Copies one of two text files from the league folder into the common report file, then notes that
 * a report was written. The source is checked first, so a failed request leaves the previous
 * report in place.
 */
#include "teams/transactions/legacy_reports.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "store/files/file_names.h"
#include "store/league/league_tables.h"
#include "store/basics/report_file.h"
#include "store/setup/folders_state.h"
#include "teams/lineup_card/card_facts.h"

namespace zephra::teams {

bool LegacyReportsOffered() { return store::League().LeagueRules.LegacySeasonNumber > 0; }

bool WriteLegacyReport(LegacyReport report) {
  const std::filesystem::path folder = store::Folders().LeagueFolder;
  const std::filesystem::path source =
      store::ResolveFileName(folder, report == LegacyReport::Retirements ? "Retirements.txt" : "Rookies.txt");
  std::error_code error;
  const auto size = std::filesystem::file_size(source, error);
  // Both tests are needed: for a missing file file_size sets the error and returns the largest
  // possible value, not 0.
  if (error || size == 0) {
    Beep();
    return false;
  }
  std::vector<std::string> lines;
  store::AppendTextFileLines(source, lines);
  std::string text;
  // Each line, the last included, gets a CR LF ending.
  for (const std::string& line : lines) text += line + "\r\n";
  store::WriteFileAtomically(store::ResolveFileName(folder, store::kReportFile), text);
  store::NoteReportWritten();
  return true;
}

}  // namespace zephra::teams
