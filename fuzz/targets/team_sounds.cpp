// "BBTeamSounds": the home-stadium sounds of a team loaded for a game.
#include "fuzz/harness/program_steps.h"
#include "fuzz/harness/target.h"
#include "store/records/teams/team_sounds_record.h"

namespace zephra::fuzz {
namespace {

const Registration kTarget(__FILE__, {.Where = Folder::League,
                                      .File = store::kTeamSoundsFile,
                                      .MaxLength = store::kTeamSoundsRecordLength,
                                      .Use = [](auto) { LoadGameSide(); }});

}  // namespace
}  // namespace zephra::fuzz
