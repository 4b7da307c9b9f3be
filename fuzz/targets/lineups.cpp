// "BBManager", the lineup record of the first team (record t + 80), read,
// upgraded and checked against the roster when the team is loaded for a
// game. (The league table's read of it runs in the managers target.)
#include "fuzz/harness/program_steps.h"
#include "fuzz/harness/target.h"
#include "store/records/teams/manager_record.h"

namespace zephra::fuzz {
namespace {

const Registration kTarget(__FILE__, {.Where = Folder::League,
                                      .File = store::kManagerFile,
                                      .WindowFrom = store::kLineupRecordOffset * store::kManagerRecordLength,
                                      .MaxLength = store::kManagerRecordLength,
                                      .Use = [](auto) { LoadGameSide(); }});

}  // namespace
}  // namespace zephra::fuzz
