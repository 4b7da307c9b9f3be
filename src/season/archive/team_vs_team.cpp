/*
 * Lists the games the chosen clubs played against each other and sums up each pairing.
 * `BuildTeamVsTeam` makes one pass over the played games, writing a grid row and updating the pair
 * tallies together, then builds the summary grid from the finished tallies. If too few clubs are
 * chosen or no game fits, it returns early with a message and only the headings.
 * `TeamVsTeamReport` prints the summary first, then the games.
 */
#include "season/archive/team_vs_team.h"

#include <algorithm>
#include <array>

#include "platform/text_helpers.h"
#include "season/archive/archive_text.h"
#include "season/archive/played_game_box.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/line_writer.h"

namespace zephra::season {

namespace {

constexpr std::array<const char*, 8> kGridHeadings{"Date", "", "Road", "Home", "Win", "Loss", "Save", "Season Series"};
constexpr std::array<const char*, 7> kSumHeadings{"Team Wins", "Opponent Wins", "Road",       "Home",
                                                  "     Runs", "       Hits",   "    Errors"};

// Tallies by an ordered pair of team numbers.
class PairTable {
 public:
  // One more than the highest team number in both directions, so team numbers index directly
  // without an offset.
  PairTable() : cells_((store::kMaxTeamNumber + 1) * (store::kMaxTeamNumber + 1), 0) {}
  // The order of the pair matters: `wins(3, 5)` is what 3 won against 5, `wins(5, 3)` the reverse.
  // Nothing is range-checked here, so callers test `IsTeamNumber` first.
  int& operator()(int x, int y) { return cells_[static_cast<std::size_t>(x * (store::kMaxTeamNumber + 1) + y)]; }

 private:
  std::vector<int> cells_;
};

std::string City(int team) { return store::IsTeamNumber(team) ? store::Teams(team).City.Str() : ""; }
std::string Abbreviation(int team) { return store::IsTeamNumber(team) ? store::Teams(team).Abbreviation.Str() : ""; }
std::string N(int n) { return std::to_string(n); }

store::GridTable Headed(const auto& headings) {
  store::GridTable grid(1, static_cast<int>(headings.size()), 1);
  for (std::size_t c = 0; c < headings.size(); ++c) grid.Cell(0, static_cast<int>(c)) = headings[c];
  return grid;
}

void ReportRows(const store::GridTable& grid, const auto& width, std::vector<std::string>& lines) {
  for (int row = 0; row < grid.Rows(); ++row) {
    std::string line;
    for (int col = 0; col < grid.Cols(); ++col) {
      // Leading blanks, as in "     Runs", only serve the grid and are dropped so the report
      // columns line up at the left.
      line += store::LeftPadded(platform::LeftTrimmed(grid.Cell(row, col)), width(col));
    }
    lines.push_back(std::move(line));
  }
}

}  // namespace

TeamVsTeamLogs EmptyTeamVsTeamLogs() {
  TeamVsTeamLogs logs;
  logs.Grid = Headed(kGridHeadings);
  logs.SumGrid = Headed(kSumHeadings);
  // The empty name stands for the heading row, so a grid row and its box file share the same
  // index.
  logs.RowBoxFiles = {""};
  return logs;
}

TeamVsTeamLogs BuildTeamVsTeam(const std::vector<int>& teams, const std::vector<bool>& selected, int mustInclude) {
  TeamVsTeamLogs logs = EmptyTeamVsTeamLogs();
  std::vector<bool> flags(store::kMaxTeamNumber + 1, false);
  int chosen = 0;
  // `teams` and `selected` run in parallel; entries beyond the shorter list are ignored.
  for (std::size_t i = 0; i < teams.size() && i < selected.size(); ++i) {
    if (!selected[i] || !store::IsTeamNumber(teams[i])) continue;
    flags[static_cast<std::size_t>(teams[i])] = true;
    ++chosen;
  }
  if (chosen < 2) {
    logs.Message = kTooFewTeams, logs.Title = kTooFewTeamsTitle;
    return logs;
  }
  PairTable wins, homeWins, runs, hits, errors;
  const auto& scores = store::League().GameScores;
  for (std::size_t i = 0; i < scores.size(); ++i) {
    const store::ScheduleRecord& g = scores[i].Game;
    const int v = g.VisitorTeam, h = g.HomeTeam;
    if (!store::IsTeamNumber(v) || !store::IsTeamNumber(h)) continue;
    if (!flags[static_cast<std::size_t>(v)] || !flags[static_cast<std::size_t>(h)]) continue;
    // Both clubs are already known to be chosen; a `mustInclude` other than 0 further limits the
    // list to that club's games.
    if (mustInclude != 0 && v != mustInclude && h != mustInclude) continue;
    const int row = logs.Grid.AddRow();
    // Must go with each `AddRow` to keep the indexes equal. Records count from 1, so index 0 gives
    // "BOX1".
    logs.RowBoxFiles.push_back(PlayedGameBoxName(static_cast<int>(i) + 1));
    store::GridTable& grid = logs.Grid;
    grid.Cell(row, 0) = GameDate(g.Month, g.Day);
    if (g.InningsPlayed != 9) grid.Cell(row, 1) = N(g.InningsPlayed) + " Inn ";
    grid.Cell(row, 2) = City(v) + Str(g.Runs[1]);
    grid.Cell(row, 3) = City(h) + Str(g.Runs[2]);
    grid.Cell(row, 4) = std::string(g.WinningPitcherText.Raw());
    grid.Cell(row, 5) = std::string(g.LosingPitcherText.Raw());
    grid.Cell(row, 6) = std::string(g.SavePitcherText.Raw());
    // A tie counts as the home club's win.
    if (g.Runs[2] < g.Runs[1]) {
      ++wins(v, h);
    } else {
      ++wins(h, v);
      // Home wins are a part of `wins`, not an addition to it; road wins are found later by
      // subtraction.
      ++homeWins(h, v);
    }
    runs(v, h) += g.Runs[1], runs(h, v) += g.Runs[2];
    hits(v, h) += g.Hits[1], hits(h, v) += g.Hits[2];
    errors(v, h) += g.Errors[1], errors(h, v) += g.Errors[2];
    // The tallies already include this game, so the cell shows the series as it stood after it, in
    // record order: 2 to 1 after three games.
    grid.Cell(row, 7) = City(v) + " " + N(wins(v, h)) + " " + City(h) + " " + N(wins(h, v));
  }
  // Only the heading row is there, so no game fitted.
  if (logs.Grid.Rows() == 1) {
    logs.Message = kNoTeamGames, logs.Title = kNoTeamGamesTitle;
    return logs;
  }
  // Without `mustInclude` a pairing appears twice, once from each club's view; with it, only from
  // that club's.
  for (const int t : teams) {
    if (mustInclude != 0 && t != mustInclude) continue;
    if (!store::IsTeamNumber(t)) continue;
    for (const int o : teams) {
      // Each listed game gave one club a win, so the sum is the number of games between the two,
      // and pairings without one are skipped.
      if (!store::IsTeamNumber(o) || wins(t, o) + wins(o, t) < 1) continue;
      store::GridTable& sum = logs.SumGrid;
      const int row = sum.AddRow();
      sum.Cell(row, 0) = City(t) + " " + N(wins(t, o));
      sum.Cell(row, 1) = City(o) + " " + N(wins(o, t));
      // "Road" covers the games in the park of `o`: the road wins of `t` beside the home wins of
      // `o`. If `t` won 7, 4 at home, and `o` won 5, 3 at home, this cell shows 3 and 3 and the
      // next one 4 and 2, together 12 games.
      sum.Cell(row, 2) = Abbreviation(t) + " " + N(wins(t, o) - homeWins(t, o)) + "  " + Abbreviation(o) + " " + N(homeWins(o, t));
      sum.Cell(row, 3) = Abbreviation(t) + " " + N(homeWins(t, o)) + "  " + Abbreviation(o) + " " + N(wins(o, t) - homeWins(o, t));
      sum.Cell(row, 4) = N(runs(t, o)) + "-" + N(runs(o, t));
      sum.Cell(row, 5) = N(hits(t, o)) + "-" + N(hits(o, t));
      sum.Cell(row, 6) = N(errors(t, o)) + "-" + N(errors(o, t));
    }
  }
  return logs;
}

std::vector<std::string> TeamVsTeamReport(const TeamVsTeamLogs& logs) {
  std::vector<std::string> lines;
  // The first four columns hold city or abbreviation texts and get 20 characters; the three pairs
  // of totals need only 9.
  ReportRows(logs.SumGrid, [](int col) { return col <= 3 ? 20 : 9; }, lines);
  lines.emplace_back();
  ReportRows(logs.Grid, [](int col) { return col == 0 ? 8 : 20; }, lines);
  return lines;
}

}  // namespace zephra::season
