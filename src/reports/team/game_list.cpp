/*
 * Builds the text list of one team's games, finds the box score behind a list line, and writes the
 * list to the report file. BuildBoxList fills the daily starters grid first, because the lines of
 * unplayed games take their pitchers from it. It then adds to BoxLines and GameListNumbers in
 * step, one number per line, and BoxOfLine relies on that pairing. BoxOfLine and WriteGameScores
 * work on whatever the last build left in the shared state.
 */
#include "reports/team/game_list.h"

#include <algorithm>
#include <map>
#include <vector>

#include "narration/state.h"
#include "platform/text_helpers.h"
#include "reports/leader_boards/leader_rows.h"
#include "reports/team/team_lines.h"
#include "reports/team/team_reports_state.h"
#include "store/state/cursors.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/season_files.h"
#include "store/league/teams/team_files.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/report_file.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::reports {

namespace {

constexpr int kSeparatorLength = 199;
constexpr int kShortestGameLine = 40;

// The first `width` characters of a stored text, record padding as blanks.
template <class Text>
std::string RawField(const Text& text, std::size_t width) {
  // The raw text can hold null characters from the record's padding; they become blanks so that
  // they neither end up in the report nor upset the fixed columns.
  std::string field(text.Raw().substr(0, width));
  std::ranges::replace(field, '\0', ' ');
  return platform::Padded(field, width);
}

std::string MonthText(int month) {
  return month >= 1 && month <= 12 ? narration::Names().MonthAbbreviations[month] : std::string("   ");
}

// A number that is not a team still yields 15 blanks, which keeps the columns to its right in
// place.
std::string CityOf(int team) {
  return store::IsTeamNumber(team) ? RawField(store::Teams(team).City, 15) : std::string(15, ' ');
}

std::string AbbreviationOf(int team) { return store::IsTeamNumber(team) ? store::Teams(team).Abbreviation.Str() : ""; }

// The first flagged daily-lineup entry of the date names the starter.
int StarterSlot(int team, int month, int day, int gameOfDay) {
  // A bad team or date returns 0, meaning no starter, before the lineup tables are touched.
  if (!store::IsTeamNumber(team) || month < 1 || month > 12 || day < 1 || day > 31) return 0;
  store::ManagerRecord& manager = store::Managers(team);
  store::TeamLineupRecord& lineups = store::TeamLineups(team);
  for (int entry = 1; entry <= 10; ++entry) {
    const int slot = store::DailyLineupSlot(manager, lineups, month, day, entry, gameOfDay);
    // A flagged entry whose slot lies outside 1..100 is passed over and the search goes on with
    // the next entry.
    if (store::DailyLineupMark(manager, lineups, month, day, entry, gameOfDay) == 1 && slot >= 1 && slot <= 100) return slot;
  }
  return 0;
}

// An opponent's starter: his throwing hand and short name, from the
// league's players in memory.
std::string OpponentStarterText(int opponent, int slot) {
  // The roster slot leads to a league player number; an empty or out-of-range number gives an
  // empty text. The team number is not checked here, so callers pass only one that StarterSlot has
  // accepted.
  const int number = store::Teams(opponent).Roster[slot];
  store::LeaguePlayerTables& players = store::PlayerTables();
  if (number < 1 || number > players.LeaguePlayerCount) return {};
  const store::PlayerRecord& p = players.LeaguePlayers(number);
  return p.Throws.Str() + " " + p.ShortName.Str();
}

// Daily lineups are looked up for game 1 or 2 only, so a single game stored as 0 reads the lineup
// of game 1.
int ListedGameOfDay(int gameOfDay) { return gameOfDay == 2 ? 2 : 1; }

std::string PlayedLine(const store::GameScoreRecord& score, int team) {
  const store::ScheduleRecord& g = score.Game;
  // Side 1 is the visitor and side 2 the home team, so 3 - side below is the other club.
  const int side = g.VisitorTeam == team ? 1 : 2;
  const int opponent = side == 1 ? g.HomeTeam : g.VisitorTeam;
  const int runs = g.Runs[side];
  const int against = g.Runs[3 - side];
  std::string line = store::IsPlayoffGame(score) ? "P-" : "  ";
  line += MonthText(g.Month) + " " + RightIn(g.Day, 2) + " " + (side == 1 ? "@" : " ") + CityOf(opponent) + " ";
  line += runs > against ? "W" : "L";
  line += " " + RightIn(runs, 2) + "-" + platform::Padded(std::to_string(against), 2);
  const int innings = g.InningsPlayed;
  // Only games of unusual length show their innings: 11 gives " (11)", while 9 or an unset 0 gives
  // five blanks of the same width.
  line += innings == 9 || innings == 0 ? std::string(5, ' ') : RightIn(" (" + std::to_string(innings) + ")", 5);
  line += " " + RawField(g.TeamRecords[side], 7) + "   " + RawField(g.WinningPitcherText, 15) + " " +
          RawField(g.LosingPitcherText, 15) + " " + RawField(g.SavePitcherText, 15) + " " +
          RawField(score.LineTexts[store::LineIndex(1, side)], 60);
  return line;
}

std::string UnplayedLine(int game, int team) {
  const store::ScheduleRecord& g = store::League().Schedule[game];
  const bool visitor = g.VisitorTeam == team;
  const int opponent = visitor ? g.HomeTeam : g.VisitorTeam;
  std::string line = "  " + MonthText(g.Month) + " " + RightIn(g.Day, 2) + " " + (visitor ? "@" : " ") + CityOf(opponent) + " ";
  if (store::League().LeagueRules.UseDailyLineups != 1) return line;
  const TeamReportsState& state = TeamReports();
  line += " " + AbbreviationOf(team) + ": ";
  // The schedule number ties the game to its grid row. Rows in DailyStartRows count from 0 and the
  // grid has its headings in row 0, so the position found is raised by one.
  const auto row = std::ranges::find(state.DailyStartRows, game, &DailyStartRow::ScheduleGame);
  if (row == state.DailyStartRows.end()) return line + std::string(17, ' ');
  const auto r = static_cast<int>(row - state.DailyStartRows.begin()) + 1;
  line += platform::Padded(state.DailyStarts.Cell(r, 1), 20).substr(0, 20);
  return line + RightIn(AbbreviationOf(opponent), 3) + ": " + state.DailyStarts.Cell(r, 3);
}

bool Plays(const store::ScheduleRecord& g, int team) { return g.VisitorTeam == team || g.HomeTeam == team; }

}  // namespace

// Works in two passes. The first adds a row per game with the team's own starter; the second fills
// in the opposing starters, grouped by opponent so that a club met many times needs a single load.
// The team comes from SideTeam of the current side, which must be set beforehand.
void TeamReportsDisplayDailyStartGrid() {
  TeamReportsState& state = TeamReports();
  TeamGrid& grid = state.DailyStarts;
  grid = TeamGrid{};
  grid.Cells.push_back({"Date", "Starter", " Opp", "Opp Starter"});
  grid.Widths = {16, 36, 12, 36};  // hundredths of the grid's width
  state.DailyStartRows.clear();
  const store::Cursors& cursor = store::Cursor();
  const int team = store::Sides().SideTeam[cursor.CurrentSide];
  const int side = cursor.CurrentSide;
  std::map<int, int> starts;  // starts counted per roster slot
  std::map<int, std::vector<int>> rowsByOpponent;
  store::LeagueTables& league = store::League();
  for (int game = 1; game <= league.ScheduleCount; ++game) {
    const store::ScheduleRecord& g = league.Schedule[game];
    if (!Plays(g, team)) continue;
    const int opponent = g.VisitorTeam == team ? g.HomeTeam : g.VisitorTeam;
    DailyStartRow row{game, g.Month, g.Day, ListedGameOfDay(g.GameOfDay), opponent};
    std::vector<std::string> cells{MonthText(g.Month) + " " + std::to_string(g.Day), "", " " + AbbreviationOf(opponent), ""};
    const int slot = StarterSlot(team, row.Month, row.Day, row.GameOfDay);
    if (slot > 0) {
      // Counts the pitcher's starts in schedule order, so his third listed start reads "(3)" after
      // his name.
      const int n = ++starts[slot];
      cells[1] = store::Sides().SidePlayers(side, slot).ShortName.Str() + " (" + std::to_string(n) + ")";
    }
    grid.Cells.push_back(std::move(cells));
    state.DailyStartRows.push_back(row);
    // Remembers the grid row just added. Opponents that are not team numbers are left out, and
    // their last column stays empty.
    if (store::IsTeamNumber(opponent)) rowsByOpponent[opponent].push_back(grid.Rows() - 1);
  }
  for (const auto& [opponent, rows] : rowsByOpponent) {
    // StarterSlot reads the opponent's manager and lineup records, so they have to be loaded
    // before the rows below are filled.
    store::LoadManagerRecords(opponent);
    for (const int r : rows) {
      const DailyStartRow& row = state.DailyStartRows[static_cast<std::size_t>(r - 1)];
      const int slot = StarterSlot(opponent, row.Month, row.Day, row.GameOfDay);
      if (slot > 0) grid.Cell(r, 3) = OpponentStarterText(opponent, slot);
    }
  }
}

void BuildBoxList() {
  TeamReportsState& state = TeamReports();
  store::Cursors& cursor = store::Cursor();
  const int team = cursor.CurrentTeam;
  const int side = cursor.CurrentSide;
  // The starters grid takes its team from this entry, so it is set before the grid is built.
  store::Sides().SideTeam[side] = team;
  TeamReportsDisplayDailyStartGrid();
  state.BoxLines.clear();
  state.GameListNumbers.clear();
  const store::LeagueTables& league = store::League();
  // The played games in the setup's game-log order, sorted once: by date
  // and game of the day, newest first unless "Oldest To Newest".
  std::vector<int> played;
  // Game numbers count from 1 while the vector counts from 0; the loop stops at the smaller of the
  // stored count and the vector's size.
  for (int k = 1; k <= league.GameScoreCount && k <= static_cast<int>(league.GameScores.size()); ++k) {
    const store::ScheduleRecord& g = league.GameScores[static_cast<std::size_t>(k - 1)].Game;
    if (Plays(g, team) && g.Month >= 1 && g.Month <= 12 && g.Day >= 1 && g.Day <= 31 && g.GameOfDay <= 5) played.push_back(k);
  }
  const bool oldestFirst = store::Setup().GameLogSortChoice == 1;
  const auto date = [&](int k) {
    const store::ScheduleRecord& g = league.GameScores[static_cast<std::size_t>(k - 1)].Game;
    // One number that sorts by month, day and game. Days stay below 32 and games below 8, so the
    // parts do not overlap: June 14, game 2 is (6 * 32 + 14) * 8 + 2 = 1650, and June 15 starts at
    // 1656.
    return (g.Month * 32 + g.Day) * 8 + g.GameOfDay;
  };
  std::ranges::stable_sort(played, [&](int a, int b) { return oldestFirst ? date(a) < date(b) : date(a) > date(b); });
  for (const int k : played) {
    state.BoxLines.push_back(PlayedLine(league.GameScores[static_cast<std::size_t>(k - 1)], team));
    state.GameListNumbers.push_back(k);
  }
  state.GameListHeader = played.empty() ? kShortGameListHeader : kGameListHeader;
  std::vector<int> unplayed;
  for (int game = 1; game <= league.ScheduleCount; ++game) {
    const store::ScheduleRecord& g = league.Schedule[game];
    if (Plays(g, team) && store::HasStatus(g, 'U') && g.Month >= 1 && g.Month <= 12 && g.Day >= 1 && g.Day <= 31) {
      unplayed.push_back(game);
    }
  }
  // The game of the day is not part of this key; the stable sort leaves two games on one date in
  // schedule order.
  std::ranges::stable_sort(unplayed, [&](int a, int b) {
    return league.Schedule[a].Month * 32 + league.Schedule[a].Day < league.Schedule[b].Month * 32 + league.Schedule[b].Day;
  });
  if (!unplayed.empty()) {
    state.BoxLines.emplace_back(kSeparatorLength, '-');
    // The separator and the unplayed games carry 0, which keeps both lists the same length and
    // tells BoxOfLine that there is no played game.
    state.GameListNumbers.push_back(0);
  }
  for (const int game : unplayed) {
    state.BoxLines.push_back(UnplayedLine(game, team));
    state.GameListNumbers.push_back(0);
  }
  // Puts back the side and team read at the start, so the caller finds the cursors as they were.
  cursor.CurrentSide = side;
  cursor.CurrentTeam = team;
}

std::optional<ListedBox> BoxOfLine(int row) {
  const TeamReportsState& state = TeamReports();
  if (row < 0 || row >= static_cast<int>(state.BoxLines.size())) return std::nullopt;
  const std::string& line = state.BoxLines[static_cast<std::size_t>(row)];
  // The separator is 199 characters long and passes the length test, hence the test on its dashes.
  if (static_cast<int>(line.size()) < kShortestGameLine || line.starts_with("---")) return std::nullopt;
  const int game = state.GameListNumbers[static_cast<std::size_t>(row)];
  const store::LeagueTables& league = store::League();
  // Unplayed lines that show starters can be longer than 40 characters; their number 0 stops them
  // here.
  if (game < 1 || game > static_cast<int>(league.GameScores.size())) return std::nullopt;
  const store::ScheduleRecord& g = league.GameScores[static_cast<std::size_t>(game - 1)].Game;
  std::string name(platform::Trimmed(g.BoxFile.Str()));
  // The name comes from the league's data: only a box-score name is opened.
  if (!store::IsBoxScoreBaseName(name)) return std::nullopt;
  return ListedBox{game, std::move(name), g.ResultFormatYear};
}

void WriteGameScores() {
  const TeamReportsState& state = TeamReports();
  // The whole text is put together in memory first, so the file is written in one go.
  std::string text = state.GameListHeader + "\r\n";
  for (const std::string& line : state.BoxLines) text += line + "\r\n";
  store::WriteFileAtomically(store::ResolveFileName(store::Folders().LeagueFolder, store::kReportFile), text);
  store::NoteReportWritten();
}

}  // namespace zephra::reports
