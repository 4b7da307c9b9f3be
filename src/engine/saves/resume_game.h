#pragma once

#include <string>
#include <vector>

// Turns a saved game (`BoxFileName` in the league folder) back into the
// game in progress: both teams and every player's game, the count, the
// lineups, the bullpen and the pitchers used, at the saved pitch.
namespace zephra::engine {

enum class ResumeOutcome {
  Resumed,
  // The saved game has been played since it was saved: told, nothing resumed.
  AlreadyCompleted,
  // No save of the current format under that name: told, nothing resumed.
  Unavailable,
  // A side's saved lineup names a player its team no longer holds (the
  // roster changed or its file was damaged since): told, nothing resumed.
  Unfieldable,
};

// Restores the game, or refuses it with a message and `GameInProgress`
// off. The game window's part (preferences, screen reset, park picture,
// showing the window) is its caller's; with `DeletingLastPlay` the game's
// film and pitch log in memory are kept and the schedule is not written.
ResumeOutcome ResumeGame();

// The play-by-play list a resumed game shows: every line of each film page
// that does not start with two blanks, each page closed by a separator.
std::vector<std::string> PlayListFromFilm();

// The scoresheet column a side's plate appearances put it in, when the
// saved column and batting spot disagree with them.
int ScoresheetColumnFor(int plateAppearances, int savedColumn, int battingSpot);

}  // namespace zephra::engine
