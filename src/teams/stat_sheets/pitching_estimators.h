#pragma once

#include "teams/stat_sheets/sheet_grid.h"

namespace zephra::store {
struct PlayerRecord;
}

// The pitching sheet's estimators of the real set: batters faced, at-bats
// against, and doubles and triples allowed from the other counts.
namespace zephra::teams {

void EstimateBattersFaced(store::PlayerRecord& pitcher);
void EstimateAtBatsAgainst(store::PlayerRecord& pitcher);
// By the league averages of his season; a season without a hits rate leaves
// his doubles and triples as they are.
void EstimateDoublesTriples(store::PlayerRecord& pitcher);

enum class PitchingEstimate { BattersFaced, AtBatsAgainst, DoublesTriples };

// The Tools command: refused on the replay set; asked; the grid saved (a
// stop at the at-bats check is told and the estimate goes on); then every
// listed player estimated. True when the records changed and the grid is
// to be filled again.
bool RunPitchingEstimate(const SheetGrid& grid, int statSet, PitchingEstimate which);

}  // namespace zephra::teams
