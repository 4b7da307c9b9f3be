/*
 * Ranks the given pitchers by earned run average and by 36 further categories, then writes the
 * rankings as text rows. Each candidate who passes the filters goes into the board's shared ranked
 * lists, which are reset first; the rows are then read back from those lists by rank. The main
 * list holds 1000 minus the average, so the lowest average has the highest value, and holds 0 for
 * a pitcher short of the innings minimum.
 */
#include "reports/leader_boards/boards/pitching_grids.h"

#include <algorithm>
#include <array>

#include "reports/leader_boards/board_choices.h"
#include "reports/leader_boards/board_state.h"
#include "reports/leader_boards/leader_candidates.h"
#include "reports/leader_boards/leader_rows.h"
#include "reports/leader_boards/boards/pitching_categories.h"
#include "reports/leader_boards/team_games.h"
#include "store/league/league_players.h"
#include "store/basics/numbers.h"
#include "store/stats/teams/combo_tables.h"

namespace zephra::reports {

namespace {

constexpr int kNameWidth = 18;

// A pitcher needs an at-bat against at least one hand and at least one out in this stat set. One
// with walks or runs but no outs is therefore left off every list.
bool Skipped(const store::PlayerRecord& p, int player, int statSet, const store::ComboTables& combos) {
  if (OutsideLeaderLists(p, player, combos)) return true;
  if (p.Against(statSet, 1).AB < 1 && p.Against(statSet, 2).AB < 1) return true;
  if (p.Pitching[statSet].Outs == 0) return true;
  return DuplicateCombo(player, combos);
}

// 70 earned runs over 600 outs are 630 / 200 = 3.15. Without outs the divisor is 1, so the result
// stays finite.
double EarnedRunAverage(const store::PitchingStatLine& line) {
  const double innings = line.Outs / 3.0;
  return line.ER * 9 / (innings > 0 ? innings : 1);
}

std::string MainRow(int rank, int player, int statSet) {
  const store::PlayerRecord& p = store::PlayerTables().LeaguePlayers(player);
  const store::PitchingStatLine& line = p.Pitching[statSet];
  const store::BattingStatLine& l = p.Against(statSet, 1);
  const store::BattingStatLine& r = p.Against(statSet, 2);
  std::string row = MainRankAndName(rank, p, kNameWidth) + MainTeamColumn(p, statSet, store::Combos().ComboTeamText(player));
  // The average comes from the record again, not from the list value, so an unqualified pitcher
  // held at 0 still shows his own average.
  row += RightIn(store::FormatNumber(EarnedRunAverage(line), "##0.00"), 6);
  row += RightIn(line.W, 3) + RightIn(line.L, 3) + RightIn(line.G, 4) + RightIn(line.CG, 3) + RightIn(line.ShO, 3) +
         RightIn(line.Sv, 3) + RightIn(store::FormatNumber(InningsShown(line.Outs), "##0.0"), 6) +
         RightIn(line.GS, 3) + RightIn(l.H + r.H, 4) + RightIn(line.R, 4) + RightIn(line.ER, 4) +
         RightIn(l.HR + r.HR, 3) + RightIn(l.BB + r.BB, 4) + RightIn(l.K + r.K, 4);
  return row;
}

}  // namespace

int MainPitchingLength(int q) { return std::max(50, 5 * q); }

void PitchingGrids(std::span<const int> candidates) {
  LeaderBoardState& board = Board();
  const int statSet = GridStatSet();
  const int mainLength = MainPitchingLength(std::max(board.PitchList.Index, 0));
  // The shared category choice sets at least 20 rows: choice 4 gives 20 and choice 6 gives 30.
  const int subLength = std::max(20, 5 * std::max(board.SubList.Index, 0));
  board.LeaderPlayers.Reset(mainLength);
  for (RankedList& list : board.PitchSubLeaders) list.Reset(subLength);
  store::LeaguePlayerTables& players = store::PlayerTables();
  const store::ComboTables& combos = store::Combos();
  std::array<double, kPitchingCategories> values{};
  for (const int player : candidates) {
    // Candidate numbers come from the caller, so any outside the league's player range is passed
    // over before it can index the tables.
    if (player < 1 || player > players.LeaguePlayerCount) continue;
    const store::PlayerRecord& p = players.LeaguePlayers(player);
    if (Skipped(p, player, statSet, combos)) continue;
    const double games = LeaderTeamGames(p, statSet, combos.ComboTeamText(player));
    const store::PitchingStatLine& line = p.Pitching[statSet];
    // An average of 3.15 is held as 996.85. It is rounded to the two decimals shown, so pitchers
    // whose averages print alike hold equal values.
    board.LeaderPlayers.Insert(player, PitchedEnough(line.Outs, games) ? 1000 - store::ShownValue(EarnedRunAverage(line), 2) : 0);
    // The array is reused for every pitcher; PitchingCategoryValues clears it first, so nothing
    // carries over from the one before.
    PitchingCategoryValues(p, players.LeaguePlayers2(player), statSet, games, values);
    for (int k = 0; k < kPitchingCategories; ++k) {
      board.PitchSubLeaders[static_cast<std::size_t>(k)].Insert(player, values[static_cast<std::size_t>(k)]);
    }
  }
  // This replaces all rows of an earlier run with the heading alone.
  board.PitchingGridRows.assign(1, kPitchingGridHeading);
  for (int r = 1; r <= mainLength; ++r) {
    const int player = board.LeaderPlayers.Player(r);
    if (player != 0) board.PitchingGridRows.push_back(MainRow(r, player, statSet));
  }
  for (int k = 0; k < kPitchingCategories; ++k) {
    const RankedList& list = board.PitchSubLeaders[static_cast<std::size_t>(k)];
    std::vector<std::string>& rows = board.PitchSubGridRows[static_cast<std::size_t>(k)];
    rows.assign(1, "   " + std::string(kPitchSubGridTitles[static_cast<std::size_t>(k)]));
    for (int r = 1; r <= list.Length(); ++r) {
      const int player = list.Player(r);
      if (player == 0) continue;
      rows.push_back(CategoryNamePart(r, players.LeaguePlayers(player), statSet, combos.ComboTeamText(player)) +
                     PitchingCategoryValueText(k, list.Value(r)));
    }
    // Only the title is present when no rank was filled, so the grid gets a filler row.
    if (rows.size() == 1) rows.push_back(" " + EmptyListRow(statSet));
  }
}

}  // namespace zephra::reports
