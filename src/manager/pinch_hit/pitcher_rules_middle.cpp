/*
 * Weighs a pitcher's turn at bat by his pitches left, his complete-game figure, the inning and the
 * score, to keep him in or send up a pinch hitter. Group6, Group7 and Group9 are the entry points;
 * the helpers above them each handle one part of the decision. GoOn means that a group has settled
 * nothing. In each function the first test that matches answers, so the order of the tests is
 * itself part of the rules.
 */
#include "manager/pinch_hit/pitcher_rule_groups.h"

namespace zephra::manager::pinch {

namespace {

// The starter of the old game, kept for a shutout, a no-hitter or a lead
// he can hold.
bool OldStarterKept(const PinchHitCase& k) {
  const int pl = k.pitchesLeft;
  const double cg = k.completeGames;
  bool keep = false;
  if (cg > 0.03 + 0.05 * U() && pl > 15 && k.inning <= k.S() - 2 && (k.theirRuns == 0 || k.theirHits == 0)) {
    keep = true;
  }
  // The inning test picks the turn at bat just before his side's last scheduled half inning in the
  // field: with S() 9, the home 8th or the visitors' 9th.
  if (k.Leads() && (pl > 24 || (cg > 0.05 * U() && pl > 15) || (cg > 0.1 + 0.1 * U() && pl > 10)) &&
      ((k.inning == k.S() - 1 && k.home) || (k.inning == k.S() && !k.home))) {
    // More than 10 pitches are already certain here, so only a one-run lead can fall short: with
    // 11 to 14 left he then needs the complete-game test.
    const int needed = k.Lead() >= 3 ? 5 : k.Lead() == 2 ? 10 : 15;
    if (pl >= needed || cg > 0.05 * U()) keep = true;
  }
  return keep;
}

PinchStep OldStarter(PinchHitCase& k) {
  if (OldStarterKept(k)) return PinchStep::Mark;
  const int pl = k.pitchesLeft;
  const bool bestNamed = Relief().BestCloserCandidate != 0;
  if (k.saveSituation && bestNamed && k.inning >= k.S() - 1 && k.p->PullForCloser == 1) return PinchStep::Pinch;
  if (k.saveSituation && k.inning >= k.S() && pl > 14 && k.Leads()) {
    if ((k.RealSaves() > 19 || CloserFirst(*k.p)) && BestCloserUnproven(k)) return PinchStep::Mark;
    if (CloserRankSum(BestCloser(k)) < CloserRankSum(*k.p)) return PinchStep::Mark;
  }
  if (pl > 20 || (k.completeGames > 0.03 + 0.05 * U() && pl > 15)) {
    const int v = k.PinchHitForWhen();
    // A setting of 10 keeps him in any inning, 0 never does, and a value between keeps him before
    // that inning: 7 holds through the 6th.
    return MarkIf(v == 10 || (v != 0 && k.inning < v));
  }
  return PinchStep::GoOn;
}

// The pitches the pitcher must have left to stay, by how late and how
// close the game is.
bool ShortOfPitches(const PinchHitCase& k) {
  // The base limit climbs from 25 to 30, 35 and 40 as the situation tightens. R() is called anew
  // in each test, so the tests are not plain multiples of one limit.
  const int pl = k.pitchesLeft;
  const int s = k.S();
  return pl < R(5) + 25 || (pl < R(5) + 30 && !k.Leads() && k.inning >= s - 1) ||
         (pl < R(5) + 35 && !k.Leads() && k.inning >= s - 1) || (pl < R(5) + 40 && k.Lead() < 2 && k.inning >= s - 2);
}

PinchStep ScoreByInning(const PinchHitCase& k) {
  const int m = k.margin;
  const double cg = k.completeGames;
  const int i = k.inning;
  const int s = k.S();
  // The early innings are tested first, so they win when S() is small. With S() 9 the margin must
  // be -7 or worse through the 2nd, -6 in the 3rd and 4th, -5 in the 5th and 6th, and -4 from the
  // 7th.
  if (i <= 2) return PinchIf(m < -6 && cg < 0.6);
  if (i <= 4) return PinchIf(cg < 0.5 && m < -5);
  if (i == s - 2) return PinchIf(m < -3 && cg < 0.4);
  if (i == s - 4 || i == s - 3) return PinchIf(cg < 0.4 && m < -4);
  return PinchIf(cg < 0.3 && m < -3);
}

// The pitcher hitting well enough with a lead stays in.
PinchStep HitsWithLead(PinchHitCase& k) {
  const int pl = k.pitchesLeft;
  const int lead = k.Lead();
  const double cg = k.completeGames;
  if (cg > 0 && pl > 20 && lead > 3 && (k.inning == k.S() || k.inning == k.S() - 1)) return PinchStep::Mark;
  // Pitches left can be negative: here he may be ten past his count and still stay.
  if (k.season < 1981 && pl >= -10 && k.Leads() && k.theirRuns <= R(3)) return PinchStep::Mark;
  if ((lead >= 3 && pl > 11) || (lead >= 2 && pl > 17) || (lead >= 2 && k.inning <= k.S() - 1 && pl > 19)) {
    return PinchStep::Mark;
  }
  if (cg > 0.05 * U() && lead > R(2) && pl > 14) return PinchStep::Mark;
  if ((lead >= 3 && pl > 14) || (k.theirRuns == 0 && k.Leads() && pl > 14)) return PinchStep::Mark;
  if (cg < 0.01 + 0.2 * U() && k.inning >= k.S() - 2 && !k.Leads() && pl < 20) return PinchStep::Pinch;
  return PinchIf(cg < 0.05 + 0.25 * U() && k.theirRuns > 2 && pl < 15);
}

}  // namespace

PinchStep Group6(PinchHitCase& k) {
  if (k.position != 1 || !k.One()) return PinchStep::GoOn;
  // A no-hitter in its last innings.
  const int pl = k.pitchesLeft;
  // With S() 9 this starts in the 6th. He may be 14 pitches past his count, or 24 with a high
  // enough complete-game figure.
  if (k.theirHits == 0 && k.inning >= k.S() - 3 && !k.Trails() &&
      (pl >= -14 || (k.completeGames > 0.1 + 0.3 * U() && pl >= -24))) {
    return PinchStep::Mark;
  }
  return k.season < R(15) + 1975 ? OldStarter(k) : PinchStep::GoOn;
}

PinchStep Group7(PinchHitCase& k) {
  if (k.position != 1) return PinchStep::GoOn;
  const int pl = k.pitchesLeft;
  const int m = k.AbsMargin();
  const double cg = k.completeGames;
  if (k.inning <= k.S() - 1) {
    if (pl < 25 && cg < 0.005 * U() && m < 5) return PinchStep::Pinch;
    if (pl < 30 && cg < 0.005 * U() && m < 6 && k.runners >= R(2)) return PinchStep::Pinch;
    if (!k.One() && pl < 35 && cg < 0.18 * U() && m < 7 && k.runners >= R(2)) return PinchStep::Pinch;
  }
  const bool close = (k.Trails() && k.inning >= k.S() - 2) || (m < 3 && k.inning >= k.S() - 3) || k.saveSituation;
  if (!(cg < 0.05 + 0.1 * U() && k.inning > 3 && close) || !ShortOfPitches(k)) return PinchStep::GoOn;
  // Side 1 counts one inning fewer than side 2. With S() 9 the range 7 to 9 means innings 8 to 10
  // for side 1 and 7 to 9 for side 2.
  const int counted = k.inning + k.side - 2;
  return PinchIf(counted >= k.S() - 2 && counted <= k.S());
}

PinchStep Group9(PinchHitCase& k) {
  const int trail = k.Trail();
  const int s = k.S();
  // These tests come before HitsWithLead, so a reliever with few real at-bats goes out even when
  // his side leads.
  if ((trail >= 3 && k.inning >= s - 3) || (trail >= 2 && k.inning >= s - 1) ||
      (!k.One() && k.RealAtBats() < R(15) + 5)) {
    return PinchStep::Pinch;
  }
  const PinchStep step = HitsWithLead(k);
  if (step != PinchStep::GoOn) return step;
  // A starter with 19 pitches or fewer skips the score table, so an early deficit alone does not
  // remove him there.
  if (k.pitches > 19 || !k.One()) {
    const PinchStep byInning = ScoreByInning(k);
    if (byInning != PinchStep::GoOn) return byInning;
  }
  if (!k.Leads() && k.inning >= s) return PinchStep::Pinch;
  return PinchIf(k.inning >= s - 2 && !k.One());
}

}  // namespace zephra::manager::pinch
