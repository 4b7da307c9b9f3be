/*
 * Plays out a triple that turns into a gamble on the bases. PlayOddTriple starts the hit, places
 * it as a fly or a line drive, puts the batter on third and hands over to TurnOnTheBases, which
 * settles where he ends: on third, out at third or home, or across the plate. The steps share the
 * current play: its FielderNameText must name the thrower before a line prints it.
 */
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/hits/extra_base_lines.h"
#include "engine/hits/hit_context.h"
#include "engine/hits/home_run/home_run_steps.h"
#include "engine/hits/odd/odd_extra_base_steps.h"
#include "engine/hits/odd/odd_plays.h"
#include "engine/hits/triple/triple_descriptions.h"
#include "engine/outcome/batted_ball_placement.h"
#include "engine/runs/runner_positions.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

constexpr int kCatcher = 2;
constexpr int kThirdBaseman = 5;

// The acceptance test given to PlaceUntil, which may itself move the ball. Spots on the lines pass
// outright, straightaway ones one time in five and the gaps one in three; other spots are refused.
bool LineDriveAccepted() {
  if (game::OneIn(100)) PlaceBall(30, 3);
  constexpr int kLines[] = {30, 50, 70, 90};
  constexpr int kStraightaway[] = {7, 8, 9};
  constexpr int kGaps[] = {78, 89};
  const int location = game::Game().Play.HitLocation;
  if (game::OneOf(location, kLines)) return true;
  if (game::OneOf(location, kStraightaway)) return game::OneIn(5);
  if (game::OneOf(location, kGaps)) return game::OneIn(3);
  return false;
}

// Returns whether the ball was a line drive.
bool PlaceOddTriple() {
  game::CurrentPlay& play = game::Game().Play;
  const bool fly = game::OneIn(2);
  if (fly) {
    // Result stands at FlyOut just while the placement is chosen and is Triple again before the
    // ball is described.
    play.Result = game::ResultCode::FlyOut;
    ChooseBattedBallPlacement();
    play.Result = game::ResultCode::Triple;
    play.HitDepthDetail = game::BallDepth::LongPlus;
    DescribeFlyBallTriple();
  } else {
    PlaceUntil(game::ResultCode::LineOut, LineDriveAccepted, 90, 9);
    play.Result = game::ResultCode::Triple;
    DescribeLineDriveTriple();
  }
  return !fly;
}

void GoingHome() {
  BatterRunnerLine(220);
  game::AddPlayLine({"he's going for home!"});
  game::AddPlayLine({"he changed his mind"});
}

// A catcher's rundown that sends the batter back to third.
void RundownBackToThird() {
  game::CurrentPlay& play = game::Game().Play;
  GoingHome();
  game::AddPlayLine({"they have him in a rundown!"});
  play.FielderPosition = kCatcher;
  play.FielderNameText = game::FielderName(kCatcher);
  game::AddPlayLine({"he's hustling back to 3rd"});
  game::AddPlayLine({play.FielderNameText.View(), " fires to 3rd"});
}

// The batter beats the throw home: the triple becomes an inside-the-park
// home run, credited before his run, which may end the game.
void ScoresOnThrow() {
  game::GameState& g = game::Game();
  SafeEnding();
  g.Scoring.PlayDescription += " on throw";
  // The argument is false because the hit traded away is a triple, not a double.
  TradeBattingLineHit(false);
  AppendNotationAsIs("HR ");
  WriteHomeRunBoxNote();
  // On the bases he is still the runner on third, where PlayOddTriple put him, so the run is
  // scored from there.
  ScoreRunnerFrom(3);
}

// An outfielder's throw to third, relayed by a middle infielder.
void SafeOrRelayedOut() {
  if (game::OneIn(2)) {
    SafeEnding();
    return;
  }
  BatterOutAt(3, ", out off 3rd", 0, DrawRelayMan(), kThirdBaseman);
}

void TurnOnTheBases() {
  game::CurrentPlay& play = game::Game().Play;
  // Draws 1 to 3 are the bolder stories, 4 to 10 the plain throw to third. Each branch ends in an
  // even draw, and draw 3 alone can score him, so about one of these triples in twenty becomes a
  // home run.
  const int r = store::RandomInt(10);
  if (r == 1) {
    GoingHome();
    game::AddPlayLine({"he's hustling back to 3rd"});
    game::AddPlayLine({play.FielderNameText.View(), " fires to 3rd!"});
    SafeOrRelayedOut();
  } else if (r == 2) {
    RundownBackToThird();
    if (game::OneIn(2)) {
      SafeEnding();
    } else {
      // The catcher threw; the third baseman tagged him.
      BatterOutAt(3, ", out off 3rd", 0, kCatcher, kThirdBaseman);
    }
  } else if (r == 3) {
    RundownBackToThird();
    game::AddPlayLine({"now ", game::BatterName(), " is going home"});
    if (game::OneIn(3)) {
      game::AddPlayLine({"back to 3rd"});
      game::AddPlayLine({"back towards the plate"});
    }
    // The third baseman is named directly, since FielderNameText still holds the catcher from the
    // rundown.
    game::AddPlayLine({game::FielderName(kThirdBaseman), " throws home"});
    play.FielderPosition = kCatcher;
    if (game::OneIn(2)) {
      ScoresOnThrow();
    } else {
      // The third baseman threw home; the catcher tagged him.
      BatterOutAt(3, ", out at home", kCatcher, kThirdBaseman, kCatcher);
    }
  } else {
    BatterRunnerLine(220);
    game::AddPlayLine({play.FielderNameText.View(), " fires to 3rd!"});
    game::AddPlayLine({game::BatterName(), " is heading back to 3rd"});
    SafeOrRelayedOut();
  }
}

}  // namespace

void PlayOddTriple() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  StartExtraBaseHit("T ", HitKind::Triple);
  if (PlaceOddTriple()) {
    DescribeExtraBaseHit(" lined a triple ", true, " tripled off the wall ");
  } else {
    DescribeExtraBaseHit(" tripled", false, " tripled off the wall ");
  }
  // ClearBase takes its base from CurrentRunnerBase, so second is emptied before the batter is put
  // on third.
  g.Counts.CurrentRunnerBase = 2;
  ClearBase();
  PutBatterOn(3);
  play.FielderNameText = game::FielderName(play.FielderPosition);
  TurnOnTheBases();
}

}  // namespace zephra::engine
