#pragma once

#include <string_view>

// The game window's life-cycle decisions that need no window: whether the
// game has moved, the entry codes of the players in the batting orders, the
// crowd's loudness by inning and the captions the activation sets.
namespace zephra::gamescreen {

// The game has gone past its first pitch: an inning after the first, the
// home side batting, an out, a run by the side at bat in the first inning,
// a runner on base, a ball or a strike.
bool PastFirstPitch();

// "Play Ball!" comes too late: an inning after the first, an out, the home
// side batting, a runner, or a run for the side at bat in this inning.
bool GameHasMoved();

// Gives each player in the batting orders who has not yet entered the game
// his entry code, spot x 20 + the players who have held the spot (a
// starter in spot 4: 81), and an empty substitute code the abbreviation of
// his position, `abbreviation(position)`.
void RecordEntryCodes(std::string_view (*abbreviation)(int position));

// The crowd's loudness factor in an inning: 0.7 from the 5th, 0.05 less for
// each inning short of it.
double AmbienceFactorFor(int inning);

// The activation's menu captions: each side's city and " Roster", and the
// two bullpen menus, which differ only in their trailing blanks.
void ShowRosterMenus();

}  // namespace zephra::gamescreen
