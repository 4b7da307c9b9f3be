// The schedule file named by the rules: read, repaired and completed.
#include "fuzz/harness/target.h"
#include "store/league/schedule/schedule.h"
#include "store/records/league/schedule_record.h"

namespace zephra::fuzz {
namespace {

const Registration kTarget(__FILE__, {.Where = Folder::League,
                                      .File = store::kDefaultScheduleFile,
                                      .MaxLength = 200 * store::kScheduleRecordLength,
                                      .Use = [](auto) { store::LoadSchedule(); }});

}  // namespace
}  // namespace zephra::fuzz
