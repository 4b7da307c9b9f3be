// "BBPLAYER" on the first start's image, where the loaded team was never
// loaded: the roster's players read as a team load reads them, then the
// position and pitching depth charts its first load builds from them,
// written at once with both manager records.
#include "fuzz/harness/loaded_team.h"
#include "fuzz/harness/program_steps.h"
#include "fuzz/harness/target.h"
#include "loading/team_load_steps.h"
#include "manager/default_settings.h"
#include "store/records/players/player_record.h"
#include "store/state/state.h"
#include "store/team_load/team_load_steps.h"
#include "store/team_load/team_saver.h"

namespace zephra::fuzz {
namespace {

// The records the input holds, the team's players.
constexpr int kRecords = 8;

const Registration kTarget(__FILE__, {.From = Start::First,
                                      .Where = Folder::League,
                                      .File = store::kPlayerFile,
                                      .WindowFrom = 0,
                                      .MaxLength = kRecords * store::kPlayerRecordLength,
                                      .Use = [](auto) {
                                        RestoreTeamRecords();
                                        KeepInputPlayersOnly(kRecords);
                                        store::ReadRosterPlayers(store::Teams(kLoadedTeam), loading::ServedRepairContext(store::Folders().LeagueFolder));
                                        manager::SetDefaultPositionDepthCharts();
                                        manager::SetDefaultPitchingDepthChart();
                                        store::WriteManagerStepAtLoad(true, store::Folders().LeagueFolder);
                                      }});

}  // namespace
}  // namespace zephra::fuzz
