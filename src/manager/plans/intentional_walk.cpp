/*
 * Decides whether the fielding side walks the batter on purpose. DecideIntentionalWalk collects
 * the facts in a WalkCase, and Weigh compares the run rates of the batter and the man behind him:
 * Reasons can only favour the walk, then ReasonsNot, ByRunners and the inning gate can only cancel
 * it. Vetoed and FinalVeto look at score and runners and overrule the result. The situation is
 * read for the batting side, while the tendency belongs to the fielding side.
 */
#include "game/helpers/matchup_players.h"
#include "game/state.h"
#include "manager/game_decisions.h"
#include "manager/pinch_hit/pinch_hit_facts.h"
#include "manager/plans/plan_situation.h"
#include "manager/shown_real_rates.h"
#include "store/basics/random.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

using store::RandomInt;

struct WalkCase {
  PlanSituation s;  // for the batting side
  // Negative when the fielding side is behind. Compared with `runners`, it shows whose run would
  // tie or win.
  int lead = 0;     // the fielding side's runs minus the batting side's
  int runners = 0;
  const store::PlayerRecord* batter = nullptr;
  const store::PlayerRecord* next = nullptr;
  int nextSpot = 1;
  // Real-season intentional walks against both hands; a high count gets him past several of the
  // objections.
  int ibb = 0;
  double b = 0;  // his run rate
  double m = 0;  // the next batter's
  double average = 0;
  const store::EraRecord* era = nullptr;
  // Verdict of the reasons for and against, before the vetoes.
  bool go = false;
};

// His run rate and average against pitchers of `hand`; nothing for an empty spot.
ShownRealRates RatesAgainst(int side, int slot, int hand) {
  if (slot < 1 || slot > store::kRosterSlots) return {};
  return RealRatesShown(side, slot, hand);
}

// Left against left or right against right; a batter marked neither way never matches.
bool SameHand(const store::PlayerRecord& batter, const store::PlayerRecord& pitcher, char hand) {
  return batter.Bats.bytes[0] == hand && pitcher.Throws.bytes[0] == hand;
}

// Each test may set `go` and none clears it, so a single reason is enough.
void Reasons(WalkCase& k, int pitcherHand) {
  const PlanSituation& s = k.s;
  const game::GameCounts& c = game::Game().Counts;
  const int d = s.difference;
  const double b = k.b;
  const double m = k.m;
  if (!s.On(1) && s.outs < 2 && k.ibb >= RandomInt(20) + 15 && (s.inning <= s.scheduled - 3 || d < 4)) k.go = true;
  // With a run rate of 7, a next batter at 2 and a draw of 2, 7 - 2.5 - 2 = 2.5 is above 2 and the
  // walk is favoured. It needs a weak next batter or the pitcher in spot 9.
  if (s.outs < 2 && ((b > 3 && m < RandomInt(3)) || c.BattingOrderPosition(s.side, 9) == 1) &&
      b - 2.5 - RandomInt(3) > m) {
    k.go = true;
  }
  if (d < 4 && b > 2 + 2 * Uniform() && b > m + 1.6 + 0.5 * Uniform()) {
    if (s.outs < 2 && b > m + 2 + Uniform()) k.go = true;
    if (s.outs == 2 && b > m + 1) k.go = true;
  }
  if (d == 3 && b > m + 2 + Uniform() && s.outs <= RandomInt(2) && b > RandomInt(2) + 4) k.go = true;
  const store::PlayerRecord& p = *k.batter;
  const store::BattingStatLine& vsHand = p.Batting(1, pitcherHand);
  if (p.SeasonBatting.BB > RandomInt(50) + 150 && vsHand.BB > 50 && vsHand.BB / (vsHand.AB + 1.0) > 0.35) k.go = true;
  if (b >= 6 + 3 * Uniform() && b > m + 2 + 2 * Uniform() && m < 7 + 2 * Uniform()) k.go = true;
  if (s.bases != game::BaseState::Empty && s.bases != game::BaseState::Loaded && k.ibb >= RandomInt(30) + 10) {
    k.go = true;
  }
  const bool batterIsPitcher = c.BattingOrderPosition(s.side, c.BattingSpot[s.side]) == 1;
  // `trailBy` is fielding runs minus batting runs, so -2 means the batting side leads by two.
  if (s.trailBy == -2 && !batterIsPitcher && b > 2.5 + 2 * Uniform()) k.go = true;
  if (s.outs == 2 && s.inning >= RandomInt(2) + s.scheduled - 2 && d < 3 && b > 4.5 + 3 * Uniform() && m < 5.5) {
    k.go = true;
  }
}

// Must follow Reasons, since it can only take `go` back. Many tests spare a man who was really
// walked often.
void ReasonsNot(WalkCase& k) {
  const PlanSituation& s = k.s;
  const game::GameCounts& c = game::Game().Counts;
  const double b = k.b;
  const double m = k.m;
  if (k.batter->Season > 1925 && k.ibb < RandomInt(3) && RandomInt(3) == 1) k.go = false;
  if (c.BattingOrderPosition(s.side, c.BattingSpot[s.side]) == 1) k.go = false;
  if (k.average < k.era->HitsRate / 1000 - 0.051 && k.ibb < RandomInt(10) + 10) k.go = false;
  if (s.difference > 3 && k.ibb < RandomInt(10) + 10) k.go = false;
  if (b < 9 + 3 * Uniform() && m > 10 + 5 * Uniform() && b < 8 + 2 * Uniform() && k.ibb < RandomInt(20) + 10) {
    k.go = false;
  }
  if (s.outs == 2 && b < 8 + 4 * Uniform() && m > b + 2 + Uniform() && m > 6 + 3 * Uniform()) k.go = false;
}

// With first base taken the walk pushes a runner along, so only a strong power hitter with at
// least 200 at-bats and walks is left standing. Empty or loaded bases always cancel; with first
// open and a man further on, nothing changes.
void ByRunners(WalkCase& k) {
  const PlanSituation& s = k.s;
  const store::PlayerRecord& p = *k.batter;
  switch (s.bases) {
    case game::BaseState::First:
    case game::BaseState::FirstSecond:
    case game::BaseState::FirstThird:
      if (k.b <= RandomInt(10) + 11) k.go = false;
      if (p.SeasonBatting.HR < RandomInt(10) + 25) k.go = false;
      if (p.SeasonBatting.AB + p.SeasonBatting.BB < 200) k.go = false;
      if (RandomInt(100) <= 99 && k.b < RandomInt(10) + 10) k.go = false;
      break;
    case game::BaseState::Empty:
    case game::BaseState::Loaded: k.go = false; break;
    default: break;
  }
}

// From which inning item 18 lets the side walk a man: value 1..5 from the
// last scheduled inning back, 6..9 from inning 4 down to 1.
bool InningGateCloses(int item, int inning, int scheduled) {
  // In a nine-inning game value 3 closes the gate before inning 7, and value 6 before inning 4.
  // Value 9 never closes it, nor does a value outside 1..9.
  if (item >= 1 && item <= 5) return inning < scheduled - (item - 1);
  if (item >= 6 && item <= 9) return inning < 10 - item;
  return false;
}

// Judges game state rather than `go`. Any one test is enough, and none can take a veto back.
bool Vetoed(const WalkCase& k, const store::PlayerRecord& pitcher) {
  const PlanSituation& s = k.s;
  const game::GameCounts& c = game::Game().Counts;
  const int d = s.difference;
  const int n = k.runners;
  const double b = k.b;
  bool no = false;
  if ((s.inning >= s.scheduled - 4 && d >= RandomInt(2) + 5) || (s.inning >= s.scheduled - 2 && d >= RandomInt(2) + 3) ||
      d >= RandomInt(3) + 6) {
    no = true;
  }
  // When the lead equals the men on base, they would tie the game and the batter would be the run
  // that puts his side ahead. Only a very high run rate gets past this.
  if (s.inning >= RandomInt(2) + s.scheduled - 3 && b <= 15 + 6 * Uniform() && k.lead >= n) no = true;
  if (s.inning >= RandomInt(2) + s.scheduled - 3 && b <= 12 + 6 * Uniform() && k.lead == n - 1) no = true;
  if (s.On(1) && k.batter->SeasonBatting.AB < 300) no = true;
  if (k.lead > 3) no = true;
  if (s.inning >= s.scheduled && (k.lead == n + 1 || k.lead == n + 2)) no = true;
  // A left-hander already faces a left-handed batter. Walking him for one who does not bat left
  // gives that edge away, unless the pitcher follows.
  if (SameHand(*k.batter, pitcher, 'L') && b < 9 + 6 * Uniform() && k.ibb < RandomInt(7) + 5) {
    // Spot 10, which always holds the pitcher, comes after spot 9.
    const int after = c.BattingSpot[s.side] + 1;
    const bool pitcherAfter = c.BattingOrderPosition(s.side, after) == 1;
    if (k.next->Bats.bytes[0] != 'L' && !pitcherAfter) no = true;
  }
  // The pitcher is well ahead in the count, so a free pass would waste it.
  if (s.balls <= 1 && s.strikes == 2) no = true;
  if (s.On(1) && RandomInt(2) == 1 && k.ibb < RandomInt(10) + 7) no = true;
  if (k.lead >= 2 && n > 1 && k.ibb < 20) no = true;
  if (b < 8 + 4 * Uniform() && k.m >= 8 + 4 * Uniform()) no = true;
  return no;
}

// Also applied when Weigh was not asked. With one man on and a lead of two, the walked batter
// would be the tying run, which is refused outright.
bool FinalVeto(const WalkCase& k) {
  const PlanSituation& s = k.s;
  const int n = k.runners;
  if (k.lead == n + 1) return true;
  if (s.inning >= s.scheduled && s.On(1) && RandomInt(10) <= 9) return true;
  return (s.outs == 2 && k.lead >= 1) || (s.outs == 1 && k.lead == n + 2) || k.lead > 2;
}

// Steps 2..14 of the decision; false when it stops early.
bool Weigh(WalkCase& k, bool& walk) {
  // A false return leaves `walk` as the caller set it, which is off.
  const game::GameCounts& c = game::Game().Counts;
  const PlanSituation& s = k.s;
  const int item = TendencyOf(s.other, 18);
  if (item == 0) return false;
  const store::PlayerRecord& p = *k.batter;
  const int season = p.Season < 1880 || p.Season > 2050 ? 2009 : p.Season;
  const int league = p.League >= 1 && p.League <= 2 ? p.League : 1;
  k.era = &game::EraRow(league, season);
  const store::PlayerRecord& pitcher = PlayerOf(s.other, c.Fielders(s.other, 1));
  const int hand = pitcher.Throws.bytes[0] == 'R' ? 2 : 1;
  const ShownRealRates own = RatesAgainst(s.side, c.BattingOrder(s.side, c.BattingSpot[s.side]), hand);
  k.b = own.runRateVsHand;
  k.average = own.averageVsHand;
  if ((SameHand(p, pitcher, 'L') || SameHand(p, pitcher, 'R')) && k.b < 2) return false;
  // Low-scoring eras make one batter matter more. The steps add up: a hit rate of 245 and a home
  // run rate of 12 give 1.2. Only his own rate is raised, not the next batter's, so it must happen
  // before Reasons compares them.
  if (k.era->HitsRate < 250) k.b += 0.3;
  if (k.era->HitsRate < 260) k.b += 0.3;
  if (k.era->HomeRunRate < 20) k.b += 0.3;
  if (k.era->HomeRunRate < 15) k.b += 0.3;
  if (season == 1967) k.b += 1;
  k.m = RatesAgainst(s.side, c.BattingOrder(s.side, k.nextSpot), hand).runRateVsHand;
  Reasons(k, hand);
  ReasonsNot(k);
  ByRunners(k);
  if (s.difference >= RandomInt(2) + 3 && s.inning >= RandomInt(3) + s.scheduled - 4) k.go = false;
  // Once the inning is late enough, a man with many real intentional walks is let past the inning
  // gate.
  const bool gateApplies = !(s.inning >= RandomInt(2) + 2 && k.ibb >= RandomInt(5) + 10);
  if (gateApplies && InningGateCloses(item, s.inning, s.scheduled)) k.go = false;
  walk = k.go;
  if (Vetoed(k, pitcher)) walk = false;
  return true;
}

}  // namespace

void DecideIntentionalWalk() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  bool& walk = g.Play.Calls.IntentionalWalkOn;
  walk = false;
  const int side = c.BattingSide;
  // The spot is checked here because it indexes the batting order further on.
  if (side < 1 || side > 2 || c.BattingSpot[side] < 1 || c.BattingSpot[side] > 9) return;
  WalkCase k;
  k.s = ReadPlanSituation(side);
  if (k.s.pitchByPitch && (k.s.balls > 0 || k.s.strikes > 0) && RandomInt(100) <= 75) return;
  store::Cursors& cursor = store::Cursor();
  // Restored on both ways out below, so the rate look-ups cannot leave the caller's cursor
  // changed.
  const store::Cursors kept = cursor;
  k.lead = k.s.trailBy;  // the fielding side's runs minus the batting side's
  for (int base = 1; base <= 3; ++base) k.runners += c.RunnerOnBase[base] != 0 ? 1 : 0;
  const int spot = c.BattingSpot[side];
  k.batter = &PlayerOf(side, c.BattingOrder(side, spot));
  k.nextSpot = spot % 9 + 1;
  k.next = &PlayerOf(side, c.BattingOrder(side, k.nextSpot));
  k.ibb = k.batter->Batting(1, 1).IBB + k.batter->Batting(1, 2).IBB;
  // Early in the game Weigh is skipped and the walk stays off.
  if (c.Inning >= RandomInt(2) + 2 && !Weigh(k, walk)) {
    cursor = kept;
    return;
  }
  cursor = kept;
  if (FinalVeto(k)) walk = false;
}

}  // namespace zephra::manager
