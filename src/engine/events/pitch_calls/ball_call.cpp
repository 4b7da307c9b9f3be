/*
 * Tells a pitch called a ball: where it missed, a checked swing, the catcher's play and the new
 * count. ResolveBall runs the steps, and they signal each other through flags in the current play:
 * Location may set the block or high-catch flag and drop the check-swing flag. Many steps write
 * over the last line instead of adding one, so their order decides which text survives. A pitch
 * clock violation skips all of this and gets its own lines.
 */
#include <array>

#include "engine/events/pitch_calls/ball_locations.h"
#include "engine/events/pitch_calls/pitch_resolvers.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/parts/player_names.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

constexpr std::array<std::string_view, 3> kBallCounts = {"ball one", "ball two", "ball three"};

std::string_view BallCount(int balls) {
  // Takes the balls before this pitch, so 0 gives "ball one". From 3 up there is no name and the
  // text is empty.
  return balls >= 0 && balls <= 2 ? kBallCounts[static_cast<std::size_t>(balls)] : std::string_view();
}

void PitchClockBall() {
  const game::GameCounts& c = game::Game().Counts;
  game::AddPlayLine({game::PitcherName(), store::RandomInt(10) <= 3 ? " is slow to the deliver" : " is slow to the plate"});
  game::AddPlayLine({"pitch clock violation"});
  // With BallsForWalk 4 and 3 balls already, no count is told and the award of first base follows
  // instead.
  if (c.Balls + 1 <= 3) game::AddPlayLine({BallCount(c.Balls)});
  if (c.Balls + 1 == c.BallsForWalk) {
    game::AddPlayLine({"ball!"});
    game::AddPlayLine({game::BatterName(), " is awarded 1st base"});
  }
}

// The catcher blocks it when the first draw is 1 and his rating holds up.
void BlockTest(int first) {
  const int b = store::RandomInt(10);
  // The caller's draw sets the odds: a draw from 10 with a rating of 5 blocks 5 times in 100, a
  // draw from 20 half as often. The flag is only ever set here, not cleared.
  if (first == 1 && game::FieldingValue(2) >= b) game::Game().Play.BallBlockedFlag = 1;
}

void ClearCheckSwingWhen(bool clear) {
  if (clear) game::Game().Play.CheckSwingFlag = 0;
}

// Picks one of eight locations evenly, the default being 8. The text passed in matters only for
// low and inside, where it is the fallback wording. Some locations also drop a checked swing, from
// 5 in 10 for high and inside to 9 in 10 for a high pitch.
std::string_view Location(std::string_view text) {
  switch (store::RandomInt(8)) {
    case 1:
      return game::OneIn(10) ? DescribeBallWayInside() : DescribeBallInside();
    case 2:
      text = DescribeBallOutside();
      if (game::OneIn(10)) {
        text = DescribeBallWayOutside();
        ClearCheckSwingWhen(store::RandomInt(10) <= 9);
      }
      return text;
    case 3:
      text = DescribeBallHigh();
      // This call also sets HighPitchCatchFlag, so it must be made only when its text is used.
      if (game::OneIn(10)) text = DescribeBallVeryHigh();
      ClearCheckSwingWhen(store::RandomInt(10) <= 9);
      return text;
    case 4:
      text = DescribeBallLow();
      BlockTest(store::RandomInt(10));
      return text;
    case 5:
      text = DescribeBallHighInside();
      ClearCheckSwingWhen(store::RandomInt(10) <= 5);
      return text;
    case 6:
      text = DescribeBallLowInside(text);
      BlockTest(store::RandomInt(20));
      ClearCheckSwingWhen(store::RandomInt(10) <= 5);
      return text;
    case 7:
      text = DescribeBallHighAway();
      ClearCheckSwingWhen(store::RandomInt(10) <= 5);
      return text;
    default:
      text = DescribeBallLowAway();
      BlockTest(store::RandomInt(10));
      return text;
  }
}

void BlockedBall() {
  game::GameState& g = game::Game();
  game::SetEffectSound(g.Play.PlayLineCount, 0);
  // Writes over the location line, which ResolveBall has kept as the last one.
  game::ReplacePlayLine({DescribeBallInDirt()});
  const std::string_view catcher = game::CatcherName();
  const int d = store::RandomInt(10);
  if (d == 1) {
    game::AddPlayLine({"nice dig by ", catcher});
  } else if (d <= 3) {
    game::AddPlayLine({catcher, " digs it out"});
  } else if (d <= 5) {
    game::AddPlayLine({catcher, " blocks it"});
  } else if (d <= 7) {
    game::AddPlayLine({catcher, " keeps it in front of him"});
  } else {
    game::AddPlayLine({"nice stop by ", catcher});
  }
  const game::GameCounts& c = g.Counts;
  if (game::HumanFielding() && game::OneIn(5)) {
    game::ReplacePlayLine({game::PlayerFirstName(c.FieldingSide, game::FielderSlot(2)), " blocked it"});
  }
  // Replaces whichever catcher line was just told.
  if (game::OneIn(1000)) {
    game::ReplacePlayLine({"and it gets past ", catcher});
    game::AddPlayLine({"but it hit the ump!"});
  }
  // Needs a runner on base, since the lines that follow say that the runners are holding.
  if (game::OneIn(5) && game::FieldingValue(2) >= store::RandomInt(10) && c.BaseSituation != game::BaseState::Empty) {
    game::AddPlayLine({"that was a tough pitch to handle"});
    if (game::RunnerCount(c.BaseSituation) == 1) {
      game::AddPlayLine({game::OneIn(10) ? "but the runner is staying put" : "but the runner isn't going anywhere"});
    } else {
      game::AddPlayLine({"but the runners aren't going anywhere"});
    }
  }
}

void BallCountLine() {
  const game::GameCounts& c = game::Game().Counts;
  const std::string_view count = BallCount(c.Balls);
  // One time in ten the count takes the place of the last line instead of following it.
  if (store::RandomInt(10) <= 9) {
    game::AddPlayLine({count});
  } else {
    game::ReplacePlayLine({count});
  }
  // Balls is still the count before this pitch, so 2 and 2 becomes a full count now.
  if (c.Balls == 2 && c.Strikes == 2 && game::OneIn(10)) game::AddPlayLine({game::BatterName(), " works it full"});
}

}  // namespace

void DescribeCheckSwing() {
  game::GameState& g = game::Game();
  if (g.Play.Calls.TakePitchOn == 1) return;
  g.Play.CheckSwingFlag = 1;
  const std::string_view batter = game::BatterName();
  const int d = store::RandomInt(10);
  if (d == 1) {
    game::AddPlayLine({narration::Phrase(181)});
  } else if (d == 2) {
    game::AddPlayLine({"check swing"});
  } else if (d <= 4) {
    game::AddPlayLine({narration::Phrase(182)});
  } else if (d <= 6) {
    game::AddPlayLine({batter, " ", narration::Phrase(182)});
  } else {
    game::AddPlayLine({batter, " checks his swing"});
  }
  const game::ResultCode r = g.Play.Result;
  // The appeal and its answer are told only when the pitch ended as a ball or a walk.
  if (r != game::ResultCode::Ball && r != game::ResultCode::Walk) return;
  // Opens an empty line for the next ReplacePlayLine to fill. If the catcher's appeal takes it,
  // another one is opened for the answer.
  game::AddPlayLine({});
  if (store::RandomInt(3) == 3) {
    const char bats = game::Letter(game::Batter().Bats);
    // A batter who is neither R nor L is taken to bat opposite the pitcher: against an R thrower
    // this is false, as for a left-handed batter, and otherwise true.
    const bool towardFirst = bats == 'R' || (bats != 'L' && game::Letter(game::Pitcher().Throws) != 'R');
    game::ReplacePlayLine({game::CatcherName(), " ", narration::Phrase(towardFirst ? 186 : 187)});
    game::AddPlayLine({});
  }
  game::ReplacePlayLine({narration::Phrase(188)});
}

void ResolveBall() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  // DescribeBallVeryHigh only sets this flag, so one left from an earlier pitch would bring the
  // catch line on an ordinary ball.
  play.HighPitchCatchFlag = 0;
  if (play.PitcherClockViolation) {
    PitchClockBall();
    return;
  }
  // Aimed one past the count because the location line is added just below.
  if (play.Result == game::ResultCode::Ball) game::SetExtraSound(play.PlayLineCount + 1, 1);
  // Comes before Location, which may still drop the flag again.
  if (game::OneIn(50)) play.CheckSwingFlag = 1;
  game::AddPlayLine({Location("ball")});
  // A checked swing would add lines after the location, and BlockedBall would then write over the
  // wrong one.
  if (play.BallBlockedFlag == 1) play.CheckSwingFlag = 0;
  if (play.CheckSwingFlag == 1) DescribeCheckSwing();
  play.CatcherNameText = game::PlayerLastName(g.Counts.FieldingSide, game::FielderSlot(2));
  if (play.HighPitchCatchFlag == 1) {
    const std::string_view catcher = game::CatcherName();
    if (store::RandomInt(10) <= 2) {
      game::ReplacePlayLine({catcher, " had to jump for that one!"});
    } else {
      game::ReplacePlayLine({"nice grab by ", catcher});
    }
  }
  if (play.BallBlockedFlag == 1) BlockedBall();
  if (play.Result == game::ResultCode::Ball) BallCountLine();
  // Stays at the end so that the sound lands on the final line.
  game::SetEffectSound(play.PlayLineCount, 3);
}

}  // namespace zephra::engine
