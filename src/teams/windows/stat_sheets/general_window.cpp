/*
 * Loads and saves the listed players' general information through the sheet grid. No stat set is
 * involved, and the step from one cell to the next is worked out from the grid by GeneralNextCell.
 */
#include "teams/windows/stat_sheets/general_window.h"

#include <QPushButton>

#include "teams/stat_sheets/general_sheet.h"

namespace zephra::teams {

BBEDITGENERAL::BBEDITGENERAL()
    : SheetWindow({"BBEDITGENERAL", "Edit General Information", "Edit General Information", "SAVECHANGES", "&Save",
                   false}) {
  connect(SaveButton(), &QPushButton::clicked, this, [this] {
    SaveStats();
    HideText1();
    hide();
  });
}

void BBEDITGENERAL::DisplayRoster() { ShowGrid(GeneralGrid(Side(), ListedSlots())); }

void BBEDITGENERAL::SaveStats() { SaveGeneral(Grid()); }

CellPosition BBEDITGENERAL::NextCell(CellPosition at) const { return GeneralNextCell(Grid(), at); }

}  // namespace zephra::teams
