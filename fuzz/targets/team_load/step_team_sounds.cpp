// "BBTeamSounds" on the settled image: the loaded team's sound record read,
// its default sounds filled when its stamp says so, and saved back as a
// game's save leaves it.
#include "fuzz/harness/loaded_team.h"
#include "fuzz/harness/program_steps.h"
#include "fuzz/harness/target.h"
#include "loading/team_load_steps.h"
#include "store/league/teams/team_files.h"
#include "store/records/teams/team_sounds_record.h"
#include "store/team_load/team_load_steps.h"

namespace zephra::fuzz {
namespace {

const Registration kTarget(__FILE__, {.From = Start::Settled,
                                      .Where = Folder::League,
                                      .File = store::kTeamSoundsFile,
                                      .WindowFrom = 0,
                                      .MaxLength = store::kTeamSoundsRecordLength,
                                      .Use = [](auto) {
                                        RestoreTeamRecords();
                                        loading::ReadTeamSoundsAtLoad(store::Folders().LeagueFolder, kLoadedTeam, 1);
                                        store::SaveTeamSounds(kLoadedTeam);
                                      }});

}  // namespace
}  // namespace zephra::fuzz
