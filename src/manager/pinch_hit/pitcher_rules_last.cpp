/*
 * Runs the final group of rules for a pitcher at bat and either settles the matter or leaves a
 * flag for the closing checks. Group10 calls the rules in a fixed order, and the first answer
 * other than GoOn ends the group. If none answers, Weigh sets or clears `k.flag` and ClosingChecks
 * is returned. The rules share the PinchHitCase, whose complete-game ratio Group10 replaces before
 * the rules that read it. Many limits call U() or R() afresh, often behind other conditions, so
 * reordering tests also changes which calls are made.
 */
#include "manager/pinch_hit/pitcher_rule_groups.h"

// The last word on a pitcher at bat: the bullpen, his finishing habits, his
// card's inning, and the weighing of all the rest.
namespace zephra::manager::pinch {

namespace {

PinchStep LateAndNotAhead(PinchHitCase& k) {
  const int s = k.S();
  if (k.inning >= s && k.season > R(10) + 1930 && k.Lead() <= 1) return PinchStep::Pinch;
  if (k.runners >= 2 && k.inning >= s - 1 && k.season > R(20) + 1950 && !k.Leads()) return PinchStep::Pinch;
  // Covers seasons after 1900 that the first test's year limit leaves out, but only when the side
  // is behind.
  return PinchIf(k.inning >= s && k.Trails() && k.season > 1900);
}

// With nine innings scheduled, he bats for himself through the fifth with fewer than three
// relievers left, and from the sixth to the ninth with fewer than two.
PinchStep BullpenDepth(PinchHitCase& k) {
  const int relievers = k.Relievers();
  if (k.inning > k.S()) return ReturnIf(relievers == 0);
  return ReturnIf((k.inning > k.S() - 4 && relievers < 2) || (k.inning <= k.S() - 4 && relievers < 3));
}

PinchStep StarterFacts(PinchHitCase& k) {
  const int pl = k.pitchesLeft;
  const double cg = k.completeGames;
  if (k.season < 1981 && pl > 11 && k.Lead() > R(2) && k.theirRuns <= R(3)) return PinchStep::Return;
  if (k.season < 1981 && pl > 15 && k.Lead() > R(2) && k.theirRuns == 0) return PinchStep::Return;
  if (pl < 11 && cg < 0.1 + 0.2 * U() && k.AbsMargin() < 4 && k.inning >= k.S() - 1) return PinchStep::Pinch;
  // The tests below apply only with PullForCloser set in a save situation. Each calls U() again,
  // so failing one does not settle the next; with four pitches or fewer left, the later rules
  // decide.
  if (!(cg < 0.1 + 0.2 * U() && k.p->PullForCloser == 1 && k.saveSituation)) return PinchStep::GoOn;
  if (cg < 0.35 * U() && k.theirRuns > 0 && pl > 14) return PinchStep::Pinch;
  if (cg < 0.1 + 0.2 * U() && pl > 14) return PinchStep::Pinch;
  return PinchIf(cg < 0.1 + 0.2 * U() && pl > 4);
}

PinchStep StarterFinishes(PinchHitCase& k) {
  // Group10 runs this rule for relievers too, so they are passed on here.
  if (!k.One()) return PinchStep::GoOn;
  const int pl = k.pitchesLeft;
  const double cg = k.completeGames;
  if (cg > 0.1 + 0.3 * U() && k.theirRuns == 0 && pl > 9) return PinchStep::Return;
  if (cg > 0.1 + 0.2 * U() && pl > 4 && k.Leads() && k.inning <= k.S() - 1) return PinchStep::Return;
  // A small deficit is tolerated: behind 2 to 4, an R(2) of 2 gives 4 >= 4 and he can stay.
  if (cg > 0.1 + 0.3 * U() && k.inning <= k.S() - 3 && k.ownRuns + R(2) >= k.theirRuns && pl > 19) {
    return PinchStep::Return;
  }
  if (k.Leads() && cg > 0.1 + 0.3 * U() && pl > 4) return PinchStep::Return;
  if (!k.home && k.Leads() && cg > 0.1 + 0.3 * U() && pl > 9) return PinchStep::Return;
  return ReturnIf(!k.home && k.Lead() > R(2) && cg > 0.1 + 0.3 * U() && pl > 14);
}

// A reliever at bat: a save to protect, or a man who never hits.
PinchStep RelieverAtBat(PinchHitCase& k) {
  const int saves = k.RealSaves();
  const int games = k.p->Pitching[1].G;
  const int atBats = k.RealAtBats();
  // After 1980 a save situation is enough; in earlier seasons he must also have few saves of his
  // own.
  if (k.saveSituation && (saves < R(7) + 1 || k.season > 1980)) {
    if (k.inning >= k.S()) return PinchStep::Pinch;
    if (k.season < 1981 && k.inning >= k.S() - 1) return PinchStep::Pinch;
    if (games >= R(10) + 30 && saves < 10 && atBats < R(10) + 5) return PinchStep::Pinch;
  }
  if (atBats < R(15) + 10) return PinchStep::Pinch;
  return PinchIf(games >= R(20) + 40 && saves < 15 && atBats < R(10) + 10);
}

PinchStep BullpenByInning(PinchHitCase& k) {
  const int relievers = k.Relievers();
  if (k.inning == k.S() - 1) return ReturnIf(relievers == 0);
  if (k.inning >= k.S()) return ReturnIf(relievers == 0 && !k.Trails());
  return ReturnIf(relievers < 2);
}

PinchStep CardInning(PinchHitCase& k) {
  const int pl = k.pitchesLeft;
  const int s = k.S();
  if (k.RealSaves() >= R(10) + 10 && k.Leads() && k.inning >= s && pl <= 5) return PinchStep::Return;
  if (k.teamSeason < 1901 && k.completeGames > U() + 0.35) return PinchStep::Return;
  const int v = k.PinchHitForWhen();
  if (v == 10 && k.Trail() > 4 && pl < 1) return PinchStep::Return;
  if (v == 0 || k.inning < v) return PinchStep::GoOn;
  // The flag is assigned, not just raised, so a false result also wipes out an earlier true. With
  // a setting of 7, he is flagged in the seventh with 15 pitches left. Closing then skips
  // StarterLate and Weigh.
  k.flag = pl <= 15 || (k.inning >= s - 1 && !k.Leads()) ||
           (k.inning >= s - 4 && k.theirRuns >= k.ownRuns + 2 + R(3));
  return k.flag ? PinchStep::Closing : PinchStep::GoOn;
}

PinchStep StarterLate(PinchHitCase& k) {
  const int pl = k.pitchesLeft;
  const double cg = k.completeGames;
  if (!(k.One() && pl > 9 && k.inning >= k.S() - 4)) return PinchStep::GoOn;
  // Given the check above, this means exactly inning S() - 4, the fifth of nine.
  if (k.earnedRuns < 5 && k.inning <= k.S() - 4) return PinchStep::Return;
  if (k.earnedRuns == 0 && k.inning <= k.S() - 3 && k.Leads()) return PinchStep::Return;
  if (pl < 11 && cg < 0.1 + 0.3 * U()) return PinchStep::Pinch;
  if (pl < 16 && k.AbsMargin() < 5 && cg < 0.1 + 0.3 * U()) return PinchStep::Pinch;
  if (pl < 21 && k.Trails() && cg < 0.15 + 0.3 * U()) return PinchStep::Pinch;
  return PinchIf(pl < 6 && cg < 0.2 + 0.5 * U());
}

// Every line may set the flag; the later line wins.
void Weigh(PinchHitCase& k) {
  const int pl = k.pitchesLeft;
  const double cg = k.completeGames;
  const int s = k.S();
  const int i = k.inning;
  // A reference, so each assignment below lands in the case itself; a value set by an earlier rule
  // stands until a line changes it.
  bool& flag = k.flag;
  if (k.One()) {
    if (pl < 16 && cg < 0.1 + 0.2 * U()) flag = true;
    if (k.home && i >= s - 4 && pl < 16 && cg < 0.2 * U()) flag = true;
    if (pl < 16 && i >= s - 3 && cg <= 0.2 && (cg < 0.1 || R(2) == 1)) flag = true;
  } else {
    if (pl <= 10 || (i >= s - 2 && !k.Leads())) flag = true;
  }
  if (k.Trails() && i >= s) flag = true;
  if (cg < 0.3 + U()) {
    if (pl < 26 && i >= s - 3 && k.theirRuns > k.ownRuns + 1 + R(2)) flag = true;
    if (pl < 26 && i >= s - 2 && k.theirRuns > k.ownRuns + R(2)) flag = true;
    if (pl < 21 && i >= s - 2 && k.Trails()) flag = true;
    if (i >= s - 1 && !k.Leads()) flag = true;
    if (i >= s && k.margin == 0) flag = true;
  }
  if (cg < 0.5 + U() && k.Trails() && i >= s - 1) flag = true;
  if (k.Trail() > 4 && i >= s - 4) flag = true;
  // In the fourth inning with R(4) at 1 the limit is 4 + 2 + 1 = 7, so it takes eight earned runs.
  if (i > 2 && k.earnedRuns > i + 2 + R(4)) flag = true;
  if (i >= s && k.margin <= 0) flag = true;
  if (pl < 11 && i >= s - 3 && k.margin < 0) flag = true;
  if (pl < 16 && k.home && i >= s - 4 && k.margin < 0) flag = true;
  if (i > 4 && !k.One() && pl < 11) flag = true;
  if (pl < 6 && cg < 0.05 + 0.3 * U() && i > 5) flag = true;
  // Overrides the lines above: a starter who is not behind is kept through the fifth of nine
  // innings.
  if (!k.Trails() && k.One() && i <= s - 4) flag = false;
  if (cg < 0.3 && i >= s - 1 && !k.Leads()) flag = true;
  // A starter who has kept the other side off the bases stays.
  if (k.One() && i <= s - 3 && pl > 24) {
    const int allowed = k.allowedToday;
    // In the fifth inning with R(2) at 1, up to nine allowed still clears the flag.
    if (k.earnedRuns < 5 && allowed <= i + 3 + R(2)) flag = false;
    if (allowed <= 3) flag = false;
  }
  // These two vetoes must stay last, since any later line could raise the flag again. A tendency
  // of 3 clears it before the seventh inning, and a tendency of 0 clears it in every inning.
  if (k.p->NeverPullForPinchHitter == 1) flag = false;
  if (!TendencyAllows(TendencyOf(k.side, 7), i)) flag = false;
}

}  // namespace

PinchStep Group10(PinchHitCase& k) {
  // A starter who has not given up a hit bats for himself whatever the score or inning.
  if (k.Relievers() == 0 || (k.One() && k.theirHits == 0)) return PinchStep::Return;
  PinchStep step = LateAndNotAhead(k);
  // The bullpen is asked second, so a side trailing in the ninth can pinch-hit with a single
  // reliever left.
  if (step == PinchStep::GoOn) step = BullpenDepth(k);
  if (step != PinchStep::GoOn) return step;
  // Must precede the loop, whose rules read the ratio. The added 1 avoids dividing by zero and
  // tempers short records: 10 complete games in 30 starts give 10 / 31, about 0.32.
  k.SetCompleteGames(k.One() ? k.p->Pitching[1].CG / (k.p->Pitching[1].GS + 1.0) : 0);
  for (PinchStep (*rule)(PinchHitCase&) : {k.One() ? StarterFacts : RelieverAtBat, StarterFinishes, BullpenByInning,
                                           CardInning, StarterLate}) {
    step = rule(k);
    if (step != PinchStep::GoOn) return step;
  }
  Weigh(k);
  return PinchStep::ClosingChecks;
}

}  // namespace zephra::manager::pinch
