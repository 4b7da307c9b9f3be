#include "engine/step/walk_off_check.h"

#include "engine/saves/highlights.h"
#include "engine/step/notes/pitch_log_description.h"
#include "game/helpers/game_lines.h"
#include "game/parts/number_text.h"
#include "game/parts/player_names.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

constexpr int kVisitors = 1;
constexpr int kHome = 2;

using game::NumberText;

void CallWalkOff() {
  game::GameState& g = game::Game();
  g.GameOver = true;
  g.Runs.WalkOffOutsNote = NumberText(g.Counts.Outs).View();
  g.Runs.WalkOffOutsNote += " out when winning run scored";
  AppendScoreToPlayDescription();
  SaveHighlight();
}

// The pitcher in line for the win threw the whole game without a hit: the
// line, a perfect game when he walked nobody and his side made no error.
void CheckNoHitter() {
  game::GameState& g = game::Game();
  const int side = g.Record.WinningPitcherSide;
  const int slot = g.Record.WinningPitcherSlot;
  if (side < 1 || side > 2 || slot < 1 || slot > store::kRosterSlots) return;
  if (g.PitchersUsedCount[side] != 1 || g.Play.NoHitterTold) return;
  const store::BattingStatLine against = game::GameBattingAgainst(side, slot);
  if (against.H != 0) return;
  // On a walk-off the pitcher on the mound is the loser's: the line names
  // the home side's own.
  const std::string_view pitcher =
      side == g.Counts.FieldingSide ? g.Play.PitcherNameText.View() : game::PlayerLastName(side, slot);
  game::AddPlayLine({"no-hitter for ", pitcher, "!!"});
  if (against.BB == 0 && g.Counts.TeamErrors[side] == 0) game::ReplacePlayLine({"perfect game for ", pitcher, "!!"});
  g.Play.NoHitterTold = true;
  g.Records.HighlightWorthy = true;
}

}  // namespace

void CheckWalkOffAndNoHitter() {
  game::GameState& g = game::Game();
  if (g.Play.WalkOffCheckDone) return;
  const game::GameCounts& c = g.Counts;
  const bool lastInnings = c.Inning >= c.ScheduledInnings;
  if (lastInnings) {
    const bool homeAhead = c.TeamRuns[kHome] > c.TeamRuns[kVisitors];
    const bool visitorsAhead = c.TeamRuns[kVisitors] > c.TeamRuns[kHome];
    if (c.BattingSide == kVisitors && c.Outs == 3 && homeAhead) g.GameOver = true;
    if (c.BattingSide == kHome && homeAhead) CallWalkOff();
    if (c.BattingSide == kHome && c.Outs == 3 && visitorsAhead) g.GameOver = true;
  }
  if (!g.GameOver) return;
  g.ZoomTarget = std::string_view("N");
  if (lastInnings) CheckNoHitter();
  g.Play.WalkOffCheckDone = true;
}

}  // namespace zephra::engine
