/*
 * Plays out the close grounder or bunt that the batter beats: ResolveBangSafe credits the single,
 * picks the receiver, tells the throw and the call, moves the runners and puts the batter on
 * first. Only then may a rare extra follow, a throw gone wild or an argument with the umpire,
 * either of which can move the runners up once more. RelayPosition, chosen once, names the
 * receiver for the later steps, while NoThrowFlag and LetItRollFlag switch off the extras that
 * need a throw. A false result from a runner step means a run ended the game.
 */
#include <array>
#include <string_view>

#include "engine/credits/fielding_credits.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/grounders/field_positions.h"
#include "engine/hits/credit_hit.h"
#include "engine/hits/poor_play.h"
#include "engine/outs/throws/bang_steps.h"
#include "engine/outs/out_resolvers.h"
#include "game/helpers/crowd_reactions.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/animation_marks.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/play_display/play_by_play.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

int R(int n) { return store::RandomInt(n); }

constexpr int kSafeCall = 40;
constexpr int kThrowErrorAtFirst = 3;

char Digit(int position) { return static_cast<char>('0' + position); }

bool Bunt() { return game::Game().Play.Calls.BuntOn; }

int ChooseReceiver() {
  game::CurrentPlay& play = game::Game().Play;
  const int fielder = play.FielderPosition;
  int receiver = kFirstBase;
  // On a bunt the first baseman has left the bag, so the second baseman covers unless
  // PitcherCovers sends the pitcher. Without a bunt, a first baseman not relieved by the pitcher
  // stays the receiver and takes it himself.
  if (fielder == kFirstBase) {
    if (Bunt()) receiver = kSecondBase;
    if (PitcherCovers()) receiver = kPitcher;
  }
  if (fielder == kPitcher && PitcherTakesItHimself(10, 2)) {
    receiver = kPitcher;
    play.FielderCoversBase = false;
  }
  return receiver;
}

void MayCountPoorPlay() {
  const int fielder = game::Game().Play.FielderPosition;
  // A fielder of value 3 is graded on one fifth of 8 draws in 10, or 16 percent; value 10 still
  // comes to 2 percent.
  if (R(5) == 1 && game::FieldingValue(fielder) <= R(10)) GradePoorPlayAt(fielder);
}

// The current throw line becomes the throw to the pitcher covering first.
void FlipToThePitcherCovering() {
  game::CurrentPlay& play = game::Game().Play;
  play.FielderCoversBase = true;
  // Once the batter's speed has been told, "he" would read as the batter, so the fielder is named.
  const std::string_view lead =
      play.SpeedToldFlag ? game::FielderName(play.FielderPosition) : std::string_view("he");
  const std::string_view verb = play.SpeedToldFlag || Bunt() ? " throws to " : " flips to ";
  // Overwrites the newest line, so a throw line must already be there.
  game::ReplacePlayLine({lead, verb, game::FielderName(kPitcher), " covering"});
}

// The throw to first, to the pitcher or second baseman covering.
void WriteTheThrow() {
  game::CurrentPlay& play = game::Game().Play;
  const std::string_view fielder = game::FielderName(play.FielderPosition);
  if (play.SpeedToldFlag) {
    game::AddPlayLine({fielder, " ", narration::Phrase(159)});
  } else {
    game::AddPlayLine({narration::Phrase(159)});
  }
  if (play.RelayPosition == kPitcher && play.FielderPosition != kPitcher) {
    FlipToThePitcherCovering();
  } else if (play.RelayPosition == kSecondBase) {
    // This flag makes TellTheThrow leave out the throw target at first.
    play.ThrowToCoverFlag = true;
    const std::string_view lead = play.SpeedToldFlag ? fielder : std::string_view("he");
    game::ReplacePlayLine({lead, " throws to ", game::FielderName(kSecondBase), " covering"});
  }
}

// The throw after "they'll never get him": the pitcher runs it to first
// himself, the second baseman flips to the pitcher covering, with the first
// baseman still the receiver, and any other fielder throws by name.
void WriteTheHopelessThrow() {
  game::CurrentPlay& play = game::Game().Play;
  if (play.FielderPosition == kPitcher) {
    game::AddPlayLine({narration::Phrase(167)});
    play.UnassistedFlag = 1;
  } else if (play.FielderPosition == kSecondBase) {
    game::AddPlayLine({narration::Phrase(159)});
    FlipToThePitcherCovering();
  } else {
    game::AddPlayLine({game::FielderName(play.FielderPosition), " ", narration::Phrase(159)});
  }
}

void TellTheThrow(bool hopeless) {
  game::CurrentPlay& play = game::Game().Play;
  if (hopeless) {
    WriteTheHopelessThrow();
  } else {
    WriteTheThrow();
  }
  MayCallItALongThrow();
  // Taken after the rewrites and before any later line, so the marks land on the throw.
  const int line = game::CurrentPlayLine();
  const bool firstBasemanBunt = Bunt() && play.FielderPosition == kFirstBase;
  // A bunt fielded by the first baseman, or a throw to the second baseman covering, gets the
  // marker code alone, without the target that MarkThrowToFirst sets.
  if (!firstBasemanBunt && !play.ThrowToCoverFlag) MarkThrowToFirst(line);
  game::SetMarkerCode(line, game::marker::kThrowToFirst);
  const bool himself = play.FielderPosition == kPitcher && play.RelayPosition == kPitcher;
  game::PlayAnimationMarks().BangThrowToFirst = !himself;
  // Only a bunt brings the pitcher here alone, as TellThePlayAtFirst sends other unassisted plays
  // to TakeItToFirstHimself. Marker 91 and a target at his own position are set over the throw
  // marks just made.
  if (himself) {
    play.UnassistedFlag = 1;
    game::SetMarkerCode(line, 90 + kPitcher);
    game::SetThrowTarget(line, kPitcher, 1);
  }
  if (play.FielderPosition >= 7) game::ExtendPlayLine({"!"});
}

// The batter so quick the fielder may not even throw. Returns true when
// the play was told this way.
bool TellNeverGetHim() {
  game::CurrentPlay& play = game::Game().Play;
  const bool pitcherAlone = play.FielderPosition == kPitcher && play.RelayPosition == kPitcher;
  // At speed 8 this goes on for one third of 8 draws in 10, about 27 percent.
  if (R(3) != 1 || pitcherAlone || game::BatterSpeed() < R(10)) return false;
  game::AddPlayLine({narration::Phrase(113)});
  if (R(2) == 1) game::ReplacePlayLine({narration::Phrase(154), " ", play.CallBatterName.View()});
  if (R(3) == 1) {
    game::AddPlayLine({game::FielderName(play.FielderPosition), " ", narration::Phrase(160)});
    // This flag later rules out a throwing error, the booth's doubt and an argument, and withdraws
    // the review.
    play.NoThrowFlag = 1;
    game::SetBallEnd(game::CurrentPlayLine(), 1);
    game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kNoThrow);
  } else {
    TellTheThrow(true);
    game::AddPlayLine({narration::Phrase(162)});
  }
  game::SetExtraSound(game::CurrentPlayLine(), kSafeCall);
  return true;
}

void TellTheSafeCall(bool closeTold) {
  game::GameState& g = game::Game();
  const std::string_view batter = g.Play.BatterNameText.View();
  const std::string_view first = game::BatterFirstName();
  const std::string_view name = game::HumanBatting() && !first.empty() ? first : batter;
  const int k = R(10);
  if (k <= 2) {
    game::AddPlayLine({R(10) <= 3 ? name : std::string_view("he"), " is.."});
    game::AddPlayLine({narration::Phrase(164)});
    game::SetExtraSound(game::CurrentPlayLine(), kSafeCall);
    // Within the drawn-out call, 1 in 30 is first given wrong: the safe line is silenced and
    // rewritten as out, then corrected by new lines. That is 1 in 150 of the calls told here.
    if (R(30) == 1) {
      game::SetExtraSound(game::CurrentPlayLine(), 0);
      game::ReplacePlayLine({"out!"});
      game::SetCrowdReaction();
      game::AddPlayLine({"no"});
      game::AddPlayLine({"safe"});
      game::SetExtraSound(game::CurrentPlayLine(), kSafeCall);
      game::AddPlayLine({"that's a bad call"});
    }
  } else if (k == 3) {
    game::AddPlayLine({batter, " ", narration::Phrase(161)});
  } else if (k == 4) {
    game::AddPlayLine({narration::Phrase(162)});
  } else if (k == 5) {
    game::AddPlayLine({batter, " ", narration::Phrase(294)});
    if (closeTold) game::ReplacePlayLine({narration::Phrase(164)});
  } else {
    game::AddPlayLine({narration::Phrase(164)});
  }
  // Fixed before the speed remark below, so the sound, the crowd and SpecialPlayLine stay on the
  // last line of the call.
  const int line = game::CurrentPlayLine();
  g.Play.SpecialPlayLine = line;
  game::SetExtraSound(line, kSafeCall);
  game::SetLineCrowd(line, g.Counts.BattingSide == 1 ? game::sound::kGroan : game::sound::kHomeCheer, 0.5);
  if (game::BatterSpeed() >= R(3) + 7 && R(3) == 1) {
    const int m = R(10);
    game::AddPlayLine({m <= 2 ? "he flashes his speed!" : m <= 4 ? "great speed down the line!" : "great hustle down the line!"});
  }
}

void TellThePlayAtFirst() {
  game::CurrentPlay& play = game::Game().Play;
  // No throw is made when fielder and receiver are the same man, so this path leaves
  // InfieldHitThrowFlag alone and the review offer can stand.
  if (!Bunt() && play.FielderPosition == play.RelayPosition) {
    if (play.SpeedToldFlag) {
      game::AddPlayLine({game::FielderName(play.FielderPosition), " will take it himself"});
    } else {
      game::AddPlayLine({narration::Phrase(167)});
    }
    TakeItToFirstHimself();
    return;
  }
  play.InfieldHitThrowFlag = true;
  if (TellNeverGetHim()) return;
  TellTheThrow(false);
  // The argument is worked out first, so the line about a close play comes before the call.
  TellTheSafeCall(TellItWillBeClose());
}

// Looks at the bases as they stood before the play, because a runner then on first forces this one
// along whatever the draws say.
bool RunnerOnSecondGoesToThird(game::BaseState before) {
  const game::CurrentPlay& play = game::Game().Play;
  const game::GameCounts& c = game::Game().Counts;
  const int fielder = play.FielderPosition;
  bool goes = true;
  if (!game::Occupied(before, 1) && fielder >= kThirdBase && c.Outs < 2) {
    const int tenth = R(10);
    if (R(2) == 1 && game::RunnerSpeed(2) <= tenth) goes = false;
    if (R(3) == 1) goes = false;
  }
  const game::PitchCalls& k = play.Calls;
  // For a plain ball to third or short with fewer than two out, this replaces the draws above.
  // Unless forced, a runner of speed 8 goes when R(3) is 1 and R(5) is 1 or 2, which is 2 times in
  // 15; at speed 6 or less he never does.
  if (c.Outs <= 1 && (fielder == kThirdBase || fielder == kShortstop) && !k.BuntOn && !k.HitAndRunOn &&
      !k.RunAndHitOn) {
    goes = R(3) == 1 && game::RunnerSpeed(2) > R(5) + 5;
  }
  return goes || game::Occupied(before, 1);
}

// The runners on the single, then the batter on first. Returns false when a
// run ended the game.
bool MoveRunners(game::BaseState before) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // He stays only with second empty, fewer than two out and a draw of 9 or 10. A runner on second
  // may need third cleared, hence the test of second.
  if (c.RunnerOnBase[3] != 0 && (c.RunnerOnBase[2] != 0 || c.Outs == 2 || R(10) <= 8)) {
    game::AddPlayLine({game::RunnerName(3), " scores"});
    const int line = game::CurrentPlayLine();
    game::SetPathPoint(line, 3, 4);
    if (g.Play.Cues.PlayMarkerCode[line] == 0) game::SetMarkerCode(line, game::marker::kNoThrow);
    NoteRunnerMove('3', 'H');
    if (ScoreAndKeepRunnerFrom(3)) return false;
  }
  if (c.RunnerOnBase[2] != 0) {
    if (RunnerOnSecondGoesToThird(before)) {
      game::AddPlayLine({game::RunnerName(2), " goes to third"});
      game::SetPathPoint(game::CurrentPlayLine(), 2, 3);
      NoteRunnerMove('2', '3');
      AdvanceRunnerFrom(2);
    } else {
      game::AddPlayLine({game::RunnerName(2), " holds at second"});
      game::SetPathPoint(game::CurrentPlayLine(), 2, 2);
    }
  }
  if (c.RunnerOnBase[1] != 0) {
    game::AddPlayLine({game::RunnerName(1), " goes to 2nd"});
    NoteRunnerMove('1', '2');
    AdvanceRunnerFrom(1);
  }
  // First is empty by now, and the error and argument steps count on the batter being there.
  BatterReachesFirst();
  const std::string_view name = g.Play.BatterNameText.View();
  switch (R(10)) {
    case 1: case 4: case 5: game::AddPlayLine({"base hit for ", name}); break;
    case 2: case 6: case 7: game::AddPlayLine({name, " with a base hit"}); break;
    case 3: game::AddPlayLine({"that will be a base hit for ", name}); break;
    case 8: game::AddPlayLine({name, " with a hit"}); break;
    case 9: game::AddPlayLine({name, " has himself a hit"}); break;
    default: game::AddPlayLine({"that's a hit for ", name}); break;
  }
  return true;
}

// Who threw the ball away after the single, 0 none: the fielder, or the
// receiver who could not hold it, each the likelier the more errors he
// made in his real season.
int ThrowingErrorBy() {
  const game::CurrentPlay& play = game::Game().Play;
  if (play.NoThrowFlag == 1 || play.LetItRollFlag || R(50) != 1) return 0;
  const auto realErrors = [](int position) {
    const store::PlayerRecord* p = game::FielderAt(position);
    return p != nullptr ? p->Fielding(position, 1).E : 0;
  };
  // With 5 errors he throws it away on 5 draws in 10, so on 1 percent of plays with a throw; 10 or
  // more errors always pass. A missing player counts 0, which no draw from 1 up can match.
  if (realErrors(play.FielderPosition) >= R(10)) return play.FielderPosition;
  // The receiver is looked at only when the fielder was let off, and then one time in six.
  if (R(6) == 1 && realErrors(play.RelayPosition) >= R(10)) return play.RelayPosition;
  return 0;
}

// Every runner takes one more base on the bad throw. Returns false when a
// run ended the game.
bool MoveUpOnThrowingError() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  game::CurrentPlay& play = g.Play;
  // Bases gained on the misplay are counted under the base each man leaves. The front runner goes
  // first, so no one moves onto an occupied base.
  if (c.RunnerOnBase[3] != 0) {
    ++c.RunnerMisplayBases[3];
    game::AddPlayLine({game::RunnerName(3), " scores"});
    game::SetPathPoint(game::CurrentPlayLine(), 3, 4);
    NoteRunnerMove('3', 'H');
    if (ScoreAndKeepRunnerFrom(3)) return false;
  }
  if (c.RunnerOnBase[2] != 0) {
    ++c.RunnerMisplayBases[2];
    game::AddPlayLine({game::RunnerName(2), " goes to third"});
    game::SetPathPoint(game::CurrentPlayLine(), 2, 3);
    NoteRunnerMove('2', '3');
    AdvanceRunnerFrom(2);
  }
  // No test for an empty base is needed: MoveRunners has put the batter on first.
  ++c.RunnerMisplayBases[1];
  const std::string_view name = game::RunnerName(1);
  g.Scoring.PlayDescription += ", ";
  g.Scoring.PlayDescription += name;
  g.Scoring.PlayDescription += " to 2nd";
  if (R(3) == 1) {
    game::AddPlayLine({name, " goes to 2nd"});
    game::MarkStandardPlay(game::CurrentPlayLine());
    game::SetBallEnd(game::CurrentPlayLine(), 2);
    NoteRunnerMove('1', '2');
  } else {
    game::AddPlayLine({name, " is going for second"});
    game::AddPlayLine({game::FielderName(play.RelayPosition), " throws to second"});
    game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kThrowToFirst + 1);
    game::SetBallEnd(game::CurrentPlayLine(), 2);
    if (R(2) == 1) {
      game::AddPlayLine({name, " slides"});
      // Read before AdvanceRunnerFrom(1) takes him off first.
      play.SlidingRunnerSlot = c.RunnerOnBase[1];
      play.SlideKind = 1;
    }
    game::AddPlayLine({"safe"});
    game::SetCrowdReactionByTeam();
    game::SetExtraSound(game::CurrentPlayLine(), kSafeCall);
    play.SpecialPlayLine = game::CurrentPlayLine();
    // The first baseman's throw to second is written ",32 ".
    const char note[] = {',', Digit(play.RelayPosition), '2', ' '};
    AppendNotation(std::string_view(note, sizeof note));
  }
  AdvanceRunnerFrom(1);
  return true;
}

bool ThrowItAway(int position) {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  g.Scoring.PlayFinished = true;
  if (R(10) == 1) {
    game::AddPlayLine({"and the throw went past first!"});
  } else {
    game::AddPlayLine({"and the throw got away from ", game::FielderName(play.RelayPosition), "!"});
  }
  play.Cues.PlayChasePosition[game::CurrentPlayLine()] = kThrowErrorAtFirst;
  // A shortstop's bad throw is written ",E6 ".
  const char note[] = {',', 'E', Digit(position), ' '};
  AppendNotation(std::string_view(note, sizeof note));
  if (!MoveUpOnThrowingError()) return false;
  CreditError(position);
  game::AddPlayLine({"credit ", game::FielderName(position), " with an error"});
  return true;
}

// A line shown at once, as every handler shows its lines, unless the game
// plays without the screen.
void ShowNewestLine() {
  if (!game::Game().PlayWithoutScreen) narration::RefreshPlayByPlay();
}

void MayDoubtTheCall() {
  const game::CurrentPlay& play = game::Game().Play;
  if (!game::HumanFielding() || R(2) != 1 || play.LetItRollFlag || play.NoThrowFlag == 1) return;
  constexpr std::array<std::string_view, 10> kDoubts = {
      "questionable call there",       "he looked out from up here",
      "it looked like he was out",      "it looked like he should have been called out",
      "I'm not sure about that call",   "it looks like the ump missed that one",
      "I don't like that call",         "he looked out from here",
      "he looked out from here",        "he looked out from here"};
  game::AddPlayLine({kDoubts[static_cast<std::size_t>(R(10) - 1)]});
}

// The receiver argues the call, and once in a long while is so taken up
// with it that the runners move up on his error.
void MayArgueTheCall() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  game::CurrentPlay& play = g.Play;
  // Two percent of the plays that get this far reach the argument, and the second 1 in 50 below
  // makes it cost a base about once in 2500.
  if (play.NoThrowFlag == 1 || R(50) != 1) return;
  const int receiver = play.RelayPosition;
  const std::string_view name = game::FielderName(receiver);
  if (R(10) <= 2) {
    const int k = R(10);
    if (k <= 3) {
      game::AddPlayLine({k == 1 ? "bad call there" : k == 2 ? "looks like the ump missed that call" : "questionable call on that one"});
    } else {
      game::AddPlayLine({name, " didn't like that call"});
    }
    game::AddPlayLine({"he's arguing with the ump"});
  } else {
    game::AddPlayLine({name, " is arguing with the ump"});
  }
  if (R(50) != 1) return;
  CreditError(receiver);
  // A small e marks this error, where ThrowItAway writes a capital E.
  const char note[] = {',', 'e', Digit(receiver), ' '};
  AppendNotation(std::string_view(note, sizeof note));
  game::FixedLine<120>& d = g.Scoring.PlayDescription;
  if (c.RunnerOnBase[3] != 0) {
    const std::string_view runner = game::RunnerName(3);
    d += ", ";
    d += runner;
    d += " scored";
    game::AddPlayLine({runner, " scores!"});
    ShowNewestLine();
    NoteRunnerMove('3', 'H');
    ++c.RunnerMisplayBases[3];
    if (ScoreAndKeepRunnerFrom(3)) return;
  }
  if (c.RunnerOnBase[2] != 0) {
    const std::string_view runner = game::RunnerName(2);
    d += ", ";
    d += runner;
    d += " to 3rd";
    game::AddPlayLine({runner, " goes to third!"});
    ShowNewestLine();
    NoteRunnerMove('2', '3');
    ++c.RunnerMisplayBases[2];
    AdvanceRunnerFrom(2);
  }
  // This is the batter, on first since MoveRunners; his name is taken before he moves.
  const std::string_view batter = game::RunnerName(1);
  d += ", ";
  d += batter;
  d += " to 2nd";
  game::AddPlayLine({batter, " goes to second!"});
  game::SetBallEnd(game::CurrentPlayLine(), 1);
  game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kNoThrow);
  ShowNewestLine();
  NoteRunnerMove('1', '2');
  ++c.RunnerMisplayBases[1];
  AdvanceRunnerFrom(1);
  game::AddPlayLine({"bad play there by ", name});
}

}  // namespace

void ResolveBangSafe() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  // Copied before anything moves, for the test of who was forced.
  const game::BaseState before = g.Counts.BaseSituation;
  g.Step.ErrorCodeText = std::string_view("H");
  AppendNotation("S ");
  // A grounder arrives as Single from the coin flip in ResolveBangPlay; from here on its code sets
  // it apart from a bunt single.
  play.Result = Bunt() ? game::ResultCode::Single : game::ResultCode::BangBangSafe;
  CreditHit(HitKind::Single);
  // Kept in RelayPosition because ChooseReceiver draws at random and a second call could answer
  // otherwise.
  play.RelayPosition = ChooseReceiver();
  if (!play.LetItRollFlag) {
    MayCountPoorPlay();
    TellThePlayAtFirst();
  }
  if (!MoveRunners(before)) return;
  // ThrowItAway turns this back to true; a single without a wild throw leaves it false here.
  g.Scoring.PlayFinished = false;
  const int thrower = ThrowingErrorBy();
  // Returning after the wild throw keeps the play to one charged error, since MayArgueTheCall can
  // charge another.
  if (thrower != 0) {
    ThrowItAway(thrower);
    return;
  }
  if (play.LetItRollFlag) return;
  MayDoubtTheCall();
  MayArgueTheCall();
}

}  // namespace zephra::engine
