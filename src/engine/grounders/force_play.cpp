/*
 * Plays a grounder on which the defence goes for one out, at a base ahead of the batter or at
 * first. The relay try is drawn first, because the runner on third and the choice of base both
 * depend on it; the chosen base then sends the play down the force branch or the out-at-first
 * branch, and both end in the same closing lines. The ForceChoice and the Slide pass from step to
 * step, while bases, outs, flags and play lines are changed directly in the shared game state.
 * Runner moves, out counts and telling are interleaved, so moving a step changes what later ones
 * read.
 */
#include <string_view>

#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/grounders/field_positions.h"
#include "engine/grounders/grounder_resolvers.h"
#include "engine/grounders/grounder_steps.h"
#include "engine/grounders/throw_target.h"
#include "engine/grounders/throw_to_first.h"
#include "engine/outs/throws/throw_errors.h"
#include "engine/outs/throws/throw_phrases.h"
#include "engine/runs/runner_positions.h"
#include "game/helpers/crowd_reactions.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrase_builders.h"
#include "narration/phrases/phrase_draw.h"
#include "store/state/cursors.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// The names of a hard slide, kept for the closing lines.
struct Slide {
  // Both members are views that own no text, so the names they point to must stay unchanged until
  // CloseForce has read them. They stay empty unless MaybeHardSlide fills them.
  std::string_view Runner;
  std::string_view Pivot;
};

// Neither this nor Holds is true when the flag is anything but Y or N, so a runner who doesn't
// hold has not necessarily been sent. ThirdRunnerDecides relies on that third case.
bool Goes() { return game::Game().Play.Throw.RunnerGoesOnGrounder == std::string_view("Y"); }
bool Holds() { return game::Game().Play.Throw.RunnerGoesOnGrounder == std::string_view("N"); }

bool InfieldIs(game::InfieldAlignment a) { return game::Game().Play.Calls.Infield == a; }

// Whether the pivot man will still try to relay to first after the force.
bool DrawRelayTry() {
  const game::GameState& g = game::Game();
  const game::CurrentPlay& play = g.Play;
  // The tests below can only clear the try, so a single failing test settles it. The later ones
  // still make their draws, and early returns would use fewer random numbers.
  bool relay = true;
  if (play.PlayFielderPosition > kShortstop) relay = false;
  if (store::RandomInt(2) == 1) relay = false;
  if (InfieldIs(game::InfieldAlignment::In)) relay = false;
  // A runner on third rules the relay out with the infield halfway; without him it is lost half
  // the time.
  if (InfieldIs(game::InfieldAlignment::Halfway) && (store::RandomInt(2) == 1 || g.Counts.RunnerOnBase[3] != 0)) {
    relay = false;
  }
  if (play.Result == game::ResultCode::GoodBunt) {
    if (store::RandomInt(10) < 10) relay = false;
    // The bar is 7 plus a draw of at most 2, so a batter of speed 7 never clears it and one of
    // speed 10 clears it each time.
    if (game::BatterSpeed() > store::RandomInt(2) + 7) relay = false;
  }
  if (play.Result == game::ResultCode::BadBunt) {
    if (store::RandomInt(10) < 5) relay = false;
    if (store::RandomInt(2) == 1 && game::BatterSpeed() > store::RandomInt(2) + 7) relay = false;
  }
  return relay;
}

// A runner held on third may still go when the infield plays back and
// the ball is hit away from him.
bool ThirdRunnerDecides(bool relayTry) {
  const game::GameState& g = game::Game();
  const int fielder = g.Play.FielderPosition;
  // An undecided runner gets his decision as well as one marked Y; the conditions below are for a
  // runner marked N.
  if (!Holds()) return true;
  // For the partly drawn-in alignments it matters who fields the ball. With the corners in, a ball
  // to the first baseman counts as drawn in, while one to the second baseman does not.
  const bool drawnIn = InfieldIs(game::InfieldAlignment::In) ||
                       (InfieldIs(game::InfieldAlignment::InThird) && fielder == kThirdBase) ||
                       (InfieldIs(game::InfieldAlignment::Corners) && (fielder == kFirstBase || fielder == kThirdBase));
  const bool bunt = g.Play.Result == game::ResultCode::GoodBunt || g.Play.Result == game::ResultCode::BadBunt;
  return !drawnIn && relayTry && g.Counts.Inning < 9 && fielder != kPitcher && fielder != kThirdBase && !bunt;
}

// Turns the decision into a move: the runner leaves third, or ThirdRunnerHeldFlag is raised for
// CloseForce to tell. A runner who gets no decision does neither, so no line about him still being
// on third follows.
void RunnerOnThird(bool relayTry) {
  game::GameState& g = game::Game();
  game::FixedLine<2>& going = g.Play.Throw.RunnerGoesOnGrounder;
  if (!ThirdRunnerDecides(relayTry) || g.Counts.RunnerOnBase[3] == 0) return;
  if (!Goes() && store::RandomInt(100) <= 99) {
    const int k = store::RandomInt(3);
    // Speed is measured against a draw of at most 3, so a runner rated 3 or more passes each time.
    if (game::RunnerSpeed(3) >= k) going = std::string_view("Y");
  }
  if (store::RandomInt(10) <= 9) going = std::string_view("Y");
  // This has to follow the draws, since with two out it overrides a Y from either of them.
  if (g.Counts.Outs > 1) going = std::string_view("N");
  if (Goes()) {
    // No run is counted at this point. A runner who gets home is scored by CloseForce, and only if
    // fewer than three are out by then.
    AdvanceWhenFree(3);
  } else {
    g.Scoring.ThirdRunnerHeldFlag = true;
  }
}

// The choice's consequences for the runner on third and the bunt coverage.
void SettleChoice(const ForceChoice& f) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::CurrentPlay& play = g.Play;
  const bool concedes = !InfieldIs(game::InfieldAlignment::Halfway) && !InfieldIs(game::InfieldAlignment::In);
  // RunnerOnThird has already run, so a runner found on third here is one who did not leave. The
  // defence is then going for two before the ninth with its infield back.
  if (concedes && c.Outs < 2 && c.Inning < 9 && c.RunnerOnBase[3] != 0 && f.RelayTry && f.Target == 2) {
    play.Throw.ErrorWithRunnerOnThird = true;
  }
  g.Step.ThrowTargetBase = f.Target;
  if (!AnyBunt()) return;
  // The shortstop is also the man ForceReceiver names for a bunt thrown to third, so the coverage
  // told and the out credited agree.
  if (f.Target == 3) {
    play.RelayPosition = kShortstop;
    play.GroundBall.ShortstopCoversThird = true;
  }
  // This flag also keeps MaybeHardSlide from adding a slide on a bunt.
  if (f.Target == 2) play.ThrowToCoverFlag = true;
}

// The runner forced at the base: the runner on the base below, or at home
// the runner who already ran there from third, now taken off.
std::string_view TakeForcedRunnerName(int target) {
  game::GameCounts& c = game::Game().Counts;
  // An empty third with a force at home means RunnerOnThird already moved the man up. His name is
  // read before ClearBase, which works on the base set in CurrentRunnerBase.
  if (target == 4 && c.RunnerOnBase[3] == 0) {
    const std::string_view name = NameAtPosition(4);
    c.CurrentRunnerBase = 4;
    ClearBase();
    return name;
  }
  return game::RunnerName(target - 1);
}

// Writes the play's description, not the play lines. With target 3 the text ends in the name of
// the runner from second and " at third"; with target 1 nobody is forced and ThrowBaseWord keeps
// its value.
void DescribeForce(int target) {
  game::GameState& g = game::Game();
  game::FixedLine<8>& word = g.Play.Throw.ThrowBaseWord;
  if (target == 1) {
    DescribeGrounder("");
    return;
  }
  const std::string_view runner = TakeForcedRunnerName(target);
  DescribeGrounder(", forcing ");
  game::FixedLine<120>& description = g.Scoring.PlayDescription;
  description += runner;
  description += target == 2 ? " at second" : target == 3 ? " at third" : " at home";
  word = target == 2 ? std::string_view("2nd") : target == 3 ? std::string_view("3rd") : std::string_view("home");
}

// Later tests override earlier ones. A ball at location 43 to the first baseman gives the pitcher,
// but a bunt there gives the second baseman, and a drag bunt the pitcher again.
int FirstBaseReceiver() {
  const game::CurrentPlay& play = game::Game().Play;
  const int fielder = play.FielderPosition;
  const int location = play.HitLocation;
  int receiver = kFirstBase;
  if (fielder != kPitcher) {
    if (location == 43 && fielder == kFirstBase) receiver = kPitcher;
    if (location == 3 && store::RandomInt(7) == 1) receiver = kPitcher;
    if (location == 30 && store::RandomInt(15) == 1) receiver = kPitcher;
  }
  if (AnyBunt()) receiver = kSecondBase;
  if (AnyBunt() && play.DragBuntOn == 1) receiver = kPitcher;
  return receiver;
}

// The first baseman steps on the bag himself; deep enough down the line
// he may then throw to second, too late for the runner.
void FirstBasemanTakesIt(bool onlyPlayTold) {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const game::GameCounts& c = g.Counts;
  const int location = play.HitLocation;
  const game::BallDepth depth = play.HitDepth;
  game::AddPlayLine({narration::Phrase(167)});
  const int line = game::CurrentPlayLine();
  game::SetMarkerCode(line, game::marker::kThrowToFirst);
  const int p = store::RandomInt(3);
  const int q = store::RandomInt(3);
  if (location == 30 && p == 1 && (q == 1 || c.Outs == 3)) {
    game::ReplacePlayLine({store::RandomInt(10) <= 3 ? "steps on the bag for the out" : "steps on 1st for the out"});
  }
  play.UnassistedFlag = 1;
  game::SetMarkerCode(line, game::marker::kStepsOnFirst);
  game::SetThrowTarget(line, kFirstBase, 1);
  const bool downTheLine = location == 30 || (location == 3 && game::IsLong(depth));
  // OutAtFirst passes false with two out, or when the first baseman fields a Long ball. The Medium
  // case below therefore counts only with two out, where the line ends in "for the out"; the throw
  // to second needs a Long ball.
  if (onlyPlayTold || !downTheLine) return;
  if (!(game::IsLong(depth) || (depth == game::BallDepth::Medium && game::OneIn(3))) || store::RandomInt(10) > 7) return;
  game::ReplacePlayLine({store::RandomInt(10) <= 3 ? "steps on the bag" : "steps on 1st"});
  if (c.Outs == 2) {
    game::ExtendPlayLine({" for the out"});
    return;
  }
  game::ReplacePlayLine({"steps on 1st for one"});
  if (store::RandomInt(10) > 8) return;
  game::AddPlayLine({store::RandomInt(10) <= 3 ? "fires to second" : "throws to second"});
  // RunnersUpAfterOutAtFirst reads this and leaves out its own line for the runner going to
  // second, because the throw and "safe" have told it.
  play.SecondBaseToldFlag = 1;
  const int cover = g.Outcome.BatterHand == 2 ? kShortstop : kSecondBase;
  const int toSecond = game::CurrentPlayLine();
  game::SetThrowTarget(toSecond, cover, 2);
  // The codes run upward from first base, so this is the same code ThrowForTheForce computes for
  // target 2.
  game::SetMarkerCode(toSecond, game::marker::kThrowToFirst + 1);
  game::SetPathPoint(toSecond, 1, 2);
  game::AddPlayLine({"safe"});
}

void TellThrowToFirstBase(int receiver, bool onlyPlayTold) {
  game::CurrentPlay& play = game::Game().Play;
  switch (receiver) {
    case kPitcher:
      play.FielderCoversBase = true;
      play.FielderNameText = game::FielderName(kPitcher);
      TellCoveringMan(play.FielderNameText.View());
      game::SetThrowTarget(game::CurrentPlayLine(), kPitcher, 1);
      break;
    case kSecondBase:
      play.ThrowToCoverFlag = true;
      TellCoveringMan(game::FielderName(kSecondBase));
      game::SetThrowTarget(game::CurrentPlayLine(), kSecondBase, 1);
      break;
    default:
      // The first baseman is fielder and receiver at once here, so there is no throw to tell and
      // the error test position is left as it was.
      if (play.FielderPosition == kFirstBase) {
        FirstBasemanTakesIt(onlyPlayTold);
        break;
      }
      play.FielderNameText = game::FielderName(kFirstBase);
      // OutAtFirst may already have told the throw and set this flag; a second phrase would tell
      // it twice. The marker is still set on the current line.
      if (!play.Throw.SkipThrowPhrases) game::AddPlayLine({narration::Phrase(157)});
      game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kThrowToFirst);
      play.Throw.ErrorTestPosition = play.FielderPosition;
      break;
  }
}

// The runners move up behind the out at first; a runner blocked by one
// who held ahead of him stays.
void RunnersUpAfterOutAtFirst() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const bool bunt = AnyBunt();
  // The lead runner moves first so that second is empty when the man behind him is looked at. With
  // first and second taken and third empty both move up; with third taken as well, the test for
  // the runner on first stops him behind the man on second.
  if (c.RunnerOnBase[3] == 0 && c.RunnerOnBase[2] != 0) {
    game::AddPlayLine({game::RunnerName(2), " goes to third"});
    NoteRunnerMove('2', '3');
    AdvanceRunnerFrom(2);
    if (bunt) g.Scoring.SacrificePending = true;
  }
  if (c.RunnerOnBase[1] == 0 || c.RunnerOnBase[2] != 0) return;
  if (g.Play.SecondBaseToldFlag != 1) game::AddPlayLine({game::RunnerName(1), " goes to second"});
  NoteRunnerMove('1', '2');
  AdvanceRunnerFrom(1);
  const int line = game::CurrentPlayLine();
  game::SetPathPoint(line, 1, 2);
  MarkNoThrow(line);
  if (bunt) g.Scoring.SacrificePending = true;
}

// Tells the play at first, then counts the out, then moves the runners. The receiver is settled
// before any telling because the throw quality test, the credit and the notation all use
// RelayPosition.
void OutAtFirst() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::GameCounts& c = g.Counts;
  const int receiver = FirstBaseReceiver();
  play.RelayPosition = receiver;
  bool onlyPlayTold = false;
  if (c.Outs < 2) {
    if (c.RunnerOnBase[3] != 0 && Holds() && game::OneIn(3)) game::AddPlayLine({"looks ", game::RunnerName(3), " back to third"});
    // A Long ball to the first baseman is left out so that FirstBasemanTakesIt can tell it in
    // full, with the possible throw to second.
    if (!(play.HitDepth == game::BallDepth::Long && play.FielderPosition == kFirstBase)) {
      game::AddPlayLine({narration::Phrase(106)});
      play.Throw.SkipThrowPhrases = true;
      game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kThrowToFirst);
      onlyPlayTold = true;
    }
  }
  TellThrowToFirstBase(receiver, onlyPlayTold);
  if (c.Outs < 2 && game::OneIn(50) && game::FieldingValue(play.RelayPosition) >= store::RandomInt(10)) DescribeThrowQuality();
  // The play ended on the throw, so it must return before the out is counted or credited and
  // before the runners take their bases behind it.
  if (g.Scoring.PlayFinished) {
    ChargeBadThrowToFirst();
    return;
  }
  DescribeOutAtFirst();
  ++c.Outs;
  ++c.OutsAfterPlay;
  CrowdAfterOut();
  CreditThrowOut(play.FielderPosition, play.RelayPosition);
  NoteThrowOut(play.FielderPosition, play.RelayPosition);
  // Outs has already been raised, so a third out at first leaves the runners where they stand.
  if (c.Outs < 3) RunnersUpAfterOutAtFirst();
}

void CouldBeTwo(bool relayTry) {
  const game::GameState& g = game::Game();
  const game::CurrentPlay& play = g.Play;
  const game::BallDepth depth = play.HitDepth;
  if (AnyBunt() || depth == game::BallDepth::Short || g.Counts.Outs >= 2) return;
  // A Long ball gets a second chance when the first draw fails: 1/3 plus half of the remaining 2/3
  // makes 2/3, against 1/3 for other depths.
  if (!(game::OneIn(3) || (game::OneIn(2) && depth == game::BallDepth::Long)) || play.Result == game::ResultCode::GoodBunt) return;
  const int fielder = play.FielderPosition;
  const bool middle =
      fielder == kSecondBase || fielder == kShortstop || (depth == game::BallDepth::Long && fielder > kFirstBase);
  if (!middle || play.HitPhraseFlag == 1 || (InfieldIs(game::InfieldAlignment::In) && relayTry)) return;
  if (g.Counts.FieldingSide == 2) {
    game::SetCrowdSound(game::CurrentPlayLine(), game::sound::kHomeCheer);
  }
  TellTwoInReach(1);
}

// When the answer is the fielder's own position, ForceOut has him step on the base instead of
// throwing. At second the batter's hand gives the default and the hit location overrides it; the
// two location lists share no value, so their order doesn't matter.
int ForceReceiver(int target) {
  const game::GameState& g = game::Game();
  const game::CurrentPlay& play = g.Play;
  if (target == 4) return kCatcher;
  if (target == 3) return AnyBunt() ? kShortstop : kThirdBase;
  int receiver = g.Outcome.BatterHand == 1 ? kShortstop : kSecondBase;
  constexpr int kShortstopCovers[] = {3, 4, 30, 43};
  constexpr int kSecondBaseCovers[] = {5, 6, 50, 56};
  if (game::OneOf(play.HitLocation, kShortstopCovers)) receiver = kShortstop;
  if (game::OneOf(play.HitLocation, kSecondBaseCovers)) receiver = kSecondBase;
  // Comes last so that a shortstop fielding at this location may keep the ball one time in four,
  // whatever was picked above.
  if (play.HitLocation == 64 && play.FielderPosition == kShortstop && game::OneIn(4)) receiver = kShortstop;
  return receiver;
}

// The fielder takes the force himself.
void StepsOnTheBase(int target, std::string_view forced) {
  game::GameState& g = game::Game();
  const game::CurrentPlay& play = g.Play;
  const bool twoOut = g.Counts.Outs >= 2;
  if (target == 4) {
    game::AddPlayLine({store::RandomInt(10) <= 3 ? "tags the plate for the out" : "steps on the plate for the out"});
    game::SetCrowdReaction();
    return;
  }
  const std::string_view base = target == 2 ? "steps on 2nd" : "steps on 3rd";
  game::AddPlayLine({base});
  // Tracks whether the line still lacks " for one". The tag line carries it already, so it clears
  // the flag; the line with the fielder's name replaces that text and sets it again.
  bool stepped = true;
  const int tagSpot = target == 2 ? 64 : 50;
  if (play.HitLocation == tagSpot && play.HitDepth != game::BallDepth::Long && game::OneIn(50)) {
    game::ReplacePlayLine({"tags ", forced, twoOut ? "" : " for one"});
    stepped = false;
  }
  if (Goes()) {
    game::ReplacePlayLine({game::FielderName(play.FielderPosition), " ", base});
    stepped = true;
  }
  if (stepped && !twoOut) game::ExtendPlayLine({" for one"});
}

void ThrowForTheForce(int target) {
  game::CurrentPlay& play = game::Game().Play;
  game::AddPlayLine({""});
  // The number is taken before the phrase calls, so the marker lands on this line even if they add
  // others.
  const int line = game::CurrentPlayLine();
  store::Cursor().PlayerSlot = game::FielderSlot(play.FielderPosition);
  if (Goes()) {
    if (target == 2) DescribeThrowToSecond();
    if (target == 3) DescribeThrowToThird();
    if (target == 4) DescribeFielderThrowHome();
  } else {
    if (target == 2) DescribeForceAtSecond();
    if (target == 3) DescribeRelayToThird();
    if (target == 4) DescribeThrowHome();
  }
  // Target 2 gives the code one above kThrowToFirst, and target 4 the code three above it.
  game::SetMarkerCode(line, game::marker::kThrowToFirst - 1 + target);
}

// Must run while the forced runner is still on first and before the out is counted: it reads his
// name and slot from the base, and its two-out test means the outs before this play.
void MaybeHardSlide(ForceChoice& f, Slide& slide) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::CurrentPlay& play = g.Play;
  if (play.ThrowToCoverFlag || c.Outs >= 2 || f.Target != 2 || c.RunnerOnBase[1] == 0 || !game::OneIn(5)) return;
  play.GroundBall.HardSlideFlag = true;
  slide = {game::RunnerName(1), game::FielderName(play.RelayPosition)};
  // The caller's choice is changed here, so ForceOut then tells no relay and CloseForce adds that
  // the pivot man couldn't make a good one.
  if (TellHardSlide(c.RunnerOnBase[1], slide.Runner, slide.Pivot) && game::OneIn(2)) f.RelayTry = false;
}

// The batter is safe at first on the fielder's choice, in the place of
// the runner he forced: his earned-run entries are that runner's.
void BatterOnFieldersChoice() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const game::GroundBallPlay& gb = g.Play.GroundBall;
  // This overwrites first base, so a runner who is to move up from there must have gone already.
  // The PrePlay values are used because the live entries may have changed with that move.
  c.RunnerOnBase[1] = c.CurrentBatter;
  c.RunnerResponsiblePitcher[1] = gb.PrePlayResponsiblePitcher[1];
  c.RunnerChargedPitcher[1] = gb.PrePlayChargedPitcher[1];
  c.RunnerReachedOnPassedBall[1] = gb.PrePlayReachedOnError[1];
  g.Scoring.DoublePlayRecorded = false;
  if (c.Outs < 3) NoteRunnerMove('B', '1');
  g.Play.Throw.ErrorTestPosition = g.Play.RelayPosition;
}

void RelayTooLate() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::AddPlayLine({""});
  DescribeTossToFirst();
  int receiver = kFirstBase;
  if (AnyBunt()) receiver = play.FielderPosition == kSecondBase ? kPitcher : kSecondBase;
  if (AnyBunt() && play.DragBuntOn == 1) receiver = kPitcher;
  // RelayPosition named the man who took the force until now. The credit, the notation and
  // BatterOnFieldersChoice need that value and so come before this call.
  play.RelayPosition = receiver;
  const int line = game::CurrentPlayLine();
  game::SetMarkerCode(line, game::marker::kThrowToFirst);
  game::SetThrowTarget(line, receiver, 1);
  play.Throw.ErrorTestPosition = receiver;
  play.Throw.ErrorTestSlot = game::FielderSlot(receiver);
  game::SetEffectSound(line, 3);
  game::AddPlayLine({narration::Phrase(162)});
  if (g.Counts.FieldingSide == 2) game::SetLineCrowd(game::CurrentPlayLine(), game::sound::kGroan, 0.4);
  // Half the time the batter is named too: a quarter of the plays get a second line for him, and
  // in another quarter his line replaces the phrase above.
  if (game::OneIn(2)) {
    if (game::OneIn(2)) {
      game::AddPlayLine({game::BatterName(), " ", narration::Phrase(163)});
    } else {
      game::ReplacePlayLine({game::BatterName(), " ", narration::Phrase(163)});
    }
  }
  play.Cues.PlayRunScoredFlags[game::CurrentPlayLine()] = 1;
}

void NoRelay() {
  game::AddPlayLine({store::RandomInt(10) <= 2 ? "no throw to first" : "there will be no throw to first"});
  const int line = game::CurrentPlayLine();
  game::SetBallEnd(line, 1);
  MarkNoThrow(line);
}

void ForceOut(ForceChoice& f, Slide& slide) {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::GameCounts& c = g.Counts;
  const int target = f.Target;
  const std::string_view forced = game::RunnerName(target - 1);
  CouldBeTwo(f.RelayTry);
  const int receiver = ForceReceiver(target);
  play.RelayPosition = receiver;
  const int fielder = play.FielderPosition;
  if (fielder == receiver) {
    StepsOnTheBase(target, forced);
    const int line = game::CurrentPlayLine();
    game::SetMarkerCode(line, receiver + 90);
    game::SetThrowTarget(line, receiver, target);
  } else {
    ThrowForTheForce(target);
  }
  game::SetEffectSound(game::CurrentPlayLine(), 3);
  MaybeHardSlide(f, slide);
  ++c.OutsAfterPlay;
  if (c.Outs < 3) {
    // The forced runner stood one base below the target, so a force at third empties second. This
    // frees the base for the runner behind him.
    c.CurrentRunnerBase = target - 1;
    ClearBase();
  }
  ++c.Outs;
  if (c.Outs == 3) narration::DescribeOutCount();
  CreditThrowOut(fielder, receiver);
  NoteThrowOut(fielder, receiver);
  AppendNotation("/fo ");
  if (c.Outs == 3) {
    // After the third out nobody moves up; what is kept instead is whether second and third are
    // occupied in BaseSituation.
    for (int base = 2; base <= 3; ++base) play.GroundBall.RunnerFinished[base] = game::Occupied(c.BaseSituation, base);
  } else {
    // The runner ahead goes first to make room. On a force at third, second was just emptied, so
    // the first call finds nobody and the second brings the man from first up. A move is noted
    // only if it took place.
    if (AdvanceWhenFree(2)) NoteRunnerMove('2', '3');
    if (AdvanceWhenFree(1)) NoteRunnerMove('1', '2');
  }
  BatterOnFieldersChoice();
  const bool infielder = fielder >= kPitcher && fielder <= kShortstop;
  if (c.Outs < 3 && f.RelayTry) {
    RelayTooLate();
  } else if ((c.Outs < 3 && infielder) || InfieldIs(game::InfieldAlignment::In)) {
    NoRelay();
  }
}

void CloseForce(const ForceChoice& f, const Slide& slide) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (c.Outs < 3 && g.Scoring.ThirdRunnerHeldFlag && c.RunnerOnBase[3] != 0) {
    const std::string_view runner = game::RunnerName(3);
    const int k = store::RandomInt(10);
    if (k == 1) {
      game::AddPlayLine({runner, " is napping on third!"});
    } else if (k == 2) {
      game::AddPlayLine({"why is ", runner, " still on third?"});
    } else {
      game::AddPlayLine({runner, " is still on third!"});
    }
  }
  // A false result from the scoring step ends the play here, and the remaining closing lines are
  // skipped.
  if (c.Outs < 3 && RunnerReachedHomeOnPlay() && !ScoreRunnerFromHome("", false)) return;
  if (g.Play.GroundBall.HardSlideFlag && game::OneIn(3)) {
    game::AddPlayLine({slide.Runner, " took ", slide.Pivot, " out"});
    if (!f.RelayTry) game::AddPlayLine({"and ", slide.Pivot, " couldn't make a good relay"});
  }
  // BasesBeforePlay is used because the batter now stands on first and the present bases no longer
  // show how the play began. The runner on third must still be there.
  if (g.Play.BasesBeforePlay == game::BaseState::FirstThird && c.RunnerOnBase[3] != 0 && f.Target == 2 && c.Outs < 3 &&
      f.RelayTry) {
    ScoreOrHoldAtThird();
  }
}

}  // namespace

void ResolveForcePlay() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  play.Throw.DoublePlayTried = true;
  play.GroundBall.BatterReachedByChoice = true;
  g.Scoring.DoublePlayRecorded = false;
  ForceChoice f;
  f.RelayTry = DrawRelayTry();
  // The runner on third moves before the target is chosen, so a force at home may concern a man
  // who has already left third; TakeForcedRunnerName handles that case.
  RunnerOnThird(f.RelayTry);
  ChooseForceTarget(f);
  SettleChoice(f);
  DescribeForce(f.Target);
  Slide slide;
  if (f.Target == 1) {
    OutAtFirst();
  } else {
    ForceOut(f, slide);
  }
  CloseForce(f, slide);
}

}  // namespace zephra::engine
