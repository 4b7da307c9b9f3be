/*
 * Repairs and derives fields of a player's extended records while a team is loaded. Most steps in
 * RepairPlayerRecord2 are guarded by a stamp field: a stamp that differs from the expected value
 * runs the step once and is then set, so later changes to the derived fields survive the next
 * load. Steps without a stamp are limits or resets that run on each call. The derivations read the
 * real season (set 1), while set 2 tells whether the player has replay games. Opponent tables and
 * pitch counts have their own entry points, and the pitch counts need the team's side loaded.
 */
#include <algorithm>

#include "store/basics/numbers.h"
#include "store/records/players/pitch_count_record.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"
#include "store/records/players/player_record3.h"
#include "store/records/players/playoff_stats_record.h"
#include "store/state/one_time_steps.h"
#include "store/state/sides.h"
#include "store/stats/season_clears.h"
#include "store/team_load/repairs/player_fix_ups.h"
#include "store/team_load/repairs/player_record_repairs.h"

namespace zephra::store {

namespace {

// The position 1..9 with the most games; a later one wins only with more.
// `pitcherGames` replaces the games at position 1 when given.
int PrimaryPosition(const PlayerRecord& p, int pitcherGames = -1) {
  // Stays 0 when no position has a game, so callers must be ready for a result that is not a
  // position.
  int best = 0;
  int bestGames = 0;
  for (int position = 1; position <= 9; ++position) {
    const int games = position == 1 && pitcherGames >= 0 ? pitcherGames : p.Fielding(position, 1).G;
    if (games > bestGames) {
      best = position;
      bestGames = games;
    }
  }
  return best;
}

void DeriveCheckBoxes(PlayerRecord& p, PlayerRecord2& x) {
  // The stamp is set here and not by the caller, so this function must keep writing it or the
  // boxes would be derived again at each load.
  x.Field4608 = 199;
  x.InjuryExempt = 0;
  x.DeactivateOverTargetAB = 0;
  x.DeactivateOverTargetIP = 0;
  x.NoComputerGMActivate = 0;
  x.ConservativeBaseRunning = 0;
  const BattingStatLine& season = p.SeasonBatting;
  if (PrimaryPosition(p) == 1) {
    // Thirty outs are ten innings; a primary pitcher below that gets the innings box, while the
    // others are judged by plate appearances.
    if (p.Pitching[1].Outs < 30) x.DeactivateOverTargetIP = 1;
  } else if (season.AB + season.BB + season.HBP < 50) {
    x.DeactivateOverTargetAB = 1;
  }
  const bool neverRan = p.BattingExtra[1].SB == 0 && p.BattingExtra[1].CS == 0 && season.Triples == 0;
  // The weaker the rating, the less evidence is needed: 1 is enough alone, 2 also needs no steals,
  // no attempts and no triples, and 3 needs those plus at least 200 at-bats.
  if (p.BaseRun < 2 || (p.BaseRun < 3 && neverRan) || (p.BaseRun < 4 && neverRan && season.AB > 199)) {
    x.ConservativeBaseRunning = 1;
  }
}

void RaiseFastPitchersBaseRun(PlayerRecord& p) {
  if (p.Pitching[1].G <= 9) return;
  const int onBase = p.SeasonBatting.AB + p.SeasonBatting.BB;
  // Later tests overwrite earlier ones, so they must stay in rising order. With 10 at-bats and 1
  // walk, 12 runs give 4, 12 steals give 5 and 14 steals give 6. The rating is only raised, never
  // lowered.
  int v = 1;
  if (onBase < p.BattingExtra[1].R) v = 4;
  if (onBase < p.BattingExtra[1].SB) v = 5;
  if (onBase + 2 < p.BattingExtra[1].SB) v = 6;
  if (p.BaseRun < v) p.BaseRun = ClampToByte(v);
}

void DerivePullForCloser(PlayerRecord& p) {
  const PitchingStatLine& r = p.Pitching[1];
  if (p.Season <= 1980) p.PullForCloser = 1;
  if (r.GS > 1) {
    // The added 0.1 lowers the ratios slightly: 10 complete games in 30 starts count as 10 / 30.1,
    // about 0.332, which still passes 0.3.
    const double outsPerGame = r.Outs / (r.G + 0.1);
    const double completeShare = r.CG / (r.GS + 0.1);
    if ((outsPerGame >= 6.5 && completeShare > 0.3) || (outsPerGame >= 7 && completeShare > 0.2)) {
      p.PullForCloser = 0;
    }
  }
  // GS < G keeps the divisor above zero. With 40 relief games, 5 saves (0.125) change nothing and
  // 8 saves (0.2) clear the flag.
  if (r.Sv > 1 && r.GS < r.G && static_cast<double>(r.Sv) / (r.G - r.GS) >= 0.15) p.PullForCloser = 0;
}

void DeriveOpener(PlayerRecord& p, PlayerRecord2& x) {
  x.Field4517 = 99;
  x.PullStarterOpener = 0;
  const PitchingStatLine& r = p.Pitching[1];
  // Only seasons from 2018 on qualify, and one complete game rules the pitcher out. The zero test
  // on games also protects the division below.
  if (p.Season <= 2017 || r.G == 0 || r.GS == 0 || r.CG != 0) return;
  const double inningsPerGame = r.Outs / 3.0 / r.G;
  // The second test narrows the first: 180 outs in 40 games are 1.5 innings each and give 5, while
  // 60 outs are 0.5 innings and give 3.
  if (inningsPerGame < 2) x.PullStarterOpener = 5;
  if (inningsPerGame < 1) x.PullStarterOpener = 3;
}

void ClearPositionTables(PlayerRecord2& x) {
  x.CatcherCounter = {};
  x.OutsAtPosition = {};
  x.FieldingCounter = {};
  x.HomeRunsRobbed = {};
  x.OutfieldCounter = {};
}

// The steps build on each other and must keep their order. A player with 5 batters faced and 40
// at-bats, neither flag set, ends in both groups. The fallback puts anyone still in neither group
// with the batters, and the last step drops the pitcher flag only where the batter flag is set, so
// no one is left without a group.
void DeriveDisplayGroups(PlayerRecord& p) {
  const int faced = p.Pitching[1].BF;
  if (faced < 15 && p.SeasonBatting.AB > 15 && p.DisplayWithPitchers == 0) p.DisplayWithBatters = 1;
  if (faced == 0 && p.DisplayWithPitchers == 0) p.DisplayWithBatters = 1;
  if (faced > 0) p.DisplayWithPitchers = 1;
  if (p.DisplayWithBatters == 0 && p.DisplayWithPitchers == 0) p.DisplayWithBatters = 1;
  if (p.Pitching[1].G == 0 && p.DisplayWithBatters == 1) p.DisplayWithPitchers = 0;
}

void LowerRangesToPrimary(PlayerRecord& p) {
  const int primary = PrimaryPosition(p);
  // Without a primary position there is no rating to use as a ceiling, so the ranges stay as they
  // are.
  if (primary == 0) return;
  const std::uint8_t top = p.Range[primary];
  for (std::uint8_t& range : p.Range) range = std::min(range, top);
}

bool OldTablesOverflow(const OldOpponentTables& t) {
  const auto above = [](const auto& table) {
    return std::any_of(table.begin(), table.end(), [](auto v) { return v > 210; });
  };
  return above(t.OppH) || above(t.OppBB) || above(t.OppK) || above(t.OppHAllowed) || above(t.OppBBAllowed) ||
         above(t.OppKPitched);
}

void ResetPlayerStatusBlock(PlayerRecord2& x) {
  x.Field4584 = 99;
  x.BuntSingles = {};
  x.InsideParkHR[2] = 0;
  x.OneHitters = 0;
  x.Cycles = 0;
  x.MultiHitGames = {};
  x.MultiHRGames = {};
}

}  // namespace

// The stamp is written only when a value is derived, so a player who fails a test is examined
// again on the next call. Games pitched stand in for fielding games at position 1 when the primary
// position is chosen.
void DerivePitchersBuntSac(PlayerRecord& p, PlayerRecord2& x) {
  if (p.Pitching[1].G == 0 || x.Field4540 == 123 || p.SeasonBatting.SH != 0) return;
  if (PrimaryPosition(p, p.Pitching[1].G) != 1) return;
  const BattingStatLine& s = p.SeasonBatting;
  int v = s.AB + s.BB > 19 ? 4 : 3;
  // With 60 at-bats, 5 walks and 15 hits, v starts at 4, gains 1 for the .250 average and is
  // stored as 105.
  if (s.H > 1 && s.AB > 0 && static_cast<double>(s.H) / s.AB >= 0.2) v += 1;
  v = std::min(v, 5);
  p.BuntSac = ClampToByte(v + 100);
  x.Field4540 = 123;
}

void RepairPlayerRecord2(PlayerRecord& p, PlayerRecord2& x, const PlayerRepairContext& context) {
  const bool battedInReplay = p.BattingExtra[2].G > 0;
  const bool pitchedInReplay = p.Pitching[2].G > 0;
  if (x.Field4608 != 199) DeriveCheckBoxes(p, x);
  if (x.Field4607 != 123) {
    x.Field4607 = 123;
    // With no games pitched at all both comparisons hold, so a non-pitcher gets both flags.
    p.DontPitchAsStarter = p.Pitching[1].GS == 0 ? 1 : 0;
    p.DontPitchInRelief = p.Pitching[1].G == p.Pitching[1].GS ? 1 : 0;
  }
  if (x.Field4584 != 99) ResetPlayerStatusBlock(x);
  if (x.Field4606 != 99) {
    x.Field4606 = 99;
    RaiseFastPitchersBaseRun(p);
  }
  // Until the team has played, Field4545 follows Field1090. After that a stored 0 or 99 is kept
  // and other values are replaced.
  if (!context.TeamHasPlayed || (x.Field4545 != 0 && x.Field4545 != 99)) x.Field4545 = p.Field1090;
  if (x.Field4582 != 99) {
    x.Field4582 = 99;
    x.BooOnTheRoad = 0;
  }
  if (x.GamesMissedSuspended > 15) x.GamesMissedSuspended = 1;
  const AvailabilityRules& rules = context.Rules;
  if (rules.InGame && x.Suspended != 0 && p.ReturnMonth < 99 && p.ReturnMonth != 0 && p.ReturnDay != 0) {
    // On day 5 a return on day 20 lifts the suspension (15 < 20) and one on day 15 does not. A
    // return in a later month lifts it from day 8 on.
    if (rules.Today.Day + 10 < p.ReturnDay || (rules.Today.Month < p.ReturnMonth && rules.Today.Day > 7)) {
      x.Suspended = 0;
    }
  }
  if (x.Field4578 != 88) {
    x.Field4578 = 88;
    DerivePullForCloser(p);
  }
  if (x.Field4546 != 99) {
    x.Field4546 = 99;
    x.SplitOuts = {};
    x.SplitEarnedRuns = {};
  }
  if (x.Field4575 != 99) {
    x.Field4575 = 99;
    x.NoHitters = 0;
    x.PerfectGames = 0;
  }
  DerivePitchersBuntSac(p, x);
  if (x.Field4538 != 99) {
    x.Field4538 = 99;
    x.CatcherInterferences = 0;
  }
  if (x.Field4529 != 199) {
    x.Field4529 = 199;
    x.DHStarts = {};
    x.DHGames = {};
  }
  if (x.Field4515 != 99) {
    x.Field4515 = 99;
    x.Field4516 = 0;
  }
  if (x.Field4517 != 99) DeriveOpener(p, x);
  if (x.Stamp4316 != 88) {
    x.Stamp4316 = 88;
    x.HeightFeet = 0;
    x.HeightInches = 0;
    x.Weight = 0;
    x.Salary = 0;
    ClearPositionTables(x);
  }
  // A pitcher who never batted (a designated-hitter league) still played his
  // innings at position 1: only a player with no replay game has none.
  if (!battedInReplay && !pitchedInReplay) ClearPositionTables(x);
  // Season 2021 gives stamp 3; 2018 and earlier share 155.
  const int noteStamp = p.Season > 2018 ? p.Season - 2018 : 155;
  if (!battedInReplay && !pitchedInReplay) StampOnce(x.NoteStamp, noteStamp, context.Services.ApplyPlayerNotes);
  FixPlayerNotes(p, x);
  if (x.Stamp4261 != 99) {
    x.Stamp4261 = 99;
    x.MonthGames = {};
    x.MonthWins = {};
    x.MonthLosses = {};
    x.MonthSaves = {};
    x.MonthOuts = {};
    x.MonthEarnedRuns = {};
  }
  if (x.Field4523 != 55) {
    x.Field4523 = 55;
    x.Ejections = 0;
    x.GamesMissedSuspended = 0;
    x.GamesMissedInjured = 0;
    x.Suspended = 0;
  }
  x.LoadScratch = "";
  if (x.Stamp4224 != 99) {
    x.Stamp4224 = 99;
    for (int position = 1; position <= 9; ++position) x.PoorPlays(position, 2) = 0;
  }
  // Values out of range force the reset even when the stamp is already right.
  if (x.Stamp4304 != 99 || x.RunSupportRuns[2] > 1000 || x.RunSupportOuts[2] > 2000) {
    x.Stamp4304 = 99;
    x.RunSupportRuns[2] = 0;
    x.RunSupportOuts[2] = 0;
  }
  if (x.Stamp4222 != 99) {
    x.Stamp4222 = 99;
    DeriveDisplayGroups(p);
  }
  PitchingStatLine& replay = p.Pitching[2];
  if (replay.GIDPInduced > 150) replay.GIDPInduced = 150;
  // Follows the cap, so a pitcher without replay games ends at 0 whatever was stored.
  if (replay.G == 0) replay.GIDPInduced = 0;
  if (x.Field3922 != 99) {
    x.Field3922 = 99;
    x.DecisionStreak = 0;
    x.LongWinStreak = 0;
    x.Field3927 = 0;
    x.Field3929 = 0;
  }
  if (x.Field3904 != 99) {
    x.Field3913 = pitchedInReplay ? 1 : 0;
    x.Field3904 = 99;
    x.InheritedRunners[2] = 0;
    x.InheritedRunnersScored[2] = 0;
  }
  if (x.Field3914 != 99) {
    // The old Field3914 must be saved before the stamp overwrites it; in the other order Field3919
    // would receive 99.
    x.Field3919 = x.Field3914;
    x.Field3914 = 99;
    x.Pitches = 0;
    x.Strikes = 0;
  }
  if (x.Field3920 != 111) {
    x.Field3920 = 111;
    // Set when the player or the team already has games behind them, since the starts cleared
    // below can then no longer be complete.
    x.Field3921 = battedInReplay || pitchedInReplay || context.TeamHasPlayed ? 1 : 0;
    for (int position = 1; position <= 9; ++position) {
      p.Fielding(position, 1).GS = 0;
      p.Fielding(position, 2).GS = 0;
    }
  }
  if (x.Stamp4201 != 33) {
    x.Stamp4201 = 33;
    ClearBestGames(x);
  }
  if (x.Stamp4223 != 99) {
    x.Stamp4223 = 99;
    LowerRangesToPrimary(p);
  }
  if (x.RecordStamp[1] != 123) {
    x.RecordStamp[1] = 123;
    for (BattingStatLine* line : {&x.DayNightBatting[1], &x.DayNightBatting[2], &x.DayNightAgainst[1],
                                  &x.DayNightAgainst[2]}) {
      // Intentional walks are carried across the reset; the rest of each day and night line goes
      // back to its defaults.
      const std::uint8_t ibb = line->IBB;
      *line = BattingStatLine{};
      line->IBB = ibb;
    }
    x.OpponentTablesOld = OldOpponentTables{};
  }
  // Checked on each call: one value above 210 in any of the six tables discards the whole block.
  if (OldTablesOverflow(x.OpponentTablesOld)) x.OpponentTablesOld = OldOpponentTables{};
}

// Returns true when the newer tables were not yet stamped or lack games the old ones hold, and
// stamps them 91 in that case. A caller must act on true at once, because the next call returns
// false unless games are still missing.
bool CheckOpponentTables(const PlayerRecord2& extended, PlayerRecord3& tables) {
  const OldOpponentTables& old = extended.OpponentTablesOld;
  bool mirrored = false;
  bool missing = false;
  for (int team = 1; team <= 80; ++team) {
    for (const auto& [before, after] : {std::pair{old.OppGames[team], tables.OppGames[team]},
                                        std::pair{old.OppPitchedGames[team], tables.OppPitchedGames[team]}}) {
      if (before != 0 && after != 0) mirrored = true;
      if (before != 0 && after == 0) missing = true;
    }
  }
  if (mirrored) tables.TablesStamp = 91;
  // Comes after the mirrored test so that a gap wins: if one team's games match up but another has
  // 3 in the old table and 0 in the new, the stamp drops to 0 and the result is true.
  if (missing) tables.TablesStamp = 0;
  if (tables.TablesStamp == 91) return false;
  tables.TablesStamp = 91;
  return true;
}

void RepairPitchCounts(const PlayerRecord& p, const PlayoffStatsRecord& playoffs, PitchCountRecord& counts) {
  // Without replay or playoff games pitched, kept counts have nothing behind them and are cleared
  // even under a valid stamp.
  if (counts.ClearedStamp != kPitchCountsClearedStamp ||
      (p.Pitching[2].G == 0 && playoffs.PlayoffPitching.G == 0)) {
    counts.ClearedStamp = kPitchCountsClearedStamp;
    counts.PitchesOnDate = {};
  }
  const LoadedSides& sides = Sides();
  // Most dates hold no pitches: only a count kept is looked up.
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= 31; ++day) {
      std::uint8_t& pitches = counts.PitchesOnDate(month, day);
      // The reference writes straight into the record. The date arguments are reversed between the
      // two calls: month first for the table, day first for TeamPlayedOn.
      if (pitches != 0 && !sides.TeamPlayedOn(day, month)) pitches = 0;
    }
  }
}

}  // namespace zephra::store
