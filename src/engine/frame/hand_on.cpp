#include "engine/frame/hand_on.h"

#include <array>

#include "engine/runners/runner_advance.h"
#include "engine/state.h"

namespace zephra::engine {

namespace {

struct Phase {
  ContinuationCode Code;
  void (*Run)();
};

constexpr std::array<Phase, 12> kPhases = {{
    {ContinuationCode::SingleContinue, &ContinueSingle},
    {ContinuationCode::StretchSingle, &StretchSingleToDouble},
    {ContinuationCode::DoubleContinue, &ContinueDouble},
    {ContinuationCode::StretchDouble, &StretchDoubleToTriple},
    {ContinuationCode::StretchTriple, &StretchTripleToHomeRun},
    {ContinuationCode::GroundBallContinue, &ContinueGroundBall},
    {ContinuationCode::FlyOutContinue, &ContinueFlyOut},
    {ContinuationCode::InfieldChanceContinue, &ContinueInfieldChance},
    {ContinuationCode::OutfieldChanceContinue, &ContinueOutfieldChance},
    {ContinuationCode::Steal13, &ContinueFirstAndThirdSteal},
    {ContinuationCode::ContinueBallWildPitch, &ContinueWildPitchPassedBall},
    {ContinuationCode::ContinueBallPassedBall, &ContinueWildPitchPassedBall},
}};

}  // namespace

void LeaveContinuation(ContinuationCode code) {
  CurrentPlay& play = Game().Play;
  play.Continuation = code;
  if (code != ContinuationCode::None) play.ContinuationPending = true;
}

bool ContinuationRunsAtOnce(RunAtOnce when) {
  const GameState& g = Game();
  if (g.PlayWithoutScreen) return true;
  return when == RunAtOnce::WithoutScreenOrWhileZooming && !(g.ZoomTarget == std::string_view("N"));
}

ContinuationHandler HandlerOf(ContinuationCode code) {
  for (const Phase& phase : kPhases) {
    if (phase.Code == code) return phase.Run;
  }
  return nullptr;
}

void RunContinuation() {
  if (const ContinuationHandler run = HandlerOf(Game().Play.Continuation)) run();
}

void RunShownContinuation() {
  CurrentPlay& play = Game().Play;
  play.Advance.BaseCoachAnswer = false;
  play.Throw.RunnerGoesOnGrounder.Clear();
  play.GroundBall.ThrowHomeChoice = false;
  play.ActiveContinuation = play.Continuation;
  RunContinuation();
}

}  // namespace zephra::engine
