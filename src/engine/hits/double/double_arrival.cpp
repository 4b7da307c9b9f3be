#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/game/play_lines.h"
#include "engine/hits/double/double_steps.h"
#include "engine/hits/outfield_error.h"
#include "engine/outcome/matchup_players.h"
#include "engine/runners/runner_advance.h"
#include "engine/state.h"
#include "gamescreen/crowd_reactions.h"
#include "narration/ball_in_play/play_marks.h"
#include "narration/phrase_builders.h"
#include "store/cursors.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

int OutfielderBehind(int location) {
  constexpr int kRight[] = {3, 4, 9, 30, 43, 89, 90};
  constexpr int kLeft[] = {5, 7, 50, 56, 70};
  return OneOf(location, kRight) ? 9 : OneOf(location, kLeft) ? 7 : 8;
}

bool FielderHasErrors(int position) {
  const store::PlayerRecord* fielder = FielderAt(position);
  return fielder != nullptr && fielder->Fielding(position, 1).E > 0;
}

bool CloseLateGame() {
  const GameState& g = Game();
  const GameCounts& c = g.Counts;
  const int margin = c.TeamRuns[1] - c.TeamRuns[2];
  return c.BattingSide == 2 && c.Inning >= 9 && margin <= 3 && margin >= -3 && g.Play.BasesBeforePlay != BaseState::Loaded;
}

// One stand-up double in 200 gets past the outfielder and the batter ends up
// at third.
void MaybeOutfieldError(std::string_view name) {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  GameCounts& c = g.Counts;
  if (play.FielderPosition < 7) play.FielderPosition = OutfielderBehind(play.HitLocation);
  const int position = play.FielderPosition;
  store::Cursor().PlayerSlot = FielderSlot(position);
  if (!OneIn(200) || c.RunnerOnBase[3] != 0 || !FielderHasErrors(position) || CloseLateGame()) return;
  play.OutfieldErrorFlag = true;
  const int line = CurrentPlayLine();
  SetMarkerCode(line, marker::kStandard);
  play.Cues.PlayMarkerFlags[line] = 0;
  ReplacePlayLine({"and the ball gets past ", FielderName(position), "!"});
  AddPlayLine({name, " will end up at third"});
  SetMarkerCode(CurrentPlayLine(), marker::kThrowToFirst + 2);
  SetBallEnd(CurrentPlayLine(), 3);
  ChargeOutfieldError(position);
  AdvanceRunnerFrom(2);
  NoteBatterError(position);
}

void StandUpArrival(std::string_view name) {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  const GameCounts& c = g.Counts;
  FixedLine<15> arriving = BatterName();
  if (HumanBats() && OneIn(2)) arriving = BatterFirstName();
  if (OneIn(5)) {
    arriving = BatterLastName();
    if (c.RunnerOnBase[3] == 0) {
      AddPlayLine({arriving.View(), " ", Phrase(219)});
      if (store::RandomInt(10) <= 3) {
        AddPlayLine({Phrase(221)});
      } else {
        ExtendPlayLine({" and holds"});
      }
    } else {
      AddPlayLine({arriving.View(), " ", Phrase(231)});
    }
  } else {
    AddPlayLine({arriving.View(), " ", Phrase(231)});
  }
  const int line = CurrentPlayLine();
  for (int at = line - 1; at <= line; ++at) {
    SetBallEnd(at, 2);
    if (play.Cues.PlayMarkerCode[at] == 0) SetMarkerCode(at, marker::kNoThrow);
  }
  if (g.Scoring.RunnerPlayerSlots[2] != 0) SetPathPoint(line - 1, 2, 4);
  play.Cues.PlayMarkerFlags[line] = 1;
  ChooseCutoffMan();
  SetMarkerCode(line, marker::kToFielder + play.RelayPosition);
  MaybeOutfieldError(name);
}

int ThrowingOutfielder(int position) {
  const int location = Game().Play.HitLocation;
  switch (position) {
    case 5:
      return 7;
    case 3:
      return 9;
    case 4:
      return location == 64 ? 8 : 9;
    case 6:
      return location == 64 ? 8 : 7;
    default:
      return position;
  }
}

void SlideIntoSecond(std::string_view name) {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  const GameCounts& c = g.Counts;
  AddPlayLine({BatterName(), " ", Phrase(218)});
  const bool look = OneIn(5);
  narration::PlayMarks().LookedAtSecondFlag = look ? 1 : 0;
  if (look) narration::DescribeLookAtSecond();
  narration::DescribeGoingForTwo();
  if (look) narration::DescribeGoingForItExclamation();
  if (c.RunnerOnBase[3] != 0) ReplacePlayLine({name, " ", Phrase(228), "!"});
  play.FielderPosition = ThrowingOutfielder(play.FielderPosition);
  play.FielderNameText = FielderName(play.FielderPosition);
  narration::DescribeThrowFrom();
  AddPlayLine({BatterName(), " ", Phrase(227)});
  play.SlidingRunnerSlot = c.CurrentBatter;
  play.SlideKind = 100;
  MarkRunnersPaths();
  const int line = CurrentPlayLine();
  SetBallEnd(line, 2);
  SetMarkerCode(line, marker::kThrowToFirst + 1);
  AddPlayLine({"safe!"});
  gamescreen::SetCrowdReactionByTeam();
  SetEffectSound(CurrentPlayLine(), 40);
  AddPlayLine({"double"});
}

}  // namespace

bool DescribeBatterArrival() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  const GameCounts& c = g.Counts;
  const bool standUp = play.ExtraBase.StandUpDouble;
  if (!standUp && !g.Scoring.WalkOffFlag && c.RunnerOnBase[3] != 0) {
    AddPlayLine({RunnerName(3), " ", Phrase(399)});
    if (store::RandomInt(10) <= 9) play.ExtraBase.StandUpDouble = true;
  }
  std::string_view name = BatterName();
  if (HumanBats() && OneIn(3)) name = BatterLastName();
  if (!standUp) {
    SlideIntoSecond(name);
    return standUp;
  }
  if (play.Continuation == ContinuationCode::None) StandUpArrival(name);
  MarkRunnersPaths();
  if (!play.OutfieldErrorFlag) {
    const int line = CurrentPlayLine();
    SetBallEnd(line, 2);
    if (play.Cues.PlayMarkerCode[line] == 0) SetMarkerCode(line, marker::kNoThrow);
  }
  return standUp;
}

}  // namespace zephra::engine
