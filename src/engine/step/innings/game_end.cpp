/*
 * Ends the game once score and outs allow it, and moves an exhibition win from a starter with a
 * short outing to a reliever. CheckGameEnd only raises GameOver, never lowers it, and names the
 * MVP on any call that finds it raised. ApplyExhibitionWinRule edits the winning and save slots,
 * so both must be filled in before it runs.
 */
#include "engine/step/innings/game_end.h"

#include <algorithm>

#include "game/helpers/game_lines.h"
#include "game/parts/game_start_snapshot.h"
#include "game/parts/number_text.h"
#include "game/state.h"
#include "postgame/game_mvp.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

constexpr int kStarterOutsForWin = 15;

bool IsPitcherSlot(int slot) { return slot >= 1 && slot <= store::kRosterSlots; }

}  // namespace

void CheckGameEnd() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (c.Inning >= c.ScheduledInnings) {
    // Index 1 is the visitors, 2 the home side. A tie satisfies none of the tests below, so play
    // goes on.
    const bool homeAhead = c.TeamRuns[2] > c.TeamRuns[1];
    const bool threeOut = c.Outs >= 3;
    if (c.BattingSide == 1 && threeOut && homeAhead) g.GameOver = true;
    if (c.BattingSide == 2 && homeAhead) {
      g.GameOver = true;
      g.Runs.WalkOffOutsNote = game::NumberText(c.Outs).View();
      g.Runs.WalkOffOutsNote += " out when winning run scored";
    }
    if (c.BattingSide == 2 && threeOut && c.TeamRuns[1] > c.TeamRuns[2]) g.GameOver = true;
  }
  if (!g.GameOver) return;
  postgame::PickGameMVP();
  g.ZoomTarget = std::string_view("N");
}

void ApplyExhibitionWinRule() {
  game::GameState& g = game::Game();
  game::PitchersOfRecord& r = g.Record;
  const int side = r.WinningPitcherSide;
  if (g.GameType != game::GameKind::Exhibition || g.Counts.Inning < 7 || side < 1 || side > 2) return;
  // Only a win held by the side's first pitcher is moved; a reliever's win stays.
  if (r.WinningPitcherSlot != g.PitchersUsed(side, 1) || !IsPitcherSlot(r.WinningPitcherSlot)) return;
  if (game::GameOutsRecorded(side, r.WinningPitcherSlot) >= kStarterOutsForWin) return;
  r.WinningPitcherSlot = 0;
  int& save = g.Counts.SavePitcherSlot;
  const int used = std::min(g.PitchersUsedCount[side], 30);
  int best = 0;
  for (int i = 2; i <= used; ++i) {
    const int slot = g.PitchersUsed(side, i);
    if (slot == save || !IsPitcherSlot(slot)) continue;
    const store::PitchingStatLine line = game::GamePitchingLine(side, slot);
    const int score = line.Outs - line.ER;
    // The first candidate is taken even with a negative score, and a tie goes to the later
    // pitcher: 6 outs with 1 earned run (5) loses to a later 5 outs with none.
    if (r.WinningPitcherSlot == 0 || score >= best) {
      r.WinningPitcherSlot = slot;
      best = score;
    }
  }
  // With two pitchers used, the loop skipped the only reliever because he held the save; he trades
  // it for the win.
  if (r.WinningPitcherSlot == 0 && used == 2) {
    r.WinningPitcherSlot = save;
    save = 0;
  }
}

}  // namespace zephra::engine
