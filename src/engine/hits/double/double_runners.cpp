/*
 * Moves the runners and the batter for a double, writes its one-line description and decides
 * whether the play goes on. MoveRunnersOnDouble empties the bases from third backwards, because
 * each later move needs the bases ahead to be free. ContinueAfterDouble relies on that result: a
 * runner it finds on third came from first. All steps work on the shared game state, and the two
 * that return a bool use false to stop the double.
 */
#include "engine/frame/hand_on.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/hits/double/double_steps.h"
#include "engine/hits/extra_base_lines.h"
#include "engine/hits/hit_context.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "store/state/cursors.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// Overwrites whatever second base held, so the runner who was there must have moved on first. The
// pitcher now on the mound becomes answerable for the batter.
void BatterToSecond() {
  game::GameCounts& c = game::Game().Counts;
  c.RunnerOnBase[2] = c.CurrentBatter;
  c.RunnerResponsiblePitcher[2] = c.CurrentPitcher;
  c.RunnerChargedPitcher[2] = static_cast<std::uint8_t>(c.CurrentPitcher);
  c.RunnerMisplayBases[2] = 0;
}

bool TriplesHitter() { return BatterLine(1).Triples > 0; }

}  // namespace

void MarkRunnersPaths() {
  const game::GameState& g = game::Game();
  const int line = game::CurrentPlayLine();
  for (int base = 1; base <= 2; ++base) {
    // The target is two bases on: 3 for the runner from first and 4, home, for the runner from
    // second.
    if (g.Scoring.RunnerPlayerSlots[base] != 0) game::SetPathPoint(line, base, base + 2);
  }
  // A marker already set on the line is kept.
  if (g.Play.Cues.PlayMarkerCode[line] == 0) game::SetMarkerCode(line, game::marker::kNoThrow);
}

void DescribeDoubleLocation() {
  game::GameState& g = game::Game();
  if (g.Play.Double == game::DoubleKind::InfieldCollision) {
    game::FixedLine<120>& description = g.Scoring.PlayDescription;
    description = g.Play.PlayBatterName.View();
    description += " doubled on an infield collision";
    g.Records.HitLabelText = description.View();
    return;
  }
  const game::DoubleKind kind = g.Play.Double;
  // The verbs end in a blank because the location text is joined straight on, as in " lined a
  // double " and "to left".
  const std::string_view verb = kind == game::DoubleKind::LineDrive ? " lined a double "
                                : kind == game::DoubleKind::Ground  ? " grounded a double "
                                                              : " doubled ";
  DescribeExtraBaseHit(verb, true, " doubled off the wall ");
}

bool MoveRunnersOnDouble() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  if (c.RunnerOnBase[3] != 0) {
    game::AddPlayLine({game::RunnerName(3), " ", narration::Phrase(400)});
    NoteRunnerMove('3', 'H');
    // The game ends on the winning run: no run behind it counts.
    if (ScoreRunnerFrom(3)) return false;
  }
  if (c.RunnerOnBase[2] != 0) {
    // The name is taken while he is still on second; after the move RunnerName(2) would no longer
    // find him there.
    g.Play.RunnerNameText = game::RunnerName(2);
    // Runs are scored from third, so he is brought there first. This needs third to be empty,
    // which the block above sees to.
    AdvanceRunnerFrom(2);
    const bool ended = ScoreRunnerFrom(3);
    game::AddPlayLine({g.Play.RunnerNameText.View(), " ", narration::Phrase(400)});
    NoteRunnerMove('2', 'H');
    if (ended) return false;
  }
  // Two single steps, first to second and second to third.
  if (c.RunnerOnBase[1] != 0 && !g.Scoring.WalkOffFlag) {
    NoteRunnerMove('1', '3');
    AdvanceRunnerFrom(1);
    AdvanceRunnerFrom(2);
  }
  BatterToSecond();
  return true;
}

bool ContinueAfterDouble() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::GameCounts& c = g.Counts;
  // Ground-rule doubles also return false, with no continuation left behind.
  if (play.Double == game::DoubleKind::GroundRuleFly || play.Double == game::DoubleKind::GroundRuleInterference) return false;
  bool stretch = play.ExtraBase.StandUpDouble && c.RunnerOnBase[3] == 0 && game::OneIn(3) &&
                 game::BatterSpeed() >= store::RandomInt(10) && play.BasesBeforePlay == game::BaseState::Empty;
  // For a batter with no triple in stat set 1 the stretch survives just a draw above 9.
  if (!TriplesHitter() && store::RandomInt(10) <= 9) stretch = false;
  if (g.Manual.ManualEntryOn) stretch = false;
  if (stretch) game::AddPlayLine({game::BatterName(), " ", narration::Phrase(219)});
  // A double without the stand-up flag goes on here without a continuation code. The stretch needs
  // that flag, so no stretch is lost.
  if (!play.ExtraBase.StandUpDouble) return true;
  game::ContinuationCode code = stretch ? game::ContinuationCode::StretchDouble : game::ContinuationCode::None;
  play.BaseCoachAsked = false;
  if (code == game::ContinuationCode::StretchDouble && (!TriplesHitter() || game::OneIn(20))) {
    const int r = store::RandomInt(10);
    game::AddPlayLine({r <= 2 ? "it's bouncing around out there" : "the ball is rattling around out there"});
  }
  if (c.RunnerOnBase[3] != 0) {
    // Cannot displace a stretch, which required third base to be empty.
    code = game::ContinuationCode::DoubleContinue;
    store::Cursor().PlayerSlot = c.RunnerOnBase[3];
    // The line is about the runner from first, not one who scored before him.
    play.RunnerNameText = game::RunnerName(3);
    game::AddPlayLine({play.RunnerNameText.View(), " ", narration::Phrase(220)});
  }
  LeaveContinuation(code);
  // Without a screen the continuation is run at once, and false tells the caller that it has been
  // dealt with.
  if (code != game::ContinuationCode::None && g.PlayWithoutScreen) {
    RunContinuation();
    return false;
  }
  return true;
}

}  // namespace zephra::engine
