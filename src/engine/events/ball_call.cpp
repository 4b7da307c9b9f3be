/*
 * Turns a pitch called a ball into play lines, sounds and flags. ResolveBall picks a location
 * text, and that step may also mark the ball as blocked or drop a check swing. The flags then
 * decide which further lines follow: the check swing, a high catch, the block and the count. A
 * pitch clock violation takes a separate short path. Lines are added or replaced in sequence, so
 * the order of the steps shapes the text.
 */
#include <array>

#include "engine/events/ball_locations.h"
#include "engine/events/pitch_resolvers.h"
#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/game/play_lines.h"
#include "engine/game/player_names.h"
#include "engine/outcome/matchup_players.h"
#include "engine/state.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

// Indexed by the balls before this pitch: a count of 0 gives "ball one".
constexpr std::array<std::string_view, 3> kBallCounts = {"ball one", "ball two", "ball three"};

std::string_view BallCount(int balls) {
  return balls >= 0 && balls <= 2 ? kBallCounts[static_cast<std::size_t>(balls)] : std::string_view();
}

void PitchClockBall() {
  const GameCounts& c = Game().Counts;
  AddPlayLine({PitcherName(), store::RandomInt(10) <= 3 ? " is slow to the deliver" : " is slow to the plate"});
  AddPlayLine({"pitch clock violation"});
  // With 2 balls this says "ball three"; with 3 it stays silent, and the next test awards the base
  // if the walk is due.
  if (c.Balls + 1 <= 3) AddPlayLine({BallCount(c.Balls)});
  if (c.Balls + 1 == c.BallsForWalk) {
    AddPlayLine({"ball!"});
    AddPlayLine({BatterName(), " is awarded 1st base"});
  }
}

// The catcher blocks it when the first draw is 1 and his rating holds up.
void BlockTest(int first) {
  // Drawn even when the first draw has already failed, so the number of draws stays the same.
  const int b = store::RandomInt(10);
  if (first == 1 && FieldingValue(2) >= b) Game().Play.BallBlockedFlag = 1;
}

void ClearCheckSwingWhen(bool clear) {
  // A false argument leaves the flag as it was; nothing is ever switched on here.
  if (clear) Game().Play.CheckSwingFlag = 0;
}

// The text passed in is used only for the low inside pitch; the other cases set their own.
std::string_view Location(std::string_view text) {
  switch (store::RandomInt(8)) {
    case 1:
      return OneIn(10) ? DescribeBallWayInside() : DescribeBallInside();
    case 2:
      text = DescribeBallOutside();
      if (OneIn(10)) {
        text = DescribeBallWayOutside();
        // Only the way outside version can drop the check swing; an ordinary outside pitch keeps
        // it.
        ClearCheckSwingWhen(store::RandomInt(10) <= 9);
      }
      return text;
    case 3:
      text = DescribeBallHigh();
      if (OneIn(10)) text = DescribeBallVeryHigh();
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
      // The draw is from 20 instead of the 10 used for other low pitches, so a block is rarer
      // here.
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
  GameState& g = Game();
  SetEffectSound(g.Play.PlayLineCount, 0);
  // Takes the place of the location line that ResolveBall has just added.
  ReplacePlayLine({DescribeBallInDirt()});
  const std::string_view catcher = CatcherName();
  const int d = store::RandomInt(10);
  if (d == 1) {
    AddPlayLine({"nice dig by ", catcher});
  } else if (d <= 3) {
    AddPlayLine({catcher, " digs it out"});
  } else if (d <= 5) {
    AddPlayLine({catcher, " blocks it"});
  } else if (d <= 7) {
    AddPlayLine({catcher, " keeps it in front of him"});
  } else {
    AddPlayLine({"nice stop by ", catcher});
  }
  const GameCounts& c = g.Counts;
  if (HumanFielding() && OneIn(5)) {
    ReplacePlayLine({PlayerFirstName(c.FieldingSide, FielderSlot(2)), " blocked it"});
  }
  if (OneIn(1000)) {
    ReplacePlayLine({"and it gets past ", catcher});
    AddPlayLine({"but it hit the ump!"});
  }
  // Needs a runner on base, as the lines below speak of one runner or several.
  if (OneIn(5) && FieldingValue(2) >= store::RandomInt(10) && c.BaseSituation != BaseState::Empty) {
    AddPlayLine({"that was a tough pitch to handle"});
    if (RunnerCount(c.BaseSituation) == 1) {
      AddPlayLine({OneIn(10) ? "but the runner is staying put" : "but the runner isn't going anywhere"});
    } else {
      AddPlayLine({"but the runners aren't going anywhere"});
    }
  }
}

void BallCountLine() {
  const GameCounts& c = Game().Counts;
  const std::string_view count = BallCount(c.Balls);
  if (store::RandomInt(10) <= 9) {
    AddPlayLine({count});
  } else {
    ReplacePlayLine({count});
  }
  // The count is still the one before this ball, so 2 and 2 here means the batter now has 3 and 2.
  if (c.Balls == 2 && c.Strikes == 2 && OneIn(10)) AddPlayLine({BatterName(), " works it full"});
}

}  // namespace

void DescribeCheckSwing() {
  GameState& g = Game();
  // A batter under a take sign gets no check swing lines.
  if (g.Play.Calls.TakePitchOn == 1) return;
  g.Play.CheckSwingFlag = 1;
  const std::string_view batter = BatterName();
  const int d = store::RandomInt(10);
  if (d == 1) {
    AddPlayLine({Phrase(181)});
  } else if (d == 2) {
    AddPlayLine({"check swing"});
  } else if (d <= 4) {
    AddPlayLine({Phrase(182)});
  } else if (d <= 6) {
    AddPlayLine({batter, " ", Phrase(182)});
  } else {
    AddPlayLine({batter, " checks his swing"});
  }
  const ResultCode r = g.Play.Result;
  // The appeal below is told only when the pitch was a ball or a walk.
  if (r != ResultCode::Ball && r != ResultCode::Walk) return;
  // An empty line is added first, for the next replacement to fill.
  AddPlayLine({});
  if (store::RandomInt(3) == 3) {
    const char bats = Letter(Batter().Bats);
    // A right-handed batter is appealed toward first and a left-handed one not. For any other
    // letter the pitcher's hand decides: against a pitcher who does not throw right, the batter is
    // taken to bat right.
    const bool towardFirst = bats == 'R' || (bats != 'L' && Letter(Pitcher().Throws) != 'R');
    ReplacePlayLine({CatcherName(), " ", Phrase(towardFirst ? 186 : 187)});
    AddPlayLine({});
  }
  ReplacePlayLine({Phrase(188)});
}

void ResolveBall() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  // Cleared before the location is chosen, so the test further down sees only what this pitch has
  // set.
  play.HighPitchCatchFlag = 0;
  if (play.PitcherClockViolation) {
    PitchClockBall();
    return;
  }
  // The line count plus 1 is the location line about to be added.
  if (play.Result == ResultCode::Ball) SetExtraSound(play.PlayLineCount + 1, 1);
  if (OneIn(50)) play.CheckSwingFlag = 1;
  AddPlayLine({Location("ball")});
  // A blocked ball cancels the check swing, so no swing lines come between the location line and
  // the block text that replaces it.
  if (play.BallBlockedFlag == 1) play.CheckSwingFlag = 0;
  if (play.CheckSwingFlag == 1) DescribeCheckSwing();
  play.CatcherNameText = PlayerLastName(g.Counts.FieldingSide, FielderSlot(2));
  if (play.HighPitchCatchFlag == 1) {
    const std::string_view catcher = CatcherName();
    if (store::RandomInt(10) <= 2) {
      ReplacePlayLine({catcher, " had to jump for that one!"});
    } else {
      ReplacePlayLine({"nice grab by ", catcher});
    }
  }
  if (play.BallBlockedFlag == 1) BlockedBall();
  // A walk gets no count line.
  if (play.Result == ResultCode::Ball) BallCountLine();
  // Read last, so that the sound goes with the final line, whatever was added above.
  SetEffectSound(play.PlayLineCount, 3);
}

}  // namespace zephra::engine
