/*
 * Chooses one player of the cursor's side to activate or deactivate. All seven steps run through
 * `Pick`, which filters the slots with `Qualifies`, rates them with `Score` and `CommonTail`, and
 * flips the mark of the best one. The ratings read the flags and totals in `GM()` and the survey
 * in `Roster()`, so both have to be current before a step runs. Some ratings include random draws,
 * so equal rosters need not give equal choices.
 */
#include "manager/general_manager/move_steps.h"

#include <algorithm>

#include "manager/general_manager/gm_state.h"
#include "manager/state.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"
#include "store/state/state.h"
#include "store/stats/batting_line.h"
#include "store/stats/pitching_line.h"

namespace zephra::manager {

namespace {

enum class Step { Starter, PitcherCut, PitcherAdd, Catcher, Infielder, Outfielder, PlayerAdd };

// Start of the search for the lowest score; a score at or above it could not be chosen, so it has
// to exceed the 20 million or so that `StartShare` can add.
constexpr double kNoCutBound = 999999999;

struct Candidate {
  int side = 1;
  int slot = 0;
  const store::PlayerRecord* p = nullptr;
  int primary = 0;
  int battingGames = 0;
};

bool GamesAtAny(const store::PlayerRecord& p, int from, int to) {
  for (int position = from; position <= to; ++position) {
    if (p.Fielding(position, 1).G > 2) return true;
  }
  return false;
}

// The groups overlap: a center fielder with 3 games at third base also passes as an infielder. The
// outfield step also takes men who batted much but fielded little, such as 100 batting games with
// 40 in the field.
bool Qualifies(Step step, const Candidate& c) {
  const store::PlayerRecord& p = *c.p;
  const int pitchingGames = p.Pitching[1].G;
  switch (step) {
    case Step::Starter:
    case Step::PitcherCut: return c.primary == 1;
    case Step::PitcherAdd: return c.primary == 1 && pitchingGames > 0.3 * c.battingGames;
    case Step::Catcher: return c.primary == 2;
    case Step::Infielder: return (c.primary >= 3 && c.primary <= 6) || GamesAtAny(p, 3, 6);
    case Step::Outfielder:
      return (c.primary >= 7 && c.primary <= 9) || c.primary == 0 ||
             (c.primary == 1 && pitchingGames < 0.5 * c.battingGames) || GamesAtAny(p, 7, 9) ||
             (GM().FieldingGamesTotal(c.side, c.slot) < 0.5 * c.battingGames && c.battingGames > 20);
    case Step::PlayerAdd: return c.primary != 1 || p.SeasonBatting.AB > 200;
  }
  return false;
}

// His run rate against left-handers and times at the plate of his real season.
double RunRateTimesPlate(const Candidate& c, double weight) {
  // The stat line routine takes its player and stat set from the cursor, not from arguments;
  // `Pick` puts the player slot back after its loop.
  store::Cursors& cursor = store::Cursor();
  cursor.PlayerSlot = c.slot;
  cursor.StatSet = 1;
  store::CalcBattingLine();
  const double runRate = store::Val(store::StatLines().RunRateTexts[1]);
  return weight * runRate * (c.p->SeasonBatting.AB + c.p->SeasonBatting.BB);
}

// Innings pitched over the earned-run average plus 4, of his real season.
double PitchingWorth(const Candidate& c) {
  store::Cursors& cursor = store::Cursor();
  cursor.PlayerSlot = c.slot;
  cursor.StatSet = 1;
  store::CalcPitchingLine();
  const double era = store::Val(store::StatLines().ScratchNumberText);
  // The 4 keeps the divisor above zero for a 0.00 average and softens the differences: 200 innings
  // are worth 25 at 4.00 and 20 at 6.00.
  return c.p->Pitching[1].Outs / 3.0 / (era + 4);
}

// Shrinks the score of a player used ahead of his real pace, so he is cut sooner and activated
// later.
void Pace(const Candidate& c, double& v) {
  if (GM().AheadOfPaceFlag(c.side, c.slot) != 0) v *= 0.3 + 0.3 * store::NextRandom();
}

// A man who fielded in fewer than half his batting games gets full weight; otherwise a range of 10
// gives 1 and a range of 4 gives 0.6.
double FieldingWeight(const Candidate& c) {
  if (GM().FieldingGamesTotal(c.side, c.slot) < c.battingGames / 2.0) return 1;
  if (c.primary >= 2 && c.primary <= 9) return (c.p->Range[c.primary] + 5) / 15.0;
  return 0.5;
}

// One halving for each bench man at his position, five at most: three on the bench leave an eighth
// of the score.
void BenchHalving(const Candidate& c, double& v) {
  const int bench = Bench().BenchCountAtPosition[std::clamp(c.primary, 0, 10)];
  for (int k = 5; k >= 1; --k) {
    if (bench >= k) v *= 0.5;
  }
}

// The second rank counts double: ranks 3 and 4 give 11.
int RankSum(const store::Array1<std::uint8_t, 1, 2>& rank) { return rank[1] + 2 * rank[2]; }

// A real starter goes first in the cut phase and first in the add phase.
void StartShare(const Candidate& c, double& v) {
  const store::PitchingStatLine& real = c.p->Pitching[1];
  const bool starter = real.GS >= real.G / 4.0;
  v = starter ? v + 10000000 : v * 0.1;
  if (GM().GMMoveMode == 1) return;
  // In the cut phase this second step turns the order round, because the lowest score goes. From
  // 5000, a real starter ends at 1,000,500 and a reliever at 10,000,500; exactly a quarter of
  // starts collects both bonuses and goes last.
  v = real.GS <= real.G / 4.0 ? v + 10000000 : v * 0.1;
}

double Score(Step step, const Candidate& c) {
  const store::PlayerRecord& p = *c.p;
  const double depth = GM().BestDepthRank(c.side, c.slot) * 1000.0;
  double v = 0;
  switch (step) {
    case Step::Starter:
      v = p.BullpenSpot * 1000.0 + p.Pitching[1].GS * 100.0 + PitchingWorth(c);
      Pace(c, v);
      StartShare(c, v);
      break;
    case Step::PitcherCut:
      v = 1000.0 * std::max(RankSum(p.CloserRank), RankSum(p.SetupRank)) + PitchingWorth(c);
      Pace(c, v);
      break;
    case Step::PitcherAdd:
      v = 1000.0 * std::max({RankSum(p.CloserRank), RankSum(p.SetupRank), static_cast<int>(p.BullpenSpot)}) +
          PitchingWorth(c);
      Pace(c, v);
      break;
    case Step::Catcher:
      v = depth + RunRateTimesPlate(c, 0.05);
      Pace(c, v);
      break;
    case Step::Infielder:
      v = depth + RunRateTimesPlate(c, 0.05) + c.battingGames * FieldingWeight(c);
      BenchHalving(c, v);
      break;
    case Step::Outfielder:
    case Step::PlayerAdd:
      v = depth + RunRateTimesPlate(c, 0.01);
      Pace(c, v);
      // Added after `Pace`, so the pace cut leaves the fielding share whole.
      v += c.battingGames * FieldingWeight(c);
      BenchHalving(c, v);
      // A pitcher's score is replaced outright, while the 10000 puts the others ahead of him.
      if (step == Step::PlayerAdd) v = c.primary == 1 ? PitchingWorth(c) : v + 10000;
      break;
  }
  return v;
}

void CommonTail(Step step, const Candidate& c, double& v) {
  const store::PlayerRecord& p = *c.p;
  const GMTables& gm = GM();
  const bool overTarget = gm.OverTargetFlag(c.side, c.slot) != 0;
  if (store::Sides().SidePlayers2(c.side, c.slot).NoComputerGMActivate == 1) v = -999;
  // Over his target the order is reversed, so the higher score is cut first. From 3000, a plain
  // player ends at 113,000 and one over target at 700. A non-regular over target whose score
  // passes 10000 turns negative and cannot be activated.
  v = overTarget ? 10000 - v : 10000 + v;
  if (step == Step::PlayerAdd) {
    const RosterCounts& counts = Roster();
    const int limit = store::League().ActiveRosterLimit;
    // With enough pitchers, or more than 10 at a limit of 25, further ones fall behind the
    // hitters; a pitcher with 200 at-bats is treated as a hitter here.
    if (counts.AvailablePitcherCount >= gm.PitcherTarget || counts.AvailablePitcherCount > 0.4 * limit) {
      if (c.primary == 1 && p.SeasonBatting.AB < 200) {
        v *= 0.0001;
      } else {
        v += 100000;
      }
    }
  }
  if (p.Regular == 1) v += 1000000;
  if (overTarget || p.Fringe == 1) {
    v *= 0.1;
  } else {
    v += 100000;
  }
}

void Pick(Step step) {
  GMTables& gm = GM();
  store::Cursors& cursor = store::Cursor();
  const int side = cursor.CurrentSide;
  const int keptSlot = cursor.PlayerSlot;
  const int mode = gm.GMMoveMode;
  gm.GMPlayerSlot = 0;
  // In mode 1 a score has to be above 0 to be chosen at all.
  double best = mode == 0 ? kNoCutBound : 0;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!store::IsTeamPlayer(side, slot) || store::Sides().PlayerAvailability(side, slot) != 0) continue;
    const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    // `mode` doubles as the mark looked for: 0 finds active players to cut, 1 inactive ones to
    // add. A return month of 1 to 98 rules him out.
    if (p.Inactive != mode || (p.ReturnMonth != 0 && p.ReturnMonth <= 98)) continue;
    const Candidate c{side, slot, &p, Roster().PrimaryPosition(side, slot), p.BattingExtra[1].G};
    if (!Qualifies(step, c)) continue;
    double v = Score(step, c);
    CommonTail(step, c, v);
    // The strict comparison leaves a tie with the lower slot.
    if (mode == 0 ? v < best : v > best) {
      best = v;
      gm.GMPlayerSlot = slot;
    }
  }
  cursor.PlayerSlot = keptSlot;
  if (gm.GMPlayerSlot != 0) SetActive(side, gm.GMPlayerSlot, mode == 1);
}

}  // namespace

// Both marks have to change together: the survey of demotions after the roster moves compares
// `UsedInGame`, while `Pick` looks at `Inactive`.
void SetActive(int side, int slot, bool active) {
  store::Sides().SidePlayers(side, slot).Inactive = active ? 0 : 1;
  store::Sides().UsedInGame(side, slot) = active ? 0 : 1;
}

void PickStarterToMove() { Pick(Step::Starter); }
void PickPitcherToCut() { Pick(Step::PitcherCut); }
void PickPitcherToAdd() { Pick(Step::PitcherAdd); }
void PickCatcherToMove() { Pick(Step::Catcher); }
void PickInfielderToMove() { Pick(Step::Infielder); }
void PickOutfielderToMove() { Pick(Step::Outfielder); }
void PickPlayerToAdd() { Pick(Step::PlayerAdd); }

}  // namespace zephra::manager
