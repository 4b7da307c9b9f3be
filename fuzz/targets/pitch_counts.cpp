// "BBPitchCounts": a roster's recent pitch counts, repaired at load and
// used for fatigue and rest.
#include "fuzz/harness/program_steps.h"
#include "fuzz/harness/target.h"
#include "store/records/players/pitch_count_record.h"

namespace zephra::fuzz {
namespace {

const Registration kTarget(__FILE__, {.Where = Folder::League,
                                      .File = store::kPitchCountFile,
                                      .MaxLength = 32 * store::kPitchCountRecordLength,
                                      .Use = [](auto) { LoadGameSide(); }});

}  // namespace
}  // namespace zephra::fuzz
