#pragma once

#include "reports/box_page/box_labels.h"

// The tab routines of the box score page. Each takes labels from the page's
// pool from `ScratchTop` down and leaves `ScratchTop` below its last row.
namespace zephra::reports {

// Both batting tables side by side.
void DisplayBoxBatting(BoxPage& page);
// The two pitching tables, one below the other; sets `PitchingEndLine`.
void DisplayBoxPitching(BoxPage& page);
// The notes after `PitchingEndLine`, then injuries and ejections.
void DisplayBoxMisc(BoxPage& page);

// Still to be built: they draw nothing.
void DisplayBoxScoreSheet(BoxPage& page);  // side `CurrentSide`
void DisplayBoxPlayByPlay(BoxPage& page);
void BoxScoreGameFilm(BoxPage& page);

// The game recap from `ScratchTop` down; the current label is its last.
void DisplayRecap(BoxPage& page);

}  // namespace zephra::reports
