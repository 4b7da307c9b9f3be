/*
 * Runs the batting and pitching views in fixed steps: the list builders refill the rows on the
 * shared board, SetRows hands them to the panel, the leaders' photos are chosen, and Layout places
 * the result. A resize goes through the same board: it refills the lists with the visible view's
 * last, passes rows to the panels and places them all again.
 */
#include <QTabBar>
#include <QTableView>

#include "reports/leader_boards/batting_grids.h"
#include "reports/leader_boards/fielding_grids.h"
#include "reports/leader_boards/pitching_grids.h"
#include "reports/windows/leader_board_layout.h"
#include "reports/windows/leader_board_window.h"
#include "reports/windows/leader_panel.h"

// The batting and pitching views: the grids filled from the board's lists
// and the photos chosen for their leaders; and every panel placed in its
// twips.
namespace zephra::reports {

namespace {

constexpr int kFirstPlusCategory = 12;
// A photo index, not a category number, though both constants are 12.
constexpr int kLastPhotoOfTheMainView = 12;

// Shows the view's main grid and its category grids: 0..11, or 12 on for
// the "+" view.
void ShowGrids(LeaderPanel& panel, bool plus) {
  panel.Picture->show();
  if (!plus) panel.Grid->show();
  // Category keys decide the view: 11 shows in the main view, 12 in the "+" view.
  for (const auto& [k, grid] : panel.Sub) grid->setVisible(plus ? k >= kFirstPlusCategory : k < kFirstPlusCategory);
}

}  // namespace

void BBleaderboard::ShowBattingView(bool battingPlus) {
  LeaderBoardState& board = Board();
  ShowGrids(*batting_, battingPlus);
  // Must come before SetRows, which would otherwise pass on the rows of the previous fill.
  BattingGrids(board.BatterCandidates);
  batting_->SetRows(board.BattingGridRows, board.BatSubGridRows);
  // Both main views take their photos from the same LeaderPlayers, so they are shown only when
  // this tab is the selected one.
  if (board.Tab == kBattingView) batting_->ShowMainPhotos(board.LeaderPlayers, board.Tab);
  batting_->ShowCategoryPhotos(board.BatSubLeaders, board.Tab, board.Tab == kBattingView);
  // Comes after the category photos are chosen, so that photos of the main view do not stay up in
  // the "+" view.
  if (battingPlus) batting_->HidePhotos(0, kLastPhotoOfTheMainView);
  batting_->Layout();
}

void BBleaderboard::ShowPitchingView(bool pitchingPlus) {
  LeaderBoardState& board = Board();
  ShowGrids(*pitching_, pitchingPlus);
  PitchingGrids(board.PitcherCandidates);
  pitching_->SetRows(board.PitchingGridRows, board.PitchSubGridRows);
  if (board.Tab == kPitchingView) pitching_->ShowMainPhotos(board.LeaderPlayers, board.Tab);
  pitching_->ShowCategoryPhotos(board.PitchSubLeaders, board.Tab, board.Tab == kPitchingView);
  if (pitchingPlus) pitching_->HidePhotos(0, kLastPhotoOfTheMainView);
  pitching_->Layout();
}

// Refills no list: it passes on the rows the board holds now, then places the panels.
void BBleaderboard::ShowAllRows() {
  const LeaderBoardState& board = Board();
  batting_->SetRows(board.BattingGridRows, board.BatSubGridRows);
  pitching_->SetRows(board.PitchingGridRows, board.PitchSubGridRows);
  fielding_->SetRows(board.FieldingGridRows, board.FieldSubGridRows);
  ShowAwardRows();
  PlacePanelContents();
}

void BBleaderboard::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // A dialog can be resized while it is still being built, before there are panels to fill.
  if (!layoutReady_) return;
  // While loading or hidden, the lists stay as they are and only the rows and places are renewed.
  if (!Board().LoadingFlag && isVisible()) RefillWithViewLast();
  ShowAllRows();
}

// The visible view's builder goes last, so anything on the board that several builders write is
// left as that one set it. On a pitching tab the order is batting, fielding, pitching; on a tab of
// none of the three it is batting, pitching, fielding.
void BBleaderboard::RefillWithViewLast() {
  LeaderBoardState& board = Board();
  const int tab = board.Tab;
  const bool batting = tab == kBattingView || tab == kBattingPlusView;
  const bool pitching = tab == kPitchingView || tab == kPitchingPlusView;
  const bool fielding = tab == kFieldingView;
  if (!batting) BattingGrids(board.BatterCandidates);
  if (!pitching) PitchingGrids(board.PitcherCandidates);
  if (!fielding) FieldingGrids();
  if (batting) BattingGrids(board.BatterCandidates);
  if (pitching) PitchingGrids(board.PitcherCandidates);
  if (fielding) FieldingGrids();
}

void BBleaderboard::PlacePanelContents() {
  batting_->Layout();
  pitching_->Layout();
  fielding_->Layout(kFieldingTabHeight);
  const PanelScale s = ScaleOf(fielding_->Picture);
  // GridTop is read after the fielding Layout, so the tab strip follows the new position.
  PlaceAt(FieldingTab, s, kBattingGridLeft, fielding_->GridTop(), kBattingGridWidth, kFieldingTabHeight);
  PlaceAwardPanel();
}

}  // namespace zephra::reports
