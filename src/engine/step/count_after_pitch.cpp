/*
 * Brings the balls and strikes up to date from the result of the last pitch; results that are no
 * pitch to the batter leave the count alone.
 */
#include "engine/step/count_after_pitch.h"

#include "engine/state.h"

namespace zephra::engine {

void UpdateCount() {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  switch (g.Play.Result) {
    case ResultCode::Balk:
    case ResultCode::Pickoff:
    case ResultCode::Hidden:
    case ResultCode::HiddenFailed:
    case ResultCode::Steal:
      return;
    case ResultCode::Ball:
    case ResultCode::WildPitch:
    case ResultCode::PassedBall:
    case ResultCode::Pitchout:
    case ResultCode::CatcherPickoff:
      ++c.Balls;
      return;
    case ResultCode::Strike:
      ++c.Strikes;
      return;
    case ResultCode::Foul:
    case ResultCode::FoulError:
      // A foul never completes a strikeout: with three strikes needed, a count of two stays at
      // two.
      if (c.Strikes + 1 < c.StrikesForStrikeout) ++c.Strikes;
      return;
    case ResultCode::CatcherDinged:
      if (c.Strikes < c.StrikesForStrikeout - 1) ++c.Strikes;
      return;
    default:
      // Every result not named above clears the count for the next batter.
      c.Balls = 0;
      c.Strikes = 0;
      c.PlateAppearancePitches = 0;
      return;
  }
}

}  // namespace zephra::engine
