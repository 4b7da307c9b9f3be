// "Teamdata": the league's team table, then one team loaded for a game.
#include "fuzz/harness/program_steps.h"
#include "fuzz/harness/target.h"
#include "store/league/teams/league_team_loader.h"
#include "store/records/teams/team_record.h"

namespace zephra::fuzz {
namespace {

const Registration kTarget(__FILE__, {.Where = Folder::League,
                                      .File = store::kTeamFile,
                                      .MaxLength = 60 * store::kTeamRecordLength,
                                      .Use = [](auto) {
                                        store::LoadLeagueTeams();
                                        LoadGameSide();
                                      }});

}  // namespace
}  // namespace zephra::fuzz
