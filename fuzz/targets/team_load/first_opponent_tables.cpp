// "BBPlayer2" on the first start's image, where the loaded team was never
// loaded: the roster's players read, then their extended records from the
// input with their first upgrades, and the opponent tables of "BBPlayer3"
// checked against the older ones they carry and built from them.
#include "fuzz/harness/loaded_team.h"
#include "fuzz/harness/program_steps.h"
#include "fuzz/harness/target.h"
#include "loading/team_load_steps.h"
#include "store/records/players/player_record2.h"
#include "store/state/state.h"
#include "store/team_load/team_load_steps.h"

namespace zephra::fuzz {
namespace {

// The records the input holds, the team's players.
constexpr int kRecords = 4;

const Registration kTarget(__FILE__, {.From = Start::First,
                                      .Where = Folder::League,
                                      .File = store::kPlayerFile2,
                                      .WindowFrom = 0,
                                      .MaxLength = kRecords * store::kPlayerRecord2Length,
                                      .Use = [](auto) {
                                        RestoreTeamRecords();
                                        KeepInputPlayersOnly(kRecords);
                                        store::TeamRecord& team = store::Teams(kLoadedTeam);
                                        const store::PlayerRepairContext context = loading::ServedRepairContext(store::Folders().LeagueFolder);
                                        store::ReadRosterPlayers(team, context);
                                        store::ReadRosterPlayers2(team, context);
                                        store::ReadRosterPlayers3(team, store::Folders().LeagueFolder);
                                      }});

}  // namespace
}  // namespace zephra::fuzz
