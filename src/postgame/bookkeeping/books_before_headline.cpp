/*
 * Runs one side's books ahead of the headline: a pass over the roster slots posts each player's
 * feats, missed games, interference and pitching splits, then the totals and the pitchers of
 * record follow. The steps share the game state and the loaded records instead of passing results
 * along, so their order matters. The counters are added to, not worked out afresh, so a second
 * call for the same side would count the game twice.
 */
#include <algorithm>

#include "game/helpers/game_lines.h"
#include "game/state.h"
#include "postgame/bookkeeping/game_parts.h"
#include "postgame/bookkeeping/pitcher_decisions.h"
#include "postgame/bookkeeping/side_books.h"
#include "postgame/game_mvp.h"
#include "postgame/playoffs/checked_counters.h"
#include "postgame/state.h"
#include "store/state/sides.h"

namespace zephra::postgame {

namespace {

constexpr int kMostCountedClass = 7;  // the "7 or more" class of multi-hit games

void CountMultiGame(store::Array1<std::uint8_t, 2, 7>& classes, int count) {
  // The classes start at 2, so games of 0 or 1 are left out; a game of 9 goes into class 7.
  if (count >= 2) AddIfFits(classes[std::min(count, kMostCountedClass)], 1);
}

void KeepFeats(int side, int slot) {
  const store::BattingStatLine b = game::GameBatting(side, slot);
  store::PlayerRecord2& p2 = store::Sides().SidePlayers2(side, slot);
  CountMultiGame(p2.MultiHitGames, b.H);
  CountMultiGame(p2.MultiHRGames, b.HR);
  int& cycle = game::Game().BoxTables.CycleFlags(side, slot);
  // A single is what remains after the extra-base hits: 4 hits with one double, one triple and one
  // homer pass (3 < 4), while 3 hits fail (3 < 3).
  if (b.HR > 0 && b.Triples > 0 && b.Doubles > 0 && b.HR + b.Triples + b.Doubles < b.H) cycle = 1;
  // The flag lives in the game's table, so one already at 1 counts even if the batting line alone
  // would not show it.
  if (cycle == 1) AddIfFits(p2.Cycles, 1);
}

void KeepMissedGames(int side, int slot, bool played) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  store::PlayerRecord2& p2 = store::Sides().SidePlayers2(side, slot);
  if (played && game::Game().BoxTables.EjectedFlags(side, slot) > 0) AddIfFits(p2.Ejections, 1);
  // A missed game needs both a month and a day of return; a rest code in the month with a day of 0
  // is not counted.
  if (played || p.ReturnMonth == 0 || p.ReturnDay == 0) return;
  if (p2.Suspended == 1) {
    AddIfFits(p2.GamesMissedSuspended, 1);
  } else {
    AddIfFits(p2.GamesMissedInjured, 1);
  }
}

void KeepInterference(int side, int slot) {
  const game::GameStatTables& t = game::Game().BoxTables;
  AddIfFits(store::Sides().SidePlayers(side, slot).ReachedOnInterference, t.ReachedOnInterference(side, slot));
  AddIfFits(store::Sides().SidePlayers2(side, slot).CatcherInterferences, t.InterferenceCommitted(side, slot));
}

// Outs and earned runs as visitor (1) or at home (2), and as starter (3) or in relief (4).
void KeepPitchingSplits(int side, int slot) {
  const store::PitchingStatLine& line = store::Sides().SidePlayers(side, slot).Pitching[3];
  store::PlayerRecord2& p2 = store::Sides().SidePlayers2(side, slot);
  // Each line goes into two of the four splits: a visiting starter's into 1 and 3, a home
  // reliever's into 2 and 4.
  for (const int split : {side == 1 ? 1 : 2, PitcherInOrder(side, 1) == slot ? 3 : 4}) {
    AddIfFits(p2.SplitOuts[split], line.Outs);
    AddIfFits(p2.SplitEarnedRuns[split], line.ER);
  }
}

int GameHomeRuns(int side) {
  int homeRuns = 0;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (store::IsTeamPlayer(side, slot)) homeRuns += game::GameBatting(side, slot).HR;
  }
  return homeRuns;
}

}  // namespace

void KeepBooksBeforeHeadline(int side) {
  const bool playoff = game::Game().PlayoffGame;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!store::IsTeamPlayer(side, slot)) continue;
    const bool played = PlayedInGame(side, slot);
    // Feats and pitching splits are left out in playoff games; missed games and interference are
    // kept in both kinds.
    if (!playoff && played) KeepFeats(side, slot);
    KeepMissedGames(side, slot, played);
    KeepInterference(side, slot);
    if (!playoff && Pitched(side, slot)) KeepPitchingSplits(side, slot);
  }
  AddLeagueFieldingSums(side);
  ReviewWinningPitcher();
  // Picked while the win is where the review left it; SettleDecisions may still move it.
  PickGameMVP();
  Summary().TeamHomeRuns[side] = GameHomeRuns(side);
  SettleDecisions();
}

}  // namespace zephra::postgame
