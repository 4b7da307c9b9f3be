/*
 * Decides whether play goes on after a single. ContinueAfterSingle settles the bases, picks a
 * continuation code, lets a slow lead runner be held or the batter try for second, and then stores
 * the code in one place. The helpers above it only judge and change no state of the play. A true
 * result means nothing is left pending from here; false means a continuation was stored but not
 * run.
 */
#include <algorithm>

#include "engine/frame/hand_on.h"
#include "engine/frame/play_runners.h"
#include "engine/hits/single_aftermath.h"
#include "engine/hits/single_steps.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// Whether the kind lets a slow lead runner be held.
bool HoldsOnKind() {
  const game::CurrentPlay& play = game::Game().Play;
  switch (play.BattedBallType) {
    case game::BattedBall::Liner:
    case game::BattedBall::Bloop:
      return true;
    // A grounder holds the runner when it went long, on an even draw at medium depth, and at no
    // other depth.
    case game::BattedBall::Grounder:
      if (play.HitDepth == game::BallDepth::Long || play.HitDepth == game::BallDepth::LongPlus) return true;
      return play.HitDepth == game::BallDepth::Medium && game::OneIn(2);
    default:
      return false;
  }
}

// Returns the code as given or None, so it can cancel a continuation but never start one.
game::ContinuationCode HoldSlowLeadRunner(game::ContinuationCode code) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const game::PitchCalls& k = g.Play.Calls;
  if (c.Outs >= 2 || !game::OneIn(2) || k.HitAndRunOn || k.RunAndHitOn) return code;
  // The limit runs from 3 to 8. A runner rated 5 stays a candidate for holding on four draws of
  // six, and one rated 9 is never held.
  if (game::RunnerSpeed(g.Play.DecisionBase) > store::RandomInt(6) + 2) return code;
  // A runner on third is held on 5 draws of 10 and one on second on 8 of 10. With both bases
  // taken, either test is enough to cancel.
  if (c.RunnerOnBase[3] != 0 && store::RandomInt(10) <= 5 && HoldsOnKind()) code = game::ContinuationCode::None;
  if (c.RunnerOnBase[2] != 0 && store::RandomInt(10) <= 8 && HoldsOnKind()) code = game::ContinuationCode::None;
  return code;
}

bool StretchWanted() {
  const game::CurrentPlay& play = game::Game().Play;
  constexpr int kGaps[] = {78, 89, 70, 90, 4, 6};
  if (!(game::OneIn(4) || (game::OneIn(3) && game::BatterSpeed() <= store::RandomInt(10)))) return false;
  bool stretch = false;
  switch (play.BattedBallType) {
    case game::BattedBall::Grounder:
      // A long grounder's draw keeps the batter at first; a short one may go.
      if (game::OneIn(3)) {
        if (play.HitDepth == game::BallDepth::Long && game::OneIn(2)) stretch = false;
        if (play.HitDepth == game::BallDepth::Short && game::OneIn(2)) stretch = true;
      }
      break;
    case game::BattedBall::Bloop:
      if (game::OneIn(8)) stretch = true;
      // The listed locations give a second chance beside the 1 in 8: 2 draws of 7 here, 5 of 9 for
      // a liner.
      if (game::OneOf(play.HitLocation, kGaps) && store::RandomInt(7) <= 2) stretch = true;
      break;
    case game::BattedBall::Liner:
      if (game::OneIn(8)) stretch = true;
      if (game::OneOf(play.HitLocation, kGaps) && store::RandomInt(9) <= 5) stretch = true;
      break;
    default:
      break;
  }
  return stretch;
}

// The batter is held late in a game his side trails, at home late, after
// the throw back in was told, and on a bunt.
bool StretchAllowed() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // The lead is seen from the batting side: 3 runs against 5 gives -2, which from the eighth
  // inning on keeps the batter at first.
  const int lead = c.TeamRuns[c.BattingSide] - c.TeamRuns[c.FieldingSide];
  if (c.Inning > 7 && lead <= -2) return false;
  if (c.BattingSide == 2 && c.Inning > 8) return false;
  return !g.Play.Single.ThrowBackInTold && !g.Play.Calls.BuntOn;
}

}  // namespace

bool ContinueAfterSingle() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const game::GameCounts& c = g.Counts;
  const game::BattedBall kind = play.BattedBallType;
  // An outfield error or a pop returns before the bases are settled here or a code is stored.
  if (play.OutfieldErrorFlag || kind == game::BattedBall::Pop) return true;
  SettleBases();
  game::ContinuationCode code = c.Outs < 3 ? game::ContinuationCode::SingleContinue : game::ContinuationCode::None;
  // With first alone occupied there is no lead runner to move on, so the code drops to None.
  if (c.BaseSituation == game::BaseState::First || play.Single.RunnersExtraBase || kind == game::BattedBall::HighHop ||
      kind == game::BattedBall::GrounderThrowRare) {
    code = game::ContinuationCode::None;
  }
  // Holding comes before the missed cut-off, so a code cancelled here also opens the way to that
  // line.
  code = HoldSlowLeadRunner(code);
  // Positions above 6 are the outfielders. The bar starts at 0.9 and rises with the draw, so a
  // lower fielding percentage misses the cut-off man more often.
  if (code == game::ContinuationCode::None && play.FielderPosition > 6 && kind != game::BattedBall::GrounderThrowRare &&
      game::OneIn(50) && game::FieldingPercentage(play.FielderPosition) < 0.9 + 0.1 * store::NextRandom()) {
    DescribeMissedCutoff();
  }
  if (code == game::ContinuationCode::SingleContinue && c.RunnerOnBase[3] != 0) {
    game::AddPlayLine({game::RunnerName(3), " ", narration::Phrase(220)});
  }
  // BasesBeforePlay is tested because the batter himself now occupies first. That gave None above,
  // which the stretch replaces.
  if (play.BasesBeforePlay == game::BaseState::Empty && StretchWanted() && StretchAllowed()) {
    narration::DescribeLookAtSecond();
    const int line = game::CurrentPlayLine();
    game::MarkStandardPlay(line);
    game::SetBallEnd(line, 1);
    code = game::ContinuationCode::StretchSingle;
    play.Single.AftermathToldFlag = true;
  }
  // The code is stored even when it is None, and before asking whether it may run at once.
  LeaveContinuation(code);
  if (code == game::ContinuationCode::None) return true;
  if (!ContinuationRunsAtOnce(RunAtOnce::WithoutScreen)) return false;
  RunContinuation();
  return true;
}

}  // namespace zephra::engine
