// "BBRULES" on the settled image: the league's rules as opening the league
// reads them, brought up to date with the schedule file name, photo folder
// and roster limits set from them, then the team-load steps that act on
// them: the team players' availability dates and repairs, and fatigue with
// the catchers' limit.
#include "fuzz/harness/loaded_team.h"
#include "fuzz/harness/program_steps.h"
#include "fuzz/harness/target.h"
#include "loading/team_load_steps.h"
#include "store/league/open/league_opening.h"
#include "store/records/league/league_rules_record.h"
#include "store/state/state.h"
#include "store/team_load/team_load_steps.h"

namespace zephra::fuzz {
namespace {

const Registration kTarget(__FILE__, {.From = Start::Settled,
                                      .Where = Folder::League,
                                      .File = store::kRulesFile,
                                      .WindowFrom = 0,
                                      .MaxLength = store::kRulesRecordLength,
                                      .Use = [](auto) {
                                        RestoreTeamRecords();
                                        RestorePlayers();
                                        store::ReadLeagueRules(store::GatherLeagueTeams());
                                        store::TeamRecord& team = store::Teams(kLoadedTeam);
                                        loading::RepairRosterPlayers(team, loading::ServedRepairContext(store::Folders().LeagueFolder));
                                        loading::SetRosterFatigue(team);
                                      }});

}  // namespace
}  // namespace zephra::fuzz
