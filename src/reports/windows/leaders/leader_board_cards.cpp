#include <QTableView>

#include "gamescreen/substitutions/substitution_state.h"
#include "reports/leader_boards/leader_clicks.h"
#include "reports/windows/leaders/leader_board_window.h"
#include "reports/windows/leaders/leader_panel.h"
#include "teams/card/league_player_card.h"
#include "teams/windows/player_window.h"

// A click on a leader in any grid opens his card, modally, while the board
// keeps its views as they are.
namespace zephra::reports {

namespace {

// Row r of a view is rank r + 1: the grid's heading is row 0 of the board.
template <class Open>
void OnRowClick(QTableView* grid, Open open) {
  QObject::connect(grid, &QTableView::clicked, grid, [open](const QModelIndex& index) {
    if (index.isValid()) open(index.row() + 1);
  });
}

}  // namespace

void BBleaderboard::ConnectGridClicks() {
  const struct {
    QTableView* grid;
    LeaderGrid kind;
  } mains[] = {{batting_->Grid, LeaderGrid::Batting}, {pitching_->Grid, LeaderGrid::Pitching},
               {fielding_->Grid, LeaderGrid::Fielding}, {MVPGrid, LeaderGrid::Mvp}, {QuillonGrid, LeaderGrid::Quillon}};
  for (const auto& m : mains) {
    const LeaderGrid kind = m.kind;
    OnRowClick(m.grid, [this, kind](int rank) { OpenLeaderCard(LeaderAt(kind, rank), kind == LeaderGrid::Pitching); });
  }
  const struct {
    LeaderPanel* panel;
    LeaderGrid kind;
  } categories[] = {{batting_.get(), LeaderGrid::BatSub}, {pitching_.get(), LeaderGrid::PitchSub},
                    {fielding_.get(), LeaderGrid::FieldSub}};
  for (const auto& c : categories) {
    const LeaderGrid kind = c.kind;
    for (const auto& [k, grid] : c.panel->Sub) {
      const int category = k;
      OnRowClick(grid, [this, kind, category](int rank) { OpenLeaderCard(LeaderAt(kind, rank, category)); });
    }
  }
}

void BBleaderboard::OpenLeaderCard(int player, bool fromPitchingGrid) {
  if (player <= 0) return;
  LoadLeaderTeamRecords(player);
  gamescreen::PlayerWindowRequest options;
  options.SinglePlayerCard = true;
  options.ViewFromLeaguePlayers = fromPitchingGrid;
  teams::ShowLeaguePlayerCard(player, options, teams::ShowBBPLAYER);
}

}  // namespace zephra::reports
