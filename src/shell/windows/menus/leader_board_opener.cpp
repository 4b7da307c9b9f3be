#include "reports/leader_boards/board_state.h"
#include "reports/windows/openers.h"
#include "shell/news/news_tables.h"
#include "shell/news/set_news.h"
#include "shell/windows/menus/openers.h"
#include "store/basics/numbers.h"

namespace zephra::shell {

namespace {

// The players of a table of the opening screen, in its row order; rows of
// records folded into a traded player's combined line hold 0 and are passed
// over.
void TakeCandidates(const store::GridTable& table, std::vector<int>& candidates) {
  candidates.clear();
  for (int row = 1; row < table.Rows(); ++row) {
    const int player = static_cast<int>(store::Val(table.Cell(row, kBatterPlayer)));
    if (player > 0) candidates.push_back(player);
  }
}

}  // namespace

void TakeLeaderCandidates() {
  TakeCandidates(News().BatterGrid, reports::Board().BatterCandidates);
  TakeCandidates(News().PitcherGrid, reports::Board().PitcherCandidates);
}

// The board ranks the batters and pitchers of the opening screen's tables,
// built again first where the league's players changed since.
void OpenLeaderBoard() {
  if (!RefreshNewsForLeaders()) return;
  TakeLeaderCandidates();
  reports::OpenBBleaderboard();
}

}  // namespace zephra::shell
