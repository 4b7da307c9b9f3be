// "BBManager", the manager records of the first teams: read for the league
// table and again when a team is loaded for a game.
#include "fuzz/harness/program_steps.h"
#include "fuzz/harness/target.h"
#include "store/league/league_team_loader.h"
#include "store/records/manager_record.h"

namespace zephra::fuzz {
namespace {

const Registration kTarget(__FILE__, {.Where = Folder::League,
                                      .File = store::kManagerFile,
                                      .WindowFrom = 0,
                                      .MaxLength = 2 * store::kManagerRecordLength,
                                      .Use = [](auto) {
                                        store::LoadLeagueTeams();
                                        LoadGameSide();
                                      }});

}  // namespace
}  // namespace zephra::fuzz
