/*
 * Plays out a ball on which the batter beats the play at first for a single. ResolveBangSafe notes
 * the bases, credits the hit, picks who takes the throw, tells the throw and the call, then moves
 * the runners with the batter last. A rare bad throw may then give another base; failing that, the
 * fielding side may grumble. The steps share the current play: RelayPosition names the receiver,
 * and NoThrowFlag and LetItRollFlag switch off later steps that need a throw. When MoveRunners
 * reports that a run ended the game, the play stops there.
 */
#include <array>
#include <string_view>

#include "engine/credits/fielding_credits.h"
#include "engine/frame/play_cues.h"
#include "engine/frame/play_people.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/game/play_lines.h"
#include "engine/grounders/field_positions.h"
#include "engine/hits/credit_hit.h"
#include "engine/hits/poor_play.h"
#include "engine/outcome/matchup_players.h"
#include "engine/outs/bang_steps.h"
#include "engine/outs/out_resolvers.h"
#include "engine/state.h"
#include "gamescreen/crowd_reactions.h"
#include "narration/play_by_play.h"
#include "store/league/league_tables.h"
#include "store/random.h"

namespace zephra::engine {

namespace {

// Draws 1 to n, never 0, so R(10) <= 8 is an 8 in 10 chance and R(n) - 1 can index a table of n.
int R(int n) { return store::RandomInt(n); }

constexpr int kSafeCall = 40;
constexpr int kThrowErrorAtFirst = 3;

// Holds for 0 to 9 only, since a notation cell gives a position one character.
char Digit(int position) { return static_cast<char>('0' + position); }

bool Bunt() { return Game().Play.Calls.BuntOn; }

// Picks who takes the ball at first. The first baseman is the default and stays the receiver when
// he fields the ball himself and nobody covers; TellThePlayAtFirst reads fielder equal to receiver
// as a play made alone.
int ChooseReceiver() {
  CurrentPlay& play = Game().Play;
  const int fielder = play.FielderPosition;
  int receiver = kFirstBase;
  if (fielder == kFirstBase) {
    if (Bunt()) receiver = kSecondBase;
    // Tested after the bunt, so a covering pitcher wins over the second baseman.
    if (PitcherCovers()) receiver = kPitcher;
  }
  // The draw behind this call is made only when the pitcher fielded the ball. Taking it himself
  // also clears the cover flag, since nobody else comes to the bag.
  if (fielder == kPitcher && PitcherTakesItHimself(10, 2)) {
    receiver = kPitcher;
    play.FielderCoversBase = false;
  }
  return receiver;
}

void MayCountPoorPlay() {
  const int fielder = Game().Play.FielderPosition;
  // The lower the fielding value, the likelier the mark: a value of 3 passes on draws 3 to 10, so
  // 1/5 times 8/10, or 16 in 100. A value above 10 never passes.
  if (R(5) == 1 && FieldingValue(fielder) <= R(10)) GradePoorPlayAt(fielder);
}

// The throw to first, to the pitcher or second baseman covering.
void TellTheThrow() {
  CurrentPlay& play = Game().Play;
  const std::string_view fielder = FielderName(play.FielderPosition);
  // When the speed was told, the last lines were not about the fielder, so he is named again;
  // otherwise "he" is clear enough.
  if (play.SpeedToldFlag) {
    AddPlayLine({fielder, " ", Phrase(159)});
  } else {
    AddPlayLine({Phrase(159)});
  }
  const std::string_view lead = play.SpeedToldFlag ? fielder : std::string_view("he");
  // A pitcher who fielded the ball himself is not covering for anyone, so he is left out here and
  // handled by the unassisted branch below.
  if (play.RelayPosition == kPitcher && play.FielderPosition != kPitcher) {
    play.FielderCoversBase = true;
    const std::string_view verb = play.SpeedToldFlag || Bunt() ? " throws to " : " flips to ";
    // Replaces the general throw line just added, so the listener hears one line for the throw and
    // not two.
    ReplacePlayLine({lead, verb, FielderName(kPitcher), " covering"});
  } else if (play.RelayPosition == kSecondBase) {
    play.ThrowToCoverFlag = true;
    ReplacePlayLine({lead, " throws to ", FielderName(kSecondBase), " covering"});
  }
  MayCallItALongThrow();
  // Taken after the replacements and the long throw, so the markers land on the line that finally
  // tells the throw.
  const int line = CurrentPlayLine();
  const bool firstBasemanBunt = Bunt() && play.FielderPosition == kFirstBase;
  if (!firstBasemanBunt && !play.ThrowToCoverFlag) MarkThrowToFirst(line);
  SetMarkerCode(line, marker::kThrowToFirst);
  // Reached on bunts only: without a bunt, TellThePlayAtFirst sends a fielder who is his own
  // receiver elsewhere. The marker set here overrides the throw marker set above.
  if (play.FielderPosition == kPitcher && play.RelayPosition == kPitcher) {
    play.UnassistedFlag = 1;
    SetMarkerCode(line, 90 + kPitcher);
    SetThrowTarget(line, kPitcher, 1);
  }
  // Positions from 7 up are the outfielders, whose throw to first earns the exclamation mark.
  if (play.FielderPosition >= 7) ExtendPlayLine({"!"});
}

// The batter so quick the fielder may not even throw. Returns true when
// the play was told this way.
bool TellNeverGetHim() {
  CurrentPlay& play = Game().Play;
  const bool pitcherAlone = play.FielderPosition == kPitcher && play.RelayPosition == kPitcher;
  // A pitcher making the play alone has no throw to withhold, so he is ruled out. For the rest, a
  // batter of speed 7 passes on draws 1 to 7, which with the 1 in 3 gives 7 in 30.
  if (R(3) != 1 || pitcherAlone || BatterSpeed() < R(10)) return false;
  AddPlayLine({Phrase(113)});
  if (R(2) == 1) ReplacePlayLine({Phrase(154), " ", play.CallBatterName.View()});
  if (R(3) == 1) {
    AddPlayLine({FielderName(play.FielderPosition), " ", Phrase(160)});
    // This flag later rules out a throwing error, a doubt about the call and an argument, as there
    // was no throw to dispute.
    play.NoThrowFlag = 1;
    SetBallEnd(CurrentPlayLine(), 1);
    SetMarkerCode(CurrentPlayLine(), marker::kNoThrow);
  } else {
    // Changes the receiver before TellTheThrow reads it, so the line tells of the pitcher
    // covering; later steps see him as the receiver too.
    if (play.FielderPosition == kSecondBase) play.RelayPosition = kPitcher;
    TellTheThrow();
    AddPlayLine({Phrase(162)});
  }
  SetExtraSound(CurrentPlayLine(), kSafeCall);
  return true;
}

// Tells the call by a 1 to 10 draw: 1 and 2 build suspense, 3 to 5 use other wordings and the
// remaining half give the plain call. closeTold matters for draw 5 alone, where the plain call
// replaces the special wording.
void TellTheSafeCall(bool closeTold) {
  GameState& g = Game();
  const std::string_view batter = g.Play.BatterNameText.View();
  const std::string_view first = BatterFirstName();
  // The first name is used for a human's batter, with the last name standing in when there is no
  // first name.
  const std::string_view name = HumanBatting() && !first.empty() ? first : batter;
  const int k = R(10);
  if (k <= 2) {
    AddPlayLine({R(10) <= 3 ? name : std::string_view("he"), " is.."});
    AddPlayLine({Phrase(164)});
    SetExtraSound(CurrentPlayLine(), kSafeCall);
    // One suspense call in thirty is told as out and then taken back. The safe sound is cleared
    // from the line before its words turn into "out!", so the wrong call is not heard as safe. The
    // batter is still safe.
    if (R(30) == 1) {
      SetExtraSound(CurrentPlayLine(), 0);
      ReplacePlayLine({"out!"});
      gamescreen::SetCrowdReaction();
      AddPlayLine({"no"});
      AddPlayLine({"safe"});
      SetExtraSound(CurrentPlayLine(), kSafeCall);
      AddPlayLine({"that's a bad call"});
    }
  } else if (k == 3) {
    AddPlayLine({batter, " ", Phrase(161)});
  } else if (k == 4) {
    AddPlayLine({Phrase(162)});
  } else if (k == 5) {
    AddPlayLine({batter, " ", Phrase(294)});
    if (closeTold) ReplacePlayLine({Phrase(164)});
  } else {
    AddPlayLine({Phrase(164)});
  }
  // Read before the praise for speed is added, so the sound, the crowd and the special line stay
  // with the call.
  const int line = CurrentPlayLine();
  g.Play.SpecialPlayLine = line;
  SetExtraSound(line, kSafeCall);
  SetLineCrowd(line, g.Counts.BattingSide == 1 ? sound::kGroan : sound::kHomeCheer, 0.5);
  // Needs a speed of at least 8 to 10, then a separate 1 in 3. Speed 8 passes both in 1 of 9
  // cases, speed 10 in 1 of 3, and speed 7 never.
  if (BatterSpeed() >= R(3) + 7 && R(3) == 1) {
    const int m = R(10);
    AddPlayLine({m <= 2 ? "he flashes his speed!" : m <= 4 ? "great speed down the line!" : "great hustle down the line!"});
  }
}

void TellThePlayAtFirst() {
  CurrentPlay& play = Game().Play;
  // On a bunt the play goes on to the throw telling even when fielder and receiver are the same
  // man.
  if (!Bunt() && play.FielderPosition == play.RelayPosition) {
    if (play.SpeedToldFlag) {
      AddPlayLine({FielderName(play.FielderPosition), " will take it himself"});
    } else {
      AddPlayLine({Phrase(167)});
    }
    TakeItToFirstHimself();
    return;
  }
  play.InfieldHitThrowFlag = true;
  if (TellNeverGetHim()) return;
  TellTheThrow();
  // The argument is worked out first, so the line saying it will be close comes before the call.
  TellTheSafeCall(TellItWillBeClose());
}

// Decides whether the man on second moves up. With first base occupied before the play he is
// forced and the answer is yes, whatever the draws say. That matters to MoveRunners, which then
// puts the runner from first on second.
bool RunnerOnSecondGoesToThird(BaseState before) {
  const CurrentPlay& play = Game().Play;
  const GameCounts& c = Game().Counts;
  const int fielder = play.FielderPosition;
  bool goes = true;
  if (!Occupied(before, 1) && fielder >= kThirdBase && c.Outs < 2) {
    const int tenth = R(10);
    // With first empty and under two outs, a ball to the left side or beyond may hold him: through
    // slowness in half the cases, and by a further 1 in 3 for anyone.
    if (R(2) == 1 && RunnerSpeed(2) <= tenth) goes = false;
    if (R(3) == 1) goes = false;
  }
  const PitchCalls& k = play.Calls;
  if (c.Outs <= 1 && (fielder == kThirdBase || fielder == kShortstop) && !k.BuntOn && !k.HitAndRunOn &&
      !k.RunAndHitOn) {
    // Replaces the answer above for a ball to third or short with no play on. A runner of speed 8
    // needs a 1 or 2 from R(5), so he goes in 1/3 times 2/5, or 2 in 15; speed 6 or less never
    // goes.
    goes = R(3) == 1 && RunnerSpeed(2) > R(5) + 5;
  }
  return goes || Occupied(before, 1);
}

// The runners on the single, then the batter on first. Returns false when a
// run ended the game.
bool MoveRunners(BaseState before) {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  // The lead runner is handled first so that his base is empty for the next man. He scores for
  // certain with a runner behind him on second or with two outs; otherwise he stays at third in 2
  // cases of 10. The counts are read live, while before keeps the bases as they stood at the
  // start.
  if (c.RunnerOnBase[3] != 0 && (c.RunnerOnBase[2] != 0 || c.Outs == 2 || R(10) <= 8)) {
    AddPlayLine({RunnerName(3), " scores"});
    const int line = CurrentPlayLine();
    SetPathPoint(line, 3, 4);
    // Keeps a marker that the line already carries and fills in the no-throw one only when there
    // is none.
    if (g.Play.Cues.PlayMarkerCode[line] == 0) SetMarkerCode(line, marker::kNoThrow);
    NoteRunnerMove('3', 'H');
    if (ScoreAndKeepRunnerFrom(3)) return false;
  }
  if (c.RunnerOnBase[2] != 0) {
    if (RunnerOnSecondGoesToThird(before)) {
      AddPlayLine({RunnerName(2), " goes to third"});
      SetPathPoint(CurrentPlayLine(), 2, 3);
      NoteRunnerMove('2', '3');
      AdvanceRunnerFrom(2);
    } else {
      AddPlayLine({RunnerName(2), " holds at second"});
      SetPathPoint(CurrentPlayLine(), 2, 2);
    }
  }
  if (c.RunnerOnBase[1] != 0) {
    AddPlayLine({RunnerName(1), " goes to 2nd"});
    NoteRunnerMove('1', '2');
    AdvanceRunnerFrom(1);
  }
  // Comes after the runner from first has left, so the batter finds the base empty.
  BatterReachesFirst();
  const std::string_view name = g.Play.BatterNameText.View();
  switch (R(10)) {
    case 1: case 4: case 5: AddPlayLine({"base hit for ", name}); break;
    case 2: case 6: case 7: AddPlayLine({name, " with a base hit"}); break;
    case 3: AddPlayLine({"that will be a base hit for ", name}); break;
    case 8: AddPlayLine({name, " with a hit"}); break;
    case 9: AddPlayLine({name, " has himself a hit"}); break;
    default: AddPlayLine({"that's a hit for ", name}); break;
  }
  return true;
}

// Who threw the ball away after the single, 0 none: the fielder, or the
// receiver who could not hold it, each the likelier the more errors he
// made in his real season.
int ThrowingErrorBy() {
  const CurrentPlay& play = Game().Play;
  // The 1 in 50 draw is the gate for both men, and it is not made when there was no throw.
  if (play.NoThrowFlag == 1 || play.LetItRollFlag || R(50) != 1) return 0;
  const auto realErrors = [](int position) {
    const store::PlayerRecord* p = FielderAt(position);
    return p != nullptr ? p->Fielding(position, 1).E : 0;
  };
  // A fielder with 4 errors fails on draws 1 to 4, so 4/10 of 1/50, or 8 in 1000. With no errors
  // he never throws it away, and with 10 or more he does whenever the gate opens.
  if (realErrors(play.FielderPosition) >= R(10)) return play.FielderPosition;
  if (R(6) == 1 && realErrors(play.RelayPosition) >= R(10)) return play.RelayPosition;
  return 0;
}

// Every runner takes one more base on the bad throw. Returns false when a
// run ended the game.
bool MoveUpOnThrowingError() {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  CurrentPlay& play = g.Play;
  // Runs after the single has settled, so the bases hold the new positions and the man on first is
  // the batter. Going from third down to first frees a base before the next runner needs it, and a
  // misplay base is counted while the runner still stands on the old one.
  if (c.RunnerOnBase[3] != 0) {
    ++c.RunnerMisplayBases[3];
    AddPlayLine({RunnerName(3), " scores"});
    SetPathPoint(CurrentPlayLine(), 3, 4);
    NoteRunnerMove('3', 'H');
    if (ScoreAndKeepRunnerFrom(3)) return false;
  }
  if (c.RunnerOnBase[2] != 0) {
    ++c.RunnerMisplayBases[2];
    AddPlayLine({RunnerName(2), " goes to third"});
    SetPathPoint(CurrentPlayLine(), 2, 3);
    NoteRunnerMove('2', '3');
    AdvanceRunnerFrom(2);
  }
  ++c.RunnerMisplayBases[1];
  const std::string_view name = RunnerName(1);
  g.Scoring.PlayDescription += ", ";
  g.Scoring.PlayDescription += name;
  g.Scoring.PlayDescription += " to 2nd";
  if (R(3) == 1) {
    AddPlayLine({name, " goes to 2nd"});
    MarkStandardPlay(CurrentPlayLine());
    SetBallEnd(CurrentPlayLine(), 2);
    NoteRunnerMove('1', '2');
  } else {
    AddPlayLine({name, " is going for second"});
    AddPlayLine({FielderName(play.RelayPosition), " throws to second"});
    SetMarkerCode(CurrentPlayLine(), marker::kThrowToFirst + 1);
    SetBallEnd(CurrentPlayLine(), 2);
    if (R(2) == 1) {
      AddPlayLine({name, " slides"});
      // Works because the batter is still listed on first; AdvanceRunnerFrom comes last for that
      // reason.
      play.SlidingRunnerSlot = c.RunnerOnBase[1];
      play.SlideKind = 1;
    }
    AddPlayLine({"safe"});
    gamescreen::SetCrowdReactionByTeam();
    SetExtraSound(CurrentPlayLine(), kSafeCall);
    play.SpecialPlayLine = CurrentPlayLine();
    const char note[] = {',', Digit(play.RelayPosition), '2', ' '};
    // The array has no closing zero, so its length must be passed along.
    AppendNotation(std::string_view(note, sizeof note));
  }
  AdvanceRunnerFrom(1);
  return true;
}

// Tells and scores the bad throw. The position is the man charged, who may be the receiver, while
// the line names the receiver as the one it got away from.
bool ThrowItAway(int position) {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  g.Scoring.PlayFinished = true;
  if (R(10) == 1) {
    AddPlayLine({"and the throw went past first!"});
  } else {
    AddPlayLine({"and the throw got away from ", FielderName(play.RelayPosition), "!"});
  }
  play.Cues.PlayThrowErrorFlags[CurrentPlayLine()] = kThrowErrorAtFirst;
  const char note[] = {',', 'E', Digit(position), ' '};
  AppendNotation(std::string_view(note, sizeof note));
  if (!MoveUpOnThrowingError()) return false;
  CreditError(position);
  AddPlayLine({"credit ", FielderName(position), " with an error"});
  return true;
}

void MayDoubtTheCall() {
  const CurrentPlay& play = Game().Play;
  // Only a human in the field hears a doubt, in half the plays that had a throw.
  if (!HumanFielding() || R(2) != 1 || play.LetItRollFlag || play.NoThrowFlag == 1) return;
  // The last three entries are equal, which gives that wording 3 chances in 10 and the others 1
  // each.
  constexpr std::array<std::string_view, 10> kDoubts = {
      "questionable call there",       "he looked out from up here",
      "it looked like he was out",      "it looked like he should have been called out",
      "I'm not sure about that call",   "it looks like the ump missed that one",
      "I don't like that call",         "he looked out from here",
      "he looked out from here",        "he looked out from here"};
  AddPlayLine({kDoubts[static_cast<std::size_t>(R(10) - 1)]});
}

// The receiver argues the call, and once in a long while is so taken up
// with it that the runners move up on his error.
void MayArgueTheCall() {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  CurrentPlay& play = g.Play;
  // One call in 50 is argued, and the second 1 in 50 below lets the runners go, so that happens
  // about once in 2500 calls with a throw.
  if (play.NoThrowFlag == 1 || R(50) != 1) return;
  const int receiver = play.RelayPosition;
  const std::string_view name = FielderName(receiver);
  if (R(10) <= 2) {
    const int k = R(10);
    if (k <= 3) {
      AddPlayLine({k == 1 ? "bad call there" : k == 2 ? "looks like the ump missed that call" : "questionable call on that one"});
    } else {
      AddPlayLine({name, " didn't like that call"});
    }
    AddPlayLine({"he's arguing with the ump"});
  } else {
    AddPlayLine({name, " is arguing with the ump"});
  }
  if (R(50) != 1) return;
  CreditError(receiver);
  const char note[] = {',', 'e', Digit(receiver), ' '};
  AppendNotation(std::string_view(note, sizeof note));
  FixedLine<120>& d = g.Scoring.PlayDescription;
  if (c.RunnerOnBase[3] != 0) {
    const std::string_view runner = RunnerName(3);
    d += ", ";
    d += runner;
    d += " scored";
    AddPlayLine({runner, " scores!"});
    narration::RefreshPlayByPlay();
    NoteRunnerMove('3', 'H');
    ++c.RunnerMisplayBases[3];
    // A run that ended the game leaves the other runners where they are.
    if (ScoreAndKeepRunnerFrom(3)) return;
  }
  if (c.RunnerOnBase[2] != 0) {
    const std::string_view runner = RunnerName(2);
    d += ", ";
    d += runner;
    d += " to 3rd";
    AddPlayLine({runner, " goes to third!"});
    narration::RefreshPlayByPlay();
    NoteRunnerMove('2', '3');
    ++c.RunnerMisplayBases[2];
    AdvanceRunnerFrom(2);
  }
  const std::string_view batter = RunnerName(1);
  d += ", ";
  d += batter;
  d += " to 2nd";
  AddPlayLine({batter, " goes to second!"});
  SetBallEnd(CurrentPlayLine(), 1);
  SetMarkerCode(CurrentPlayLine(), marker::kNoThrow);
  narration::RefreshPlayByPlay();
  NoteRunnerMove('1', '2');
  ++c.RunnerMisplayBases[1];
  AdvanceRunnerFrom(1);
  AddPlayLine({"bad play there by ", name});
}

}  // namespace

void ResolveBangSafe() {
  GameState& g = Game();
  CurrentPlay& play = g.Play;
  // A copy taken before anyone moves; the test for a forced runner needs the bases as the batter
  // found them.
  const BaseState before = g.Counts.BaseSituation;
  g.Step.ErrorCodeText = std::string_view("H");
  AppendNotation("S ");
  play.Result = Bunt() ? ResultCode::Single : ResultCode::BangBangSafe;
  CreditHit(HitKind::Single);
  // Must come before the telling, the error and the argument, which all read the receiver. It is
  // set even when the ball was let roll.
  play.RelayPosition = ChooseReceiver();
  if (!play.LetItRollFlag) {
    MayCountPoorPlay();
    TellThePlayAtFirst();
  }
  if (!MoveRunners(before)) return;
  // Cleared once the runners have settled; ThrowItAway sets it again if the play goes on to an
  // error.
  g.Scoring.PlayFinished = false;
  const int thrower = ThrowingErrorBy();
  if (thrower != 0) {
    ThrowItAway(thrower);
    // An error ends the telling, so a play with a bad throw gets neither a doubt nor an argument
    // about the call.
    return;
  }
  if (play.LetItRollFlag) return;
  MayDoubtTheCall();
  MayArgueTheCall();
}

}  // namespace zephra::engine
