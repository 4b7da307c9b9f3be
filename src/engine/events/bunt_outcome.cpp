/*
 * Settles a bunt by first fixing its kind, then working out a percentage from the batter, the
 * fielders and the infield, and rolling against it. A bad bunt gets several chances to turn foul,
 * and in pitch-by-pitch play the batter may let the pitch go by, which overrides everything before
 * it. The kind must be decided before the chance is asked for, since the chance formula is picked
 * by it.
 */
#include "engine/events/bunt_outcome.h"

#include <algorithm>

#include "game/helpers/matchup_players.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// Bunting ratings are stored plus 100.
int Rating(int stored) { return stored - 100; }

int FieldingValue(int position) {
  const game::GameCounts& c = game::Game().Counts;
  const int slot = c.Fielders(c.FieldingSide, position);
  // An unfilled position rates 0, which raises the chance of the bunt.
  if (!store::PerSlot<int>::Contains(c.FieldingSide, slot)) return 0;
  return store::FieldingTables().FieldingValues(c.FieldingSide, slot)[position];
}

// The catcher, the first baseman and the third baseman field bunts.
constexpr int kBuntFielders[3] = {2, 3, 5};

bool TwoStrikes() {
  const game::GameCounts& c = game::Game().Counts;
  return c.Strikes + 1 == c.StrikesForStrikeout;
}

void DecideKind() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::BuntKind& kind = g.Play.BuntKind;
  // The situation gives only a default; a kind already called replaces it on the next line.
  kind = c.BaseSituation == game::BaseState::Empty || c.Outs == 2 ? game::BuntKind::ForHit : game::BuntKind::Sacrifice;
  if (g.Play.Calls.Bunt != game::BuntKind::None) kind = g.Play.Calls.Bunt;
}

double BuntForHitChance() {
  const game::GameState& g = game::Game();
  const int rating = Rating(game::Batter().BuntHit);
  double c = g.Outcome.BatterEraSeason <= store::RandomInt(50) + 1929 ? 23 : 26;
  // A rating of 8 adds 2.5 and a rating of 5 takes off 12.5.
  c += 5 * (rating - 7.5);
  // A fielder rated 6 changes nothing; each point above takes one off, each point below adds one.
  for (int position : kBuntFielders) c = c - FieldingValue(position) + 6;
  if (rating <= store::RandomInt(3)) c *= store::NextRandom();
  const game::InfieldAlignment infield = g.Play.Calls.Infield;
  if (infield == game::InfieldAlignment::Corners || infield == game::InfieldAlignment::In) {
    c *= 0.2;
  } else if (infield == game::InfieldAlignment::InThird) {
    c *= 0.5;
  }
  if (g.Counts.Outs == 2) c *= 0.8;
  return c;
}

double SacrificeChance() {
  const game::GameState& g = game::Game();
  const game::GameCounts& counts = g.Counts;
  const int rating = Rating(game::Batter().BuntSac);
  // A rating of 6 starts at 77.5. A rating of 0 starts at 80 - 32.5 - 20 = 27.5.
  double c = 80 + 5 * (rating - 6.5) - (rating == 0 ? 20 : 0);
  for (int position : kBuntFielders) c += 12 - 2 * FieldingValue(position);
  if (g.Play.Calls.SqueezeOn) {
    const store::PlayerRecord* runner = game::RunnerAt(3);
    // On a squeeze a runner rated 6 is neutral and an 8 adds 6; with no runner found the full 18
    // comes off.
    c += 3 * (runner != nullptr ? runner->BaseRun : 0) - 18;
  }
  const game::InfieldAlignment infield = g.Play.Calls.Infield;
  if (infield == game::InfieldAlignment::Corners || infield == game::InfieldAlignment::In) {
    c = 0.85 * c - 5;
  } else if (infield == game::InfieldAlignment::InThird) {
    c = 0.9 * c - 3;
  } else {
    c *= 1.1;
  }
  // A good bunter keeps a floor whatever the defence, 40 for a rating of 8, but the base factors
  // below still apply to it.
  c = std::max(c, 5.0 * rating);
  if (counts.BaseSituation != game::BaseState::First && counts.BaseSituation != game::BaseState::FirstThird) c *= 0.8;
  // With a runner on second only, both factors apply: 60 becomes 48, then 72.4.
  if (counts.BaseSituation == game::BaseState::Second) c = 1.3 * c + 10;
  if (rating == 0 && store::RandomInt(10) <= 9) c = 0;
  return c;
}

// A poor bunt often goes foul, the more so for a poor bunter.
void MayGoFoul() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::ResultCode& result = g.Play.Result;
  const store::PlayerRecord& b = game::Batter();
  const int v = Rating(c.BaseSituation == game::BaseState::Empty ? b.BuntHit : b.BuntSac);
  // The test can only turn the result foul, never back, so each call below is one more chance for
  // a foul.
  const auto foulIf = [&result](bool test) {
    if (test) result = game::ResultCode::Foul;
  };
  foulIf(v <= store::RandomInt(3) && store::RandomInt(10) <= 9);
  foulIf(v <= store::RandomInt(2) - 1 && store::RandomInt(10) <= 9);
  foulIf(v == 0 && store::RandomInt(10) <= 9);
  foulIf(store::RandomInt(10) <= store::RandomInt(3));
  foulIf(v <= store::RandomInt(6) && store::RandomInt(10) <= 3);
  foulIf(v <= store::RandomInt(3) && store::RandomInt(10) <= 3);
  if (c.BaseSituation != game::BaseState::Empty) foulIf(game::Occupied(c.BaseSituation, 3) && store::RandomInt(10) <= 3);
  // Done after all the foul tests, so that a foul from any of them counts as the last strike.
  if (result == game::ResultCode::Foul && TwoStrikes()) result = game::ResultCode::Strikeout;
}

// In pitch-by-pitch play a poor bunter often lets the pitch go by.
void MayTakeThePitch() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::ResultCode& result = g.Play.Result;
  // The sacrifice rating is used for either kind of bunt: a 9 gives 29 percent and a 0 gives 65.
  const double take = std::clamp(39 - (Rating(game::Batter().BuntSac) - 6.5) * 4, 5.0, 95.0);
  if (!(store::RandomInt(100) <= take)) return;
  // Replaces whatever the bunt had produced, even a good one.
  result = TwoStrikes() ? game::ResultCode::Strikeout : game::ResultCode::Strike;
  if (store::RandomInt(2) == 1) result = c.Balls + 1 >= c.BallsForWalk ? game::ResultCode::Walk : game::ResultCode::Ball;
}

}  // namespace

double BuntSuccessChance() {
  return game::Game().Play.BuntKind == game::BuntKind::ForHit ? BuntForHitChance() : SacrificeChance();
}

void DecideBuntOutcome() {
  game::GameState& g = game::Game();
  game::ResultCode& result = g.Play.Result;
  DecideKind();
  double c = BuntSuccessChance();
  if (TwoStrikes()) c *= 0.5;
  c = std::min(c, 95.0);
  // With the bases empty a high chance is not just capped but drawn anew from 50 upward.
  if (g.Counts.BaseSituation == game::BaseState::Empty && c > 55) c = store::RandomInt(10) + 50;
  // Together with the cap of 95 this leaves some room for both success and failure.
  c = std::max(c, 1.0);
  result = store::RandomInt(100) < c ? game::ResultCode::GoodBunt : game::ResultCode::BadBunt;
  if (result == game::ResultCode::BadBunt) MayGoFoul();
  if (g.PitchByPitchMode == 1) MayTakeThePitch();
}

}  // namespace zephra::engine
