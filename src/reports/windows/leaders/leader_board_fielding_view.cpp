#include <QTabBar>
#include <QTableView>

#include "reports/leader_boards/boards/fielding_grids.h"
#include "reports/windows/leaders/leader_board_layout.h"
#include "reports/windows/leaders/leader_board_window.h"
#include "reports/windows/leaders/leader_panel.h"

// The fielding view: the leaders at the position of its tab strip.
namespace zephra::reports {

namespace {

constexpr int kCatcher = 2;
constexpr int kLeftField = 7;
constexpr int kPassedBalls = 9;
constexpr int kStolenBasePct = 10;
constexpr int kHomeRunsRobbed = 11;

// The catchers' grids and the outfielders' one share a place; each shows
// only for its positions.
bool GridShown(int k, int position) {
  if (k == kPassedBalls || k == kStolenBasePct) return position == kCatcher;
  if (k == kHomeRunsRobbed) return position >= kLeftField;
  return true;
}

}  // namespace

void BBleaderboard::ShowFieldingView() {
  LeaderBoardState& board = Board();
  fielding_->Picture->show();
  fielding_->Grid->show();
  FieldingGrids();
  fielding_->SetRows(board.FieldingGridRows, board.FieldSubGridRows);
  fielding_->ShowMainPhotos(board.LeaderPlayers, board.Tab);
  fielding_->ShowCategoryPhotos(board.FieldSubLeaders, board.Tab, true);
  const int position = board.FieldingTab + 1;
  for (const auto& [k, grid] : fielding_->Sub) grid->setVisible(GridShown(k, position));
  PlacePanelContents();
}

}  // namespace zephra::reports
