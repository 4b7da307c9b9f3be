#pragma once

#include "teams/stat_sheets/split_sheets.h"

// The roster's "Edit" entries: each sheet after the stat-set chooser
// (but the general one), all modal.
namespace zephra::teams {

void OpenGeneralSheet();
void OpenBattingSheet();
void OpenPitchingSheet();
void OpenFieldingSheet();
// `hand`: 1 against left-handers, 2 against right-handers.
void OpenSplitSheet(SplitKind kind, int hand);
void OpenDisplaySelections();

}  // namespace zephra::teams
