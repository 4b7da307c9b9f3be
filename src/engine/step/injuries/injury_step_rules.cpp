/*
 * Answers three questions for the injury checks from the current game state and the bench table,
 * changing neither. Missing data comes back as 0, which callers must treat as none.
 */
#include "engine/step/injuries/injury_step_rules.h"

#include <algorithm>
#include <array>

#include "game/state.h"
#include "manager/state.h"

namespace zephra::engine {

// One failed condition is enough to end the phase in CheckInjuriesOnPlay, event checks included.
bool QuietPlay() {
  constexpr std::array<game::ResultCode, 6> kPitchOnly = {game::ResultCode::Ball,           game::ResultCode::Strike,
                                                    game::ResultCode::Foul,           game::ResultCode::CatcherPickoff,
                                                    game::ResultCode::CatcherDinged, game::ResultCode::Pickoff};
  const game::CurrentPlay& play = game::Game().Play;
  const game::PitchStrategy strategy = play.Calls.Strategy;
  return play.Continuation == game::ContinuationCode::None && !play.Calls.RunnersGoing &&
         strategy != game::PitchStrategy::Pitchout && strategy != game::PitchStrategy::Pickoff &&
         std::ranges::find(kPitchOnly, play.Result) == kPitchOnly.end() && !play.HitAndRunMissed;
}

int BatterLineupPosition() {
  const game::GameCounts& c = game::Game().Counts;
  const int spot = c.BattingSpot[c.BattingSide];
  // The spot is range-checked before it is used as an index.
  return spot >= 1 && spot <= game::kLineupSpots ? c.BattingOrderPosition(c.BattingSide, spot) : 0;
}

int RelieversLeft(int side) {
  const auto& relievers = manager::Bench().AvailableRelieverCount;
  // A side not in the table counts as 0, so checks needing more than two relievers turn its
  // players down.
  return relievers.Contains(side) ? relievers[side] : 0;
}

}  // namespace zephra::engine
