/*
 * Turns the continuation code kept in the current play into a call of the matching handler, by way
 * of one fixed table. LeaveContinuation stores the code, ContinuationRunsAtOnce answers whether
 * the caller should run it straight away, and both Run functions find the handler through
 * HandlerOf.
 */
#include "engine/frame/hand_on.h"

#include <array>

#include "engine/runners/runner_advance.h"
#include "game/state.h"

namespace zephra::engine {

namespace {

struct Phase {
  game::ContinuationCode Code;
  void (*Run)();
};

// The wild pitch and the passed ball share a handler, so a handler alone does not tell which code
// was left.
constexpr std::array<Phase, 12> kPhases = {{
    {game::ContinuationCode::SingleContinue, &ContinueSingle},
    {game::ContinuationCode::StretchSingle, &StretchSingleToDouble},
    {game::ContinuationCode::DoubleContinue, &ContinueDouble},
    {game::ContinuationCode::StretchDouble, &StretchDoubleToTriple},
    {game::ContinuationCode::StretchTriple, &StretchTripleToHomeRun},
    {game::ContinuationCode::GroundBallContinue, &ContinueGroundBall},
    {game::ContinuationCode::FlyOutContinue, &ContinueFlyOut},
    {game::ContinuationCode::InfieldChanceContinue, &ContinueInfieldChance},
    {game::ContinuationCode::OutfieldChanceContinue, &ContinueOutfieldChance},
    {game::ContinuationCode::Steal13, &ContinueFirstAndThirdSteal},
    {game::ContinuationCode::ContinueBallWildPitch, &ContinueWildPitchPassedBall},
    {game::ContinuationCode::ContinueBallPassedBall, &ContinueWildPitchPassedBall},
}};

}  // namespace

void LeaveContinuation(game::ContinuationCode code) {
  game::CurrentPlay& play = game::Game().Play;
  play.Continuation = code;
  // Leaving None overwrites the code but does not lower a pending flag raised earlier.
  if (code != game::ContinuationCode::None) play.ContinuationPending = true;
}

bool ContinuationRunsAtOnce(RunAtOnce when) {
  const game::GameState& g = game::Game();
  if (g.PlayWithoutScreen) return true;
  // Here "N" is the zoom target that counts as not zooming.
  return when == RunAtOnce::WithoutScreenOrWhileZooming && !(g.ZoomTarget == std::string_view("N"));
}

ContinuationHandler HandlerOf(game::ContinuationCode code) {
  for (const Phase& phase : kPhases) {
    if (phase.Code == code) return phase.Run;
  }
  return nullptr;
}

void RunContinuation() {
  if (const ContinuationHandler run = HandlerOf(game::Game().Play.Continuation)) run();
}

void RunShownContinuation() {
  game::CurrentPlay& play = game::Game().Play;
  play.Advance.BaseCoachAnswer = false;
  play.Throw.RunnerGoesOnGrounder.Clear();
  play.GroundBall.ThrowHomeChoice = false;
  // Copied before the handler is called, so the code being run stays readable even if Continuation
  // changes meanwhile.
  play.ActiveContinuation = play.Continuation;
  RunContinuation();
}

}  // namespace zephra::engine
