/*
 * Judges whether the pitcher now in the game stays, by a table of 22 rules that may keep him, pull
 * him or go on. The caller walks the table in order, so a rule meets only the situations that the
 * earlier ones passed over, and an early keep shields him from later pulls. The rules weigh
 * inning, outs, runners and pitches left against the complete-game ratio, with many limits shifted
 * by a random draw. They share one judgement, which B19 changes for a reliever along with the
 * relief state.
 */
#include <array>
#include <cstdlib>

#include "game/state.h"
#include "manager/relief/chain_verdicts.h"
#include "manager/relief/second_stage_terms.h"

namespace zephra::manager::chain {

namespace {

int S(const J& j) { return j.scheduled; }

Verdict B1(J& j) {
  // With nobody available he stays well past his limit: at -19 pitches left he is kept, at -20 the
  // later rules decide.
  return KeepIf(j.pitcher > 0 && j.available == 0 && j.pitchesLeft >= -19 && j.gameEarnedRuns <= 7 && j.hits < 12);
}

// A starter of a complete-game age.
Verdict B2(J& j) {
  if (!j.starterIn) return Verdict::GoOn;
  const int pl = j.pitchesLeft;
  const double cg = j.completeGames;
  const double r1 = U();
  // The draw moves the ratio limit: 0.5 puts it at 0.30.
  if (j.year < 1906 && cg > 0.25 + 0.1 * r1 && pl >= -24 && j.pitches > 50) return Verdict::Keep;
  if (j.inning >= S(j)) {
    if (cg > 0.1 + 0.1 * U() && pl > 0) return Verdict::Keep;
    if (cg > 0.01 + 0.1 * U() && pl > 1) return Verdict::Keep;
    if (cg > 0.1 + 0.15 * U() && pl >= -4) return Verdict::Keep;
    // Both values are drawn ahead of the test, so they are used up even when it fails; moving them
    // into the condition would change how many draws are taken.
    double r = U();
    int r2 = R(2);
    if (cg > 0.1 + 0.1 * r && j.outs == 2 && pl >= -9 && j.runners <= r2) return Verdict::Keep;
    r = U();
    r2 = R(2);
    if (cg > 0.1 + 0.1 * r && j.outs == 1 && pl > 0 && j.runners <= r2) return Verdict::Keep;
    if (cg > 0.0009 * U() && ((j.outs == 1 && j.lead > 2 && pl > 3) || (j.outs == 2 && j.lead > 1 && pl > 0))) {
      return Verdict::Keep;
    }
  }
  // The pulls below are for earlier innings only. A starter who reaches the last scheduled inning
  // without a keep goes on from here, as does one with a high ratio.
  if (!(cg < 0.03 + 0.05 * U() && j.inning <= S(j) - 1)) return Verdict::GoOn;
  const int r2 = R(2);
  const int er = j.gameEarnedRuns;
  return PullIf((er >= 6 && pl < 25 && (j.outs < 2 || j.runners >= r2)) || (j.outs == 0 && pl < 15 && er >= 7) ||
                (j.outs == 0 && pl < 20 && er >= 6 && j.runners >= 2));
}

Verdict B3(J& j) {
  if (!Blowout() || j.outs != 0 || !j.basesEmpty || j.pitches <= 20) return Verdict::GoOn;
  const double r = U();
  return PullIf(j.completeGames < 0.2 + 0.2 * r && NoBlowouts(j) && !j.starterIn && j.available > 1);
}

Verdict B4(J& j) {
  const double r = U();
  return PullIf(j.oppRuns > 0 && j.oppHits > 0 && j.pitchesLeft < -5 && j.completeGames < 0.03 + 0.1 * r &&
                j.pitches > 20 && j.available > 1);
}

Verdict B5(J& j) {
  return KeepIf(Blowout() && j.inning >= S(j) - 3 && j.absLead > 4 && j.available < 3 && j.gameEarnedRuns <= 7 &&
                j.pitchesLeft >= 0);
}

// The closer's call late in the game.
Verdict B6(J& j) {
  const double r = U();
  if (!CloserWanted() || j.completeGames >= 0.03 + 0.03 * r || j.inning < S(j) - 2 || j.oppRuns <= 0) return Verdict::GoOn;
  const int r10 = R(10);
  const int pl = j.pitchesLeft;
  // A reliever may give way to the closer at any pitch count, a starter only when he nears his
  // limit.
  if (!(!j.starterIn || pl < 20 + r10 || (j.year < 1996 && j.oppRuns > 3 && pl < 10))) return Verdict::GoOn;
  const int candidate = Relief().CloserCandidate;
  // Zero stands for no candidate and must be caught before the player lookup below.
  if (candidate == 0) return Verdict::GoOn;
  const store::PlayerRecord& c = store::Sides().SidePlayers(j.side, candidate);
  const int r5 = R(5);
  if (c.Pitching[1].Sv < 10 + r5 || (c.CloserRank[1] != 5 && c.CloserRank[2] != 5)) return Verdict::GoOn;
  if (!(j.year > 1989 || pl < 25)) return Verdict::GoOn;
  // In a nine-inning game the seventh and eighth need the early-closer flag; from the ninth on the
  // inning alone is enough.
  const bool earlyInning = j.inning == S(j) - 2 || j.inning == S(j) - 1;
  return PullIf(earlyInning ? Relief().CloserEarly : j.inning >= S(j));
}

Verdict B7(J& j) {
  // This comes after B6, so a reliever with more than ten saves is kept only once that rule has
  // declined to bring in the closer.
  if (!CloserWanted() || j.starterIn || j.inning != S(j) || RealSaves(j) <= 10) return Verdict::GoOn;
  return KeepIf(j.pitchesLeft > 5 || (j.outs > 0 && j.pitchesLeft > 0));
}

Verdict B8(J& j) {
  return KeepIf(CloserWanted() && !j.starterIn && j.inning == S(j) - 1 && j.pitchesLeft > 12 && RealSaves(j) > 9 &&
                j.realInningsPerGame > 1.3);
}

Verdict B9(J& j) {
  const double r = U();
  const int r10 = R(10);
  // The last year of the rule is drawn: with r10 at 4, a 1989 game is still judged and a 1990 game
  // goes on.
  if (!j.starterIn || j.year > 1985 + r10 || j.completeGames <= 0.07 + 0.07 * r) return Verdict::GoOn;
  const int pl = j.pitchesLeft;
  if (j.inning == S(j) && (pl > 0 || (j.outs == 2 && pl >= -9) || (j.outs == 1 && pl >= -4))) return Verdict::Keep;
  const double r2 = U();
  return KeepIf(game::Game().Counts.FieldingSide == 1 && j.inning == S(j) - 1 && j.completeGames > 0.1 + 0.1 * r2 &&
                ((j.outs == 2 && pl > 0) || (j.outs == 1 && pl > 5) || pl > 10));
}

Verdict B10(J& j) {
  const int a = j.available;
  const int inn = j.inning;
  // The earlier the inning, the more relievers still count as too few. Over nine innings that is
  // under six through the fourth, under five through the fifth and under four through the sixth,
  // with a lower pitch limit each time.
  return KeepIf((a < 6 && inn <= S(j) - 5 && j.pitches < 25) || (a < 5 && inn <= S(j) - 4 && j.pitches < 20) ||
                (a < 4 && inn <= S(j) - 3 && j.pitches < 15));
}

// A thin bullpen in extra innings.
Verdict B11(J& j) {
  const int a = j.available;
  const int inn = j.inning;
  const int pl = j.pitchesLeft;
  // Over nine innings the clauses open in the 10th, 11th and 12th. With one reliever left in the
  // 12th he stays even at -9, where the first clause stops at -8.
  return KeepIf((a < 4 && inn >= S(j) + 1 && pl >= -8) || (a < 3 && inn >= S(j) + 2 && pl >= -6) ||
                (a < 2 && inn >= S(j) + 3 && pl >= -9));
}

Verdict B12(J& j) {
  return KeepIf(Blowout() && j.outs == 0 && j.basesEmpty && !NoBlowouts(j) && j.pitchesLeft > 0 && !j.starterIn &&
                j.gameEarnedRuns <= 3);
}

Verdict B13(J& j) {
  if (!j.starterIn) return Verdict::GoOn;
  const int pl = j.pitchesLeft;
  const double cg = j.completeGames;
  if (j.inning >= S(j)) {
    if (cg > 0.03 + 0.03 * U() && Blowout() && pl >= -4) return Verdict::Keep;
    if (j.outs > 0 && cg > 0.03 + 0.03 * U() && pl > 0) return Verdict::Keep;  // drawn with an out only
    if (j.outs == 2) {
      if (pl > 0 && cg > 0) return Verdict::Keep;
      if (cg > 0.03 + 0.03 * U() && pl >= -4) return Verdict::Keep;
    }
  }
  if (j.inning <= S(j) - 1) {
    double r = U();
    if (pl < 10 && cg < 0.03 + 0.05 * r) return Verdict::Pull;
    r = U();
    // The second limit is looser, for a clean inning. With both draws at 0.5, a ratio of 0.06
    // escapes the first limit of 0.055 but falls under this one of 0.075.
    if (pl < 10 && j.cleanInning && cg < 0.05 + 0.05 * r) return Verdict::Pull;
  }
  const double r = U();
  return KeepIf(j.inning == S(j) - 1 && j.outs == 2 && cg > 0.03 + 0.03 * r && pl > 15);
}

// Worn or hit hard with the game in hand: the first that holds pulls.
Verdict B14(J& j) {
  if (j.pitches <= 25) return Verdict::GoOn;
  const int pl = j.pitchesLeft;
  const int er = j.gameEarnedRuns;
  const double cg = j.completeGames;
  double r = U();
  if (pl < 4 && j.oppRuns > 0 && PullWhenTired(j) && j.available > 1 && cg < 0.05 + 0.1 * r) return Verdict::Pull;
  // Ten earned runs pull him whatever his ratio, once he is past 25 pitches.
  if (er >= 10) return Verdict::Pull;
  r = U();
  if (j.gameOuts <= 6 && er >= 7 && cg < 0.03 + 0.07 * r) return Verdict::Pull;
  if (j.available > 0) {
    const int r2 = R(2);
    if (j.pitches > j.epc + 10 && er >= 6 + r2) return Verdict::Pull;
  }
  r = U();
  // The further he is past his limit, the higher the ratio that still gets him pulled. With draws
  // of 0.5 the limits are 0.045 at 0 pitches left, 0.2 at -5 and 0.35 at -10.
  if (pl < 1 && cg < 0.03 + 0.03 * r) return Verdict::Pull;
  r = U();
  if (pl < -4 && cg < 0.1 + 0.2 * r) return Verdict::Pull;
  r = U();
  return PullIf(pl < -9 && cg < 0.2 + 0.3 * r);
}

Verdict B15(J& j) {
  if (!j.starterIn || (CloserWanted() && PullForCloser(j))) return Verdict::GoOn;
  const int pl = j.pitchesLeft;
  const double cg = j.completeGames;
  // The ratio limit is drawn anew for each test, so a starter who misses it here can still be kept
  // further down.
  if (cg > 0.03 + 0.03 * U()) {
    if (j.inning == S(j) && pl >= -6) return Verdict::Keep;
    const double r1 = U();
    if (j.inning == S(j) - 1 && (pl > 25 || cg > 0.05 + 0.1 * r1)) {
      const double r2 = U();
      if (pl > 10 && cg > 0.03 + 0.05 * r2 && j.lead >= 0) return Verdict::Keep;
      const int outs = R(2);
      if (pl > 10 && j.outs >= outs) return Verdict::Keep;
      if (j.outs == 2 && pl > 5) return Verdict::Keep;
    }
  }
  double r = U();
  if (j.inning == S(j) && (!CloserWanted() || pl > 5) && (pl > 20 || cg > 0.03 + 0.03 * r)) return Verdict::Keep;
  r = U();
  if (!(j.lead > 0 && cg > 0.03 + 0.05 * r && j.inning == S(j) - 1)) return Verdict::GoOn;
  const int outs = R(2);
  return KeepIf((pl > 5 && j.outs >= outs) || (j.outs == 2 && pl > 5) || (j.outs == 2 && pl > 10 && j.lead > j.runners) ||
                (j.outs == 1 && pl > 15 && j.lead > j.runners));
}

// Keep the pitcher when the bullpen is too short for the innings left.
Verdict B16(J& j) {
  const int s = S(j);
  if (j.inning <= s - 5) return KeepIf(!j.starterIn && j.pitchesLeft > 5);
  // Over nine innings he stays with fewer than five relievers in the fifth and sixth, four in the
  // seventh, three in the eighth, and from the ninth on only with none. Pitches left are not
  // looked at, so the pulls of B14 have to come earlier in the table.
  const int needed = j.inning <= s - 3 ? 5 : j.inning == s - 2 ? 4 : j.inning == s - 1 ? 3 : 1;
  return KeepIf(j.available < needed);
}

Verdict B17(J& j) { return KeepIf(Blowout() && j.pitchesLeft >= 0 && !NoBlowouts(j)); }

Verdict B18(J& j) {
  return KeepIf(j.gameOuts <= 3 && j.year < 1980 && j.pitchesLeft > 20 && j.inning <= S(j) - 1);
}

// Hit hard: the ways of it, then the ways out of it.
bool Shelled(J& j) {
  // Dividing by 3.0 keeps the thirds: seven outs are 2.33 innings, not 2.
  const double ip = j.gameOuts / 3.0;
  const int er = j.gameEarnedRuns;
  const int onBase = j.hits + j.walks;
  // After two innings seven earned runs are enough alone, six also need seven hits and nine men on
  // base, and five need eight men on base.
  bool shelled = er >= 5 + ip || (er >= 4 + ip && j.hits >= 5 + ip && onBase >= er + 3) ||
                 (er >= 5 && er >= 2 + ip && onBase >= er + 3);
  const int r2 = R(2);
  const int r4 = R(4);
  if (r4 == 1 || (j.runners > 0 && j.outs < 2) || j.runners >= r2) {
    const std::array<int, 3> innings = {2, 3, 4};
    const std::array<int, 3> runs = {4, 5, 6};
    const std::array<int, 3> reached = {4, 5, 5};
    // Each row takes its own two draws, and the loop stops drawing once a row holds. The first row
    // covers the first inning: four runs plus a, and four men reached plus b.
    for (std::size_t i = 0; i < innings.size() && !shelled; ++i) {
      const int a = R(2);
      const int b = R(3);
      shelled = j.inning < innings[i] && er >= runs[i] + a && onBase >= reached[i] + b;
    }
  }
  // The pitch limit grows with the inning, so a starter in the third needs 80 pitches for this to
  // hold.
  if (j.starterIn && j.inning > 1 && j.inning < 6 && j.pitches >= 20 * j.inning + 20 &&
      (er >= 4 + ip || (er >= 2 + ip && j.hits >= 8) || (er >= 5 && er >= 2 + ip))) {
    shelled = true;
  }
  const double r = U();
  if (j.inning < 6 && j.starterIn && j.cleanInning && j.lead < 2 && j.completeGames < 0.4 + 0.3 * r && j.pitches > 49 &&
      er > j.inning + 2 && j.pitches >= 25 * j.inning) {
    shelled = true;
  }
  const double r6 = U();
  // The ways out must stay last, because they overrule every test above, such as for a pitcher
  // with fewer than 30 pitches.
  if ((j.completeGames > 0.05 + 0.15 * r6 && j.inning >= S(j) && j.pitchesLeft >= -4) ||
      (j.inning < 4 && j.available < 4) || j.pitches < 30) {
    shelled = false;
  }
  return shelled;
}

Verdict B19(J& j) {
  const double r = U();
  // A starter with fewer than two earned runs goes on, and a pull needs at least two relievers
  // available.
  if (!(!j.starterIn || j.gameEarnedRuns >= 2) || j.completeGames >= 0.5 + 0.3 * r || j.available <= 1) {
    return Verdict::GoOn;
  }
  const game::GameCounts& c = game::Game().Counts;
  const int inningRuns = c.InningRuns(j.other, game::LineScoreColumn(j.inning));
  const int r2 = R(2);
  if (!((inningRuns > 1 && j.runners >= r2) || inningRuns > 2 || j.cleanInning)) return Verdict::GoOn;
  if (!j.starterIn) {
    // The zero stays even when this rule goes on, so Shelled and the rules after it see a reliever
    // without a complete-game ratio.
    j.completeGames = 0;
    Relief().CompleteGameRatio = 0;
  }
  return PullIf(Shelled(j));
}

bool Tired(const J& j) {
  const int runsSetting = j.starterIn ? j.p->PullStarterChoice : j.p->PullRelieverChoice;
  // A setting above zero for his role switches the pull for tiredness off.
  if (runsSetting > 0) return false;
  const double r1 = U();
  if (j.inning == S(j) && j.completeGames > 0.05 + 0.15 * r1) return false;
  if (j.inning == S(j) && j.outs == 2) return false;
  const double r = U();
  const int pl = j.pitchesLeft;
  return !(j.inning == S(j) - 1 && j.completeGames > 0.1 + 0.1 * r &&
           ((j.basesEmpty && pl > 14) || (j.outs == 1 && j.runners < 2 && pl > 9) || (j.outs == 2 && j.runners < 2 && pl > 4)));
}

Verdict B20(J& j) {
  if (!Tired(j)) return Verdict::GoOn;
  const int pl = j.pitchesLeft;
  // A wide margin buys pitches: at -7 he is pulled if the lead either way is seven or less, at -3
  // only if it is five or less, and at -11 regardless.
  return PullIf(pl < -10 || (pl < -5 && j.absLead <= 7) || (pl >= -5 && pl < -1 && j.absLead <= 5));
}

Verdict B21(J& j) {
  const double r = U();
  if (!j.starterIn || j.inning != S(j) || j.completeGames <= 0.03 + 0.05 * r) return Verdict::GoOn;
  return KeepIf((j.outs == 2 && j.runners < 2 && j.pitchesLeft > 0) || (j.outs == 1 && j.basesEmpty && j.pitchesLeft > 5));
}

// A starter finishing the last scheduled inning.
Verdict B22(J& j) {
  if (!j.starterIn || j.inning != S(j)) return Verdict::GoOn;
  const int pl = j.pitchesLeft;
  const double cg = j.completeGames;
  if (j.outs > 0) {
    const double r = U();
    // Each runner raises the deficit needed: with one on, he must trail by at least five.
    if (j.lead < -3 - j.runners && (pl > 0 || (pl >= -4 && cg > 0.05 + 0.05 * r))) return Verdict::Keep;
    double r1 = U();
    int r2 = R(2);
    if (pl >= -4 && cg > 0.15 + 0.15 * r1 && j.runners <= r2) return Verdict::Keep;
    r1 = U();
    r2 = R(2);
    if (pl > 0 && cg > 0.05 + 0.05 * r1 && j.runners <= r2 + 1) return Verdict::Keep;
  }
  const double r = U();
  const int r2 = R(2);
  if (pl > 0 && j.outs == 2 && cg >= 0.1 + 0.1 * r && j.runners <= r2) return Verdict::Keep;
  // When the closer is wanted, the starter gets no further unless PullForCloser declines and he
  // has pitches left.
  if (!(!CloserWanted() || (!PullForCloser(j) && pl > 0))) return Verdict::GoOn;
  const double r3 = U();
  if (!(pl > 0 || cg > 0.03 + 0.1 * r3)) return Verdict::GoOn;
  // With one runner on, the lead must be three or more, so a home run would still leave his side
  // ahead.
  if ((j.basesEmpty && pl >= -4) || (pl > 0 && j.lead > j.runners + 1) || (j.outs == 2 && j.basesEmpty && pl >= 0)) {
    return Verdict::Keep;
  }
  const double r4 = U();
  if (j.outs == 2 && j.runners < 2 && cg > 0.05 + 0.05 * r4 && pl > 0) return Verdict::Keep;
  const double r5 = U();
  return KeepIf(j.outs == 1 && j.basesEmpty && cg > 0.15 + 0.2 * r5 && pl > 0);
}

// The position is the rule number, B1 being 1. Inserting or moving an entry changes the numbers
// that the chain reports and which rule gets the first say.
constexpr Rule kRules[] = {B1,  B2,  B3,  B4,  B5,  B6,  B7,  B8,  B9,  B10, B11,
                           B12, B13, B14, B15, B16, B17, B18, B19, B20, B21, B22};

}  // namespace

std::span<const Rule> EarlySecondStage() { return kRules; }

}  // namespace zephra::manager::chain
