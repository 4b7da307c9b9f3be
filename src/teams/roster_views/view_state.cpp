/*
 * Works out once per fill what the rows of the roster grid share, and keeps it in a single
 * RosterViewState. PrepareRosterViews has to run before the rows are filled and again whenever the
 * team or tab changes, because it reads the team from the store's cursor and clears the legends.
 * It scans the schedule and the playoff brackets for that team. Its results go partly into the
 * view state and partly into the roster screen's own state.
 */
#include "teams/roster_views/view_state.h"

#include <algorithm>

#include "store/state/cursors.h"
#include "store/formulas/usage/usage_penalty_levels.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "teams/roster/roster_state.h"
#include "teams/roster_views/usage_columns.h"

namespace zephra::teams {

namespace {

// A bracket numbers its 15 series in order: 1..8 are round 1, 9..12 round 2, 13 and 14 round 3,
// and 15 the final round 4.
int RoundOfSeries(int series) { return series <= 8 ? 1 : series <= 12 ? 2 : series <= 14 ? 3 : 4; }

bool PlaysInSeries(const store::PlayoffsRecord& bracket, int series, int team) {
  return bracket.SeriesTeamA[series] == team || bracket.SeriesTeamB[series] == team;
}

// Being entered in a series is enough; no playoff game needs to have been played.
bool PlayoffsUnderwayFor(int team) {
  const store::LeagueTables& league = store::League();
  for (int b = 1; b <= 4; ++b) {
    for (int series = 1; series <= 15; ++series) {
      if (PlaysInSeries(league.Playoffs[b], series, team)) return true;
    }
  }
  return false;
}

int UnplayedGamesOf(int team) {
  const store::LeagueTables& league = store::League();
  int count = 0;
  for (int g = 1; g <= league.ScheduleCount; ++g) {
    const store::ScheduleRecord& game = league.Schedule[g];
    if (game.VisitorTeam != team && game.HomeTeam != team) continue;
    // A game with either status counts once.
    if (store::HasStatus(game, 'U') || store::HasStatus(game, 'N')) ++count;
  }
  return count;
}

void MarkPlayedDates(RosterViewState& views, int team) {
  views.PlayedDates = {};
  const store::LeagueTables& league = store::League();
  for (int g = 1; g <= league.ScheduleCount; ++g) {
    const store::ScheduleRecord& game = league.Schedule[g];
    if ((game.VisitorTeam != team && game.HomeTeam != team) || !store::HasStatus(game, 'P')) continue;
    // The dates index a fixed 13 by 32 array, so a game with a month or day out of range is
    // skipped rather than written outside it.
    if (game.Month >= 1 && game.Month <= 12 && game.Day >= 1 && game.Day <= 31) {
      views.PlayedDates[static_cast<std::size_t>(game.Month)][static_cast<std::size_t>(game.Day)] = true;
    }
  }
}

// Row 0 holds the regular-season penalties and row 1 those of the playoffs.
UsageLevels LevelsOfRow(const store::LeagueRulesRecord& rules, int row) {
  return {store::LowestPenaltyLevel(rules.BatUsagePenalties, row),
          store::LowestPenaltyLevel(rules.PitchUsagePenalties, row),
          store::LowestPenaltyLevel(rules.StartUsagePenalties, row)};
}

}  // namespace

// The one instance lives as long as the program, so its contents stay from one fill to the next
// until PrepareRosterViews resets them.
RosterViewState& RosterViews() {
  static RosterViewState state;
  return state;
}

int PlayoffMaxGamesOf(int team) {
  const store::LeagueTables& league = store::League();
  int games = 0;
  for (int b = 1; b <= store::kBracketCount; ++b) {
    const store::PlayoffsRecord& bracket = league.Playoffs[b];
    for (int series = 1; series <= 15; ++series) {
      // A series needing 4 wins lasts at most 2 * 4 - 1 = 7 games. A team entered in a first round
      // of 3 wins and a second of 4 gets 5 + 7 = 12.
      if (PlaysInSeries(bracket, series, team)) games += 2 * bracket.RoundWins[RoundOfSeries(series)] - 1;
    }
  }
  return games;
}

void PrepareRosterViews(int tab) {
  RosterScreenState& screen = RosterScreen();
  RosterViewState& views = RosterViews();
  const int team = store::Cursor().CurrentTeam;
  // Only ever sets the flag; a true value already on the screen state stays. It must be settled
  // before the levels in force are chosen below.
  if (PlayoffsUnderwayFor(team)) screen.PlayoffsUnderway = true;
  // Never below 1, even for a team without played or unplayed games.
  screen.SeasonGamesTotal = std::max(1, screen.SeasonGamesPlayed + UnplayedGamesOf(team));
  screen.PlayoffMaxGames = PlayoffMaxGamesOf(team);
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  views.InForce = LevelsOfRow(rules, screen.PlayoffsUnderway ? 1 : 0);
  views.Regular = LevelsOfRow(rules, 0);
  // The factors are indexed by team number, so any other value takes the neutral factor 1.
  views.TeamFactor = store::IsTeamNumber(team) ? store::LeagueTeamTables().TeamUsageFactors[team] : 1;
  views.RestLegend = false;
  views.CatcherRestLegend = false;
  views.ShortRestLegend = false;
  MarkPlayedDates(views, team);
  views.Frame = {};
  // Both are reset first, so tabs other than 6 and 7 end with a hidden frame and zero levels.
  views.Shown = {0, 0, 0};
  if (tab == 6 || tab == 7) views.Frame = BuildUsageRulesFrame(views.Shown);
}

}  // namespace zephra::teams
