/*
 * Replays a decided result for runners who have already scored, on a track that goes on past the
 * plate up to position 20. AdvanceScoredRunnerTrack gets a number of bases from TrackBases, drops
 * it to nothing in some two-out and unforced cases, and then moves each kept runner one position
 * per step. The result, BaseSituation and Outs are read from the shared game state as they stand,
 * so they must still describe the play being judged.
 */
#include "engine/bookkeeping/runner_track.h"

#include "engine/runs/runner_positions.h"
#include "game/state.h"

namespace zephra::engine {

namespace {

constexpr int kHome = 4;
constexpr int kLastTrackPosition = 20;

// The bases the result moves the track.
int TrackBases(game::ResultCode result, const game::CurrentPlay& play, game::BaseState bases) {
  // A walk with runners on first and second gives 1, with runners on first and third 0.
  const bool forceHome = bases == game::BaseState::FirstSecond || bases == game::BaseState::Loaded;
  switch (result) {
    case game::ResultCode::HitByPitch:
    case game::ResultCode::Walk:
      return forceHome ? 1 : 0;
    case game::ResultCode::PassedBall:
    case game::ResultCode::WildPitch:
    case game::ResultCode::Balk:
    case game::ResultCode::Single:
    case game::ResultCode::GoodBunt:
    case game::ResultCode::GroundBall:
    case game::ResultCode::GroundBallError:
      return 1;
    case game::ResultCode::Double:
      return 2;
    case game::ResultCode::Triple:
      return 3;
    case game::ResultCode::FlyOut:
    case game::ResultCode::FlyOutError:
      return game::IsLong(play.HitDepthDetail) ? 1 : 0;
    case game::ResultCode::PopOutError:
      return bases == game::BaseState::Loaded ? 1 : 0;
    default:
      return 0;
  }
}

// A walk, a hit batsman or a grounder moves the runners who scored only
// when a force reaches the plate.
bool NeedsForce(game::ResultCode result) {
  return result == game::ResultCode::Walk || result == game::ResultCode::HitByPitch || result == game::ResultCode::GroundBall ||
         result == game::ResultCode::GroundBallError;
}

}  // namespace

void AdvanceScoredRunnerTrack() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const game::ResultCode result = g.Play.Result;
  if (result == game::ResultCode::HomeRun) {
    for (int& bases : c.RunnerMisplayBases) bases = 0;
    return;
  }
  int n = TrackBases(result, g.Play, c.BaseSituation);
  // With two outs these results move nobody: a long fly out worth 1 becomes 0, while the error
  // results keep their base.
  if (c.Outs == 2 && (result == game::ResultCode::GroundBall || result == game::ResultCode::FlyOut)) n = 0;
  const bool forced = game::Occupied(c.BaseSituation, 1) && game::Occupied(c.BaseSituation, 2);
  if (NeedsForce(result) && !forced) return;
  const bool grounder = result == game::ResultCode::GroundBall || result == game::ResultCode::GroundBallError;
  for (int step = 0; step < n; ++step) {
    // Going from the top down keeps a runner just moved to i + 1 from being met again in the same
    // step. Starting at 19 keeps i + 1 within the track.
    for (int i = kLastTrackPosition - 1; i >= kHome; --i) {
      if (c.RunnerOnBase[i] == 0) continue;
      MoveKeptRunner(c, i);
      // Read at i + 1 because the runner has moved; a count of 0 stays 0.
      if (grounder && c.RunnerMisplayBases[i + 1] > 0) ++c.RunnerMisplayBases[i + 1];
    }
  }
}

}  // namespace zephra::engine
