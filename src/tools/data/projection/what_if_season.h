#pragma once

#include <filesystem>

#include "platform/talk.h"
#include "store/records/players/player_record.h"

// "Create What If Season or PROJECTION": every player of the league
// rebuilt as a weighted average of his records in the four seasons before
// the edition year; a league folder ending "WHAT-IF" replays the short 2020
// season, any other is a projection of the coming one.
namespace zephra::tools::data {

enum class WhatIfMode { Projection, WhatIf };

WhatIfMode WhatIfModeOf(const std::filesystem::path& leagueFolder);

// The weight of a matching record of `season` for a player whose weights
// so far add up to `accumulated`, the projection being of `projectionYear`.
double EarlierRecordWeight(WhatIfMode mode, int season, int projectionYear, double accumulated,
                           const store::PlayerRecord& record);

// The what-if playing-time factor of a player of `games` in the 2020
// what-if season and `projected` games by his averages.
double PlayingTimeFactor(int games, int projected);

// Asked first; the review list of players without an earlier record in
// "ZVQ.txt" (shown), the players rewritten (one without an earlier record
// keeps his lines), the daily lineups cleared and the rules set to 162
// games; "Done with WHAT IF!". False when answered No. Needs `Teams` read.
bool CreateWhatIfOrProjection(const std::filesystem::path& league, platform::Talk& talk);

}  // namespace zephra::tools::data
