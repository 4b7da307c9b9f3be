// "BBPLAYOFFS" on the first start's image, where the loaded team was never
// loaded: its first load reads the played games and, with them, the
// brackets, repairs and re-seeds them and writes back those that changed,
// then marks the dates the team played. The input is the first bracket.
#include "fuzz/harness/loaded_team.h"
#include "fuzz/harness/program_steps.h"
#include "fuzz/harness/target.h"
#include "store/records/league/playoffs_record.h"
#include "store/team_load/team_load_steps.h"

namespace zephra::fuzz {
namespace {

const Registration kTarget(__FILE__, {.From = Start::First,
                                      .Where = Folder::League,
                                      .File = store::kPlayoffsFile,
                                      .WindowFrom = 0,
                                      .MaxLength = store::kPlayoffsRecordLength,
                                      .Use = [](auto) {
                                        RestoreTeamRecords();
                                        store::MarkTeamPlayedDates(kLoadedTeam, store::Folders().LeagueFolder);
                                      }});

}  // namespace
}  // namespace zephra::fuzz
