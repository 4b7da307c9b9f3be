/*
 * Turns the league tables into the Team Rosters board. BuildBoard first counts the shown slots by
 * division and league row, which fixes the column widths, then chooses real or replay records for
 * the whole board. It sorts the shown slots once by TileOrderKey and deals them out division by
 * division, so each column keeps the sorted order. RecentLeagueText stands apart and only shortens
 * a folder path for display.
 */
#include "teams/team_slots/board_model.h"

#include <algorithm>

#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "teams/team_slots/division_slots.h"

namespace zephra::teams {

namespace {

constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kBlack = 0;

bool InUse(int team) { return store::Teams(team).InLeague == 1; }

std::string RecordText(int wins, int losses) { return std::to_string(wins) + "-" + std::to_string(losses); }

}  // namespace

std::array<int, 12> BoardDivisionOrder(bool reversed) {
  // Reversing turns round 1 to 4 and 5 to 8 only; divisions 9 to 12 stay at the right end of their
  // rows.
  if (reversed) return {4, 3, 2, 1, 9, 10, 8, 7, 6, 5, 11, 12};
  return {1, 2, 3, 4, 9, 10, 5, 6, 7, 8, 11, 12};
}

bool BoardShowsReplay() {
  return std::ranges::any_of(store::kTeamNumbers, [](int t) {
    const store::TeamRecord& team = store::Teams(t);
    return team.InLeague == 1 && team.Wins + team.Losses > 0;
  });
}

double TileOrderKey(const store::TeamRecord& team, int teamNumber, bool replay, bool shown) {
  const int wins = replay ? team.Wins : team.RealWins;
  const int losses = replay ? team.Losses : team.RealLosses;
  const int games = wins + losses;
  // A real season past 200 games is no season's record: it sorts as none.
  const bool counted = games > 0 && (replay || games < 200);
  // Team 5 in use at 90-72 and shown gets 555.6 + 1000 + 1295 = 2850.6.
  double key = counted ? 1000.0 * wins / games : 0.0;
  // Winless teams share a zero winning share, so losses separate them: 0-3 ranks above 0-5.
  if (wins == 0) key -= losses;
  if (shown) key += 1000;
  // For numbers up to 240 this adds at least 1060, which lifts a team in use above an open slot
  // without a record.
  if (team.InLeague == 1) key = key + 1300 - teamNumber;
  return key;
}

Board BuildBoard(bool showOpenSlots, bool reversed) {
  Board board;
  const auto shown = [showOpenSlots](int t) { return showOpenSlots || InUse(t); };
  for (int t : store::kTeamNumbers) {
    if (shown(t)) ++board.DivisionTeamCount[static_cast<std::size_t>(store::TeamDivision(t))];
  }
  for (int d = 1; d <= 12; ++d) {
    // A division with no shown slot takes up no column.
    if (board.DivisionTeamCount[static_cast<std::size_t>(d)] > 0) ++board.RowDivisionCount[static_cast<std::size_t>(store::DivisionLeague(d))];
  }
  board.MaxRowDivisions = std::max(board.RowDivisionCount[1], board.RowDivisionCount[2]);
  // Rows of fewer than four columns keep the four-column width; six columns get 0.95 / 6, about
  // 0.158 each.
  board.ColumnShare = board.MaxRowDivisions <= 4 ? 0.97 / 4 : board.MaxRowDivisions == 5 ? 0.96 / 5 : 0.95 / 6;
  board.NarrowFont = board.MaxRowDivisions > 5;

  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  board.League1 = LeagueRowName(1);
  board.League2 = LeagueRowName(2);

  board.Replay = BoardShowsReplay();
  store::Cursor().StatSet = board.Replay ? 2 : 1;

  // The shown slots by key, highest first, by the board's exchange sort.
  std::vector<std::pair<int, double>> order;
  for (int t : store::kTeamNumbers) {
    if (shown(t)) order.emplace_back(t, TileOrderKey(store::Teams(t), t, board.Replay, true));
  }
  // This sort is not stable: equal keys A and B followed by a higher C come out as C, B, A. Open
  // slots without a record tie, so a library sort could change their order on the board.
  for (std::size_t i = 0; i < order.size(); ++i) {
    for (std::size_t j = i + 1; j < order.size(); ++j) {
      if (order[j].second > order[i].second) std::swap(order[i], order[j]);
    }
  }

  const std::array<int, 12> divisions = BoardDivisionOrder(reversed);
  std::array<int, 3> rowPosition{};
  for (std::size_t c = 0; c < divisions.size(); ++c) {
    const int d = divisions[c];
    if (board.DivisionTeamCount[static_cast<std::size_t>(d)] == 0) continue;
    const int row = store::DivisionLeague(d);
    board.Columns.push_back({d, row, ++rowPosition[static_cast<std::size_t>(row)],
                             rules.DivisionNames[d].Str()});
    // The number follows the display position, not the slot: position 4 starts at 41, and position
    // 8 at 81 + 120 = 201. Skipped divisions still use up their position, so the other numbers do
    // not shift.
    int tile = 10 * static_cast<int>(c) + 1 + (c >= 8 ? 120 : 0);
    int place = 0;
    for (const auto& [t, key] : order) {
      if (store::TeamDivision(t) != d) continue;
      BoardTile entry{tile++, t, d, ++place, !InUse(t), "-----", kWhite, kBlack, kBlack};
      if (!entry.Open) {
        const store::TeamRecord& team = store::Teams(t);
        const int wins = board.Replay ? team.Wins : team.RealWins;
        const int losses = board.Replay ? team.Losses : team.RealLosses;
        entry.Text = team.City.Str();
        // A 0-0 record is left off, and so are all records when a row has six columns.
        if (wins + losses != 0 && board.MaxRowDivisions != 6) entry.Text += " " + RecordText(wins, losses);
        std::int32_t& third = store::Managers(t).ThirdColor;
        if (third < 0) third = kBlack;
        entry.Fill = team.HomeBackColor;
        entry.Border = third;
        entry.TextColor = team.HomeForeColor;
      }
      board.Tiles.push_back(std::move(entry));
    }
  }
  return board;
}

std::string RecentLeagueText(std::string_view folder) {
  const std::string_view text = platform::Trimmed(folder);
  std::string shown(text.substr(0, 3));
  // The last character is left out of the search so that a closing separator is not found; the
  // empty check keeps size() - 1 from wrapping.
  const std::string_view head = text.substr(0, text.empty() ? 0 : text.size() - 1);
  const std::size_t last = head.find_last_of("\\/");
  // "C:\Games\Alpha\" becomes "C:\...Alpha", while "C:\" has no earlier separator and stays as it
  // is.
  if (last != std::string_view::npos && last >= 2) {
    std::string_view name = platform::Trimmed(text.substr(last + 1));
    if (!name.empty() && (name.back() == '\\' || name.back() == '/')) name.remove_suffix(1);
    shown += "..." + std::string(name.substr(0, 99));
  }
  return shown;
}

}  // namespace zephra::teams
