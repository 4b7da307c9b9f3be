/*
 * Zeroes one player's statistics in memory for stat set 1, 2 or 3; saving is left to the caller.
 * ZeroPlayer finds the three records of a slot and ZeroPlayerRecords decides which groups to
 * empty. The batting and pitching lines go for whichever set is asked, while counters kept once
 * per player go only with set 2. Two shared flags also steer it: a running synchronisation
 * protects the status counters, and a game in progress protects the season tables.
 */
#include "game/state.h"
#include "store/state/sides.h"
#include "store/state/state.h"
#include "store/stats/season_clears.h"
#include "teams/stat_lines_reset.h"
#include "teams/stat_resets.h"
#include "teams/state.h"

namespace zephra::teams {

namespace {

using store::PlayerRecord;
using store::PlayerRecord2;
using store::PlayerRecord3;

template <class Table>
void ZeroAll(Table& table) {
  // Each element is reset to its default value, entry 0 included, so the same helper serves tables
  // of numbers and of records.
  for (auto& entry : table) entry = {};
}

// Counters kept once per season whatever the stat set.
void ZeroSeasonCounters(PlayerRecord& p, PlayerRecord2& x) {
  ZeroAll(x.SplitOuts);
  ZeroAll(x.SplitEarnedRuns);
  x.NoHitters = 0;
  x.PerfectGames = 0;
  x.OneHitters = 0;
  x.Cycles = 0;
  ZeroAll(x.MultiHitGames);
  ZeroAll(x.MultiHRGames);
  p.ConsecutiveGamesCaught = 0;
  p.ExcludedFromLeaders = 0;
  p.TotalsRecord = 0;
  ZeroAll(x.DHStarts);
  // Empties the whole table, including entry 3, which a reset of set 3 clears by itself.
  ZeroAll(x.DHGames);
  p.ConsecutiveDaysPlayed = 0;
  // 99 is the season-long rest marker; real return dates and the other markers stay.
  if (p.ReturnMonth == 99) p.ReturnMonth = 0;
}

// A player's status: the synchronisation keeps it while it replays games.
void ZeroStatusCounters(PlayerRecord& p, PlayerRecord2& x) {
  x.Ejections = 0;
  x.GamesMissedSuspended = 0;
  x.GamesMissedInjured = 0;
  x.Suspended = 0;
  p.PreviousTeam.Set("");
  p.TradedFlag = 0;
  p.TimesDeactivated = 0;
}

// These fields have no set index, so they are cleared with set 2 only; doing it for set 3 would
// wipe season figures when a game's are reset.
void ZeroStreaksAndBestGames(PlayerRecord2& x) {
  x.DecisionStreak = 0;
  x.LongWinStreak = 0;
  x.Field3927 = 0;
  x.Field3929 = 0;
  x.Pitches = 0;
  x.Strikes = 0;
  x.Field3913 = 0;
  x.Field3921 = 0;
  store::ClearBestGames(x);
}

// Like the streaks, these are held once per player and must survive a reset of set 1 or 3.
void ZeroSituationCounters(PlayerRecord& p) {
  p.GameWinningRBI = 0;
  p.RispAtBats = 0;
  p.RispHits = 0;
  p.RispHomeRuns = 0;
  p.RispRBI = 0;
  p.Risp2OutAtBats = 0;
  p.Risp2OutHits = 0;
  p.Risp2OutHomeRuns = 0;
  p.Risp2OutRBI = 0;
  p.LoadedAtBats = 0;
  p.LoadedHits = 0;
  p.LoadedHomeRuns = 0;
  p.LoadedRBI = 0;
}

// The counters of a replay-season or game stat set (2 or 3) kept outside the lines.
void ZeroSetCounters(PlayerRecord& p, PlayerRecord2& x, int s) {
  x.LongestHomeRun[s] = 0;
  x.CatcherCounter[s] = 0;
  // Positions run from 1 to 9 here, while the two tables further down are cleared for the outfield
  // only, positions 7 to 9.
  for (int position = 1; position <= 9; ++position) {
    x.OutsAtPosition(position, s) = 0;
    x.FieldingCounter(position, s) = 0;
    p.Fielding(position, s) = store::FieldingStatLine{};
    x.PoorPlays(position, s) = 0;
  }
  for (int position = 7; position <= 9; ++position) {
    x.HomeRunsRobbed(position, s) = 0;
    x.OutfieldCounter(position, s) = 0;
  }
  x.RunSupportOuts[s] = 0;
  x.RunSupportRuns[s] = 0;
  x.BuntSingles[s] = 0;
  x.InsideParkHR[s] = 0;
  p.Field1188[s] = 0;
  x.CatcherPickoffs[s] = 0;
  x.InheritedRunners[s] = 0;
  x.InheritedRunnersScored[s] = 0;
}

// The season's tables that only a reset outside a game empties.
void ZeroSeasonTables(PlayerRecord& p, PlayerRecord2& x, PlayerRecord3& o) {
  x.CatcherInterferences = 0;
  p.ReachedOnInterference = 0;
  p.GameMVPs = 0;
  // Whole lines without a set or hand index, reached through pointers so that batting and against
  // lines share one loop.
  for (store::BattingStatLine* line : {&p.BattingHome, &p.BattingSpareA, &p.BattingTwoOutRisp, &p.BattingPinch,
                                       &p.AgainstHome, &p.AgainstSpareA, &p.AgainstTwoOutRisp}) {
    *line = store::BattingStatLine{};
  }
  p.StealsOf2nd = 0;
  p.StealsOf3rd = 0;
  p.StealsOfHome = 0;
  p.CaughtStealing2nd = 0;
  p.CaughtStealing3rd = 0;
  p.CaughtStealingHome = 0;
  ZeroAll(p.MonthlyAtBats);
  ZeroAll(p.MonthlyHits);
  ZeroAll(p.MonthlyHomeRuns);
  ZeroAll(x.MonthGames);
  ZeroAll(x.MonthWins);
  ZeroAll(x.MonthLosses);
  ZeroAll(x.MonthSaves);
  ZeroAll(x.MonthOuts);
  ZeroAll(x.MonthEarnedRuns);
  // Opponent tables exist in both the second and the third record, and both are emptied.
  ZeroOpponentTables(x.OpponentTablesOld);
  ZeroOpponentTables(o);
  ZeroAll(x.DayNightBatting);
  ZeroAll(x.DayNightAgainst);
}

}  // namespace

// Any set outside 1 to 3 changes nothing. For set 3 during a game, the lines and counters of that
// set are cleared, while season counters, status, streaks and season tables all stay.
void ZeroPlayerRecords(PlayerRecord& p, PlayerRecord2& x, PlayerRecord3& o, int s) {
  if (s < 1 || s > 3) return;
  const bool replay = s == 2;
  const bool replayOrGame = s == 2 || s == 3;
  if (replay) ZeroSeasonCounters(p, x);
  if (s == 3) x.DHGames[3] = 0;
  // Synchronising replays games, so ejections, suspensions and similar status would be lost if
  // they were zeroed here.
  if (replay && !LeagueOps().SynchronizeInProgress) ZeroStatusCounters(p, x);
  for (int hand = 1; hand <= 2; ++hand) {
    p.Batting(s, hand) = store::BattingStatLine{};
    p.Against(s, hand) = store::BattingStatLine{};
  }
  ZeroCounters(p.BattingExtra[s]);
  ZeroCounters(p.Pitching[s]);
  // Quality starts are cleared for sets 1 and 2 only; set 3 is skipped.
  if (s <= 2) p.QualityStarts[s] = 0;
  if (replayOrGame) ZeroSetCounters(p, x, s);
  if (replay) ZeroStreaksAndBestGames(x);
  p.PassedBalls[s] = 0;
  x.LeftOnBase[s] = 0;
  if (replay) ZeroSituationCounters(p);
  p.StolenVsCatcher[s] = 0;
  p.CaughtStealingVsCatcher[s] = 0;
  p.CaughtStealingVsPitcher[s] = 0;
  p.StolenVsPitcher[s] = 0;
  // This does not depend on the set: outside a game, even a reset of set 1 empties the season
  // tables.
  if (!game::Game().GameInProgress) ZeroSeasonTables(p, x, o);
}

void ZeroPlayer(int side, int slot, int statSet) {
  store::LoadedSides& sides = store::Sides();
  // A side or slot out of range is ignored silently, so callers can loop over slots without
  // checking the side.
  if (!store::PerSlot<PlayerRecord>::Contains(side, slot)) return;
  ZeroPlayerRecords(sides.SidePlayers(side, slot), sides.SidePlayers2(side, slot), sides.SidePlayers3(side, slot),
                    statSet);
}

}  // namespace zephra::teams
