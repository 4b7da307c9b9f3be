/*
 * Plays out a ground ball whose result, runners, outs and errors were entered by hand, turning the
 * entry into counts, notation, lines and credits. ResolveEnteredGroundBall drives it: the helpers
 * read the entry and the counts straight from game::Game(), and one array of EnteredRunner records
 * links the later steps. The opening notation, the batter's runner slot and the summary come
 * first, then the runners move or are put out, and the credits and move notes follow.
 */
#include <array>
#include <string_view>

#include "engine/credits/at_bat_credits.h"
#include "engine/credits/fielding_credits.h"
#include "engine/credits/grounder_credits.h"
#include "engine/credits/sacrifice_credits.h"
#include "engine/frame/entered_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/grounders/ground_ball_steps.h"
#include "engine/runs/runner_positions.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/state.h"

namespace zephra::engine {

namespace {

bool Entered(std::string_view result) { return game::Game().Manual.ManualEntryResult == result; }
bool Sacrifice() { return Entered("SH") || Entered("SH+E"); }

void NoteOpening() {
  const game::CurrentPlay& play = game::Game().Play;
  if (play.Calls.BuntOn) {
    AppendNotation("B ");
  } else {
    AppendNotation(play.GroundBall.PitcherDeflectionFlag ? "G1 " : "G ");
  }
}

// A sacrifice with an error: the batter's run is unearned and each runner
// on gained his base on it.
void BatterRuns() {
  game::GameCounts& c = game::Game().Counts;
  PutBatterInRunnerSlot();
  if (!Entered("SH+E")) return;
  // Position 0 is the batter, so this touches his entry alone; the loop below covers bases 1 to 3
  // and skips the empty ones.
  c.RunnerResponsiblePitcher[0] = 0;
  for (int base = 1; base <= 3; ++base) {
    if (c.RunnerOnBase[base] != 0) ++c.RunnerMisplayBases[base];
  }
}

// Turns a base number into its wording; anything outside 2 to 4, such as 0, reads as first.
std::string_view BaseReached(int final) {
  if (final == 4) return "home";
  return narration::Names().OrdinalTexts[final >= 2 && final <= 3 ? final : 1];
}

// The summary from the entered result; the entered outs name a double or
// triple play whatever the result.
void DescribeEntry() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::FixedLine<120>& d = g.Scoring.PlayDescription;
  const int batterFinal = g.Manual.ManualRunnerFinalBase[0];
  d = play.BatterNameText.View();
  if (Sacrifice()) {
    d += " sacrifice bunted";
    CreditSacrificeBunt();
  } else if (Entered("GB")) {
    d += " grounded out to ";
    d += play.GroundBall.FielderPlaceText.View();
  } else if (Entered("FC")) {
    // PutOut has not run yet, so Outs is still the count before the play.
    if (g.Counts.Outs == 2) {
      d += " into a fielder's choice";
    } else {
      d += " is safe at ";
      d += BaseReached(batterFinal);
      d += " on a fielder's choice";
      if (batterFinal >= 2) d += " + error";
    }
  } else if (Entered("GB-DP")) {
    d += " grounded into a double play";
    g.Scoring.DoublePlayRecorded = true;
  } else if (Entered("GB-TP")) {
    d += " grounded into a triple play";
  }
  const int outs = g.Manual.ManualOutCount;
  // Only the wording is replaced here; a credit or flag set in the branches above stands.
  if (outs == 2 || outs == 3) {
    d = play.BatterNameText.View();
    d += outs == 2 ? " grounded into a double play" : " grounded into a triple play";
  }
  // Lines told so far are dropped, so the summary becomes the first line and the runners' lines
  // come after it.
  play.PlayLines = {};
  play.PlayLineCount = 0;
  game::AddPlayLine({d.View()});
}

// A negative Final means the runner was put out, and its size is the base where it happened: -2 is
// out at second, -4 out at home. The batter, base 0, gets no line of his own here.
void PutOut(int base, const EnteredRunner& r) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  ++c.Outs;
  CreditPitcherOut();
  if (g.Manual.ManualErrorTotal != 1) ++c.OutsAfterPlay;
  if (base > 0) game::AddPlayLine({r.Name, " out at ", r.Final == -4 ? std::string_view("home") : BaseReached(-r.Final)});
  // ClearBase takes no argument, so the base it is to empty is set first.
  c.CurrentRunnerBase = base;
  ClearBase();
}

// After the outs, the cell tells only a runner's move from the base below;
// longer moves and runs go untold.
void NoteOneBaseMoves(const std::array<EnteredRunner, 4>& runners) {
  const game::GameCounts& c = game::Game().Counts;
  if (c.Outs >= 3) return;
  for (int base = 3; base >= 2; --base) {
    // The slots are those taken before anyone moved. If slot 5 began on first and is now on
    // second, the match comes at base 2 and the move noted is '1' to '2'.
    const int started = runners[static_cast<std::size_t>(base - 1)].Slot;
    if (started != 0 && c.RunnerOnBase[base] == started) {
      NoteRunnerMove(static_cast<char>('0' + base - 1), static_cast<char>('0' + base));
    }
  }
}

void CreditEnteredDoublePlay() {
  game::GameState& g = game::Game();
  const int outs = g.Manual.ManualOutCount;
  if (outs >= 2) CreditFieldingChances();
  if (outs != 2) return;
  ++g.Counts.TeamDoublePlays[g.Counts.FieldingSide];
  CreditGroundedIntoDoublePlay();
}

}  // namespace

void ResolveEnteredGroundBall() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  NoteOpening();
  if (Sacrifice()) RemoveAtBat();
  BatterRuns();
  DescribeEntry();
  const std::array<EnteredRunner, 4> runners = EnteredRunners();
  DescribeEnteredOuts(runners);
  // Worked out before the loop raises Outs. One out and an entered double play make 1 + 2 = 3, so
  // the flag is false; one out and one entered out make 2, so it is true.
  const bool runsCount = c.Outs + g.Manual.ManualOutCount < 3;
  // The lead runner goes first, so his base is free before the man behind him arrives. A runner
  // whose Final equals his base is neither moved nor put out.
  for (int base = 3; base >= 0; --base) {
    const EnteredRunner& r = runners[static_cast<std::size_t>(base)];
    if (r.Slot == 0) continue;
    const bool fcError = Entered("FC") && base == 0 && r.Final >= 2 && g.Manual.ManualErrorChosen;
    // Past the winning run nobody moves on, but every entered out counts.
    if (r.Final > base && !g.GameOver) MoveEnteredRunner(base, r, {runsCount, fcError, 'B', false});
    if (r.Final < 0 && c.Outs < 3) PutOut(base, r);
  }
  NoteEnteredErrors();
  for (int runner = 3; runner >= 0; --runner) {
    if (runners[static_cast<std::size_t>(runner)].Final < 0) CreditEnteredOut(runner);
  }
  NoteOneBaseMoves(runners);
  NoteEnteredBatterBase();
  CreditEnteredDoublePlay();
}

}  // namespace zephra::engine
