/*
 * Holds the one leader board state that all callers share.
 */
#include "reports/leader_boards/board_state.h"

namespace zephra::reports {

LeaderBoardState& Board() {
  static LeaderBoardState state;
  return state;
}

void ResetLeaderBoard() { Board() = LeaderBoardState{}; }

}  // namespace zephra::reports
