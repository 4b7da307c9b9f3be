/*
 * Works out how many pitches the pitchers of the side in Cursor().CurrentSide can throw today and
 * keeps the results in the shared FatigueTables. UpdateTeamFatigue fixes the four recent dates,
 * reads the pitches thrown on them and turns workload and day into a count for each team pitcher
 * with real games. Work on the same day can then cut that count to 0. SetTiredPitcherCounts comes
 * last, because it replaces the zeros the earlier steps leave with a short fallback.
 */
#include "store/formulas/fatigue/pitcher_fatigue.h"

#include <algorithm>

#include "store/state/cursors.h"
#include "store/eras_parks/era_tables.h"
#include "store/formulas/fatigue/daily_stuff.h"
#include "store/formulas/fatigue/pitch_count_formula.h"
#include "store/formulas/fatigue/recent_dates.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/formulas/usage/side_usage_tables.h"
#include "store/state/game_facts.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"
#include "store/state/sides.h"

namespace zephra::store {

namespace {

// The schedule entry of the game being played is the second game of its day.
bool SecondGameOfDay() {
  const LeagueTables& league = League();
  const int game = CurrentGameFacts().CurrentScheduleGame;
  return game >= 1 && game <= league.ScheduleCount && league.Schedule[game].GameOfDay == 2;
}

// Today's actual lineup of the team names the slot as its starting pitcher.
bool IsScheduledStarter(int team, int slot, const FatigueFacts& facts) {
  const GameFacts& g = CurrentGameFacts();
  const LeagueTables& league = League();
  if (g.PlayoffGame || league.LeagueRules.UseDailyLineups != 1 || !IsTeamNumber(team)) return false;
  if (g.CurrentMonth < 1 || g.CurrentMonth > 12 || g.CurrentDay < 1 || g.CurrentDay > 31) return false;
  // While autoplaying, the schedule entry tells which game of the day this is; otherwise the
  // caller's GameOfDayScratch does. The clamp makes an unset 0 count as the first game.
  int game = facts.GameOfDayScratch;
  if (facts.AutoPlayActive && g.CurrentScheduleGame >= 1 && g.CurrentScheduleGame <= league.ScheduleCount) {
    game = league.Schedule[g.CurrentScheduleGame].GameOfDay;
  }
  game = std::clamp(game, 1, 2);
  for (int entry = 1; entry <= 10; ++entry) {
    if (DailyLineupSlot(Managers(team), TeamLineups(team), g.CurrentMonth, g.CurrentDay, entry, game) == slot &&
        DailyLineupMark(Managers(team), TeamLineups(team), g.CurrentMonth, g.CurrentDay, entry, game) == 1) {
      return true;
    }
  }
  return false;
}

// Reads SideSeasonGames and PitchesPerBatter back from the shared tables, so a caller must store
// both for the slot first. ScheduledStarter stays false here; UpdateTeamFatigue sets it
// afterwards.
PitcherWorkload WorkloadOf(int side, int slot) {
  const PlayerRecord& p = Sides().SidePlayers(side, slot);
  const PitchingStatLine& real = p.Pitching[1];
  const PitchingStatLine& replay = p.Pitching[2];
  PitcherWorkload w;
  w.Season = p.Season;
  w.League = p.League;
  w.G = real.G;
  w.GS = real.GS;
  w.CG = real.CG;
  w.Sv = real.Sv;
  w.BF = real.BF;
  w.Outs = real.Outs;
  w.WalksAllowed = p.Against(1, 1).BB + p.Against(1, 2).BB;
  w.StrikeoutsPitched = p.Against(1, 1).K + p.Against(1, 2).K;
  w.G2 = replay.G;
  w.GS2 = replay.GS;
  w.Outs2 = replay.Outs;
  w.PlayoffGames = Sides().SidePlayoffStats(side, slot).PlayoffPitching.G;
  for (int i = 1; i <= 4; ++i) w.RecentPitches[static_cast<std::size_t>(i)] = p.RecentPitchCounts[i];
  w.SeasonGames = UsageTables().SideSeasonGames(side, slot);
  w.PitchesPerBatter = FatigueTables().PitchesPerBatter(side, slot);
  w.TargetInnings = p.TargetInnings;
  w.TargetGames = p.TargetGames;
  w.EpcAdjustment = p.EpcAdjustment;
  w.PermanentEPC = p.PermanentEPC;
  return w;
}

}  // namespace

void SetRecentGameDates(int side) {
  const GameFacts& g = CurrentGameFacts();
  if (!g.GameInProgress) return;
  const LeagueTables& league = League();
  bool playedToday = false;
  if ((side == 1 || side == 2) && !CurrentGameFacts().IsInternetClient) {
    const int team = Sides().SideTeam[side];
    const int count = std::min<int>(league.GameScoreCount, static_cast<int>(league.GameScores.size()));
    for (int k = 0; k < count && !playedToday; ++k) {
      const ScheduleRecord& s = league.GameScores[static_cast<std::size_t>(k)].Game;
      playedToday = s.Month == g.CurrentMonth && s.Day == g.CurrentDay && (s.VisitorTeam == team || s.HomeTeam == team);
    }
  }
  const auto dates = RecentGameDates(league.LeagueRules.ScheduleSeasonYear, g.CurrentMonth, g.CurrentDay, playedToday);
  SideFatigueTables& f = FatigueTables();
  for (int i = 1; i <= 4; ++i) {
    f.RecentDateMonth[i] = dates[static_cast<std::size_t>(i - 1)].Month;
    f.RecentDateDay[i] = dates[static_cast<std::size_t>(i - 1)].Day;
  }
}

void UpdateTeamFatigue(const FatigueFacts& facts) {
  if (facts.Frozen || CurrentGameFacts().IsInternetClient) return;
  SetRecentGameDates(Cursor().CurrentSide);
  SideFatigueTables& f = FatigueTables();
  for (int i = 1; i <= 4; ++i) {
    if (f.RecentDateMonth[i] < 1 || f.RecentDateDay[i] < 1) return;
  }

  Cursors& c = Cursor();
  const int side = c.CurrentSide;
  const int team = Sides().SideTeam[side];
  GameFacts& g = CurrentGameFacts();
  const bool leagueGame = g.GameType == GameKind::League;

  // A pass of its own, since BullpenYesterday feeds every pitcher's estimate and must be complete
  // before the first one is made. It counts team players with pitches on date 1, whether they
  // started or relieved.
  int bullpenYesterday = 0;
  for (int slot = 1; slot <= kRosterSlots; ++slot) {
    c.PlayerSlot = slot;
    PlayerRecord& p = Sides().SidePlayers(side, slot);
    if (!facts.KeepRecentPitchCounts) {
      for (int i = 1; i <= 4; ++i) {
        if (f.RecentDateMonth[i] > 12) f.RecentDateMonth[i] = 1;
        p.RecentPitchCounts[i] = static_cast<std::uint8_t>(
            PitchesOn(Sides().SidePitchCounts(side, slot), f.RecentDateMonth[i], f.RecentDateDay[i]));
      }
    }
    if (IsTeamPlayer(side, slot) && p.RecentPitchCounts[1] > 0) ++bullpenYesterday;
  }

  FatigueDay day;
  day.GameInProgress = g.GameInProgress;
  day.LeagueGame = leagueGame;
  day.PlayoffGame = g.PlayoffGame;
  day.AlternateReality = League().LeagueRules.AlternateRealityRatings == 1;
  day.DoubleheaderSecondGame =
      !g.PlayoffGame && facts.AutoPlayActive && g.GameInProgress && leagueGame && SecondGameOfDay();
  day.TeamGamesPlayed = IsTeamNumber(team) ? Teams(team).Wins + Teams(team).Losses : 0;
  day.BullpenYesterday = bullpenYesterday;

  for (int slot = 1; slot <= kRosterSlots; ++slot) {
    c.PlayerSlot = slot;
    f.EstimatedPitchCount(side, slot) = 0;
    f.PitchLimitToday(side, slot) = 0;
    PlayerRecord& p = Sides().SidePlayers(side, slot);
    if (!IsTeamPlayer(side, slot) || p.Pitching[1].G == 0) continue;
    // A reference, so the 162 that replaces a season length below 10 is stored in the table, where
    // WorkloadOf picks it up.
    int& seasonGames = UsageTables().SideSeasonGames(side, slot);
    if (seasonGames < 10) seasonGames = 162;
    f.PitchesPerBatter(side, slot) = facts.PitchesPerBatter(side, slot);
    // PermanentEPC counts only under a stamp of 9. Under another stamp the value is dropped once;
    // from then on the stamp is 9 and a value set later survives.
    if (p.PermanentEPCStamp != 9) {
      p.PermanentEPC = 0;
      p.PermanentEPCStamp = 9;
    }
    const int eraSeason = std::clamp<int>(p.Season, 1880, 2100);
    day.EraSeasonGames = EraRowClamped(1, eraSeason).SeasonGames * LeagueTeamTables().SeasonLengthFactor;
    PitcherWorkload w = WorkloadOf(side, slot);
    w.ScheduledStarter = IsScheduledStarter(team, slot, facts);
    const PitchCountEstimate estimate = EstimatePitchCount(w, day);
    f.OverUsedPitcher(side, slot) = estimate.OverUsed ? 1 : 0;
    // Changes the player's record itself, not just the copy in w: 34 starts in 30 games become 30
    // for later readers too.
    if (estimate.StartsRepaired) p.Pitching[1].GS = p.Pitching[1].G;
    f.EstimatedPitchCount(side, slot) = estimate.EstimatedPitchCount;
    f.PitchLimitToday(side, slot) = estimate.EstimatedPitchCount;
  }

  if (leagueGame && SecondGameOfDay()) {
    for (int slot = 1; slot <= kRosterSlots; ++slot) {
      std::int32_t& epc = f.EstimatedPitchCount(side, slot);
      if (epc <= 0) continue;
      // Takes 65% of the pitches on date 1 off the count; date 1 is today when SetRecentGameDates
      // found the first game's score. With a count of 100 and 40 pitches thrown, 26 come off and
      // the remaining 74 round up to 75.
      const double left =
          std::max<double>(0, epc - static_cast<double>(RoundHalfEven(0.65 * Sides().SidePlayers(side, slot).RecentPitchCounts[1])));
      epc = RoundUpToFive(left);
      f.PitchLimitToday(side, slot) = epc;
    }
  }
  if (g.GameInProgress && g.CurrentMonth > 0 && g.CurrentDay > 0) {
    if (g.CurrentMonth > 12) g.CurrentMonth = 1;
    for (int slot = 1; slot <= kRosterSlots; ++slot) {
      // From 75 pitches on today's date the estimate no longer matters and he must rest; 74 still
      // leaves his count alone.
      if (PitchesOn(Sides().SidePitchCounts(side, slot), g.CurrentMonth, g.CurrentDay) > 74) {
        f.EstimatedPitchCount(side, slot) = 0;
      }
    }
  }
  RollPitcherDailyStuff();
  // Runs after all the cuts so that it sees every zero, and after the roll so that its own stuff
  // values stand.
  SetTiredPitcherCounts(facts);
  c.PlayerSlot = kSpareSlot;
}

void SetTiredPitcherCounts(const FatigueFacts& facts) {
  const GameFacts& g = CurrentGameFacts();
  // In an exhibition under way the zeros stand, and tired pitchers get no fallback.
  if (g.GameInProgress && g.GameType == GameKind::Exhibition) return;
  Cursors& c = Cursor();
  const int side = c.CurrentSide;
  SideFatigueTables& f = FatigueTables();
  for (int slot = 1; slot <= kRosterSlots; ++slot) {
    c.PlayerSlot = slot;
    // Needs counts fresh from UpdateTeamFatigue: on a second call a fallback count is no longer 0,
    // so its flag would be cleared here and not set again.
    f.EstimatedPitchCountFlag(side, slot) = 0;
    const PlayerRecord& p = Sides().SidePlayers(side, slot);
    if (!IsTeamPlayer(side, slot) || f.EstimatedPitchCount(side, slot) != 0 || p.Pitching[1].G == 0) continue;
    const int r = RandomInt(10);
    // The stuff set here is never above 0: a roll of 1 gives 0, 2 or 3 gives -2, and 4 or more
    // gives -1.
    f.PitcherDailyStuff(side, slot) = r == 1 ? 0 : r <= 3 ? -2 : -1;
    f.EstimatedPitchCountFlag(side, slot) = 1;
    int& seasonGames = UsageTables().SideSeasonGames(side, slot);
    // A higher floor than in UpdateTeamFatigue, which lets 10 to 29 games pass: a season of 12
    // games reaches TiredPitcherCount as 30, and the table keeps the 30.
    if (seasonGames < 30) seasonGames = 30;
    f.PitchesPerBatter(side, slot) = facts.PitchesPerBatter(side, slot);
    const int count = TiredPitcherCount(WorkloadOf(side, slot));
    f.EstimatedPitchCount(side, slot) = count;
    f.PitchLimitToday(side, slot) = count;
  }
  c.PlayerSlot = kSpareSlot;
}

}  // namespace zephra::store
