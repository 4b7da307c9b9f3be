#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The "Team History" tab: every season of the shown franchise that the
// chosen encyclopedia holds, one row a season, with its all-time record.
namespace zephra::teams {

enum class HistoryView { General, Batting, Pitching, Fielding };

struct HistoryRequest {
  HistoryView View = HistoryView::General;
  bool PreviousSeasonsOnly = false;  // "Previous Seasons!"
  bool Playoffs = false;             // "Playoff History!"
};

struct TeamHistory {
  std::vector<std::string> Titles;
  std::vector<int> Widths;  // twips, before the font scale
  std::vector<std::vector<std::string>> Rows;
  // `HistoryRowRecords`: the record number of each row's season.
  std::vector<int> RowRecords;
  int AllTimeWins = 0;
  int AllTimeLosses = 0;
};

// Innings from outs: 770 gives "256.2", 771 gives "257".
std::string HistoryInningsText(int outs);

// " All-Time: 1234-1000 .552 ", empty without a decision.
std::string AllTimeRecordText(int wins, int losses);

// The team-season file of the chosen encyclopedia; empty when its name is
// not a plain file name.
std::filesystem::path EncyclopediaTeamFile();

// Builds the rows for `CurrentTeam` from the encyclopedia's team-season file
// (a missing file gives no rows); sets `StatSet` to 2.
TeamHistory BuildTeamHistory(const HistoryRequest& request);

}  // namespace zephra::teams
