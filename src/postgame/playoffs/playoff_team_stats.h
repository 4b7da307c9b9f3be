#pragma once

namespace zephra::postgame {

// Adds the playoff lines of the players of `CurrentSide` who belong to
// `CurrentTeam` into that club's playoff totals. The totals are never
// cleared here: callers wanting fresh totals empty them first.
void SumTeamPlayoffStats();

}  // namespace zephra::postgame
