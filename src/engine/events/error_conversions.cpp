/*
 * Turns some routine outs into misplays once the fielder and location are set. The entry point
 * sorts by result, and each conversion works out a chance, caps it, draws against it and on
 * success rewrites the play's result. The fielding chances start from the fielder's percentage and
 * are scaled by era, position and park, while the third-strike chance comes from the battery's
 * wild pitches and passed balls. The league's fielder factors are shared state, sharpened at most
 * once before the first conversion uses them.
 */
#include "engine/events/error_conversions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/outcome/pitch_model/era_rates.h"
#include "game/helpers/matchup_players.h"
#include "store/eras_parks/park_tables.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

constexpr int kPitcher = 1;
constexpr int kCatcher = 2;

// Ground-ball error chance by position: the catcher fields few and
// misplays many, the middle infielders the other way round.
constexpr double kGroundBallPositionFactor[10] = {0, 0.5, 50, 2.3, 0.72, 0.42, 0.51, 1, 1, 1};

// The defaults stand for no fielder: a null `player` makes each chance function return 0.
struct Fielder {
  int slot = 0;
  const store::PlayerRecord* player = nullptr;
  double pct = 0;
};

Fielder FielderOnPlay() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int position = g.Play.FielderPosition;
  Fielder f;
  if (position < 1 || position > 9) return f;
  f.slot = c.Fielders(c.FieldingSide, position);
  f.player = game::PlayerAt(c.FieldingSide, f.slot);
  if (f.player != nullptr) f.pct = store::FieldingTables().FieldingPctByPosition(c.FieldingSide, f.slot)[position];
  return f;
}

double EraErrorQuotient(int league, int season) { return EraErrorRate(game::EraRow(league, season)); }

// The errors of the era the ball is played in against those of the
// fielder's own era.
double EraFactor(const store::PlayerRecord& fielder, bool groundBall) {
  game::GameState& g = game::Game();
  game::OutcomeState& o = g.Outcome;
  int year = fielder.Season;
  // A season outside the era range falls back to 2007, and a league outside 1 to 3 to league 1, so
  // the era lookup gets a usable pair.
  if (year < 1876 || year > (groundBall ? 2011 : 2020)) year = 2007;
  const int league = fielder.League >= 1 && fielder.League <= 3 ? fielder.League : 1;
  const double own = EraErrorQuotient(league, year);
  if (groundBall) {
    // Grounders also fill in a missing batter era, and this stays in the shared outcome state for
    // later readers.
    if (o.BatterEraSeason < 1880) o.BatterEraSeason = 2010;
    if (o.BatterEraLeague < 1) o.BatterEraLeague = 1;
  }
  // Guards the divisions below; a fielder's era without a usable rate counts as neutral.
  if (own <= 0) return 1;
  // Era 0 meets halfway between the batter's era and the fielder's own. With rates of 0.04 and
  // 0.02 the factor is 1.5, where the full ratio at the end would give 2.
  if (g.GameEra == 0) return (EraErrorQuotient(o.BatterEraLeague, o.BatterEraSeason) + own) / 2 / own;
  if (g.GameEra == 1) {
    o.GameEraSeason = 1991;
    o.GameEraLeague = 1;
  }
  return EraErrorQuotient(o.GameEraLeague, o.GameEraSeason) / own;
}

bool FielderFactorApplies(const store::PlayerRecord& fielder) {
  const game::GameState& g = game::Game();
  // In era 1 this is false for everyone; from 2 up it holds only for fielders of the game era's
  // own season.
  return g.GameEra == 0 || (g.GameEra >= 2 && fielder.Season == g.Outcome.GameEraSeason);
}

double FielderFactor() { return game::Game().Balance.FielderFactors[game::Game().Play.FielderPosition]; }

// A park's infield-error factor for a season, 100 neutral.
double InfieldErrorFactor(int park, int season) {
  if (!store::IsParkNumber(park) || season < store::kFirstFactorSeason || season > store::kLastFactorSeason) return 100;
  return store::Parks(park).InfieldErrorFactors[season];
}

// A small chance is now and then a chance of one.
double AtLeastOneNowAndThen(double chance) { return chance < 1 && store::RandomInt(3) == 1 ? 1 : chance; }

bool Draw10000(double chance) { return store::RandomInt(10000) <= chance; }

// Old-era fielders misplay more and modern ones less than the league scan
// measured: the factors are sharpened once per game by the era of the
// first batter whose play reaches the step.
void SharpenFielderFactors() {
  game::LeagueBalance& b = game::Game().Balance;
  // Set before the draws, so even a game where the power ends at 1 does not draw again.
  if (b.FielderFactorsSharpened) return;
  b.FielderFactorsSharpened = true;
  const int year = game::Batter().Season;
  double power = 1.4;
  // Each later step moves its cutoff by a new draw, blurring the change between eras. A 1930
  // batter with draws of 10, 5 and 8 passes 1909 and 1924 but not 1947, so the power is 1.2.
  if (year > store::RandomInt(20) + 1899) {
    power = 1.3;
    if (year > store::RandomInt(20) + 1919) {
      power = 1.2;
      if (year > store::RandomInt(20) + 1939) power = year > store::RandomInt(20) + 1959 ? 1 : 1.1;
    }
  }
  if (power <= 1) return;
  for (double& f : b.FielderFactors) {
    // A power above 1 pushes factors away from 1: at 1.2, a factor of 1.2 becomes about 1.24 and
    // 0.8 about 0.77. Factors at or beyond 0.5 and 1.5 are left alone.
    if (f > 0.5 && f < 1.5) f = std::pow(f, power);
  }
}

void ConvertGroundBall() {
  game::CurrentPlay& play = game::Game().Play;
  // The cap is lower for the catcher, whose position factor of 50 would otherwise run far past it.
  const double cap = play.FielderPosition == kCatcher ? 1500 : 2000;
  if (Draw10000(std::min(GroundBallErrorChance(), cap))) {
    play.Result = game::ResultCode::GroundBallError;
    // The misplayed ball lies where the fielder stands, so the location drawn earlier is replaced.
    play.HitLocation = play.FielderPosition;
  }
}

void ConvertFlyBall() {
  game::CurrentPlay& play = game::Game().Play;
  if (Draw10000(std::min(FlyBallErrorChance(), 500.0))) {
    play.Result = game::ResultCode::FlyOutError;
    play.HitLocation = play.FielderPosition;
  }
}

bool NearTheLines(int location) {
  return location == 2 || location == 20 || location == 30 || location == 50 || location == 70 || location == 90;
}

void ConvertPopUp() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  double chance = PopUpErrorChance();
  const game::BaseState bases = g.Counts.BaseSituation;
  // In these spots the infield-fly rule has the batter out whether or not the ball is caught. The
  // chance is zeroed after it is worked out, so its draws have been made all the same.
  if (g.Counts.Outs < 2 && (bases == game::BaseState::FirstSecond || bases == game::BaseState::Loaded)) chance = 0;
  if (!Draw10000(chance)) return;
  play.Result = game::ResultCode::PopOutError;
  const int location = play.HitLocation;
  // Near the lines most of the misplays become foul errors, more often at locations 2 and 20 than
  // at the other four.
  if (((location == 2 || location == 20) && store::RandomInt(10) <= 8) ||
      ((location == 30 || location == 50 || location == 70 || location == 90) && store::RandomInt(10) <= 6)) {
    play.Result = game::ResultCode::FoulError;
  }
}

void ConvertStrikeout() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::CurrentPlay& play = g.Play;
  // By rule the batter cannot run on a missed third strike with first base occupied and fewer than
  // two outs.
  if (game::Occupied(c.BaseSituation, 1) && c.Outs < 2) return;
  const double chance = std::min(DroppedThirdStrikeChance(), 50.0);
  if (!(store::RandomInt(1000) <= chance) || play.Calls.BuntOn) return;
  play.Result = game::ResultCode::StrikeoutError;
  const store::PlayerRecord* catcher = game::FielderAt(kCatcher);
  const bool catcherNeverCaught = catcher != nullptr && catcher->Fielding(kCatcher, 1).G == 0;
  // The rarer result gets a second, likelier draw when the catcher has no games at the position in
  // stat set 1.
  if (store::RandomInt(100) == 1 || (catcherNeverCaught && store::RandomInt(20) == 1)) {
    play.Result = game::ResultCode::StrikeoutErrorSecond;
  }
  if (play.Result == game::ResultCode::StrikeoutErrorSecond && c.BaseSituation != game::BaseState::Empty) {
    // With runners on, the rarer result turns back into a plain strikeout, not into the ordinary
    // dropped third strike.
    play.Result = game::ResultCode::Strikeout;
  }
}

}  // namespace

double GroundBallErrorChance() {
  game::GameState& g = game::Game();
  const Fielder f = FielderOnPlay();
  if (f.player == nullptr) return 0;
  const int position = g.Play.FielderPosition;
  // A shortstop at .970 in a neutral era gives 0.03 * 10000 * 0.51 = 153. With neutral park and
  // fielder factors, the doubling and the 0.88 below make it about 269 in 10000.
  double chance = (1 - f.pct) * 10000 * EraFactor(*f.player, true) * kGroundBallPositionFactor[position];
  if (position == kCatcher && store::Sides().PlayerFatigue(g.Counts.FieldingSide, f.slot) == 1 &&
      store::League().LeagueRules.CatcherFatigue == 1) {
    // Adding 2 before multiplying lets fatigue tell even on a chance of 0, which becomes 2.6.
    chance = (chance + 2) * 1.3;
  }
  if (std::abs(game::Batter().Season - game::Pitcher().Season) < 30 || FielderFactorApplies(*f.player)) chance *= FielderFactor();
  // The park's infield: the pitcher, the basemen and the shortstop, not the catcher.
  if (position >= kPitcher && position <= 6 && position != kCatcher) {
    const int year = f.player->Season;
    g.Outcome.EraLeague = f.player->League;
    if (year > 0 && g.Outcome.EraLeague > 0) {
      // About half of a fielder's games are at home, so his percentage already holds half of his
      // park's effect. A home factor of 120 is divided out as 1.1, while a current park of 120
      // counts in full as 1.2.
      chance /= (InfieldErrorFactor(f.player->HomePark, year) + 100) / 200;
      chance *= InfieldErrorFactor(store::Ballparks().CurrentPark, year) / 100;
    }
  }
  chance *= 2;
  chance = AtLeastOneNowAndThen(chance);
  return chance * 0.88;
}

double FlyBallErrorChance() {
  const Fielder f = FielderOnPlay();
  if (f.player == nullptr) return 0;
  double chance = (1 - f.pct) * 10000 * EraFactor(*f.player, false);
  if (FielderFactorApplies(*f.player)) chance *= FielderFactor();
  // A fielder at .980 in a neutral era starts from 200, and the tenth leaves 20 in 10000.
  return AtLeastOneNowAndThen(chance * 0.1);
}

double PopUpErrorChance() {
  const game::CurrentPlay& play = game::Game().Play;
  const Fielder f = FielderOnPlay();
  if (f.player == nullptr) return 0;
  double chance = (1 - f.pct) * 1000 * (play.FielderPosition == kCatcher ? 2.8 : 0.1);
  chance = AtLeastOneNowAndThen(chance);
  // Near the lines the chance grows thirtyfold under a higher cap. A shortstop at .950 has 5, or
  // 150 there; a catcher at .950 has 140, and his 4200 there is cut to 800.
  return NearTheLines(play.HitLocation) ? std::min(chance * 30, 800.0) : std::min(chance, 200.0);
}

double DroppedThirdStrikeChance() {
  const store::PlayerRecord& pitcher = game::Pitcher();
  const store::PitchingStatLine& line = pitcher.Pitching[1];
  // The added 1 keeps a pitcher with no batters faced from dividing by zero. Ten wild pitches over
  // 699 batters give 2; a catcher with 9 passed balls in 104 games adds 3, for 5 in 1000.
  double chance = line.WP / (line.BF + 1.0) * 140;
  if (const store::PlayerRecord* catcher = game::FielderAt(kCatcher)) {
    chance += catcher->PassedBalls[1] / (catcher->Fielding(kCatcher, 1).G + 1.0) * 35;
  }
  return chance;
}

void ApplyErrorConversions() {
  const game::ResultCode result = game::Game().Play.Result;
  // Other results leave before the sharpening, so they do not use up its single run per game.
  if (result != game::ResultCode::Strikeout && result != game::ResultCode::PopOut && result != game::ResultCode::GroundBall &&
      result != game::ResultCode::FlyOut) {
    return;
  }
  SharpenFielderFactors();
  switch (result) {
    case game::ResultCode::GroundBall:
      ConvertGroundBall();
      break;
    case game::ResultCode::FlyOut:
      ConvertFlyBall();
      break;
    case game::ResultCode::PopOut:
      ConvertPopUp();
      break;
    default:
      ConvertStrikeout();
      break;
  }
}

}  // namespace zephra::engine
