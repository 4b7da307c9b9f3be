/*
 * Produces the leader boards as text by setting the shared board state and calling the same click
 * routines the list choices use, then filling the grids and printing them. The print choices must
 * stand before the setup, and the grids must be filled before the print. The choices made here
 * stay in the board state afterwards.
 */
#include "reports/league/league_leaders.h"

#include "reports/leader_boards/boards/batting_grids.h"
#include "reports/leader_boards/board_choices.h"
#include "reports/leader_boards/board_print.h"
#include "reports/leader_boards/board_state.h"
#include "reports/leader_boards/boards/pitching_grids.h"
#include "store/state/cursors.h"
#include "store/league/teams/team_numbers.h"
#include "store/stats/teams/combo_tables.h"

namespace zephra::reports {

void SelectFilterTeams(int filter) {
  auto& flags = store::Combos().TeamSelectFlags;
  for (std::uint8_t& flag : flags) flag = 0;
  for (int team : store::kTeamNumbers) {
    // Filter 2 marks the teams whose number belongs to league 2; a filter such as 0 or 3 marks
    // them all.
    flags[team] = filter != 1 && filter != 2 ? 1 : store::TeamLeagueByNumber(team) == filter ? 1 : 0;
  }
}

std::vector<std::string> LeaderBoardLines(bool batting, bool pitching, int filter) {
  LeaderBoardState& board = Board();
  store::Cursor().StatSet = 2;
  board.Print = PrintChoices{};
  board.Print.Batting = board.Print.BattingPlus = batting;
  board.Print.Pitching = board.Print.PitchingPlus = pitching;
  SelectFilterTeams(filter);
  LeaderBoardSetup();
  // Replay statistics, the top 10 of the main lists, the top 5 of each category.
  board.Zlist.Index = 1;
  ZlistClick(1);
  board.BatList.Index = 2;
  BatListClick(2);
  board.PitchList.Index = 2;
  PitchListClick(2);
  board.SubList.Index = 1;
  SubListClick(1);
  // Marked a second time so the grids rank this filter's teams whatever the setup and the list
  // choices left in the shared flags.
  SelectFilterTeams(filter);
  if (batting) BattingGrids(board.BatterCandidates);
  if (pitching) PitchingGrids(board.PitcherCandidates);
  board.Tab = batting ? kBattingView : kPitchingView;
  std::vector<std::string> lines;
  board.PrintingFlag = true;
  PrintLeaderBoards(lines);
  board.PrintingFlag = false;
  return lines;
}

}  // namespace zephra::reports
