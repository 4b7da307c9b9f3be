// "BBManager", the lineup record of the first team (record t + 80).
#include "fuzz/harness/program_steps.h"
#include "fuzz/harness/target.h"
#include "store/league/league_team_loader.h"
#include "store/records/manager_record.h"

namespace zephra::fuzz {
namespace {

const Registration kTarget(__FILE__, {.Where = Folder::League,
                                      .File = store::kManagerFile,
                                      .WindowFrom = store::kLineupRecordOffset * store::kManagerRecordLength,
                                      .MaxLength = store::kManagerRecordLength,
                                      .Use = [](auto) {
                                        store::LoadLeagueTeams();
                                        LoadGameSide();
                                      }});

}  // namespace
}  // namespace zephra::fuzz
