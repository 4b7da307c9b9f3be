/*
 * Fills the sheet grid with one batting stat set of the listed players and writes it back on Ok.
 * The set is read from SheetEditing() at both moments, so it must stay the same between showing
 * and saving.
 */
#include "teams/windows/stat_sheets/batting_window.h"

#include <QAction>
#include <QPushButton>

#include "teams/stat_sheets/batting_sheet.h"
#include "teams/stat_sheets/sheet_state.h"

namespace zephra::teams {

BBEDITBATTING::BBEDITBATTING()
    : SheetWindow({"BBEDITBATTING", "Edit Batting Statistics", "Edit Batting", "OKCommand", "&Ok", true}) {
  connect(SaveButton(), &QPushButton::clicked, this, [this] {
    SaveStats();
    HideText1();
    hide();
  });
  connect(ToolsEntry("&Clear Spreadsheet", "CLEARSPREADSHEET"), &QAction::triggered, this,
          [this] { ClearSpreadsheet(1, Grid().Columns() - 1, true); });
}

void BBEDITBATTING::DisplayRoster() { ShowGrid(BattingGrid(Side(), ListedSlots(), SheetEditing().EditStatSet)); }

void BBEDITBATTING::SaveStats() { SaveBatting(Grid(), SheetEditing().EditStatSet); }

}  // namespace zephra::teams
