// "Baseball-Era.dat" on the settled image: the input is the rows of every
// league for the loaded team's season and the one before, which its
// derivation reads. Only those rows are read, repaired and derived, then
// the steps of a team load that look its players' seasons up: usage
// factors, team-player repairs, fatigue and injury values, park factors.
#include "fuzz/harness/loaded_team.h"
#include "fuzz/harness/park_steps.h"
#include "fuzz/harness/program_steps.h"
#include "fuzz/harness/target.h"
#include "loading/team_load_steps.h"
#include "store/eras_parks/era_table_loader.h"
#include "store/league/teams/league_team_loader.h"
#include "store/records/league/era_record.h"
#include "store/state/state.h"
#include "store/team_load/team_load_steps.h"

namespace zephra::fuzz {
namespace {

constexpr int kFirstSeason = kLoadedSeason - 1;

const Registration kTarget(
    __FILE__, {.From = Start::Settled,
               .Where = Folder::Program,
               .File = store::kEraFile,
               .WindowFrom = (kFirstSeason - store::kFirstEraSeason) * store::kEraLeagues * store::kEraRecordLength,
               .MaxLength = 2 * store::kEraLeagues * store::kEraRecordLength,
               .Use = [](auto) {
                 RestoreTeamRecords();
                 RestorePlayers();
                 store::LoadEraSeasons(kFirstSeason, kLoadedSeason);
                 store::ComputeTeamUsageFactors();
                 store::TeamRecord& team = store::Teams(kLoadedTeam);
                 loading::RepairRosterPlayers(team, loading::ServedRepairContext(store::Folders().LeagueFolder));
                 loading::SetRosterFatigue(team);
                 UseParksForGame();
               }});

}  // namespace
}  // namespace zephra::fuzz
