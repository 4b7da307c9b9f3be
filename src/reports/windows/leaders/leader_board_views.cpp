/*
 * Fills the batting and pitching views from the board and places what the panels hold. A grid
 * procedure first writes rows and ranked lists into the shared board; the panel then copies the
 * rows, picks photos from the lists and lays itself out. The views share one main list,
 * LeaderPlayers, so the order of refills decides whose players it holds.
 */
#include <QTabBar>
#include <QTableView>

#include "reports/leader_boards/boards/batting_grids.h"
#include "reports/leader_boards/boards/fielding_grids.h"
#include "reports/leader_boards/boards/pitching_grids.h"
#include "reports/windows/leaders/leader_board_layout.h"
#include "reports/windows/leaders/leader_board_window.h"
#include "reports/windows/leaders/leader_panel.h"

// The batting and pitching views: the grids filled from the board's lists
// and the photos chosen for their leaders; and every panel placed in its
// twips.
namespace zephra::reports {

namespace {

constexpr int kFirstPlusCategory = 12;
constexpr int kLastPhotoOfTheMainView = 12;

// Shows a batting or pitching view from the rows and lists its grid
// procedure left: the main grid and categories 0..11, or categories 12 on
// for the "+" view, with their leaders' photos.
template <std::size_t N>
void ShowRankedView(LeaderPanel& panel, bool plus, const std::vector<std::string>& mainRows,
                    const std::array<std::vector<std::string>, N>& subRows, const std::array<RankedList, N>& subLeaders) {
  const LeaderBoardState& board = Board();
  panel.Picture->show();
  if (!plus) panel.Grid->show();
  for (const auto& [k, grid] : panel.Sub) grid->setVisible(plus ? k >= kFirstPlusCategory : k < kFirstPlusCategory);
  panel.SetRows(mainRows, subRows);
  if (!plus) panel.ShowMainPhotos(board.LeaderPlayers, board.Tab);
  panel.ShowCategoryPhotos(subLeaders, board.Tab, !plus);
  // In the "+" view category k takes photo k + 1, so categories 0 to 11, whose grids are hidden
  // here, own photos 1 to 12 and the shown ones start at 13.
  if (plus) panel.HidePhotos(0, kLastPhotoOfTheMainView);
  // Last, because it fits each grid's font to the rows just set and moves the photos to the places
  // just chosen.
  panel.Layout();
}

}  // namespace

void BBleaderboard::ShowBattingView(bool battingPlus) {
  LeaderBoardState& board = Board();
  BattingGrids(board.BatterCandidates);
  ShowRankedView(*batting_, battingPlus, board.BattingGridRows, board.BatSubGridRows, board.BatSubLeaders);
}

void BBleaderboard::ShowPitchingView(bool pitchingPlus) {
  LeaderBoardState& board = Board();
  PitchingGrids(board.PitcherCandidates);
  ShowRankedView(*pitching_, pitchingPlus, board.PitchingGridRows, board.PitchSubGridRows, board.PitchSubLeaders);
}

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
  if (!layoutReady_) return;
  FitPrintChecks();
  // While the board is loading or hidden, the rows it already holds are shown without a refill.
  if (!Board().LoadingFlag && isVisible()) RefillWithViewLast();
  ShowAllRows();
}

void BBleaderboard::RefillWithViewLast() {
  LeaderBoardState& board = Board();
  const int tab = board.Tab;
  const bool batting = tab == kBattingView || tab == kBattingPlusView;
  const bool pitching = tab == kPitchingView || tab == kPitchingPlusView;
  const bool fielding = tab == kFieldingView;
  // On the MVP and custom tabs all three flags are false, so this first group refills everything,
  // fielding last.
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
  // The strip takes the gap that Layout opened above the fielding grid, starting where the grid
  // would otherwise begin.
  PlaceAt(FieldingTab, s, kBattingGridLeft, fielding_->GridTop(), kBattingGridWidth, kFieldingTabHeight);
  PlaceAwardPanel();
}

}  // namespace zephra::reports
