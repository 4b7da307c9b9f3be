/*
 * Ties the roster screen to a chosen season date. UpdateCalendarDates notes the date in the team's
 * manager record and calls ResetDate, which works out who is available that day and refreshes
 * fatigue. RosterSaveDailyLineup copies the lineup card into the daily store for the date, and
 * RosterLoadDailyLineup rebuilds the card from it; LoadLineupForDate wraps the loading in rule
 * checks and pitcher warnings. All of them take the date from the league tables and the team and
 * side from the cursor, so these must be set beforehand.
 */
#include "teams/daily/roster_date.h"

#include "loading/team_fatigue.h"
#include "game/state.h"
#include "manager/lineups/actual_lineup_corrections.h"
#include "narration/vocabulary/word_lists.h"
#include "store/state/cursors.h"
#include "store/formulas/fatigue/pitcher_fatigue.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/open/roster_limits.h"
#include "store/state/sides.h"
#include "store/team_load/upkeep/availability_dates.h"
#include "store/team_load/played_games_cache.h"
#include "teams/daily/daily_store.h"
#include "teams/lineup_card/card_facts.h"
#include "teams/lineup_card/card_services.h"
#include "teams/roster/roster_state.h"

namespace zephra::teams {

namespace {

int Side() { return store::Cursor().CurrentSide; }
int Team() { return store::Cursor().CurrentTeam; }

store::SeasonDay RosterDay() { return {store::League().SelectedMonth, store::League().SelectedDay}; }

// The team's scheduled games on the roster date.
int GamesOnRosterDate(int team) {
  const store::LeagueTables& league = store::League();
  int games = 0;
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    const store::ScheduleRecord& s = league.Schedule[n];
    if (s.Month == league.SelectedMonth && s.Day == league.SelectedDay && (s.VisitorTeam == team || s.HomeTeam == team)) {
      ++games;
    }
  }
  return games;
}

bool UnavailableOn(const store::PlayerRecord& p, store::SeasonDay today) {
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  const bool transactionDates = rules.UseTransactionDates == 1;
  // The active dates count only when the league uses transaction dates; the return date below is
  // checked in either case.
  if (transactionDates && store::OutsideActiveDates(today, {p.AvailableFromMonth, p.AvailableFromDay},
                                                    {p.AvailableToMonth, p.AvailableToDay})) {
    return true;
  }
  // A return month of 99 or more means no return date is checked.
  if (p.ReturnMonth < 99 && !store::ReturnDateReached(today, {p.ReturnMonth, p.ReturnDay})) return true;
  if (!transactionDates || rules.NoAdditionalTransactionDates == 1) return false;
  for (int k = 1; k <= 5; ++k) {
    // A period counts only when all four of its numbers are set; a half-filled one is ignored.
    const bool set = p.InactiveFromMonth[k] != 0 && p.InactiveFromDay[k] != 0 && p.InactiveToMonth[k] != 0 &&
                     p.InactiveToDay[k] != 0;
    if (set && store::InInactivePeriod(today, {p.InactiveFromMonth[k], p.InactiveFromDay[k]},
                                       {p.InactiveToMonth[k], p.InactiveToDay[k]})) {
      return true;
    }
  }
  return false;
}

// A game of the team was played on or after the first recent date.
bool PlayedSinceRecentDates(int team) {
  const store::SideFatigueTables& f = store::FatigueTables();
  // Month and day become one number that sorts by date: April 28 is 428 and May 2 is 502.
  const int first = f.RecentDateMonth[1] * 100 + f.RecentDateDay[1];
  for (const store::GameScoreRecord& score : store::League().GameScores) {
    const store::ScheduleRecord& g = score.Game;
    if ((g.VisitorTeam == team || g.HomeTeam == team) && g.Month * 100 + g.Day >= first) return true;
  }
  return false;
}

void ClearCard(int side) {
  game::GameCounts& c = game::Game().Counts;
  for (int row = 1; row <= 10; ++row) {
    c.BattingOrder(side, row) = 0;
    c.BattingOrderPosition(side, row) = 0;
    c.Fielders(side, row) = 0;
  }
}

bool InCard(int side, int slot) {
  for (int row = 1; row <= 10; ++row) {
    if (game::Game().Counts.BattingOrder(side, row) == slot) return true;
  }
  return false;
}

}  // namespace

RosterDateCaptions DateCaptions() {
  const int month = store::League().SelectedMonth;
  // A month outside 1..12 gives an empty name instead of reading past the table.
  const std::string name =
      month >= 1 && month <= 12 ? std::string(narration::kMonthNames[static_cast<std::size_t>(month - 1)]) : "";
  const std::string date = name + " " + std::to_string(store::League().SelectedDay);
  return {date, "Load Lineup For " + date, "Save Lineup For " + date};
}

store::SeasonDay SettleCalendarDate(store::SeasonDay shown, int lastShownMonth) {
  // Paging back lands on the month's end: from May to April gives April 30. Paging forward to a
  // month other than the selected one gives its first day, and within the selected month the shown
  // day stays.
  if (shown.Month < lastShownMonth) return {shown.Month, store::LastDayOfMonth(shown.Month)};
  if (shown.Month != store::League().SelectedMonth) return {shown.Month, 1};
  return shown;
}

void ResetDate() {
  // During a game UsedInGame tells who has already played, so it must not be overwritten with date
  // availability.
  if (game::Game().GameInProgress) return;
  const int side = Side();
  if (side < 1 || side > 2) return;
  // The flag is up exactly while the slots are being rewritten.
  RosterScreen().RosterDateBusy = true;
  store::LoadedSides& sides = store::Sides();
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    // Both tables get the same value, so a player who is out on this date also counts as used.
    const int out = UnavailableOn(sides.SidePlayers(side, slot), RosterDay()) ? 1 : 0;
    sides.UsedInGame(side, slot) = out;
    sides.PlayerAvailability(side, slot) = out;
  }
  RosterScreen().RosterDateBusy = false;
  // The scores are refreshed first because PlayedSinceRecentDates searches them. Fatigue is
  // recalculated only when it finds no game of the team since the first recent date.
  store::RefreshGameScores();
  if (!PlayedSinceRecentDates(sides.SideTeam[side])) loading::UpdateTeamFatigue(side);
}

void RosterSaveDailyLineup() {
  const store::LeagueTables& league = store::League();
  if (league.SelectedDay < 1 || league.SelectedDay > 31) {
    Beep();
    return;
  }
  const int side = Side();
  int game = 1;
  // With a doubleheader, "no" saves to game 1; with one game or none the question is skipped and
  // game 1 is used.
  if (GamesOnRosterDate(Team()) > 1 &&
      Ask("There are two games scheduled for this day. Save lineups for game 2?")) {
    game = 2;
  }
  const game::GameCounts& c = game::Game().Counts;
  for (int spot = 1; spot <= 9; ++spot) {
    WriteDailyEntry(Team(), league.SelectedMonth, league.SelectedDay, spot, game,
                    {c.BattingOrder(side, spot), c.BattingOrderPosition(side, spot)});
  }
  // Spot 10 takes the pitcher from the fielders, whether or not he bats. If he bats ninth he is
  // therefore stored twice, in spots 9 and 10.
  WriteDailyEntry(Team(), league.SelectedMonth, league.SelectedDay, 10, game, {c.Fielders(side, 1), 1});
}

void RosterLoadDailyLineup() {
  const store::LeagueTables& league = store::League();
  const int month = league.SelectedMonth;
  const int day = league.SelectedDay;
  if (day < 1 || day > 31) {
    Beep();
    return;
  }
  const int side = Side();
  const int team = Team();
  int game = 1;
  // The question is the reverse of the one asked when saving: here "no" chooses game 2.
  if (GamesOnRosterDate(team) > 1 &&
      !Ask("There are two games scheduled for this day. Use game 1?", "Game Choice?")) {
    game = 2;
  }
  game::GameState& g = game::Game();
  g.Lineup.LineupSpotCount[side] = 10;
  // Checked before ClearCard, so a lineup refused for its designated hitter, position 10, leaves
  // the batting order and fielders as they were.
  if (g.GameInProgress && !g.Lineup.UseDHThisGame) {
    for (int spot = 1; spot <= 10; ++spot) {
      if (ReadDailyEntry(team, month, day, spot, game).Position == 10) {
        Tell("This lineup contains a DH!", "Warning!");
        return;
      }
    }
  }
  ClearCard(side);
  game::GameCounts& c = g.Counts;
  store::LoadedSides& sides = store::Sides();
  for (int spot = 1; spot <= 10; ++spot) {
    const DailyEntry entry = ReadDailyEntry(team, month, day, spot, game);
    const bool teamPlayer = entry.Slot >= 1 && entry.Slot <= 100 && sides.SidePlayers(side, entry.Slot).Team == team &&
                            sides.SidePlayers(side, entry.Slot).PlayerId != 0;
    if (!teamPlayer) {
      // The slot is kept but its position is set to 0 in the store, so a player no longer on the
      // team stops counting as this game's starter or fielder.
      WriteDailyEntry(team, month, day, spot, game, {entry.Slot, 0});
      continue;
    }
    // Spots are taken in order and a player already in the card is skipped, so the first of two
    // entries wins. A pitcher batting ninth is also put into row 10 below, and his second entry in
    // spot 10 then falls out here.
    if (entry.Position < 1 || entry.Position > 10 || InCard(side, entry.Slot)) continue;
    // During a game a player marked as used cannot come back; his spot stays empty.
    if (g.GameInProgress && sides.UsedInGame(side, entry.Slot) == 1) continue;
    c.BattingOrder(side, spot) = entry.Slot;
    c.BattingOrderPosition(side, spot) = entry.Position;
    c.Fielders(side, entry.Position) = entry.Slot;
    // The pitcher goes into row 10 as well as his own spot, and that spot is noted for the side.
    // Stored in spot 9 he gives 9, stored only in spot 10 he gives 10.
    if (entry.Position == 1) {
      c.BattingOrder(side, 10) = entry.Slot;
      c.BattingOrderPosition(side, 10) = 1;
      g.Lineup.DesignatedHitterSpot[side] = spot;
    }
  }
  // Runs last because it works on the completed card.
  manager::ApplyActualLineupCorrections(side, team);
}

void LoadLineupForDate() {
  const game::GameState& g = game::Game();
  // GameUnderWay bars the change, while GameInProgress alone does not: the loading then applies
  // its in-game checks.
  if (g.GameUnderWay) {
    Tell("You can't change lineups after the game has started!", "Invalid Choice!");
    return;
  }
  if (store::League().LeagueRules.UseDailyLineups != 1) {
    Tell("This league does not use daily lineups!", "Invalid Choice!");
    return;
  }
  RosterLoadDailyLineup();
  // Sent after loading, so that the new card is what goes out.
  if (g.LocalInternetSide > 0) CardServiceTable().SendLineup();
  const int side = Side();
  const int pitcher = g.Counts.Fielders(side, 1);
  // The warnings below need a valid pitcher and a game in progress; on the roster screen alone the
  // loading ends here.
  if (pitcher < 1 || pitcher > store::kRosterSlots || !g.GameInProgress) return;
  const store::SideFatigueTables& f = store::FatigueTables();
  const std::string name = FirstAndLast(side, pitcher);
  // The short-rest flag goes first, so at most one warning appears. Without it, an estimate of 79
  // pitches warns and 80 does not.
  if (f.EstimatedPitchCountFlag(side, pitcher) == 1) {
    Tell(name + " is pitching on short rest!", "Starting Pitcher Warning!");
  } else if (f.EstimatedPitchCount(side, pitcher) < 80) {
    Tell(name + " may not last long!", "Starting Pitcher Warning!");
  }
}

void UpdateCalendarDates() {
  const int team = store::Cursor().CurrentTeam;
  if (team < 1 || team > 80) return;
  store::ManagerRecord& manager = store::Managers(team);
  // The date is noted in the record in memory; this function does not write the file.
  manager.CurrentMonth = static_cast<std::uint8_t>(store::League().SelectedMonth);
  manager.CurrentDay = static_cast<std::uint8_t>(store::League().SelectedDay);
  // During a game ResetDate returns at once, so then only the noted date changes.
  ResetDate();
}

}  // namespace zephra::teams
