/*
 * Decides whether the score and outs end the game, and then announces a walk-off or a no-hitter.
 * `CheckWalkOffAndNoHitter` can be called repeatedly while the game goes on; once it finds the
 * game over, it sets a flag that turns later calls into no-ops.
 */
#include "narration/walk_off_check.h"

#include "engine/game/number_text.h"
#include "engine/game/play_lines.h"
#include "engine/saves/highlights.h"
#include "engine/step/notes/pitch_log_description.h"
#include "engine/state.h"
#include "postgame/summary/game_lines.h"
#include "store/sides.h"

namespace zephra::narration {

namespace {

constexpr int kVisitors = 1;
constexpr int kHome = 2;

using engine::NumberText;

void CallWalkOff() {
  engine::GameState& g = engine::Game();
  g.GameOver = true;
  g.Runs.WalkOffOutsNote = NumberText(g.Counts.Outs).View();
  g.Runs.WalkOffOutsNote += " out when winning run scored";
  engine::AppendScoreToPlayDescription();
  engine::SaveHighlight();
}

// The pitcher in line for the win threw the whole game without a hit: the
// line, a perfect game when he walked nobody and his side made no error.
void CheckNoHitter() {
  engine::GameState& g = engine::Game();
  const int side = g.Record.WinningPitcherSide;
  const int slot = g.Record.WinningPitcherSlot;
  // No winning pitcher may be set yet; the range test keeps such values from indexing the per-side
  // arrays.
  if (side < 1 || side > 2 || slot < 1 || slot > store::kRosterSlots) return;
  if (g.PitchersUsedCount[side] != 1 || g.Play.NoHitterTold) return;
  const store::BattingStatLine against = postgame::GameBattingAgainst(side, slot);
  if (against.H != 0) return;
  const std::string_view pitcher = g.Play.PitcherNameText.View();
  engine::AddPlayLine({"no-hitter for ", pitcher, "!!"});
  // Replaces the no-hitter line just added, so only one of the two is told. The errors counted are
  // those of the pitcher's own side.
  if (against.BB == 0 && g.Counts.TeamErrors[side] == 0) engine::ReplacePlayLine({"perfect game for ", pitcher, "!!"});
  g.Play.NoHitterTold = true;
  g.Records.HighlightWorthy = true;
}

}  // namespace

void CheckWalkOffAndNoHitter() {
  engine::GameState& g = engine::Game();
  if (g.Play.WalkOffCheckDone) return;
  const engine::GameCounts& c = g.Counts;
  // `>=` also covers extra innings. A tie passes none of the three tests below, so play goes on.
  const bool lastInnings = c.Inning >= c.ScheduledInnings;
  if (lastInnings) {
    const bool homeAhead = c.TeamRuns[kHome] > c.TeamRuns[kVisitors];
    const bool visitorsAhead = c.TeamRuns[kVisitors] > c.TeamRuns[kHome];
    if (c.BattingSide == kVisitors && c.Outs == 3 && homeAhead) g.GameOver = true;
    // Needs no third out: the home side wins as soon as it leads while batting.
    if (c.BattingSide == kHome && homeAhead) CallWalkOff();
    if (c.BattingSide == kHome && c.Outs == 3 && visitorsAhead) g.GameOver = true;
  }
  // The game may also have been ended elsewhere before the scheduled innings; then the no-hitter
  // check is skipped.
  if (!g.GameOver) return;
  g.ZoomTarget = std::string_view("N");
  if (lastInnings) CheckNoHitter();
  g.Play.WalkOffCheckDone = true;
}

}  // namespace zephra::narration
