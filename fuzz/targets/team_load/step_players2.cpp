// "BBPlayer2" on the settled image: the extended records of the roster read
// with each team player's upgrades, which change his player record too, and
// the opponent-table check that compares their older tables with "BBPlayer3".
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

const Registration kTarget(__FILE__, {.From = Start::Settled,
                                      .Where = Folder::League,
                                      .File = store::kPlayerFile2,
                                      .WindowFrom = 0,
                                      .MaxLength = kRecords * store::kPlayerRecord2Length,
                                      .Use = [](auto) {
                                        RestoreTeamRecords();
                                        RestorePlayers();
                                        KeepInputPlayersOnly(kRecords);
                                        const store::TeamRecord& team = store::Teams(kLoadedTeam);
                                        store::ReadRosterPlayers2(team, loading::ServedRepairContext(store::Folders().LeagueFolder));
                                        store::ReadRosterPlayers3(team, store::Folders().LeagueFolder);
                                      }});

}  // namespace
}  // namespace zephra::fuzz
