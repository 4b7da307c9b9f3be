/*
 * Decides whether a main menu entry may open its window, and loads the data that the decision or
 * the window needs. The checks read the shared league tables, so those that depend on stored
 * schedules, scores or brackets load them first. Some have lasting effects beyond the answer: they
 * can end an internet game, clear the game in progress or load a team into side one.
 */
#include "shell/main_menu_checks.h"

#include <string>

#include "game/state.h"
#include "narration/reference/historical_colors.h"
#include "platform/dialogs.h"
#include "shell/button_bar_ops.h"
#include "shell/menus/internet_menu.h"
#include "store/league/schedule/game_scores.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/playoffs.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/team_files.h"
#include "store/setup/setup_file.h"

namespace zephra::shell {

namespace {

using platform::Tell;

// The lowest league team of 1..last, 0 when none.
int LowestLeagueTeam(int last) {
  // Returns the first match, so the result is the lowest team only as long as kTeamNumbers runs in
  // ascending order.
  for (const int team : store::kTeamNumbers) {
    if (team <= last && InLeague(team)) return team;
  }
  return 0;
}

}  // namespace

bool LeagueHasTeams(std::string_view text) {
  if (AnyLeagueTeam()) return true;
  Tell(text);
  return false;
}

bool PlayoffBracketsFilled() {
  store::LoadPlayoffs();
  const store::LeagueTables& league = store::League();
  for (int b = 1; b <= store::kBracketCount; ++b) {
    for (int s = 0; s <= 15; ++s) {
      // One team on either side of one series is enough; the brackets need not be complete.
      if (league.Playoffs[b].SeriesTeamA[s] > 0 || league.Playoffs[b].SeriesTeamB[s] > 0) return true;
    }
  }
  Tell("The playoff brackets are empty!");
  return false;
}

bool EnoughGamesToSynchronize() {
  store::LoadGameScores();
  if (store::League().GameScoreCount > 1) return true;
  Tell("There must be more than one played game to use this function!");
  return false;
}

bool ScheduleEditAccepted() {
  store::LoadSetupFile();
  store::LoadSchedule();
  const store::LeagueTables& league = store::League();
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    // The first played game settles it: the user is asked once and the answer is returned. A
    // schedule with none is accepted without a question.
    if (!store::HasStatus(league.Schedule[n], 'P')) continue;
    constexpr std::string_view kPlayed = "Warning: Games have already been played! Continue?";
    return platform::Ask(kPlayed, kPlayed, platform::DialogIcon::Critical);
  }
  return true;
}

bool EraEditAccepted() {
  return platform::Ask("Warning: Changing era info has a significant impact on game results!\r\rContinue?",
                       "WARNING!", platform::DialogIcon::Critical);
}

bool LeagueIsBlank() {
  if (!AnyLeagueTeam()) return true;
  Tell("This Tool Is Only Available For Blank Leagues.");
  return false;
}

bool InternetDropAccepted() {
  game::GameState& g = game::Game();
  // With no connection there is nothing to drop, so the answer is yes without asking.
  if (!g.IsInternetHost && !g.IsInternetClient) return true;
  if (!platform::CurrentDialogs().AskYesNo("Disconnect From Internet Opponent And View Rosters?", "Disconnect?")) {
    return false;
  }
  // Yes ends the internet game: the connection closes with the flags.
  DisconnectInternet();
  return true;
}

bool TeamReportsReady() {
  store::LoadLeagueTeams();
  store::LoadSchedule();
  store::LoadGameScores();
  return LeagueHasTeams("This league does not contain any teams!");
}

bool ManagersReady() {
  // Cleared before the team check, so it stays false even when the entry is then refused.
  game::Game().GameInProgress = false;
  if (LowestLeagueTeam(80) == 0) {
    Tell("No teams available!");
    return false;
  }
  for (const int team : store::kTeamNumbers) store::LoadManagerRecords(team);
  // Cannot be 0 here: the check above found a team up to 80, and the wider limit of 240 admits
  // that team too.
  LoadIntoSideOne(LowestLeagueTeam(240));
  return true;
}

bool TransactionsReady() {
  // Comes first so that a No leaves side one as it was; loading a team would replace what the
  // internet game has there.
  if (!InternetDropAccepted()) return false;
  const int team = LowestLeagueTeam(80);
  if (team == 0) {
    Tell("This function is only available in a league with teams!");
    return false;
  }
  LoadIntoSideOne(team);
  return true;
}

void ImportHistoricalColorsAsked() {
  if (!platform::CurrentDialogs().AskYesNo(
          "Import historical team colors from '" + std::string(narration::kHistoricalColorsFile) + "'?",
          "Import Colors?")) {
    return;
  }
  narration::ApplyHistoricalColors();
}

}  // namespace zephra::shell
