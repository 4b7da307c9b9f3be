#include "engine/frame/hand_on.h"
#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/game/play_lines.h"
#include "engine/hits/double/double_steps.h"
#include "engine/hits/extra_base_lines.h"
#include "engine/hits/hit_context.h"
#include "engine/state.h"
#include "store/cursors.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

void BatterToSecond() {
  GameCounts& c = Game().Counts;
  c.RunnerOnBase[2] = c.CurrentBatter;
  c.RunnerResponsiblePitcher[2] = c.CurrentPitcher;
  c.RunnerChargedPitcher[2] = static_cast<std::uint8_t>(c.CurrentPitcher);
  c.RunnerMisplayBases[2] = 0;
}

bool TriplesHitter() { return BatterLine(1).Triples > 0; }

}  // namespace

void MarkRunnersPaths() {
  const GameState& g = Game();
  const int line = CurrentPlayLine();
  for (int base = 1; base <= 2; ++base) {
    if (g.Scoring.RunnerPlayerSlots[base] != 0) SetPathPoint(line, base, base + 2);
  }
  if (g.Play.Cues.PlayMarkerCode[line] == 0) SetMarkerCode(line, marker::kNoThrow);
}

void DescribeDoubleLocation() {
  GameState& g = Game();
  if (g.Play.Double == DoubleKind::InfieldCollision) {
    FixedLine<120>& description = g.Scoring.PlayDescription;
    description = g.Play.PlayBatterName.View();
    description += " doubled on an infield collision";
    g.Records.HitLabelText = description.View();
    return;
  }
  const DoubleKind kind = g.Play.Double;
  const std::string_view verb = kind == DoubleKind::LineDrive ? " lined a double "
                                : kind == DoubleKind::Ground  ? " grounded a double "
                                                              : " doubled ";
  DescribeExtraBaseHit(verb, true, " doubled off the wall ");
}

bool MoveRunnersOnDouble() {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  if (c.RunnerOnBase[3] != 0) {
    AddPlayLine({RunnerName(3), " ", Phrase(400)});
    NoteRunnerMove('3', 'H');
    // The game ends on the winning run: no run behind it counts.
    if (ScoreRunnerFrom(3)) return false;
  }
  if (c.RunnerOnBase[2] != 0) {
    g.Play.RunnerNameText = RunnerName(2);
    AdvanceRunnerFrom(2);
    const bool ended = ScoreRunnerFrom(3);
    AddPlayLine({g.Play.RunnerNameText.View(), " ", Phrase(400)});
    NoteRunnerMove('2', 'H');
    if (ended) return false;
  }
  if (c.RunnerOnBase[1] != 0 && !g.Scoring.WalkOffFlag) {
    NoteRunnerMove('1', '3');
    AdvanceRunnerFrom(1);
    AdvanceRunnerFrom(2);
  }
  BatterToSecond();
  return true;
}

bool ContinueAfterDouble() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  GameCounts& c = g.Counts;
  if (play.Double == DoubleKind::GroundRuleFly || play.Double == DoubleKind::GroundRuleInterference) return false;
  bool stretch = play.ExtraBase.StandUpDouble && c.RunnerOnBase[3] == 0 && OneIn(3) &&
                 BatterSpeed() >= store::RandomInt(10) && play.BasesBeforePlay == BaseState::Empty;
  if (!TriplesHitter() && store::RandomInt(10) <= 9) stretch = false;
  if (g.Manual.ManualEntryOn) stretch = false;
  if (stretch) AddPlayLine({BatterName(), " ", Phrase(219)});
  if (!play.ExtraBase.StandUpDouble) return true;
  ContinuationCode code = stretch ? ContinuationCode::StretchDouble : ContinuationCode::None;
  play.BaseCoachAsked = false;
  if (code == ContinuationCode::StretchDouble && (!TriplesHitter() || OneIn(20))) {
    const int r = store::RandomInt(10);
    AddPlayLine({r <= 2 ? "it's bouncing around out there" : "the ball is rattling around out there"});
  }
  if (c.RunnerOnBase[3] != 0) {
    code = ContinuationCode::DoubleContinue;
    store::Cursor().PlayerSlot = c.RunnerOnBase[3];
    AddPlayLine({play.RunnerNameText.View(), " ", Phrase(220)});
  }
  LeaveContinuation(code);
  if (code != ContinuationCode::None && g.PlayWithoutScreen) {
    RunContinuation();
    return false;
  }
  return true;
}

}  // namespace zephra::engine
