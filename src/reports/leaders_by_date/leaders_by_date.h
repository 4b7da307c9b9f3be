#pragma once

#include <string>
#include <vector>

// Leaders over a range of dates, summed from the saved box scores of the
// games played in it, kept apart from the league's season totals.
namespace zephra::reports {

// The search filter, as list indexes.
struct ByDateChoices {
  int FirstMonth = 0;  // January
  int FirstDay = 0;
  int LastMonth = 11;  // December
  int LastDay = 30;
  int GameType = 0;  // 0 "Regular Season", 1 "Playoff Games"
  // 0 "Both Leagues", 1 and 2 a league, 3.. the team ListedTeams[entry - 3].
  int TeamEntry = 0;
  std::vector<int> ListedTeams;
  int BattingMinimum = 5;   // "3.1 PA/Game"
  int PitchingMinimum = 4;  // "1.0 IP/Game"
};

// One player's sums over the range.
struct ByDateTotals {
  int Team = 0;  // of his last counted box; 0 when no box counted him
  int G = 0, R = 0, SB = 0, AB = 0, H = 0, Doubles = 0, Triples = 0, HR = 0, RBI = 0, BB = 0, K = 0, HBP = 0,
      SH = 0, SF = 0;
  int PitchingGames = 0, Starts = 0, QualityStarts = 0, Saves = 0, Wins = 0, Losses = 0, EarnedRuns = 0,
      RunsAllowed = 0, Outs = 0, HitsAllowed = 0, HomeRunsAllowed = 0, WalksAllowed = 0, StrikeoutsAllowed = 0;
};

using ByDateGrid = std::vector<std::vector<std::string>>;

struct LeadersByDateState {
  // Row 0 the headings; row r's player at Players[r - 1] in filling order.
  ByDateGrid BattingRows;
  ByDateGrid PitchingRows;
  std::vector<int> BattingPlayers;
  std::vector<int> PitchingPlayers;
  // By player number (entry 0 unused).
  std::vector<ByDateTotals> Totals;
  int BattingHitByPitch = 0;
  int BattingSacrificeHits = 0;
  int BattingSacrificeFlies = 0;
  int PitchingOuts = 0;
  bool PitchingAscending = true;
  std::string MostValueablePlayerLabel;
  std::string MostValueablePitcherLabel;
};
LeadersByDateState& ByDate();
// Both grids back to their heading rows, the labels empty.
void ClearLeadersByDate();
// Forgets the boxes read so far.
void ForgetByDateBoxes();

ByDateGrid BattingHeadingRow();
ByDateGrid PitchingHeadingRow();

// The in-league teams 1..80 and 201..240 by city, as `LeagueList` lists them.
std::vector<int> ByDateTeams();

// `RefreshLeadersByDate`: false, after telling the user, when the last day
// lies before the first.
bool RefreshLeadersByDate(const ByDateChoices& choices);

// "Refresh": the untouched whole year is refused with "You must select a
// range of dates!"; otherwise the refresh above.
bool RefreshCommandClick(const ByDateChoices& choices);

// A grid's click on a heading: rows 1.. sorted on `column`, numbers as
// numbers and other texts as text.
void SortByDateRows(ByDateGrid& rows, int column, bool descending);

// The earliest and latest day among the played playoff games, as list
// indexes into `choices`; false when there is none.
bool PlayoffDates(ByDateChoices& choices);

// The text report of both grids as they stand, `maxRows` rows each (0 all).
std::vector<std::string> LeadersByDateReport(int maxRows);
// Writes it as the league's report and shows it. False, after telling the
// user, when the file cannot be written.
bool ViewLeadersByDateReport(int maxRows);

}  // namespace zephra::reports
