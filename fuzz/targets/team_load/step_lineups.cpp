// "BBManager" on the settled image: the loaded team's lineup record (record
// t + 80), read with its manager record by the team load, upgraded and
// checked against the roster, and the steps that finish the load from it.
#include "fuzz/harness/loaded_team.h"
#include "fuzz/harness/program_steps.h"
#include "fuzz/harness/target.h"
#include "loading/team_load_steps.h"
#include "store/records/teams/manager_record.h"
#include "store/team_load/team_load_steps.h"

namespace zephra::fuzz {
namespace {

const Registration kTarget(__FILE__, {.From = Start::Settled,
                                      .Where = Folder::League,
                                      .File = store::kManagerFile,
                                      .WindowFrom = (kLoadedTeam + store::kLineupRecordOffset - 1) *
                                                    store::kManagerRecordLength,
                                      .MaxLength = store::kManagerRecordLength,
                                      .Use = [](auto) {
                                        RestoreTeamRecords();
                                        RestorePlayers();
                                        RestorePlayers2();
                                        loading::LoadManagerSteps(store::Folders().LeagueFolder, kLoadedTeam, 1);
                                        loading::FinishTeamLoad(store::Folders().LeagueFolder, kLoadedTeam, 1);
                                      }});

}  // namespace
}  // namespace zephra::fuzz
