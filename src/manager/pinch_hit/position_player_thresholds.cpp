#include "game/state.h"
#include "manager/pinch_hit/pinch_hit_case.h"
#include "manager/pinch_hit/pinch_hit_facts.h"
#include "manager/state.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

using pinch::R;
using pinch::U;

bool FieldPosition(int position) { return position >= 2 && position <= 9; }

// The pitcher's spot comes up before the half inning can end.
bool PitcherDueSoon(const PinchHitCase& k) {
  const game::GameCounts& c = game::Game().Counts;
  for (int ahead = 1; ahead <= 3 - k.outs; ++ahead) {
    if (c.BattingOrderPosition(k.side, (k.spot + ahead - 1) % 9 + 1) == 1) return true;
  }
  return false;
}

// The last pinch hitters are kept for the last innings.
bool SavesHisHitters(const PinchHitCase& k) {
  const int left = k.S() - k.inning;
  const int n = k.PinchHitters();
  if (left == 0 && n == 1 && !k.currentPitcher && PitcherDueSoon(k)) return true;
  return (left == 1 && n <= 1) || (left == 2 && n <= 2) || (left >= 3 && n <= 3);
}

// Late and close against a pitcher of his own hand.
void SameHandLate(PinchHitCase& k) {
  const int s = k.S();
  const int i = k.inning;
  const int season = k.teamSeason;
  if (k.AbsMargin() > 5 || k.batterHand != k.pitcherHand) return;
  if (i == s) k.flag = true;
  if (i >= s - 2 || (i >= s - 1 && season >= R(30) + 1965) || (i >= s - 3 && R(2) == 1 && season >= R(30) + 1925)) {
    k.flag = true;
  }
  if (i >= s - 2) {
    if (R(2) == 1) k.flag = true;
    if (season >= R(20) + 1990) k.flag = true;
  }
}

// The managers of the old game were slower to pinch-hit.
double Reluctance(const PinchHitCase& k) {
  double m = 0;
  if (k.teamSeason <= R(20) + 1980) m += 0.151 + 0.125 * U();
  if (k.teamSeason <= R(20) + 1960) m += 0.151 + 0.125 * U();
  if (k.inning <= R(3) + k.S() - 4) m *= 1.5;
  return m;
}

// A weak enough hitter goes out, the later the more readily.
void ByInning(PinchHitCase& k, double bv, double m) {
  const int s = k.S();
  const int i = k.inning;
  const bool blowout = Bench().BlowoutGame;
  if (i <= 5) return;
  if (i == s - 3) {
    if (bv < 0.621 - m) k.flag = true;
  } else if (i == s - 2) {
    if (bv < 0.671 + 0.071 * U() - m) k.flag = true;
  } else if (i == s - 1) {
    if (bv < 0.701 + 0.071 * U() - m) k.flag = true;
    if (blowout && bv < 0.721 + 0.101 * U() - m) k.flag = true;
  } else if (i >= s) {
    if (bv < 0.711 + 0.071 * U() - m) k.flag = true;
    if (blowout && bv < 0.801 + 0.101 * U() - m) k.flag = true;
  }
}

// The old game kept a hitter who hit at all.
void OldGameKeeps(PinchHitCase& k, double bv) {
  const int season = k.teamSeason;
  if (season <= R(20) + 1970 && bv > 0.551 + 0.101 * U() && k.inning <= R(2) + 6 && R(10) <= 7) k.flag = false;
  if (season <= R(20) + 1970 && bv > 0.651 + 0.101 * U() && R(10) <= 7) k.flag = false;
}

// "PH For Batters": 1..5 counts back from the last scheduled inning, 6..8
// name innings 4, 3 and 2; 0 and 9 on never.
void BattersTendency(PinchHitCase& k) {
  const int v = TendencyOf(k.side, 8);
  if (v == 0 || v >= 9) {
    k.flag = false;
  } else if (v <= 5) {
    if (k.inning < k.S() - (v - 1)) k.flag = false;
  } else if (k.inning < 10 - v) {
    k.flag = false;
  }
}

}  // namespace

PinchStep PositionPlayerThresholds(PinchHitCase& k) {
  const int s = k.S();
  const int i = k.inning;
  const int position = k.position;
  const bool field = FieldPosition(position);
  const int fielding = field && k.batter > 0 ? store::FieldingTables().FieldingValues(k.side, k.batter)[position] : 0;
  if (i < s && !k.Trails() && field && fielding >= R(2) + 6) return PinchStep::Return;
  if (SavesHisHitters(k)) return PinchStep::Return;

  PinchHitTables& pinch = PinchHit();
  pinch.BatterValue = pinch.MustReplaceBatter ? 0 : HittingValue(*k.p, k.pitcherHand);
  const double bv = pinch.BatterValue;
  k.flag = false;
  SameHandLate(k);
  double m = 0;
  if (field) {
    m = Reluctance(k);
    ByInning(k, bv, m);
  } else {
    k.flag = false;
  }
  const bool blowout = Bench().BlowoutGame;
  if (field && !blowout) {
    const int range = k.p->Range[position];
    if (k.Leads() && range > 6) k.flag = false;
    if (range < 5 && bv < 0.601 + 0.101 * U() - 1.5 * m) k.flag = true;
  }
  if (R(4) == 1 || k.teamSeason >= R(40) + 1970) {
    if (i == s && k.AbsMargin() >= R(2) + 5) k.flag = true;
    if (blowout && i >= s - 1 && R(3) == 1) k.flag = true;
  }
  OldGameKeeps(k, bv);
  if (k.p->NeverPullForPinchHitter == 1) k.flag = false;
  BattersTendency(k);
  return PinchStep::GoOn;
}

}  // namespace zephra::manager
