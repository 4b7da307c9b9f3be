/*
 * Decides when the game is over and who is pitcher of record in a short exhibition start.
 * CheckGameEnd compares runs, outs and half inning, while ApplyExhibitionWinRule may move the win
 * from the starter to a reliever. Both playoff and regular lines are reduced to this game's
 * figures, the playoff ones by subtracting the snapshot taken at game start.
 */
#include "engine/step/game_end.h"

#include <algorithm>

#include "engine/game/game_start_snapshot.h"
#include "engine/game/number_text.h"
#include "engine/state.h"
#include "postgame/game_mvp.h"
#include "store/sides.h"

namespace zephra::engine {

namespace {

constexpr int kStarterOutsForWin = 15;

// The pitcher's line of this game: stat set 3, or in a playoff game his
// playoff line less the line when the game began.
store::PitchingStatLine GameLine(int side, int slot) {
  const store::PitchingStatLine& set3 = store::Sides().SidePlayers(side, slot).Pitching[3];
  if (!Game().PlayoffGame) return set3;
  const store::PitchingStatLine& now = store::Sides().SidePlayoffStats(side, slot).PlayoffPitching;
  const store::PitchingStatLine& then = GameStart().PlayoffPitchingAtGameStart(side, slot);
  store::PitchingStatLine line;
  // Only Outs and ER are filled in for a playoff game; a caller needing another figure must
  // subtract it itself, as GameBattersFaced does.
  line.Outs = static_cast<std::int16_t>(now.Outs - then.Outs);
  line.ER = static_cast<std::int16_t>(now.ER - then.ER);
  return line;
}

bool IsPitcherSlot(int slot) { return slot >= 1 && slot <= store::kRosterSlots; }

}  // namespace

int GameOutsRecorded(int side, int slot) { return IsPitcherSlot(slot) ? GameLine(side, slot).Outs : 0; }

int GameBattersFaced(int side, int slot) {
  if (!IsPitcherSlot(slot)) return 0;
  if (!Game().PlayoffGame) return store::Sides().SidePlayers(side, slot).Pitching[3].BF;
  return store::Sides().SidePlayoffStats(side, slot).PlayoffPitching.BF -
         GameStart().PlayoffPitchingAtGameStart(side, slot).BF;
}

void CheckGameEnd() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  if (c.Inning >= c.ScheduledInnings) {
    const bool homeAhead = c.TeamRuns[2] > c.TeamRuns[1];
    const bool threeOut = c.Outs >= 3;
    // With the home side ahead after the top of the last inning, the bottom is not played.
    if (c.BattingSide == 1 && threeOut && homeAhead) g.GameOver = true;
    // No outs are needed here: the home side wins as soon as it leads in its half. A tie sets
    // nothing, so extra innings follow.
    if (c.BattingSide == 2 && homeAhead) {
      g.GameOver = true;
      g.Runs.WalkOffOutsNote = NumberText(c.Outs).View();
      g.Runs.WalkOffOutsNote += " out when winning run scored";
    }
    if (c.BattingSide == 2 && threeOut && c.TeamRuns[1] > c.TeamRuns[2]) g.GameOver = true;
  }
  if (!g.GameOver) return;
  postgame::PickGameMVP();
  // Ends a running quick zoom along with the game.
  g.ZoomTarget = std::string_view("N");
}

void ApplyExhibitionWinRule() {
  GameState& g = Game();
  PitchersOfRecord& r = g.Record;
  const int side = r.WinningPitcherSide;
  if (g.GameType != GameKind::Exhibition || g.Counts.Inning < 7 || side < 1 || side > 2) return;
  if (r.WinningPitcherSlot != g.PitchersUsed(side, 1) || !IsPitcherSlot(r.WinningPitcherSlot)) return;
  // Fifteen outs are five full innings; a starter with 14 loses the win.
  if (GameOutsRecorded(side, r.WinningPitcherSlot) >= kStarterOutsForWin) return;
  r.WinningPitcherSlot = 0;
  int& save = g.Counts.SavePitcherSlot;
  const int used = std::min(g.PitchersUsedCount[side], 30);
  int best = 0;
  for (int i = 2; i <= used; ++i) {
    const int slot = g.PitchersUsed(side, i);
    if (slot == save || !IsPitcherSlot(slot)) continue;
    const store::PitchingStatLine line = GameLine(side, slot);
    const int score = line.Outs - line.ER;
    // The score is outs less earned runs, and on a tie the later reliever wins: 6 outs with 1 run
    // and then 5 outs with none both give 5, so the second man gets it. The first candidate is
    // taken even with a negative score.
    if (r.WinningPitcherSlot == 0 || score >= best) {
      r.WinningPitcherSlot = slot;
      best = score;
    }
  }
  // With just two pitchers, the reliever passed over for holding the save takes the win, and gives
  // up the save because he cannot have both.
  if (r.WinningPitcherSlot == 0 && used == 2) {
    r.WinningPitcherSlot = save;
    save = 0;
  }
}

}  // namespace zephra::engine
