#pragma once

// Steps of the program that several fuzz targets run after their file is in place.
namespace zephra::fuzz {

// The team whose players, records and sounds the team-file targets read:
// the first team of the demo league, its players the first records of the
// player files.
inline constexpr int kLoadedTeam = 1;
// The season of the demo league's teams and players.
inline constexpr int kLoadedSeason = 2019;

// Loads kLoadedTeam into side 1, as a game does before its first pitch.
void LoadGameSide();

// A computer league game on May 1 between the demo teams 1 and 41, played
// to its end and its box saved under `boxName`, a seed of the targets that
// read box scores.
void PlayDemoGame(const char* boxName);

// The demo league has played no game: writes its first scheduled games to
// "BBSCORES" as played, a seed of the targets of that file.
void WriteFirstScores();

}  // namespace zephra::fuzz
