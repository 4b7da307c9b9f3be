#pragma once

#include <span>
#include <string_view>

#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"

// The repairs the opening screen's league load makes to each player record
// that older editions, imports or data sets left incomplete.
namespace zephra::shell {

// The marks of the once-per-record repairs: `Field1089` of the player
// record and `Field4579` of the extended record.
inline constexpr std::uint8_t kEstimatesDone = 171;
inline constexpr std::uint8_t kFieldingCapDone = 99;

// Caught stealing of a runner with `stolenBases` and no count of his own,
// from the success rate of his era's base stealers.
int EstimatedCaughtStealing(int stolenBases);

// Seasons before 1933 carry no caught stealing or double plays: both are
// estimated once per record. True when the record changed.
bool ApplyEarlySeasonEstimates(store::PlayerRecord& p);

// Range factors and surname overrides cap the fielding ratings of 2018
// regulars, once per record. True when a rating was capped; the mark is
// set in `p2` either way.
bool ApplyFieldingCaps2018(store::PlayerRecord& p, store::PlayerRecord2& p2);

// The player number of the 1972 record that lost its team (the second
// teamless record of the surname in the repair rows), or 0.
int TeamlessPlayer1972(std::span<const store::PlayerRecord> players);
inline constexpr int kTeamOf1972Player = 13;

// 2.7 when the players are of the shortened 2020 season, told by a player of
// 2020 on teams 1..80 with more than 74 real-season games; else 1.
double SeasonLengthFactorOf(std::span<const store::PlayerRecord> players);

}  // namespace zephra::shell
