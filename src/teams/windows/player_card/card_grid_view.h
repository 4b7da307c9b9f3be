#pragma once

#include "teams/card/card_state.h"

class QTableWidget;
class QWidget;

// The card's grids on screen: a table per grid, named for its control.
namespace zephra::teams {

// An empty table with no headers or scroll bars, sized by its cells.
QTableWidget* NewCardGrid(QWidget* parent, const char* name);

// A card grid onto its table: its fixed row and column in the team's
// colours, rows of height 0 hidden, the table as big as its cells.
void ShowCardGrid(QTableWidget* table, const CardGrid& grid, const CardColors& colors);

// The heading strip's headings line up as the cells of the table under
// them do.
void AlignStripToTable(QWidget* window, const char* stripName, const char* gridName);

}  // namespace zephra::teams
