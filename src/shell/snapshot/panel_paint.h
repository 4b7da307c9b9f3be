#pragma once

#include "shell/snapshot/panel_model.h"

// The right half's share of a paint of the opening screen: the league
// filter, the reset, the stat set, the chosen view and the labels shown.
namespace zephra::shell {

struct PanelMeasures {
  double Width = 0;   // the left half's, which the panel takes (twips)
  double Height = 0;
  double ListHeight = 315;  // the view list's
};

// The stat set the panel shows: the replay once any league team has
// played, the real season when asked, the replay when the rules hide the
// real one.
int SnapshotStatSet();

// Paints the chosen view into `Panel()`; an index of no view, or a league
// whose grids are not filled yet, leaves the panel empty. `view` is the
// view list's index.
void PaintSnapshotPanel(const PanelMeasures& measures, int view);

}  // namespace zephra::shell
