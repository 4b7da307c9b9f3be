#include "reports/database/display_player.h"

#include "reports/database/database_layouts.h"
#include "reports/database/stat_cells.h"
#include "store/league/league_players.h"

namespace zephra::reports {

void DisplayPlayer(DatabaseView& view, const store::SetupRecord& setup, int row, int player) {
  const std::string name = LayoutName(setup, view.CurrentLayout);
  // The playoff layouts' cells come from the playoff records.
  if (name == "Playoff Batting" || name == "Playoff Pitching") return;
  if (!view.Cells) view.Cells = std::make_shared<const StatCells>();
  store::LeaguePlayerTables& tables = store::PlayerTables();
  const CellInput in{tables.LeaguePlayers(player), tables.LeaguePlayers2(player), view.StatSet, player};
  int col = 2 + view.Boxes.DisplayColumns();
  for (int slot = 1; slot <= kLayoutSlots; ++slot) {
    const int code = LayoutColumn(setup, view.CurrentLayout, slot);
    if (code <= 0) continue;
    ++col;
    if (const CellWriter* cell = view.Cells->ForCode(code)) view.DataGrid.Cell(row, col) = (*cell)(in);
  }
}

}  // namespace zephra::reports
