/*
 * Fills one grid row's statistic cells by walking the current layout's slots. Each slot with a
 * positive code takes the next column, and a cell writer found by that code in `view.Cells` makes
 * the text from the player's two records. The two playoff layouts, known by name, take their own
 * walk and look-ups. The column is counted here rather than read from the grid, so it has to
 * advance exactly as the heading code does.
 */
#include "reports/database/display_player.h"

#include "reports/database/database_layouts.h"
#include "reports/database/cells/stat_cells.h"
#include "store/league/league_players.h"

namespace zephra::reports {

namespace {

void PlayoffRow(DatabaseView& view, const store::SetupRecord& setup, int row, const CellInput& in, int col,
                bool pitching) {
  for (int slot = 1; slot <= kLayoutSlots; ++slot) {
    const int code = LayoutColumn(setup, view.CurrentLayout, slot);
    if (code <= 0) continue;
    // The column is taken before the writer is looked up, so a code without one leaves a blank
    // cell and later statistics stay under their headings.
    ++col;
    const CellWriter* cell = pitching ? view.Cells->PlayoffPitchingForCode(code) : view.Cells->PlayoffBattingForCode(code);
    if (cell && col < view.DataGrid.Cols()) view.DataGrid.Cell(row, col) = (*cell)(in);
  }
}

// A replay column's heading moves right under the heading before it.
void MarkReplayHeading(DatabaseView& view, int col) {
  store::GridTable& header = view.HeaderDataGrid;
  if (header.Rows() >= 2 || col < 1 || col >= header.Cols()) return;
  header.Cell(0, col) = ReplayHeadingMark(header.Cell(0, col - 1));
}

}  // namespace

void DisplayPlayer(DatabaseView& view, const store::SetupRecord& setup, int row, int player) {
  if (!view.Cells) view.Cells = std::make_shared<const StatCells>();
  store::LeaguePlayerTables& tables = store::PlayerTables();
  const CellInput in{tables.LeaguePlayers(player), tables.LeaguePlayers2(player), view.StatSet, player, &view};
  // Columns 0 to 2 are fixed and the ticked ones follow: with two ticked, `col` starts at 4 and
  // the first filled slot lands in column 5.
  int col = 2 + view.Boxes.DisplayColumns();
  const std::string name = LayoutName(setup, view.CurrentLayout);
  if (name == "Playoff Batting" || name == "Playoff Pitching") {
    PlayoffRow(view, setup, row, in, col, name == "Playoff Pitching");
    return;
  }
  for (int slot = 1; slot <= kLayoutSlots; ++slot) {
    const int code = LayoutColumn(setup, view.CurrentLayout, slot);
    if (code <= 0) continue;
    ++col;
    if (view.Cells->IsReplayCode(code)) MarkReplayHeading(view, col);
    if (const CellWriter* cell = view.Cells->ForCode(code)) view.DataGrid.Cell(row, col) = (*cell)(in);
  }
}

}  // namespace zephra::reports
