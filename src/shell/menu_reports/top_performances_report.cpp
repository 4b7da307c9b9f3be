/*
 * Builds two text reports line by line and returns them as strings. The player report reads a
 * stored table of best performances, while the team report loads the game scores and has its
 * candidates picked from them. Both write the heading of a list even when nothing follows it, and
 * share the month and abbreviation helpers.
 */
#include "shell/menu_reports/top_performances_report.h"

#include <array>

#include "narration/state.h"
#include "postgame/leaders/leader_boards.h"
#include "postgame/leaders/top_performances_cleanup.h"
#include "shell/snapshot/games/high_team_lists.h"
#include "store/basics/line_writer.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/game_scores.h"
#include "store/league/teams/league_teams.h"

namespace zephra::shell {

namespace {

struct PrintedList {
  int List;
  const char* Title;
};

// The number selects the list in the table and the row order sets the print order, so the numbers
// may have gaps. The array size has to match the rows: a missing row would leave a null Title,
// from which no std::string can be made.
constexpr std::array<PrintedList, 20> kPlayerLists{{
    {1, "Plate Appearances"}, {2, "At Bats"}, {3, "Hits"}, {4, "Doubles"}, {5, "Triples"},
    {6, "Home Runs"}, {7, "Runs"}, {8, "Runs Batted In"}, {9, "Base On Balls"}, {10, "Strikeouts"},
    {11, "Stolen Bases"}, {12, "Total Bases"}, {13, "Errors"}, {14, "Batting Game Score"}, {20, "Pitches"},
    {22, "Hits Allowed"}, {23, "Earned Runs"}, {24, "Base On Balls Allowed"}, {25, "Strikeouts"},
    {28, "Pitching Game Score"},
}};
constexpr int kSlotsPrinted = 10;
constexpr int kBothTeamsEntries = 10;

// Only the league's own teams: an extra team's games are not among them.
bool LeagueTeam(int team) { return team >= 1 && team <= 80; }

// The range test guards the array index. The team report does not check months itself, so a bad
// one prints as an empty name there.
std::string Month(int month) { return month >= 1 && month <= 12 ? narration::Names().MonthAbbreviations[month] : ""; }

std::string Abbreviation(int team) { return store::Teams(team).Abbreviation.Str(); }

}  // namespace

std::vector<std::string> TopPerformancesPlayerLines() {
  store::TopPerformancesRecord table = postgame::TopPerformancesTable();
  const bool valid = table.Marker == store::kTopPerformancesMarker;
  // Cleans the local copy, and only once the marker shows that the table holds real content.
  // Without it the loop below prints bare titles.
  if (valid) postgame::CleanTopPerformances(table);
  store::LineWriter out;
  out.Line("Top Performances - Player");
  out.EndLine();
  for (const PrintedList& list : kPlayerLists) {
    out.Line("    " + std::string(list.Title));
    for (int slot = 1; valid && slot <= kSlotsPrinted; ++slot) {
      // One index serves all the parallel arrays of the table, so the value, name, teams and date
      // belong to the same performance.
      const int e = store::LeaderTableEntry(slot, list.List);
      const int team = table.TeamNumbers[e];
      const int opponent = table.OpponentNumbers[e];
      const int month = table.Months[e];
      // Has to precede the team lookups below. A skipped slot leaves no blank line: two bad slots
      // of ten print eight lines.
      if (table.Values[e] == 0 || !LeagueTeam(team) || !LeagueTeam(opponent) || month < 1 || month > 12) continue;
      out.Line(store::RightJustified(std::to_string(table.Values[e]), 3) + " " + store::Padded(table.ShortNames[e]) +
               " " + store::Padded(store::Teams(team).Abbreviation) + " " + Month(month) + " " +
               std::to_string(table.Days[e]) + "(" + Abbreviation(opponent) + ")");
    }
    out.EndLine();
  }
  return out.Lines();
}

std::vector<std::string> TopPerformancesTeamLines() {
  store::LineWriter out;
  out.Line("Top Performances - Team");
  out.EndLine();
  // Has to run before the candidates are picked, and the loop below reads the same loaded scores.
  store::LoadGameScores();
  const auto found = HighTeamCandidates([](int) { return true; }, [](const HighTeamList& list) {
    return list.Of == HighScope::OneTeam ? list.MaxEntries : kBothTeamsEntries;
  });
  const store::LeagueTables& league = store::League();
  // found runs parallel to HighTeamLists(), so one index serves both.
  for (std::size_t l = 0; l < HighTeamLists().size(); ++l) {
    const HighTeamList& list = HighTeamLists()[l];
    out.Line("   " + std::string(list.Caption));
    for (const HighTeamCandidate& c : found[l]) {
      // Game numbers start at 1 and the vector at 0: game 1 is element 0.
      const store::ScheduleRecord& g = league.GameScores[static_cast<std::size_t>(c.Game - 1)].Game;
      const std::string date = Month(g.Month) + " " + std::to_string(g.Day);
      out.Write(store::RightJustified(std::to_string(c.Value), 2) + " ");
      if (list.Of == HighScope::OneTeam) {
        // Side 1 is the visitor; any other value is taken as the home team.
        const int team = c.Side == 1 ? g.VisitorTeam : g.HomeTeam;
        const int opponent = c.Side == 1 ? g.HomeTeam : g.VisitorTeam;
        out.Line(store::Padded(store::Teams(team).City) + "  " + date + " (" + Abbreviation(opponent) + ")");
      } else {
        out.Write(store::Teams(g.VisitorTeam).City.Str() + "-" + store::Teams(g.HomeTeam).City.Str());
        out.TabTo(35);
        out.Line(date);
      }
    }
    out.EndLine();
  }
  return out.Lines();
}

}  // namespace zephra::shell
