// "BBPitchCounts" on the settled image: the roster's recent pitch counts
// read and repaired, then the steps that work from them: pitch-count data,
// recent dates, fatigue, injury values and tired catchers.
#include "fuzz/harness/loaded_team.h"
#include "fuzz/harness/program_steps.h"
#include "fuzz/harness/target.h"
#include "loading/team_load_steps.h"
#include "store/records/players/pitch_count_record.h"
#include "store/state/state.h"
#include "store/team_load/team_load_steps.h"

namespace zephra::fuzz {
namespace {

const Registration kTarget(__FILE__, {.From = Start::Settled,
                                      .Where = Folder::League,
                                      .File = store::kPitchCountFile,
                                      .WindowFrom = 0,
                                      .MaxLength = 32 * store::kPitchCountRecordLength,
                                      .Use = [](auto) {
                                        RestoreTeamRecords();
                                        RestorePlayers();
                                        const store::TeamRecord& team = store::Teams(kLoadedTeam);
                                        store::ReadRosterPitchCounts(team, store::Folders().LeagueFolder);
                                        loading::SetRosterFatigue(team);
                                      }});

}  // namespace
}  // namespace zephra::fuzz
