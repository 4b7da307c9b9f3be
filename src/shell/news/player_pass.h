#pragma once

#include "store/records/players/player_record.h"
#include "store/records/record_file.h"

// The league load's pass over every player in memory: the per-player
// repairs, each changed record written back at its number, and the
// fielding sums the fly-ball share is taken from.
namespace zephra::shell {

// Infield assists and outfield putouts of the real seasons.
struct FlyBallSums {
  double Infield = 0;
  double Outfield = 0;
};

// The teamless 1972 record, the team-number copy, bunt-hit ratings and the
// pitcher splits, in player-number order.
FlyBallSums RepairPlayersAtRead(store::RecordFile& players, store::RecordFile& players2);

// Hits against missing from both hand lines, runs without earned runs, or
// more hits than at-bats against: his splits are estimated again.
bool PitcherSplitsNeeded(const store::PlayerRecord& p);

// The estimates of seasons before 1933, once per record.
void EstimateEarlySeasons(store::RecordFile& players);

// The 2018 fielding caps, once per record they cap; leagues of 10,000
// players or more are left alone.
void CapFielding2018(store::RecordFile& players, store::RecordFile& players2);

// Outfield putouts over infield assists and outfield putouts, when both
// sums are above 500; else 0.
double FlyBallShare(const FlyBallSums& sums);

}  // namespace zephra::shell
