#pragma once

#include "store/records/players/player_record.h"
#include "store/records/players/playoff_stats_record.h"

// How much a player is used under the league's qualifier bases, and the
// exemptions from the usage penalties, as the roster views read them.
namespace zephra::teams {

// At-bats (basis 0) or plate appearances (basis 1) of two split lines.
int BattingUsageOf(const store::BattingStatLine& left, const store::BattingStatLine& right, int basis);
// The same of a player's stat set 1..3.
int BattingUsage(const store::PlayerRecord& p, int set, int basis);
int PlayoffBattingUsage(const store::PlayoffStatsRecord& playoffs, int basis);

// Batters faced (basis not 0) or whole innings of the outs (basis 0).
int PitchingUsage(const store::PitchingStatLine& line, int basis);

// The regular-season room the playoffs carry over: the regular limit of
// level `level` less the regular replay usage (negative past the limit).
int RegularUsageRoom(int level, double regularReal, double regularReplay);

// The usage allowed before penalties start at level `level`.
int UsageLimit(int level, double factor, double real);

// Exempt by the rules' minimum: a minimum is set and the real usage reaches it.
bool ExemptByMinimum(int minimum, double real);

// Exempt by OPS: the rules' limit is set and his real on-base plus slugging
// is below it against left-handers, right-handers and overall. Runs the
// batting line of stat set 1 for the player at (side, slot).
bool ExemptByOps(int side, int slot, double limit);

// His real WHIP allowed, (walks + hits) / innings; 0 without outs.
double RealWhip(const store::PlayerRecord& p);
// The WHIP of one split of stat set 1, (walks + hits) / ((at-bats - hits) / 3);
// 0 without at-bats or outs.
double SplitWhip(const store::BattingStatLine& against);
// Exempt by WHIP: the limit is set and his real WHIP and both splits'
// WHIPs are at least the limit.
bool ExemptByWhip(const store::PlayerRecord& p, double limit);

}  // namespace zephra::teams
