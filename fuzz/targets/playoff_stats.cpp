// "BBPLAYER-Playoff": a roster's playoff lines, which the pitch-count
// repairs read.
#include "fuzz/harness/program_steps.h"
#include "fuzz/harness/target.h"
#include "store/records/players/playoff_stats_record.h"

namespace zephra::fuzz {
namespace {

const Registration kTarget(__FILE__, {.Where = Folder::League,
                                      .File = store::kPlayoffStatsFile,
                                      .MaxLength = 32 * store::kPlayoffStatsRecordLength,
                                      .Use = [](auto) { LoadGameSide(); }});

}  // namespace
}  // namespace zephra::fuzz
