/*
 * Builds one text report by running the chosen sections once for each ticked league and appending
 * their lines to the report file. The number of the pass doubles as the league filter: 1 and 2
 * pick a league, 3 takes both. Choices and dates live in one shared state, which the activation
 * fills with the day of the last played game. The file must be emptied before the first pass,
 * since the sections only add to it.
 */
#include "reports/league/quick_league_report.h"

#include <string>
#include <vector>

#include "narration/vocabulary/word_lists.h"
#include "platform/dialogs.h"
#include "platform/text_helpers.h"
#include "postgame/box_file/box_score_file.h"
#include "postgame/state.h"
#include "reports/league/league_leaders.h"
#include "reports/league/team_compare.h"
#include "reports/report_file_text.h"
#include "reports/report_router.h"
#include "reports/standings_report.h"
#include "reports/state.h"
#include "store/state/game_facts.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"

namespace zephra::reports {

namespace {

const std::string kSeparator(140, '_');

bool Played(const store::ScheduleRecord& game) { return store::HasStatus(game, 'P'); }

// The last played game of the schedule, in schedule order; 0 for none.
int LastPlayedGame() {
  const store::LeagueTables& league = store::League();
  int last = 0;
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    // No early exit: a later played entry replaces an earlier one, so the highest schedule number
    // wins, even if its date is earlier.
    if (Played(league.Schedule[n])) last = n;
  }
  return last;
}

std::string ScoreLine(const store::ScheduleRecord& game) {
  // Index 1 of Runs is the visitor's score and index 2 the home team's.
  std::string line = store::Teams(game.VisitorTeam).City.Str() + " " + std::to_string(game.Runs[1]) + " " +
                     store::Teams(game.HomeTeam).City.Str() + " " + std::to_string(game.Runs[2]);
  return platform::Padded(line, 35) + std::string(game.Title.Raw());
}

void PreviousDayScores(int filter) {
  std::vector<std::string> lines{kSeparator};
  const store::LeagueTables& league = store::League();
  const int last = LastPlayedGame();
  if (last == 0) {
    lines.emplace_back("No games played yet.");
    AppendReportFile(lines);
    return;
  }
  // Just the month and day are taken from the last played game; the loop below then collects the
  // other games of that day wherever they stand in the schedule.
  const int month = league.Schedule[last].Month;
  const int day = league.Schedule[last].Day;
  // A month outside 1..12 prints as an empty name instead of indexing beyond the name table.
  const std::string monthName = month >= 1 && month <= 12 ? std::string(narration::kMonthNames[static_cast<std::size_t>(month - 1)]) : "";
  lines.push_back(monthName + " " + std::to_string(day) + " Results");
  lines.emplace_back();
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    const store::ScheduleRecord& game = league.Schedule[n];
    if (!Played(game) || game.Month != month || game.Day != day) continue;
    if (GameCountsForLeague(game.VisitorTeam, game.HomeTeam, filter)) lines.push_back(ScoreLine(game));
  }
  AppendReportFile(lines);
}

// The replay batting, pitching and fielding grids of the pass's league,
// each in its own order: batting by average, pitching by earned run
// average, fielding by percentage.
void TeamRankings(int filter, const TeamLoader& load) {
  LeagueReportsState& state = LeagueReports();
  std::vector<std::string> lines{"", kSeparator, ""};
  // DISPLAYgrid takes its choices from this shared state; StatsIndex 1 becomes statistics set 2,
  // the replay. SeasonIndex is left as it stands, and `load` is called only when that asks for the
  // playoffs.
  state.StatsIndex = 1;
  // Pass 3 becomes entry 0 of the league list, all teams.
  state.TeamsIndex = filter == 1 || filter == 2 ? filter : 0;
  const CompareKind kinds[] = {CompareKind::Batting, CompareKind::Pitching, CompareKind::Fielding};
  for (CompareKind kind : kinds) {
    if (kind != CompareKind::Batting) lines.insert(lines.end(), {"", kSeparator, ""});
    state.ReportIndex = static_cast<int>(kind);
    // Each grid replaces the one before it in the shared state, so it must be printed before the
    // next kind is built.
    DISPLAYgrid(load);
    PrintTeamCompare(lines);
  }
  lines.emplace_back();
  AppendReportFile(lines);
}

void Leaders(int filter) {
  AppendReportFile({kSeparator});
  std::vector<std::string> lines = LeaderBoardLines(true, true, filter);
  lines.push_back(kSeparator);
  AppendReportFile(lines);
}

void BoxScores(int filter) {
  const QuickReportState& q = QuickReport();
  AppendReportFile({kSeparator, ""});
  // Month and day become one comparable number: April 15 is 415 and July 4 is 704. Both ends of
  // the range are included, and a start after the end selects no game.
  const int from = 100 * q.FromMonth + q.FromDay;
  const int to = 100 * q.ToMonth + q.ToDay;
  store::LeagueTables& league = store::League();
  postgame::BoxScoreState& box = postgame::Box();
  store::GameFacts& facts = store::CurrentGameFacts();
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    facts.CurrentScheduleGame = n;
    const store::ScheduleRecord& game = league.Schedule[n];
    const int date = 100 * game.Month + game.Day;
    if (!Played(game) || !GameCountsForLeague(game.VisitorTeam, game.HomeTeam, filter) || date < from || date > to) continue;
    // LoadBoxScore takes no arguments: the file name and the year reach it through the shared box
    // state, so both are set before the call.
    box.BoxFileName = std::string(platform::RightTrimmed(game.BoxFile.Raw()));
    box.GameYear = game.ResultFormatYear;
    std::vector<std::string> lines;
    // The year is tested again after the load, and it decides which of the two records the lines
    // are taken from. The limit of 80 bounds the loop whatever line count the header holds.
    if (!postgame::LoadBoxScore()) {
      // Another game's box must never stand in for this one.
      lines.push_back("The box score " + box.BoxFileName + " could not be read.");
    } else if (box.GameYear == 2004) {
      for (int i = 1; i <= box.CurrentBoxScore.Header.LineCount && i <= 80; ++i) {
        lines.emplace_back(platform::RightTrimmed(box.CurrentBoxScore.Lines[i].Raw()));
      }
    } else {
      for (int i = 1; i <= box.CurrentBoxSummary.Header.LineCount && i <= 80; ++i) {
        lines.emplace_back(platform::RightTrimmed(box.CurrentBoxSummary.Lines[i].Raw()));
      }
    }
    lines.push_back(kSeparator);
    lines.emplace_back();
    AppendReportFile(lines);
  }
}

}  // namespace

QuickReportState& QuickReport() {
  static QuickReportState state;
  return state;
}

bool GameCountsForLeague(int a, int b, int filter) {
  // One matching team is enough, so a game between the leagues appears in the pass of league 1 and
  // again in that of league 2.
  if (filter == 1 || filter == 2) return store::TeamLeagueByNumber(a) == filter || store::TeamLeagueByNumber(b) == filter;
  return true;
}

void ActivateQuickReport() {
  store::GameFacts& facts = store::CurrentGameFacts();
  facts.CurrentMonth = 4;
  facts.CurrentDay = 15;
  if (const int last = LastPlayedGame(); last != 0) {
    facts.CurrentMonth = store::League().Schedule[last].Month;
    facts.CurrentDay = store::League().Schedule[last].Day;
  }
  QuickReportState& q = QuickReport();
  q.FromMonth = q.ToMonth = facts.CurrentMonth;
  q.FromDay = q.ToDay = facts.CurrentDay;
}

void QuickLeagueReportRoutine(const TeamLoader& load) {
  QuickReportState& q = QuickReport();
  const int filter = q.QuickReportLeague;
  Standings().LeagueFilter = filter;
  // The standings belong to the first pass alone; BuildQuickLeagueReport raises the flag after
  // each pass.
  if (q.Standings && !q.QuickReportPassDone) DisplayStandings();
  if (q.PreviousDayScores) PreviousDayScores(filter);
  if (q.TeamRankings) TeamRankings(filter, load);
  if (q.Leaders) Leaders(filter);
  if (q.BoxScores) BoxScores(filter);
}

bool BuildQuickLeagueReport(const TeamLoader& load) {
  QuickReportState& q = QuickReport();
  // Tested before the file is touched, so a refusal leaves the previous report in place.
  if (!q.LeagueChecks[1] && !q.LeagueChecks[2] && !q.LeagueChecks[3]) {
    platform::Tell("You must select at least one league!", "You must select at least one league!");
    return false;
  }
  WriteReportFile({});
  q.QuickReportPassDone = false;
  for (int k = 1; k <= 3; ++k) {
    if (!q.LeagueChecks[k]) continue;
    q.QuickReportLeague = k;
    QuickLeagueReportRoutine(load);
    q.QuickReportPassDone = true;
  }
  Report().ReportKind = "QUICKLEAGUE";
  StatReportXXX();
  // The passes leave their league number in the shared standings filter; 0 clears it for later
  // use.
  Standings().LeagueFilter = 0;
  return true;
}

}  // namespace zephra::reports
