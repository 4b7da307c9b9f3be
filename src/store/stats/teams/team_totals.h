#pragma once

namespace zephra::store {

// Recounts the real-season (stat set 1) batting, pitching and fielding
// totals of Teams(CurrentTeam) from the team players loaded in side
// CurrentSide; games, wins, losses and holds stay as stored. Sets StatSet to
// 1. Running it twice gives the same totals. Changes no file.
void ResetTeamTotals();

// Recounts at-bats, home runs and hits of the team's home, clutch and
// pinch-hitting lines from the players of side CurrentSide, counting also
// those whose team number is the team's "+100" form. Changes no file.
void TallyTeamTotals();

}  // namespace zephra::store
