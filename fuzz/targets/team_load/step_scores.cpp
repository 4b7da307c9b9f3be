// "BBSCORES" on the settled image: the played games read by the team load,
// with the playoff brackets they are marked against, the dates the loaded
// team played, the pitch counts cleared on the other days and the team's
// date moved past its latest game.
#include "fuzz/harness/loaded_team.h"
#include "fuzz/harness/program_steps.h"
#include "fuzz/harness/target.h"
#include "store/records/league/game_score_record.h"
#include "store/state/state.h"
#include "store/team_load/upkeep/manager_upkeep.h"
#include "store/team_load/team_load_steps.h"

namespace zephra::fuzz {
namespace {

const Registration kTarget(__FILE__, {.From = Start::Settled,
                                      .Where = Folder::League,
                                      .File = store::kGameScoresFile,
                                      .MaxLength = 8 * store::kGameScoreRecordLength,
                                      .Use = [](auto) {
                                        RestoreTeamRecords();
                                        store::MarkTeamPlayedDates(kLoadedTeam, store::Folders().LeagueFolder);
                                        store::ReadRosterPitchCounts(store::Teams(kLoadedTeam), store::Folders().LeagueFolder);
                                        store::UpdateManagerSeasonDate(store::Folders().LeagueFolder);
                                      },
                                      .MoreSeeds = [] {
                                        return std::vector<Bytes>{
                                            WrittenFile(Folder::League, store::kGameScoresFile, &WriteFirstScores)};
                                      }});

}  // namespace
}  // namespace zephra::fuzz
