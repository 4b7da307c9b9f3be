/*
 * Moves the balls and strikes on by the result code left in the current play.
 */
#include "engine/step/result/count_after_pitch.h"

#include "game/state.h"

namespace zephra::engine {

void UpdateCount() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  switch (g.Play.Result) {
    case game::ResultCode::Balk:
    case game::ResultCode::Pickoff:
    case game::ResultCode::Hidden:
    case game::ResultCode::HiddenFailed:
    case game::ResultCode::Steal:
      return;
    case game::ResultCode::Ball:
    case game::ResultCode::WildPitch:
    case game::ResultCode::PassedBall:
    case game::ResultCode::Pitchout:
    case game::ResultCode::CatcherPickoff:
      ++c.Balls;
      return;
    case game::ResultCode::Strike:
      ++c.Strikes;
      return;
    case game::ResultCode::Foul:
    case game::ResultCode::FoulError:
      // With three strikes for a strikeout, a foul takes one strike to two, but two stays two,
      // since 2 + 1 < 3 fails.
      if (c.Strikes + 1 < c.StrikesForStrikeout) ++c.Strikes;
      return;
    case game::ResultCode::CatcherDinged:
      if (c.Strikes < c.StrikesForStrikeout - 1) ++c.Strikes;
      return;
    default:
      // Any code without a case above lands here, so a new result that keeps the plate appearance
      // alive needs its own case.
      c.Balls = 0;
      c.Strikes = 0;
      c.PlateAppearancePitches = 0;
      return;
  }
}

}  // namespace zephra::engine
