/*
 * Ranks the batting candidates and turns the rankings into the rows of the main batting grid and
 * the 36 category grids. `BattingGrids` makes one pass over the candidates, entering each accepted
 * player into the main list by average and into the category lists by the values from
 * `BattingCategoryValues`. Only afterwards are the rows written from the finished lists. The
 * results stay in the shared board, where the printing code picks them up. The team flags and the
 * combined team texts must be ready before it runs.
 */
#include "reports/leader_boards/boards/batting_grids.h"

#include <algorithm>
#include <array>

#include "platform/text_helpers.h"
#include "reports/leader_boards/boards/batting_categories.h"
#include "reports/leader_boards/board_choices.h"
#include "reports/leader_boards/board_state.h"
#include "reports/leader_boards/leader_candidates.h"
#include "reports/leader_boards/leader_rows.h"
#include "reports/leader_boards/team_games.h"
#include "store/league/league_players.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"
#include "store/stats/teams/combo_tables.h"

namespace zephra::reports {

namespace {

constexpr int kNameWidth = 23;

bool Skipped(const store::PlayerRecord& p, int player, int statSet, const store::ComboTables& combos) {
  if (OutsideLeaderLists(p, player, combos)) return true;
  const int abLeft = p.Batting(statSet, 1).AB;
  const int abRight = p.Batting(statSet, 2).AB;
  // A negative at-bat count in any of these four lines keeps the player out; the test comes before
  // the one for zero so that both kinds are caught.
  if (abLeft < 0 || abRight < 0 || p.Against(statSet, 1).AB < 0 || p.Against(statSet, 2).AB < 0) return true;
  if (abLeft == 0 && abRight == 0) return true;
  return DuplicateCombo(player, combos);
}

// A traded player's combined text that begins "----" loses those four.
void TrimComboText(int player, store::ComboTables& combos) {
  if (player < 0 || player >= static_cast<int>(combos.ComboTeamTexts.size())) return;
  std::string& text = combos.ComboTeamTexts[static_cast<std::size_t>(player)];
  // A text of five characters or fewer is left whole, so "----A" stays while "----AB" becomes
  // "AB". The shared table itself is changed, so later readers see the short form.
  if (text.starts_with("----") && text.size() > 5) text.erase(0, 4);
}

std::string MainRow(int rank, int player, double avg, int statSet) {
  const store::PlayerRecord& p = store::PlayerTables().LeaguePlayers(player);
  const BattingSums s = SumBatting(p, statSet);
  const std::string& combo = store::Combos().ComboTeamText(player);
  const std::string bats = p.Bats.Str();
  std::string row = RightIn(rank, 3) + " " + p.LastName.Str() + "," + p.FirstName.Str() +
                    (bats == "L" ? "* " : bats == "B" ? "# " : "  ");
  row = platform::Padded(std::move(row), kNameWidth) + MainTeamColumn(p, statSet, combo);
  // The average comes from the ranked list and is not worked out again, so the figure shown is the
  // one that decided the rank.
  row += RightIn(store::FormatNumber(avg, "#.##0"), 6);
  const store::BattingStatLine& l = p.Batting(statSet, 1);
  const store::BattingStatLine& r = p.Batting(statSet, 2);
  const store::BattingExtraLine& x = p.BattingExtra[statSet];
  row += RightIn(x.G, 4) + RightIn(s.AB, 4) + RightIn(x.R, 4) + RightIn(s.H, 4) + " ";
  row += RightIn(l.Doubles + r.Doubles, 3) + RightIn(l.Triples + r.Triples, 3) + RightIn(l.HR + r.HR, 3) +
         RightIn(s.TB, 4) + RightIn(l.RBI + r.RBI, 4) + RightIn(l.BB + r.BB, 4) + RightIn(l.K + r.K, 4) +
         RightIn(l.HBP + r.HBP, 3) + RightIn(x.SB, 4) + RightIn(x.CS, 3);
  return row;
}

}  // namespace

int LeaderPrimaryPosition(int player) {
  const store::PlayerRecord& p = store::PlayerTables().LeaguePlayers(player);
  int best = 10;
  int most = 0;
  for (int position = 1; position <= 9; ++position) {
    // Only a strictly higher count replaces the best, so on a tie the lower position number wins:
    // 40 games each at 4 and 6 give 4. With no games at positions 1 to 9 the result stays 10, the
    // DH.
    if (p.Fielding(position, 1).G > most) {
      most = p.Fielding(position, 1).G;
      best = position;
    }
  }
  return best;
}

void BattingGrids(std::span<const int> candidates) {
  LeaderBoardState& board = Board();
  // Comes first because it also sets the cursor's stat set and corrects the stat set box under
  // "Hide Real Stats".
  const int statSet = GridStatSet();
  board.BattingStatSet = statSet;
  const int s = std::max(board.SubList.Index, 0);
  // The category lists hold at least 20 players even when "None" or a smaller count is chosen;
  // entry 10 raises that to 50.
  const int subLength = std::max(20, 5 * s);
  const int position = board.PrimaryPositionList.Index;
  board.LeaderPlayers.Reset(kMainBattingLength);
  for (RankedList& list : board.BatSubLeaders) list.Reset(subLength);
  store::LeaguePlayerTables& players = store::PlayerTables();
  store::ComboTables& combos = store::Combos();
  std::array<double, kBattingCategories> values{};
  for (const int player : candidates) {
    // The candidates are handed over from outside, so numbers that do not belong to a league
    // player are passed over before the tables are read.
    if (player < 1 || player > players.LeaguePlayerCount) continue;
    const store::PlayerRecord& p = players.LeaguePlayers(player);
    if (Skipped(p, player, statSet, combos)) continue;
    // Entry 1, "C", keeps position 2. Entry 0 and no selection filter nothing, and since the
    // entries end at position 10 and start at 2, any filter drops players whose main position is
    // 1.
    if (position >= 1 && LeaderPrimaryPosition(player) != position + 1) continue;
    // Done before the team games are looked up and the rows are built, as both are given this
    // text.
    TrimComboText(player, combos);
    const double games = LeaderTeamGames(p, statSet, combos.ComboTeamText(player));
    const BattingSums sums = SumBatting(p, statSet);
    // A batter below the minimum is entered with 0 and not skipped, as he may still lead in
    // counting categories such as home runs.
    board.LeaderPlayers.Insert(player, ReachesMinimum(sums.PA, games) ? sums.Avg : 0);
    BattingCategoryValues(player, p, players.LeaguePlayers2(player), statSet, games, values);
    for (int k = 0; k < kBattingCategories; ++k) {
      board.BatSubLeaders[static_cast<std::size_t>(k)].Insert(player, values[static_cast<std::size_t>(k)]);
    }
  }
  // Replaces all old rows, so the grid's size tells how many players the last fill ranked.
  board.BattingGridRows.assign(1, kBattingGridHeading);
  for (int r = 1; r <= kMainBattingLength; ++r) {
    const int player = board.LeaderPlayers.Player(r);
    // Player 0 marks an unused place in the list, so the grid can end up with fewer than 100 rows.
    if (player != 0) board.BattingGridRows.push_back(MainRow(r, player, board.LeaderPlayers.Value(r), statSet));
  }
  for (int k = 0; k < kBattingCategories; ++k) {
    const RankedList& list = board.BatSubLeaders[static_cast<std::size_t>(k)];
    std::vector<std::string>& rows = board.BatSubGridRows[static_cast<std::size_t>(k)];
    rows.assign(1, "   " + std::string(kBatSubGridTitles[static_cast<std::size_t>(k)]));
    for (int r = 1; r <= list.Length(); ++r) {
      const int player = list.Player(r);
      if (player == 0) continue;
      rows.push_back(CategoryNamePart(r, players.LeaguePlayers(player), statSet, combos.ComboTeamText(player)) +
                     BattingCategoryValueText(k, list.Value(r)));
    }
    // A category in which nobody ranks still gets one row under its heading.
    if (rows.size() == 1) rows.push_back(EmptyListRow(statSet));
  }
}

}  // namespace zephra::reports
