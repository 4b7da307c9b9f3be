/*
 * Goes through the roster for men who could finish the game and leaves their slots in the shared
 * relief tables. `Fresh` drops those already used, tired or with another team, and `CloserScore`
 * weighs the rest for the current inning. The record in `k.p` sets the mark that a best closer has
 * to beat.
 */
#include "game/state.h"
#include "manager/pinch_hit/pinch_hit_case.h"
#include "manager/relief/relief_facts.h"
#include "manager/state.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

// He can still come out of the bullpen today.
bool Fresh(int side, int team, int slot) {
  const game::GameState& g = game::Game();
  const store::SideFatigueTables& fatigue = store::FatigueTables();
  return store::Sides().SidePlayers(side, slot).Team == team && g.PitchesThrown(side, slot) == 0 &&
         g.Players.GameEntryCodes(side, slot) == 0 && store::Sides().UsedInGame(side, slot) == 0 &&
         fatigue.EstimatedPitchCount(side, slot) > 10 && fatigue.EstimatedPitchCountFlag(side, slot) == 0 &&
         fatigue.OverUsedPitcher(side, slot) == 0;
}

// His worth as the closer now; 0 when he may not close this inning.
double CloserScore(const PinchHitCase& k, const store::PlayerRecord& p, int epc) {
  const int inning = k.inning;
  double score = 0;
  if (epc >= Relief().CloserPitchFloor) {
    const double innings = InningsPerGame(p.Pitching[1]);
    if (inning < 9) {
      score = p.CloserRank[1] + p.CloserRank[2];
      // Before the ninth he must be used to longer outings: an average of 1.2 innings is enough in
      // the eighth but not in the seventh.
      if (innings < 1.1 || (inning < 8 && innings < 1.3)) score = 0;
    } else {
      score = 1.5 * p.CloserRank[1] + 1.5 * p.CloserRank[2];
    }
  }
  if (inning < p.DontPitchUntil || (inning == 8 && p.OneInningMax == 1)) score = 0;
  // Closers of the old game were used sparingly.
  if (pinch::R(2) == 1 && p.Season < pinch::R(30) + 1910 && p.Pitching[1].Sv < pinch::R(20)) score = 0;
  return score;
}

}  // namespace

void ScanLateRelievers(const PinchHitCase& k) {
  ReliefTables& relief = Relief();
  const int team = store::Sides().SideTeam[k.side];
  // The mark carries the ninth-inning weight in every inning. Ranks of 3 and 3 give 9, which an
  // eighth-inning reliever beats with 5 and 5 (10) but not with 4 and 4 (8).
  double best = 1.5 * k.p->CloserRank[1] + 1.5 * k.p->CloserRank[2];
  relief.BestCloserCandidate = 0;
  relief.CloserCandidate = 0;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!Fresh(k.side, team, slot)) continue;
    const store::PlayerRecord& p = store::Sides().SidePlayers(k.side, slot);
    const int epc = store::FatigueTables().EstimatedPitchCount(k.side, slot);
    int limit = 5;
    if (pinch::R(2) == 1 && k.teamSeason < pinch::R(6) + 1970) limit = pinch::R(3) + 2;
    if (p.CloserRank[1] >= limit && p.CloserRank[2] >= limit && epc >= relief.CloserPitchFloor) {
      const bool setUpInning = k.inning == 7 || k.inning == 8;
      // The last slot that qualifies stays here, whereas the best candidate below is the highest
      // score, with the earlier slot winning a tie.
      if ((setUpInning && p.OneInningMax == 0) || k.inning >= 9 || k.inning < 1) relief.CloserCandidate = slot;
    }
    if (p.SetupRank[1] > 4 && p.SetupRank[2] > 4 && epc > 24) relief.PrimarySetupMan = slot;
    const double score = CloserScore(k, p, epc);
    if (score > best) {
      relief.BestCloserCandidate = slot;
      best = score;
    }
  }
}

}  // namespace zephra::manager
