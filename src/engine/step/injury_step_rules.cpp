/*
 * Answers, without changing any state, what the injury checks ask before acting: whether the play
 * was a quiet one, which position the batter up holds, and how many relievers remain on a bench
 * count the caller must already have built.
 */
#include "engine/step/injury_step_rules.h"

#include <algorithm>
#include <array>

#include "engine/state.h"
#include "manager/state.h"

namespace zephra::engine {

bool QuietPlay() {
  constexpr std::array<ResultCode, 6> kPitchOnly = {ResultCode::Ball,           ResultCode::Strike,
                                                    ResultCode::Foul,           ResultCode::CatcherPickoff,
                                                    ResultCode::CatcherDinged, ResultCode::Pickoff};
  const CurrentPlay& play = Game().Play;
  const PitchStrategy strategy = play.Calls.Strategy;
  // Every condition must hold: a single listed result, a pitchout or runners on the move rules the
  // play out.
  return play.Continuation == ContinuationCode::None && !play.Calls.RunnersGoing &&
         strategy != PitchStrategy::Pitchout && strategy != PitchStrategy::Pickoff &&
         std::ranges::find(kPitchOnly, play.Result) == kPitchOnly.end() && !play.HitAndRunMissed;
}

int BatterLineupPosition() {
  const GameCounts& c = Game().Counts;
  const int spot = c.BattingSpot[c.BattingSide];
  // A spot outside the order gives 0 instead of indexing it.
  return spot >= 1 && spot <= kLineupSpots ? c.BattingOrderPosition(c.BattingSide, spot) : 0;
}

int RelieversLeft(int side) {
  const auto& relievers = manager::Bench().AvailableRelieverCount;
  return relievers.Contains(side) ? relievers[side] : 0;
}

}  // namespace zephra::engine
