/*
 * Turns a fly ball into an out and sees the play through to its end. ResolveFlyOut settles the
 * location and the fielder, writes notation, description and credits, has the catch narrated and
 * only then counts the out. A hand-entered play goes its own way from there, while PlayCaughtFly
 * handles the crowd, the tag-up, the out call and a possible continuation. Flags set on the
 * current play while the catch is told steer the crowd and the wording, so the order of the steps
 * matters. NoteFlyBall and DescribeFlyLocation also serve the dropped fly.
 */
#include <string_view>

#include "engine/credits/at_bat_credits.h"
#include "engine/credits/fielding_credits.h"
#include "engine/frame/hand_on.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/outs/fly_balls/fly_out_steps.h"
#include "engine/outs/out_calls.h"
#include "engine/outs/out_resolvers.h"
#include "game/helpers/crowd_reactions.h"
#include "game/helpers/game_flags.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "narration/play_commentary.h"
#include "store/league/league_tables.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// The catching fielder; a shaky one leaves the ball hanging for less time.
void TakeFielder() {
  game::CurrentPlay& play = game::Game().Play;
  // With no fielder chosen yet, the draw plus 6 gives one of the outfielders, 7 to 9.
  if (play.FielderPosition == 0) play.FielderPosition = store::RandomInt(3) + 6;
  play.FielderNameText = game::FielderName(play.FielderPosition);
  if (game::FieldingValue(play.FielderPosition) <= store::RandomInt(9)) {
    play.BallHangTime = static_cast<int>(store::RoundHalfEven(play.BallHangTime * store::NextRandom()));
  }
}

void RememberFielder() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // The batter's number indexes the note slots directly, so a number outside their range is left
  // unrecorded.
  if (c.CurrentBatter >= 1 && c.CurrentBatter <= game::kBatterNoteSlots) {
    g.Notes.BatterBallFielder(c.BattingSide, game::LineScoreColumn(c.Inning))[c.CurrentBatter] =
        static_cast<std::uint8_t>(g.Play.FielderPosition);
  }
  // CallTheOut and PlayCaughtFly later take a "Y" to mean a runner was safe, so an old value has
  // to be cleared first.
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

// The prefix is joined straight to AreaWord, so each ends in a space: "deep down the " and "left
// field line" for 70, "to deep " and "left center" for 78. Depths without a case of their own get
// the plain wording.
std::string_view DepthPrefix(int location, game::BallDepth depth) {
  const bool line = location == 70 || location == 90;
  switch (depth) {
    case game::BallDepth::Short: return line ? "shallow down " : "to shallow ";
    case game::BallDepth::Long: return line ? "deep down the " : "to deep ";
    case game::BallDepth::LongPlus: return line ? "very deep down the " : "to very deep ";
    default: return line ? "down the " : "to ";
  }
}

// A deep fly is relayed by the shortstop, or by the second baseman on the
// right side.
void ChooseFlyCutoff() {
  game::CurrentPlay& play = game::Game().Play;
  play.CutoffPosition = 0;
  const int half = store::RandomInt(2);
  const int tenth = store::RandomInt(10);
  const store::PlayerRecord* fielder = game::FielderAt(play.FielderPosition);
  const int arm = fielder != nullptr ? fielder->OutfieldArm : 0;
  // A very deep fly gets a cutoff man in any case; a long one needs the coin toss and an arm no
  // better than the draw. An arm of 8 passes on 8, 9 and 10, and a missing fielder counts as arm
  // 0, which passes on every draw.
  const bool deep = game::IsLong(play.HitDepthDetail) && half == 1 && arm <= tenth;
  if (!IsVeryDeep(play.HitDepthDetail) && !deep) return;
  const bool leftHanded = game::Letter(game::Batter().Bats) == 'L';
  const int location = play.HitLocation;
  constexpr int kRightSide[] = {3, 4, 9, 30, 43, 89, 90};
  constexpr int kPulledRight[] = {1, 8, 64};
  // For a left-handed batter locations 1, 8 and 64 count as the right side too, so the second
  // baseman takes the relay instead of the shortstop.
  const bool rightSide = game::OneOf(location, kRightSide) || (leftHanded && game::OneOf(location, kPulledRight));
  play.CutoffPosition = rightSide ? 4 : 6;
}

void CreditTheCatch() {
  CreditPitcherOut();
  CreditCatch(game::Game().Play.FielderPosition);
  CreditAtBat();
}

bool HomeFields() { return game::Game().Counts.FieldingSide == 2; }

// Reads flags that DescribeFlyOutCatch settles, so it means something only after the catch has
// been told.
bool GreatCatch() {
  const game::CurrentPlay& play = game::Game().Play;
  return play.HomeRunRobbedFlag || play.CatchPhraseFlag == 1 || play.HitPhraseFlag == 1;
}

void CrowdOnTheCatch() {
  game::GameState& g = game::Game();
  const game::CurrentPlay& play = g.Play;
  const game::GameCounts& c = g.Counts;
  if (!g.PlayWithoutScreen) game::SetCrowdReaction();
  const int line = game::CurrentPlayLine();
  // Starts from the volume the line already has. For a very deep fly it becomes 0.4, and with both
  // home boosts below it reaches 0.4 x 1.2 x 1.2 = 0.576.
  double volume = play.PlayCrowdVolumes[line];
  if (IsVeryDeep(play.HitDepthDetail) || play.HitPhraseFlag == 1 || play.CatchPhraseFlag == 1) {
    volume = 0.4;
    game::SetLineCrowd(line, HomeFields() ? game::sound::kHomeCheer : game::sound::kGroan, volume);
  }
  if (HomeFields()) {
    const int draw = store::RandomInt(2);
    // This catch is already in Outs, so 2 means it was the second out. Draws of 1 and 2 ask for
    // two and three runners, so a lone runner brings no boost.
    if (c.Outs == 2 && game::RunnerCount(c.BaseSituation) >= draw + 1) volume *= 1.2;
    if (play.FielderPosition != play.HitLocation) volume *= 1.2;
    game::SetLineCrowd(line, game::sound::kHomeCheer, volume);
    // Comes last because it replaces the cheer set just above with an ovation at full volume.
    if (GreatCatch()) game::SetLineCrowd(line, game::sound::kOvation, 1);
  } else if (GreatCatch()) {
    game::SetLineCrowd(line, game::sound::kGroan, 0.4);
  }
}

void MarkRunners() {
  const game::GameCounts& c = game::Game().Counts;
  if (c.Outs >= 3) return;
  const int line = game::CurrentPlayLine();
  for (int base = 1; base <= 3; ++base) {
    if (c.RunnerOnBase[base] == 0) continue;
    // A path from a base to itself shows the runner holding there. After the third out nobody is
    // drawn.
    game::SetPathPoint(line, base, base);
    game::MarkStandardPlay(line);
  }
}

void LeaveFlyContinuation() {
  game::GameState& g = game::Game();
  SettleBases();
  // A third out cancels any continuation, even with men left on. With fewer outs and empty bases
  // the present value is kept.
  if (g.Counts.Outs == 3) {
    g.Play.Continuation = game::ContinuationCode::None;
  } else if (g.Counts.BaseSituation != game::BaseState::Empty) {
    LeaveContinuation(game::ContinuationCode::FlyOutContinue);
  }
}

void CallTheOut() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const std::string_view text = game::PlayLineText(game::CurrentPlayLine());
  const int draw = store::RandomInt(10);
  const bool safe = play.RunnerSafe == std::string_view("Y");
  // The call is left out while a continuation is pending, when a runner was safe, when it was
  // merged before, when the line ends in an exclamation mark, and one time in ten by chance.
  if (play.Continuation != game::ContinuationCode::None || draw > 9 || safe || play.OutCallMerged || text.ends_with("!")) {
    return;
  }
  play.OutCallMerged = true;
  // The merged text is built in a line of its own first, since it is made from the very line it
  // then replaces.
  const game::PlayLine merged = MergedOutCall(text, g.Counts.Outs, OutCallDraws::Always);
  game::ReplacePlayLine({merged.View()});
}

bool EnteredByHand() {
  return game::PlayEnteredInFull();
}

void PlayCaughtFly() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  CrowdOnTheCatch();
  MarkRunners();
  // If QuickTagUp returns false nothing more is done here: no settling of the bases, no out call,
  // no continuation.
  if (!QuickTagUp()) return;
  LeaveFlyContinuation();
  CallTheOut();
  const int draw = store::RandomInt(2);
  if (draw == 1 && !(play.RunnerSafe == std::string_view("Y")) && play.Continuation == game::ContinuationCode::None) {
    narration::DescribeOutCount();
  }
  if (g.Counts.Outs == 3) return;
  if (play.Continuation == game::ContinuationCode::FlyOutContinue &&
      ContinuationRunsAtOnce(RunAtOnce::WithoutScreenOrWhileZooming)) {
    RunContinuation();
    // RunContinuation can bring the third out itself, so Outs has to be read again after it.
    if (g.Counts.Outs == 3) narration::ColorPostPlayComments();
  }
}

}  // namespace

// Assigns the description afresh, which wipes what was there, so additions such as the batter's
// reaching on an error must come later. With depth it reads "flied to deep left center", without
// it "flied left center".
void DescribeFlyLocation(bool withDepth) {
  game::GameState& g = game::Game();
  const game::CurrentPlay& play = g.Play;
  game::FixedLine<120>& description = g.Scoring.PlayDescription;
  description = play.PlayBatterName.View();
  description += " flied ";
  if (withDepth) description += DepthPrefix(play.HitLocation, play.HitDepthDetail);
  description += AreaWord(play.HitLocation);
  g.Records.HitLabelText = description.View();
}

void ResolveFlyOut() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  // Without a location the fielder's number stands in for it, so a ball to position 7 is described
  // as hit to left.
  if (play.HitLocation == 0) play.HitLocation = play.FielderPosition;
  if (IsVeryDeep(play.HitDepthDetail)) PlaceDeepFly();
  TakeFielder();
  RememberFielder();
  NoteFlyBall("F");
  DescribeFlyLocation(!g.Manual.ManualEntryOn);
  ChooseFlyCutoff();
  CreditTheCatch();
  DescribeFlyOutCatch();
  // Counted only after the catch is told, because the bobble lines test the outs as they stood
  // before it. The crowd and the out call further on expect the new count.
  ++g.Counts.Outs;
  ++g.Counts.OutsAfterPlay;
  if (EnteredByHand()) {
    ResolveEnteredFlyOut();
    return;
  }
  PlayCaughtFly();
}

void NoteFlyBall(std::string_view letter) {
  const game::CurrentPlay& play = game::Game().Play;
  std::string_view mark;
  switch (play.HitDepthDetail) {
    case game::BallDepth::Short: mark = "s"; break;
    case game::BallDepth::Long: mark = "d"; break;
    case game::BallDepth::LongPlus:
    case game::BallDepth::LongPlusPlus: mark = "vd"; break;
    default: break;
  }
  const int position = play.FielderPosition;
  // A position outside 0 to 9 is written as 0, so it stays one character. A very deep fly to left
  // becomes "Fvd7 ", five characters, which fits the fragment's eight.
  const char digit[] = {static_cast<char>('0' + (position >= 0 && position <= 9 ? position : 0)), ' '};
  game::FixedLine<8> fragment(letter);
  fragment += mark;
  fragment += std::string_view(digit, sizeof digit);
  AppendNotation(fragment.View());
}

}  // namespace zephra::engine
