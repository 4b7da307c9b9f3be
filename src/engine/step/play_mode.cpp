/*
 * Chooses between pitch-by-pitch and at-bat play, and words the lines that announce runners in
 * motion. RefreshPlayMode rebuilds BaseSituation from the runners first, because the inning
 * threshold depends on whether anyone is on; PlayModeDecided then keeps the choice from being made
 * again. DescribeRunnersGoing works from the runner flags in Play.Calls: either one line covers
 * the group or runners get lines of their own.
 */
#include "engine/step/play_mode.h"

#include <cstdlib>

#include "engine/game/play_lines.h"
#include "engine/game_view.h"
#include "engine/outcome/matchup_players.h"
#include "engine/state.h"
#include "store/league/league_tables.h"
#include "store/random.h"
#include "store/setup/setup_state.h"

namespace zephra::engine {

namespace {

using store::RandomInt;

// Pitch by pitch from inning `fromInning` on (0 never) while the margin is at
// most `scoreWithin` runs (0 any score).
int ModeByRule(int fromInning, int scoreWithin) {
  // With fromInning 7 and scoreWithin 3, the 8th inning at 5-1 gives 0 because the margin of 4
  // exceeds 3, while 5-2 gives 1.
  const GameCounts& c = Game().Counts;
  int mode = 1;
  if (c.Inning < fromInning || fromInning == 0) mode = 0;
  if (scoreWithin != 0 && scoreWithin < std::abs(c.TeamRuns[1] - c.TeamRuns[2])) mode = 0;
  return mode;
}

void ChoosePlayMode() {
  GameState& g = Game();
  const bool runnersOn = g.Counts.BaseSituation != BaseState::Empty;
  const store::SetupRecord& prefs = store::Setup();
  g.PitchByPitchMode = ModeByRule(runnersOn ? prefs.RunnersOnChoice : prefs.BasesEmptyChoice, prefs.ScoreWithinChoice);
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  // A league that sets its own rule replaces the choice just made from the setup preferences; the
  // two are not combined.
  if (rules.LeaguePitchByPitch == 1) {
    g.PitchByPitchMode =
        ModeByRule(runnersOn ? rules.PitchByPitchRunnersOn : rules.PitchByPitchBasesEmpty, rules.PitchByPitchScoreWithin);
  }
}

bool FullCountTwoOuts() {
  const GameCounts& c = Game().Counts;
  // Measured against the game's own limits: with 4 balls for a walk and 3 strikes for a strikeout
  // this holds at 3-2.
  return c.Outs == 2 && c.Balls + 1 == c.BallsForWalk && c.Strikes + 1 == c.StrikesForStrikeout;
}

bool GroupLine() {
  const GameState& g = Game();
  const BaseState bases = g.Counts.BaseSituation;
  const auto& going = g.Play.Calls.RunnerGoing;
  const bool firstAndSecond = bases == BaseState::FirstSecond || bases == BaseState::Loaded;
  bool group = (FullCountTwoOuts() && firstAndSecond) || (firstAndSecond && going[1] && going[2]) ||
               (bases == BaseState::SecondThird && going[2] && going[3]);
  // Comes last to overrule the tests above: a lone runner, a first-and-third start and a delayed
  // double steal are described runner by runner.
  if (RunnerCount(bases) < 2 || (bases == BaseState::FirstThird && going[1] && going[3]) || g.Turns.DelayedDoubleSteal) group = false;
  return group;
}

void DecideRunnerFromThird() {
  GameState& g = Game();
  const BaseState bases = g.Counts.BaseSituation;
  const auto& going = g.Play.Calls.RunnerGoing;
  bool& breaks = g.Turns.RunnerFromThirdBreaks;
  breaks = false;
  if (bases == BaseState::Third && RandomInt(2) == 1) breaks = true;
  if ((bases == BaseState::SecondThird || bases == BaseState::Loaded) && going[3] && !going[2] && RandomInt(2) == 1) {
    breaks = true;
  }
  if (bases == BaseState::FirstThird && going[1] && going[3]) breaks = true;
  // Must stay last, since a hit-and-run or run-and-hit cancels a break set by the draws above.
  if (g.Play.Calls.HitAndRunOn || g.Play.Calls.RunAndHitOn) breaks = false;
}

void RunnerLine(int base) {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  const store::PlayerRecord* runner = PlayerAt(c.BattingSide, c.RunnerOnBase[base]);
  std::string_view name = runner != nullptr ? TrimmedText(runner->LastName.Raw()) : std::string_view();
  if (c.BattingSide == g.Records.HumanSide && RandomInt(4) == 1 && runner != nullptr) {
    name = TrimmedText(runner->FirstName.Raw());
  }
  std::string_view target = base == 2 ? "3rd" : "2nd";
  if (base == 3) target = RandomInt(2) == 1 ? "the plate!" : "home";
  switch (RandomInt(10)) {
    case 1:
      AddPlayLine({name, " is trying for ", target});
      break;
    case 2:
      AddPlayLine({name, " is breaking for ", target});
      break;
    case 3:
      AddPlayLine({name, " is running"});
      break;
    case 4:
      AddPlayLine({name, " is going"});
      break;
    default:
      AddPlayLine({name, " is going for ", target});
  }
  // Remembers where the runner's line stands; the full-count case below sets it back to 0 because
  // that line is reworded.
  g.Turns.RunnerLineNumber = g.Play.PlayLineCount;
  if (base == 1 && FullCountTwoOuts()) {
    const int off = RandomInt(10);
    ReplacePlayLine({name, off <= 3 ? " is off with the pitch" : off <= 5 ? " is off" : " is running"});
    g.Turns.RunnerLineNumber = 0;
    g.Records.RunnerOddStart = false;
  }
  if (!g.Records.RunnerOddStart) return;
  const int last = g.Play.PlayLineCount;
  if (last < 1 || last > kPlayLineCapacity) return;
  // A copy, so the text being read stays intact while ReplacePlayLine rewrites the same line.
  const PlayLine line = g.Play.PlayLines[last];
  if (RandomInt(10) <= 7) {
    ReplacePlayLine({"wow, ", TrimmedText(line.View()), "!"});
  } else {
    ReplacePlayLine({TrimmedText(line.View()), "?"});
  }
}

}  // namespace

void RefreshPlayMode() {
  GameState& g = Game();
  g.Counts.BaseSituation = BasesFromRunners(g.Counts);
  // BaseSituation is already refreshed here, so a game without a screen and an internet client
  // still get it, but no new mode is chosen for them.
  if (g.PlayWithoutScreen || g.IsInternetClient) return;
  CurrentGameView().ShowPlayMode(g.PitchByPitchMode == 1);
  if (g.Turns.PlayModeDecided) return;
  g.Turns.PlayModeDecided = true;
  if (g.Counts.Inning == 0) g.Counts.Inning = 1;
  ChoosePlayMode();
  CurrentGameView().ShowPlayMode(g.PitchByPitchMode == 1);
}

void DescribeRunnersGoing() {
  GameState& g = Game();
  if (GroupLine()) {
    const int words = RandomInt(10);
    AddPlayLine({words <= 3 ? "runners are off" : words == 4 ? "runners going" : "runners are off with the pitch"});
    return;
  }
  DecideRunnerFromThird();
  const auto& going = g.Play.Calls.RunnerGoing;
  // The lead runner is announced first. In a delayed double steal the man on third is passed over,
  // and first base is announced even if its flag is not set.
  for (int base = 3; base >= 1; --base) {
    bool announced = going[base] && g.Counts.RunnerOnBase[base] != 0;
    if (g.Turns.DelayedDoubleSteal && base == 3) announced = false;
    if (g.Turns.DelayedDoubleSteal && base == 1) announced = true;
    if (announced) RunnerLine(base);
  }
}

}  // namespace zephra::engine
