#pragma once

#include "store/records/league/playoffs_record.h"

// The detail frame's per-game date lists: game g (1..9) of series s (1..15).
// With `wholeRound` set, a month or day goes to the same game of every series
// of s's round (rounds 1..3; the final has one series). Day or night is the
// series' own. Values out of range change nothing; edits stay in memory until
// the brackets are saved.
namespace zephra::season {

void SetPlayoffGameMonth(store::PlayoffsRecord& b, int series, int game, int month, bool wholeRound);
void SetPlayoffGameDay(store::PlayoffsRecord& b, int series, int game, int day, bool wholeRound);
void SetPlayoffGameNight(store::PlayoffsRecord& b, int series, int game, bool night);

}  // namespace zephra::season
