/*
 * Chooses between pitch-by-pitch and plate-appearance play, and writes the lines for runners
 * breaking with the pitch. RefreshPlayMode works out the base situation first, because the choice
 * depends on whether runners are on; PlayModeDecided then holds the choice until a caller lowers
 * it. DescribeRunnersGoing writes either one line for the whole group or one for each runner
 * announced, and in the second case also settles whether the runner on third breaks.
 */
#include "engine/step/innings/play_mode.h"

#include <cstdlib>

#include "game/game_view.h"
#include "game/helpers/matchup_players.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"
#include "store/setup/setup_state.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

// Pitch by pitch from inning `fromInning` on (0 never) while the margin is at
// most `scoreWithin` runs (0 any score).
int ModeByRule(int fromInning, int scoreWithin) {
  const game::GameCounts& c = game::Game().Counts;
  int mode = 1;
  if (c.Inning < fromInning || fromInning == 0) mode = 0;
  // With a limit of 2, a 5-3 game keeps the mode and a 6-3 game turns it off. A limit of 0 skips
  // the test.
  if (scoreWithin != 0 && scoreWithin < std::abs(c.TeamRuns[1] - c.TeamRuns[2])) mode = 0;
  return mode;
}

void ChoosePlayMode() {
  game::GameState& g = game::Game();
  const bool runnersOn = g.Counts.BaseSituation != game::BaseState::Empty;
  const store::SetupRecord& prefs = store::Setup();
  g.PitchByPitchMode = ModeByRule(runnersOn ? prefs.RunnersOnChoice : prefs.BasesEmptyChoice, prefs.ScoreWithinChoice);
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  // The league's rule replaces the personal setting entirely; the two are not combined.
  if (rules.LeaguePitchByPitch == 1) {
    g.PitchByPitchMode =
        ModeByRule(runnersOn ? rules.PitchByPitchRunnersOn : rules.PitchByPitchBasesEmpty, rules.PitchByPitchScoreWithin);
  }
}

bool FullCountTwoOuts() {
  const game::GameCounts& c = game::Game().Counts;
  // Counts are compared with the rules' limits, not with fixed numbers: with 4 balls for a walk
  // and 3 strikes for a strikeout, this is 3-2.
  return c.Outs == 2 && c.Balls + 1 == c.BallsForWalk && c.Strikes + 1 == c.StrikesForStrikeout;
}

bool GroupLine() {
  const game::GameState& g = game::Game();
  const game::BaseState bases = g.Counts.BaseSituation;
  const auto& going = g.Play.Calls.RunnerGoing;
  const bool firstAndSecond = bases == game::BaseState::FirstSecond || bases == game::BaseState::Loaded;
  bool group = (FullCountTwoOuts() && firstAndSecond) || (firstAndSecond && going[1] && going[2]) ||
               (bases == game::BaseState::SecondThird && going[2] && going[3]);
  // Runs last because it overrules the cases above: fewer than two runners, a break from first and
  // third, or a delayed steal is told runner by runner.
  if (game::RunnerCount(bases) < 2 || (bases == game::BaseState::FirstThird && going[1] && going[3]) || g.Play.Calls.DelayedSteal) group = false;
  return group;
}

void DecideRunnerFromThird() {
  game::GameState& g = game::Game();
  const game::BaseState bases = g.Counts.BaseSituation;
  const auto& going = g.Play.Calls.RunnerGoing;
  bool& breaks = g.Turns.RunnerFromThirdBreaks;
  // Lowered first so that a break decided on an earlier pitch does not carry over.
  breaks = false;
  if (bases == game::BaseState::Third && RandomInt(2) == 1) breaks = true;
  if ((bases == game::BaseState::SecondThird || bases == game::BaseState::Loaded) && going[3] && !going[2] && RandomInt(2) == 1) {
    breaks = true;
  }
  if (bases == game::BaseState::FirstThird && going[1] && going[3]) breaks = true;
  // Comes last so that a hit-and-run or run-and-hit cancels whatever was decided above.
  if (g.Play.Calls.HitAndRunOn || g.Play.Calls.RunAndHitOn) breaks = false;
}

void RunnerLine(int base) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const store::PlayerRecord* runner = game::PlayerAt(c.BattingSide, c.RunnerOnBase[base]);
  // An empty base or unknown player gives no record, so the name stays empty and the first name
  // below is not read.
  std::string_view name = runner != nullptr ? game::TrimmedText(runner->LastName.Raw()) : std::string_view();
  if (c.BattingSide == g.Records.HumanSide && RandomInt(4) == 1 && runner != nullptr) {
    name = game::TrimmedText(runner->FirstName.Raw());
  }
  std::string_view target = base == 2 ? "3rd" : "2nd";
  if (base == 3) target = RandomInt(2) == 1 ? "the plate!" : "home";
  switch (RandomInt(10)) {
    case 1:
      game::AddPlayLine({name, " is trying for ", target});
      break;
    case 2:
      game::AddPlayLine({name, " is breaking for ", target});
      break;
    case 3:
      game::AddPlayLine({name, " is running"});
      break;
    case 4:
      game::AddPlayLine({name, " is going"});
      break;
    default:
      game::AddPlayLine({name, " is going for ", target});
  }
  g.Turns.RunnerLineNumber = g.Play.PlayLineCount;
  // With two out and a full count, the line just added for the runner on first is replaced.
  // Lowering RunnerOddStart also skips the rewording further down.
  if (base == 1 && FullCountTwoOuts()) {
    const int off = RandomInt(10);
    game::ReplacePlayLine({name, off <= 3 ? " is off with the pitch" : off <= 5 ? " is off" : " is running"});
    g.Turns.RunnerLineNumber = 0;
    g.Records.RunnerOddStart = false;
  }
  if (!g.Records.RunnerOddStart) return;
  const int last = g.Play.PlayLineCount;
  if (last < 1 || last > game::kPlayLineCapacity) return;
  // A copy, since ReplacePlayLine overwrites the very line whose text is being reused.
  const game::PlayLine line = g.Play.PlayLines[last];
  if (RandomInt(10) <= 7) {
    game::ReplacePlayLine({"wow, ", game::TrimmedText(line.View()), "!"});
  } else {
    game::ReplacePlayLine({game::TrimmedText(line.View()), "?"});
  }
}

}  // namespace

void RefreshPlayMode() {
  game::GameState& g = game::Game();
  // Done before the early return, so the base situation is brought up to date even when no mode is
  // chosen.
  g.Counts.BaseSituation = game::BasesFromRunners(g.Counts);
  if (g.PlayWithoutScreen || g.IsInternetClient) return;
  game::CurrentGameView().ShowPlayMode(g.PitchByPitchMode == 1);
  if (g.Turns.PlayModeDecided) return;
  g.Turns.PlayModeDecided = true;
  // ModeByRule compares the inning with a starting inning, so a game not yet in its 1st would fail
  // a rule that starts there.
  if (g.Counts.Inning == 0) g.Counts.Inning = 1;
  ChoosePlayMode();
  game::CurrentGameView().ShowPlayMode(g.PitchByPitchMode == 1);
}

void DescribeRunnersGoing() {
  game::GameState& g = game::Game();
  if (GroupLine()) {
    const int words = RandomInt(10);
    game::AddPlayLine({words <= 3 ? "runners are off" : words == 4 ? "runners going" : "runners are off with the pitch"});
    return;
  }
  DecideRunnerFromThird();
  const auto& going = g.Play.Calls.RunnerGoing;
  for (int base = 3; base >= 1; --base) {
    bool announced = going[base] && g.Counts.RunnerOnBase[base] != 0;
    // In a delayed steal the runner on third goes unmentioned, and first base is announced whether
    // or not its going mark is set.
    if (g.Play.Calls.DelayedSteal && base == 3) announced = false;
    if (g.Play.Calls.DelayedSteal && base == 1) announced = true;
    if (announced) RunnerLine(base);
  }
}

}  // namespace zephra::engine
