/*
 * Changes the game's chance table for the pitcher's hand, role and tiredness and for where the
 * first baseman plays. The functions don't call one another and leave part of the choice to their
 * caller: the left-hander's boost does not look at the pitcher's hand, and the fatigue step does
 * not ask whether fatigue counts. That question has its own function, which changes no chances but
 * records whether the score is lopsided.
 */
#include "engine/outcome/adjustments/matchup_adjustments.h"

#include <algorithm>
#include <cstdlib>

#include "game/helpers/matchup_players.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"

namespace zephra::engine {

namespace {

// The effect of a role rating 0 (none), 1 (partial) or 2 (full); a full
// rating with a partial rating in the other role costs a little.
double RoleFactor(int rating, int otherRating, bool otherCounts) {
  // The result multiplies the hits, so 1.1 means ten percent more of them against the pitcher, and
  // 0.995 slightly fewer.
  if (rating == 0) return 1.1;
  if (rating == 1) return 1.03;
  return otherCounts && otherRating == 1 ? 0.995 : 1;
}

}  // namespace

void ApplyLeftyPitcherBoost() {
  const int teams = game::Game().Balance.LeagueTeamCount;
  // A league of 10 teams gives 0.96; above 24 teams nothing changes.
  double x = teams <= 8 ? 0.95 : teams <= 12 ? 0.96 : teams <= 16 ? 0.97 : teams <= 20 ? 0.98 : teams <= 24 ? 0.99 : 1;
  // Only a batter listed as left-handed escapes the cut; a switch hitter does not.
  if (game::Letter(game::Batter().Bats) == 'L') x = 1;
  game::ChanceTable& t = game::Game().Outcome.Chances;
  t.HitChance *= x;
  t.WalkChance *= x;
  t.HomeRunChance *= x;
  t.DoubleChance *= x;
  t.TripleChance *= x;
  t.StrikeoutChance /= x;
}

void ApplyPitcherRoleFit() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const store::PlayerRecord& p = game::Pitcher();
  int n = g.PitchersUsedCount[c.FieldingSide];
  // In an analysis during a game, a pitcher who is not the one on the mound counts as the next one
  // in, so he is judged as a reliever and not as the starter.
  if (g.ChanceAnalysisOnly && g.GameInProgress && c.CurrentPitcher != c.Fielders(c.FieldingSide, 1)) ++n;
  double f;
  if (n <= 1) {
    f = RoleFactor(p.StarterRating, p.ReliefRating, true);
  } else if (!g.ChanceAnalysisOnly && c.SavePitcherSlot == c.CurrentPitcher) {
    f = RoleFactor(p.CloserRating, 0, false);
  } else {
    f = RoleFactor(p.ReliefRating, p.StarterRating, true);
  }
  game::Game().Outcome.Chances.HitChance *= f;
}

bool PitcherFatigueApplies() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int margin = std::abs(c.TeamRuns[1] - c.TeamRuns[2]);
  const int runners = game::RunnerCount(c.BaseSituation);
  const int inning = c.Inning;
  // The lead needed shrinks as innings pass and by one for each runner, whichever side is ahead:
  // in the 7th with two on, 6 - 2 = 4 runs are enough.
  const bool lopsided = margin >= 11 - runners || (inning > 3 && margin >= 9 - runners) ||
                        (inning > 4 && margin >= 8 - runners) || (inning > 5 && margin >= 7 - runners) ||
                        (inning > 6 && margin >= 6 - runners) || (inning > 7 && margin >= 5 - runners);
  g.Outcome.LopsidedScore = lopsided ? 1 : 0;
  const int thrown = g.PitchesThrown(c.FieldingSide, c.CurrentPitcher);
  const int limit = store::FatigueTables().PitchLimitToday(c.FieldingSide, c.CurrentPitcher);
  bool applies = true;
  if (lopsided && thrown < limit + 15) applies = false;
  if (margin > 2 && inning == 9) applies = false;
  // The order of these tests decides: a human manager on either side overrides both exemptions
  // above, and so does a pitcher more than 50 pitches past his limit.
  if (g.SideManagerType[1] == game::ManagerType::Human || g.SideManagerType[2] == game::ManagerType::Human) applies = true;
  if (thrown > 20 && limit < thrown - 50) applies = true;
  return applies;
}

void ApplyPitcherFatigue() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::ChanceTable& t = g.Outcome.Chances;
  const double thrown = g.PitchesThrown(c.FieldingSide, c.CurrentPitcher);
  const double limit = store::FatigueTables().PitchLimitToday(c.FieldingSide, c.CurrentPitcher);
  if (limit > 9) {
    const double e = thrown / limit;
    const double f = e >= 0.95 ? 1.014 : e >= 0.9 ? 1.004 : 0.999;
    t.HitChance *= f;
    t.WalkChance *= f;
    t.HomeRunChance *= f;
  }
  // These floors come before the steps below, so a tired pitcher with few real games is raised
  // from the floor upwards.
  if (game::Pitcher().Pitching[1].G < 4 && g.Outcome.EraLeague < 3) {
    t.HitChance = std::max(t.HitChance, 300.0);
    t.WalkChance = std::max(t.WalkChance, 150.0);
  }
  const double over = thrown - limit;
  struct Step {
    double from, hitFactor, hitAdd, walkFactor, walkAdd, powerFactor, strikeoutFactor;
  };
  static constexpr Step kSteps[] = {
      {30, 1.15, 40, 1.2, 40, 1.4, 0.81},
      {20, 1.1, 30, 1.15, 30, 1.3, 0.87},
      {10, 1.05, 20, 1.1, 20, 1.2, 0.91},
      {1, 1, 15, 1, 15, 1.1, 0.95},
  };
  // The rows run from the most pitches over to the fewest and the first match ends the search, so
  // exactly one applies. At 12 over, a hit chance of 240 becomes 240 * 1.05 + 20 = 272.
  for (const Step& s : kSteps) {
    if (over < s.from) continue;
    t.HitChance = t.HitChance * s.hitFactor + s.hitAdd;
    t.WalkChance = t.WalkChance * s.walkFactor + s.walkAdd;
    t.HomeRunChance *= s.powerFactor;
    t.DoubleChance *= s.powerFactor;
    t.StrikeoutChance *= s.strikeoutFactor;
    return;
  }
}

void ApplyFirstBaseHoldEffect() {
  const game::GameState& g = game::Game();
  const int type = game::Batter().BatterType;
  const int hand = g.Outcome.BatterHand;
  if (type > 2 || (hand != 1 && hand != 2)) return;
  // (behind the runner, hand, batter type)
  static constexpr double kFactors[2][2][3] = {
      {{1.005, 1, 0.995}, {1.005, 1.01, 1.015}},
      {{0.915, 0.92, 0.925}, {0.915, 0.91, 0.905}},
  };
  const bool behind = g.Play.Calls.FirstBaseHoldMode == game::FirstBaseHold::Behind;
  // Playing behind the runner takes about 7.5 to 9.5 percent off the hits, while holding him moves
  // them by 1.5 percent at most.
  game::Game().Outcome.Chances.HitChance *= kFactors[behind ? 1 : 0][hand - 1][type];
}

}  // namespace zephra::engine
