// "BBPlayer3" on the settled image: the opponent tables of the roster read
// and checked against the older tables of "BBPlayer2", built again where
// they must be.
#include "fuzz/harness/loaded_team.h"
#include "fuzz/harness/program_steps.h"
#include "fuzz/harness/target.h"
#include "store/records/player_record3.h"
#include "store/state.h"
#include "store/team_load/team_load_steps.h"

namespace zephra::fuzz {
namespace {

const Registration kTarget(__FILE__, {.From = Start::Settled,
                                      .Where = Folder::League,
                                      .File = store::kPlayerFile3,
                                      .WindowFrom = 0,
                                      .MaxLength = 3 * store::kPlayerRecord3Length,
                                      .Use = [](auto) {
                                        RestoreTeamRecords();
                                        store::ReadRosterPlayers3(store::Teams(kLoadedTeam));
                                      }});

}  // namespace
}  // namespace zephra::fuzz
