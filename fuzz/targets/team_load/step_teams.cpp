// "Teamdata" on the settled image: the loaded team's record as the league's
// team table reads, repairs and saves it, the usage factors and division
// counts worked out from it, then the team load's own read and repairs,
// its roster's record numbers read from "BBPLAYER-Playoff", and its park
// made the game's.
#include "fuzz/harness/loaded_team.h"
#include "fuzz/harness/park_steps.h"
#include "fuzz/harness/program_steps.h"
#include "fuzz/harness/target.h"
#include "loading/team_load_steps.h"
#include "store/league/teams/league_team_loader.h"
#include "store/records/teams/team_record.h"
#include "store/state/state.h"
#include "store/team_load/team_load_steps.h"

namespace zephra::fuzz {
namespace {

const Registration kTarget(__FILE__, {.From = Start::Settled,
                                      .Where = Folder::League,
                                      .File = store::kTeamFile,
                                      .WindowFrom = (kLoadedTeam - 1) * store::kTeamRecordLength,
                                      .MaxLength = store::kTeamRecordLength,
                                      .Use = [](auto) {
                                        RestoreTeamRecords();
                                        store::LoadLeagueTeam(kLoadedTeam);
                                        store::ComputeTeamUsageFactors();
                                        store::CountDivisionTeams();
                                        loading::LoadTeamRecordSteps(store::Folders().LeagueFolder, kLoadedTeam, 1);
                                        store::ReadRosterPlayoffStats(store::Teams(kLoadedTeam), store::Folders().LeagueFolder);
                                        UseParksForGame();
                                      }});

}  // namespace
}  // namespace zephra::fuzz
