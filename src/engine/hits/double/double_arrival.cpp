/*
 * Tells how the batter reaches second, either sliding in ahead of a throw or standing up, and
 * hands back the name he was told by and whether he stood up. The choice comes from the play's
 * StandUpDouble flag, which the description step may have set earlier. A stand-up arrival can also
 * turn into an outfield error that sends the batter to third. Line text, ball end and marker codes
 * go together, so markers are set right after the line they belong to.
 */
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/hits/double/double_steps.h"
#include "engine/hits/outfield_error.h"
#include "engine/runners/runner_advance.h"
#include "game/helpers/crowd_reactions.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/ball_in_play/play_marks.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "store/state/cursors.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// Gives right field (9) or left field (7) for the listed locations and centre (8) for the rest: 89
// gives 9, 56 gives 7, and 78, being in neither list, gives 8.
int OutfielderBehind(int location) {
  constexpr int kRight[] = {3, 4, 9, 30, 43, 89, 90};
  constexpr int kLeft[] = {5, 7, 50, 56, 70};
  return game::OneOf(location, kRight) ? 9 : game::OneOf(location, kLeft) ? 7 : 8;
}

bool FielderHasErrors(int position) {
  const store::PlayerRecord* fielder = game::FielderAt(position);
  return fielder != nullptr && fielder->Fielding(position, 1).E > 0;
}

// True from the ninth inning on, with side 2 batting and the score within three runs either way,
// unless the bases were loaded before the play. A 4-2 score gives a margin of 2 and counts as
// close; 5-1 gives 4 and does not.
bool CloseLateGame() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int margin = c.TeamRuns[1] - c.TeamRuns[2];
  return c.BattingSide == 2 && c.Inning >= 9 && margin <= 3 && margin >= -3 && g.Play.BasesBeforePlay != game::BaseState::Loaded;
}

// One stand-up double in 200 gets past the outfielder and the batter ends up
// at third.
void MaybeOutfieldError(std::string_view name) {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::GameCounts& c = g.Counts;
  // An infielder left over from the telling is swapped for the outfielder behind the ball. This
  // happens before the error is drawn, so the new position stays even when no error follows.
  if (play.FielderPosition < 7) play.FielderPosition = OutfielderBehind(play.HitLocation);
  const int position = play.FielderPosition;
  store::Cursor().PlayerSlot = game::FielderSlot(position);
  // Third must be empty because the error moves the batter there from second. The outfielder also
  // needs at least one error on his fielding line, so a man without one is not given his first
  // here.
  if (!game::OneIn(200) || c.RunnerOnBase[3] != 0 || !FielderHasErrors(position) || CloseLateGame()) return;
  // The flag is read later: the arrival then leaves the ball's end at third, and the closing step
  // sends no late runner home.
  play.OutfieldErrorFlag = true;
  const int line = game::CurrentPlayLine();
  game::SetMarkerCode(line, game::marker::kStandard);
  play.Cues.PlayMarkerFlags[line] = 0;
  game::ReplacePlayLine({"and the ball gets past ", game::FielderName(position), "!"});
  game::AddPlayLine({name, " will end up at third"});
  game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kThrowToFirst + 2);
  game::SetBallEnd(game::CurrentPlayLine(), 3);
  ChargeOutfieldError(position);
  AdvanceRunnerFrom(2);
  NoteBatterError(position);
}

// Returns the name the batter is told by.
game::FixedLine<15> StandUpArrival() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const game::GameCounts& c = g.Counts;
  game::FixedLine<15> arriving = game::BatterName();
  if (game::HumanBats() && game::OneIn(2)) arriving = game::BatterFirstName();
  // This draw overrides the first name chosen above, and only here does the wording depend on
  // whether third base is empty.
  if (game::OneIn(5)) {
    arriving = game::BatterLastName();
    if (c.RunnerOnBase[3] == 0) {
      game::AddPlayLine({arriving.View(), " ", narration::Phrase(219)});
      if (store::RandomInt(10) <= 3) {
        game::AddPlayLine({narration::Phrase(221)});
      } else {
        game::ExtendPlayLine({" and holds"});
      }
    } else {
      game::AddPlayLine({arriving.View(), " ", narration::Phrase(231)});
    }
  } else {
    game::AddPlayLine({arriving.View(), " ", narration::Phrase(231)});
  }
  const int line = game::CurrentPlayLine();
  for (int at = line - 1; at <= line; ++at) {
    game::SetBallEnd(at, 2);
    // Codes already set on the last two lines are kept here. The latest line's code is replaced
    // below by the relay man's, so kNoThrow can last only on the line before it.
    if (play.Cues.PlayMarkerCode[at] == 0) game::SetMarkerCode(at, game::marker::kNoThrow);
  }
  if (g.Scoring.RunnerPlayerSlots[2] != 0) game::SetPathPoint(line - 1, 2, 4);
  play.Cues.PlayMarkerFlags[line] = 1;
  ChooseCutoffMan();
  game::SetMarkerCode(line, game::marker::kToFielder + play.RelayPosition);
  MaybeOutfieldError(arriving.View());
  return arriving;
}

// Turns the infielder who was told as playing the ball into the outfielder who throws it in. A
// second baseman (4) gives 9, but 8 when the location is 64; an outfielder's position passes
// through unchanged.
int ThrowingOutfielder(int position) {
  const int location = game::Game().Play.HitLocation;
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
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const game::GameCounts& c = g.Counts;
  game::AddPlayLine({game::BatterName(), " ", narration::Phrase(218)});
  // Drawn once and kept, so the look at second and the later exclamation appear together or not at
  // all.
  const bool look = game::OneIn(5);
  narration::PlayMarks().LookedAtSecondFlag = look ? 1 : 0;
  if (look) narration::DescribeLookAtSecond();
  narration::DescribeGoingForTwo();
  if (look) narration::DescribeGoingForItExclamation();
  if (c.RunnerOnBase[3] != 0) game::ReplacePlayLine({name, " ", narration::Phrase(228), "!"});
  play.FielderPosition = ThrowingOutfielder(play.FielderPosition);
  play.FielderNameText = game::FielderName(play.FielderPosition);
  narration::DescribeThrowFrom();
  game::AddPlayLine({game::BatterName(), " ", narration::Phrase(227)});
  play.SlidingRunnerSlot = c.CurrentBatter;
  play.SlideKind = 100;
  MarkRunnersPaths();
  const int line = game::CurrentPlayLine();
  game::SetBallEnd(line, 2);
  game::SetMarkerCode(line, game::marker::kThrowToFirst + 1);
  game::AddPlayLine({"safe!"});
  game::SetCrowdReactionByTeam();
  game::SetExtraSound(game::CurrentPlayLine(), 40);
  game::AddPlayLine({"double"});
}

}  // namespace

DoubleArrival DescribeBatterArrival() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const game::GameCounts& c = g.Counts;
  // StoodUp is copied before the flag can change below. With a runner on third the play's flag may
  // turn true, yet this copy stays false, so the slide is still told and the closing step still
  // sees a batter who slid.
  DoubleArrival arrival{.StoodUp = play.ExtraBase.StandUpDouble};
  if (!arrival.StoodUp && !g.Scoring.WalkOffFlag && c.RunnerOnBase[3] != 0) {
    game::AddPlayLine({game::RunnerName(3), " ", narration::Phrase(399)});
    if (store::RandomInt(10) <= 9) play.ExtraBase.StandUpDouble = true;
  }
  arrival.Name = game::BatterName();
  if (game::HumanBats() && game::OneIn(3)) arrival.Name = game::BatterLastName();
  if (!arrival.StoodUp) {
    SlideIntoSecond(arrival.Name.View());
    return arrival;
  }
  if (play.Continuation == game::ContinuationCode::None) arrival.Name = StandUpArrival();
  MarkRunnersPaths();
  // After an error the ball's end is already set to third base, and writing 2 here would bring it
  // back to second.
  if (!play.OutfieldErrorFlag) {
    const int line = game::CurrentPlayLine();
    game::SetBallEnd(line, 2);
    if (play.Cues.PlayMarkerCode[line] == 0) game::SetMarkerCode(line, game::marker::kNoThrow);
  }
  return arrival;
}

}  // namespace zephra::engine
