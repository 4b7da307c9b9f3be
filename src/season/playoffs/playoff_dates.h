#pragma once

namespace zephra::season {

// Plans the date of every game of the current bracket: the first round
// three days after the last game any seeded team played, a day apart
// within a series with travel days where the series changes parks, each
// later round its days off after the last possible game of the round
// before. Dates past December 31 go on into January.
void SetAllPlayoffDates2022();

// Checks the planned dates of series s before its game n: every planned
// day lies in its month, the games are in date order (the user may go on),
// and no playoff game of either team was already played on or after game
// n's date (the user may go on). True when the game may be played.
bool VerifyPlayoffDate(int series, int game);

}  // namespace zephra::season
