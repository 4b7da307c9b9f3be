#pragma once

#include "reports/analysis/matchup_state.h"

// The matchup window's work on its state: the grids of a side, the
// opposing lists, the team choices, the display type and minimums.
namespace zephra::reports {

// The base widths (twips) fill grids of these design widths; a grid of
// another width scales its columns by width / design width.
inline constexpr int kBatterGridDesignWidth = 8295;
inline constexpr int kPitcherGridDesignWidth = 7170;

// Rebuilds (unless `KeepLists`) and redraws the side's batter or pitcher grid.
void DisplayBatters(MatchupAnalysis& m, int side);
void DisplayPitchers(MatchupAnalysis& m, int side);
// Fills the other frame's "Batting Vs" or "Pitching Vs" list from this
// side's pitcher or batter list, with no choice.
void DisplayOpposingPitcherList(MatchupAnalysis& m, int side);
void DisplayOpposingBatterList(MatchupAnalysis& m, int side);
// Shows the side's team: both grids and the other frame's opposing lists.
void DisplayTeam(MatchupAnalysis& m, int side);
// Redraws everything after a minimum, the pitcher type or a box changed.
void UpdateGrids(MatchupAnalysis& m);

// Line `line` of a frame's "Batting Vs" or "Pitching Vs" list chosen.
void ChooseOpposingPitcher(MatchupAnalysis& m, int frame, int line);
void ChooseOpposingBatter(MatchupAnalysis& m, int frame, int line);
// Redraws both sides in the new display type, keeping their lists.
void ChangeDisplayType(MatchupAnalysis& m, int displayType);

// The team lists' entries outside a game: the dash line and the league's
// cities sorted; `TeamChoiceNumbers` follows them.
std::vector<std::string> MatchupTeamEntries(MatchupAnalysis& m);
// Entry `entry` of team list `list` (1 visitors, 2 home) chosen outside a
// game; `loadTeam` puts the team into its side.
void ChooseMatchupTeam(MatchupAnalysis& m, int list, int entry, void (*loadTeam)(int side, int team));

// Each showing: the game's teams in a game, empty frames outside one.
void ActivateMatchup(MatchupAnalysis& m, bool inGame);
// The four opposing choices emptied, as the main menu opens the window.
void ForgetOpposingPlayers(MatchupAnalysis& m);

}  // namespace zephra::reports
