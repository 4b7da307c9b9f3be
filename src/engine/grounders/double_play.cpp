/*
 * Plays out a ground ball on which the defence gets two outs, from choosing where the first is
 * made to crediting the fielders. ResolveDoublePlay settles the runner on third, picks a base and
 * a pivot, then runs FirstOut, Relay, DescribeDoublePlay and SecondOut. A DoublePlayTurn carries
 * the base, the pivot and the first-to-second flag between them. The rest travels through the
 * global game state: ErrorTestPosition names the man who throws next, RelayPosition the receiver,
 * and FieldersInPlay gathers everyone to be credited at the end.
 */
#include <cstdlib>
#include <string_view>

#include "engine/credits/fielding_credits.h"
#include "engine/credits/grounder_credits.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/grounders/double_play_steps.h"
#include "engine/grounders/field_positions.h"
#include "engine/grounders/grounder_resolvers.h"
#include "engine/grounders/grounder_steps.h"
#include "engine/grounders/throw_target.h"
#include "engine/outs/throws/throw_phrases.h"
#include "engine/runs/runner_positions.h"
#include "game/helpers/crowd_reactions.h"
#include "game/helpers/marker_spots.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/animation_marks.h"
#include "game/parts/inning_ordinal.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "store/state/cursors.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// Home continues the numbering of first to third, so base - 1 is where a forced runner comes from,
// and the value indexes RunnerOnBase and the word tables directly.
constexpr int kHome = 4;

// Positions outside 1 to 9 are ignored. Marking a fielder twice does no harm, since SecondOut
// gives one credit for each position set.
void MarkInPlay(int position) {
  if (position >= 1 && position <= 9) game::Game().Scoring.FieldersInPlay[position] = true;
}

// Anything but "Y", be it "N" or a line not yet decided, reads as staying.
bool Goes() { return game::Game().Play.Throw.RunnerGoesOnGrounder == std::string_view("Y"); }
bool InfieldIs(game::InfieldAlignment a) { return game::Game().Play.Calls.Infield == a; }

// A double play that ends a threatening inning late, or with the bases
// loaded, is a note of the game.
void NoteInningEndingDoublePlay() {
  const game::GameCounts& c = game::Game().Counts;
  const int runners = game::RunnerCount(c.BaseSituation);
  const int lead = FieldingSideLead();
  const bool loaded = c.BaseSituation == game::BaseState::Loaded;
  // Outs is read before this play adds to it, so one out here means that the double play ends the
  // inning.
  const bool late = c.Inning > 6 && c.Outs == 1 && lead > 0 && runners >= 2;
  const bool full = c.Outs == 1 && loaded && std::abs(lead) < 7;
  // A lead as large as the number of runners is too comfortable to note. Two on in the eighth with
  // a lead of 1 is noted, with a lead of 2 it is not.
  if (!(late || full) || lead >= runners) return;
  const int note = game::AddGameNote(c.Inning, c.CurrentBatter, c.BattingSide);
  if (note == 0) return;
  auto& text = game::Game().Notes.GameNoteTexts[note];
  text = "DP with ";
  // Without loaded bases only the late test can have passed, and it asks for at least two runners,
  // so "2 on" is exact.
  text += loaded ? "bases loaded" : "2 on";
  text += ", end ";
  text += game::InningOrdinal(c.Inning).View();
}

// The runner on third runs home on the grounder unless the infield is in
// for him or the ball is hit in front of him.
void RunnerOnThird() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const game::CurrentPlay& play = g.Play;
  if (c.RunnerOnBase[3] == 0) return;
  game::FixedLine<2>& going = g.Play.Throw.RunnerGoesOnGrounder;
  if (!Goes()) {
    const int fielder = play.FielderPosition;
    const bool cutOff = InfieldIs(game::InfieldAlignment::In) ||
                        (InfieldIs(game::InfieldAlignment::Corners) && (fielder == kFirstBase || fielder == kThirdBase)) ||
                        (InfieldIs(game::InfieldAlignment::InThird) && fielder == kThirdBase);
    // Leaving here skips both branches at the bottom, so the runner neither advances nor sets
    // ThirdRunnerHeldFlag. That flag needs a draw that ends in "N".
    if (cutOff || c.Inning >= 9 || fielder == kPitcher || fielder == kThirdBase) return;
    going = std::string_view("Y");
    if (store::RandomInt(10) == 1 && (game::RunnerSpeed(3) <= store::RandomInt(3) || store::RandomInt(1000) == 1)) {
      going = std::string_view("N");
    }
    // Either phrase flag overrules a draw that held the runner, so this has to come after the
    // draw.
    if (play.HitPhraseFlag == 1 || play.CatchPhraseFlag == 1) going = std::string_view("Y");
  }
  if (Goes()) {
    // No out has been made yet, so by the time of FirstOut the runner may already stand at kHome,
    // where ForcedRunnerPosition looks for him.
    AdvanceWhenFree(3);
  } else {
    g.Scoring.ThirdRunnerHeldFlag = true;
  }
}

// Announces that two outs are within reach, at random and before a base is chosen. The last test
// narrows the infielders to the second baseman and the shortstop.
void ShouldBeTwo() {
  const game::GameState& g = game::Game();
  const game::CurrentPlay& play = g.Play;
  const int fielder = play.FielderPosition;
  const game::BallDepth depth = play.HitDepth;
  const bool infielder = fielder >= kPitcher && fielder <= kShortstop;
  if (!infielder || play.Calls.BuntOn || depth == game::BallDepth::Short || g.Counts.Outs >= 2) return;
  // A Long ball gets a second draw when the first fails: one in three, then one in two, makes 1/3
  // + 2/3 x 1/2 = 2/3, against 1/3 for the other depths that get here.
  if (!(game::OneIn(3) || (game::OneIn(2) && depth == game::BallDepth::Long))) return;
  if (play.Result == game::ResultCode::GoodBunt || (fielder != kSecondBase && fielder != kShortstop)) return;
  TellTwoInReach(4);
}

// Who takes the throw for the first out at `base`.
int PivotAt(int base) {
  const game::GameState& g = game::Game();
  const game::CurrentPlay& play = g.Play;
  const int fielder = play.FielderPosition;
  const int location = play.HitLocation;
  const bool bunt = play.Calls.BuntOn;
  const bool drag = play.DragBuntOn == 1;
  int pivot = kCatcher;
  if (base == 1) {
    pivot = kFirstBase;
    // A pivot other than the fielder makes ResolveDoublePlay move the first out to second, so
    // picking the pitcher here takes the play at first away from a first baseman who fielded the
    // ball.
    if (location == 43 || (location == 3 && game::OneIn(2))) pivot = kPitcher;
    if (bunt) pivot = drag ? kPitcher : kSecondBase;
  } else if (base == 2) {
    // Each later match replaces the earlier one. For a ball at location 5 to the third baseman
    // with BatterHand 1, the pivot is first the second baseman, then the shortstop, and finally
    // the second baseman again through the location list.
    pivot = fielder == kSecondBase ? kShortstop : kSecondBase;
    if (g.Outcome.BatterHand == 1) pivot = fielder == kShortstop ? kSecondBase : kShortstop;
    constexpr int kShortstopCovers[] = {3, 4, 30, 43};
    constexpr int kSecondBaseCovers[] = {5, 6, 50, 56};
    if (game::OneOf(location, kShortstopCovers)) pivot = kShortstop;
    if (game::OneOf(location, kSecondBaseCovers)) pivot = kSecondBase;
    // Location 64 is in neither list. Returning the fielder himself makes FirstOut play the out
    // unassisted.
    if (location == 64) {
      if (fielder == kSecondBase && game::OneIn(40)) pivot = kSecondBase;
      if (fielder == kShortstop && game::OneIn(15)) pivot = kShortstop;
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
  // The base is not checked: tags happen only at second and third, so base - 1 is at least 1.
  // Spots at 100 and 200 give 100 + 100 x 0.85 = 185.
  if (line < 1 || line > game::kPlayLineCapacity || pivot < 1 || pivot > 9) return;
  const game::MarkerSpotTable& spots = game::MarkerSpots();
  const auto between = [](int from, int to) {
    return static_cast<int>(store::RoundHalfEven(from + (to - from) * 0.85));
  };
  game::PlayLineCues& cues = game::Game().Play.Cues;
  cues.PlayThrowLeft(line, pivot) = between(spots.MarkerSpotLeft[base - 1], spots.MarkerSpotLeft[base]);
  cues.PlayThrowTop(line, pivot) = between(spots.MarkerSpotTop[base - 1], spots.MarkerSpotTop[base]);
}

// The fielder takes the first out himself. True when he tagged the runner.
bool FielderTakesFirstOut(DoublePlayTurn& turn) {
  game::CurrentPlay& play = game::Game().Play;
  const int location = play.HitLocation;
  const std::string_view word = turn.Base == 1 ? std::string_view("1st") : play.Throw.ThrowBaseWord.View();
  game::AddPlayLine({"steps on ", word, " for one"});
  // Stepping on first retires the batter and lifts the force on the runner from first, so the
  // second out needs a tag at second. Relay and DescribeDoublePlay branch on this flag.
  turn.FirstToSecond = turn.Base == 1;
  bool tag = false;
  if (game::OneIn(5)) {
    if (turn.Base == 3 && (location == 50 || (location == 56 && (game::OneIn(5) || game::OneIn(10))))) {
      game::ReplacePlayLine({"tags ", game::RunnerName(2), " for one"});
      // ClearBase takes no argument, so CurrentRunnerBase has to name the base first. The runner's
      // name is fetched earlier still, while he is on it.
      game::Game().Counts.CurrentRunnerBase = 2;
      ClearBase();
      tag = true;
    } else if (turn.Base == 2 && game::OneIn(3) && (location == 64 || (location == 4 && game::OneIn(3)))) {
      game::ReplacePlayLine({"tags ", game::RunnerName(1), " for one"});
      game::Game().Counts.CurrentRunnerBase = 1;
      ClearBase();
      tag = true;
    }
  }
  if (Goes()) {
    game::ReplacePlayLine({game::FielderName(play.FielderPosition), " steps on ", word, " for one"});
    play.PronounNext = 1;
  }
  const int line = game::CurrentPlayLine();
  game::SetMarkerCode(line, turn.Pivot + 90);
  if (tag) {
    CueTagTarget(line, turn.Pivot, turn.Base);
    play.ThrowToCoverFlag = false;
  } else {
    game::SetThrowTarget(line, turn.Pivot, turn.Base);
    // Only a hard grounder starts a double play at third, bunts aside.
    if (turn.Base == 3 && play.FielderPosition == kThirdBase && !play.Calls.BuntOn) {
      game::PlayAnimationMarks().GrounderAtThirdBag = true;
    }
  }
  play.Throw.ErrorTestPosition = play.FielderPosition;
  return tag;
}

// Handles second, third and home. First base is kept only when the fielder is his own pivot, and
// that case goes to FielderTakesFirstOut.
void ThrowForFirstOut(const DoublePlayTurn& turn) {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::AddPlayLine({""});
  // Taken before the extra "out" line at home, so the marker below lands on the throw itself.
  const int line = game::CurrentPlayLine();
  store::Cursor().PlayerSlot = game::FielderSlot(play.FielderPosition);
  if (turn.Base == 2) DescribeForceAtSecond();
  if (turn.Base == 3) DescribeRelayToThird();
  if (turn.Base == kHome) {
    DescribeThrowHome();
    game::AddPlayLine({"out"});
    game::SetCrowdReaction();
  }
  game::SetMarkerCode(line, game::marker::kThrowToFirst - 1 + turn.Base);
  play.Throw.ErrorTestPosition = turn.Pivot;
  MarkInPlay(turn.Pivot);
}

// The runner forced by the first out: at home the runner who already ran
// there from third, when nobody is left on third.
int ForcedRunnerPosition(int base) {
  const game::GameCounts& c = game::Game().Counts;
  if (base == kHome && c.RunnerOnBase[3] == 0 && c.RunnerOnBase[kHome] != 0) return kHome;
  return base - 1;
}

// Makes the first out, by the fielder alone or by a throw to the pivot, then counts it, credits it
// and takes the forced runner off. It leaves the pivot in ErrorTestPosition, which SecondOut reads
// as the thrower.
void FirstOut(DoublePlayTurn& turn) {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::GameCounts& c = g.Counts;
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
  game::SetEffectSound(game::CurrentPlayLine(), 3);
  // Outs does not include this out yet. The slide needs the runner from first still in play, so a
  // tag rules it out.
  if (!play.ThrowToCoverFlag && c.Outs < 2 && turn.Base == 2 && c.RunnerOnBase[1] != 0 && !tag && game::OneIn(10)) {
    play.GroundBall.HardSlideFlag = true;
    // The names go into turn, which lives until ResolveDoublePlay ends, and are fetched before
    // ClearBase removes the runner below.
    turn.SlideRunner = game::RunnerName(1);
    turn.SlidePivot = game::FielderName(turn.Pivot);
    TellHardSlide(c.RunnerOnBase[1], turn.SlideRunner, turn.SlidePivot);
  }
  ++c.Outs;
  if (countsForEarnedRuns) ++c.OutsAfterPlay;
  CreditThrowOut(fielder, turn.Pivot);
  NoteThrowOut(fielder, turn.Pivot);
  play.Throw.ErrorTestPosition = turn.Pivot;
  play.Throw.ErrorTestSlot = game::FielderSlot(turn.Pivot);
  // On a third out the runners stay where they stand.
  if (c.Outs < 3) {
    c.CurrentRunnerBase = forced;
    ClearBase();
  }
}

// The relay to first, or in the first-to-second play the throw to second
// where the runner is tagged. Returns the receiver.
int Relay(const DoublePlayTurn& turn) {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const int fielder = play.FielderPosition;
  const bool drawnIn = InfieldIs(game::InfieldAlignment::In) || InfieldIs(game::InfieldAlignment::Corners);
  int receiver = kFirstBase;
  if (play.Calls.BuntOn && fielder != kPitcher && fielder != kCatcher && drawnIn) {
    receiver = kPitcher;
    play.FielderCoversBase = true;
  }
  int line = 0;
  if (turn.FirstToSecond) {
    // Makes the first baseman the thrower that SecondOut credits, in place of the pivot left by
    // FirstOut.
    play.Throw.ErrorTestPosition = kFirstBase;
    game::AddPlayLine({store::RandomInt(10) <= 3 ? "fires to second" : "throws to second"});
    receiver = g.Outcome.BatterHand == 1 ? kShortstop : kSecondBase;
    line = game::CurrentPlayLine();
    game::SetMarkerCode(line, game::marker::kThrowToFirst + 1);
    // For a first out at first, FirstOut works on position 0, the batter, so the runner from first
    // is still on and has to be cleared here.
    g.Counts.CurrentRunnerBase = 1;
    ClearBase();
  } else {
    game::AddPlayLine({""});
    DescribeTossToFirst();
    if (play.GroundBall.HardSlideFlag) game::ReplacePlayLine({"to first"});
    line = game::CurrentPlayLine();
    game::SetMarkerCode(line, game::marker::kThrowToFirst);
    if (play.FielderCoversBase) game::ReplacePlayLine({"back to ", game::PitcherName(), " covering first"});
  }
  MarkInPlay(fielder);
  MarkInPlay(receiver);
  MarkInPlay(play.Throw.ErrorTestPosition);
  game::SetThrowTarget(line, receiver, turn.FirstToSecond ? 2 : 1);
  // Replaces the pivot stored by ResolveDoublePlay. DescribeDoublePlay names this man as the one
  // with the tag.
  play.RelayPosition = receiver;
  return receiver;
}

void DescribeDoublePlay(const DoublePlayTurn& turn) {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const game::GameCounts& c = g.Counts;
  play.GroundBall.DoublePlayMade = true;
  if (c.CurrentBatter >= 1 && c.CurrentBatter <= game::kBatterNoteSlots) {
    g.Notes.BatterPlayNote(c.BattingSide, game::LineScoreColumn(c.Inning))[c.CurrentBatter] =
        game::BatterPlay::GroundedIntoDoublePlay;
  }
  constexpr std::string_view kFromBase[] = {"", " first to second double play", " second to first double play",
                                            " third to first double play", " home to first double play"};
  DescribeGrounder(",");
  // Element 1 belongs to the first-to-second play; otherwise the base of the first out, 2 to 4,
  // picks the text.
  g.Scoring.PlayDescription += kFromBase[turn.FirstToSecond ? 1 : turn.Base];
  game::SetEffectSound(game::CurrentPlayLine(), 3);
  if (turn.FirstToSecond) game::AddPlayLine({game::FielderName(play.RelayPosition), " with the tag"});
  if (game::OneIn(5)) game::AddPlayLine({narration::Phrase(138)});
  game::AddPlayLine({narration::Phrase(139), "!"});
  // Replaces the closing phrase just added, while the optional phrase before it stays.
  if (game::OneIn(500)) game::ReplacePlayLine({"two for the price of one!"});
  const int line = game::CurrentPlayLine();
  game::SetExtraSound(line, 50);
  game::MarkPlayLine();
  if (c.FieldingSide == 2 && std::abs(FieldingSideLead()) <= store::RandomInt(3)) {
    game::SetCrowdSound(line, game::sound::kHomeCheer);
  }
}

void SecondOut(const DoublePlayTurn& turn, int receiver) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const int thrower = g.Play.Throw.ErrorTestPosition;
  ++c.Outs;
  ++c.OutsAfterPlay;
  ++c.TeamDoublePlays[c.FieldingSide];
  CreditThrowOut(thrower, receiver, false);
  if (g.Play.FielderPosition == kCatcher || turn.Pivot == kCatcher) CreditCatcherPlay();
  CreditGroundedIntoDoublePlay();
  // The array has no terminating zero, so its size is passed along. A throw to the first baseman
  // appends "3 " and then "/dp "; a receiver outside 1 to 9 is written as 0.
  const char digit[] = {static_cast<char>('0' + (receiver >= 1 && receiver <= 9 ? receiver : 0)), ' '};
  AppendNotation(std::string_view(digit, sizeof digit));
  AppendNotation("/dp ");
  for (int position = 1; position <= 9; ++position) {
    if (g.Scoring.FieldersInPlay[position]) CreditDoublePlay(position);
  }
}

}  // namespace

// The game note comes first because it judges the outs as they stood before the play. The fielder,
// location, depth and calls of the current play must already be set.
void ResolveDoublePlay() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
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
  // Matches PivotAt, which sends the shortstop to third on a bunt.
  if (turn.Base == 3 && play.Calls.BuntOn) play.GroundBall.ShortstopCoversThird = true;
  MarkInPlay(play.FielderPosition);
  MarkInPlay(turn.Pivot);
  const int line = game::CurrentPlayLine();
  game::SetThrowTarget(line, turn.Pivot, turn.Base);
  if (g.Counts.FieldingSide == 2) game::SetCrowdSound(line, game::sound::kHomeCheer);
  constexpr std::string_view kBaseWords[] = {"", "1st", "2nd", "3rd", "home"};
  // Has to be set before FirstOut, where a fielder who steps on a base other than first takes his
  // wording from it.
  play.Throw.ThrowBaseWord = kBaseWords[turn.Base];
  FirstOut(turn);
  // Relay words its line by the HardSlideFlag that FirstOut may set, and stores the RelayPosition
  // that DescribeDoublePlay reads, so these calls cannot change places.
  const int receiver = Relay(turn);
  DescribeDoublePlay(turn);
  SecondOut(turn, receiver);
  CloseDoublePlay(turn);
}

}  // namespace zephra::engine
