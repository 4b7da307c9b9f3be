// "BBPLAYER" on the settled image: the players of the roster read, each
// repaired as read with his availability and season games, then the steps
// that work from his bytes: team-player repairs, durability, pitch-count
// data, fatigue and injury values.
#include "fuzz/harness/loaded_team.h"
#include "fuzz/harness/program_steps.h"
#include "fuzz/harness/target.h"
#include "loading/team_load_steps.h"
#include "store/records/players/player_record.h"
#include "store/state/state.h"
#include "store/team_load/team_load_steps.h"

namespace zephra::fuzz {
namespace {

// The records the input holds, the team's players.
constexpr int kRecords = 8;

const Registration kTarget(__FILE__, {.From = Start::Settled,
                                      .Where = Folder::League,
                                      .File = store::kPlayerFile,
                                      .WindowFrom = 0,
                                      .MaxLength = kRecords * store::kPlayerRecordLength,
                                      .Use = [](auto) {
                                        RestoreTeamRecords();
                                        KeepInputPlayersOnly(kRecords);
                                        store::TeamRecord& team = store::Teams(kLoadedTeam);
                                        const store::PlayerRepairContext context = loading::ServedRepairContext(store::Folders().LeagueFolder);
                                        store::ReadRosterPlayers(team, context);
                                        loading::RepairRosterPlayers(team, context);
                                        loading::SetRosterFatigue(team);
                                      }});

}  // namespace
}  // namespace zephra::fuzz
