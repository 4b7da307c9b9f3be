#pragma once

// Credits only ground balls make. Outside playoff games they raise stat
// sets 2 and 3; in a playoff game the playoff lines, where there are any.
namespace zephra::engine {

// The batter grounded into a double play and the pitcher induced it.
void CreditGroundedIntoDoublePlay();

// The catcher handled the grounder as fielder or receiver: his counter of
// such plays, outside playoff games only.
void CreditCatcherPlay();

}  // namespace zephra::engine
