#pragma once

// The default-rating steps. Each re-derives one rating of every player
// 1..LeaguePlayerCount of LeaguePlayers from his real season (stat set 1)
// and the era row of his league and season, in memory only: the caller has
// loaded LeaguePlayers and the era table and writes the players back. Some
// steps repair impossible counts on the way. Cursors are left as found.
namespace zephra::ratings {

// Pitching: how well he holds runners, his ground-ball/fly-ball type and
// his clutch rating from his earned runs against the runs his opponents'
// hitting would produce.
void DefaultHoldRatings();
void DefaultPitcherTypeRatings();
void DefaultClutchPitchingRatings();

// Batting and running.
void DefaultBaseRunningRatings();
void DefaultBuntingRatings();
void DefaultBatterGroundFlyRatings();
void DefaultBattingTypeRatings();
void DefaultDurabilityRatings();
void DefaultPowerRatings();
void DefaultHitAndRunRatings();
void DefaultStealJumpRatings();
// Both bunting ratings of the one player `PlayerSlot` of LeaguePlayers.
void DefaultBuntingRating();

// Arms, catching and the double-play pivot.
void DefaultOutfieldArmRatings();
void DefaultCatcherArmRatings();
void DefaultPassedBallRatings();
void DefaultDoublePlayPivotRatings();

// Range at every position against LeagueRangeFactor, which the caller fills.
void DefaultFieldingRangeRatings();

}  // namespace zephra::ratings
