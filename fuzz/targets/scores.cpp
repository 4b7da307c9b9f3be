// "BBSCORES": the played games, read with the schedule, which takes back
// their results, and by the team loader for the days a team played.
#include "fuzz/harness/program_steps.h"
#include "fuzz/harness/target.h"
#include "store/league/schedule/schedule.h"
#include "store/records/league/game_score_record.h"

namespace zephra::fuzz {
namespace {

const Registration kTarget(__FILE__, {.Where = Folder::League,
                                      .File = store::kGameScoresFile,
                                      .MaxLength = 8 * store::kGameScoreRecordLength,
                                      .Use = [](auto) {
                                        store::LoadSchedule();
                                        LoadGameSide();
                                      },
                                      .MoreSeeds = [] {
                                        return std::vector<Bytes>{
                                            WrittenFile(Folder::League, store::kGameScoresFile, &WriteFirstScores)};
                                      }});

}  // namespace
}  // namespace zephra::fuzz
