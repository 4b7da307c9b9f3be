// "BBManager", the manager record of the first team: read for the league
// table and again when the team is loaded for a game.
#include "fuzz/harness/program_steps.h"
#include "fuzz/harness/target.h"
#include "store/league/teams/league_team_loader.h"
#include "store/records/teams/manager_record.h"

namespace zephra::fuzz {
namespace {

const Registration kTarget(__FILE__, {.Where = Folder::League,
                                      .File = store::kManagerFile,
                                      .WindowFrom = 0,
                                      .MaxLength = store::kManagerRecordLength,
                                      .Use = [](auto) {
                                        store::LoadLeagueTeams();
                                        LoadGameSide();
                                      }});

}  // namespace
}  // namespace zephra::fuzz
