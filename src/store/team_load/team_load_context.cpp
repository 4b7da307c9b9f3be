/*
 * Gathers what player repairs need to know about the team, the league rules and the game under way
 * into one context. TeamRepairContext reads shared state through the cursor, so CurrentTeam and
 * CurrentSide must be set before it is called.
 */
#include "store/team_load/team_load_steps.h"

#include <cctype>

#include "store/state/game_facts.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/state.h"

namespace zephra::store {

bool IsGameSide(int side) { return side == 1 || side == 2; }

std::string LeagueFolderNameUpper(const std::filesystem::path& leagueFolder) {
  std::filesystem::path folder = leagueFolder;
  // A path with a trailing separator has an empty filename; stepping to the parent makes
  // Leagues/Demo/ give DEMO, as Leagues/Demo does.
  if (!folder.empty() && folder.filename().empty()) folder = folder.parent_path();
  std::string name = folder.filename().string();
  // toupper is undefined for negative values, which a plain char may hold, hence the cast to
  // unsigned char.
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

PlayerRepairContext TeamRepairContext(const std::filesystem::path& folder) {
  const int teamNumber = Cursor().CurrentTeam;
  const TeamRecord& team = Teams(teamNumber);
  const GameFacts& game = CurrentGameFacts();
  const LeagueRulesRecord& rules = League().LeagueRules;
  const TeamLoadFlags& flags = LoadFlags();
  PlayerRepairContext context;
  context.TeamNumber = teamNumber;
  context.SideTeam = Sides().SideTeam[Cursor().CurrentSide];
  context.TeamSeason = team.Season;
  context.TeamLeague = team.League;
  context.TeamHomePark = team.HomePark;
  context.TeamCity = team.City.Raw();
  context.TeamHasPlayed = team.Wins != 0 || team.Losses != 0;
  context.LeagueFolder = folder;
  context.ProjectionLeague = LeagueFolderNameUpper(folder).ends_with("PROJECTION");
  // RepairTeamPlayer relies on this to recalculate the steal jump, so the cursor must be on each
  // player repaired with this context.
  context.AtCursorSlot = true;
  AvailabilityRules& r = context.Rules;
  r.Today = {game.CurrentMonth, game.CurrentDay};
  r.InGame = game.GameInProgress;
  // The game type counts only while a game is in progress.
  r.Exhibition = game.GameInProgress && game.GameType == GameKind::Exhibition;
  r.UseTransactionDates = rules.UseTransactionDates == 1;
  r.NoAdditionalTransactionDates = rules.NoAdditionalTransactionDates != 0;
  r.ExhibitionRosterRules = rules.ExhibitionRosterRules == 1;
  r.TransactionStatsRun = flags.TransactionStatsRun;
  r.TransactionImportRun = flags.TransactionImportRun;
  return context;
}

}  // namespace zephra::store
