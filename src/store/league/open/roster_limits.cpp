/*
 * Works out how many players and pitchers a team may carry on the current league date and stores
 * both limits in the league tables. Each limit starts from the opening-day choice, and later
 * stages of the season replace it in turn.
 */
#include "store/league/open/roster_limits.h"

#include "store/state/game_facts.h"
#include "store/league/teams/league_teams_view.h"
#include "store/state/state.h"

namespace zephra::store {

int LastDayOfMonth(int month) {
  if (month == 2) return 28;
  if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
  return 31;
}

namespace {

int GamesOfTeamOn(int team, int month, int day) {
  const LeagueTables& league = League();
  int count = 0;
  for (int game = 1; game <= league.ScheduleCount; ++game) {
    const ScheduleRecord& g = league.Schedule[game];
    if (g.Month == month && g.Day == day && (g.VisitorTeam == team || g.HomeTeam == team)) ++count;
  }
  return count;
}

}  // namespace

void SetRosterLimits() {
  LeagueTables& league = League();
  LeagueRulesRecord& rules = league.LeagueRules;
  const GameFacts& game = CurrentGameFacts();

  if (rules.MidSeasonMonth == 0) rules.MidSeasonDay = 0;
  // A month without a day means its last day, so month 7 becomes July 31; the filled-in day stays
  // in the rules record.
  if (rules.MidSeasonMonth != 0 && rules.MidSeasonDay == 0) {
    rules.MidSeasonDay = static_cast<std::uint8_t>(LastDayOfMonth(rules.MidSeasonMonth));
  }
  const int month = game.GameInProgress ? game.CurrentMonth : league.SelectedMonth;
  const int day = game.GameInProgress ? game.CurrentDay : league.SelectedDay;
  const bool midSeason = rules.MidSeasonMonth != 0 && rules.MidSeasonDay != 0 &&
                         (month > rules.MidSeasonMonth ||
                          (month == rules.MidSeasonMonth && day >= rules.MidSeasonDay));
  const bool playoffGame = game.GameInProgress && game.PlayoffGame;

  // The last matching stage wins: playoffs over September, September over mid-season. A choice of
  // 11 gives 25 players.
  int active = rules.RosterLimitChoice + 14;
  if (midSeason) active = rules.MidSeasonRosterLimitChoice + 14;
  if (month >= 9) active = rules.SeptemberRosterLimitChoice + 14;
  if (playoffGame) active = rules.PlayoffRosterLimitChoice + 14;
  // Choice 0 leaves the sum at 14, which stands for no limit.
  if (active == 14) {
    active = 101;
  } else if (active > 45) {
    active = 45;
  }

  int pitchers = rules.PitcherMaxOpeningDay + 4;
  if (midSeason) pitchers = rules.PitcherMaxMidSeason + 4;
  if (month >= 9) pitchers = rules.PitcherMaxSeptember + 4;
  if (playoffGame) pitchers = rules.PitcherMaxPlayoffs + 4;
  // Pitchers count from 4, so choice 0 again means no limit and choice 6 gives 10.
  if (pitchers <= 4) {
    pitchers = 101;
  } else if (pitchers > 45) {
    pitchers = 45;
  }

  if (rules.DoubleheaderExtraPlayers != 0 && (game.GameInProgress || (month > 0 && day > 0))) {
    const int team = game.GameInProgress ? SideTeamNumber(1) : Cursor().CurrentTeam;
    // Added after the cap, so 45 with one extra player becomes 46. The pitcher limit does not
    // change.
    if (team > 0 && GamesOfTeamOn(team, month, day) >= 2) active += rules.DoubleheaderExtraPlayers;
  }
  league.ActiveRosterLimit = active;
  league.PitcherLimit = pitchers;
}

}  // namespace zephra::store
