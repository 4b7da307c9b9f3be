/*
 * Judges one pitcher through an ordered run of rules, each handed the same judgement j and
 * answering with a verdict: Keep, Pull, or GoOn to leave him to a later rule. The rules weigh the
 * pitches he has left, the inning, the score and the runners, and the role in Relief() decides
 * which of them apply. Long cases are split into helpers that hand back a verdict in the same way.
 * Table order is priority, so an early keep shields him from later pulls. B43 and B44 also write
 * Relief().PitchingChangeWanted, which outlives the call.
 */
#include <cstdlib>

#include "game/state.h"
#include "manager/relief/chain_verdicts.h"
#include "manager/relief/second_stage_terms.h"

namespace zephra::manager::chain {

namespace {

// Lets innings be tested relative to the schedule: S(j) - 2 is the 7th when nine are scheduled and
// the 5th when seven are. Tests written as inning > 8 do not move with it.
int S(const J& j) { return j.scheduled; }

// The closer called for in the 7th or 8th.
Verdict B23(J& j) {
  const bool seventh = j.battersFaced >= 3 && j.inning == S(j) - 2;
  const bool eighth = j.battersFaced >= 2 && j.inning == S(j) - 1 && j.year < 1986;
  if (!seventh && !eighth) return Verdict::GoOn;
  const int pl = j.pitchesLeft;
  const ReliefTables& relief = Relief();
  double r = U();
  if (CloserWanted() && relief.CloserEarly && j.oppRuns > 0 && j.completeGames < 0.03 + 0.03 * r &&
      (PullForCloser(j) || pl < 10)) {
    // Entry takes PullForCloser or fewer than 10 pitches left. Once 9 or fewer has been pulled
    // here, the next line sees only men with the mark.
    if (pl <= 9) return Verdict::Pull;
    if (j.inning == S(j) - 1 || (j.inning == S(j) - 2 && j.runners > 0)) return Verdict::Pull;
  }
  // A new r gives this second look its own completeGames bound, so a pitcher who missed the first
  // may still pass here. It asks for neither the mark nor a low pitch count to enter.
  r = U();
  if (!(CloserWanted() && j.year < 1985 && relief.CloserEarly && j.oppRuns > 0 && j.completeGames < 0.03 + 0.03 * r)) {
    return Verdict::GoOn;
  }
  const int r2 = R(2);
  if (j.inning == S(j) - 2 && j.runners >= r2 && pl < 10) return Verdict::Pull;
  if (pl < 10 && j.outs < 2 && j.runners > 0 && j.inning == S(j) - 2) return Verdict::Pull;
  const int r5 = R(5);
  if (j.inning == S(j) - 1 && pl < 15 + r5) return Verdict::Pull;
  return PullIf(pl <= 10);
}

// The tenth of epc matters only above an epc of 90: at 120 he needs more than 12 pitches left, not
// just more than 9.
Verdict B24(J& j) { return KeepIf(!j.starterIn && LongOrMopUp() && j.pitchesLeft > 9 && j.pitchesLeft > 0.1 * j.epc); }

// A reliever kept from batters of one side.
Verdict B25(J& j) {
  if (j.starterIn || j.available <= 2 || j.pitchesLeft >= 20 || j.inning > S(j)) return Verdict::GoOn;
  const ReliefTables& relief = Relief();
  char side = relief.BatterHand == 1 ? 'L' : 'R';
  if (j.outs <= 1) {
    const game::GameCounts& c = game::Game().Counts;
    const bool throwsRight = j.p->Throws.bytes[0] == 'R';
    // Looks at one batter more than the outs still needed: four with none out, three with one out.
    // Since count may start at 1, it can reach n + 1.
    const int n = 4 - j.outs;
    int count = relief.BatterHand == 1 ? 1 : 0;
    for (int i = 1; i <= n; ++i) {
      // Wraps the order after the ninth spot: from spot 9, i = 1 gives 9 and i = 2 gives 1.
      const int spot = (c.BattingSpot[j.other] + i - 2 + 9) % 9 + 1;
      const int batter = c.BattingOrder(j.other, spot);
      const char bats = batter > 0 ? store::Sides().SidePlayers(j.other, batter).Bats.bytes[0] : ' ';
      // Against a right-hander, anything but 'R' counts as left, which takes in switch hitters and
      // the blank used for an unfilled spot.
      if (bats == 'L' || (bats != 'R' && throwsRight)) ++count;
    }
    // The second test has its own r2 and can overturn the first. With n = 4 and count = 1, r = 0.5
    // gives a bound of 0.9 and sets 'L', then r2 = 0.8 gives 1.2 and sets 'R'. If neither holds,
    // side stays as BatterHand set it.
    const double r = U();
    if (count > 0.4 + 0.2 * r * (n + 1)) side = 'L';
    const double r2 = U();
    if (count < 0.4 + 0.2 * r2 * (n + 1)) side = 'R';
  }
  // "Limit Pitching Vs LHB" and "- Vs RHB".
  return PullIf((side == 'L' && j.p->VsRightSpecialist == 1) || (side == 'R' && j.p->VsLeftSpecialist == 1));
}

Verdict B26(J& j) {
  const int pl = j.pitchesLeft;
  // Lets a pitcher finish an inning already under way, so with nobody out it never applies. At an
  // epc of 20 the pitch cap is 27.
  if (!(j.pitches < 1.1 * j.epc + 5 && ((j.outs == 2 && pl > 5) || (j.outs == 1 && pl > 10)))) return Verdict::GoOn;
  if (j.outs == 2 && j.runners < 2) {
    if (pl > 6 && j.inning <= S(j) - 1) return Verdict::Keep;
    const int r5 = R(5);
    if (CloserWanted() && j.inning >= S(j) && RealSaves(j) >= 5 + r5) return Verdict::Keep;
  }
  // A lead larger than the number of runners survives all of them scoring. The absLead test also
  // keeps him in a game that is lost by four or more.
  return KeepIf(pl > 5 && !CloserWanted() && j.gameEarnedRuns <= 3 && (j.lead > j.runners || j.absLead > 3));
}

// Starts five pitches above the cap used by B26 and B28: at an epc of 20 they stop keeping him at
// 27, and this rule acts past 32. With nobody available it does not act at all.
Verdict B27(J& j) { return SpentIf(j.available > 0 && j.pitches > 1.1 * j.epc + 10); }

Verdict B28(J& j) {
  // The lead asked for grows with runners and shrinks with outs: two on and one out needs 5, bases
  // empty and two out needs 2.
  return KeepIf(j.inning >= S(j) && (j.lead >= j.runners - j.outs + 4 || j.absLead > 4) && j.pitches < 1.1 * j.epc + 5);
}

// The pitcher is among the fielding side's next three batters; `wrap`
// counts past the ninth spot back to the first.
bool DueUp(const J& j, bool wrap) {
  const game::GameCounts& c = game::Game().Counts;
  const int spot = c.BattingSpot[j.side];
  // From spot 8 the wrapping search checks 8, 9 and 1, while the other stops after 9. Adding 9
  // before the modulo keeps the result in 1..9 even for a spot of 0.
  for (int k = 0; k <= 2; ++k) {
    if (!wrap && spot + k > 9) break;
    const int at = (spot + k - 1 + 9) % 9 + 1;
    if (c.BattingOrder(j.side, at) == j.pitcher) return true;
  }
  return false;
}

Verdict B29(J& j) {
  if (j.inning >= S(j) || !DueUp(j, false)) return Verdict::GoOn;
  const int pl = j.pitchesLeft;
  // The fewer the outs, the more pitches he must have left: over 5 with two out, then over 10 and
  // over 15, each raised by r5. With two out the lead must also exceed the runners.
  if (j.outs == 2 && pl > 5 && j.lead > j.runners) return Verdict::Keep;
  int r5 = R(5);
  if (j.outs == 1 && pl > 10 + r5 && j.lead > 0) return Verdict::Keep;
  r5 = R(5);
  return KeepIf(j.outs == 0 && pl > 15 + r5 && j.lead > 0);
}

// The half inning has not begun.
Verdict B30(J& j) {
  if (!j.cleanInning) return Verdict::GoOn;
  const int pl = j.pitchesLeft;
  const double cg = j.completeGames;
  const int lead = j.lead;
  const int abs = j.absLead;
  // The cases split by starter or reliever and by last or earlier inning. Past S(j) none of them
  // applies and the rule goes on.
  if (j.starterIn && j.inning == S(j)) {
    const double r = U();
    const int r5 = R(5);
    if (cg > 0.03 + 0.05 * r && pl > r5) return Verdict::Keep;
    if ((abs > 1 && pl > 15) || (abs > 2 && pl > 10) || (lead > 0 && pl > 15)) return Verdict::Keep;
    const double r1 = U();
    if (lead > 0 && pl > 0 && cg > 0.1 + 0.1 * r1) return Verdict::Keep;
    const double r2 = U();
    if (abs > 1 && pl > 0 && cg > 0.1 + 0.1 * r2) return Verdict::Keep;
    const double r3 = U();
    // pitchesLeft falls below zero once he is past his estimate, so a margin of three or more lets
    // him start the last inning up to four pitches over.
    return KeepIf(abs > 2 && pl >= -4 && cg > 0.05 + 0.1 * r3);
  }
  if (j.starterIn && j.inning <= S(j) - 1) {
    const double r = U();
    if ((cg > 0.05 + 0.1 * r || j.realInningsPerGame >= 5) && lead < 0 && pl > 25) return Verdict::Keep;
    const double r2 = U();
    const int margin = R(2);
    return PullIf(pl < 11 && cg < 0.03 + 0.05 * r2 && abs <= 3 + margin);
  }
  const int saves = RealSaves(j);
  if (!j.starterIn && j.inning == S(j)) {
    const int r5 = R(5);
    return PullIf(pl < 11 && j.pitches >= 5 + r5 && saves < 3);
  }
  if (j.starterIn || j.inning > S(j) - 1) return Verdict::GoOn;
  const bool late = j.inning >= S(j) - 3;
  const int outs = j.gameOuts;
  // For relievers the limit rises with work done: under 11 left after 3 outs, under 16 after 6,
  // under 21 after 9. The first two groups reach further, but only for men with fewer than 10
  // saves from inning S(j) - 3 on.
  if ((saves < 10 && (abs < 5 || pl < 20) && j.pitches > 24 && late) || (saves < 10 && (abs < 5 || pl < 25) && outs >= 6 && late) ||
      (pl < 11 && outs >= 3) || (pl < 16 && outs >= 6)) {
    return Verdict::Pull;
  }
  if (pl < 21 && outs >= 9) return Verdict::Pull;
  const int r5 = R(5);
  // For a man with a small epc the 0.3 share is the tighter bound: at an epc of 10 he must be
  // under 3 left, not just under 6.
  return PullIf((pl < 11 && j.pitches >= 5 + r5) || (j.pitches > 14 && pl < 6 && pl < 0.3 * j.epc));
}

// The starter hands the 7th or 8th to the primary set-up man.
Verdict B31(J& j) {
  if (!j.starterIn || Role() != ReliefRole::Setup) return Verdict::GoOn;
  const double cg = j.completeGames;
  const int pl = j.pitchesLeft;
  bool wanted = false;
  const double limits[][2] = {{0.01, 0.05}, {0.03, 0.07}, {0.05, 0.1}};
  const int margins[] = {15, 10, 5};
  // The lower his completeGames, the more pitches he may have left and still be replaced. With r =
  // 0.5 and r5 = 2 the rows read below 0.035 and 17 left, 0.065 and 12, 0.1 and 7. Keeping wanted
  // as the last operand means every row is still evaluated after one has matched.
  for (int i = 0; i < 3; ++i) {
    const double r = U();
    const int r5 = R(5);
    wanted = (cg < limits[i][0] + limits[i][1] * r && pl < margins[i] + r5) || wanted;
  }
  const double r = U();
  const int r5 = R(5);
  wanted = (j.cleanInning && cg < 0.03 + 0.05 * r && pl < 20 + r5) || wanted;
  // SetupHandOff also supplies the inning limit, since nothing above restricts this rule to S(j) -
  // 2 or S(j) - 1.
  if (!wanted || !SetupHandOff(j, 14, 9)) return Verdict::GoOn;
  if (j.outs > 0 && j.basesEmpty && j.inning == S(j) - 2 && j.battersFaced <= 2 && pl > 12) return Verdict::GoOn;
  const double r2 = U();
  // A starter who has allowed no runs escapes the pull if his completeGames is high enough. That
  // is not a keep, so later rules can still take him out.
  return PullIf(!(j.oppRuns == 0 && cg > 0.05 + 0.15 * r2));
}

// Begins in the 11th of a nine-inning game, as B33 does with its >= S(j) + 2.
Verdict B32(J& j) { return KeepIf(!CloserWanted() && j.inning > S(j) + 1 && j.pitchesLeft > 4); }

Verdict B33(J& j) { return KeepIf(j.lead != 0 && j.pitches < 15 && j.inning >= S(j) + 2); }

Verdict B34(J& j) {
  if (!CloserWanted() || !j.starterIn) return Verdict::GoOn;
  const int pl = j.pitchesLeft;
  const double cg = j.completeGames;
  if (j.inning == S(j)) {
    const double r = U();
    const int r15 = R(15);
    if (cg > 0.03 + 0.05 * r && pl > 0 && j.year < 1975 + r15) return Verdict::Keep;
    const double r2 = U();
    // Asks for 3.5 pitches for each runner and each out still needed: one on and one out makes 3.5
    // * 3, so more than 10.5.
    if (cg > 0.03 + 0.05 * r2 && pl > 3.5 * (j.runners - j.outs + 3)) return Verdict::Keep;
    const int outs = R(2);
    if ((pl > 14 && j.runners < 2 && j.outs >= outs) || (j.lead > 4 && pl > 10)) return Verdict::Keep;
    if (!PullForCloser(j) && (pl > j.runners + 2 || (j.lead > 0 && pl > 1 && j.runners < 2))) return Verdict::Keep;
  }
  const int outs = R(2);
  // With two out he needs 5 pitches left with the bases empty or 10 with one runner; with one out,
  // 10 or 15.
  if (j.inning == S(j) - 1 && j.outs > outs &&
      ((j.basesEmpty && pl >= 15 - 5 * j.outs) || (j.runners < 2 && pl >= 20 - 5 * j.outs))) {
    return Verdict::Keep;
  }
  // The pulls below make sense only if someone else can close, so a pitcher who is himself a
  // candidate, or a side with no candidate, leaves here. They test no inning of their own and rely
  // on the Closer role checked at the top.
  if (!PullForCloser(j) || NamedCloser(j) || !AnyCloserNamed()) return Verdict::GoOn;
  if (pl < 3 * j.runners + 3) return Verdict::Pull;
  const int r2 = R(2);
  return PullIf(j.runners > 0 && pl < 10 && j.lead <= r2);
}

Verdict B35(J& j) {
  if (!LongOrMopUp()) return Verdict::GoOn;
  const int pl = j.pitchesLeft;
  const double r = U();
  // Only the first ground is limited to starters. The last two cover games already one-sided,
  // ahead by more than runners + 3 or behind by five or more.
  return KeepIf((j.starterIn && pl > 5 && j.completeGames > 0.03 + 0.05 * r) || (Blowout() && j.inning >= S(j) && pl > 0) ||
                (j.lead > j.runners + 3 && pl > 5) || (j.lead < -4 && pl > 5));
}

// The fielding team's own season, for the starters of the earliest game.
int TeamSeason(const J& j) { return store::Teams(store::Sides().SideTeam[j.side]).Season; }

Verdict B36(J& j) {
  if (!j.starterIn) return Verdict::GoOn;
  const int pl = j.pitchesLeft;
  const double cg = j.completeGames;
  double r = U();
  // The no-hit test stands outside the other conditions, so a starter who has allowed no hit is
  // kept here whatever his pitch count, role or inning.
  if ((!CloserWanted() && cg > 0.07 + 0.07 * r && j.inning >= S(j) && pl > 0) || j.oppHits == 0) return Verdict::Keep;
  r = U();
  const double r2 = U();
  if (j.oppRuns == 0 && pl >= -20 && (cg > 0.03 * r || j.realInningsPerGame >= 5 + 2 * r2)) {
    const int r10 = R(10);
    if (j.year <= 1975 + r10 &&
        (cg > 0 || j.basesEmpty || (j.outs == 2 && j.inning > 8) || (j.outs > 0 && j.runners < 2 && j.inning > 8))) {
      return Verdict::Keep;
    }
    const int r10b = R(10);
    if (pl >= 0 || j.year <= 1975 + r10b) {
      if ((j.lead > 0 && j.basesEmpty) || (j.lead > 3 && j.runners < 3)) return Verdict::Keep;
      const double r3 = U();
      if (j.lead > 0 && pl > 0 && cg > 0.05 + 0.15 * r3) return Verdict::Keep;
    }
  }
  r = U();
  const int r10 = R(10);
  if (cg > 0.02 + 0.02 * r && j.year <= 1975 + r10 && j.inning > 8) {
    const int r5 = R(5);
    // Allows a long overrun to finish a win: with r5 = 3 he may be 18 pitches past his estimate,
    // provided the inning is nearly over or the bases are empty.
    if (pl >= -15 - r5 && j.lead > 0 && (j.outs == 2 || (j.outs == 1 && j.runners < 2) || j.basesEmpty)) return Verdict::Keep;
  }
  if (j.inning >= S(j) && pl > 14 && j.lead > j.runners + 3) return Verdict::Keep;
  r = U();
  const int r100 = R(100);
  if (TeamSeason(j) < 1901 && r100 <= 99 && pl >= -14 && cg > 0.25 + 0.5 * r) return Verdict::Keep;
  if (CloserWanted() || j.inning != S(j)) return Verdict::GoOn;
  if (j.lead > 0 && pl > 0) return Verdict::Keep;
  r = U();
  // A leading starter with pitches left was kept just above, so this decides only for those from 0
  // down to 9 over.
  return KeepIf(j.lead > 0 && pl >= -9 && cg > 0.2 + 0.3 * r);
}

Verdict B37(J& j) {
  if (j.starterIn) return Verdict::GoOn;
  const ReliefTables& relief = Relief();
  const int pl = j.pitchesLeft;
  switch (Role()) {
    case ReliefRole::Setup:
      // The best candidate counts only while no primary man is named, and then needs more than 5
      // pitches left instead of more than 0. A tie is enough for lead >= 0.
      return KeepIf((pl > 0 && j.pitcher == relief.PrimarySetupMan && j.lead >= 0) ||
                    (pl > 5 && relief.PrimarySetupMan == 0 && j.pitcher == relief.BestSetupCandidate && j.lead >= 0));
    case ReliefRole::Closer:
      return KeepIf((pl > 0 && j.pitcher == relief.CloserCandidate && j.lead >= 0) ||
                    (pl >= 0 && relief.CloserCandidate == 0 && j.pitcher == relief.BestCloserCandidate && j.lead >= 0));
    default: return KeepIf(pl > 5);
  }
}

Verdict B38(J& j) {
  const bool homeInField = game::Game().Counts.FieldingSide == 2;
  // Keeps him only where his side can still bat: before the last inning, or in it when the home
  // side is fielding without a lead. Otherwise being due up would mean nothing.
  if (j.pitchesLeft <= 2 * j.runners + 10 || !((homeInField && j.lead <= 0) || j.inning <= S(j) - 1)) return Verdict::GoOn;
  return KeepIf(DueUp(j, true));
}

// The same ground as in B35, but open to every role.
Verdict B39(J& j) { return KeepIf(Blowout() && j.inning >= S(j) && j.pitchesLeft > 0); }

Verdict B40(J& j) {
  const int inn = j.inning;
  const int s = S(j);
  // The allowance shrinks as the game goes on, from pitch counts to batters faced. In the last two
  // scheduled innings it also lapses when the closer is wanted, and past S(j) it serves only a
  // side that is behind.
  if (inn >= 1 && inn <= s - 4) return KeepIf(j.pitches <= 25 || (j.starterIn && j.pitches < 36));
  if (inn == s - 3) return KeepIf(j.pitches <= 25 || j.battersFaced <= 3);
  if (inn == s - 2) return KeepIf(j.battersFaced <= 2);
  if (inn == s - 1 || inn == s) return KeepIf(!CloserWanted() && j.battersFaced <= 2);
  return KeepIf(inn >= s + 1 && j.lead < 0 && j.pitchesLeft > 0);
}

// The starter's last stretch, with the closer in view.
Verdict StarterCloserCall(J& j) {
  const int pl = j.pitchesLeft;
  const double cg = j.completeGames;
  // B41 has already kept starters with more than 15 left through inning S(j), so the pl > 15 test
  // below matters only in extra innings.
  if (!PullForCloser(j) && pl > 10) {
    double r = U();
    if (j.inning >= S(j) && cg > 0.15 + 0.2 * r) return Verdict::Keep;
    r = U();
    if (j.inning >= S(j) - 1 && pl > 15 && cg > 0.2 + 0.3 * r) return Verdict::Keep;
  }
  double r = U();
  const int outs = R(2);
  if (j.inning >= S(j) && j.runners < 2 && j.outs >= outs && cg > 0.1 + 0.2 * r && pl > 9) return Verdict::Keep;
  r = U();
  if (!(PullForCloser(j) && (pl < 10 || cg < 0.01 + 0.2 * r))) return Verdict::GoOn;
  const ReliefTables& relief = Relief();
  const int floor = relief.CloserPitchFloor;
  const int candidate = relief.CloserCandidate;
  // The named candidate is preferred and judged more gently. With a floor of 15 he needs an
  // estimate of 12, or any estimate in inning S(j), while the fallback below needs 13 in every
  // inning.
  if (candidate > 0 && candidate != j.pitcher && Rested(j, candidate) && (EpcOf(j, candidate) + 3 >= floor || j.inning == S(j))) {
    return Verdict::Pull;
  }
  const int best = relief.BestCloserCandidate;
  return PullIf(best > 0 && Rested(j, best) && EpcOf(j, best) + 3 > floor);
}

Verdict B41(J& j) {
  if (!j.starterIn) return Verdict::GoOn;
  const int pl = j.pitchesLeft;
  const double cg = j.completeGames;
  const int lead = j.lead;
  if (j.inning == S(j)) {
    const double r = U();
    // Budgets 2 pitches for each runner and 4.5 for each out needed: one on and one out asks for
    // 11.
    if ((cg > 0.03 + 0.03 * r && pl > 5) || (lead >= 2 && pl >= 2 * j.runners + 4.5 * (3 - j.outs))) return Verdict::Keep;
  }
  double r = U();
  int r10 = R(10);
  if (cg > 0.03 + 0.07 * r && j.inning >= S(j) && j.year <= 1984 + r10) {
    const int r2 = R(2);
    if (pl > 0 && lead > 0 && j.oppRuns <= 1 + r2) return Verdict::Keep;
    r10 = R(10);
    if ((pl >= -9 && j.oppRuns == 0 && j.year <= 1984 + r10) || pl >= 3 * j.runners) return Verdict::Keep;
  }
  if (j.inning <= S(j) && pl > 15) return Verdict::Keep;
  r = U();
  if (cg > 0.03 + 0.03 * r && j.inning >= S(j)) {
    // Without the PullForCloser mark the two tests below drop their higher bound of 7 + r5.
    const bool closerFree = !PullForCloser(j);
    const int r3 = R(3);
    int r5 = R(5);
    if (j.basesEmpty && lead > 1 && j.outs == 2 && pl > 3 + r3 && (pl > 7 + r5 || closerFree)) return Verdict::Keep;
    r5 = R(5);
    if (pl > 6 && j.outs == 2 && lead > 2 && j.runners < 2 && (pl > 7 + r5 || closerFree)) return Verdict::Keep;
    const double rl = U();
    if (lead > 0 && cg > 0.1 + 0.2 * rl && pl > 4) return Verdict::Keep;
    const int r2 = R(2);
    if (pl >= 0 && lead > 1 + r2) return Verdict::Keep;
    const double ra = U();
    if (pl > 0 && lead > 0 && cg > 0.05 + 0.25 * ra) return Verdict::Keep;
    const double rb = U();
    if (pl > 0 && lead > 1 && cg > 0.01 + 0.2 * rb) return Verdict::Keep;
    const double rc = U();
    if (pl >= -5 && j.oppRuns == 0 && cg > 0.1 + 0.5 * rc) return Verdict::Keep;
    const double rd = U();
    if (pl >= -5 && lead >= 1 && j.oppRuns == 0 && cg > 0.1 + 0.2 * rd) return Verdict::Keep;
    if (pl > 4 && lead >= 3 && j.oppRuns == 0) return Verdict::Keep;
  }
  // Reached only when no keep above applied. Unless the closer is wanted, the starter passes to
  // the later rules undecided.
  return CloserWanted() ? StarterCloserCall(j) : Verdict::GoOn;
}

// A closer kept by his record and his ranks.
Verdict CloserStays(J& j) {
  const int pl = j.pitchesLeft;
  const int saves = RealSaves(j);
  const int ranks = CloserRankSum(j);
  // A high rank sum opens extra keeps, but failing them is no refusal: he goes on to the tests
  // below like everyone else.
  if (ranks > 8) {
    if (j.inning >= S(j) && pl >= -9) return Verdict::Keep;
    const int r10 = R(10);
    if (j.inning >= S(j) && j.outs > 0 && pl > 0 && saves > 10 + r10) return Verdict::Keep;
    if ((j.inning >= S(j) - 2 && NamedCloser(j) && pl >= -1) || (j.inning >= S(j) - 1 && NamedCloser(j) && pl > 3)) {
      return Verdict::Keep;
    }
    const int era = R(10);
    const int r3 = R(3);
    const int r3b = R(3);
    if (j.inning >= S(j) - 1 && pl >= 0 && j.year <= 1984 + era && saves >= 1 + r3 && ranks > r3b) return Verdict::Keep;
  }
  if (j.inning < S(j) - 1) return Verdict::GoOn;
  int r10 = R(10);
  const int r3 = R(3);
  const bool anyRankAbove4 = j.p->CloserRank[1] > 4 || j.p->CloserRank[2] > 4;
  if (((saves >= 1 + r3 && j.year <= 1984 + r10) || anyRankAbove4) && pl >= -4) return Verdict::Keep;
  const int left = R(2);
  const int right = R(2);
  r10 = R(10);
  const int r4 = R(4);
  if (!((saves > 1 + r4 && j.year <= 1984 + r10) || (j.p->CloserRank[1] >= 3 + left && j.p->CloserRank[2] >= 3 + right))) {
    return Verdict::GoOn;
  }
  // The more saves, the further past his estimate he may go: 10, 5 or 2 pitches. R(10) is called
  // anew for each tier, so the bounds are not fixed at 20 and 10.
  if (saves >= 20 + R(10)) return KeepIf(pl >= -10);
  if (saves >= 10 + R(10)) return KeepIf(pl >= -5);
  if (saves < 2 + R(5)) return Verdict::GoOn;
  const int r10c = R(10);
  return KeepIf(pl >= -2 && j.year <= 1984 + r10c);
}

Verdict B42(J& j) {
  if (j.starterIn) return Verdict::GoOn;
  const int pl = j.pitchesLeft;
  if (!CloserWanted() && j.inning >= S(j) + 1 && pl > 0) return Verdict::Keep;
  if (j.lead < 2 && j.inning >= S(j) - 4 && pl > 25) return Verdict::Keep;
  const ReliefTables& relief = Relief();
  // Long and mop-up men and set-up men are settled in their own branches. Any other role reaches
  // CloserStays, not the Closer role alone.
  if (LongOrMopUp()) {
    if (j.gameEarnedRuns <= 4 && pl > 3) return Verdict::Keep;
    const int r5 = R(5);
    return KeepIf((j.inning <= S(j) - 2 && j.pitches < 15 + r5) || (j.inning >= S(j) + 1 && j.pitches < 20));
  }
  if (Role() == ReliefRole::Setup) {
    if ((j.pitcher == relief.PrimarySetupMan && pl > 7) || (j.inning == S(j) && j.pitcher == relief.CloserCandidate && pl > 10)) {
      return Verdict::Keep;
    }
    // What follows spares a man who is not the primary set-up man from being replaced by him, so
    // it has no point when there is none or he is the pitcher.
    if (relief.PrimarySetupMan == 0 || relief.PrimarySetupMan == j.pitcher) return Verdict::GoOn;
    if (j.outs > 0 && j.basesEmpty && j.inning == S(j) - 2 && j.battersFaced <= 3 && j.pitches + 4 < j.epc) return Verdict::Keep;
    const int r3 = R(3);
    if (pl > 2 * j.runners + 4 && SetupRankSum(j) >= 3 + r3) return Verdict::Keep;
    const int r3b = R(3);
    return KeepIf(pl > 5 && SetupRankSum(j) >= 3 + r3b);
  }
  return CloserStays(j);
}

// The pitcher's line in this game, by the outs he has got.
Verdict HitHard(J& j) {
  const int r5 = R(5);
  if (j.pitches < 15 + r5) return Verdict::GoOn;
  const int o = j.p->Pitching[3].Outs;
  if (o > 8) return Verdict::GoOn;
  // The runs tolerated rise with outs: 3 with none, 4 for one to four, 5 for five to eight. At
  // five outs and r2 = 1, six earned runs pull a man of low completeGames, and eight are needed
  // under the wider bound.
  const int t1 = o == 0 ? 3 : o <= 4 ? 4 : 5;
  double r = U();
  int r2 = R(2);
  if (j.completeGames < 0.05 + 0.1 * r && j.gameEarnedRuns >= t1 + r2) return Verdict::Pull;
  r = U();
  r2 = R(2);
  return PullIf(j.completeGames < 0.1 + 0.2 * r && j.gameEarnedRuns >= t1 + 2 + r2);
}

// Never returns Keep: a starter who gets through is only passed on to B44.
Verdict StarterLastCall(J& j) {
  const int pl = j.pitchesLeft;
  const double cg = j.completeGames;
  double r = U();
  const int r3 = R(3);
  if (j.inning >= S(j) - 1 && pl < 15 && cg < 0.03 + 0.03 * r && j.oppHits >= r3 && j.runners > 0) return Verdict::Pull;
  r = U();
  if (j.inning <= S(j) - 1 && cg < 0.03 + 0.05 * r && pl < 15 && j.outs == 0) return Verdict::Pull;
  r = U();
  if (j.inning >= S(j) - 1 && cg < 0.03 + 0.05 * r && pl < j.runners + 10) return Verdict::Pull;
  if (!CloserWanted()) return Verdict::GoOn;
  r = U();
  if (PullForCloser(j) && (j.runners > 0 || pl < 10) && cg < 0.03 + 0.03 * r && (j.oppRuns > 0 || j.oppHits > 3)) {
    return Verdict::Pull;
  }
  r = U();
  if (j.inning < S(j) || cg >= 0.03 + 0.03 * r) return Verdict::GoOn;
  if ((pl < 5 && j.outs == 0 && j.oppHits > 0 && j.basesEmpty) || pl < 3) return Verdict::Pull;
  const int r2 = R(2);
  return PullIf((pl < 10 && j.runners >= r2 && j.outs < 2) || (pl < 10 && j.runners > 1));
}

Verdict RelieverLastCall(J& j) {
  const int past = j.p->DontPitchPast;
  if (j.pitches > 0 && past > 0 && past > j.inning + 9 - S(j)) return Verdict::Pull;
  if (CloserWanted()) {
    if (PullForCloser(j) && !NamedCloser(j)) return Verdict::Pull;
    const int r3 = R(3);
    return PullIf(j.inning >= S(j) && j.pitcher != Relief().CloserCandidate && AnyCloserNamed() && j.inning > 8 &&
                  CloserRankSum(j) <= 3 + r3);
  }
  // Asks five pitches more of the set-up man than B31 does, so a reliever is replaced less readily
  // than a starter.
  if (Role() != ReliefRole::Setup || !SetupHandOff(j, 19, 14)) return Verdict::GoOn;
  return PullIf(!(j.outs > 0 && j.runners < 2 && j.inning == S(j) - 2 && j.battersFaced <= 3 && j.pitchesLeft > 5));
}

Verdict B43(J& j) {
  // B44 clears this mark again, so a pull from this rule leaves it false.
  Relief().PitchingChangeWanted = false;
  const double r = U();
  if (j.pitchesLeft < 5 && j.completeGames < 0.2 + 0.2 * r && PullWhenTired(j)) return Verdict::Pull;
  if (const Verdict v = HitHard(j); v != Verdict::GoOn) return v;
  return j.starterIn ? StarterLastCall(j) : RelieverLastCall(j);
}

// The platoon switch: the batter's hand against the pitcher's. Its pulls
// mark the change wanted and let the step go on; a keep ends the chain.
Verdict B44(J& j) {
  ReliefTables& relief = Relief();
  relief.PitchingChangeWanted = false;
  const game::GameState& g = game::Game();
  const int pl = j.pitchesLeft;
  if (j.lead < -4) return Verdict::GoOn;
  const int r2 = R(2);
  if (g.PitchersUsedCount[j.side] >= 4 + r2 || j.inning <= S(j) - 5) return Verdict::GoOn;
  const int batter = g.Counts.CurrentBatter;
  const char bats = batter > 0 ? store::Sides().SidePlayers(j.other, batter).Bats.bytes[0] : ' ';
  // Only a batter of the opposite hand makes a switch worthwhile, and a switch hitter would simply
  // turn around. The next line therefore looks for a reliever of the batter's own hand.
  if (relief.BatterHand == relief.PitcherHand || bats == 'S' || bats == 'B') return Verdict::GoOn;
  if (Bench().AvailableRelieversByHand[relief.BatterHand] < 1) return Verdict::GoOn;
  if (j.starterIn) {
    if (j.pitches <= 80) return Verdict::GoOn;
    const double r = U();
    const bool considered = j.inning < S(j) ? j.completeGames < 0.1 + 0.1 * r && pl < 20
                                           : j.completeGames < 0.07 + 0.04 * r && pl < 25;
    if (!considered) return Verdict::GoOn;
  } else if (CloserWanted() && j.inning >= S(j) - 2) {
    // Men with saves are protected by inning: with over 9 saves the keep starts at 21 pitches left
    // in S(j) - 2, 11 in S(j) - 1 and 1 otherwise; with over 5 saves, at 31, 21 and 11.
    const int b = j.inning == S(j) - 1 ? 26 : j.inning == S(j) - 2 ? 36 : 16;
    const int saves = RealSaves(j);
    if ((pl >= b - 15 && saves > 9) || (pl >= b - 5 && saves > 5)) return Verdict::Keep;
    const int r15 = R(15);
    if (pl >= b && saves > 2 && j.year <= 1970 + r15) return Verdict::Keep;
  }
  // A pitcher whose hand is 1 can be switched at any pitch count; others only with 25 or fewer
  // left.
  if (j.absLead >= 4 || j.inning < S(j) - 4 || !(relief.PitcherHand == 1 || pl <= 25)) return Verdict::GoOn;
  const int s = S(j);
  const bool runnersThreaten = j.runners > 0 && j.outs < 2;
  if (j.inning == s - 3) {
    const int r = R(2);
    if (j.available > 3 && pl < 15 && (runnersThreaten || j.runners >= r)) relief.PitchingChangeWanted = true;
  }
  const int need = j.inning == s - 2 ? 3 : 2;
  bool byNeed = j.inning == s - 2 || j.inning == s - 1;
  if (!byNeed) byNeed = j.inning == R(3) - 1;
  if (byNeed) {
    const int r = R(2);
    if (j.available >= need && (runnersThreaten || j.runners >= r)) relief.PitchingChangeWanted = true;
  }
  if ((j.inning == s - 1 || j.inning == s) && (pl <= 27 || pl < 2 * j.runners + 4)) relief.PitchingChangeWanted = true;
  if (j.inning <= s - 2 && (pl <= 25 || pl < 2 * j.runners + 2)) relief.PitchingChangeWanted = true;
  // Comes after the marks so that a well-ranked set-up man is kept even where one of them was set.
  if (j.inning == s - 4 && Role() == ReliefRole::Setup && pl > 11) {
    const int r4 = R(4);
    if (SetupRankSum(j) >= 4 + r4) return Verdict::Keep;
  }
  return relief.PitchingChangeWanted ? Verdict::Pull : Verdict::GoOn;
}

// Position in this array is the order of the rules, so moving an entry changes which verdict comes
// first.
constexpr Rule kRules[] = {B23, B24, B25, B26, B27, B28, B29, B30, B31, B32, B33,
                           B34, B35, B36, B37, B38, B39, B40, B41, B42, B43, B44};

}  // namespace

// The span views an array with static storage, so callers may hold it for the life of the program.
std::span<const Rule> LateSecondStage() { return kRules; }

}  // namespace zephra::manager::chain
