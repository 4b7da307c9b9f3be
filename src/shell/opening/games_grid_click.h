#pragma once

#include <string>

// What a click on a game of the opening screen's games grid starts.
namespace zephra::shell {

// A played game's box score written to the report file and shown through
// the report pipeline, its inning log whole. A name not beginning "BOX"
// (an older game's) shows nothing; returns whether the box was shown.
bool ShowPlayedGameBox(const std::string& boxFile);

// The upcoming scheduled game set up as a league game of its date, managed
// by hand on both sides, and handed to the game screen. A side with fewer
// than 10 playable players is refused with "Invalid Roster!" and the game
// state is left as before (no game in progress, no sides loaded).
bool StartUpcomingGame(int scheduleGame);

}  // namespace zephra::shell
