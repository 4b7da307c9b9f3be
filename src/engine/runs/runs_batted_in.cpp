/*
 * Decides whether a run is batted in by passing a first answer, taken from the result code,
 * through a chain of overrides in which a later rule beats an earlier one. Misplayed grounders get
 * a longer chain of their own, which weighs the infield alignment, the fielder, the outs and
 * sometimes a random draw. That chain also changes shared state, clearing responsible pitchers and
 * a scoring flag, so the decision belongs once per run and ahead of the crediting of earned runs.
 */
#include "engine/runs/runs_batted_in.h"

#include "game/state.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// How deep the fielder of a misplayed grounder was playing.
enum class InfieldDepth { In, Halfway, Normal };

// Under Corners a ball to fielder 3 or 5 counts as In, while one to fielder 4 counts as Normal.
InfieldDepth DepthOfFielder(game::InfieldAlignment alignment, int fielder) {
  const bool corner = fielder == 3 || fielder == 5;
  if (alignment == game::InfieldAlignment::In || (alignment == game::InfieldAlignment::Corners && corner) ||
      (alignment == game::InfieldAlignment::InThird && fielder == 5)) {
    return InfieldDepth::In;
  }
  return alignment == game::InfieldAlignment::Halfway ? InfieldDepth::Halfway : InfieldDepth::Normal;
}

// Whether the run still counts as batted in, by how far the misplayed ball
// was hit against how deep the infielder played.
bool RbiStandsByDepth(InfieldDepth depth, game::BallDepth ball) {
  const bool drawnIn = depth != InfieldDepth::Normal;
  switch (ball) {
    case game::BallDepth::Short:
      // Only a draw of 1 loses the run batted in, with RandomInt(2) when the infield is in or
      // halfway and RandomInt(6) at normal depth.
      return store::RandomInt(drawnIn ? 2 : 6) != 1;
    case game::BallDepth::Medium:
      return !drawnIn && store::RandomInt(2) != 1;
    case game::BallDepth::Long:
    case game::BallDepth::LongPlus:
      return false;
    default:
      return true;
  }
}

// The misplayed grounder.
bool GroundBallErrorRbi(int b, int r, int reconstructedOuts) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  game::PlayScoring& s = g.Scoring;
  const int fielder = g.Play.FielderPosition;
  const game::InfieldAlignment alignment = g.Play.Calls.Infield;
  bool rbi = true;
  switch (alignment) {
    case game::InfieldAlignment::Corners:
      rbi = fielder != 3 && fielder != 5;
      break;
    case game::InfieldAlignment::InThird:
      rbi = fielder != 5;
      break;
    case game::InfieldAlignment::In:
      rbi = false;
      break;
    default:
      break;
  }
  // A held runner on third with fewer than two outs undoes the refusal by alignment, but the depth
  // test below can refuse again.
  if (!rbi && s.ThirdRunnerHeldFlag && c.Outs < 2) rbi = true;
  const game::BaseState bases = c.BaseSituation;
  const bool runnerOnThirdNotLoaded = bases == game::BaseState::Third || bases == game::BaseState::FirstThird ||
                                 bases == game::BaseState::SecondThird;
  if (rbi && c.Outs <= 1 && fielder != 1 && runnerOnThirdNotLoaded) {
    rbi = RbiStandsByDepth(DepthOfFielder(alignment, fielder), g.Play.HitDepth);
  }
  const auto& began = s.RunnerPlayerSlots;
  if (g.Manual.ManualEntryOn) {
    if (r == began[2]) rbi = false;
    if (r == began[3] && fielder >= 7 && fielder <= 9) rbi = false;
  }
  if (c.Outs == 2) {
    // This empties the entries of all positions, not just the scorer's, before ScoreRunner goes on
    // to CreditRun.
    c.RunnerResponsiblePitcher = {};
    rbi = false;
  }
  if (c.OutsAfterPlay > 2) rbi = false;
  if (s.ThrowPulledFlag == 2 && (b < 3 || r == began[2])) rbi = false;
  if (reconstructedOuts >= 3) {
    rbi = false;
    // If the flag stayed set, DecideRunBattedIn would turn this refusal back into a run batted in.
    s.RbiOnErrorFlag = false;
  }
  if (g.Play.Calls.BuntOn || bases == game::BaseState::Loaded || fielder == 1) rbi = false;
  return rbi;
}

bool RbiByResult(int b, int r, int reconstructedOuts) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const game::PlayScoring& s = g.Scoring;
  switch (g.Play.Result) {
    case game::ResultCode::StrikeoutError:
    case game::ResultCode::PopOutError:
    case game::ResultCode::PassedBall:
    case game::ResultCode::WildPitch:
    case game::ResultCode::Balk:
      return false;
    case game::ResultCode::FlyOutError:
      return c.Outs <= 1 && s.RunnerPlayerSlots[3] != 0 && c.OutsAfterPlay <= 2;
    case game::ResultCode::FlyOut:
      return !(s.PlayFinished && s.RunnerPlayerSlots[3] == 0);
    case game::ResultCode::GroundBall: {
      bool rbi = !s.DoublePlayRecorded;
      if ((c.OutsAfterPlay > 2 || c.Outs == 2) && (s.PlayFinished || s.ThrowingErrorCharged)) rbi = false;
      // This test comes last, so it also overrules the refusals for a recorded double play and for
      // a third out.
      if (s.DoublePlayFrontOut && (s.PlayFinished || s.ThrowToFirstWild)) rbi = true;
      return rbi;
    }
    case game::ResultCode::GoodBunt:
    case game::ResultCode::BadBunt:
      return !s.DoublePlayRecorded && !(c.Outs == 2 && (s.PlayFinished || s.ThrowingErrorCharged));
    case game::ResultCode::GroundBallError:
      return GroundBallErrorRbi(b, r, reconstructedOuts);
    default:
      return true;
  }
}

}  // namespace

bool DecideRunBattedIn(int b, int r, int reconstructedOuts) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const game::PlayScoring& s = g.Scoring;
  const game::ResultCode code = g.Play.Result;
  bool rbi = RbiByResult(b, r, reconstructedOuts);
  const bool hitOrFly = code == game::ResultCode::Single || code == game::ResultCode::Double || code == game::ResultCode::FlyOut;
  // Singles, doubles and fly outs are exempt, and so is a play with a recorded double play. A wild
  // throw to first counts only with two outs.
  if (!hitOrFly && !s.DoublePlayRecorded && (s.PlayFinished || (s.ThrowToFirstWild && c.Outs == 2))) rbi = false;
  if (s.ScoredWhileThrowElsewhere || g.Play.Calls.RunnersGoing) rbi = false;
  if (s.RbiOnErrorFlag) rbi = true;
  const bool grounderMisplayed =
      code == game::ResultCode::GroundBallError || (code == game::ResultCode::GroundBall && s.PlayFinished);
  // These refusals follow RbiOnErrorFlag and so beat it: with fielder 6 and the runner from
  // second, the flag's true becomes false again unless BotchedDoublePlayFlag is set.
  if (rbi && grounderMisplayed) {
    const auto& began = s.RunnerPlayerSlots;
    const int fielder = g.Play.FielderPosition;
    if (fielder == 5 && (r == began[3] || r == began[2])) rbi = false;
    if (fielder == 6 && r == began[2]) rbi = false;
  }
  if (s.BotchedDoublePlayFlag) rbi = true;
  // The two manual entries have the last word, even over a botched double play.
  const std::string_view entry = g.Manual.ManualEntryResult.View();
  if (entry == "FO+E" || entry == "SH+E") rbi = false;
  return rbi;
}

}  // namespace zephra::engine
