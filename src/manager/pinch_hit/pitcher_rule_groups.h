#pragma once

#include "manager/pinch_hit/pinch_hit_case.h"
#include "manager/pinch_hit/pinch_hit_facts.h"

// The rule groups for a pitcher at bat, one function a group, and the terms
// they are written in.
namespace zephra::manager::pinch {

PinchStep Group1(PinchHitCase& k);
PinchStep Group2(PinchHitCase& k);
PinchStep Group3(PinchHitCase& k);
PinchStep Group4(PinchHitCase& k);
PinchStep Group5(PinchHitCase& k);
PinchStep Group6(PinchHitCase& k);
PinchStep Group7(PinchHitCase& k);
PinchStep Group8(PinchHitCase& k);
PinchStep Group9(PinchHitCase& k);
PinchStep Group10(PinchHitCase& k);

inline PinchStep MarkIf(bool mark) { return mark ? PinchStep::Mark : PinchStep::GoOn; }
inline PinchStep PinchIf(bool pinch) { return pinch ? PinchStep::Pinch : PinchStep::GoOn; }
inline PinchStep ReturnIf(bool stop) { return stop ? PinchStep::Return : PinchStep::GoOn; }

inline bool CloserFirst(const store::PlayerRecord& p) { return p.CloserRank[1] == 5 || p.CloserRank[2] == 5; }
inline int CloserRankSum(const store::PlayerRecord& p) { return p.CloserRank[1] + p.CloserRank[2]; }
// The best closer the late-reliever scan found; an empty record for none.
inline const store::PlayerRecord& BestCloser(const PinchHitCase& k) {
  return PlayerOf(k.side, Relief().BestCloserCandidate);
}
// The best closer is no first-rank closer with a record of saves.
inline bool BestCloserUnproven(const PinchHitCase& k) {
  const store::PlayerRecord& best = BestCloser(k);
  return best.CloserRank[1] < 5 && best.CloserRank[2] < 5 && best.Pitching[1].Sv < 10;
}
// His real plate appearances per inning pitched.
inline double TripsPerInning(const PinchHitCase& k) {
  const store::BattingStatLine& real = k.p->SeasonBatting;
  return (real.AB + real.BB) / (k.p->Pitching[1].Outs / 3.0 + 0.01);
}
// The inning counted back from the last scheduled one is `back`, or the
// inning before it for the home side (which bats last).
inline bool LateFor(const PinchHitCase& k, int back) {
  return k.inning >= k.S() - back || (k.home && k.inning == k.S() - back - 1);
}

}  // namespace zephra::manager::pinch
