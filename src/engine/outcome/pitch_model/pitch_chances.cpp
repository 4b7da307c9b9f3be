/*
 * Works out, for one pitch, the chance of a ball in play and the chance of a strike, and draws
 * whether the ball is put in play. Both start from era norms, are scaled by the two players' own
 * rates, and are then shifted by the count, fatigue, the manager's calls and the replay's results
 * so far. The replay corrections push against a drift from the real or modelled rates. Results go
 * into the shared Outcome.Pitch, while the hit chances in the chance table are changed in place.
 */
#include "engine/outcome/pitch_model/pitch_chances.h"

#include <algorithm>
#include <cmath>

#include "engine/outcome/pitch_model/era_rates.h"
#include "engine/outcome/pitch_model/pitch_count_model.h"
#include "game/helpers/matchup_players.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// Each call takes a new number, so a limit built with it varies from test to test, and a test
// skipped by short-circuiting takes none.
double Rnd() { return store::NextRandom(); }

// The defaults are neutral, so a count outside the table changes nothing.
struct CountFactors {
  double Hits = 1;
  double InPlay = 1;
  double StrikeAdd = 0;
};

CountFactors FactorsOfCount(int balls, int strikes) {
  // Rows are balls and columns are strikes. At 3-0 hit chances rise by a quarter, balls in play
  // fall to 0.15 of their rate and the strike chance gains 0.18.
  static constexpr CountFactors kTable[4][3] = {
      {{1.02, 0.4, 0.02}, {0.98, 0.7, -0.12}, {0.94, 0.75, -0.17}},
      {{1.03, 0.68, 0.06}, {1, 0.9, -0.03}, {0.9, 1.07, -0.12}},
      {{1.11, 0.6, 0.11}, {1.04, 1, 0.05}, {0.97, 1.12, -0.04}},
      {{1.25, 0.15, 0.18}, {1.15, 1.21, 0.14}, {1.03, 1.37, 0.11}},
  };
  if (balls < 0 || balls > 3 || strikes < 0 || strikes > 2) return {};
  return kTable[balls][strikes];
}

double InPlayRateOf(const store::BattingStatLine& line) {
  const game::LineCounts l = game::Counts(line);
  // The added 1 avoids a division by zero; an empty line gives a rate of 1.
  const double pa = l.PlateAppearances() + 1;
  return (pa - l.Strikeouts - l.Walks - l.HitByPitch) / pa;
}

double StrikeoutWalkRatio(const store::BattingStatLine& line) { return line.K / (line.BB + 1.0); }

// The replay shows the player putting more balls in play than his model: fewer now, and the reverse.
double ReplayInPlayFeedback(double replayRate, double modelRate) {
  // A replay rate of 0.75 against a model rate of 0.70 gives 0.05, above the first limit, so the
  // result is -0.06. The wide limits must be tested before the narrow ones, which would otherwise
  // catch the large gaps.
  const double d = replayRate - modelRate;
  if (d > 0.01 * Rnd()) return -0.06;
  if (d > 0.001 * Rnd()) return -0.03;
  if (d < -0.01 * Rnd()) return 0.06;
  if (d < -0.001 * Rnd()) return 0.03;
  return 0;
}

// A player whose in-play rate and strikeout-walk ratio both stand out puts
// this pitch in play more or less often.
double InPlayTendency(double rate, double norm, double ratio, double eraRatio) {
  double change = 0;
  const auto lowRate = [&] { return rate < (1 - 0.2 * Rnd()) * norm; };
  const auto highRate = [&] { return rate > (1 + 0.2 * Rnd()) * norm; };
  const auto lowRatio = [&] { return ratio < (0.7 + 0.3 * Rnd()) * eraRatio; };
  const auto highRatio = [&] { return ratio > (1 + 0.3 * Rnd()) * eraRatio; };
  // A rate of 0.55 against a norm of 0.75 is below even the lowest limit of 0.60, and a ratio of 3
  // against 2 is above the highest of 2.6, so the change is -0.08. The limits are drawn anew for
  // each line.
  if (lowRate() && lowRatio()) change += 0.08;
  if (highRate() && highRatio()) change += 0.08;
  if (lowRate() && highRatio()) change -= 0.08;
  if (highRate() && lowRatio()) change -= 0.08;
  return change;
}

// The replay's strikeouts per walk against the real ratio move the strike chance.
double ReplayStrikeFeedback(const store::BattingStatLine& replay, double realRatio) {
  const double k = replay.BB >= 6 ? static_cast<double>(replay.K) / replay.BB : 0;
  // Callers must pass a positive realRatio. A replay of 30 strikeouts and 10 walks against a real
  // ratio of 2 gives 1.5 and lowers the strike chance by 0.03.
  const double q = k / realRatio;
  if (q > 1 + 0.1 * Rnd()) return -0.03;
  if (q < 1 - 0.1 * Rnd()) return 0.03;
  return 0;
}

double StrikeoutWalkOverHands(const store::PlayerRecord& p, int statSet) {
  const game::LineCounts both = game::BothHands(p.Against, statSet);
  // The small addend avoids a division by zero while barely moving the ratio.
  return both.Strikeouts / (both.Walks + 0.01);
}

}  // namespace

// The rating indexes the table directly, so 5 gives a miss chance of 9 percent; a rating outside 0
// to 10 takes the caller's fallback.
int HitAndRunMissChance(int rating, int unrated) {
  static constexpr int kMiss[11] = {90, 35, 20, 13, 11, 9, 7, 5, 3, 2, 1};
  return rating >= 0 && rating <= 10 ? kMiss[rating] : unrated;
}

// Needs hands, players and a chance table already set. A second call on the same table multiplies
// its hit chances again. StrikeChance is complete only when BallInPlayNow ends as 0.
void CalcPitchChances() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::OutcomeState& o = g.Outcome;
  game::PitchApproach& a = o.Pitch;
  game::ChanceTable& t = o.Chances;
  PitchCountModel& model = PitchModel();
  const store::PlayerRecord& batter = game::Batter();
  const store::PlayerRecord& pitcher = game::Pitcher();
  const game::PitchCalls& calls = g.Play.Calls;

  o.BatterEraSeason = game::SeasonOrTeamSeason(batter, c.BattingSide);
  o.BatterEraLeague = batter.League;
  o.EraSeason = game::SeasonOrTeamSeason(pitcher, c.FieldingSide);
  o.EraLeague = pitcher.League;
  o.BatterParkNumber = batter.HomePark;
  o.PitcherParkNumber = pitcher.HomePark;
  const int ph = o.PitcherHand;
  const int bh = o.BatterHand;

  // Pitches per plate appearance.
  const store::EraRecord& batterEra = game::EraRow(o.BatterEraLeague, o.BatterEraSeason);
  const store::EraRecord& pitcherEra = game::EraRow(o.EraLeague, o.EraSeason);
  if (g.GameEra == 1) {
    o.GameEraSeason = 1991;
    o.GameEraLeague = 1;
  }
  const store::EraRecord& gameEra = game::EraRow(o.GameEraLeague, o.GameEraSeason);
  a.BatterEraPitchesPerPA = EraPitchesPerPA(batterEra);
  const double pitcherPitches = EraPitchesPerPA(pitcherEra);
  const double gamePitches =
      g.GameEra == 0 ? (a.BatterEraPitchesPerPA + pitcherPitches) / 2 : EraPitchesPerPA(gameEra);
  a.PitcherEraPitchesPerPA = pitcherPitches * 1.03;
  a.GameEraPitchesPerPA = gamePitches * 1.03;
  // The 1.03 in the game's figure and the one in the pitcher's divisor cancel out. With 3.8
  // pitches in all eras, a batter at 4.0 and a pitcher at 3.8, the matchup comes to 4.0.
  a.MatchupPitchesPerPA = a.GameEraPitchesPerPA *
                          (model.BatterPitchesPerPA(c.BattingSide, c.CurrentBatter)[ph] / a.BatterEraPitchesPerPA) *
                          (model.PitcherPitchesPerPA(c.FieldingSide, c.CurrentPitcher)[bh] / a.PitcherEraPitchesPerPA);
  a.BallInPlayNow = 0;

  // The chance of a ball in play over the plate appearance.
  const double nb = g.GameEra == 1 ? EraInPlayRate(gameEra) : EraInPlayRate(batterEra);
  const double np = g.GameEra == 1 ? EraInPlayRate(gameEra) : EraInPlayRate(pitcherEra);
  const double target = g.GameEra == 0 ? (nb + np) / 2 : EraInPlayRate(gameEra);
  // A reference, so the cap below is written back into the model. Taking the minimum keeps a
  // repeated call from lowering the rate again under the same norm.
  double& batterRate = model.BatterInPlayRate(c.BattingSide, c.CurrentBatter)[ph];
  const double pitcherRate = model.PitcherInPlayRate(c.FieldingSide, c.CurrentPitcher)[bh];
  const store::BattingStatLine& batterReal = batter.Batting(1, ph);
  const double seen = static_cast<double>(batterReal.AB) + batterReal.BB;
  if (seen <= 29) {
    // Few real appearances cap the rate well under the norm: 15 of them with a norm of 0.72 allow
    // at most 0.36.
    const double f = seen <= 9 ? 0.3 : seen <= 19 ? 0.5 : 0.7;
    batterRate = std::min(batterRate, f * nb);
  }
  // Still a chance per plate appearance. Two average players at a target of 0.734 get 0.734 *
  // 1.03, about 0.756.
  a.InPlayChance = target * (batterRate / nb) * (pitcherRate / np) * (target / 0.734) * 1.03;
  if (g.GameEra == 0 && batter.Season <= 1940) a.InPlayChance *= 1.04;
  if (batterReal.IBB > 0 && batterReal.BB >= 10) {
    const double r = static_cast<double>(batterReal.IBB) / batterReal.BB;
    if (r > 0.1 + 0.03 * Rnd()) {
      a.InPlayChance += 0.04;
    } else if (r < 0.01 + 0.03 * Rnd()) {
      a.InPlayChance -= 0.02;
    }
  }
  const store::BattingStatLine& batterReplay = batter.Batting(2, ph);
  const store::BattingStatLine& pitcherReplay = pitcher.Against(2, bh);
  // Both players need more than 25 replay at-bats, or neither correction is made.
  if (batterReplay.AB > 25 && pitcherReplay.AB > 25 && batterRate > 0 && pitcherRate > 0) {
    a.InPlayChance += ReplayInPlayFeedback(InPlayRateOf(batterReplay), batterRate);
    a.InPlayChance += ReplayInPlayFeedback(InPlayRateOf(pitcherReplay), pitcherRate);
  }

  // The count.
  const CountFactors count = FactorsOfCount(c.Balls, c.Strikes);
  t.HitChance *= count.Hits;
  t.HomeRunChance *= count.Hits;
  t.DoubleChance *= count.Hits;
  t.TripleChance *= count.Hits;
  a.InPlayChance *= count.InPlay;

  // The strike chance.
  a.BatterKWRatio = StrikeoutWalkRatio(batterReal);
  a.PitcherKWRatio = StrikeoutWalkRatio(pitcher.Against(1, bh));
  double strikeouts;
  if (g.GameEra == 0) {
    a.BatterEraKWRatio = EraStrikeoutWalkRatio(batterEra);
    a.PitcherEraKWRatio = EraStrikeoutWalkRatio(pitcherEra);
    strikeouts = (batterEra.StrikeoutRate + pitcherEra.StrikeoutRate) / 2;
  } else {
    const store::EraRecord& league1 = g.GameEra == 1 ? gameEra : game::EraRow(1, o.GameEraSeason);
    a.BatterEraKWRatio = a.PitcherEraKWRatio = EraStrikeoutWalkRatio(league1);
    strikeouts = gameEra.StrikeoutRate;
  }
  // 150 strikeouts per 1000 at-bats give 0.50 and 250 give 0.57; the bounds take over below about
  // 136 and above about 293.
  a.BaseStrikeChance = std::clamp(0.5 + 0.0007 * (strikeouts - 150), 0.49, 0.60);
  double& s = a.StrikeChance;
  s = a.BaseStrikeChance;
  // A player at his league's ratio changes nothing, and one at twice the ratio adds 0.07.
  s += 0.07 * RatioToLeague(a.BatterKWRatio, a.BatterEraKWRatio) - 0.07;
  s += 0.07 * RatioToLeague(a.PitcherKWRatio, a.PitcherEraKWRatio) - 0.07;
  if (c.PickoffThrowCount > 1) s *= 0.95;
  if (c.PickoffThrowCount > 3) s *= 0.95;
  switch (g.Players.PitcherRestMarks(c.FieldingSide, c.CurrentPitcher)) {
    case -2:
      s *= 0.9;
      break;
    case -1:
      s *= 0.95;
      break;
    case 1:
      s *= 1.05;
      break;
    case 2:
      s *= 1.1;
      break;
    default:
      break;
  }
  // Pitches beyond today's limit lower the chance in steps: 12 over takes off 0.08.
  const int over = g.PitchesThrown(c.FieldingSide, c.CurrentPitcher) -
                   store::FatigueTables().PitchLimitToday(c.FieldingSide, c.CurrentPitcher);
  s -= over >= 20 ? 0.16 : over >= 15 ? 0.12 : over >= 10 ? 0.08 : over >= 5 ? 0.04 : over >= 1 ? 0.02 : 0;
  const int cold = g.Players.ColdRelieverLevel[c.FieldingSide];
  if (cold == 2) s *= 0.5;
  if (cold == 1) s *= 0.7;
  s = std::clamp(s, 0.2, 0.9);
  // Added after the clamp, so the count can carry the chance past 0.9 until the later clamp.
  s += count.StrikeAdd;
  if (bh == 1) s += 0.005;
  // Seasons up to 1960 qualify at every draw, and those after 1990 at none; in between, the later
  // the season, the rarer it is.
  if (o.EraSeason <= 1960 + store::RandomInt(30)) {
    s *= 0.94;
    a.InPlayChance *= 0.96;
  }
  const int battingTeam = store::Sides().SideTeam[c.BattingSide];
  const int fieldingTeam = store::Sides().SideTeam[c.FieldingSide];
  // The team numbers are checked first because they index the team table. The comparison also
  // needs both players to belong to their teams' seasons and more than 30 replay outs, that is ten
  // innings.
  if (store::IsTeamNumber(battingTeam) && store::IsTeamNumber(fieldingTeam) &&
      o.BatterEraSeason == store::Teams(battingTeam).Season && pitcher.Season == store::Teams(fieldingTeam).Season &&
      pitcher.Pitching[2].Outs > 30) {
    const double real = StrikeoutWalkOverHands(pitcher, 1);
    const double replay = StrikeoutWalkOverHands(pitcher, 2);
    if (replay > (1 + 0.1 * Rnd()) * real) s *= 0.9;
    if (replay < (1 - 0.1 * Rnd()) * real) s *= 1.1;
  }
  const store::BattingStatLine& season = batter.SeasonBatting;
  if (season.IBB > 0 && season.BB >= 10) {
    const double r = static_cast<double>(season.IBB) / season.BB;
    if (r > 0.1 + 0.1 * Rnd()) {
      s += 0.03;
    } else if (r < 0.04 * Rnd()) {
      s -= 0.01;
    }
  }

  // The chance of a ball in play on this pitch.
  a.InPlayChance += InPlayTendency(batterRate, nb, a.BatterKWRatio, a.BatterEraKWRatio);
  a.InPlayChance += InPlayTendency(pitcherRate, np, a.PitcherKWRatio, a.PitcherEraKWRatio);
  // Turns the chance per plate appearance into one per pitch: 0.756 at 3.8 pitches becomes 0.756 /
  // 2.8 = 0.27.
  a.InPlayChance /= a.MatchupPitchesPerPA - 1;
  if (calls.HitAndRunOn) {
    a.HitAndRunMissChance = HitAndRunMissChance(batter.HitAndRun, 90);
    // Replaces the chance worked out so far. A rating of 5 misses 9 percent, giving 0.91 to the
    // power 1.2, about 0.89; the pitching strategy below still scales it.
    a.InPlayChance = std::pow((100.0 - a.HitAndRunMissChance) / 100, 1.2);
  }
  if (calls.Strategy == game::PitchStrategy::Around) {
    s *= 0.7;
    a.InPlayChance *= 0.85;
  } else if (calls.Strategy == game::PitchStrategy::Aggressive) {
    s *= 1.2;
    a.InPlayChance *= 1.15;
  }
  a.BallInPlayNow = Rnd() < a.InPlayChance && calls.TakePitchOn != 1 ? 1 : 0;
  if (a.BallInPlayNow == 1) return;

  // The strike chance of a pitch not put in play.
  if (store::League().LeagueRules.AlternateRealityRatings == 0) {
    if (batterReplay.AB > 30 && a.BatterKWRatio > 0) s += ReplayStrikeFeedback(batterReplay, a.BatterKWRatio);
    if (pitcherReplay.AB > 30 && pitcherReplay.BB >= 1 && a.PitcherKWRatio > 0) {
      s += ReplayStrikeFeedback(pitcherReplay, a.PitcherKWRatio);
    }
  }
  s = std::clamp(s, 0.1, 0.9);
  // More balls in the count raise the strike chance on a take: at 3-1 a chance of 0.5 is
  // multiplied by 1.45 and 1.15 to about 0.83, with 0.9 as the ceiling.
  if (calls.TakePitchOn == 1) {
    s *= 1 + 0.15 * c.Balls;
    if (c.Strikes < c.Balls) s *= 1.15;
    s = std::min(s, 0.9);
  }
  // Far above a real probability, so it must stay after the clamps, which would pull it back to
  // 0.9.
  if (calls.HitAndRunOn || calls.RunAndHitOn) s = 999;
}

}  // namespace zephra::engine
