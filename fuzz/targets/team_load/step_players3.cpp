// "BBPlayer3" on the settled image: the opponent tables of the roster read
// and checked against the older tables of "BBPlayer2", built again where
// they must be.
#include "fuzz/harness/loaded_team.h"
#include "fuzz/harness/program_steps.h"
#include "fuzz/harness/target.h"
#include "store/records/players/player_record3.h"
#include "store/state/state.h"
#include "store/team_load/team_load_steps.h"

namespace zephra::fuzz {
namespace {

// The records the input holds, the team's players.
constexpr int kRecords = 3;

const Registration kTarget(__FILE__, {.From = Start::Settled,
                                      .Where = Folder::League,
                                      .File = store::kPlayerFile3,
                                      .WindowFrom = 0,
                                      .MaxLength = kRecords * store::kPlayerRecord3Length,
                                      .Use = [](auto) {
                                        RestoreTeamRecords();
                                        KeepInputPlayersOnly(kRecords);
                                        store::ReadRosterPlayers3(store::Teams(kLoadedTeam), store::Folders().LeagueFolder);
                                      }});

}  // namespace
}  // namespace zephra::fuzz
