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

// Side `CurrentSide`'s scorebook grid, then the other side's pitchers and
// its own, each with the times they came in and went out.
void DisplayBoxScoreSheet(BoxPage& page);
// The inning log as a table; each label of a play row holds the play's
// number, the film page a click on it opens.
void DisplayBoxPlayByPlay(BoxPage& page);
// The game's film in three columns of pages, those holding `SearchText`;
// a message instead during a game or without a film.
void BoxScoreGameFilm(BoxPage& page);

// The game recap from `ScratchTop` down; the current label is its last.
void DisplayRecap(BoxPage& page);

}  // namespace zephra::reports
