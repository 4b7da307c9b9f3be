#include "engine/bookkeeping/runner_track.h"

#include "engine/runs/runner_positions.h"
#include "engine/state.h"

namespace zephra::engine {

namespace {

constexpr int kHome = 4;
constexpr int kLastTrackPosition = 20;

// The bases the result moves the track.
int TrackBases(ResultCode result, const CurrentPlay& play, BaseState bases) {
  const bool forceHome = bases == BaseState::FirstSecond || bases == BaseState::Loaded;
  switch (result) {
    case ResultCode::HitByPitch:
    case ResultCode::Walk:
      return forceHome ? 1 : 0;
    case ResultCode::PassedBall:
    case ResultCode::WildPitch:
    case ResultCode::Balk:
    case ResultCode::Single:
    case ResultCode::GoodBunt:
    case ResultCode::GroundBall:
    case ResultCode::GroundBallError:
      return 1;
    case ResultCode::Double:
      return 2;
    case ResultCode::Triple:
      return 3;
    case ResultCode::FlyOut:
    case ResultCode::FlyOutError:
      return IsLong(play.HitDepthDetail) ? 1 : 0;
    case ResultCode::PopOutError:
      return bases == BaseState::Loaded ? 1 : 0;
    default:
      return 0;
  }
}

// A walk, a hit batsman or a grounder moves the runners who scored only
// when a force reaches the plate.
bool NeedsForce(ResultCode result) {
  return result == ResultCode::Walk || result == ResultCode::HitByPitch || result == ResultCode::GroundBall ||
         result == ResultCode::GroundBallError;
}

}  // namespace

void AdvanceScoredRunnerTrack() {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  const ResultCode result = g.Play.Result;
  if (result == ResultCode::HomeRun) {
    for (int& bases : c.RunnerMisplayBases) bases = 0;
    return;
  }
  int n = TrackBases(result, g.Play, c.BaseSituation);
  if (c.Outs == 2 && (result == ResultCode::GroundBall || result == ResultCode::FlyOut)) n = 0;
  const bool forced = Occupied(c.BaseSituation, 1) && Occupied(c.BaseSituation, 2);
  if (NeedsForce(result) && !forced) return;
  const bool grounder = result == ResultCode::GroundBall || result == ResultCode::GroundBallError;
  for (int step = 0; step < n; ++step) {
    for (int i = kLastTrackPosition - 1; i >= kHome; --i) {
      if (c.RunnerOnBase[i] == 0) continue;
      MoveKeptRunner(c, i);
      if (grounder && c.RunnerMisplayBases[i + 1] > 0) ++c.RunnerMisplayBases[i + 1];
    }
  }
}

}  // namespace zephra::engine
