/*
 * Plays out a misplayed grounder from the first random draws to the settled bases. SetUp fixes the
 * fielder, the kind of error and, in the shared play state, whether the ball is thrown away; both
 * paths after it read those flags. A play entered by hand then leaves for its own resolver. A
 * drawn one is told as a wild throw or a fielding error, moves the runners, may send the batter on
 * toward second, charges the error and settles the bases, with GroundErrorState carrying the
 * decisions from step to step.
 */
#include <array>
#include <string_view>

#include "engine/credits/at_bat_credits.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/grounders/field_positions.h"
#include "engine/grounders/ground_ball_error_steps.h"
#include "engine/outs/out_resolvers.h"
#include "game/helpers/game_flags.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/play_commentary.h"
#include "store/league/league_tables.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// Draws run from 1 to n, which the k - 1 array lookups below depend on.
int R(int n) { return store::RandomInt(n); }

// Indexed by scorebook position, so slot 0 is blank and the position must lie between 1 and 6.
constexpr std::array<std::string_view, 7> kFielderWords = {"",      "the pitcher", "the catcher", "first",
                                                           "second", "third",       "short"};

bool RunnerOn(int base) { return game::Occupied(game::Game().Counts.BaseSituation, base); }

// A grounder that could have been turned into a double play; a third of
// those misplayed are thrown away, more often from the left side or deep.
void TryDoublePlayBall(int fielder) {
  game::CurrentPlay& play = game::Game().Play;
  const game::PitchCalls& k = play.Calls;
  const bool dpBall = RunnerOn(1) && game::Game().Counts.Outs < 2 && !k.BuntOn && !k.HitAndRunOn && !k.RunAndHitOn &&
                      play.HitDepth != game::BallDepth::Short && fielder >= kSecondBase && fielder <= kShortstop;
  if (!dpBall) return;
  play.Throw.DoublePlayTried = true;
  // Three in ten go on. With a ball to third or short, or a deep one, that is the whole chance of
  // a wild throw; a medium ball to the second baseman needs a further one in three, so about 10 in
  // 100.
  if (R(10) > 3) return;
  const game::BallDepth depth = play.HitDepth;
  const bool deep = depth == game::BallDepth::Long || depth == game::BallDepth::LongPlus;
  if (fielder >= kThirdBase || deep || (depth == game::BallDepth::Medium && R(3) == 1)) {
    play.GroundBall.WildThrowFlag = true;
  }
}

void SetUp() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::GameCounts& c = g.Counts;
  // Position 0 means no fielder was chosen yet; the draw gives 3 to 6, first base through
  // shortstop. The hit location follows him, so he counts as fielding a ball hit at him.
  if (play.FielderPosition == 0) {
    play.FielderPosition = R(4) + 2;
    play.HitLocation = play.FielderPosition;
  }
  const int fielder = play.FielderPosition;
  play.PlayFielderPosition = fielder;
  g.Scoring.SacrificePending = play.Calls.BuntOn;
  // The kind is drawn even if the ball is then thrown away, and it still matters there:
  // BatterTriesForSecond goes on only after a Boot.
  play.Error = R(2) == 1 ? game::ErrorKind::Bobble : game::ErrorKind::Boot;
  play.GroundBall.UnearnedRunnerBase = 1;
  // Both flags are cleared first because TryDoublePlayBall only ever raises them; a value left
  // from an earlier play would otherwise stay.
  play.Throw.DoublePlayTried = false;
  play.GroundBall.WildThrowFlag = false;
  TryDoublePlayBall(fielder);
  // Bunts never pass the double-play test, so they get their own chance here: 75 in 100 with fewer
  // than two out.
  if (play.Calls.BuntOn && c.Outs < 2 && R(100) <= 75) play.GroundBall.WildThrowFlag = true;
  // The weaker the glove, the likelier the hang time is rescaled: a value of 4 passes on draws 4
  // to 9, six of nine, and a value of 10 never does.
  if (game::FieldingValue(fielder) <= R(9)) {
    play.BallHangTime = static_cast<int>(store::RoundHalfEven(play.BallHangTime * store::NextRandom()));
  }
  // The array has no terminating null, so its length is passed along with it. One digit holds the
  // position: shortstop gives E6.
  const char code[] = {'E', static_cast<char>('0' + fielder)};
  g.Step.ErrorCodeText = std::string_view(code, sizeof code);
  const char cell[] = {'E', static_cast<char>('0' + fielder), ' '};
  AppendNotation(std::string_view(cell, sizeof cell));
  game::FixedLine<120>& d = g.Scoring.PlayDescription;
  d = play.PlayBatterName.View();
  d += play.Calls.BuntOn ? " bunted to " : " grounded to ";
  d += kFielderWords[static_cast<std::size_t>(fielder)];
  d += ", safe on an error";
  const game::InfieldAlignment alignment = play.Calls.Infield;
  const bool playedBack = alignment == game::InfieldAlignment::Normal || alignment == game::InfieldAlignment::Halfway;
  // Read before the batter is added to the outs below: a count of 1 passes here and then becomes
  // 2, so raising it first would lose the flag.
  g.Scoring.RbiOnErrorFlag = playedBack && !play.Calls.BuntOn && c.Outs < 2 && RunnerOn(1) && c.OutsAfterPlay <= 1;
  // The batter who reached on the error counts as an out for earned runs.
  ++c.OutsAfterPlay;
  CreditAtBat();
}

bool EnteredByHand() {
  return game::PlayEnteredInFull();
}

// The fielder picks it up cleanly, unless the opening already said so.
void TellPickUp(std::string_view name) {
  game::CurrentPlay& play = game::Game().Play;
  // This return leaves PronounNext as it stood; the other branches set it, so that the next lines
  // can say "he".
  if (play.GrounderPhraseDone == 1) return;
  const int k = R(10);
  if (play.PronounNext == 1) {
    game::AddPlayLine({k <= 2 ? "he fields it" : k == 3 ? "gloves it" : k == 4 ? "scoops it" : "fields it"});
  } else if (k <= 2) {
    game::AddPlayLine({narration::Phrase(153), " ", name});
  } else if (k == 3) {
    game::AddPlayLine({"fielded by ", name});
  } else if (k == 4) {
    game::AddPlayLine({name, " fields it"});
  } else {
    game::AddPlayLine({name, " ", narration::Phrase(70)});
  }
  play.PronounNext = 1;
}

// Where the throw went: the field behind the base it was meant for.
void TellWhereItWent() {
  const int fielder = game::Game().Play.FielderPosition;
  // Pitcher and catcher throw through to center (8), first and second basemen to left (7), third
  // and short to right (9).
  int target = fielder <= kCatcher ? 8 : fielder <= kSecondBase ? 7 : 9;
  std::string_view where = target == 8 ? "center field" : target == 7 ? "left field" : "right field";
  // With first base empty the throw was meant for first, so the ball ends up in right whoever
  // threw it.
  if (!RunnerOn(1)) {
    target = 9;
    where = fielder == kCatcher ? "right field" : "the outfield";
  }
  // Only the words turn vague here; the target used for the marker below stays the same.
  if (R(10) == 1) where = "the outfield";
  const int k = R(10);
  if (k <= 2) {
    game::AddPlayLine({"the throw went to ", where, "!"});
  } else if (k <= 5) {
    game::AddPlayLine({"the throw is in ", where, "!"});
  } else {
    game::AddPlayLine({"the throw went into ", where, "!"});
  }
  // The marker belongs to the line just added, so this has to follow the AddPlayLine calls.
  game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kToFielder + target);
}

}  // namespace

void TellWildThrow(const GroundErrorState& e) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  TellPickUp(game::FielderName(e.Fielder));
  if (RunnerOn(1) && c.Outs < 2 && R(3) == 1) {
    game::AddPlayLine({narration::Phrase(269)});
    // ReplacePlayLine overwrites the phrase added just above, so no other line may come between
    // them.
    if (R(4) == 1) game::ReplacePlayLine({"should be two"});
  }
  // A double-play ball thrown away with a runner ahead of the one on
  // first: the runs it lets in still count as batted in.
  if (g.Play.Throw.DoublePlayTried && c.Outs < 2 && RunnerOn(1) && (RunnerOn(2) || RunnerOn(3))) {
    // This is scoring state set from a telling step, so the call can't be dropped merely to
    // silence the lines.
    g.Scoring.BotchedDoublePlayFlag = true;
  }
  constexpr std::array<std::string_view, 4> kToSecond = {"throws to second for one", "to second for one",
                                                         "throws to second for one", "fires to second for one"};
  // Draws 1 to 4 pick from the array, where the repeated entry has double weight; 5 to 10 say
  // "tosses to second".
  const int k = R(10);
  std::string_view line = k <= 4 ? kToSecond[static_cast<std::size_t>(k - 1)] : "tosses to second";
  int code = game::marker::kThrowToFirst + 1;
  // The overrides run from weak to strong: two outs drop the "for one", then an empty first base
  // replaces both the words and the marker.
  if (c.Outs == 2) line = "throws to second";
  if (!RunnerOn(1)) {
    line = "throws to first";
    code = game::marker::kThrowToFirst;
  }
  game::AddPlayLine({line});
  game::SetMarkerCode(game::CurrentPlayLine(), code);
  TellWhereItWent();
}

void ResolveGroundBallError() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  SetUp();
  if (EnteredByHand()) {
    ResolveEnteredGroundBallError();
    return;
  }
  GroundErrorState e;
  e.Fielder = play.FielderPosition;
  // Names are taken before anyone moves, since later lines still speak of runners by the base they
  // started on.
  for (int base = 1; base <= 3; ++base) e.Names[static_cast<std::size_t>(base)] = game::RunnerName(base);
  narration::DescribeGrounderStart();
  play.Result = game::ResultCode::GroundBallError;
  play.FielderNameText = game::FielderName(e.Fielder);
  if (play.GroundBall.WildThrowFlag) {
    e.RunnerLines = true;
    TellWildThrow(e);
  } else {
    TellFieldingError(e);
  }
  const int column = game::LineScoreColumn(g.Counts.Inning);
  // A runner on first or second, or more than one error on the inning's count, holds the error to
  // one base whatever the telling step chose; MoveOnTwoBaseError relies on this and moves no
  // runner from those bases.
  if (RunnerOn(1) || RunnerOn(2) || g.Counts.InningErrors(g.Counts.FieldingSide, column) > 1) e.Extent = 1;
  play.Throw.ErrorBaseCount = e.Extent;
  const bool goesOn = e.Extent == 2 ? MoveOnTwoBaseError(e) : MoveOnOneBaseError(e);
  // When a run has ended the game, the try for second, the error charge and SettleBases are all
  // skipped.
  if (!goesOn) return;
  if (play.GroundBall.WildThrowFlag || e.Extent == 2) BatterTriesForSecond(e);
  ChargeGroundBallError(e);
  SettleBases();
}

}  // namespace zephra::engine
