/*
 * Decides whether a pitch with runners on becomes a balk, passed ball or wild pitch, by building a
 * chance from the pitcher's or catcher's record and drawing against it. The chances compare the
 * real season with the replay so far and pull the replay back toward the real rate. They are drawn
 * in the order balk, passed ball, wild pitch, and a later hit overwrites Play.Result. The chance
 * functions are not pure: they use up random draws, and those for the passed ball and wild pitch
 * also write to the play.
 */
#include "engine/events/wild_pitch_chances.h"

#include <algorithm>
#include <cstdlib>

#include "game/helpers/matchup_players.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

constexpr int kCatcher = 2;

double Rnd() { return store::NextRandom(); }

bool RunnerOn(int base) { return game::Occupied(game::Game().Counts.BaseSituation, base); }

// The replay's rate against the real one: a pitcher who balks more in the
// replay than he did balks less from now on, and the other way round.
double BalkPaceFactor(double q) {
  // Each test draws a fresh threshold, so the steps blur into one another, and the strongest cut
  // is tried first. A q of 1.2 gives 0.3 if the second draw is at most a third, otherwise 0.5, as
  // the third threshold does not go above 1.1.
  if (q >= 1.3 + 0.3 * Rnd()) return 0.1;
  if (q >= 1.1 + 0.3 * Rnd()) return 0.3;
  if (q >= 1 + 0.1 * Rnd()) return 0.5;
  if (q <= 1 - 0.1 * Rnd()) return 1.5;
  return 1;
}

// A close game late with a runner on third: the battery bears down.
bool CloseLateWithRunnerOnThird() {
  const game::GameCounts& c = game::Game().Counts;
  // A margin of one run or none always qualifies, two runs two times in three, three runs one time
  // in three, and four or more never.
  return c.Inning > 8 && RunnerOn(3) && std::abs(c.TeamRuns[1] - c.TeamRuns[2]) <= store::RandomInt(3);
}

// A pitch that may also be called a ball: fewer than three balls, no
// runner on third, a clean inning so far and a fresh scorebook cell.
bool MayCountAsBall() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int inning = game::LineScoreColumn(c.Inning);
  // A batter without a cell passes the test just as one with a nearly empty cell does.
  const game::ScoresheetCell* cell = game::CurrentBatterCell();
  return c.Balls < 3 && !RunnerOn(3) && c.InningErrors(c.FieldingSide, inning) == 0 &&
         c.InningPassedBalls(c.FieldingSide, inning) == 0 && (cell == nullptr || cell->Size() < 3);
}

bool BallFour() {
  const game::GameCounts& c = game::Game().Counts;
  // Counts the present pitch as a ball. The limit comes from BallsForWalk, not a fixed four: with
  // three balls and a limit of 4 this is true.
  return c.Balls + 1 >= c.BallsForWalk;
}

int CatcherGames(const store::PlayerRecord& catcher, int statSet) { return catcher.Fielding(kCatcher, statSet).G; }

// The catcher's passed balls per game in the replay against the real ones.
double PassedBallPaceFactor(const store::PlayerRecord& catcher) {
  const int realPassed = catcher.PassedBalls[1];
  const int realGames = CatcherGames(catcher, 1);
  const int replayGames = CatcherGames(catcher, 2);
  // Too few games give no fair comparison, so the factor stays 1. The limits also keep both
  // divisors below above zero.
  if (realPassed <= 0 || realGames <= 5 || replayGames <= store::RandomInt(5)) return 1;
  if (!(replayGames > store::RandomInt(10) + 3 || store::RandomInt(2) == 1)) return 1;
  // Six passed balls in 60 replay games against 5 in 100 real ones is 0.10 against 0.05, so q is 2
  // and the chance drops to a tenth.
  const double q = (static_cast<double>(catcher.PassedBalls[2]) / replayGames) / (static_cast<double>(realPassed) / realGames);
  if (q >= 1.1 + 0.05 * Rnd()) return 0.1;
  if (q >= 1 + 0.05 * Rnd()) return 0.5;
  if (q <= 1 - 0.05 * Rnd()) return 1.5;
  return 1;
}

// The pitcher's wild pitches per out in the replay against the real ones.
double WildPitchPaceFactor(const store::PlayerRecord& pitcher) {
  const store::PitchingStatLine& real = pitcher.Pitching[1];
  const store::PitchingStatLine& replay = pitcher.Pitching[2];
  // The comparison needs more than 30 real outs, and it is made more often the more wild pitches
  // and replay outs there are. From 10 real wild pitches and 111 replay outs on, it is always
  // made.
  if (real.Outs <= 30) return 1;
  if (!(real.WP >= store::RandomInt(10) || store::RandomInt(3) == 1)) return 1;
  if (!(replay.Outs > store::RandomInt(100) + 10)) return 1;
  const double replayRate = static_cast<double>(replay.WP) / replay.Outs;
  const double realRate = static_cast<double>(real.WP) / real.Outs;
  // Multiplying the real rate, instead of dividing by it, keeps a pitcher with no real wild
  // pitches from causing a division by zero.
  if (replayRate > (1 + 0.2 * Rnd()) * realRate) return 0.5;
  if (replayRate < (1 - 0.2 * Rnd()) * realRate) return 1.5;
  return 1;
}

bool CatcherNeverCaught(const store::PlayerRecord* catcher) {
  return catcher != nullptr && CatcherGames(*catcher, 1) == 0;
}

void DrawPassedBall() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::ResultCode& result = g.Play.Result;
  const bool going = g.Play.Calls.RunnersGoing;
  const double chance = PassedBallChance();
  bool passed = store::RandomInt(1000) <= chance;
  // A catcher with no real games behind the plate gets an extra one-in-30 draw, except when the
  // runners are going.
  if (!going && CatcherNeverCaught(game::FielderAt(kCatcher)) && store::RandomInt(30) == 1) passed = true;
  if (!passed) return;
  // From the ninth inning on, with side 2 batting, the play is scored as a wild pitch instead.
  result = c.BattingSide == 2 && c.Inning >= 9 ? game::ResultCode::WildPitch : game::ResultCode::PassedBall;
  if (BallFour()) result = game::ResultCode::Walk;
}

void DrawWildPitch() {
  game::GameState& g = game::Game();
  game::ResultCode& result = g.Play.Result;
  // Must be called before Result is tested, because it may itself set a wild pitch for a cold
  // reliever. The ball-four test therefore looks at Result and not at the draw.
  const double chance = WildPitchChance();
  if (store::RandomInt(1000) <= chance) result = game::ResultCode::WildPitch;
  if (result == game::ResultCode::WildPitch && BallFour()) result = game::ResultCode::Walk;
}

}  // namespace

double BalkChance() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const store::PlayerRecord& pitcher = game::Pitcher();
  const store::PitchingStatLine& real = pitcher.Pitching[1];
  const store::PitchingStatLine& replay = pitcher.Pitching[2];
  // Two balks against 790 batters give about 1.03, which becomes 1.85 with second and third empty
  // and 0.51 otherwise. The added 10 damps small samples and avoids dividing by zero. With no real
  // balks the chance stays 0.
  double k = (real.BK / 0.35) / (real.BF + 10.0) * 180 * 0.8;
  k *= !RunnerOn(2) && !RunnerOn(3) ? 1.8 : 0.5;
  const double realRate = real.BK / (real.Outs + 1.0);
  const double replayRate = replay.BK / (replay.Outs + 1.0);
  if (realRate > 0 && replayRate > 0) {
    const double q = replayRate / realRate;
    k *= BalkPaceFactor(q);
    // Once the replay has covered enough of the real workload, the correction is applied a second
    // time with new draws, so two factors of 0.5 make 0.25.
    if ((replay.Outs + 1.0) / (real.Outs + 1.0) > 0.25 + 0.5 * Rnd()) k *= BalkPaceFactor(q);
  }
  if (replay.BK >= real.BK) k *= 0.2;
  if (c.Inning > 8) k *= 0.2;
  if (g.PitchByPitchMode == 1) k *= 0.3;
  return k;
}

double PassedBallChance() {
  game::GameState& g = game::Game();
  const store::PlayerRecord* catcher = game::FielderAt(kCatcher);
  if (catcher == nullptr) return 0;
  double p = 11 - catcher->PBRate;
  // Applies in full through 1890, to about half the draws for 1895, and not at all from 1900 on.
  if (game::SideTeamSeason(g.Counts.BattingSide) == catcher->Season && catcher->Season < store::RandomInt(10) + 1890) p *= 6;
  p *= 1.05;
  if (!g.ChanceAnalysisOnly) p *= PassedBallPaceFactor(*catcher);
  if (CloseLateWithRunnerOnThird()) p *= 0.25;
  // The cap always holds for seasons after 1950 and never through 1901; in between, later seasons
  // are capped more often. The additions below come after it and can push the chance past 50
  // again.
  if (p > 50 && catcher->Season > store::RandomInt(50) + 1900) p = 50;
  const int slot = g.Counts.Fielders(g.Counts.FieldingSide, kCatcher);
  if (store::Sides().PlayerFatigue(g.Counts.FieldingSide, slot) == 1 &&
      store::League().LeagueRules.CatcherFatigue == 1) {
    p = (p + 10) * 1.2;
  }
  if (g.PitchByPitchMode == 1) p *= 1.2;
  if (CatcherNeverCaught(catcher)) p += 20;
  p *= 0.97;
  // Cleared only here; WildPitchChance can set the flag but not clear it, so the passed-ball
  // chance has to be taken first.
  g.Play.WildPitchOnBall = false;
  if (MayCountAsBall()) {
    g.Play.WildPitchOnBall = true;
    p *= 1.244;
  }
  if (g.Play.Calls.RunnersGoing) p = 0;
  return p;
}

double WildPitchChance() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const game::PitchCalls& calls = g.Play.Calls;
  const store::PlayerRecord& pitcher = game::Pitcher();
  double w = pitcher.Pitching[1].WP;
  if (!g.ChanceAnalysisOnly) w *= WildPitchPaceFactor(pitcher);
  // Eight wild pitches against 799 batters give about 20.8 per 1000. That ends near 25.5 with
  // third empty and 10.2 with a runner there, before the later factors.
  w = w / (pitcher.Pitching[1].BF + 1.0) * 1000 / 0.48;
  if (g.PitchByPitchMode == 1) w *= 2.5;
  w *= RunnerOn(3) ? 0.5 : 1.25;
  w *= 0.98;
  if (CloseLateWithRunnerOnThird()) w *= 0.25;
  // Pitches thrown against today's limit. The added 1.0 avoids a zero divisor and keeps the
  // fraction: 125 pitches on a limit of 99 is 1.25, which multiplies the chance by 1.5.
  const double tired =
      g.PitchesThrown(c.FieldingSide, c.CurrentPitcher) /
      (store::FatigueTables().PitchLimitToday(c.FieldingSide, c.CurrentPitcher) + 1.0);
  if (tired > 1.3) {
    w *= 1.8;
  } else if (tired > 1.2) {
    w *= 1.5;
  } else if (tired > 1.1) {
    w *= 1.2;
  }
  if (pitcher.Pitching[3].WP >= 1) w *= 0.5;
  // Both tests hold for two or more, so the chance is then quartered.
  if (pitcher.Pitching[3].WP > 1) w *= 0.5;
  if (MayCountAsBall()) {
    g.Play.WildPitchOnBall = true;
    w *= 1.244;
  }
  w = std::min(w, 100.0);
  if (calls.RunnersGoing || calls.BuntOn) w = 0;
  if (!calls.RunnersGoing) {
    const int cold = g.Players.ColdRelieverLevel[c.FieldingSide];
    if ((cold == 2 && store::RandomInt(20) == 1) || (cold == 1 && store::RandomInt(40) == 1)) {
      // Sets the result directly, whatever chance is returned.
      g.Play.Result = game::ResultCode::WildPitch;
    }
  }
  if (pitcher.Pitching[1].G == 0) w += 50;
  // Zeroed again, because the 50 just added would otherwise allow a wild pitch with the runners
  // going.
  if (calls.RunnersGoing) w = 0;
  return w;
}

void DrawWildPitchPassedBallBalk() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (c.BaseSituation == game::BaseState::Empty) return;
  const double balk = BalkChance();
  if (game::Pitcher().Pitching[3].BK < store::RandomInt(3) && store::RandomInt(100) <= balk) g.Play.Result = game::ResultCode::Balk;
  DrawPassedBall();
  DrawWildPitch();
}

}  // namespace zephra::engine
