/*
 * Resolves a caught liner or pop-up whose outcome was entered by hand: it writes the description,
 * then moves or retires the runners from one snapshot of the entered bases, and lastly gives out
 * credits and errors. In a snapshot entry, a Final above the base means an advance, a negative one
 * an out, and a Slot of 0 no runner.
 */
#include <array>
#include <string_view>

#include "engine/credits/fielding_credits.h"
#include "engine/frame/entered_runners.h"
#include "engine/outs/line_pop/line_out_steps.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"

namespace zephra::engine {

namespace {

void DescribeEntry(bool lined) {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  game::GameCounts& c = g.Counts;
  game::FixedLine<120>& d = g.Scoring.PlayDescription;
  d = play.BatterNameText.View();
  if (!lined) {
    d += " popped out";
  } else if (g.Manual.ManualOutCount == 2) {
    d += " lined into a double play";
    // The fielding side's double play is counted here, while the text is chosen.
    ++c.TeamDoublePlays[c.FieldingSide];
  } else if (g.Manual.ManualOutCount == 3) {
    d += " lined into a triple play";
  } else {
    d += " lined out ";
    d += CaughtDirection(play.FielderPosition);
  }
  // Old lines are wiped so that the entered description becomes the play's first line.
  play.PlayLines = {};
  play.PlayLineCount = 0;
  game::AddPlayLine({d.View()});
}

}  // namespace

void ResolveEnteredCaughtBall(bool lined) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  PutBatterInRunnerSlot();
  DescribeEntry(lined);
  const std::array<EnteredRunner, 4> runners = EnteredRunners();
  DescribeEnteredOuts(runners);
  bool anyOut = false;
  // Going from third down to 0 lets the lead runner leave his base before the one behind him
  // arrives. A runner whose Final equals his base is left alone.
  for (int base = 3; base >= 0; --base) {
    const EnteredRunner& r = runners[static_cast<std::size_t>(base)];
    if (r.Slot == 0) continue;
    if (r.Final > base) MoveEnteredRunner(base, r);
    if (g.GameOver && lined) return;
    // Once three are out, further entered outs are not recorded.
    if (r.Final < 0 && c.Outs < 3) {
      PutOutAfterCatch(base, r);
      anyOut = true;
    }
  }
  if (g.GameOver) return;
  if (lined || anyOut) {
    for (int runner = 3; runner >= 0; --runner) {
      if (runners[static_cast<std::size_t>(runner)].Final < 0) CreditEnteredOut(runner);
    }
    NoteEnteredBatterBase();
  }
  NoteEnteredErrors();
  if (lined && g.Manual.ManualOutCount >= 2) CreditFieldingChances();
}

}  // namespace zephra::engine
