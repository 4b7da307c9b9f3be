/*
 * Answers questions about single teams and sides from the live team tables, with a neutral result
 * for numbers out of range. Asking for a time zone can also assign one and write the manager
 * record.
 */
#include "store/league/teams/league_teams.h"
#include "store/league/teams/league_teams_view.h"
#include "store/league/teams/team_files.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/load_services.h"
#include "store/state/sides.h"

namespace zephra::store {

namespace {

constexpr std::uint8_t kTimeZoneStamp = 55;

}  // namespace

TeamFacts LeagueTeamFacts(int team) {
  // This range check also accepts the unused rows 81..200, unlike IsTeamNumber below.
  if (!LeagueTeamTables().Teams.Contains(team)) return {};
  const TeamRecord& record = Teams(team);
  return {record.Season, record.InLeague == 1, record.Abbreviation.Str(), record.City.Str()};
}

void SetLeagueTeamAbbreviation(int team, std::string_view abbreviation) {
  if (LeagueTeamTables().Teams.Contains(team)) Teams(team).Abbreviation.Set(abbreviation);
}

int SideTeamNumber(int side) { return Sides().SideTeam.Contains(side) ? Sides().SideTeam[side] : 0; }

int HomeTeamTimeZone(int team) {
  // The number comes from a league file; numbers between the leagues' blocks
  // have table rows but no manager record to write.
  if (!IsTeamNumber(team)) return 0;
  ManagerRecord& manager = Managers(team);
  if (manager.TimeZoneStamp != kTimeZoneStamp || manager.TimeZone > 10) {
    manager.TimeZoneStamp = kTimeZoneStamp;
    LoadServiceTable().SetTeamTimeZone(team);
    WriteManagerRecord(team);
  }
  // Values 4 to 10 are not reassigned above, only reported as 0: a stamped 7 stays 7 in the
  // record.
  return manager.TimeZone <= 3 ? manager.TimeZone : 0;
}

}  // namespace zephra::store
