#include "reports/leader_boards/board_state.h"
#include "reports/windows/openers.h"
#include "shell/news/news_tables.h"
#include "shell/windows/openers.h"
#include "store/numbers.h"

namespace zephra::shell {

// The board ranks the players of the opening screen's batter table, in its
// row order; rows of records folded into a traded player's combined line
// hold 0 and are passed over.
void OpenLeaderBoard() {
  const SortTable& batters = News().BatterGrid;
  std::vector<int>& candidates = reports::Board().BatterCandidates;
  candidates.clear();
  for (int row = 1; row < batters.Rows(); ++row) {
    const int player = static_cast<int>(store::Val(batters.Cell(row, kBatterPlayer)));
    if (player > 0) candidates.push_back(player);
  }
  reports::OpenBBleaderboard();
}

}  // namespace zephra::shell
