#pragma once

#include <span>

#include "store/records/players/player_record.h"

// Whether the open league replays one real season with its players on
// their real teams, which lets each game measure the replay's drift.
namespace zephra::store {

// Players of league teams within three seasons of the first such player
// (season 1999 aside) and at their team's home park make a real-season
// league. Failing that, a league whose team 1 plays before 2000 still is
// one when in each of its teams 1..5 the roster's own players share one
// home park. `players` holds player number n at index n - 1; the teams are
// those of `Teams`.
bool IsRealSeasonLeague(std::span<const PlayerRecord> players);

// Reads the open league's player file and sets
// `Summary().RealSeasonReplayLeague`.
void DecideRealSeasonLeague();

}  // namespace zephra::store
