/*
 * Guards the button bar against overlapping clicks and prepares the league for scheduled play,
 * standings and comparison. Preparation asks its questions, reads the league's files into the
 * shared store and clears run flags left by earlier play. Loops over teams load each one into side
 * 1, because the saving and tallying that follow work on that side, so one team must be finished
 * before the next is loaded. Marks kept in the league rules stop the legacy question and the
 * resaving of teams from being repeated.
 */
#include "shell/button_bar_ops.h"

#include "loading/team_load.h"
#include "game/run_flags.h"
#include "game/state.h"
#include "platform/dialogs.h"
#include "reports/report_router.h"
#include "reports/standings_report.h"
#include "reports/state.h"
#include "season/autoplay/autoplay_state.h"
#include "shell/menu_reports/league_menus.h"
#include "store/state/cursors.h"
#include "store/eras_parks/park_loader.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/league/schedule/game_scores.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/news.h"
#include "store/league/schedule/schedule.h"
#include "store/basics/report_file.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_file.h"
#include "store/state/sides.h"
#include "store/stats/teams/team_totals.h"

namespace zephra::shell {

namespace {

// Set by a click that was taken and cleared by EndBarClick alone; a handler that leaves without
// that call keeps the bar refusing clicks.
bool barBusy = false;
constexpr int kTeamsResaved = 99;

// A rolled legacy league whose rosters were not touched since the roll
// asks once before play; true to go on.
bool LegacyRostersAccepted() {
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  if (rules.LegacySeasonNumber <= 1 || rules.LegacyRostersChanged != 0) return true;
  if (!platform::Ask("Roster changes have not been made since creating this Legacy League. "
                     "Rosters and depth may not be complete!\r\rContinue?",
                     "Please Confirm!", platform::DialogIcon::Critical)) {
    // A No leaves the mark at 0, so the question comes again at the next attempt; a Yes is saved
    // with the rules and ends it for this league.
    return false;
  }
  rules.LegacyRostersChanged = 1;
  store::SaveLeagueRules();
  return true;
}

// Every league team goes once through the load's corrections and is
// written back before the league's first scheduled game.
void ResaveAllTeamsOnce() {
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  if (rules.TeamsResavedMark == kTeamsResaved) return;
  game::Game().GameInProgress = false;
  for (const int team : store::kTeamNumbers) {
    if (!InLeague(team)) continue;
    LoadIntoSideOne(team);
    loading::SaveTeam(1);
  }
  // Set after the loop, so a run that breaks off midway starts over with the first team next time.
  rules.TeamsResavedMark = kTeamsResaved;
  store::SaveLeagueRules();
}

}  // namespace

// The number is checked first, so the team table is not asked for a number that is no team's.
bool InLeague(int team) { return store::IsTeamNumber(team) && store::Teams(team).InLeague == 1; }

void LoadIntoSideOne(int team) {
  loading::LoadTeam(team, 1);
  // What follows works on side 1.
  store::PointCursorAt(team, 1);
}

bool BeginBarClick(bool busyPointer) {
  // A refused click returns before anything is changed, so side 2 and the autoplay timer keep
  // their state.
  if (barBusy || game::Game().GameInProgress || busyPointer) return false;
  barBusy = true;
  store::Sides().SideTeam[2] = 0;
  season::RunState().AutoPlayTimerOn = false;
  return true;
}

void EndBarClick() { barBusy = false; }
bool BarBusy() { return barBusy; }

bool AnyLeagueTeam() {
  for (const int team : store::kTeamNumbers) {
    if (InLeague(team)) return true;
  }
  return false;
}

std::string TeamsOverRosterLimit() {
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  // A limit outside 1..99 counts as no limit, and the caller gets the same empty text as when no
  // team is over.
  if (rules.FullRosterLimit < 1 || rules.FullRosterLimit > 99 || rules.RequireRosterLimit != 1) return {};
  store::LeaguePlayerTables& players = store::PlayerTables();
  std::string list;
  for (const int team : store::kTeamNumbers) {
    if (!InLeague(team)) continue;
    int count = 0;
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      const int player = store::Teams(team).Roster[slot];
      // A slot counts when its player exists and his own record names this team too; a slot left
      // pointing at a player of another team adds nothing.
      if (player > 0 && player <= static_cast<int>(players.Players.size()) &&
          players.LeaguePlayers(player).Team == team) {
        ++count;
      }
    }
    if (count > rules.FullRosterLimit) list += store::Teams(team).City.Str() + ", ";
  }
  // Each city was added with ", " behind it, so the last two characters become the full stop:
  // "Boston, Chicago, " turns into "Boston, Chicago."
  if (!list.empty()) list.replace(list.size() - 2, 2, ".");
  return list;
}

ScheduledPlay PrepareScheduledPlay(bool fromBarButton) {
  // Asked before any file is read, so a No leaves the loaded league and the run flags as they
  // were.
  if (!LegacyRostersAccepted()) return ScheduledPlay::Stopped;
  game::Run().NewsRefreshed = false;
  store::LoadNews();
  if (!fromBarButton) store::LoadParks();
  store::LoadSetupFile();
  store::LoadGameScores();
  game::Game().GameOver = false;
  game::Game().GameInProgress = false;
  store::LoadSchedule();
  if (fromBarButton) {
    const std::string over = TeamsOverRosterLimit();
    // The roster question comes after the reads but before the teams are resaved, so a No here
    // writes no team.
    if (!over.empty() && !platform::Ask("Teams over MAX roster limit!\r\r" + over + "\r\rProceed To Play?",
                                        "Proceed To Play?", platform::DialogIcon::Critical)) {
      return ScheduledPlay::OverRosterLimit;
    }
  }
  season::RunState().AutoPlayTimerOn = false;
  // A tile's "Auto" game of an earlier opening does not keep the next run's
  // closing message back.
  season::RunState().SingleGameRun = false;
  game::Run().AutoPlayActive = false;
  game::Game().PlayWithoutScreen = false;
  ResaveAllTeamsOnce();
  return ScheduledPlay::Open;
}

void ShowReplayStandings() {
  // The report kind is shared state that is set before the standings are shown.
  reports::Report().ReportKind = "DATA";
  ShowStandings(reports::StandingsView::Replay);
}

void TallyAllTeamTotals() {
  store::LoadSetupFile();
  for (const int team : store::kTeamNumbers) {
    if (!InLeague(team)) continue;
    LoadIntoSideOne(team);
    // Stat set 2 is tallied and stat set 1 reset; the loop leaves the cursor on set 1, and the
    // next team's load points it at that team.
    store::Cursor().StatSet = 2;
    store::TallyTeamTotals();
    store::Cursor().StatSet = 1;
    store::ResetTeamTotals();
  }
}

}  // namespace zephra::shell
