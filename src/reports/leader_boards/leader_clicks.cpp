/*
 * Turns a clicked rank into a player number from the lists held in the shared board state, and
 * loads the team records needed for that player's card. Ranks start at 1, and 0 is the answer for
 * a rank or category outside the lists.
 */
#include "reports/leader_boards/leader_clicks.h"

#include <array>
#include <vector>

#include "reports/leader_boards/board_state.h"
#include "store/league/league_players.h"
#include "store/league/teams/team_files.h"

namespace zephra::reports {

namespace {

constexpr int kManagedTeams = 80;

int RankOf(const RankedList& list, int rank) { return rank >= 1 && rank <= list.Length() ? list.Player(rank) : 0; }

template <std::size_t N>
int CategoryRank(const std::array<RankedList, N>& lists, int category, int rank) {
  if (category < 0 || category >= static_cast<int>(N)) return 0;
  return RankOf(lists[static_cast<std::size_t>(category)], rank);
}

// Row 0 is not a rank, so rank 1 reads rows[1] and a vector of 11 rows answers ranks 1 to 10.
int RaceRank(const std::vector<AwardRow>& rows, int rank) {
  return rank >= 1 && rank < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(rank)].Player : 0;
}

}  // namespace

int LeaderAt(LeaderGrid grid, int rank, int category) {
  const LeaderBoardState& board = Board();
  switch (grid) {
    // The three main grids share one list, so the answer depends on what LeaderPlayers holds at
    // the time, not on which of them was clicked.
    case LeaderGrid::Batting:
    case LeaderGrid::Pitching:
    case LeaderGrid::Fielding:
      return RankOf(board.LeaderPlayers, rank);
    case LeaderGrid::Mvp:
      return RaceRank(board.MvpGridRows, rank);
    case LeaderGrid::Quillon:
      return RaceRank(board.QuillonGridRows, rank);
    case LeaderGrid::BatSub:
      return CategoryRank(board.BatSubLeaders, category, rank);
    case LeaderGrid::PitchSub:
      return CategoryRank(board.PitchSubLeaders, category, rank);
    case LeaderGrid::FieldSub:
      return CategoryRank(board.FieldSubLeaders, category, rank);
  }
  return 0;
}

void LoadLeaderTeamRecords(int player) {
  store::LeaguePlayerTables& all = store::PlayerTables();
  if (player < 1 || player > all.LeaguePlayerCount) return;
  const int team = all.LeaguePlayers(player).Team;
  // Teams outside 1..80, such as that of a combined record, load nothing.
  if (team >= 1 && team <= kManagedTeams) store::LoadManagerRecords(team);
}

}  // namespace zephra::reports
