/*
 * Turns the batter's season home run rate into a random carry and leaves it in the step state.
 */
#include "engine/step/result/home_run_distance.h"

#include <cmath>

#include "game/helpers/matchup_players.h"
#include "game/state.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"

namespace zephra::engine {

void DrawHomeRunDistance() {
  game::GameState& g = game::Game();
  const store::PlayerRecord* batter = game::PlayerAt(g.Counts.BattingSide, g.Counts.CurrentBatter);
  const store::BattingStatLine season = batter != nullptr ? batter->SeasonBatting : store::BattingStatLine{};
  // The added 1.0 keeps zero at-bats from dividing by zero. 30 homers in 599 at-bats give 31 to
  // the power 1.05, about 36.8, so `reach` is drawn up to 38.
  double y = std::pow(season.HR / (season.AB + 1.0) * 600 + 1, 1.05);
  const int r = store::RandomInt(30);
  if (store::RandomInt(10) == 1 && y > r + 30) y += store::RandomInt(20);
  const int reach = store::RandomInt(static_cast<int>(store::RoundHalfEven(y + 1)));
  g.Step.HomeRunDistance = 370 + reach + store::RandomInt(20);
}

}  // namespace zephra::engine
