/*
 * Moves the runners after a wild pitch, passed ball or balk, either drawn by the engine or entered
 * by hand, and writes the play lines and scorebook notes as they go. All steps read and change the
 * same live counts in game::Game(), and Play.Result tells them which of the three plays it is.
 * Runners are handled from third base down, because a drawn move needs the base ahead to be empty
 * already. A run that ends the game stops the remaining moves.
 */
#include <array>
#include <string_view>

#include "engine/credits/fielding_credits.h"
#include "engine/events/wild_pitch/wild_pitch_plays.h"
#include "engine/events/wild_pitch/wild_pitch_steps.h"
#include "engine/frame/entered_runners.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/outcome/pitcher_struggling.h"
#include "engine/runs/runner_positions.h"
#include "engine/steals/steal_steps.h"
#include "game/helpers/crowd_reactions.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/number_text.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/state.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

constexpr int kThirdBaseman = 5;
constexpr int kSafeSound = 40;
constexpr int kThrowToThird = 103;

bool Is(game::ResultCode code) { return game::Game().Play.Result == code; }
bool PassedBall() { return Is(game::ResultCode::PassedBall); }
bool WildOrPassed() { return Is(game::ResultCode::WildPitch) || PassedBall(); }

void DrawPath(int line, int base) { game::SetPathPoint(line, base, base + 1); }

// A passed ball adds a misplayed base to the runners on second and third
// and to every runner already home who gained one on a misplay.
void RaiseMisplaysOnPassedBall() {
  // Runners on second and third are raised without condition, while those at position 4 and beyond
  // need a count above zero already. The counts are indexed by position, so it matters whether
  // this runs before or after a runner advances.
  game::GameCounts& c = game::Game().Counts;
  for (int base = 2; base <= 3; ++base) {
    if (c.RunnerOnBase[base] != 0) ++c.RunnerMisplayBases[base];
  }
  for (int position = 4; position <= game::kLastRunnerPosition; ++position) {
    if (c.RunnerOnBase[position] != 0 && c.RunnerMisplayBases[position] > 0) ++c.RunnerMisplayBases[position];
  }
}

// Runners on first and third: whether the runner on third comes home.
bool ScoresFromFirstAndThird() {
  // Three chances in turn. With a speed of 5 the first line succeeds about 73 times in 100 (0.91
  // times 0.8), the one-in-three draw lifts that to about 82, and the last line to about 84. That
  // last line needs a speed of at least 4.
  const int rating = game::RunnerSpeed(3);
  if (RandomInt(100) <= 91 && (RandomInt(10) <= 6 || rating >= RandomInt(10))) return true;
  if (RandomInt(3) == 1) return true;
  return rating >= RandomInt(4) + 3 && RandomInt(4) == 1;
}

// Returns true when his run ended the game.
bool RunnerOnThirdMoves() {
  const game::GameCounts& c = game::Game().Counts;
  if (c.RunnerOnBase[3] == 0) return false;
  // Only first and third leaves the matter to a draw; a balk or any other base situation brings
  // him home for certain. If he holds, second is empty, so the runner on first can still move up
  // behind him.
  const bool scores = Is(game::ResultCode::Balk) || c.BaseSituation != game::BaseState::FirstThird || ScoresFromFirstAndThird();
  if (!scores) return false;
  game::AddPlayLine({game::RunnerName(3), " scores"});
  AppendNotation(",3H ");
  // Done while he is still on third, so that his own count is raised before he scores.
  if (PassedBall()) RaiseMisplaysOnPassedBall();
  const int line = game::CurrentPlayLine();
  DrawPath(line, 3);
  game::SetMarkerCode(line, game::marker::kStandard);
  return ScoreRunnerFrom(3);
}

// With runners on first and second the trailing runner's path is drawn
// on the lead runner's line, unless a slow runner lags behind.
bool TrailerGoesAlong() {
  // Has to be asked before the runner on second moves, since it needs both bases still occupied.
  // It decides only how the paths are drawn: the runner on first advances either way. With a speed
  // of 3 he lags 12 times in 100 (one in five, times three in five), and with a speed of 6 or more
  // he never does.
  const game::GameCounts& c = game::Game().Counts;
  if (c.RunnerOnBase[1] == 0 || c.RunnerOnBase[2] == 0) return false;
  return !(RandomInt(5) == 1 && game::RunnerSpeed(1) <= RandomInt(5));
}

void RunnerOnSecondMoves(bool together) {
  game::GameCounts& c = game::Game().Counts;
  // Third must have been emptied first. With first and second both occupied that holds, because a
  // runner on third stays there only in the first-and-third situation.
  if (c.RunnerOnBase[2] == 0 || c.RunnerOnBase[3] != 0) return;
  game::AddPlayLine({game::RunnerName(2), " to third"});
  const int line = game::CurrentPlayLine();
  DrawPath(line, 2);
  // Both paths go on this one line, and RunnerOnFirstMoves then draws none of its own.
  if (together) DrawPath(line, 1);
  game::SetMarkerCode(line, game::marker::kStandard);
  AppendNotation(",23 ");
  // Added before the advance so that the count travels with him to third, on top of any he already
  // had.
  if (PassedBall()) c.RunnerMisplayBases[2] += 2;
  AdvanceRunnerFrom(2);
}

// His misplayed bases are set before he moves, so they go with him and
// first base is left with none.
void RunnerOnFirstMoves(bool together) {
  game::GameCounts& c = game::Game().Counts;
  if (c.RunnerOnBase[1] == 0 || c.RunnerOnBase[2] != 0) return;
  game::AddPlayLine({game::RunnerName(1), " to second"});
  if (!together) {
    const int line = game::CurrentPlayLine();
    DrawPath(line, 1);
    game::SetMarkerCode(line, game::marker::kStandard);
  }
  AppendNotation(",12 ");
  if (PassedBall()) c.RunnerMisplayBases[1] = 2;
  AdvanceRunnerFrom(1);
}

// The runner who just reached second keeps going for third now and then.
void GoesForThird() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  game::CurrentPlay& play = g.Play;
  // By now second can only hold the runner who came from first. Third is empty if he was alone on
  // base, or if the runner on third has just scored.
  if (!WildOrPassed() || c.RunnerOnBase[2] == 0 || c.RunnerOnBase[3] != 0) return;
  // One play in a hundred, and then only for a fast runner: a speed of 6 or less always fails, 8
  // passes half the time, and 10 always passes.
  if (RandomInt(100) != 1 || game::RunnerSpeed(2) < RandomInt(4) + 6) return;
  play.RunnerNameText = game::RunnerName(2);
  const bool safe = RandomInt(100) <= 75;
  play.RunnerSafe = std::string_view(safe ? "Y" : "N");
  play.FielderPosition = 2;
  play.RelayPosition = kThirdBaseman;
  const std::string_view runner = play.RunnerNameText.View();
  game::AddPlayLine({runner, " is going for third!"});
  game::AddPlayLine({game::CatcherName(), " fires to third"});
  MarkThrow(kThrowToThird, 3, kThirdBaseman, 2);
  if (RandomInt(3) == 1) game::AddPlayLine({runner, " slides"});
  game::AddPlayLine({safe ? "safe!" : "out!"});
  // The out returns early, so no misplayed base is added and he does not advance.
  if (!safe) {
    g.Scoring.PlayDescription += ", runner out";
    if (!g.PlayWithoutScreen) game::SetCrowdReaction();
    RecordOutOnBase(2, kThirdBaseman, 0);
    AppendNotation("/25 ");
    return;
  }
  game::SetCrowdReactionByTeam();
  game::SetExtraSound(game::CurrentPlayLine(), kSafeSound);
  // Counted on second before the advance, so it goes with him. The passed-ball raise below comes
  // after the advance and finds him on third.
  ++c.RunnerMisplayBases[2];
  AdvanceRunnerFrom(2);
  AppendNotation(",23 ");
  if (PassedBall()) RaiseMisplaysOnPassedBall();
}

// One knuckler in three gets a line. The caller lets only wild pitches and passed balls through,
// so the two later branches are both passed balls, and one in ten of those spares the catcher the
// blame.
void TellKnuckler() {
  const game::GameState& g = game::Game();
  if (g.Step.PitchType != game::PitchKind::Knuckle || RandomInt(3) != 1) return;
  if (Is(game::ResultCode::WildPitch)) {
    game::AddPlayLine({game::PitcherName(), " lost that knuckler"});
  } else if (game::OneIn(10)) {
    game::AddPlayLine({"that knuckler danced away from ", game::CatcherName()});
  } else {
    game::AddPlayLine({game::CatcherName(), " lost that knuckler"});
  }
}

void TellFastball() {
  const game::GameState& g = game::Game();
  if (g.Step.PitchType != game::PitchKind::Fastball || RandomInt(3) != 1) return;
  const int speed = g.Step.PitchSpeed;
  // The draw sets a bar from 92 to 191, so faster pitches are mentioned more often. At 95 mph
  // three draws in 100 pass, at 100 mph eight, and at 91 or less none. The one-in-three test above
  // comes on top of that.
  if (speed <= RandomInt(100) + 91) return;
  const game::NumberText mph(speed);
  if (Is(game::ResultCode::WildPitch)) {
    game::AddPlayLine({"that was a wild ", mph.View(), " mph fastball!"});
  } else {
    game::AddPlayLine({game::CatcherName(), " couldn't catch that ", mph.View(), " mph fastball"});
  }
}

std::string_view Ordinal(int base) { return narration::Names().OrdinalTexts[base]; }

void NoteMoveAsIs(int from, int to) {
  // From 1 to 2 this gives ",12 ". The array has no terminating zero, so the view is given its
  // length, and both bases must be single digits.
  const char text[] = {',', static_cast<char>('0' + from), static_cast<char>('0' + to), ' '};
  AppendNotationAsIs(std::string_view(text, sizeof text));
}

// The runner on `base` to the base entered for him; from third he scores
// while the inning lasts.
void MoveEnteredRunnerUp(int base, const EnteredRunner& r) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  // Steps one base at a time but tells only the last stop: from first to third he advances twice
  // and gets one note, ",13 ", and one line. The batter, base 0, reaches a base without a note or
  // line here.
  for (int at = base; at < r.Final && at < 4; ++at) {
    if (at < 3) {
      AdvanceRunnerFrom(at);
      if (at + 1 == r.Final && base > 0) {
        NoteMoveAsIs(base, r.Final);
        game::AddPlayLine({r.Name, " to ", Ordinal(r.Final)});
      }
      continue;
    }
    // With three outs he is left on third and no run counts.
    if (c.Outs >= 3) return;
    AppendNotationAsIs(",BH ");
    game::AddPlayLine({r.Name, " scored"});
    // True means the run ended the game, so nothing more is done with him.
    if (ScoreRunnerFrom(3)) return;
    if (g.Manual.ManualErrorTotal >= 1) KeepRunnerBeyondHome();
  }
}

}  // namespace

// Order matters throughout: the runner on third clears the way, then second, then first, and only
// then can the runner now on second try for third.
void MoveRunnersOnWildPitch() {
  const game::GameCounts& c = game::Game().Counts;
  const game::BaseState bases = c.BaseSituation;
  const bool playAtPlate = bases == game::BaseState::FirstThird || bases == game::BaseState::SecondThird || bases == game::BaseState::Loaded;
  // Never on a balk. With a speed of 5 the play at the plate comes up 6 times in 100 (one in ten,
  // times three in five); from a speed of 8 up it cannot happen. It then replaces all the steps
  // below.
  if (playAtPlate && !Is(game::ResultCode::Balk) && RandomInt(10) == 1 && game::RunnerSpeed(3) < RandomInt(5) + 3) {
    ResolvePlayAtPlateOnWildPitch();
    return;
  }
  if (RunnerOnThirdMoves()) return;
  const bool together = TrailerGoesAlong();
  RunnerOnSecondMoves(together);
  RunnerOnFirstMoves(together);
  GoesForThird();
  if (Is(game::ResultCode::WildPitch)) CheckPitcherStruggling();
  if (WildOrPassed()) {
    TellKnuckler();
    TellFastball();
  }
  game::SetMarkerCode(game::CurrentPlayLine(), game::marker::kStandard);
}

void ApplyEnteredBalk() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  ChargeBalkToPitcher();
  // Drops whatever lines the play already had, so that "Balk" becomes the first.
  play.PlayLines = {};
  play.PlayLineCount = 0;
  g.Scoring.PlayDescription = "Balk";
  game::AddPlayLine({"Balk"});
  AppendNotationAsIs(",BK ");
  const game::GameCounts& c = g.Counts;
  // From third down, so a runner who has just moved up is not met again on his new base. With the
  // bases loaded the notes are ",BK ", ",BH ", ",23 " and ",12 ", unless the run ends the game.
  if (c.RunnerOnBase[3] != 0) {
    const game::FixedLine<15> name(game::RunnerName(3));
    AppendNotationAsIs(",BH ");
    game::AddPlayLine({name.View(), " scored"});
    if (ScoreRunnerFrom(3)) return;
  }
  if (c.RunnerOnBase[2] != 0) {
    game::AddPlayLine({game::RunnerName(2), " to 3rd"});
    AppendNotationAsIs(",23 ");
    AdvanceRunnerFrom(2);
  }
  if (c.RunnerOnBase[1] != 0) {
    game::AddPlayLine({game::RunnerName(1), " to 2nd"});
    AppendNotationAsIs(",12 ");
    AdvanceRunnerFrom(1);
  }
}

void ApplyEnteredWildPitch() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  g.Scoring.PlayDescription = Is(game::ResultCode::WildPitch) ? "Wild pitch" : "Passed ball";
  play.PlayLines = {};
  play.PlayLineCount = 0;
  game::AddPlayLine({g.Scoring.PlayDescription.View()});
  // Names and final bases are read before anyone moves, because the live slots change with each
  // advance.
  const std::array<EnteredRunner, 4> runners = EnteredRunners();
  for (int base = 3; base >= 0; --base) {
    const EnteredRunner& r = runners[static_cast<std::size_t>(base)];
    if (g.GameOver) return;
    if (r.Slot == 0) continue;
    // A final base above his own moves him and a negative one puts him out. Anything else, such as
    // 2 for the runner on second, leaves him where he is.
    if (r.Final > base) MoveEnteredRunnerUp(base, r);
    if (r.Final < 0 && g.Counts.Outs < 3) PutOutAfterCatch(base, r);
  }
  if (g.Manual.ManualErrorTotal >= 1) NoteEnteredErrors();
}

}  // namespace zephra::engine
