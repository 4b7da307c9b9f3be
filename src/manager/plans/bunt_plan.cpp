/*
 * Decides whether the batting side lays down a sacrifice bunt, and whether the runner on third
 * breaks for a suicide squeeze. ChooseBuntPlay gathers the batter's facts in a BuntCase, then
 * Score rates how much he bunts, Propose may switch the bunt on, and Vetoes may switch it off
 * again. All three share that one case and its `on` flag. Most limits include a random draw, so
 * the same situation can end differently, and adding or moving a draw shifts the ones after it.
 */
#include "game/state.h"
#include "manager/game_decisions.h"
#include "manager/pinch_hit/pinch_hit_facts.h"
#include "manager/plans/plan_situation.h"
#include "store/basics/random.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

using store::RandomInt;

// The batter and what the rules read of him, once per call.
struct BuntCase {
  PlanSituation s;
  const store::PlayerRecord* p = nullptr;
  int spot = 1;
  // Position number listed at his batting spot, 1 for the pitcher's. It is separate from
  // `pitcher`, which compares his slot with the man on the mound.
  int position = 0;
  bool pitcher = false;  // he is the side's own pitcher in the game
  int season = 0;
  int bunt = 0;  // his Bunt-Sac rating
  int realSH = 0;
  int realAB = 0;
  int replaySH = 0;
  int replayAB = 0;
  double average = 0;
  // The side's value for tendency 6: 0 rules the bunt out, and higher values favour it with one
  // out.
  int item = 0;
  // The running verdict, which later steps may overturn.
  bool on = false;
};

// Adds the lines against left-handed and right-handed pitchers, since the records keep them apart.
// Set 1 is the real season, set 2 the replay.
template <class Field>
int Sum(const store::PlayerRecord& p, int set, Field store::BattingStatLine::*field) {
  return p.Batting(set, 1).*field + p.Batting(set, 2).*field;
}

// Ten sacrifices in 399 at-bats give 10 / 400 * 1400 = 35, which Propose compares with a draw from
// RandomInt(85). The +1 guards against zero at-bats.
double Score(BuntCase& k) {
  const store::PlayerRecord& p = *k.p;
  double score = static_cast<double>(k.realSH) / (k.realAB + 1);
  if (score == 0) score = static_cast<double>(p.SeasonBatting.SH) / (p.SeasonBatting.AB + 1);
  score *= 1400;
  if (k.position == 2 && k.season <= 1960 + RandomInt(20)) score *= 1.1;
  if (k.season <= 1920 + RandomInt(10)) score *= 0.85;
  // Steers the replay back towards real life: a man who has sacrificed more often than he really
  // did is marked down, one who lags is marked up. The minimum counts keep tiny samples out and
  // make both divisions valid.
  if (k.position != 1 && k.realSH > 3 && k.replaySH > 2 && k.realAB > 20 && k.replayAB > 20) {
    const double r1 = static_cast<double>(k.realSH) / k.realAB;
    const double r2 = static_cast<double>(k.replaySH) / k.replayAB;
    if (r2 / r1 > 1 + 0.05 * Uniform()) {
      score *= 0.6;
    } else if (r2 / r1 < 1 - 0.05 * Uniform()) {
      score *= 1.4;
    }
    // A second cut for clear overuse; together with the one above it leaves 0.36 of the score.
    if (k.season < 1996 && k.replaySH >= RandomInt(5) + 2 && r2 > r1 * (1 + 0.3 * Uniform()) &&
        score > RandomInt(12) + 12) {
      score *= 0.6;
    }
  }
  // Without any recorded sacrifices before 1900 the rating stands in: a 6 gives 9.
  if (score == 0 && k.season < 1900) score = k.bunt * 1.5;
  if (k.position == 1 && k.season <= 1970 + RandomInt(20)) score *= 0.7;
  if (k.item == 3 && game::Game().GameEra == 0) score *= game::Game().Balance.SacHitFactor;
  return score;
}

// A pitcher who can hit may swing away.
void HittingPitcher(BuntCase& k) {
  // Can only cancel a bunt, never call one.
  const store::PlayerRecord& p = *k.p;
  const int outs = p.Pitching[1].Outs;
  // At-bats per inning pitched: 60 at-bats over 600 outs is 60 / 200 = 0.3. Under 10 outs it
  // counts as 0, so he must qualify by his hits and average instead.
  const double b = outs >= 10 ? k.realAB / (outs / 3.0) : 0;
  const bool first = b > 0.02 * Uniform();
  if (!first && !(p.SeasonBatting.H >= RandomInt(4) + 4 && k.average > 0.131 + 0.4 * Uniform())) return;
  const double factor = game::Game().Balance.SacHitFactor;
  // A sacrifice factor above 1 raises every bar that adds `x`, so fewer bunts are cancelled.
  const double x = factor - 1;
  const double a = k.average;
  if (a > 0.111 + Uniform() + x && k.season <= 1950 + RandomInt(30) && RandomInt(2) == 1) k.on = false;
  // Each floor is a separate chance to cancel, so the better his average, the more often he
  // swings.
  for (const double floor : {0.131, 0.151, 0.171, 0.191}) {
    if (a > floor + Uniform() + x && RandomInt(2) == 1) k.on = false;
  }
  const int hr = p.SeasonBatting.HR;
  if (a > 0.131 + Uniform() + x && hr >= RandomInt(4) && RandomInt(2) == 1) k.on = false;
  if (a > 0.151 + Uniform() + x && hr >= RandomInt(4) && p.SeasonBatting.Doubles >= RandomInt(5) && RandomInt(2) == 1) {
    k.on = false;
  }
  if (b > 0.1 + 0.1 * Uniform() && a > 0.101 + 0.5 * Uniform() + factor && k.season < 1951 && RandomInt(10) <= 8) {
    k.on = false;
  }
}

void Propose(BuntCase& k, double score) {
  const PlanSituation& s = k.s;
  const bool thirdWithoutFirst = s.bases == game::BaseState::Third || s.bases == game::BaseState::SecondThird;
  if (thirdWithoutFirst || s.bases == game::BaseState::Loaded) k.average = 0;
  // This case is settled here; neither the score nor HittingPitcher takes part.
  if (thirdWithoutFirst && s.outs == 0) {
    if (RandomInt(20) == 1 && k.pitcher && k.bunt >= RandomInt(3) + 3) k.on = true;
    if (RandomInt(20) == 1 && k.position == 1 && k.bunt >= RandomInt(3) + 3) k.on = true;
    if (RandomInt(20) == 1 && k.position == 1) k.on = true;
    if (k.item == 0) k.on = false;
    return;
  }
  if (thirdWithoutFirst || s.bases == game::BaseState::Loaded) return;
  if (s.outs == 0 && RandomInt(85) <= score) k.on = true;
  // The tendency works by its square: 3 leaves the score as it is, 6 makes it four times as large
  // and 1 leaves a ninth.
  if (s.outs == 1 && RandomInt(110) < (k.item / 3.0) * (k.item / 3.0) * score && k.bunt >= RandomInt(4) + 4 &&
      k.realSH != 0) {
    k.on = true;
  }
  if (!k.pitcher) return;
  // Drops whatever the general rules proposed, because a pitcher is judged afresh by the rules
  // below.
  k.on = false;
  const int chance = k.season <= 1950 + RandomInt(30) ? 45 : 85;
  if (score > 0 && RandomInt(100) <= chance && s.outs == 0 && k.bunt >= RandomInt(2)) k.on = true;
  // With two out neither branch applies, so the pitcher is not asked to bunt.
  if (s.outs == 0 || (s.outs == 1 && RandomInt(2) == 1)) {
    if (k.season >= 1970 + RandomInt(30)) k.on = true;
    if (k.average < 0.101 + 0.051 * Uniform()) k.on = true;
    if (k.bunt >= RandomInt(10) || k.realSH >= RandomInt(10)) k.on = true;
  }
  HittingPitcher(k);
}

// Cancels the bunt for men with many extra-base hits or a high average. The average counts only
// above 200 at-bats.
void PowerCheck(BuntCase& k) {
  const store::BattingStatLine& real = k.p->SeasonBatting;
  const int power = real.HR + real.Doubles;
  if (power > RandomInt(30) + 20) k.on = false;
  if (k.s.outs == 1 && power > RandomInt(30) + 30) k.on = false;
  if (real.AB > 200 && real.H / (real.AB + 1.0) > 0.301 + 0.05 * Uniform()) k.on = false;
}

// Every step here can only clear the flag, so one hit is final and no later step can restore the
// bunt.
void Vetoes(BuntCase& k) {
  const PlanSituation& s = k.s;
  const store::PlayerRecord& p = *k.p;
  const store::BattingStatLine& real = p.SeasonBatting;
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (k.season < 1938 && k.realSH <= RandomInt(10) && k.bunt < RandomInt(4) + 3 && RandomInt(2) == 1) {
    if (real.HR + real.Doubles > RandomInt(20) + 10 && RandomInt(10) <= 7) k.on = false;
    PowerCheck(k);
  }
  if (RandomInt(10) <= 8 && real.HR >= RandomInt(40) + 10 && k.realSH <= RandomInt(10) && k.bunt < RandomInt(4) + 3) {
    PowerCheck(k);
  }
  if (k.item == 0) k.on = false;
  if (s.On(2) && s.outs >= 1 && k.average > 0.191 + 0.61 * Uniform()) k.on = false;
  if (!k.pitcher && k.realSH == 0) {
    if (Sum(p, 1, &store::BattingStatLine::HR) > RandomInt(20) + 10) k.on = false;
    if (RandomInt(2) == 1 && (real.BB + real.H) / (real.AB + real.BB + 1.0) > 0.271 + 0.101 * Uniform()) k.on = false;
  }
  // Spot 9 is followed by spot 1: 9 % 9 + 1 = 1.
  const int nextSpot = k.spot % 9 + 1;
  const bool pitcherNext = c.BattingOrderPosition(s.side, nextSpot) == 1;
  if (k.spot < 9 && pitcherNext) {
    if (k.realSH < RandomInt(10) || s.outs == 1) k.on = false;
  }
  if (k.item == 0) k.on = false;
  // A high tendency skips this group more often: at 5 the draw must be 7 or less, at 2 a draw of
  // 10 still enters.
  if (s.outs >= 1 && RandomInt(10) <= 12 - k.item) {
    if (s.difference >= RandomInt(3) + 3) k.on = false;
    if (s.inning >= RandomInt(2) + s.scheduled - 3 && s.difference > 4) k.on = false;
    if (k.pitcher ? k.bunt <= 1 : k.bunt <= RandomInt(3) + 4) k.on = false;
  }
  if (s.difference > 2 && RandomInt(10) <= 9 && !k.pitcher) k.on = false;
  if (s.inning >= s.scheduled && s.Trailing(2) && k.bunt < RandomInt(7) + 3) k.on = false;
  if (s.Late(2) && s.Trailing(2)) k.on = false;
  const int ownPitcher = c.Fielders(s.side, 1);
  // The side's first pitcher bats next and is still more than 20 pitches short of his estimate, so
  // he is likely to hit for himself and a bunt would leave the runner to him. The slot range is
  // tested first because it indexes the pitch tables.
  if (k.spot <= 8 && pitcherNext && g.PitchersUsedCount[s.side] <= 1 && ownPitcher >= 1 &&
      ownPitcher <= store::kRosterSlots &&
      g.PitchesThrown(s.side, ownPitcher) < store::FatigueTables().EstimatedPitchCount(s.side, ownPitcher) - 20) {
    k.on = false;
  }
  if (s.outs == 1) {
    if (k.bunt <= RandomInt(3) + 6 && s.Late(3)) k.on = false;
    if (s.Late(2) && s.difference < 3 && k.bunt <= RandomInt(3) + 7) k.on = false;
    if (k.average > 0.212 + 0.05 * Uniform()) k.on = false;
    const bool firstOnly = s.bases == game::BaseState::First || s.bases == game::BaseState::FirstThird;
    if (k.average > 0.151 + 0.5 * Uniform() && !firstOnly && k.average > 0.112 + 0.05 * Uniform()) k.on = false;
  }
  // With an out made and first base open, only a batter with a running rating of 9 or more may
  // still bunt.
  if (s.outs >= 1 && !s.On(1) && p.BaseRun < 9) k.on = false;
}

}  // namespace

void ChooseBuntPlay() {
  game::GameState& g = game::Game();
  game::PitchCalls& calls = g.Play.Calls;
  const game::GameCounts& c = g.Counts;
  // Cleared before any check, so each early return means no bunt and no squeeze.
  calls.BuntOn = false;
  calls.SqueezeOn = false;
  const int side = c.BattingSide;
  if (side < 1 || side > 2) return;
  BuntCase k;
  k.s = ReadPlanSituation(side);
  if (k.s.bases == game::BaseState::Empty) return;
  if (k.s.pitchByPitch) {
    // The deeper the count, the more often the idea is dropped.
    if (k.s.balls + k.s.strikes >= RandomInt(5) + 1) return;
    if (k.s.balls == 3 && k.s.strikes < 2) return;
  }
  k.spot = c.BattingSpot[side];
  if (k.spot < 1 || k.spot > 9) return;
  const int slot = c.BattingOrder(side, k.spot);
  k.p = &PlayerOf(side, slot);
  k.position = c.BattingOrderPosition(side, k.spot);
  // With two strikes only the pitcher's spot may still bunt.
  if (k.s.pitchByPitch && k.s.strikes == 2 && k.position != 1) return;
  const store::PlayerRecord& p = *k.p;
  // Slot 0 is excluded so that an empty batting spot cannot match an empty mound.
  k.pitcher = slot != 0 && slot == c.Fielders(side, 1);
  k.season = p.Season;
  k.bunt = p.BuntSac;
  k.realSH = Sum(p, 1, &store::BattingStatLine::SH);
  k.realAB = Sum(p, 1, &store::BattingStatLine::AB);
  k.replaySH = Sum(p, 2, &store::BattingStatLine::SH);
  k.replayAB = Sum(p, 2, &store::BattingStatLine::AB);
  k.average = Sum(p, 1, &store::BattingStatLine::H) / (k.realAB + 0.1);
  k.item = TendencyOf(side, 6);
  const double score = Score(k);
  Propose(k, score);
  Vetoes(k);
  if (!k.on) return;
  calls.BuntOn = true;
  calls.Bunt = game::BuntKind::Sacrifice;
  calls.Squeeze = game::SqueezeKind::Safety;
  const store::PlayerRecord& third = PlayerOf(side, c.RunnerOnBase[3]);
  // Reached only once the bunt is on. A fast runner and a good bunter are both needed, and the
  // draw still turns most chances down.
  if (k.s.On(3) && third.BaseRun >= RandomInt(4) + 6 && k.bunt >= RandomInt(4) + 6 && RandomInt(3) == 1) {
    calls.SqueezeOn = true;
    calls.Squeeze = game::SqueezeKind::Suicide;
  }
}

}  // namespace zephra::manager
