/*
 * Picks and runs the play that fits the occupied bases, then settles what the remaining runners
 * do. ResolveGroundBallWithRunners looks the bases up in a table of functions, lets the batter be
 * placed after a throwing error, and with the inning still alive gives the runner on third his
 * chance to score. A false result from the scoring helpers means the game has ended, and it stops
 * all further work on the bases.
 */
#include <array>
#include <string_view>

#include "engine/credits/fielding_credits.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/grounders/grounder_resolvers.h"
#include "engine/grounders/grounder_steps.h"
#include "engine/grounders/throwing_error_aftermath.h"
#include "engine/runs/runner_positions.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

void CreditPitcherDeflection() {
  game::GameState& g = game::Game();
  if (!g.Play.GroundBall.PitcherDeflectionFlag || g.Scoring.PlayFinished) return;
  g.Scoring.AssistPosition = 1;
  CreditAssist();
}

// A runner on first: the double play when the draw allows one, else the
// force.
void PlayWithRunnerOnFirst() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const int d = store::RandomInt(100);
  // The draw runs from 1 to 100, so a chance of 35 succeeds 35 times in 100 and -99 never does.
  bool doublePlay = d <= play.GroundBall.DoublePlayChance;
  // One out must still leave room for two more, and positions above 6 are outfielders, who do not
  // start a double play here.
  if (g.Counts.Outs > 1 || play.PlayFielderPosition > 6) doublePlay = false;
  g.Scoring.DoublePlayRecorded = doublePlay;
  if (doublePlay) {
    ResolveDoublePlay();
    return;
  }
  ResolveForcePlay();
  // Read after the force play, so the line is told only when nobody stands on third by then.
  if (play.GroundBall.HitBehindRunnerFlag && g.Counts.RunnerOnBase[3] == 0) {
    game::AddPlayLine({game::BatterName(), " moves the runner over"});
  }
}

struct BasePlay {
  game::BaseState Bases;
  void (*Play)();
};

constexpr std::array<BasePlay, 8> kPlays = {{
    {game::BaseState::Empty, &ResolveGroundOutToFirst},
    {game::BaseState::First, &PlayWithRunnerOnFirst},
    {game::BaseState::FirstSecond, &PlayWithRunnerOnFirst},
    {game::BaseState::FirstThird, &PlayWithRunnerOnFirst},
    {game::BaseState::Loaded, &PlayWithRunnerOnFirst},
    {game::BaseState::Second, &ResolveGrounderRunnerOnSecond},
    {game::BaseState::Third, &ResolveGrounderRunnerOnThird},
    {game::BaseState::SecondThird, &ResolveGrounderRunnersOnSecondAndThird},
}};

// The runner who started on `base` is still there.
bool StillThere(int base) {
  const game::GameState& g = game::Game();
  return g.Counts.RunnerOnBase[base] != 0 && g.Counts.RunnerOnBase[base] == g.Scoring.RunnerPlayerSlots[base];
}

// The runner on third scores: false when his run ended the game.
bool ScoreFromThird(std::string_view exclaim) {
  // ScoreRunnerFromHome looks for its runner at position 4, so he has to be moved there first.
  AdvanceRunnerFrom(3);
  return ScoreRunnerFromHome(exclaim);
}

// The runner on third who runs on the grounder, the play having left the
// inning alive; with the bases "13" a slow one may stay.
bool RunnerOnThirdRuns() {
  game::GameState& g = game::Game();
  // True here and below only means that the play goes on; it does not say that a run scored.
  if (!g.Play.Throw.ErrorWithRunnerOnThird) return true;
  switch (g.Play.BasesBeforePlay) {
    case game::BaseState::FirstThird: {
      if (!StillThere(3)) return true;
      const int speed = game::RunnerSpeed(3);
      const int a = store::RandomInt(10);
      const int b = store::RandomInt(10);
      // A runner with speed 4 stays when b is 1 and a is 4 to 10, that is 7 times in 100.
      if (b == 1 && speed <= a) {
        game::AddPlayLine({game::RunnerName(3), " stayed at third!"});
        return true;
      }
      return ScoreFromThird("");
    }
    case game::BaseState::Third:
      return !StillThere(3) || ScoreFromThird("");
    case game::BaseState::SecondThird:
      if (!StillThere(3) || !StillThere(2)) return true;
      // The man on third goes first, which empties the base for the runner from second.
      if (!ScoreFromThird("!")) return false;
      game::AddPlayLine({game::RunnerName(2), " goes to third!"});
      NoteRunnerMove('2', '3');
      AdvanceRunnerFrom(2);
      return true;
    default: return true;
  }
}

}  // namespace

void ResolveGroundBallWithRunners() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  CreditPitcherDeflection();
  for (const BasePlay& p : kPlays) {
    if (p.Bases == c.BaseSituation) {
      p.Play();
      // BaseSituation is read through a reference, so the search ends here and cannot match a
      // second entry on bases the play has changed.
      break;
    }
  }
  // An unfinished play goes straight on; a finished one goes on only if the batter is put on base
  // after the error.
  if (g.Scoring.PlayFinished && !PutBatterOnAfterThrowingError()) return;
  if (c.Outs >= 3) {
    g.Scoring.SacrificePending = false;
    SettleBases();
    return;
  }
  if (!RunnerOnThirdRuns()) return;
  // Outs is compared with the count before the play, so runners are shifted only when this play
  // made an out.
  if (c.Outs > g.Play.OutsBeforePlay) ShiftScoredRunners();
  SettleBases();
}

}  // namespace zephra::engine
