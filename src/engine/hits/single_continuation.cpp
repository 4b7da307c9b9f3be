#include <algorithm>

#include "engine/frame/hand_on.h"
#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/frame/play_runners.h"
#include "engine/game/play_lines.h"
#include "engine/hits/single_aftermath.h"
#include "engine/hits/single_steps.h"
#include "engine/state.h"
#include "narration/phrase_builders.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

// Whether the kind lets a slow lead runner be held.
bool HoldsOnKind() {
  const CurrentPlay& play = Game().Play;
  switch (play.BattedBallType) {
    case BattedBall::Liner:
    case BattedBall::Bloop:
      return true;
    case BattedBall::Grounder:
      if (play.HitDepth == BallDepth::Long || play.HitDepth == BallDepth::LongPlus) return true;
      return play.HitDepth == BallDepth::Medium && OneIn(2);
    default:
      return false;
  }
}

ContinuationCode HoldSlowLeadRunner(ContinuationCode code) {
  const GameState& g = Game();
  const GameCounts& c = g.Counts;
  const PitchCalls& k = g.Play.Calls;
  if (c.Outs >= 2 || !OneIn(2) || k.HitAndRunOn || k.RunAndHitOn) return code;
  if (RunnerSpeed(g.Play.DecisionBase) > store::RandomInt(6) + 2) return code;
  if (c.RunnerOnBase[3] != 0 && store::RandomInt(10) <= 5 && HoldsOnKind()) code = ContinuationCode::None;
  if (c.RunnerOnBase[2] != 0 && store::RandomInt(10) <= 8 && HoldsOnKind()) code = ContinuationCode::None;
  return code;
}

bool StretchWanted() {
  const CurrentPlay& play = Game().Play;
  constexpr int kGaps[] = {78, 89, 70, 90, 4, 6};
  if (!(OneIn(4) || (OneIn(3) && BatterSpeed() <= store::RandomInt(10)))) return false;
  bool stretch = false;
  switch (play.BattedBallType) {
    case BattedBall::Grounder:
      // A long grounder's draw keeps the batter at first; a short one may go.
      if (OneIn(3)) {
        if (play.HitDepth == BallDepth::Long && OneIn(2)) stretch = false;
        if (play.HitDepth == BallDepth::Short && OneIn(2)) stretch = true;
      }
      break;
    case BattedBall::Bloop:
      if (OneIn(8)) stretch = true;
      if (OneOf(play.HitLocation, kGaps) && store::RandomInt(7) <= 2) stretch = true;
      break;
    case BattedBall::Liner:
      if (OneIn(8)) stretch = true;
      if (OneOf(play.HitLocation, kGaps) && store::RandomInt(9) <= 5) stretch = true;
      break;
    default:
      break;
  }
  return stretch;
}

// The batter is held late in a game his side trails, at home late, after
// the throw back in was told, and on a bunt.
bool StretchAllowed() {
  const GameState& g = Game();
  const GameCounts& c = g.Counts;
  const int lead = c.TeamRuns[c.BattingSide] - c.TeamRuns[c.FieldingSide];
  if (c.Inning > 7 && lead <= -2) return false;
  if (c.BattingSide == 2 && c.Inning > 8) return false;
  return !g.Play.Single.ThrowBackInTold && !g.Play.Calls.BuntOn;
}

}  // namespace

bool ContinueAfterSingle() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  const GameCounts& c = g.Counts;
  const BattedBall kind = play.BattedBallType;
  if (play.OutfieldErrorFlag || kind == BattedBall::Pop) return true;
  SettleBases();
  ContinuationCode code = c.Outs < 3 ? ContinuationCode::SingleContinue : ContinuationCode::None;
  if (c.BaseSituation == BaseState::First || play.Single.RunnersExtraBase || kind == BattedBall::HighHop ||
      kind == BattedBall::GrounderThrowRare) {
    code = ContinuationCode::None;
  }
  code = HoldSlowLeadRunner(code);
  if (code == ContinuationCode::None && play.FielderPosition > 6 && kind != BattedBall::GrounderThrowRare &&
      OneIn(50) && FieldingPercentage(play.FielderPosition) < 0.9 + 0.1 * store::NextRandom()) {
    DescribeMissedCutoff();
  }
  if (code == ContinuationCode::SingleContinue && c.RunnerOnBase[3] != 0) {
    AddPlayLine({RunnerName(3), " ", Phrase(220)});
  }
  if (play.BasesBeforePlay == BaseState::Empty && StretchWanted() && StretchAllowed()) {
    narration::DescribeLookAtSecond();
    const int line = CurrentPlayLine();
    MarkStandardPlay(line);
    SetBallEnd(line, 1);
    code = ContinuationCode::StretchSingle;
    play.Single.AftermathToldFlag = true;
  }
  LeaveContinuation(code);
  if (code == ContinuationCode::None) return true;
  if (!ContinuationRunsAtOnce(RunAtOnce::WithoutScreen)) return false;
  RunContinuation();
  return true;
}

}  // namespace zephra::engine
