#pragma once

// Prepares a new game between the two teams loaded into sides 1 and 2: every
// table and flag of the game in progress starts anew at the first pitch; the
// game's rules (old-era balls and strikes, the designated hitter, mound
// trips, replay challenges, manual entry), its start time, the league
// ticker's day, the playoff snapshot and the league-balance factors are
// set; each player's statistics of this game start at zero. The caller has
// marked the game in progress and set its date, kind and teams; it sets the
// managers and lineups afterwards. Nothing happens while the opening
// screen's news has refreshed the league.
namespace zephra::engine {

void InitializeGame();

}  // namespace zephra::engine
