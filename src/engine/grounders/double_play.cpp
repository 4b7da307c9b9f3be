#include <cstdlib>
#include <string_view>

#include "engine/credits/fielding_credits.h"
#include "engine/credits/grounder_credits.h"
#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/game/inning_ordinal.h"
#include "engine/game/play_lines.h"
#include "engine/grounders/double_play_steps.h"
#include "engine/grounders/field_positions.h"
#include "engine/grounders/grounder_resolvers.h"
#include "engine/grounders/grounder_steps.h"
#include "engine/grounders/throw_target.h"
#include "engine/outs/throw_phrases.h"
#include "engine/runs/runner_positions.h"
#include "engine/state.h"
#include "gamescreen/crowd_reactions.h"
#include "gamescreen/marker_spots.h"
#include "store/cursors.h"
#include "store/numbers.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

constexpr int kHome = 4;

void MarkInPlay(int position) {
  if (position >= 1 && position <= 9) Game().Scoring.FieldersInPlay[position] = true;
}

bool Goes() { return Game().Play.Throw.RunnerGoesOnGrounder == std::string_view("Y"); }
bool InfieldIs(InfieldAlignment a) { return Game().Play.Calls.Infield == a; }

// A double play that ends a threatening inning late, or with the bases
// loaded, is a note of the game.
void NoteInningEndingDoublePlay() {
  const GameCounts& c = Game().Counts;
  const int runners = RunnerCount(c.BaseSituation);
  const int lead = FieldingSideLead();
  const bool loaded = c.BaseSituation == BaseState::Loaded;
  const bool late = c.Inning > 6 && c.Outs == 1 && lead > 0 && runners >= 2;
  const bool full = c.Outs == 1 && loaded && std::abs(lead) < 7;
  if (!(late || full) || lead >= runners) return;
  const int note = AddGameNote(c.Inning, c.CurrentBatter, c.BattingSide);
  if (note == 0) return;
  auto& text = Game().Notes.GameNoteTexts[note];
  text = "DP with ";
  text += loaded ? "bases loaded" : "2 on";
  text += ", end ";
  text += InningOrdinal(c.Inning).View();
}

// The runner on third runs home on the grounder unless the infield is in
// for him or the ball is hit in front of him.
void RunnerOnThird() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  const CurrentPlay& play = g.Play;
  if (c.RunnerOnBase[3] == 0) return;
  FixedLine<2>& going = g.Play.Throw.RunnerGoesOnGrounder;
  if (!Goes()) {
    const int fielder = play.FielderPosition;
    const bool cutOff = InfieldIs(InfieldAlignment::In) ||
                        (InfieldIs(InfieldAlignment::Corners) && (fielder == kFirstBase || fielder == kThirdBase)) ||
                        (InfieldIs(InfieldAlignment::InThird) && fielder == kThirdBase);
    if (cutOff || c.Inning >= 9 || fielder == kPitcher || fielder == kThirdBase) return;
    going = std::string_view("Y");
    if (store::RandomInt(10) == 1 && (RunnerSpeed(3) <= store::RandomInt(3) || store::RandomInt(1000) == 1)) {
      going = std::string_view("N");
    }
    if (play.HitPhraseFlag == 1 || play.CatchPhraseFlag == 1) going = std::string_view("Y");
  }
  if (Goes()) {
    AdvanceWhenFree(3);
  } else {
    g.Scoring.ThirdRunnerHeldFlag = true;
  }
}

void ShouldBeTwo() {
  const GameState& g = Game();
  const CurrentPlay& play = g.Play;
  const int fielder = play.FielderPosition;
  const BallDepth depth = play.HitDepth;
  const bool infielder = fielder >= kPitcher && fielder <= kShortstop;
  if (!infielder || play.Calls.BuntOn || depth == BallDepth::Short || g.Counts.Outs >= 2) return;
  if (!(OneIn(3) || (OneIn(2) && depth == BallDepth::Long))) return;
  if (play.Result == ResultCode::GoodBunt || (fielder != kSecondBase && fielder != kShortstop)) return;
  TellTwoInReach(4);
}

// Who takes the throw for the first out at `base`.
int PivotAt(int base) {
  const GameState& g = Game();
  const CurrentPlay& play = g.Play;
  const int fielder = play.FielderPosition;
  const int location = play.HitLocation;
  const bool bunt = play.Calls.BuntOn;
  const bool drag = play.DragBuntOn == 1;
  int pivot = kCatcher;
  if (base == 1) {
    pivot = kFirstBase;
    if (location == 43 || (location == 3 && OneIn(2))) pivot = kPitcher;
    if (bunt) pivot = drag ? kPitcher : kSecondBase;
  } else if (base == 2) {
    pivot = fielder == kSecondBase ? kShortstop : kSecondBase;
    if (g.Outcome.BatterHand == 1) pivot = fielder == kShortstop ? kSecondBase : kShortstop;
    constexpr int kShortstopCovers[] = {3, 4, 30, 43};
    constexpr int kSecondBaseCovers[] = {5, 6, 50, 56};
    if (OneOf(location, kShortstopCovers)) pivot = kShortstop;
    if (OneOf(location, kSecondBaseCovers)) pivot = kSecondBase;
    if (location == 64) {
      if (fielder == kSecondBase && OneIn(40)) pivot = kSecondBase;
      if (fielder == kShortstop && OneIn(15)) pivot = kShortstop;
    }
    if (bunt) pivot = drag ? kPitcher : kShortstop;
  } else if (base == 3) {
    pivot = bunt ? kShortstop : kThirdBase;
  }
  return pivot;
}

// The throw's target where the pivot tags the runner: 85 % of the way
// from the base below to the base.
void CueTagTarget(int line, int pivot, int base) {
  if (line < 1 || line > kPlayLineCapacity || pivot < 1 || pivot > 9) return;
  const gamescreen::MarkerSpotTable& spots = gamescreen::MarkerSpots();
  const auto between = [](int from, int to) {
    return static_cast<int>(store::RoundHalfEven(from + (to - from) * 0.85));
  };
  PlayLineCues& cues = Game().Play.Cues;
  cues.PlayThrowLeft(line, pivot) = between(spots.MarkerSpotLeft[base - 1], spots.MarkerSpotLeft[base]);
  cues.PlayThrowTop(line, pivot) = between(spots.MarkerSpotTop[base - 1], spots.MarkerSpotTop[base]);
}

// The fielder takes the first out himself. True when he tagged the runner.
bool FielderTakesFirstOut(DoublePlayTurn& turn) {
  CurrentPlay& play = Game().Play;
  const int location = play.HitLocation;
  const std::string_view word = turn.Base == 1 ? std::string_view("1st") : play.Throw.ThrowBaseWord.View();
  AddPlayLine({"steps on ", word, " for one"});
  turn.FirstToSecond = turn.Base == 1;
  bool tag = false;
  if (OneIn(5)) {
    if (turn.Base == 3 && (location == 50 || (location == 56 && (OneIn(5) || OneIn(10))))) {
      ReplacePlayLine({"tags ", RunnerName(2), " for one"});
      Game().Counts.CurrentRunnerBase = 2;
      ClearBase();
      tag = true;
    } else if (turn.Base == 2 && OneIn(3) && (location == 64 || (location == 4 && OneIn(3)))) {
      ReplacePlayLine({"tags ", RunnerName(1), " for one"});
      Game().Counts.CurrentRunnerBase = 1;
      ClearBase();
      tag = true;
    }
  }
  if (Goes()) {
    ReplacePlayLine({FielderName(play.FielderPosition), " steps on ", word, " for one"});
    play.PronounNext = 1;
  }
  const int line = CurrentPlayLine();
  SetMarkerCode(line, turn.Pivot + 90);
  if (tag) {
    CueTagTarget(line, turn.Pivot, turn.Base);
    play.ThrowToCoverFlag = false;
  } else {
    SetThrowTarget(line, turn.Pivot, turn.Base);
  }
  play.Throw.ErrorTestPosition = play.FielderPosition;
  return tag;
}

void ThrowForFirstOut(const DoublePlayTurn& turn) {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  AddPlayLine({""});
  const int line = CurrentPlayLine();
  store::Cursor().PlayerSlot = FielderSlot(play.FielderPosition);
  if (turn.Base == 2) DescribeForceAtSecond();
  if (turn.Base == 3) DescribeRelayToThird();
  if (turn.Base == kHome) {
    DescribeThrowHome();
    AddPlayLine({"out"});
    gamescreen::SetCrowdReaction();
  }
  SetMarkerCode(line, marker::kThrowToFirst - 1 + turn.Base);
  play.Throw.ErrorTestPosition = turn.Pivot;
  MarkInPlay(turn.Pivot);
}

// The runner forced by the first out: at home the runner who already ran
// there from third, when nobody is left on third.
int ForcedRunnerPosition(int base) {
  const GameCounts& c = Game().Counts;
  if (base == kHome && c.RunnerOnBase[3] == 0 && c.RunnerOnBase[kHome] != 0) return kHome;
  return base - 1;
}

void FirstOut(DoublePlayTurn& turn) {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  GameCounts& c = g.Counts;
  const int fielder = play.FielderPosition;
  const int forced = ForcedRunnerPosition(turn.Base);
  // Read before a tag takes the runner off: the out counts for the
  // earned runs unless neither runner there was the pitcher's own.
  const bool countsForEarnedRuns =
      turn.Base == 1 || c.RunnerResponsiblePitcher[forced] > 0 || c.RunnerResponsiblePitcher[turn.Base] > 0;
  bool tag = false;
  if (fielder == turn.Pivot) {
    tag = FielderTakesFirstOut(turn);
  } else {
    ThrowForFirstOut(turn);
  }
  SetEffectSound(CurrentPlayLine(), 3);
  if (!play.ThrowToCoverFlag && c.Outs < 2 && turn.Base == 2 && c.RunnerOnBase[1] != 0 && !tag && OneIn(10)) {
    play.GroundBall.HardSlideFlag = true;
    turn.SlideRunner = RunnerName(1);
    turn.SlidePivot = FielderName(turn.Pivot);
    TellHardSlide(c.RunnerOnBase[1], turn.SlideRunner, turn.SlidePivot);
  }
  ++c.Outs;
  if (countsForEarnedRuns) ++c.OutsAfterPlay;
  CreditThrowOut(fielder, turn.Pivot);
  NoteThrowOut(fielder, turn.Pivot);
  play.Throw.ErrorTestPosition = turn.Pivot;
  play.Throw.ErrorTestSlot = FielderSlot(turn.Pivot);
  if (c.Outs < 3) {
    c.CurrentRunnerBase = forced;
    ClearBase();
  }
}

// The relay to first, or in the first-to-second play the throw to second
// where the runner is tagged. Returns the receiver.
int Relay(const DoublePlayTurn& turn) {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  const int fielder = play.FielderPosition;
  const bool drawnIn = InfieldIs(InfieldAlignment::In) || InfieldIs(InfieldAlignment::Corners);
  int receiver = kFirstBase;
  if (play.Calls.BuntOn && fielder != kPitcher && fielder != kCatcher && drawnIn) {
    receiver = kPitcher;
    play.FielderCoversBase = true;
  }
  int line = 0;
  if (turn.FirstToSecond) {
    play.Throw.ErrorTestPosition = kFirstBase;
    AddPlayLine({store::RandomInt(10) <= 3 ? "fires to second" : "throws to second"});
    receiver = g.Outcome.BatterHand == 1 ? kShortstop : kSecondBase;
    line = CurrentPlayLine();
    SetMarkerCode(line, marker::kThrowToFirst + 1);
    g.Counts.CurrentRunnerBase = 1;
    ClearBase();
  } else {
    AddPlayLine({""});
    DescribeTossToFirst();
    if (play.GroundBall.HardSlideFlag) ReplacePlayLine({"to first"});
    line = CurrentPlayLine();
    SetMarkerCode(line, marker::kThrowToFirst);
    if (play.FielderCoversBase) ReplacePlayLine({"back to ", PitcherName(), " covering first"});
  }
  MarkInPlay(fielder);
  MarkInPlay(receiver);
  MarkInPlay(play.Throw.ErrorTestPosition);
  SetThrowTarget(line, receiver, turn.FirstToSecond ? 2 : 1);
  play.RelayPosition = receiver;
  return receiver;
}

void DescribeDoublePlay(const DoublePlayTurn& turn) {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  const GameCounts& c = g.Counts;
  play.GroundBall.DoublePlayMade = true;
  if (c.CurrentBatter >= 1 && c.CurrentBatter <= kBatterNoteSlots) {
    g.Notes.BatterPlayNote(c.BattingSide, LineScoreColumn(c.Inning))[c.CurrentBatter] =
        BatterPlay::GroundedIntoDoublePlay;
  }
  constexpr std::string_view kFromBase[] = {"", " first to second double play", " second to first double play",
                                            " third to first double play", " home to first double play"};
  DescribeGrounder(",");
  g.Scoring.PlayDescription += kFromBase[turn.FirstToSecond ? 1 : turn.Base];
  SetEffectSound(CurrentPlayLine(), 3);
  if (turn.FirstToSecond) AddPlayLine({FielderName(play.RelayPosition), " with the tag"});
  if (OneIn(5)) AddPlayLine({Phrase(138)});
  AddPlayLine({Phrase(139), "!"});
  if (OneIn(500)) ReplacePlayLine({"two for the price of one!"});
  const int line = CurrentPlayLine();
  SetExtraSound(line, 50);
  MarkPlayLine();
  if (c.FieldingSide == 2 && std::abs(FieldingSideLead()) <= store::RandomInt(3)) {
    SetCrowdSound(line, sound::kHomeCheer);
  }
}

void SecondOut(const DoublePlayTurn& turn, int receiver) {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  const int thrower = g.Play.Throw.ErrorTestPosition;
  ++c.Outs;
  ++c.OutsAfterPlay;
  ++c.TeamDoublePlays[c.FieldingSide];
  CreditThrowOut(thrower, receiver, false);
  if (g.Play.FielderPosition == kCatcher || turn.Pivot == kCatcher) CreditCatcherPlay();
  CreditGroundedIntoDoublePlay();
  const char digit[] = {static_cast<char>('0' + (receiver >= 1 && receiver <= 9 ? receiver : 0)), ' '};
  AppendNotation(std::string_view(digit, sizeof digit));
  AppendNotation("/dp ");
  for (int position = 1; position <= 9; ++position) {
    if (g.Scoring.FieldersInPlay[position]) CreditDoublePlay(position);
  }
}

}  // namespace

void ResolveDoublePlay() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  play.Throw.ErrorTestPosition = 0;
  NoteInningEndingDoublePlay();
  play.Throw.DoublePlayTried = true;
  play.GroundBall.BatterReachedByChoice = true;
  RunnerOnThird();
  ShouldBeTwo();
  DoublePlayTurn turn;
  turn.Base = ChooseDoublePlayBase();
  turn.Pivot = PivotAt(turn.Base);
  // Nobody but the first baseman can take the first out at first himself.
  if (turn.Base == 1 && turn.Pivot != play.FielderPosition) {
    turn.Base = 2;
    turn.Pivot = PivotAt(2);
  }
  g.Step.ThrowTargetBase = turn.Base;
  play.RelayPosition = turn.Pivot;
  if (turn.Base == 3 && play.Calls.BuntOn) play.GroundBall.ShortstopCoversThird = true;
  MarkInPlay(play.FielderPosition);
  MarkInPlay(turn.Pivot);
  const int line = CurrentPlayLine();
  SetThrowTarget(line, turn.Pivot, turn.Base);
  if (g.Counts.FieldingSide == 2) SetCrowdSound(line, sound::kHomeCheer);
  constexpr std::string_view kBaseWords[] = {"", "1st", "2nd", "3rd", "home"};
  play.Throw.ThrowBaseWord = kBaseWords[turn.Base];
  FirstOut(turn);
  const int receiver = Relay(turn);
  DescribeDoublePlay(turn);
  SecondOut(turn, receiver);
  CloseDoublePlay(turn);
}

}  // namespace zephra::engine
