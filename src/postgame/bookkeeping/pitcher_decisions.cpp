#include "postgame/bookkeeping/pitcher_decisions.h"

#include <algorithm>
#include <cstdlib>

#include "engine/game/game_start_snapshot.h"
#include "engine/state.h"
#include "engine/step/game_end.h"
#include "postgame/summary/game_lines.h"
#include "store/cursors.h"
#include "store/random.h"
#include "store/sides.h"

namespace zephra::postgame {

namespace {

constexpr int kStarterOutsForWin = 15;
constexpr int kSaveReviewMargin = 4;

int WinningSide() {
  const engine::GameCounts& c = engine::Game().Counts;
  return c.TeamRuns[2] > c.TeamRuns[1] ? 2 : 1;
}

int Margin() {
  const engine::GameCounts& c = engine::Game().Counts;
  return std::abs(c.TeamRuns[2] - c.TeamRuns[1]);
}

int PitchersUsed(int side) { return std::clamp(engine::Game().PitchersUsedCount[side], 0, 30); }

int PitcherAt(int side, int order) { return engine::Game().PitchersUsed(side, order); }

bool StarterShortOfWin(int side) {
  const int starter = PitcherAt(side, 1);
  return starter != 0 && engine::Game().Record.WinningPitcherSlot == starter &&
         engine::GameOutsRecorded(side, starter) < kStarterOutsForWin;
}

// In a playoff game the game's line is the playoff line less the line at game start.
int GameEarnedRuns(int side, int slot) {
  if (!engine::Game().PlayoffGame) return store::Sides().SidePlayers(side, slot).Pitching[3].ER;
  return store::Sides().SidePlayoffStats(side, slot).PlayoffPitching.ER -
         engine::GameStart().PlayoffPitchingAtGameStart(side, slot).ER;
}

// Decisions go only to a pitcher who is there: a slot of 0 leaves it as it was.
void GiveWin(int slot) {
  if (slot >= 1 && slot <= store::kRosterSlots) engine::Game().Record.WinningPitcherSlot = slot;
}

}  // namespace

void ReviewRelieverSave() {
  engine::GameState& g = engine::Game();
  int& save = g.Counts.SavePitcherSlot;
  if (g.PlayoffGame || save < 1 || save > store::kRosterSlots) return;
  const int side = WinningSide();
  store::PlayerRecord& p = store::Sides().SidePlayers(side, save);
  const int outs = p.Pitching[3].Outs;
  const int margin = Margin();
  if (outs < 9) return;
  const int a = store::RandomInt(3);
  const int b = store::RandomInt(2);
  const int c = store::RandomInt(3);
  const int d = store::RandomInt(2);
  const bool takeBack = (outs <= 7 + a && margin >= 4 + b) || (outs <= 9 + c && margin >= 6 + d);
  const store::BattingStatLine against = GameBattingAgainst(side, save);
  const int er = p.Pitching[3].ER;
  const bool kept = er == 0 || (er == 1 && against.H + against.BB < 3);
  if (!takeBack || kept) return;
  if (p.Pitching[3].SvOpp > 0 && p.Pitching[3].Sv > 0) {
    for (int set = 2; set <= 3; ++set) {
      if (p.Pitching[set].Sv > 0) --p.Pitching[set].Sv;
      if (p.Pitching[set].SvOpp > 0) --p.Pitching[set].SvOpp;
    }
  }
  save = 0;
}

void ReviewWinningPitcher() {
  engine::GameState& g = engine::Game();
  const engine::GameCounts& c = g.Counts;
  const int side = WinningSide();
  if (g.Record.WinningPitcherSlot == 0) GiveWin(PitcherAt(side, 1));
  if (store::Cursor().CurrentSide == side && c.Inning >= c.ScheduledInnings && c.SavePitcherSlot > 0 &&
      !c.SaveSituationFlag && Margin() > kSaveReviewMargin) {
    ReviewRelieverSave();
  }
  if (!StarterShortOfWin(side)) return;
  int& save = g.Counts.SavePitcherSlot;
  const int used = PitchersUsed(side);
  int best = -999;
  int chosen = 0;
  for (int i = 2; i <= used; ++i) {
    const int slot = PitcherAt(side, i);
    if (slot == save || slot < 1 || slot > store::kRosterSlots) continue;
    const int value = engine::GameOutsRecorded(side, slot) - GameEarnedRuns(side, slot);
    if (value >= best) {
      best = value;
      chosen = slot;
    }
  }
  if (chosen != 0) {
    GiveWin(chosen);
  } else if (used == 2 && save > 0) {
    GiveWin(save);
    save = 0;
  }
}

void SettleDecisions() {
  engine::GameState& g = engine::Game();
  int& save = g.Counts.SavePitcherSlot;
  engine::PitchersOfRecord& r = g.Record;
  if (save == r.WinningPitcherSlot) save = 0;
  const int side = WinningSide();
  r.WinningPitcherSide = side;
  r.LosingPitcherSide = 3 - side;
  const int used = PitchersUsed(side);
  if (StarterShortOfWin(side)) {
    if (!g.PlayoffGame) {
      for (int i = 2; i <= used; ++i) {
        if (engine::GameOutsRecorded(side, PitcherAt(side, i)) >= 1) {
          GiveWin(PitcherAt(side, i));
          break;
        }
      }
    } else if (store::Sides().SidePlayoffStats(side, PitcherAt(side, 1)).PlayoffPitching.Outs < kStarterOutsForWin) {
      GiveWin(PitcherAt(side, 2));
    }
  }
  if (save > 0 && used >= 1 && save != PitcherAt(side, used)) save = PitcherAt(side, used);
  // The last pitcher may be the one who got the win: he takes no save as well.
  if (save == r.WinningPitcherSlot) save = 0;
  if (StarterShortOfWin(side) && used >= 2) GiveWin(PitcherAt(side, 2));
}

}  // namespace zephra::postgame
