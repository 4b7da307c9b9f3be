#pragma once

// The starting lineups of the game about to be played.
namespace zephra::manager {

// Both sides' starting pitchers, then both lineups: the starters of sides
// 1 and 2, then a repair of each side's lineup.
void SetGameLineups();

// The side in `CurrentSide`: its starting pitcher and, once the other
// side's starter is known, the saved lineup against him completed by the
// computer. Sets `CurrentTeam` to the side's team.
void SetStartingLineup();
// The same for side `side`, holding team `team`; the caller's cursor is
// left as it was.
void SetStartingLineup(int team, int side);

// With daily lineups in the rules, the lineup the side's team actually used
// on the game date (`CurrentMonth`/`CurrentDay`, game of the day of
// `CurrentScheduleGame`). An actual lineup with a designated hitter in a
// game without one leaves the side empty.
void ApplyActualLineupForDate();

}  // namespace zephra::manager
