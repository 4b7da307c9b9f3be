/*
 * Turns stat lines into usage amounts and limits, and decides whether a player escapes the usage
 * penalties. The amounts and limits are plain arithmetic on the arguments, with a basis number
 * choosing what is counted. ExemptByOps alone works through shared state: it points the store's
 * cursor at the player, runs the batting line and puts the cursor back. In the exemption tests a
 * limit or minimum of zero or less switches the rule off, so nobody is exempt by it.
 */
#include "teams/roster_views/usage_counts.h"

#include "store/state/cursors.h"
#include "store/basics/numbers.h"
#include "store/stats/batting_line.h"
#include "store/stats/stat_line_results.h"

namespace zephra::teams {

int BattingUsageOf(const store::BattingStatLine& left, const store::BattingStatLine& right, int basis) {
  int usage = left.AB + right.AB;
  if (basis == 1) usage += left.BB + right.BB + left.HBP + right.HBP + left.SH + right.SH + left.SF + right.SF;
  return usage;
}

int BattingUsage(const store::PlayerRecord& p, int set, int basis) {
  return BattingUsageOf(p.Batting(set, 1), p.Batting(set, 2), basis);
}

int PlayoffBattingUsage(const store::PlayoffStatsRecord& playoffs, int basis) {
  return BattingUsageOf(playoffs.PlayoffBatting[1], playoffs.PlayoffBatting[2], basis);
}

int PitchingUsage(const store::PitchingStatLine& line, int basis) {
  return basis != 0 ? line.BF : line.Outs / 3;
}

// Level 109 with 500 real and 520 replay gives 500 * 110 * 0.01 - 520 = 30 still to use.
int RegularUsageRoom(int level, double regularReal, double regularReplay) {
  return static_cast<int>(store::Int(regularReal * (level + 1) * 0.01 - regularReplay));
}

int UsageLimit(int level, double factor, double real) {
  return static_cast<int>(store::Int((level + 1) * 0.01 * factor * real));
}

bool ExemptByMinimum(int minimum, double real) { return minimum > 0 && real >= minimum; }

bool ExemptByOps(int side, int slot, double limit) {
  if (limit <= 0) return false;
  store::Cursors& cursor = store::Cursor();
  const int savedSide = cursor.CurrentSide;
  const int savedSlot = cursor.PlayerSlot;
  const int savedSet = cursor.StatSet;
  // CalcBattingLine takes no arguments, so the player and stat set reach it through the cursor.
  cursor.CurrentSide = side;
  cursor.PlayerSlot = slot;
  cursor.StatSet = 1;
  store::CalcBattingLine();
  const store::StatLineResults& lines = store::StatLines();
  bool below = true;
  for (int i = 1; i <= 3; ++i) {
    if (store::Val(lines.OnBaseTexts[i]) + store::Val(lines.SluggingTexts[i]) >= limit) below = false;
  }
  // Callers may be walking the roster with this same cursor, so it must leave here as it came.
  cursor.CurrentSide = savedSide;
  cursor.PlayerSlot = savedSlot;
  cursor.StatSet = savedSet;
  return below;
}

double RealWhip(const store::PlayerRecord& p) {
  const int outs = p.Pitching[1].Outs;
  if (outs <= 0) return 0;
  const store::BattingStatLine& l = p.Against(1, 1);
  const store::BattingStatLine& r = p.Against(1, 2);
  return (l.BB + r.BB + l.H + r.H) / (outs / 3.0);
}

// 300 at-bats with 75 hits and 30 walks are 225 outs or 75 innings, so 105 / 75 = 1.40.
double SplitWhip(const store::BattingStatLine& against) {
  const int outs = against.AB - against.H;
  if (against.AB <= 0 || outs == 0) return 0;
  return (against.BB + against.H) / (outs / 3.0);
}

// A WHIP without outs is 0 and the limit here is positive, so a pitcher lacking outs in either
// split is not exempt.
bool ExemptByWhip(const store::PlayerRecord& p, double limit) {
  if (limit <= 0) return false;
  return RealWhip(p) >= limit && SplitWhip(p.Against(1, 1)) >= limit && SplitWhip(p.Against(1, 2)) >= limit;
}

}  // namespace zephra::teams
