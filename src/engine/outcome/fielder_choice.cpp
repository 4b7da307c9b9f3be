/*
 * Picks the fielder for a batted ball by a weighted draw over positions 1 to 9. The infield and
 * outfield choosers each clear the shared weights in the play state, fill them from a table by the
 * batter's hand and type, and adjust them for the result and the fielders' replay pace. Both then
 * hand over to DrawFielderFromWeights, which writes the chosen position. Weights are rounded at
 * every step, so the order of the scalings affects the outcome.
 */
#include "engine/outcome/fielder_choice.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "game/helpers/matchup_players.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

using Weights = store::Array1<int, 1, 9>;

// Sets the listed positions' weights.
void Assign(Weights& w, std::initializer_list<std::pair<int, int>> weights) {
  // Replaces the listed weights and leaves the others alone, so a later call overrides an earlier
  // one.
  for (const auto& [position, weight] : weights) w[position] = weight;
}

// Weights are whole numbers after every multiplication, halves to even.
void Scale(int& weight, double factor) { weight = static_cast<int>(store::RoundHalfEven(weight * factor)); }

// Spray (0), pull (1) and dead pull (2); any other type hits like a spray hitter.
int TypeIndex(int batterType) { return batterType == 1 || batterType == 2 ? batterType : 0; }

// Factors for a replay rate clearly above, slightly above, clearly below and slightly below the
// real one. Values under 1 take chances away from a fielder who is ahead of his real pace.
struct Balance {
  double FarAbove, Above, FarBelow, Below;
};

// Moves a weight by how a fielder's replay rate compares with his real one.
void BalanceReplay(int& weight, double replayRate, double realRate, const Balance& b) {
  const double f = replayRate / realRate;
  // The line between slight and clear is drawn anew each time, up to 5 percent from 1. A ratio of
  // 1.03 is clear with a draw of 0.4 (limit 1.02) but slight with 0.8 (limit 1.04). A ratio of
  // exactly 1 leaves the weight alone.
  if (f > 1 + 0.05 * store::NextRandom()) {
    Scale(weight, b.FarAbove);
  } else if (f > 1) {
    Scale(weight, b.Above);
  } else if (f < 1 - 0.05 * store::NextRandom()) {
    Scale(weight, b.FarBelow);
  } else if (f < 1) {
    Scale(weight, b.Below);
  }
}

// Both callers test the result for null and then leave that position's weight as it is.
const store::PlayerRecord* FielderAt(int position) {
  const game::GameCounts& c = game::Game().Counts;
  return game::PlayerAt(c.FieldingSide, c.Fielders(c.FieldingSide, position));
}

// Balances a position's weight on its fielder's putouts per game, when his
// real and replay games and putouts are above the minimums.
void BalanceOnPutouts(Weights& w, int pos, int minGames, int minPutouts, const Balance& b) {
  const store::PlayerRecord* f = FielderAt(pos);
  if (f == nullptr) return;
  const store::FieldingStatLine& real = f->Fielding(pos, 1);
  const store::FieldingStatLine& replay = f->Fielding(pos, 2);
  // These minimums also keep the divisions below from meeting zero games or a zero real rate.
  if (replay.G > minGames && real.G > minGames && replay.PO > minPutouts && real.PO > minPutouts) {
    BalanceReplay(w[pos], static_cast<double>(replay.PO) / replay.G, static_cast<double>(real.PO) / real.G, b);
  }
}

// Pop-ups and liners are judged on putouts, ground balls on assists; any other result leaves the
// weights untouched.
void InfieldReplayBalance(Weights& w, game::ResultCode result) {
  static constexpr Balance kInfield{0.5, 0.8, 1.5, 1.2};
  for (int pos = 1; pos <= 6; ++pos) {
    if (result == game::ResultCode::PopOut || result == game::ResultCode::LineOut) {
      BalanceOnPutouts(w, pos, 3, 3, kInfield);
      continue;
    }
    const store::PlayerRecord* f = FielderAt(pos);
    if (result != game::ResultCode::GroundBall || f == nullptr) continue;
    const store::FieldingStatLine& real = f->Fielding(pos, 1);
    const store::FieldingStatLine& replay = f->Fielding(pos, 2);
    // The games required are drawn at random, so balancing sets in gradually as games add up
    // rather than at a fixed point.
    if (replay.G > store::RandomInt(10) + 3 && real.G > store::RandomInt(25) + 5 && replay.A > 3 && real.A > 3) {
      BalanceReplay(w[pos], static_cast<double>(replay.A) / replay.G, static_cast<double>(real.A) / real.G, kInfield);
    }
  }
}

// Steps run from general to specific, each overwriting the last: defaults, infield alignment,
// runners, then a bad bunt.
void BuntWeights(Weights& w, game::ResultCode result) {
  const game::GameState& g = game::Game();
  Assign(w, {{1, 20}, {2, 40}});
  if (game::Batter().Season < store::RandomInt(20) + 1890) Scale(w[2], 1.3);
  Assign(w, {{3, 10}, {4, 1}, {5, 12}, {6, 1}});
  switch (g.Play.Calls.Infield) {
    case game::InfieldAlignment::In:
      Assign(w, {{3, 40}, {4, 1}, {5, 40}, {6, 1}});
      break;
    case game::InfieldAlignment::Corners:
      Assign(w, {{3, 40}, {5, 40}});
      break;
    case game::InfieldAlignment::InThird:
      Assign(w, {{3, 1}, {5, 25}});
      break;
    default:
      break;
  }
  // Overrides the alignment: third drops from 40 to 25 with the infield or corners in, and rises
  // from 12 to 25 in the default setting.
  if (game::Occupied(g.Counts.BaseSituation, 2)) w[5] = 25;
  if (g.Counts.BaseSituation == game::BaseState::First) w[3] = 25;
  if (result == game::ResultCode::BadBunt) w[2] = 50;
}

}  // namespace

void ChooseInfielder() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const game::PitchCalls& calls = g.Play.Calls;
  const game::ResultCode result = g.Play.Result;
  Weights& w = g.Play.FielderWeights;
  // Clearing also zeroes the outfield, which stays at 0 through the draw and cannot be picked for
  // an infield play.
  w = {};
  Assign(w, {{1, 8}, {2, result == game::ResultCode::PopOut ? 20 : 2}});
  if (calls.BuntOn) Assign(w, {{1, 25}, {2, 45}});

  // (batter's hand, type) -> first, second, third, short
  static constexpr int kInfield[2][3][4] = {
      {{8, 28, 10, 18}, {25, 35, 2, 8}, {45, 27, 1, 3}},
      {{10, 20, 19, 30}, {3, 10, 45, 30}, {1, 5, 55, 30}},
  };
  const int hand = g.Outcome.BatterHand;
  // For any other hand value, first to short stay at 0 unless a bunt or bang-bang play sets them
  // below.
  if (hand == 1 || hand == 2) {
    const int* row = kInfield[hand - 1][TypeIndex(game::Batter().BatterType)];
    for (int pos = 3; pos <= 6; ++pos) w[pos] = row[pos - 3];
  }

  switch (result) {
    case game::ResultCode::GroundBall:
      Scale(w[1], 1.15);
      // The usual catcher weight of 2 comes to at most 0.1 here and rounds to 0; only the bunt
      // weight of 45 can survive, as 2 at most.
      Scale(w[2], store::NextRandom() * 0.05);
      Scale(w[3], 1.3);
      Scale(w[4], 1.1);
      Scale(w[6], 1.15);
      break;
    case game::ResultCode::LineOut:
      Scale(w[1], 0.3);
      w[2] = 0;
      Scale(w[3], 0.7);
      Scale(w[4], 1.1);
      Scale(w[6], 0.9);
      break;
    case game::ResultCode::PopOut:
      Scale(w[1], 0.001);
      Scale(w[2], 1.2);
      break;
    case game::ResultCode::GoodBunt:
    case game::ResultCode::BadBunt:
      BuntWeights(w, result);
      break;
    default:
      break;
  }
  InfieldReplayBalance(w, result);
  if (g.Play.BangBangPlay) {
    // Throws away everything worked out so far, but the bunt and result scalings below still apply
    // to the new weights.
    w = {};
    Assign(w, {{1, 15}, {3, 10}, {4, 10}, {5, 75}, {6, 90}});
  }
  if (calls.BuntOn && (c.BaseSituation == game::BaseState::FirstSecond || c.BaseSituation == game::BaseState::Loaded)) {
    // With third at 25 this leaves 3.75, rounded to 4, and the added weight shifts the play to
    // pitcher and catcher.
    Scale(w[5], 0.15);
    w[1] += 10;
    w[2] += 20;
  }
  if (calls.BuntOn) Assign(w, {{4, 0}, {6, 0}});
  Scale(w[2], 0.85);
  if (result == game::ResultCode::PopOut) {
    Scale(w[2], 0.9);
    Scale(w[5], 1.25);
    Scale(w[6], 1.35);
  }
  if (result == game::ResultCode::GroundBall) {
    const bool doublePlayChance = c.Outs < 2 && game::Occupied(c.BaseSituation, 1);
    Scale(w[1], 0.97);
    Scale(w[2], 1.2);
    Scale(w[3], 1.3);
    if (doublePlayChance) Scale(w[3], 0.95);
    Scale(w[4], 1.05);
    Scale(w[5], 1.05);
    Scale(w[6], 1.1);
    // A double-play chance favours the shortstop. For a spray hitter of hand 2, with no replay
    // change, 30 goes to 34, then 37, and ends at 52 with the chance or 35 without.
    Scale(w[6], doublePlayChance ? 1.4 : 0.95);
  }
  DrawFielderFromWeights();
}

void ChooseOutfielder() {
  game::GameState& g = game::Game();
  const game::ResultCode result = g.Play.Result;
  Weights& w = g.Play.FielderWeights;
  g.Play.FielderPosition = 0;
  w = {};
  // (batter's hand, type) -> left, center, right
  static constexpr int kOutfield[2][3][3] = {
      {{16, 42, 30}, {3, 30, 60}, {1, 15, 75}},
      {{25, 42, 25}, {50, 35, 5}, {60, 25, 2}},
  };
  const int hand = g.Outcome.BatterHand;
  if (hand == 1 || hand == 2) {
    const int* row = kOutfield[hand - 1][TypeIndex(game::Batter().BatterType)];
    for (int pos = 7; pos <= 9; ++pos) w[pos] = row[pos - 7];
  }
  // The slight bands are 1, so only a clear difference from the real putout rate moves an
  // outfielder's weight.
  static constexpr Balance kOutfieldBalance{0.7, 1, 1.3, 1};
  for (int pos = 7; pos <= 9; ++pos) BalanceOnPutouts(w, pos, 5, 10, kOutfieldBalance);
  const bool longHit = result == game::ResultCode::Double || result == game::ResultCode::Triple;
  if ((longHit && store::RandomInt(3) == 1) || result == game::ResultCode::HomeRun) {
    const bool left = hand == 1;
    // Shifts the longest hits towards one side by the batter's hand. For a dead-pull hitter of
    // hand 1 the left-field weight of 1 becomes 0.2 and rounds to 0, which rules left field out.
    Scale(w[7], left ? 0.2 : 1.5);
    Scale(w[8], 0.7);
    Scale(w[9], left ? 1.5 : 0.2);
  }
  Scale(w[7], 0.9);
  Scale(w[8], 0.95);
  DrawFielderFromWeights();
  // Reached with a position of 0 when all weights are 0, as for a hand other than 1 or 2; one of
  // the three outfielders is then drawn evenly.
  if (g.Play.FielderPosition == 0) g.Play.FielderPosition = g.Play.HitLocation = store::RandomInt(3) + 6;
}

void DrawFielderFromWeights() {
  game::GameState& g = game::Game();
  Weights& w = g.Play.FielderWeights;
  // Scales the stored weights in place, so a second draw without refilling them would apply the
  // factors twice.
  for (int pos = 7; pos <= 9; ++pos) Scale(w[pos], g.Balance.OutfieldChanceFactors[pos]);
  const int most = *std::ranges::max_element(w);
  int& position = g.Play.FielderPosition;
  position = 0;
  // Without a positive weight the loop below could not work; position stays 0 for the caller to
  // handle.
  if (most <= 0) return;
  for (;;) {
    const int d = store::RandomInt(most);
    const int p = store::RandomInt(9);
    // Accepts a random position in proportion to its weight: with a top weight of 50, a position
    // at 25 passes half the time and one at 0 never. The top position passes on any d, so the loop
    // ends.
    if (w[p] >= d) {
      position = p;
      break;
    }
  }
  if (!g.Play.Calls.BuntOn) return;
  if (position == 4 || position == 6) position = 2;
  // Four in ten bunts drawn to third go to the pitcher or catcher instead, one in three of those
  // to the pitcher, and the hit location moves along with the fielder.
  if (position == 5 && store::RandomInt(10) <= 4) {
    position = store::RandomInt(3) == 1 ? 1 : 2;
    g.Play.HitLocation = position;
  }
}

}  // namespace zephra::engine
