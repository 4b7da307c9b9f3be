/*
 * Works out how likely the current grounder is to become a double play, as a percentage stored in
 * DoublePlayChance. CalcDoublePlayChance packs the play, the counts and the batter's rates into a
 * Grounder, and Computed passes a running chance through the helpers one after another. Some steps
 * multiply, some add and some replace the value, and several act only within a band such as 10 to
 * 90, so their order is part of the result. The value may leave the range 0 to 100 on the way and
 * is brought back at the end.
 */
#include <algorithm>
#include <array>

#include "engine/grounders/field_positions.h"
#include "engine/grounders/grounder_resolvers.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_people.h"
#include "game/state.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// Stays in DoublePlayChance when the bases or outs rule a double play out, which sets that case
// apart from a computed chance of 0.
constexpr double kNoDoublePlay = -99;

// How readily each infield position turns two, by position 1..9; the
// outfielders have no factor.
constexpr std::array<double, 10> kFielderFactor = {1, 1.5, 1.9, 1, 1.3, 1.2, 1.1, 1, 1, 1};

// The batter's grounded-into-double-play figures of his real season (set
// 1) and of this replay (set 2).
struct BatterRates {
  // All zeros stand for a missing batter. Season 0 fails the tests for seasons after 1939 but
  // meets the upper limits in EraOfPlay and Computed, so the chance can still be lowered there.
  int Season = 0;
  int Speed = 0;
  int BuntSac = 0;
  int HitAndRun = 0;
  int AtBats1 = 0;
  int AtBats2 = 0;
  int DoublePlays1 = 0;
  int DoublePlays2 = 0;
  double Ratio1 = 0;  // per at-bat
  double Ratio2 = 0;
};

BatterRates RatesOf(const store::PlayerRecord* batter) {
  BatterRates r;
  if (batter == nullptr) return r;
  r.Season = batter->Season;
  r.Speed = batter->BaseRun;
  r.BuntSac = batter->BuntSac;
  r.HitAndRun = batter->HitAndRun;
  r.AtBats1 = batter->Batting(1, 1).AB + batter->Batting(1, 2).AB;
  r.AtBats2 = batter->Batting(2, 1).AB + batter->Batting(2, 2).AB;
  r.DoublePlays1 = batter->BattingExtra[1].GIDP;
  r.DoublePlays2 = batter->BattingExtra[2].GIDP;
  // Adding 1 keeps the division defined without at-bats: 10 double plays in 499 at-bats give 10 /
  // 500 = 0.02.
  r.Ratio1 = r.DoublePlays1 / (r.AtBats1 + 1.0);
  r.Ratio2 = r.DoublePlays2 / (r.AtBats2 + 1.0);
  return r;
}

double Rnd() { return store::NextRandom(); }

// The context every step reads.
struct Grounder {
  // Play and Counts refer to the live game state; the fields below them hold values taken when the
  // Grounder is built.
  const game::CurrentPlay& Play;
  const game::GameCounts& Counts;
  int Fielder = 0;
  bool Loaded = false;
  bool Bunt = false;
  bool BadBunt = false;
  game::InfieldAlignment Infield = game::InfieldAlignment::Normal;
  BatterRates Batter;
};

double BaseByDepth(const Grounder& g) {
  switch (g.Play.HitDepth) {
    case game::BallDepth::Short: return g.Fielder == kPitcher ? 60 : g.Fielder == kCatcher ? 90 : 30;
    case game::BallDepth::Long: return 60;
    case game::BallDepth::LongPlus: return 70;
    default: return 47;
  }
}

double PlaceFactor(const Grounder& g) {
  // A location equal to the fielder's own position is a ball hit right at him. For the shortstop
  // at location 6 the default depth gives 47 x 1.35 = 63.45, at location 56 only 47 x 0.6 = 28.2.
  if (g.Fielder == g.Play.HitLocation && g.Fielder != kPitcher) return 1.35;
  switch (g.Play.HitLocation) {
    case 30: return 0.5;
    case 43:
    case 64: return 1.3;
    case 50: return 0.3;
    default: return 0.6;
  }
}

// A drawn-in or shaded infield gives up the double play for the play at
// the plate, except with the bases loaded.
double AlignmentFactor(const Grounder& g) {
  if (g.Fielder == kPitcher || g.Fielder == kCatcher) return 1;
  const bool corner = g.Fielder == kFirstBase || g.Fielder == kThirdBase;
  switch (g.Infield) {
    case game::InfieldAlignment::In: return g.Loaded ? 1 : 0.01;
    case game::InfieldAlignment::Halfway: return g.Loaded ? 1.1 : 0.8;
    case game::InfieldAlignment::Corners:
      if (corner) return g.Loaded ? 1.1 : 0.5;
      return 1;
    case game::InfieldAlignment::InThird:
      if (g.Fielder == kThirdBase) return g.Loaded ? 1.1 : 0.5;
      return 1;
    default: return 1;
  }
}

// Mostly replaces the incoming chance instead of scaling it. The old value survives only for a
// drawn-in infielder on a bunt that is not bad, and then at a twentieth or less.
double OnABunt(const Grounder& g, double chance) {
  const bool infielder = g.Fielder != kPitcher && g.Fielder != kCatcher;
  const bool drawnIn = g.Infield == game::InfieldAlignment::In || g.Infield == game::InfieldAlignment::Corners;
  if (g.BadBunt) chance *= 1.2;
  if (!drawnIn && infielder) {
    chance = 0;
    if (store::RandomInt(5) == 1) chance = 1;
    if (g.Infield == game::InfieldAlignment::InThird && g.Fielder == kThirdBase) chance = 5;
  } else if (drawnIn && g.BadBunt && infielder) {
    // This is a base for the multiplication further down: 25 x 10 = 250, which the bunt factor of
    // 0.3 in Computed brings to 75.
    chance = g.Fielder == kFirstBase || g.Fielder == kThirdBase ? 25 : 1;
  }
  if (g.Fielder == kPitcher) {
    chance = g.BadBunt ? 30 : 2;
  } else if (g.Fielder == kCatcher) {
    chance = g.BadBunt ? 50 : 35;
  } else {
    chance *= g.BadBunt ? 10 : 0.05;
  }
  if (g.Batter.Speed >= store::RandomInt(5) + 5) chance *= 0.7;
  if (g.Play.Result == game::ResultCode::GoodBunt) chance = 0;
  if (g.Batter.BuntSac - 100 >= store::RandomInt(7) + 3) chance *= 0.8;
  return chance;
}

// The middle infielders' pivot ratings and, from 1940 on, the batter's speed.
double PivotAndSpeed(const Grounder& g, double chance) {
  for (const int position : {kSecondBase, kShortstop}) {
    const store::PlayerRecord* fielder = game::FielderAt(position);
    // Ratings count from 6.5, so 8 and 7 add 1.5 + 0.5 = 2 points, while a missing fielder costs
    // 6.5.
    chance += (fielder != nullptr ? fielder->DPPivot : 0) - 6.5;
    // Quarters the running total, so a zero at second base does not touch the shortstop's term,
    // which is added afterwards.
    if (game::FieldingValue(position) == 0) chance *= 0.25;
  }
  // Six points for each step away from 5.5: a speed of 8 takes off 15, a speed of 3 adds 15. The
  // result can fall below zero.
  if (g.Batter.Season > 1939) chance -= 6 * (g.Batter.Speed - 5.5);
  return chance;
}

// A fielder turning more double plays in the replay than in his real
// season turns fewer from now on, and the other way round.
double FielderRateFactor(const Grounder& g) {
  if (game::Game().PlayoffGame || g.Fielder < 1 || g.Fielder > 9) return 1;
  const store::PlayerRecord* fielder = game::FielderAt(g.Fielder);
  if (fielder == nullptr) return 1;
  const store::FieldingStatLine& real = fielder->Fielding(g.Fielder, 1);
  const store::FieldingStatLine& replay = fielder->Fielding(g.Fielder, 2);
  const double r1 = real.DP / (real.G + 0.1);
  const double r2 = replay.DP / (replay.G + 0.1);
  // Both rates must be positive, which also keeps the division below defined, and the replay needs
  // more than 10 games to count.
  if (r1 <= 0 || r2 <= 0 || replay.G <= 10) return 1;
  const double u = r2 / r1;
  // Each test draws its own bar, and the stronger correction is tried first. With draws of 0.5 the
  // upper bars are 1.05 and 1.01, so a ratio of 1.03 gives 0.86.
  if (u >= 1.04 + 0.02 * Rnd()) return 0.6;
  if (u >= 1 + 0.02 * Rnd()) return 0.86;
  if (u <= 0.96 - 0.02 * Rnd()) return 1.4;
  if (u <= 1 - 0.02 * Rnd()) return 1.15;
  return 1;
}

// The batter's real rate against his era's, then his replay rate against
// his real one.
double BatterAgainstEra(const Grounder& g, double chance) {
  const BatterRates& b = g.Batter;
  const bool eligible = chance > 15 && chance <= 85 && !g.Bunt && !game::Game().PlayoffGame && b.Season > 1939;
  if (!eligible || b.AtBats1 < store::RandomInt(20) + 20) return chance;
  const double eraRate = game::EraRow(1, b.Season).DoublePlayRate;
  // The era's rate is per thousand at-bats. A ratio of 0.02 against a rate of 16 gives 20 / 16 =
  // 1.25, held to 1.2.
  if (eraRate > 0) chance *= std::clamp(b.Ratio1 * 1000 / eraRate, 0.8, 1.2);
  // Both seasons need enough data before they are compared: 500 real at-bats call for more than 70
  // in the replay. Ratio1 above 0 keeps the division below defined.
  const bool enough = b.DoublePlays1 >= store::RandomInt(7) && b.DoublePlays2 >= store::RandomInt(3) &&
                      b.DoublePlays2 >= store::RandomInt(2) && b.Ratio1 > 0 && b.AtBats1 > store::RandomInt(25) + 25 &&
                      b.AtBats2 > 0.1 * b.AtBats1 + 20;
  if (enough) {
    const double q = b.Ratio2 / b.Ratio1;
    if (q > 1.1 + 0.3 * Rnd()) {
      chance *= 0.6;
    } else if (q > 1 + 0.05 * Rnd()) {
      chance *= 0.8;
    } else if (q < 0.8 - 0.3 * Rnd()) {
      // When this test fails the chance stays as it is, because the milder 1.2 branch is no longer
      // reached.
      if (b.DoublePlays1 >= store::RandomInt(5) + 5) chance *= 1.4;
    } else if (q < 1 - 0.05 * Rnd()) {
      chance *= 1.2;
    }
  }
  // The factors can overshoot: 85 x 1.2 x 1.4 = 142.8 becomes 95.
  return std::min(chance, 95.0);
}

// Brakes batters whose replay runs ahead of their real season, also on bunts and in playoff games,
// which BatterAgainstEra leaves out. All three halvings can apply, taking 40 down to 5.
double ReplayRate(const Grounder& g, double chance) {
  const BatterRates& b = g.Batter;
  if (b.Season > 1939 && chance > 10 && chance < store::RandomInt(10) + 85 && b.DoublePlays2 >= store::RandomInt(3) &&
      b.Ratio2 > b.Ratio1 * (1.1 + 0.3 * Rnd())) {
    chance *= 0.5;
  }
  if (b.Season > 1939 && b.DoublePlays1 <= store::RandomInt(2) - 1 && b.DoublePlays2 >= store::RandomInt(3) &&
      b.AtBats1 >= store::RandomInt(25) + 25) {
    chance *= 0.5;
    if (b.DoublePlays2 >= b.DoublePlays1) chance *= 0.5;
  }
  return chance;
}

// Returns 0 for a team number out of range, which matches no era in EraOfPlay.
int SideSeason(int side) {
  const int team = store::Sides().SideTeam[side];
  return team >= 1 && team <= store::kMaxTeamNumber ? store::Teams(team).Season : 0;
}

double EraOfPlay(const Grounder& g, double chance) {
  if (chance <= 10 || chance >= 90) return chance;
  // One side is drawn to stand for the era, so in a matchup of different eras the reduction
  // applies only when the draw picks the side it fits.
  const int side = store::RandomInt(2) == 1 ? g.Counts.BattingSide : g.Counts.FieldingSide;
  const int season = side >= 1 && side <= 2 ? SideSeason(side) : 0;
  if (season > 1970 && season < 2000) chance *= 0.92;
  if (g.Batter.Season <= store::RandomInt(15) + 1915) chance *= 0.75;
  return chance;
}

double HitAndRunFactor(const Grounder& g, double chance) {
  const game::PitchCalls& k = g.Play.Calls;
  if (!k.HitAndRunOn && !k.RunAndHitOn) return chance;
  chance *= 0.3;
  // A HitAndRun rating of 4 gives 0.2 - 0.06 = 0.14, so together with the 0.3 above a chance of 60
  // drops to 2.52.
  chance *= 0.2 - 0.015 * g.Batter.HitAndRun;
  const int runner = game::RunnerSpeed(1);
  if (runner >= store::RandomInt(5) + 5) chance *= 0.5;
  if (runner >= store::RandomInt(10)) chance *= 0.5;
  return chance;
}

double ManagerFactor(double chance) {
  const game::GameState& g = game::Game();
  if (g.SideManagerType[1] != g.SideManagerType[2]) {
    chance *= 0.92;
    if (g.PitchByPitchMode == 1) chance *= 0.92;
  }
  return chance;
}

double Calibrated(const Grounder& g, double chance) {
  const game::LeagueBalance& b = game::Game().Balance;
  chance *= b.DoublePlayFactor;
  if (g.Fielder >= 1 && g.Fielder <= 9) chance *= b.DoublePlayTurnFactors[g.Fielder];
  return chance;
}

double Computed(const Grounder& g) {
  const game::CurrentPlay& play = g.Play;
  double chance = BaseByDepth(g) * PlaceFactor(g);
  if (play.HitPhraseFlag == 1) chance *= 0.95;
  if (play.GroundBall.GloveDeflectionFlag) chance *= 0.3;
  if (g.Fielder == kPitcher) chance = g.Loaded ? chance * 1.5 + 20 : chance * 1.2;
  if (g.Loaded && g.BadBunt) chance *= 1.5;
  chance *= AlignmentFactor(g);
  chance = g.Bunt ? OnABunt(g, chance) : PivotAndSpeed(g, chance);
  chance *= FielderRateFactor(g);
  chance = BatterAgainstEra(g, chance);
  chance = ReplayRate(g, chance);
  // Comes after PivotAndSpeed, which could add to a zero. The later steps multiply or need more
  // than 10, so the chance stays 0.
  if (play.GroundBall.HitBehindRunnerFlag) chance = 0;
  if (g.Fielder == kCatcher) chance *= 2;
  if (g.Bunt && play.BuntKind == game::BuntKind::ForHit) chance *= 0.3;
  // Adds to the factor above: a bunt for a hit keeps 0.3 x 0.3 = 0.09 of its chance.
  if (g.Bunt) chance *= 0.3;
  if (play.ChanceResult == game::ResultCode::InfieldChance) chance *= 0.7;
  chance = EraOfPlay(g, chance);
  chance = HitAndRunFactor(g, chance);
  chance *= kFielderFactor[static_cast<std::size_t>(std::clamp(g.Fielder, 0, 9))];
  chance = ManagerFactor(chance);
  if (chance > 10 && chance < store::RandomInt(5) + 90 && g.Batter.Season < store::RandomInt(25) + 1970) {
    // A chance of 50 becomes 35. The draws in the condition blur both the upper limit and the
    // season at which this ends.
    chance = chance * 0.8 - 5;
  }
  chance = Calibrated(g, chance);
  if (chance > 10 && chance < 90) {
    const int up = store::RandomInt(7);
    // The difference of two like draws centres on zero, so this scatters the chance without
    // shifting its average. Holding the first in a variable fixes the order of the draws.
    chance += up - store::RandomInt(7);
  }
  return chance;
}

}  // namespace

// Has to run once the fielder, hit and calls of the play are known. Manual entry overrides the
// computed number, but not the early return for an empty first base or two outs.
void CalcDoublePlayChance() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::GroundBallPlay& gb = g.Play.GroundBall;
  gb.DoublePlayChance = static_cast<int>(kNoDoublePlay);
  if (c.RunnerOnBase[1] == 0 || c.Outs >= 2) return;
  // The values follow the order of the members in Grounder.
  const Grounder grounder{g.Play,
                          c,
                          g.Play.FielderPosition,
                          c.BaseSituation == game::BaseState::Loaded,
                          g.Play.Calls.BuntOn,
                          g.Play.Result == game::ResultCode::BadBunt,
                          g.Play.Calls.Infield,
                          RatesOf(game::PlayerAt(c.BattingSide, c.CurrentBatter))};
  double chance = std::max(Computed(grounder), 0.0);
  // A sure double play is still not quite certain.
  if (chance > 95) chance = 95 + store::RandomInt(4) - 1;
  if (g.Play.DragBuntOn == 1) chance = 0;
  // The cast drops the fraction, so 34.9 is stored as 34.
  gb.DoublePlayChance = static_cast<int>(chance);
  if (g.Manual.ManualEntryOn) gb.DoublePlayChance = g.Manual.ManualDoublePlay ? 100 : 0;
}

}  // namespace zephra::engine
