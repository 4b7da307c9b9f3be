/*
 * Carries a caught fly from its location to the end of the play. ResolveFlyOut settles place and
 * fielder, writes the notation and the description, gives the credits and raises the outs, then
 * goes on either with the bases entered by hand or with PlayCaughtFly. The steps pass their
 * results through the shared game state, so their order is part of the logic. RunnerSafe,
 * Continuation and OutCallMerged decide whether the out is called here or left alone.
 */
#include <string_view>

#include "engine/credits/at_bat_credits.h"
#include "engine/credits/fielding_credits.h"
#include "engine/frame/hand_on.h"
#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/game/play_lines.h"
#include "engine/outs/fly_out_steps.h"
#include "engine/outs/out_calls.h"
#include "engine/outs/out_resolvers.h"
#include "engine/outcome/matchup_players.h"
#include "engine/state.h"
#include "gamescreen/crowd_reactions.h"
#include "narration/phrase_builders.h"
#include "narration/play_commentary.h"
#include "store/league/league_tables.h"
#include "store/numbers.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

// The catching fielder; a shaky one leaves the ball hanging for less time.
void TakeFielder() {
  CurrentPlay& play = Game().Play;
  // With no position set, the draw of 1 to 3 plus 6 picks an outfielder, 7 to 9.
  if (play.FielderPosition == 0) play.FielderPosition = store::RandomInt(3) + 6;
  play.FielderNameText = FielderName(play.FielderPosition);
  // A fielding value of 6 meets draws 6 to 9, so four times in nine the hang time is cut by a
  // random factor. A value of 10 or more is not cut.
  if (FieldingValue(play.FielderPosition) <= store::RandomInt(9)) {
    play.BallHangTime = static_cast<int>(store::RoundHalfEven(play.BallHangTime * store::NextRandom()));
  }
}

void RememberFielder() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  // The batter's number is the index into the notes, so one out of range is left unrecorded while
  // the flags below are still reset.
  if (c.CurrentBatter >= 1 && c.CurrentBatter <= kBatterNoteSlots) {
    g.Notes.BatterBallFielder(c.BattingSide, LineScoreColumn(c.Inning))[c.CurrentBatter] =
        static_cast<std::uint8_t>(g.Play.FielderPosition);
  }
  // Starts at "N" because CallTheOut and PlayCaughtFly read it later and hold back the out call on
  // "Y".
  g.Play.RunnerSafe = std::string_view("N");
  g.Play.NoDoublesPhraseFlag = 0;
}

std::string_view AreaWord(int location) {
  switch (location) {
    case 7: return "left";
    case 8: return "center";
    case 9: return "right";
    case 70: return "left field line";
    case 78: return "left center";
    case 89: return "right center";
    case 90: return "right field line";
    default: return "";
  }
}

// The prefix has to fit the word from AreaWord that follows it. A Long fly to 7 reads "to deep
// left", while one to 70 reads "deep down the left field line".
std::string_view DepthPrefix(int location, BallDepth depth) {
  const bool line = location == 70 || location == 90;
  switch (depth) {
    case BallDepth::Short: return line ? "shallow down " : "to shallow ";
    case BallDepth::Long: return line ? "deep down the " : "to deep ";
    case BallDepth::LongPlus: return line ? "very deep down the " : "to very deep ";
    default: return line ? "down the " : "to ";
  }
}

// A deep fly is relayed by the shortstop, or by the second baseman on the
// right side.
void ChooseFlyCutoff() {
  CurrentPlay& play = Game().Play;
  play.CutoffPosition = 0;
  // Both draws are made before any test, so the same count of random numbers is used whether or
  // not there is a relay.
  const int half = store::RandomInt(2);
  const int tenth = store::RandomInt(10);
  const store::PlayerRecord* fielder = FielderAt(play.FielderPosition);
  const int arm = fielder != nullptr ? fielder->OutfieldArm : 0;
  // For a Long fly an arm of 7 leaves draws 7 to 10, and with the half that makes a relay two
  // times in ten. Very deep flies skip this test and are relayed regardless.
  const bool deep = IsLong(play.HitDepthDetail) && half == 1 && arm <= tenth;
  if (!IsVeryDeep(play.HitDepthDetail) && !deep) return;
  const bool leftHanded = Letter(Batter().Bats) == 'L';
  const int location = play.HitLocation;
  constexpr int kRightSide[] = {3, 4, 9, 30, 43, 89, 90};
  // These locations count as the right side for a left-handed batter alone: a ball to 8 gives him
  // cutoff 4, and any other batter 6.
  constexpr int kPulledRight[] = {1, 8, 64};
  const bool rightSide = OneOf(location, kRightSide) || (leftHanded && OneOf(location, kPulledRight));
  play.CutoffPosition = rightSide ? 4 : 6;
}

void CreditTheCatch() {
  CreditPitcherOut();
  CreditCatch(Game().Play.FielderPosition);
  CreditAtBat();
}

bool HomeFields() { return Game().Counts.FieldingSide == 2; }

bool GreatCatch() {
  const CurrentPlay& play = Game().Play;
  return play.HomeRunRobbedFlag || play.CatchPhraseFlag == 1 || play.HitPhraseFlag == 1;
}

// Sets the crowd for the line that told the catch. The volume starts from what that line already
// holds, is reset to 0.4 for a very deep or striking catch, and is then raised for the home side.
void CrowdOnTheCatch() {
  GameState& g = Game();
  const CurrentPlay& play = g.Play;
  const GameCounts& c = g.Counts;
  if (!g.PlayWithoutScreen) gamescreen::SetCrowdReaction();
  const int line = CurrentPlayLine();
  double volume = play.PlayCrowdVolumes[line];
  if (IsVeryDeep(play.HitDepthDetail) || play.HitPhraseFlag == 1 || play.CatchPhraseFlag == 1) {
    volume = 0.4;
    SetLineCrowd(line, HomeFields() ? sound::kHomeCheer : sound::kGroan, volume);
  }
  if (HomeFields()) {
    const int draw = store::RandomInt(2);
    // The catch is already counted, so 2 means it made the second out. A draw of 1 asks for one
    // runner on base, a draw of 2 for two. With both raises, 0.4 becomes 0.576.
    if (c.Outs == 2 && RunnerCount(c.BaseSituation) >= draw + 1) volume *= 1.2;
    if (play.FielderPosition != play.HitLocation) volume *= 1.2;
    SetLineCrowd(line, sound::kHomeCheer, volume);
    if (GreatCatch()) SetLineCrowd(line, sound::kOvation, 1);
  } else if (GreatCatch()) {
    SetLineCrowd(line, sound::kGroan, 0.4);
  }
}

// The same base as start and end keeps a runner in place; a tag-up uses the next base as the end.
// After the third out there is nobody left to mark.
void MarkRunners() {
  const GameCounts& c = Game().Counts;
  if (c.Outs >= 3) return;
  const int line = CurrentPlayLine();
  for (int base = 1; base <= 3; ++base) {
    if (c.RunnerOnBase[base] == 0) continue;
    SetPathPoint(line, base, base);
    MarkStandardPlay(line);
  }
}

void LeaveFlyContinuation() {
  GameState& g = Game();
  // The bases are settled first because the choice below depends on who is still on them.
  SettleBases();
  if (g.Counts.Outs == 3) {
    g.Play.Continuation = ContinuationCode::None;
  } else if (g.Counts.BaseSituation != BaseState::Empty) {
    LeaveContinuation(ContinuationCode::FlyOutContinue);
  }
}

// Folds the out call into the catch line. It holds back when the play goes on, a runner is safe,
// the call was merged before, the line ends in an exclamation mark, or the draw is 10.
void CallTheOut() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  const std::string_view text = PlayLineText(CurrentPlayLine());
  const int draw = store::RandomInt(10);
  const bool safe = play.RunnerSafe == std::string_view("Y");
  if (play.Continuation != ContinuationCode::None || draw > 9 || safe || play.OutCallMerged || text.ends_with("!")) {
    return;
  }
  play.OutCallMerged = true;
  const PlayLine merged = MergedOutCall(text, g.Counts.Outs, OutCallDraws::Always);
  ReplacePlayLine({merged.View()});
}

bool EnteredByHand() {
  return Game().Manual.ManualEntryOn && store::League().LeagueRules.ManualEntryResultsOnly == 0;
}

// The order matters: runners tag up before the continuation is chosen from the bases, and the out
// is called after that choice, because a play that goes on must not be closed by an out call.
void PlayCaughtFly() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  CrowdOnTheCatch();
  MarkRunners();
  // False means a run ended the game, so nothing more is told.
  if (!QuickTagUp()) return;
  LeaveFlyContinuation();
  CallTheOut();
  const int draw = store::RandomInt(2);
  if (draw == 1 && !(play.RunnerSafe == std::string_view("Y")) && play.Continuation == ContinuationCode::None) {
    narration::DescribeOutCount();
  }
  if (g.Counts.Outs == 3) return;
  if (play.Continuation == ContinuationCode::FlyOutContinue &&
      ContinuationRunsAtOnce(RunAtOnce::WithoutScreenOrWhileZooming)) {
    RunContinuation();
    // The outs are read again because the continuation may have added one.
    if (g.Counts.Outs == 3) narration::ColorPostPlayComments();
  }
}

}  // namespace

void DescribeFlyLocation(bool withDepth) {
  GameState& g = Game();
  const CurrentPlay& play = g.Play;
  FixedLine<120>& description = g.Scoring.PlayDescription;
  description = play.PlayBatterName.View();
  description += " flied ";
  if (withDepth) description += DepthPrefix(play.HitLocation, play.HitDepthDetail);
  description += AreaWord(play.HitLocation);
  // The hit label takes the same text as the play's description, such as a batter's name followed
  // by "flied to deep left".
  g.Records.HitLabelText = description.View();
}

void ResolveFlyOut() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  if (play.HitLocation == 0) play.HitLocation = play.FielderPosition;
  // Placement may change the fielder as well as the location, so it has to come before TakeFielder
  // looks up the name and the fielding value.
  if (IsVeryDeep(play.HitDepthDetail)) PlaceDeepFly();
  TakeFielder();
  RememberFielder();
  NoteFlyBall("F");
  DescribeFlyLocation(!g.Manual.ManualEntryOn);
  ChooseFlyCutoff();
  CreditTheCatch();
  DescribeFlyOutCatch();
  // The outs go up after the credits and the catch text, so those steps see the count before this
  // out, and the crowd, the runners and the out call see the count after it.
  ++g.Counts.Outs;
  ++g.Counts.OutsAfterPlay;
  if (EnteredByHand()) {
    ResolveEnteredFlyOut();
    return;
  }
  PlayCaughtFly();
}

// Builds the mark from letter, depth and position: a very deep catch by the center fielder gives
// "Fvd8 ", a medium one to left "F7 ". A position outside 0 to 9 is written as 0.
void NoteFlyBall(std::string_view letter) {
  const CurrentPlay& play = Game().Play;
  std::string_view mark;
  switch (play.HitDepthDetail) {
    case BallDepth::Short: mark = "s"; break;
    case BallDepth::Long: mark = "d"; break;
    case BallDepth::LongPlus:
    case BallDepth::LongPlusPlus: mark = "vd"; break;
    default: break;
  }
  const int position = play.FielderPosition;
  const char digit[] = {static_cast<char>('0' + (position >= 0 && position <= 9 ? position : 0)), ' '};
  FixedLine<8> fragment(letter);
  fragment += mark;
  // The two characters have no closing null, so the length is passed along.
  fragment += std::string_view(digit, sizeof digit);
  AppendNotation(fragment.View());
}

}  // namespace zephra::engine
