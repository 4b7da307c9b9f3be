/*
 * Works the current game's shared chance table through a fixed series of steps, in place, and ends
 * by turning it into cumulative thresholds on a scale of 1000. The small helpers read the game,
 * the batter and the pitcher and multiply, add to or clamp fields of that table, so each sees what
 * the earlier ones left. A chance analysis stops early and leaves separate chances in the table.
 * In real play the summing comes last, because after it a field holds a running total and a factor
 * on it would no longer affect one event alone.
 */
#include "engine/outcome/adjustments/late_adjustments.h"

#include <algorithm>
#include <cmath>

#include "engine/outcome/adjustments/chance_bounds.h"
#include "engine/outcome/adjustments/retaliation.h"
#include "game/helpers/matchup_players.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// Hits, doubles, triples and home runs by one factor.
void ScaleHits(game::ChanceTable& t, double f) {
  // HitChance counts the extra-base hits too, so one factor on all four keeps their shares of the
  // hits unchanged.
  t.HitChance *= f;
  t.DoubleChance *= f;
  t.TripleChance *= f;
  t.HomeRunChance *= f;
}

// The first throw is free and every further one gives the batter 2 percent, up to 15. Four throws
// make 1 + 3 * 0.02 = 1.06; from nine throws on the cap of 1.15 holds.
void PickoffThrows(game::ChanceTable& t) {
  const int throws = game::Game().Counts.PickoffThrowCount;
  if (throws <= 1) return;
  const double f = std::min(1 + (throws - 1) * 0.02, 1.15);
  ScaleHits(t, f);
  t.WalkChance *= f;
  t.StrikeoutChance /= f;
}

// Floors for a batter who has hardly batted, by his hand and the pitcher's.
void FewSeasonAtBats(game::ChanceTable& t) {
  const game::OutcomeState& o = game::Game().Outcome;
  if (game::Batter().SeasonBatting.AB > 9) return;
  struct Floors {
    double hits, walks, doubles;
  };
  // Rows go by the batter's hand and columns by the pitcher's, 1 left and 2 right. A left-handed
  // batter against a right-handed pitcher gets at least 130 for hits, 6 for walks and 8 for
  // doubles.
  static constexpr Floors kFloors[2][2] = {{{90, 3, 3}, {130, 6, 8}}, {{120, 4, 7}, {110, 4, 4}}};
  // Hands that are not set yet would index outside the table.
  if (o.BatterHand < 1 || o.BatterHand > 2 || o.PitcherHand < 1 || o.PitcherHand > 2) return;
  const Floors& f = kFloors[o.BatterHand - 1][o.PitcherHand - 1];
  t.HitChance = std::max(t.HitChance, f.hits);
  t.WalkChance = std::max(t.WalkChance, f.walks);
  t.DoubleChance = std::max(t.DoubleChance, f.doubles);
}

// Clears negative chances before the later factors, since a factor above 1 would push a negative
// value further from 0. The hit-batsman chance is not among them.
void NoNegativeChances(game::ChanceTable& t) {
  for (double* chance : {&t.HitChance, &t.DoubleChance, &t.TripleChance, &t.HomeRunChance, &t.WalkChance,
                         &t.StrikeoutChance}) {
    *chance = std::max(*chance, 0.0);
  }
}

// A batter back from an injury, day to day.
void Injured(game::ChanceTable& t) {
  if (game::Batter().ReturnMonth <= 102) return;
  t.HitChance *= 0.97;
  t.DoubleChance *= 0.99;
  t.TripleChance *= 0.99;
  t.WalkChance *= 0.97;
  t.StrikeoutChance *= 1.03;
}

// The count's effect in a chance analysis, which shows the chances of the
// plate appearance from here.
void AnalysisCountFactors(game::ChanceTable& t) {
  const game::GameCounts& c = game::Game().Counts;
  // Balls pick the row and strikes the column; a count outside the table gets the neutral factor
  // 1.
  static constexpr double kFactor[4][3] = {{1.02, 0.98, 0.94}, {1.03, 1, 0.9}, {1.11, 1.04, 0.97}, {1.25, 1.15, 1.03}};
  const double f = c.Balls >= 0 && c.Balls <= 3 && c.Strikes >= 0 && c.Strikes <= 2 ? kFactor[c.Balls][c.Strikes] : 1;
  ScaleHits(t, f);
  // A count that helps the hits lowers the strikeouts by the same factor, before the strikes add
  // 10 percent each. At 3-0 the hits go up by 1.25, and the strikeouts end at 1 / 1.25 * 0.6 =
  // 0.48 of their value once the switch below has run.
  t.StrikeoutChance = t.StrikeoutChance / f * (1 + 0.1 * c.Strikes);
  t.WalkChance *= 1 + 0.1 * c.Balls;
  switch (c.Balls - c.Strikes) {
    case 3:
      t.WalkChance *= 1.4;
      t.StrikeoutChance *= 0.6;
      break;
    case 2:
      t.WalkChance *= 1.2;
      t.StrikeoutChance *= 0.8;
      break;
    case -1:
      t.WalkChance *= 0.8;
      t.StrikeoutChance *= 1.2;
      break;
    case -2:
      t.WalkChance *= 0.6;
      t.StrikeoutChance *= 1.4;
      break;
    default:
      break;
  }
}

// Shifts one point in 1000 towards the computer's side; two human or two computer managers change
// nothing.
void ManagerMatchup(game::ChanceTable& t) {
  const game::GameState& g = game::Game();
  const game::ManagerType batting = g.SideManagerType[g.Counts.BattingSide];
  const game::ManagerType fielding = g.SideManagerType[g.Counts.FieldingSide];
  if (batting == game::ManagerType::Human && fielding == game::ManagerType::Computer) t.HitChance -= 1;
  if (batting == game::ManagerType::Computer && fielding == game::ManagerType::Human) t.HitChance += 1;
}

// One step of tiredness. PitchCount can apply it up to three times and the steps compound: three
// make hits 1.05^3, about 1.16, and strikeouts 0.9^3, about 0.73.
void TiredArm(game::ChanceTable& t) {
  ScaleHits(t, 1.05);
  t.WalkChance *= 1.05;
  t.StrikeoutChance *= 0.9;
}

// A pitcher running on an estimated count, far into it, or pitching most days.
void PitchCount(game::ChanceTable& t) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const store::SideFatigueTables& f = store::FatigueTables();
  const double limit = f.PitchLimitToday(c.FieldingSide, c.CurrentPitcher);
  // The test for a limit below 10 also keeps the division by the limit further down away from
  // zero.
  if (f.EstimatedPitchCountFlag(c.FieldingSide, c.CurrentPitcher) != 1 || limit < 10) return;
  TiredArm(t);
  if (g.PitchesThrown(c.FieldingSide, c.CurrentPitcher) / limit > 0.7) TiredArm(t);
  int daysPitched = 0;
  for (std::uint8_t pitches : game::Pitcher().RecentPitchCounts) daysPitched += pitches != 0;
  if (daysPitched >= 3) TiredArm(t);
}

// A pitcher on short rest gives up more, a rested one less.
void RestMarks(game::ChanceTable& t) {
  struct Row {
    double hits, walksAdded, walks, strikeouts;
  };
  static constexpr Row kRows[5] = {
      {1.2, 10, 1.2, 0.8}, {1.1, 0, 1.1, 0.9}, {1, 0, 1, 1}, {0.95, 0, 0.95, 1.05}, {0.9, 0, 0.9, 1.1}};
  const game::GameCounts& c = game::Game().Counts;
  const int mark = game::Game().Players.PitcherRestMarks(c.FieldingSide, c.CurrentPitcher);
  if (mark < -2 || mark > 2) return;
  // Marks -2 to 2 map to rows 0 to 4, and mark 0 lands on the neutral row. Walks are raised before
  // they are multiplied: at mark -2 a chance of 80 becomes (80 + 10) * 1.2 = 108.
  const Row& r = kRows[mark + 2];
  t.HitChance *= r.hits;
  t.DoubleChance *= r.hits;
  t.TripleChance *= r.hits;
  t.WalkChance = (t.WalkChance + r.walksAdded) * r.walks;
  t.StrikeoutChance *= r.strikeouts;
}

// A hitter with a few hits keeps a sliver of extra-base chances.
void MinimumChances(game::ChanceTable& t) {
  const game::GameState& g = game::Game();
  const store::PlayerRecord& b = game::Batter();
  // The conditions are tested from left to right, so a random number is drawn only when the tests
  // before it pass. Changing their order changes how many draws are made.
  if (t.HomeRunChance == 0 && t.HitChance > store::RandomInt(100) + 50 && t.DoubleChance >= 1) {
    const std::string_view wind = Text(g.Weather.Wind);
    const int hand = g.Outcome.BatterHand;
    // The wind must blow towards the field the batter pulls to: left for a right-handed batter,
    // right for a left-handed one.
    if ((hand == 2 && wind.starts_with("Out to L")) || (hand == 1 && wind.starts_with("Out to R"))) {
      if (g.Weather.WindSpeed >= store::RandomInt(15)) t.HomeRunChance = 1;
    }
    if (t.DoubleChance >= store::RandomInt(300)) t.HomeRunChance = 1;
  }
  // The place between the other two tests matters: a double granted here comes too late for the
  // home run test above, but it does meet the triple test's alternative to good base running.
  if (t.DoubleChance == 0 && t.HitChance > store::RandomInt(100) + 50) t.DoubleChance = 1;
  if (t.TripleChance == 0 && t.HitChance > store::RandomInt(100) + 50 && store::RandomInt(5) == 1 &&
      (b.BaseRun >= store::RandomInt(8) + 2 || t.DoubleChance >= 1)) {
    t.TripleChance = 1;
  }
}

// The runs needed are drawn anew at every call. The caps apply after the cut, so a hit chance of
// 500 falls to 350 and then to 300.
void BlowOut(game::ChanceTable& t) {
  const game::GameCounts& c = game::Game().Counts;
  if (c.TeamRuns[c.BattingSide] < store::RandomInt(7) + 20) return;
  t.HitChance = std::min(t.HitChance * 0.7, 300.0);
  t.WalkChance = std::min(t.WalkChance * 0.7, 100.0);
  t.HomeRunChance = std::min(t.HomeRunChance * 0.7, 150.0);
  t.TripleChance *= 0.7;
  t.DoubleChance = std::min(t.DoubleChance * 0.7, 100.0);
}

// The three effects are independent and compound. A hurt batter facing a hurt pitcher comes out
// even, as 1 / 1.1 and 1.1 cancel for the hits and the strikeouts alike.
void Hurt(game::ChanceTable& t) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (store::League().LeagueRules.CatcherFatigue != 0 &&
      store::Sides().PlayerFatigue(c.BattingSide, c.CurrentBatter) == 1 && game::BatterFieldPosition() == 2 &&
      game::SpotBatter() == c.CurrentBatter) {
    ScaleHits(t, 0.9);
    t.StrikeoutChance *= 1.3;
  }
  if (g.Players.PlayingHurt(c.BattingSide, c.CurrentBatter) == 1) {
    ScaleHits(t, 1 / 1.1);
    t.StrikeoutChance *= 1.1;
  }
  if (g.Players.PlayingHurt(c.FieldingSide, c.CurrentPitcher) == 1) {
    ScaleHits(t, 1.1);
    t.StrikeoutChance /= 1.1;
  }
}

// The limits add up: 1985 passes only the first, while 1965 passes all three and gets doubles
// times 1.03^3, about 1.09, and triples times 1.04^3, about 1.12.
void OldSeasons(game::ChanceTable& t, int season) {
  for (int limit : {1990, 1980, 1970}) {
    if (season > limit) continue;
    t.DoubleChance *= 1.03;
    t.TripleChance *= 1.04;
  }
}

// Takes points away instead of scaling, and more from a faster runner: a base-running rating of 10
// costs 4.2 + 2.8 = 7 points of hits and, if he has tripled this season, 0.2 of triples.
void DiveOptions(game::ChanceTable& t) {
  const store::PlayerRecord& b = game::Batter();
  t.HitChance -= 4.2;
  t.DoubleChance -= 0.8;
  if (b.SeasonBatting.Triples > 0) t.TripleChance -= b.BaseRun / 50.0;
  t.DoubleChance = std::max(t.DoubleChance, 0.0);
  t.HitChance -= 0.28 * b.BaseRun;
}

// Two factors compound for home runs and doubles. Empty bases give 1.03 * 1.02, about 1.05; a
// runner on first alone 0.97 * 1.02, about 0.99; runners with first base open 0.97 * 0.88, about
// 0.85, with more walks. With first and another base taken, only the 0.97 applies.
void BaseStateFactors(game::ChanceTable& t) {
  const game::BaseState bases = game::Game().Counts.BaseSituation;
  const double power = bases == game::BaseState::Empty ? 1.03 : 0.97;
  t.DoubleChance *= power;
  t.HomeRunChance *= power;
  if (bases == game::BaseState::Empty || bases == game::BaseState::First) {
    t.WalkChance *= 0.97;
    t.HomeRunChance *= 1.02;
    t.DoubleChance *= 1.02;
  } else if (!game::Occupied(bases, 1)) {
    t.WalkChance *= 1.1;
    t.HomeRunChance *= 0.88;
    t.DoubleChance *= 0.88;
  }
}

void Mercy(game::ChanceTable& t) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int runs = c.TeamRuns[c.BattingSide];
  const int inningRuns = c.InningRuns(c.BattingSide, game::LineScoreColumn(c.Inning));
  // Either a big inning on top of a high total or a very high total alone opens the rule; a
  // further draw then decides whether it acts on this batter.
  if (!((inningRuns > 5 && runs > store::RandomInt(5) + 10) || runs > store::RandomInt(15) + 20)) return;
  const bool computerDefence = g.SideManagerType[c.FieldingSide] == game::ManagerType::Computer;
  if (store::RandomInt(3) == 1 || (computerDefence && inningRuns > 10 && store::RandomInt(2) == 1)) {
    // Strikeouts and hit batsmen keep their chances, so the room set free goes to InPlayWidth when
    // the chances are summed.
    t.HitChance = t.HomeRunChance = t.DoubleChance = t.TripleChance = t.WalkChance = 0;
  }
}

}  // namespace

void RescaleForPitchByPitch() {
  game::ChanceTable& t = game::Game().Outcome.Chances;
  // With strikeouts at 200 and walks at 100 the factor is 1000 / 700, about 1.43, so a hit chance
  // of 210 becomes 300. The lower bound of 1 keeps the divisor positive when the two fill the
  // whole 1000.
  const double f = 1000 / std::max(1000 - t.StrikeoutChance - t.WalkChance, 1.0);
  ScaleHits(t, f);
  t.HitByPitchChance *= f;
  t.WalkChance = 0;
  t.StrikeoutChance = 0;
}

int InfieldHitBand(int baseRunning, int batterHand, game::BaseState bases, int outs) {
  if (game::Occupied(bases, 3) && outs < 2) return 0;
  const double k = batterHand == 1 ? 1.2 : 0.7;
  // A rating of 9 gives 10^1.3, about 19.95: a band of 24 for a left-handed batter and 14 for a
  // right-handed one. Slow runners still get 3.
  return std::max(static_cast<int>(std::floor(std::pow(baseRunning + 1.0, 1.3) * k + 0.5)), 3);
}

// The thresholds of one draw 1..1000, in the order home run, triple,
// double, single, walk, hit batsman, strikeout. The hits cover the
// extra-base hits, so the singles band is never negative.
void AccumulateChances() {
  game::OutcomeState& o = game::Game().Outcome;
  game::ChanceTable& t = o.Chances;
  // Hits 240, doubles 50, triples 5, home runs 30, walks 80, hit batsmen 8 and strikeouts 170
  // become the thresholds 30, 35, 85, 240, 320, 328 and 498, with 502 left in play and 155 for
  // singles. Each line needs the sum made before it, so the order is fixed and a table may pass
  // through only once.
  t.HitChance = std::max(t.HitChance, t.DoubleChance + t.TripleChance + t.HomeRunChance);
  t.TripleChance += t.HomeRunChance;
  t.DoubleChance += t.TripleChance;
  t.WalkChance += t.HitChance;
  t.HitByPitchChance += t.WalkChance;
  t.StrikeoutChance += t.HitByPitchChance;
  o.InPlayWidth = 1000 - t.StrikeoutChance;
  o.SinglesWidth = t.HitChance - t.DoubleChance;
}

void ApplyLateAdjustments() {
  game::GameState& g = game::Game();
  game::OutcomeState& o = g.Outcome;
  game::ChanceTable& t = o.Chances;
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  PickoffThrows(t);
  FewSeasonAtBats(t);
  NoNegativeChances(t);
  Injured(t);
  // The analysis leaves before the summing, so its reader finds one chance per event and not
  // thresholds.
  if (g.ChanceAnalysisOnly) {
    AnalysisCountFactors(t);
    return;
  }

  const game::GameCounts& c = g.Counts;
  const store::PlayerRecord& batter = game::Batter();
  const int season = o.BatterEraSeason;
  ManagerMatchup(t);
  PitchCount(t);
  RestMarks(t);
  MinimumChances(t);
  if (season == 1901 || season == 1902) {
    t.HitChance *= 0.95;
    t.WalkChance *= 0.86;
  }
  const game::LineCounts real = game::BothHands(batter.Batting, 1);
  // Follows MinimumChances, so a home run chance of 1 granted there drops to 0.1 for a batter with
  // neither a home run nor a sacrifice fly in his real record.
  if (real.HomeRuns == 0 && real.SacrificeFlies == 0) t.HomeRunChance *= 0.1;
  if (g.PitchByPitchMode == 0) {
    if (c.Balls > 0) t.WalkChance *= 1 + 0.1 * c.Balls;
    if (c.Strikes > 0) t.StrikeoutChance *= 1 + 0.07 * c.Strikes;
  }
  BlowOut(t);
  Hurt(t);
  OldSeasons(t, season);
  // The fewer real innings the pitcher has, the likelier the cut: 60 outs count as 20 innings
  // against the draw.
  if (rules.AlternateRealityRatings == 0 && o.EraLeague < 3 &&
      game::Pitcher().Pitching[1].Outs / 3.0 < store::RandomInt(50)) {
    t.WalkChance *= 0.9;
    t.HitChance *= 0.9;
  }
  // The steps above still matter to this mode through walks and strikeouts, because those set how
  // much room is shared out here. Points added or taken away below are not enlarged.
  if (g.PitchByPitchMode == 1) RescaleForPitchByPitch();
  t.HitByPitchChance *= 0.93;
  ApplyRetaliationChance();
  g.Play.InfieldHitChance = InfieldHitBand(batter.BaseRun, o.BatterHand, c.BaseSituation, c.Outs);
  // The band becomes a separate chance, so its width leaves the ordinary hits and is not counted
  // twice.
  t.HitChance -= g.Play.InfieldHitChance;
  if (rules.DiveAndRiskyPlayOptions == 1) DiveOptions(t);
  BaseStateFactors(t);
  if (rules.AlternateRealityRatings == 0) BoundChancesToRecord();
  // Last before the summing, so that no other step can raise the chances it has set to 0.
  Mercy(t);
  AccumulateChances();
}

}  // namespace zephra::engine
