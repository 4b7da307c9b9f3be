/*
 * Holds the first stage of the pitching-change judgement as an ordered chain of small rules.
 * `JudgeFirstStage` runs them in turn, and the first verdict other than GoOn ends the chain, so a
 * rule can count on what the earlier ones have let through. The rules read the `PitcherJudgement`
 * snapshot and the live game state, and many compare against random draws, so equal situations can
 * end differently. A few also write: `ChangeMargin` shifts the pitches left for the rules after
 * it, and A27 clears the note about a pitcher left in to bat.
 */
#include "manager/relief/pitching_change_rules.h"

#include <algorithm>

#include "game/state.h"
#include "manager/relief/chain_verdicts.h"
#include "manager/relief/relief_facts.h"
#include "manager/state.h"
#include "store/basics/random.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

using J = PitcherJudgement;
using namespace chain;

// Either of the two ranks is enough.
bool FirstChoiceCloser(const J& j) { return j.p->CloserRank[1] == 5 || j.p->CloserRank[2] == 5; }
int RealSaves(const J& j) { return j.p->Pitching[1].Sv; }

// The pitches-left margin that holds by the outs: {0 outs, 1 out, 2 outs}.
bool MarginByOuts(const J& j, int none, int one, int two) {
  // With the margins -2, -6 and -10, a pitcher at -5 passes with one out but fails with none.
  return (j.outs == 0 && j.pitchesLeft >= none) || (j.outs == 1 && j.pitchesLeft >= one) ||
         (j.outs == 2 && j.pitchesLeft >= two);
}

Verdict A1(J& j) { return KeepIf(j.outs == 3); }

// Once the count on the batter has begun, say at 1-0, the pitcher finishes him.
Verdict A2(J&) {
  const game::GameCounts& c = game::Game().Counts;
  return KeepIf(c.Balls + c.Strikes > 0);
}

// With a minimum of 3, a man who has faced 2 stays unless the inning is clean; a minimum of 0
// switches the rule off. It stands ahead of the one-batter limits in A10 and A33, which would
// otherwise pull him too early.
Verdict A3(J& j) {
  const int minimum = store::League().LeagueRules.MinimumBattersFaced;
  const int faced = j.p->Pitching[3].BF;
  return KeepIf(game::Game().GameUnderWay && minimum > 0 && store::Sides().UsedInGame(j.side, j.pitcher) == 0 &&
                faced < minimum && !j.cleanInning);
}

Verdict A4(J& j) {
  return KeepIf(j.inning >= j.scheduled && j.pitchesLeft >= -9 && j.lead >= 0 && (RealSaves(j) > 4 || FirstChoiceCloser(j)));
}

// Both limits must be passed: an estimate of 70 asks for 111 pitches, while an estimate of 50
// still asks for 101.
Verdict A5(J& j) { return SpentIf(j.gameEarnedRuns >= 1 && j.pitches > 100 && j.pitches > j.epc + 40); }

// Holds for a starter too, whereas the same limit in A10 covers relievers.
Verdict A6(J& j) { return PullIf(j.p->OneInningMax == 1 && j.gameOuts >= 3 && j.available > 0); }

// A starter of a complete-game era goes deep.
Verdict A7(J& j) {
  if (!j.starterIn || j.inning <= 7) return Verdict::GoOn;
  const double r = U();
  const double r2 = U();
  const int r10 = R(10);
  // Any one of the three is enough: an early season, a high complete-game ratio or long real
  // outings.
  if (!(j.year <= 1975 + r10 || j.completeGames > 0.05 + 0.03 * r || j.realInningsPerGame > 6 + r2)) {
    return Verdict::GoOn;
  }
  // The three allowances widen the margin tested below: for a shutout in the ninth, for the eighth
  // inning, and for an early-season pitcher late in the game. The season cutoff is drawn anew at
  // several steps, so one season may pass one test and miss another.
  int b9 = 0;
  if (j.inning == 9 && j.oppRuns == 0) {
    b9 = 7;
    if (j.year <= 1980 + R(10)) b9 = 17;
  }
  const int b8 = j.inning == 8 ? 12 : 0;
  int bw = 0;
  const bool workhorseEra = j.year <= 1980 + R(10);
  if (workhorseEra && j.inning > 8 && j.epc > 90 && j.pitches < 135) bw = 20;
  if (workhorseEra && j.inning == 8 && game::Game().Counts.BattingSide == 2) bw += 5;
  const bool fresh = j.inning > 8 && j.year <= 1980 + R(10) && j.epc > 90 && j.pitches < 135;
  const bool stay = j.oppRuns == 0 || (j.inning > 8 && j.pitchesLeft >= -29) || (j.inning == 8 && j.pitchesLeft >= -9) ||
                    j.outs == 2 || (j.outs == 1 && j.runners < 2) || (j.outs == 0 && j.basesEmpty) || fresh;
  // Later outs loosen the limit. In the eighth without the other allowances it is -12 with nobody
  // out and -22 with two out.
  if (stay && j.pitchesLeft >= -10 - b9 - b8 - bw + (10 - 5 * j.outs)) {
    if (j.year <= 1975 + R(10)) return Verdict::Keep;
    if (j.completeGames > 0.03 + 0.03 * U()) return Verdict::Keep;
  }
  const int r10b = R(10);
  // Last chance for an early-season shutout in the ninth or later: under 135 pitches he stays,
  // whatever his margin.
  return KeepIf(j.inning > 8 && j.oppRuns == 0 && j.year <= 1980 + r10b && j.epc > 90 && j.pitches < 135);
}

Verdict A8(J& j) {
  // The draw comes before the tests, so it is used up for relievers as well; moving it would shift
  // the draws that follow.
  const double r = U();
  return SpentIf(j.starterIn && j.oppRuns > 0 && j.completeGames < 0.2 + 0.2 * r && j.inning < 9 && j.pitchesLeft < -10 &&
                 (j.cleanInning || j.runners >= 2 || (j.runners >= 1 && j.outs == 0)));
}

// A long outing.
Verdict A9(J& j) {
  if (j.oppRuns <= 0 || j.hits <= 0 || j.available <= 0) return Verdict::GoOn;
  if (j.completeGames > 0.2 + 0.2 * U()) return Verdict::GoOn;
  // The limits fall in steps. With an estimate of 95, 106 pitches are enough with fewer than two
  // out, and 116 are enough at any out.
  if (j.pitches > 140 && j.pitches > j.epc + 10 &&
      (j.runners >= 2 || j.inning < 9 || j.outs < 2 || (j.completeGames < 0.01 * U() && j.lead < -3))) {
    return Verdict::Pull;
  }
  if (j.pitches > 100 && j.pitches > j.epc + 20) return Verdict::PullSpent;
  if (j.pitches > 100 && j.pitches > j.epc + 10 && j.outs < 2) return Verdict::PullSpent;
  return SpentIf(j.outs < 2 && j.hits >= 15);
}

// Puts shortened games on a nine-inning scale: the sixth of seven scheduled innings counts as 6 +
// 9 - 7 = 8.
int NineInningScale(const J& j) { return j.inning + 9 - j.scheduled; }

// A reliever's own limits.
Verdict A10(J& j) {
  // A tie in extra innings waives these limits; A24 and A33 look at the run and one-batter limits
  // again.
  if (j.starterIn || (j.lead == 0 && j.inning > j.scheduled)) return Verdict::GoOn;
  const store::PlayerRecord& p = *j.p;
  if (p.PullRelieverChoice > 0 && j.gameEarnedRuns >= p.PullRelieverChoice) return Verdict::Pull;
  if (p.OneBatterMax == 1 && j.battersFaced >= 1) return Verdict::Pull;
  if (p.OneInningMax == 1 && j.gameOuts >= 3) return Verdict::Pull;
  return PullIf(p.DontPitchPast > 0 && p.DontPitchPast > NineInningScale(j));
}

// A starter's "Don't Pitch Past" inning for the score.
Verdict A11(J& j) {
  if (!j.starterIn) return Verdict::GoOn;
  // Picks the limit by score: ahead by three or more, ahead by one or two, tied, behind. A limit
  // of 6 takes effect in the seventh, or already in the fifth of a seven-inning game; 0 means no
  // limit.
  const int entry = j.lead > 2 ? 1 : j.lead > 0 ? 2 : j.lead == 0 ? 3 : 4;
  const int past = j.p->StarterDontPitchPast[entry];
  return SpentIf(past > 0 && past < NineInningScale(j));
}

// An opener's planned outing, by the outs he was to get.
Verdict A12(J& j) {
  const int k = store::Sides().SidePlayers2(j.side, j.pitcher).PullStarterOpener;
  if (!j.starterIn || j.battersFaced < 1 || j.inning > j.scheduled || k == 0) return Verdict::GoOn;
  const game::GameCounts& c = game::Game().Counts;
  const int batter = c.CurrentBatter;
  // The range check protects the player lookup when no valid batter is set. A batter whose side
  // matches the pitcher's throwing hand lets plans 3 and 5 run on while more than 10 pitches are
  // left.
  const bool sameLetter = batter >= 1 && batter <= store::kSpareSlot &&
                          store::Sides().SidePlayers(j.other, batter).Bats.bytes[0] == j.p->Throws.bytes[0];
  const bool matchupException = sameLetter && j.pitchesLeft > 10;
  switch (k) {
    case 1: return Verdict::PullSpent;
    case 2: return SpentIf(j.gameOuts >= 1);
    case 3: return SpentIf(j.gameOuts >= 1 && !matchupException);
    case 4: return SpentIf(j.gameOuts >= 3);
    case 5: return SpentIf(j.gameOuts >= 3 && !matchupException);
    // From plan 6 on, each step adds an inning: 6 asks for 9 outs, 7 for 12.
    default: return SpentIf(j.gameOuts >= 3 * k - 9);
  }
}

Verdict A13(J& j) {
  if (!j.starterIn) return Verdict::GoOn;
  // The pitcher's own run limit comes first; without one, or below it, eight earned runs still
  // pull a starter.
  const int runs = j.p->PullStarterChoice;
  if (runs > 0 && j.gameEarnedRuns >= runs) return Verdict::PullSpent;
  return PullIf(j.gameEarnedRuns >= 8);
}

Verdict A14(J& j) {
  const double r = U();
  if (!j.starterIn || j.inning != j.scheduled || j.completeGames <= 0.05 + 0.05 * r) return Verdict::GoOn;
  // In the last scheduled inning one draw against the ratio is enough when few outs remain; the
  // looser margins below need a much higher ratio.
  if ((j.outs == 2 && j.pitchesLeft >= -4) || (j.outs == 1 && j.pitchesLeft > 0)) return Verdict::Keep;
  return KeepIf(j.completeGames > 0.3 + 0.3 * U() && MarginByOuts(j, -2, -6, -10));
}

Verdict A15(J& j) {
  const double r = U();
  return KeepIf(j.starterIn && j.inning == j.scheduled - 1 && j.completeGames > 0.05 + 0.1 * r &&
                MarginByOuts(j, -5, -8, -11));
}

Verdict A16(J& j) {
  const double r = U();
  if (!j.starterIn || j.available <= 0 || j.hits <= 0 || j.completeGames >= 0.1 + 0.1 * r) return Verdict::GoOn;
  if (j.pitchesLeft < 10 && j.gameEarnedRuns > 0 && j.cleanInning) return Verdict::Pull;
  // The number of runners needed is itself drawn, so the same threat may or may not bring the
  // change.
  const int r2 = R(2);
  return PullIf(j.pitchesLeft < 10 && j.gameEarnedRuns > 0 && j.outs < 2 && j.runners >= r2);
}

Verdict A17(J& j) {
  const double r = U();
  if (!j.starterIn || j.inning > j.scheduled - 1 || j.completeGames >= 0.1 + 0.1 * r || j.lead > -3) return Verdict::GoOn;
  int limit = 10 + R(10);
  // A starter hit for five runs with at least two more innings scheduled gets the higher limit, so
  // he can go with more pitches left.
  if (j.inning <= j.scheduled - 2 && j.gameEarnedRuns >= 5) limit = 15 + R(10);
  if (j.pitchesLeft >= limit) return Verdict::GoOn;
  // Compares the game with his real earned run average: at 4.00 and a draw of 0.5 the bar is 4.4,
  // so five earned runs pull him.
  return SpentIf(j.gameEarnedRuns >= j.realEra * (0.7 + 0.3 * U()) + 1);
}

Verdict A18(J& j) {
  const double r = U();
  if (j.available <= 0 || j.completeGames >= 0.3 + 0.2 * r || j.gameEarnedRuns < 5) return Verdict::GoOn;
  const int halfInningRuns = game::Game().Runs.PitcherRunsThisInning[j.pitcher];
  // With fewer than two out, the bar for runs in this half inning starts one lower than in the
  // test below.
  if (j.runners > 0 && j.outs < 2 && halfInningRuns >= R(2) + 3) return Verdict::PullSpent;
  return SpentIf(j.runners > 0 && halfInningRuns >= R(2) + 4);
}

// Shrinks the extra pitches for a reliever: an allowance of 20 becomes about 7.
double StarterFactor(const J& j) { return j.starterIn ? 1 : 0.35; }

// The first allowance holds at any number of outs; the other two add to it with one or two out.
bool WithinPitches(const J& j, double none, double one, double two) {
  const double f = StarterFactor(j);
  return j.pitches <= j.epc + none * f || (j.outs == 1 && j.pitches <= j.epc + one * f) ||
         (j.outs == 2 && j.pitches <= j.epc + two * f);
}

Verdict A19(J& j) {
  const int r20 = R(20);
  return KeepIf(j.inning >= j.scheduled - 1 && j.absLead > 3 && j.gameEarnedRuns <= 6 && j.year <= 1990 + r20 &&
                WithinPitches(j, 10, 15, 20));
}

// A margin above four runs doubles the allowances of A19: with an estimate of 100 and two out, a
// starter may reach 140 pitches instead of 120. The margin counts in either direction, ahead or
// behind.
Verdict A20(J& j) {
  const int r20 = R(20);
  return KeepIf(j.inning >= j.scheduled - 1 && j.absLead > 4 && j.gameEarnedRuns <= 5 && j.year <= 1990 + r20 &&
                WithinPitches(j, 20, 30, 40));
}

Verdict A21(J& j) {
  const int r20 = R(20);
  return KeepIf(j.starterIn && j.basesEmpty && j.outs > 0 && j.pitchesLeft > 10 && j.year <= 1980 + r20);
}

Verdict A22(J& j) {
  if (game::Game().Counts.FieldingSide != 1 || j.inning != j.scheduled - 1 || j.lead >= 3) return Verdict::GoOn;
  const int r20 = R(20);
  if (j.pitchesLeft <= 10 || j.year > 1980 + r20) return Verdict::GoOn;
  return KeepIf(j.completeGames > 0.05 + 0.1 * U() || j.realInningsPerGame > 6);
}

Verdict A23(J& j) {
  if (j.starterIn || j.lead <= 0 || !(RealSaves(j) > 9 || FirstChoiceCloser(j))) return Verdict::GoOn;
  const int pl = j.pitchesLeft;
  // The margin asked for falls as the end nears. In a nine-inning game with two out it is more
  // than 17 in the seventh, more than 7 in the eighth and at least -5 from the ninth on.
  return KeepIf((j.inning == j.scheduled - 2 && pl > 25 - 4 * j.outs) || (j.inning == j.scheduled - 1 && pl > 15 - 4 * j.outs) ||
                (j.inning >= j.scheduled && pl >= -5));
}

Verdict A24(J& j) {
  // A10 has already pulled a reliever at his run limit except in an extra-inning tie, so that tie
  // is where this rule decides.
  const int runs = j.p->PullRelieverChoice;
  if (j.battersFaced < 5 || j.starterIn || j.available <= 0 || runs <= 0 || j.gameEarnedRuns < runs) return Verdict::GoOn;
  const int r2 = R(2);
  return SpentIf(j.gameEarnedRuns >= runs + r2 || j.runners >= 2 || j.outs < 2 || j.pitchesLeft < 10);
}

// A starter finishing his game.
Verdict A25(J& j) {
  const double r = U();
  const double r2 = U();
  // A pitcher of side 1 who is not ahead counts the next-to-last inning as his last.
  const bool lastInning = j.inning == j.scheduled ||
                          (game::Game().Counts.FieldingSide == 1 && j.inning == j.scheduled - 1 && j.lead <= 0);
  const bool margin = j.pitchesLeft > 0 ||
                      (j.pitchesLeft >= -4 && j.completeGames > 0.05 + 0.1 * r && j.absLead > 2 && j.outs == 2);
  if (j.p->PullWhenTired == 1 || !j.starterIn || j.gameEarnedRuns >= 6 || j.completeGames <= 0.05 * r2 || !margin ||
      !lastInning || !(j.pitchesLeft >= -4 || j.outs == 2 || j.basesEmpty)) {
    return Verdict::GoOn;
  }
  if (j.completeGames > 0.03 + 0.03 * U() && j.pitchesLeft >= -4 && j.absLead > 2 && j.outs == 2) return Verdict::Keep;
  if (j.absLead > 2 && j.completeGames > 0.05 + 0.05 * U() && j.pitchesLeft >= -4) return Verdict::Keep;
  // A lead is enough here. Tied or behind, he needs pitches left and a higher ratio.
  if (j.lead > 0) return Verdict::Keep;
  return KeepIf(j.pitchesLeft > 0 && j.completeGames > 0.1 + 0.1 * U());
}

Verdict A26(J& j) {
  if (j.p->PullWhenTired == 1) return Verdict::GoOn;
  // In a nine-inning game, fewer than 20 pitches protect him through the fifth.
  if ((j.pitches < 20 && j.inning <= j.scheduled - 4) || j.available == 0) return Verdict::Keep;
  return KeepIf(j.pitchesLeft > 0 && j.oppRuns > 0 && j.oppHits > 0 && j.pitches > 50);
}

// The pitcher the pinch-hit decision let bat starts the next clean inning.
Verdict A27(J& j) {
  ReliefTables& relief = Relief();
  bool named = j.p->PullForCloser == 0 && j.cleanInning && relief.PitcherLeftToBatSide == j.side &&
               relief.PitcherLeftToBatSlot == j.pitcher;
  const game::GameCounts& c = game::Game().Counts;
  // The promise to let him go on lapses without a lead, with trouble on the bases, after a run in
  // the inning or when he is too tired.
  if (named && (j.lead <= 0 || j.runners >= 2 || c.InningRuns(j.other, game::LineScoreColumn(j.inning)) > 0 ||
                j.pitchesLeft < -9 || (j.pitchesLeft < 1 && j.runners > 0 && j.outs < 2))) {
    named = false;
  }
  // Cleared whether or not he stays, so the note serves for one judgement and cannot keep him in
  // later.
  relief.PitcherLeftToBatSide = 0;
  relief.PitcherLeftToBatSlot = 0;
  return KeepIf(named);
}

Verdict A28(J& j) {
  const double r = U();
  if (!j.starterIn || j.gameEarnedRuns < 1 || j.available <= 1 || j.inning >= j.scheduled || j.pitches <= 49 ||
      j.completeGames >= 0.03 + 0.03 * r) {
    return Verdict::GoOn;
  }
  return PullIf(j.pitchesLeft < -5 || (j.cleanInning && j.pitchesLeft < 5));
}

// Both copies must change together: later rules read the judgement, while `FinalChecks` reads the
// table.
void ChangeMargin(J& j, int by) {
  j.pitchesLeft += by;
  Relief().PitchesLeft = j.pitchesLeft;
}

Verdict A29(J& j) {
  if (j.starterIn) return Verdict::GoOn;
  const int r5 = R(5);
  // This rule adjusts and never decides. At 1.0 real and 1.1 replayed innings a game, 8 pitches
  // left may become 13.
  if (j.replayInningsPerGame < 1.2 * j.realInningsPerGame && j.pitchesLeft > r5) ChangeMargin(j, 5);
  return Verdict::GoOn;
}

Verdict A30(J& j) {
  return KeepIf(j.starterIn && j.inning >= j.scheduled - 1 && j.lead >= 0 && j.oppHits == 0 && j.pitchesLeft >= -19);
}

bool Workhorse(const J& j) {
  const double real = j.realInningsPerGame;
  const double replay = j.replayInningsPerGame;
  const double cg = j.completeGames;
  const double pl = j.pitchesLeft;
  bool workhorse = (real >= 5 && (cg > 0 || (real >= 5.5 && pl > 5))) ||
                   (real > 5 && j.inning < j.scheduled && pl > 12 - 3 * j.outs) ||
                   (real > 5.5 && j.inning == j.scheduled && pl > 9 - 3 * j.outs);
  const double r1 = U(), r2 = U(), r3 = U(), r4 = U();
  workhorse = workhorse || (replay <= 1.1 * real && cg > 0.05 * r1) || (replay <= 1.2 * real && cg > 0.1 * r2) ||
              (replay <= 1.1 * real && real > 5 + r3) || (replay <= 1.2 * real && real > 6 + r4);
  // These vetoes come last so that they override all the grounds above: a tired or badly hit
  // starter is no workhorse, however strong his record.
  if ((pl < 0 && j.p->PullWhenTired == 1) || pl < -10 || (j.outs < 2 && j.inning < 6 && j.gameEarnedRuns >= 6) ||
      (j.outs < 2 && j.gameEarnedRuns >= 7)) {
    workhorse = false;
  }
  return workhorse;
}

Verdict A31(J& j) {
  const int r5 = R(5);
  if (!j.starterIn || j.pitchesLeft <= -r5 || !Workhorse(j)) return Verdict::GoOn;
  const int s = j.scheduled;
  const int pl = j.pitchesLeft;
  // The closer the game, the more is asked: in the last scheduled inning a margin of six is enough
  // by itself, while a one-run game needs empty bases and pitches left.
  const bool keep = (j.inning == s && pl > 5 && j.absLead > 3) || (j.inning == s - 1 && pl > 15 && j.absLead > 4) ||
                    (j.inning == s && j.absLead > 5) || (j.inning == s && j.basesEmpty && pl >= -4 && j.absLead > 1) ||
                    (j.inning == s && j.basesEmpty && pl > 0 && j.absLead > 0);
  if (keep) return Verdict::Keep;
  const double r = U();
  const double r2 = U();
  return KeepIf(j.inning == s && (j.completeGames > 0.03 + 0.1 * r || j.realInningsPerGame > 5 + r2));
}

Verdict A32(J& j) {
  const double r = U();
  if (!j.starterIn || j.available <= 2 || j.p->Pitching[1].Outs <= 10 || j.gameEarnedRuns <= j.realEra + r ||
      j.lead >= -1 || j.pitches <= 50) {
    return Verdict::GoOn;
  }
  // Charges a starter who is being hit sooner than his usual outing would end: at 6 real innings a
  // game and a draw of 0.5, the 4.5 exceeds the 3 innings before the fourth. With the second
  // charge he can lose 15, which brings him near the limit of A37.
  if ((0.5 + 0.5 * U()) * j.realInningsPerGame > j.inning - 1) ChangeMargin(j, -10);
  if (j.gameEarnedRuns > j.realEra + 1.5 + U()) ChangeMargin(j, -5);
  return Verdict::GoOn;
}

Verdict A33(J& j) {
  // Relievers were already held to this in A10, so it is left for starters and extra-inning ties,
  // where a second available arm is required.
  return PullIf(j.p->OneBatterMax == 1 && j.battersFaced >= 1 && (j.available > 1 || j.inning <= j.scheduled));
}

// Runners count against the margin: six runs with one man on passes, with two on it does not.
Verdict A34(J& j) { return KeepIf(j.inning >= j.scheduled && j.absLead - j.runners > 4 && j.pitchesLeft >= -4); }

Verdict A35(J& j) { return KeepIf(j.available == 0 && j.gameEarnedRuns < 5 && j.p->Pitching[3].Outs < 16); }

// A13 has already taken out starters with eight earned runs, so this limit falls on relievers.
Verdict A36(J& j) { return PullIf(j.gameEarnedRuns >= 8 + R(3)); }

Verdict A37(J& j) { return PullIf(j.pitchesLeft < -15 && j.pitches > 20); }

// Without a batter faced there is nothing to judge, unless the game forced it.
Verdict A38(J& j) {
  // The cursor is moved to this side's team even when the rule gives no verdict.
  store::Cursor().CurrentTeam = store::Sides().SideTeam[j.side];
  const game::GameRecords& r = game::Game().Records;
  return KeepIf(!FacedABatter(j.side, j.pitcher) && !r.RainDelayOccurred && !r.HitBatsmanFlag &&
                r.ForcedPitchingChange == 0 && r.RainDelaySide != j.side);
}

Verdict A39(J& j) { return KeepIf(j.starterIn && j.inning >= j.scheduled - 3 && j.lead >= 0 && j.oppHits == 0); }

using Rule = Verdict (*)(J&);
// The order is part of the logic, and a rule's place is the number reported with its verdict.
// Inserting or moving one changes both the numbers and which rule gets to decide.
constexpr Rule kFirstStage[] = {A1,  A2,  A3,  A4,  A5,  A6,  A7,  A8,  A9,  A10, A11, A12, A13,
                                A14, A15, A16, A17, A18, A19, A20, A21, A22, A23, A24, A25, A26,
                                A27, A28, A29, A30, A31, A32, A33, A34, A35, A36, A37, A38, A39};

}  // namespace

ChainResult JudgeFirstStage(PitcherJudgement& j) {
  int number = 0;
  for (const Rule rule : kFirstStage) {
    ++number;
    const Verdict verdict = rule(j);
    if (verdict != Verdict::GoOn) return {verdict, number};
  }
  // The empty result stands for GoOn, which the caller takes as the signal to start the second
  // stage.
  return {};
}

}  // namespace zephra::manager
