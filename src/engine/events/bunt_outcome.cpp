#include "engine/events/bunt_outcome.h"

#include <algorithm>

#include "engine/outcome/matchup_players.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

// Bunting ratings are stored plus 100.
int Rating(int stored) { return stored - 100; }

int FieldingValue(int position) {
  const GameCounts& c = Game().Counts;
  const int slot = c.Fielders(c.FieldingSide, position);
  if (!store::PerSlot<int>::Contains(c.FieldingSide, slot)) return 0;
  return store::FieldingTables().FieldingValues(c.FieldingSide, slot)[position];
}

// The catcher, the first baseman and the third baseman field bunts.
constexpr int kBuntFielders[3] = {2, 3, 5};

bool TwoStrikes() {
  const GameCounts& c = Game().Counts;
  return c.Strikes + 1 == c.StrikesForStrikeout;
}

void DecideKind() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  BuntKind& kind = g.Play.BuntKind;
  kind = c.BaseSituation == BaseState::Empty || c.Outs == 2 ? BuntKind::ForHit : BuntKind::Sacrifice;
  if (g.Play.Calls.Bunt != BuntKind::None) kind = g.Play.Calls.Bunt;
}

double BuntForHitChance() {
  const GameState& g = Game();
  const int rating = Rating(Batter().BuntHit);
  double c = g.Outcome.BatterEraSeason <= store::RandomInt(50) + 1929 ? 23 : 26;
  c += 5 * (rating - 7.5);
  for (int position : kBuntFielders) c = c - FieldingValue(position) + 6;
  if (rating <= store::RandomInt(3)) c *= store::NextRandom();
  const InfieldAlignment infield = g.Play.Calls.Infield;
  if (infield == InfieldAlignment::Corners || infield == InfieldAlignment::In) {
    c *= 0.2;
  } else if (infield == InfieldAlignment::InThird) {
    c *= 0.5;
  }
  if (g.Counts.Outs == 2) c *= 0.8;
  return c;
}

double SacrificeChance() {
  const GameState& g = Game();
  const GameCounts& counts = g.Counts;
  const int rating = Rating(Batter().BuntSac);
  double c = 80 + 5 * (rating - 6.5) - (rating == 0 ? 20 : 0);
  for (int position : kBuntFielders) c += 12 - 2 * FieldingValue(position);
  if (g.Play.Calls.SqueezeOn) {
    const store::PlayerRecord* runner = RunnerAt(3);
    c += 3 * (runner != nullptr ? runner->BaseRun : 0) - 18;
  }
  const InfieldAlignment infield = g.Play.Calls.Infield;
  if (infield == InfieldAlignment::Corners || infield == InfieldAlignment::In) {
    c = 0.85 * c - 5;
  } else if (infield == InfieldAlignment::InThird) {
    c = 0.9 * c - 3;
  } else {
    c *= 1.1;
  }
  c = std::max(c, 5.0 * rating);
  if (counts.BaseSituation != BaseState::First && counts.BaseSituation != BaseState::FirstThird) c *= 0.8;
  if (counts.BaseSituation == BaseState::Second) c = 1.3 * c + 10;
  if (rating == 0 && store::RandomInt(10) <= 9) c = 0;
  return c;
}

// A poor bunt often goes foul, the more so for a poor bunter.
void MayGoFoul() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  ResultCode& result = g.Play.Result;
  const store::PlayerRecord& b = Batter();
  const int v = Rating(c.BaseSituation == BaseState::Empty ? b.BuntHit : b.BuntSac);
  const auto foulIf = [&result](bool test) {
    if (test) result = ResultCode::Foul;
  };
  foulIf(v <= store::RandomInt(3) && store::RandomInt(10) <= 9);
  foulIf(v <= store::RandomInt(2) - 1 && store::RandomInt(10) <= 9);
  foulIf(v == 0 && store::RandomInt(10) <= 9);
  foulIf(store::RandomInt(10) <= store::RandomInt(3));
  foulIf(v <= store::RandomInt(6) && store::RandomInt(10) <= 3);
  foulIf(v <= store::RandomInt(3) && store::RandomInt(10) <= 3);
  if (c.BaseSituation != BaseState::Empty) foulIf(Occupied(c.BaseSituation, 3) && store::RandomInt(10) <= 3);
  if (result == ResultCode::Foul && TwoStrikes()) result = ResultCode::Strikeout;
}

// In pitch-by-pitch play a poor bunter often lets the pitch go by.
void MayTakeThePitch() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  ResultCode& result = g.Play.Result;
  const double take = std::clamp(39 - (Rating(Batter().BuntSac) - 6.5) * 4, 5.0, 95.0);
  if (!(store::RandomInt(100) <= take)) return;
  result = TwoStrikes() ? ResultCode::Strikeout : ResultCode::Strike;
  if (store::RandomInt(2) == 1) result = c.Balls + 1 >= c.BallsForWalk ? ResultCode::Walk : ResultCode::Ball;
}

}  // namespace

double BuntSuccessChance() {
  return Game().Play.BuntKind == BuntKind::ForHit ? BuntForHitChance() : SacrificeChance();
}

void DecideBuntOutcome() {
  GameState& g = Game();
  ResultCode& result = g.Play.Result;
  DecideKind();
  double c = BuntSuccessChance();
  if (TwoStrikes()) c *= 0.5;
  c = std::min(c, 95.0);
  if (g.Counts.BaseSituation == BaseState::Empty && c > 55) c = store::RandomInt(10) + 50;
  c = std::max(c, 1.0);
  result = store::RandomInt(100) < c ? ResultCode::GoodBunt : ResultCode::BadBunt;
  if (result == ResultCode::BadBunt) MayGoFoul();
  if (g.PitchByPitchMode == 1) MayTakeThePitch();
}

}  // namespace zephra::engine
