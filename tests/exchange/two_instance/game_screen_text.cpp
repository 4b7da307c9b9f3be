/*
 * Reads back as text what the game window and the last report show. The lineup cards have to be
 * clicked through list by list, because a label holds just the list in view, so the function
 * changes the screen as it reads and then puts the shown list and the cursors back.
 */
#include "exchange/two_instance/game_screen_text.h"

#include "gamescreen/drawing_routines.h"
#include "gamescreen/lineups/lineup_panel.h"
#include "gamescreen/lineups/lineup_panel_state.h"
#include "gamescreen/screen_table.h"
#include "reports/state.h"
#include "store/state/cursors.h"

namespace zephra::test {

namespace {

using gamescreen::Item;
using gamescreen::LineupList;

void AddLabel(std::vector<std::string>& lines, const std::string& name) {
  lines.push_back(name + ": " + gamescreen::GameScreen().Get(name).Caption);
}

}  // namespace

std::vector<std::string> GameScreenText() {
  std::vector<std::string> lines;
  // A copy, not a reference: it is what the cursors are set back to after the clicks and the
  // redraw.
  const store::Cursors kept = store::Cursor();
  for (int side = 1; side <= 2; ++side) {
    const LineupList shown = gamescreen::LineupPanels().Mode[side];
    for (const LineupList list : {LineupList::Lineup, LineupList::Bench, LineupList::Bullpen}) {
      gamescreen::LineupFooterClicked(side, list);
      const std::string header = Item("TeamHeader", side);
      lines.push_back(std::string(gamescreen::Text(list)) + " " + header + ": " +
                      gamescreen::GameScreen().Get(header).Caption);
      for (int row = 1; row <= gamescreen::kLineupRows; ++row) {
        AddLabel(lines, Item("TeamLineup", gamescreen::LineupRow(side, row)));
      }
    }
    gamescreen::LineupFooterClicked(side, shown);
  }
  // The labels as the screen draws them after a play, not the icons a
  // play's animation may have left on them.
  gamescreen::DisplayFielders();
  store::Cursor() = kept;
  for (int position = 1; position <= 9; ++position) {
    AddLabel(lines, Item("Dlab2", position));
    AddLabel(lines, Item("Dlab", position));
  }
  return lines;
}

std::vector<std::string> ReportText() {
  const reports::ReportState& report = reports::Report();
  std::vector<std::string> lines;
  // Lines count from 1, so entry 0 is skipped. The second bound keeps a line count larger than the
  // vector from reading past its end.
  for (int n = 1; n <= report.ReportLineCount && n < static_cast<int>(report.ReportLines.size()); ++n) {
    lines.push_back(report.ReportLines[static_cast<std::size_t>(n)]);
  }
  return lines;
}

}  // namespace zephra::test
