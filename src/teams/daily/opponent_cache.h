#pragma once

#include <string>

// Opponents' planned starters as the starter grid shows them, read from the
// league files ("Teamdata", "BBPLAYER", "BBManager") once per team and kept
// until one of those files changes.
namespace zephra::teams {

// The starter of team `team` for the date and game: the first entry with
// position 1 whose slot holds one of that team's players, as his throws
// letter, a blank and his short name; empty when there is none.
std::string OpponentStarterText(int team, int month, int day, int game);

// Drops what was read when the files changed since.
void RefreshOpponents();

// The team's records were just written by this program: only that team is
// read again.
void NoteTeamFilesWritten(int team);

void ForgetOpponents();

}  // namespace zephra::teams
