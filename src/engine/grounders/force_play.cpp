#include <string_view>

#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/game/play_lines.h"
#include "engine/grounders/field_positions.h"
#include "engine/grounders/grounder_resolvers.h"
#include "engine/grounders/grounder_steps.h"
#include "engine/grounders/throw_target.h"
#include "engine/grounders/throw_to_first.h"
#include "engine/outs/throw_errors.h"
#include "engine/outs/throw_phrases.h"
#include "engine/runs/runner_positions.h"
#include "engine/state.h"
#include "gamescreen/crowd_reactions.h"
#include "narration/phrase_builders.h"
#include "store/cursors.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

// The names of a hard slide, kept for the closing lines.
struct Slide {
  std::string_view Runner;
  std::string_view Pivot;
};

bool Goes() { return Game().Play.Throw.RunnerGoesOnGrounder == std::string_view("Y"); }
bool Holds() { return Game().Play.Throw.RunnerGoesOnGrounder == std::string_view("N"); }

bool InfieldIs(InfieldAlignment a) { return Game().Play.Calls.Infield == a; }

// Whether the pivot man will still try to relay to first after the force.
bool DrawRelayTry() {
  const GameState& g = Game();
  const CurrentPlay& play = g.Play;
  bool relay = true;
  if (play.PlayFielderPosition > kShortstop) relay = false;
  if (store::RandomInt(2) == 1) relay = false;
  if (InfieldIs(InfieldAlignment::In)) relay = false;
  if (InfieldIs(InfieldAlignment::Halfway) && (store::RandomInt(2) == 1 || g.Counts.RunnerOnBase[3] != 0)) {
    relay = false;
  }
  if (play.Result == ResultCode::GoodBunt) {
    if (store::RandomInt(10) < 10) relay = false;
    if (BatterSpeed() > store::RandomInt(2) + 7) relay = false;
  }
  if (play.Result == ResultCode::BadBunt) {
    if (store::RandomInt(10) < 5) relay = false;
    if (store::RandomInt(2) == 1 && BatterSpeed() > store::RandomInt(2) + 7) relay = false;
  }
  return relay;
}

// A runner held on third may still go when the infield plays back and
// the ball is hit away from him.
bool ThirdRunnerDecides(bool relayTry) {
  const GameState& g = Game();
  const int fielder = g.Play.FielderPosition;
  if (!Holds()) return true;
  const bool drawnIn = InfieldIs(InfieldAlignment::In) ||
                       (InfieldIs(InfieldAlignment::InThird) && fielder == kThirdBase) ||
                       (InfieldIs(InfieldAlignment::Corners) && (fielder == kFirstBase || fielder == kThirdBase));
  const bool bunt = g.Play.Result == ResultCode::GoodBunt || g.Play.Result == ResultCode::BadBunt;
  return !drawnIn && relayTry && g.Counts.Inning < 9 && fielder != kPitcher && fielder != kThirdBase && !bunt;
}

void RunnerOnThird(bool relayTry) {
  GameState& g = Game();
  FixedLine<2>& going = g.Play.Throw.RunnerGoesOnGrounder;
  if (!ThirdRunnerDecides(relayTry) || g.Counts.RunnerOnBase[3] == 0) return;
  if (!Goes() && store::RandomInt(100) <= 99) {
    const int k = store::RandomInt(3);
    if (RunnerSpeed(3) >= k) going = std::string_view("Y");
  }
  if (store::RandomInt(10) <= 9) going = std::string_view("Y");
  if (g.Counts.Outs > 1) going = std::string_view("N");
  if (Goes()) {
    AdvanceWhenFree(3);
  } else {
    g.Scoring.ThirdRunnerHeldFlag = true;
  }
}

// The choice's consequences for the runner on third and the bunt coverage.
void SettleChoice(const ForceChoice& f) {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  CurrentPlay& play = g.Play;
  const bool concedes = !InfieldIs(InfieldAlignment::Halfway) && !InfieldIs(InfieldAlignment::In);
  if (concedes && c.Outs < 2 && c.Inning < 9 && c.RunnerOnBase[3] != 0 && f.RelayTry && f.Target == 2) {
    play.Throw.ErrorWithRunnerOnThird = true;
  }
  g.Step.ThrowTargetBase = f.Target;
  if (!AnyBunt()) return;
  if (f.Target == 3) {
    play.RelayPosition = kShortstop;
    play.GroundBall.ShortstopCoversThird = true;
  }
  if (f.Target == 2) play.ThrowToCoverFlag = true;
}

// The runner forced at the base: the runner on the base below, or at home
// the runner who already ran there from third, now taken off.
std::string_view TakeForcedRunnerName(int target) {
  GameCounts& c = Game().Counts;
  if (target == 4 && c.RunnerOnBase[3] == 0) {
    const std::string_view name = NameAtPosition(4);
    c.CurrentRunnerBase = 4;
    ClearBase();
    return name;
  }
  return RunnerName(target - 1);
}

void DescribeForce(int target) {
  GameState& g = Game();
  FixedLine<8>& word = g.Play.Throw.ThrowBaseWord;
  if (target == 1) {
    DescribeGrounder("");
    return;
  }
  const std::string_view runner = TakeForcedRunnerName(target);
  DescribeGrounder(", forcing ");
  FixedLine<120>& description = g.Scoring.PlayDescription;
  description += runner;
  description += target == 2 ? " at second" : target == 3 ? " at third" : " at home";
  word = target == 2 ? std::string_view("2nd") : target == 3 ? std::string_view("3rd") : std::string_view("home");
}

int FirstBaseReceiver() {
  const CurrentPlay& play = Game().Play;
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
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  const GameCounts& c = g.Counts;
  const int location = play.HitLocation;
  const BallDepth depth = play.HitDepth;
  AddPlayLine({Phrase(167)});
  const int line = CurrentPlayLine();
  SetMarkerCode(line, marker::kThrowToFirst);
  const int p = store::RandomInt(3);
  const int q = store::RandomInt(3);
  if (location == 30 && p == 1 && (q == 1 || c.Outs == 3)) {
    ReplacePlayLine({store::RandomInt(10) <= 3 ? "steps on the bag for the out" : "steps on 1st for the out"});
  }
  play.UnassistedFlag = 1;
  SetMarkerCode(line, marker::kStepsOnFirst);
  SetThrowTarget(line, kFirstBase, 1);
  const bool downTheLine = location == 30 || (location == 3 && IsLong(depth));
  if (onlyPlayTold || !downTheLine) return;
  if (!(IsLong(depth) || (depth == BallDepth::Medium && OneIn(3))) || store::RandomInt(10) > 7) return;
  ReplacePlayLine({store::RandomInt(10) <= 3 ? "steps on the bag" : "steps on 1st"});
  if (c.Outs == 2) {
    ExtendPlayLine({" for the out"});
    return;
  }
  ReplacePlayLine({"steps on 1st for one"});
  if (store::RandomInt(10) > 8) return;
  AddPlayLine({store::RandomInt(10) <= 3 ? "fires to second" : "throws to second"});
  play.SecondBaseToldFlag = 1;
  const int cover = g.Outcome.BatterHand == 2 ? kShortstop : kSecondBase;
  const int toSecond = CurrentPlayLine();
  SetThrowTarget(toSecond, cover, 2);
  SetMarkerCode(toSecond, marker::kThrowToFirst + 1);
  SetPathPoint(toSecond, 1, 2);
  AddPlayLine({"safe"});
}

void TellThrowToFirstBase(int receiver, bool onlyPlayTold) {
  CurrentPlay& play = Game().Play;
  switch (receiver) {
    case kPitcher:
      play.FielderCoversBase = true;
      play.FielderNameText = FielderName(kPitcher);
      TellCoveringMan(play.FielderNameText.View());
      SetThrowTarget(CurrentPlayLine(), kPitcher, 1);
      break;
    case kSecondBase:
      play.ThrowToCoverFlag = true;
      TellCoveringMan(FielderName(kSecondBase));
      SetThrowTarget(CurrentPlayLine(), kSecondBase, 1);
      break;
    default:
      if (play.FielderPosition == kFirstBase) {
        FirstBasemanTakesIt(onlyPlayTold);
        break;
      }
      play.FielderNameText = FielderName(kFirstBase);
      if (!play.Throw.SkipThrowPhrases) AddPlayLine({Phrase(157)});
      SetMarkerCode(CurrentPlayLine(), marker::kThrowToFirst);
      play.Throw.ErrorTestPosition = play.FielderPosition;
      break;
  }
}

// The runners move up behind the out at first; a runner blocked by one
// who held ahead of him stays.
void RunnersUpAfterOutAtFirst() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  const bool bunt = AnyBunt();
  if (c.RunnerOnBase[3] == 0 && c.RunnerOnBase[2] != 0) {
    AddPlayLine({RunnerName(2), " goes to third"});
    NoteRunnerMove('2', '3');
    AdvanceRunnerFrom(2);
    if (bunt) g.Scoring.SacrificePending = true;
  }
  if (c.RunnerOnBase[1] == 0 || c.RunnerOnBase[2] != 0) return;
  if (g.Play.SecondBaseToldFlag != 1) AddPlayLine({RunnerName(1), " goes to second"});
  NoteRunnerMove('1', '2');
  AdvanceRunnerFrom(1);
  const int line = CurrentPlayLine();
  SetPathPoint(line, 1, 2);
  MarkNoThrow(line);
  if (bunt) g.Scoring.SacrificePending = true;
}

void OutAtFirst() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  GameCounts& c = g.Counts;
  const int receiver = FirstBaseReceiver();
  play.RelayPosition = receiver;
  bool onlyPlayTold = false;
  if (c.Outs < 2) {
    if (c.RunnerOnBase[3] != 0 && Holds() && OneIn(3)) AddPlayLine({"looks ", RunnerName(3), " back to third"});
    if (!(play.HitDepth == BallDepth::Long && play.FielderPosition == kFirstBase)) {
      AddPlayLine({Phrase(106)});
      play.Throw.SkipThrowPhrases = true;
      SetMarkerCode(CurrentPlayLine(), marker::kThrowToFirst);
      onlyPlayTold = true;
    }
  }
  TellThrowToFirstBase(receiver, onlyPlayTold);
  if (c.Outs < 2 && OneIn(50) && FieldingValue(play.RelayPosition) >= store::RandomInt(10)) DescribeThrowQuality();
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
  if (c.Outs < 3) RunnersUpAfterOutAtFirst();
}

void CouldBeTwo(bool relayTry) {
  const GameState& g = Game();
  const CurrentPlay& play = g.Play;
  const BallDepth depth = play.HitDepth;
  if (AnyBunt() || depth == BallDepth::Short || g.Counts.Outs >= 2) return;
  if (!(OneIn(3) || (OneIn(2) && depth == BallDepth::Long)) || play.Result == ResultCode::GoodBunt) return;
  const int fielder = play.FielderPosition;
  const bool middle =
      fielder == kSecondBase || fielder == kShortstop || (depth == BallDepth::Long && fielder > kFirstBase);
  if (!middle || play.HitPhraseFlag == 1 || (InfieldIs(InfieldAlignment::In) && relayTry)) return;
  if (g.Counts.FieldingSide == 2) {
    SetCrowdSound(CurrentPlayLine(), sound::kHomeCheer);
  }
  TellTwoInReach(1);
}

int ForceReceiver(int target) {
  const GameState& g = Game();
  const CurrentPlay& play = g.Play;
  if (target == 4) return kCatcher;
  if (target == 3) return AnyBunt() ? kShortstop : kThirdBase;
  int receiver = g.Outcome.BatterHand == 1 ? kShortstop : kSecondBase;
  constexpr int kShortstopCovers[] = {3, 4, 30, 43};
  constexpr int kSecondBaseCovers[] = {5, 6, 50, 56};
  if (OneOf(play.HitLocation, kShortstopCovers)) receiver = kShortstop;
  if (OneOf(play.HitLocation, kSecondBaseCovers)) receiver = kSecondBase;
  if (play.HitLocation == 64 && play.FielderPosition == kShortstop && OneIn(4)) receiver = kShortstop;
  return receiver;
}

// The fielder takes the force himself.
void StepsOnTheBase(int target, std::string_view forced) {
  GameState& g = Game();
  const CurrentPlay& play = g.Play;
  const bool twoOut = g.Counts.Outs >= 2;
  if (target == 4) {
    AddPlayLine({store::RandomInt(10) <= 3 ? "tags the plate for the out" : "steps on the plate for the out"});
    gamescreen::SetCrowdReaction();
    return;
  }
  const std::string_view base = target == 2 ? "steps on 2nd" : "steps on 3rd";
  AddPlayLine({base});
  bool stepped = true;
  const int tagSpot = target == 2 ? 64 : 50;
  if (play.HitLocation == tagSpot && play.HitDepth != BallDepth::Long && OneIn(50)) {
    ReplacePlayLine({"tags ", forced, twoOut ? "" : " for one"});
    stepped = false;
  }
  if (Goes()) {
    ReplacePlayLine({FielderName(play.FielderPosition), " ", base});
    stepped = true;
  }
  if (stepped && !twoOut) ExtendPlayLine({" for one"});
}

void ThrowForTheForce(int target) {
  CurrentPlay& play = Game().Play;
  AddPlayLine({""});
  const int line = CurrentPlayLine();
  store::Cursor().PlayerSlot = FielderSlot(play.FielderPosition);
  if (Goes()) {
    if (target == 2) DescribeThrowToSecond();
    if (target == 3) DescribeThrowToThird();
    if (target == 4) DescribeFielderThrowHome();
  } else {
    if (target == 2) DescribeForceAtSecond();
    if (target == 3) DescribeRelayToThird();
    if (target == 4) DescribeThrowHome();
  }
  SetMarkerCode(line, marker::kThrowToFirst - 1 + target);
}

void MaybeHardSlide(ForceChoice& f, Slide& slide) {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  CurrentPlay& play = g.Play;
  if (play.ThrowToCoverFlag || c.Outs >= 2 || f.Target != 2 || c.RunnerOnBase[1] == 0 || !OneIn(5)) return;
  play.GroundBall.HardSlideFlag = true;
  slide = {RunnerName(1), FielderName(play.RelayPosition)};
  if (TellHardSlide(c.RunnerOnBase[1], slide.Runner, slide.Pivot) && OneIn(2)) f.RelayTry = false;
}

// The batter is safe at first on the fielder's choice, in the place of
// the runner he forced: his earned-run entries are that runner's.
void BatterOnFieldersChoice() {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  const GroundBallPlay& gb = g.Play.GroundBall;
  c.RunnerOnBase[1] = c.CurrentBatter;
  c.RunnerResponsiblePitcher[1] = gb.PrePlayResponsiblePitcher[1];
  c.RunnerChargedPitcher[1] = gb.PrePlayChargedPitcher[1];
  c.RunnerReachedOnPassedBall[1] = gb.PrePlayReachedOnError[1];
  g.Scoring.DoublePlayRecorded = false;
  if (c.Outs < 3) NoteRunnerMove('B', '1');
  g.Play.Throw.ErrorTestPosition = g.Play.RelayPosition;
}

void RelayTooLate() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  AddPlayLine({""});
  DescribeTossToFirst();
  int receiver = kFirstBase;
  if (AnyBunt()) receiver = play.FielderPosition == kSecondBase ? kPitcher : kSecondBase;
  if (AnyBunt() && play.DragBuntOn == 1) receiver = kPitcher;
  play.RelayPosition = receiver;
  const int line = CurrentPlayLine();
  SetMarkerCode(line, marker::kThrowToFirst);
  SetThrowTarget(line, receiver, 1);
  play.Throw.ErrorTestPosition = receiver;
  play.Throw.ErrorTestSlot = FielderSlot(receiver);
  SetEffectSound(line, 3);
  AddPlayLine({Phrase(162)});
  if (g.Counts.FieldingSide == 2) SetLineCrowd(CurrentPlayLine(), sound::kGroan, 0.4);
  if (OneIn(2)) {
    if (OneIn(2)) {
      AddPlayLine({BatterName(), " ", Phrase(163)});
    } else {
      ReplacePlayLine({BatterName(), " ", Phrase(163)});
    }
  }
  play.Cues.PlayRunScoredFlags[CurrentPlayLine()] = 1;
}

void NoRelay() {
  AddPlayLine({store::RandomInt(10) <= 2 ? "no throw to first" : "there will be no throw to first"});
  const int line = CurrentPlayLine();
  SetBallEnd(line, 1);
  MarkNoThrow(line);
}

void ForceOut(ForceChoice& f, Slide& slide) {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  GameCounts& c = g.Counts;
  const int target = f.Target;
  const std::string_view forced = RunnerName(target - 1);
  CouldBeTwo(f.RelayTry);
  const int receiver = ForceReceiver(target);
  play.RelayPosition = receiver;
  const int fielder = play.FielderPosition;
  if (fielder == receiver) {
    StepsOnTheBase(target, forced);
    const int line = CurrentPlayLine();
    SetMarkerCode(line, receiver + 90);
    SetThrowTarget(line, receiver, target);
  } else {
    ThrowForTheForce(target);
  }
  SetEffectSound(CurrentPlayLine(), 3);
  MaybeHardSlide(f, slide);
  ++c.OutsAfterPlay;
  if (c.Outs < 3) {
    c.CurrentRunnerBase = target - 1;
    ClearBase();
  }
  ++c.Outs;
  if (c.Outs == 3) narration::DescribeOutCount();
  CreditThrowOut(fielder, receiver);
  NoteThrowOut(fielder, receiver);
  AppendNotation("/fo ");
  if (c.Outs == 3) {
    for (int base = 2; base <= 3; ++base) play.GroundBall.RunnerFinished[base] = Occupied(c.BaseSituation, base);
  } else {
    if (AdvanceWhenFree(2)) NoteRunnerMove('2', '3');
    if (AdvanceWhenFree(1)) NoteRunnerMove('1', '2');
  }
  BatterOnFieldersChoice();
  const bool infielder = fielder >= kPitcher && fielder <= kShortstop;
  if (c.Outs < 3 && f.RelayTry) {
    RelayTooLate();
  } else if ((c.Outs < 3 && infielder) || InfieldIs(InfieldAlignment::In)) {
    NoRelay();
  }
}

void CloseForce(const ForceChoice& f, const Slide& slide) {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  if (c.Outs < 3 && g.Scoring.ThirdRunnerHeldFlag && c.RunnerOnBase[3] != 0) {
    const std::string_view runner = RunnerName(3);
    const int k = store::RandomInt(10);
    if (k == 1) {
      AddPlayLine({runner, " is napping on third!"});
    } else if (k == 2) {
      AddPlayLine({"why is ", runner, " still on third?"});
    } else {
      AddPlayLine({runner, " is still on third!"});
    }
  }
  if (c.Outs < 3 && RunnerReachedHomeOnPlay() && !ScoreRunnerFromHome("", false)) return;
  if (g.Play.GroundBall.HardSlideFlag && OneIn(3)) {
    AddPlayLine({slide.Runner, " took ", slide.Pivot, " out"});
    if (!f.RelayTry) AddPlayLine({"and ", slide.Pivot, " couldn't make a good relay"});
  }
  if (g.Play.BasesBeforePlay == BaseState::FirstThird && c.RunnerOnBase[3] != 0 && f.Target == 2 && c.Outs < 3 &&
      f.RelayTry) {
    ScoreOrHoldAtThird();
  }
}

}  // namespace

void ResolveForcePlay() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  play.Throw.DoublePlayTried = true;
  play.GroundBall.BatterReachedByChoice = true;
  g.Scoring.DoublePlayRecorded = false;
  ForceChoice f;
  f.RelayTry = DrawRelayTry();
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
