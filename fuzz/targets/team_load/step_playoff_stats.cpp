// "BBPLAYER-Playoff" on the settled image: the playoff lines of the roster
// read, and the pitch-count repair that reads them.
#include "fuzz/harness/loaded_team.h"
#include "fuzz/harness/program_steps.h"
#include "fuzz/harness/target.h"
#include "store/records/players/playoff_stats_record.h"
#include "store/state/state.h"
#include "store/team_load/team_load_steps.h"

namespace zephra::fuzz {
namespace {

// Replaces up to 32 records from the start of the playoff file, then runs two roster reads in
// order on one team record.
const Registration kTarget(__FILE__, {.From = Start::Settled,
                                      .Where = Folder::League,
                                      .File = store::kPlayoffStatsFile,
                                      .WindowFrom = 0,
                                      .MaxLength = 32 * store::kPlayoffStatsRecordLength,
                                      .Use = [](auto) {
                                        // Team records outlive a run, so they are put back first;
                                        // otherwise a result could depend on the input before it.
                                        RestoreTeamRecords();
                                        store::TeamRecord& team = store::Teams(kLoadedTeam);
                                        // The playoff lines must be in place before the pitch
                                        // counts are read, or the repair would work from lines
                                        // that are not this input's.
                                        store::ReadRosterPlayoffStats(team, store::Folders().LeagueFolder);
                                        store::ReadRosterPitchCounts(team, store::Folders().LeagueFolder);
                                      }});

}  // namespace
}  // namespace zephra::fuzz
